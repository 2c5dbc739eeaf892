#pragma once

#include "shell/VisualManager.h"

#include <QStringList>
#include <QToolBar>
#include <functional>
#include <map>

class CCommandRegistry;
class QMenu;
class QToolButton;

// The compact bar at the top of the frame that offers every element of the
// command surface: the application button with its "Datei" menu (key tip F),
// the quick-access commands and the features' buttons, and at the right end
// the "Stil" menu (key tip S) and the about button (key tip A). Every menu,
// button and shortcut is built from the registry's rows; every command is one
// action whose object name is its number; triggering it emits Command.
class CCommandBar : public QToolBar {
    Q_OBJECT
  public:
    CCommandBar(const CCommandRegistry& registry, QWidget* pParent);

    QAction* Action(int nId) const;
    // A menu by its name: "Datei", "Stil", or one a feature registered.
    QMenu* Menu(const QString& strName) const;
    QMenu* FileMenu() const { return m_pFileMenu; }
    QMenu* StyleMenu() const { return m_pStyleMenu; }
    QMenu* ExportMenu() const { return Menu(QStringLiteral("Exportieren")); }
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
    QAction* MakeAction(int nId);
    QMenu* MakeMenu(const char* pszName, QWidget* pParent, bool bToolTips);
    // Fills a menu with its commands and submenus in their order; in "Datei"
    // a line divides its sections and the recent files come before "Beenden".
    void FillMenu(QMenu* pMenu, const char* pszName);
    void AddRecentTitle();
    void AddGroups();
    void AddKeyTip(const QKeySequence& keys, const std::function<void()>& run);

    const CCommandRegistry& m_registry;
    std::map<int, QAction*> m_actions;
    std::map<QString, QMenu*> m_menus;
    std::vector<QAction*> m_recentActions;
    std::vector<int> m_looks;
    QMenu* m_pFileMenu = nullptr;
    QMenu* m_pStyleMenu = nullptr;
    QAction* m_pRecentTitle = nullptr;
    QAction* m_pRecentEnd = nullptr;
    QToolButton* m_pApplicationButton = nullptr;
    QToolButton* m_pStyleButton = nullptr;
    QToolButton* m_pAboutButton = nullptr;
    CLook m_look;
    std::map<QString, QStyle*> m_styles;
};
