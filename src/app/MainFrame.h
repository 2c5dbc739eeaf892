#pragma once

#include "app/VisualManager.h"

#include <QMainWindow>

class CCommandBar;
class CHoraluxApp;

// The main window: the command bar over the form, the visual style, the title
// "Horalux - " and the document's title, and files dropped onto it.
class CMainFrame : public QMainWindow {
    Q_OBJECT
  public:
    static constexpr char kTitlePrefix[] = "Horalux - ";

    explicit CMainFrame(CHoraluxApp* pApp);
    ~CMainFrame() override;

    // Switches the visual style (205 to 219) and stores it in the settings.
    void OnChooseLook(int nId);
    // Puts the radio mark of the "Stil" menu on the current style.
    void OnUpdateChooseLook();

    void SetDocumentTitle(const QString& strTitle);

    CCommandBar* CommandBar() const { return m_pCommandBar; }
    const CVisualManager& VisualManager() const { return m_visualManager; }

  protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

  private:
    void OnCommand(int nId);
    // The first local file among dropped data, or empty.
    static QString DroppedFile(const class QMimeData* pData);

    CHoraluxApp* m_pApp;
    CCommandBar* m_pCommandBar = nullptr;
    CVisualManager m_visualManager;
};
