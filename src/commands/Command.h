#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class CHoraluxDoc;
class CHoraluxView;
class QAction;
class QMenu;
class QWidget;

// What a command's handler reaches of the program: the month shown, its form,
// the main window and the window's own menus and actions. The shell provides
// it; a feature never sees the shell's classes.
class IShell {
  public:
    virtual CHoraluxDoc& Document() = 0;
    // The form; null only while the window is being built.
    virtual CHoraluxView* View() = 0;
    virtual QWidget* MainWindow() = 0;
    // The action of command nId as menus and bar show it (its check mark, its
    // enabled state); null for a number nobody registered.
    virtual QAction* Action(int nId) = 0;
    // A menu of the window by its name ("Datei", "Exportieren", "FeiertageMenu").
    virtual QMenu* Menu(const QString& strName) = 0;
    // Opens a month through the usual save question; false if it was not opened.
    virtual bool OpenDocumentFile(const QString& strPath) = 0;
    // The recent-file list, most recent first.
    virtual QStringList RecentFiles() const = 0;

  protected:
    ~IShell() = default;
};

// One place a command appears: a menu by name and its position there (lower
// first). In "Datei" the thousands are its sections, divided by a line:
// 1000 the file commands, 2000 the tools of the month, 3000 the about entry;
// the recent files follow, then 9000 "Beenden".
struct SMenuPlace {
    const char* pszMenu;
    int nOrder;
};

// The place of a command on the command bar: the group it belongs to (see
// SBarGroup; kQuickAccess for the plain buttons after "Datei") and its
// position in that group. A group's first command is its button.
struct SBarPlace {
    const char* pszGroup = nullptr; // null: not on the bar
    int nOrder = 0;
};
inline constexpr char kQuickAccess[] = "QuickAccess";

// A command: one row. The number is kept in the action's object name, so
// tests and screen readers find it; texts are the program's own.
struct SCommand {
    enum EFlags : unsigned { kNone = 0, kCheckable = 1 };

    int nId = 0;
    const char* pszText = "";      // menu text with its underlined letter: "&Neu"
    const char* pszPrompt = "";    // status-bar prompt: the description, "\n", the short title
    QKeySequence keys{};           // empty: none; a window-wide shortcut otherwise
    const char* pszIcon = nullptr; // ":/shell/<name>16.png" and "32.png"; null: no picture
    std::vector<SMenuPlace> menus{};
    SBarPlace bar{};
    // Empty: shown, but greyed (a command without handler).
    std::function<void(IShell&)> handler{};
    unsigned flags = kNone;
    const char* pszIconText = nullptr; // a shorter text on the bar; null: pszText
};

// A menu a feature brings: a button's menu on the bar ("FeiertageMenu") or a
// submenu of another menu ("Exportieren" in "Datei" at nOrder).
struct SMenu {
    const char* pszName;             // also its object name
    const char* pszTitle = nullptr;  // the submenu's entry text: "&Exportieren"
    const char* pszParent = nullptr; // null: not in another menu
    int nOrder = 0;
    bool bToolTips = false; // shows the entries' tooltips
};

// A group of the command bar: the button "<name>Button" runs the group's first
// command; the menu "<name>Menu", if one is registered, opens from its arrow.
struct SBarGroup {
    const char* pszName;
    int nOrder; // the quick-access buttons are 100
    bool bSeparatorBefore = false;
};
