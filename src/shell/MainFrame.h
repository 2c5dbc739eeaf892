#pragma once

#include "commands/Command.h"
#include "shell/SplashWnd.h"
#include "shell/VisualManager.h"

#include <QMainWindow>
#include <string>

class CCommandBar;
class CCommandRegistry;
class CDocumentSession;

// The main window: the command bar over the form, the visual style, the title
// "Horalux - " and the document's title, and files dropped onto it. It is
// what a command's handler reaches of the program (IShell).
class CMainFrame : public QMainWindow, public IShell {
    Q_OBJECT
  public:
    static constexpr char kTitlePrefix[] = "Horalux - ";

    CMainFrame(const CCommandRegistry& registry, CDocumentSession& session);
    ~CMainFrame() override;

    // Runs command nId: a row of the registry, or a recent file.
    void RunCommand(int nId);

    // Switches the visual style (205 to 219) and stores it in the settings.
    void OnChooseLook(int nId);
    // Puts the radio mark of the "Stil" menu on the current style.
    void OnUpdateChooseLook();
    int Look() const { return m_nLook; }

    void SetDocumentTitle(const QString& strTitle);
    void ReportFileError(const std::string& message);

    CCommandBar* CommandBar() const { return m_pCommandBar; }
    const CVisualManager& VisualManager() const { return m_visualManager; }
    CDocumentSession& Session() const { return m_session; }
    // The splash shown over the form at its reveal, while it is shown.
    CSplashWnd* Splash() const { return m_splash.Current(); }

    // IShell
    CHoraluxDoc& Document() override;
    CHoraluxView* View() override { return m_pView; }
    CHoraluxView* View() const { return m_pView; }
    QWidget* MainWindow() override { return this; }
    QAction* Action(int nId) override;
    QMenu* Menu(const QString& strName) override;
    bool OpenDocumentFile(const QString& strPath) override;
    QStringList RecentFiles() const override;

  protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

  private:
    void ShowDocument();
    void RefreshRecentMenu();
    // The first local file among dropped data, or empty.
    static QString DroppedFile(const class QMimeData* pData);

    const CCommandRegistry& m_registry;
    CDocumentSession& m_session;
    CCommandBar* m_pCommandBar = nullptr;
    CHoraluxView* m_pView = nullptr;
    CVisualManager m_visualManager;
    int m_nLook;
    CSplashSlot m_splash;
};
