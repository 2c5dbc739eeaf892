#pragma once

#include "app/VisualManager.h"

#include <QStringList>
#include <QToolBar>
#include <map>

class QMenu;
class QToolButton;
class QWidgetAction;

// The compact bar at the top of the frame that offers every element of the
// command surface: the application button with its "Datei" menu (key tip F),
// the quick-access commands, and at the right end the "Stil" menu (key tip S)
// and the about button (key tip A). Every command is one action whose object
// name is its number; triggering it emits Command.
class CCommandBar : public QToolBar {
    Q_OBJECT
  public:
    explicit CCommandBar(QWidget* pParent);

    QAction* Action(int nId) const;
    QMenu* FileMenu() const { return m_pFileMenu; }
    QMenu* StyleMenu() const { return m_pStyleMenu; }
    QMenu* ExportMenu() const { return m_pExportMenu; }
    // The holiday button's menu; its first entry names the chosen state.
    QMenu* HolidayMenu() const { return m_pHolidayMenu; }
    QAction* StateEntry() const { return m_pStateEntry; }
    QToolButton* ApplicationButton() const { return m_pApplicationButton; }
    QToolButton* StyleButton() const { return m_pStyleButton; }

    // The recent-file entries of the "Datei" menu, numbered from ID_FILE_MRU_FILE1.
    void SetRecentFiles(const QStringList& menuTexts, const QStringList& paths);

    // The radio mark of the "Stil" menu.
    void SetCheckedLook(int nLook);
    void ApplyLook(const CLook& look);

    // Opens the menu of a key tip where its button is, without waiting for it.
    void PopupMenu(QToolButton* pButton);

  signals:
    void Command(int nId);

  protected:
    void paintEvent(QPaintEvent* pEvent) override;

  private:
    QAction* MakeAction(int nId, const QString& strIcon);
    void AddKeyTip(const QKeySequence& keys, const std::function<void()>& run);
    // The "Exportieren" menu of "Datei" and the buttons of the month tools.
    void AddMonthToolsToFileMenu();
    void AddMonthToolButtons();
    // The working-time record: its entries in "Datei" and its button.
    void AddWorkTimesToFileMenu();
    void AddWorkTimeButton();
    // "Arbeitszeitgesetz prüfen..." in "Datei", and its button with the limits in its menu.
    void AddArbzgToFileMenu();
    void AddArbzgButton();

    std::map<int, QAction*> m_actions;
    std::vector<QAction*> m_recentActions;
    QMenu* m_pFileMenu = nullptr;
    QMenu* m_pStyleMenu = nullptr;
    QMenu* m_pExportMenu = nullptr;
    QMenu* m_pHolidayMenu = nullptr;
    QAction* m_pStateEntry = nullptr;
    QAction* m_pRecentTitle = nullptr;
    QAction* m_pRecentEnd = nullptr;
    QToolButton* m_pApplicationButton = nullptr;
    QToolButton* m_pStyleButton = nullptr;
    QToolButton* m_pAboutButton = nullptr;
    CLook m_look;
    std::map<QString, QStyle*> m_styles;
};
