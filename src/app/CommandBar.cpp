/*
 * Builds the window's tool bar with its "Datei" and "Stil" menus and turns each command chosen
 * there into the signal Command(nId). MakeAction() creates one action per command and files it in
 * m_actions; menus and buttons then fetch that same object through Action(), so its text, icon and
 * enabled state agree wherever it appears. The recent files are separate actions, replaced as a
 * whole by SetRecentFiles(). ApplyLook() keeps the look in m_look, and paintEvent() draws the
 * background from it.
 */
#include "app/CommandBar.h"

#include "app/CommandTable.h"
#include "platform/Resources.h"

#include <QActionGroup>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QWidgetAction>

namespace {
constexpr int kRecentListWidth = 300;

// Keys from the accelerator table win over strKeyTip, which is only used when there are none. With
// the key tip "Alt+A" the first line ends in " (Alt+A)".
QString ToolTipOf(int nId, const QKeySequence& keys, const QString& strKeyTip = QString()) {
    // The tip is rich text, so a "&" or "<" in the prompt must be escaped to show as itself.
    QString title = PromptTitle(nId).toHtmlEscaped();
    QString shortcut = keys.isEmpty() ? strKeyTip : keys.toString(QKeySequence::NativeText);
    if (!shortcut.isEmpty())
        title += QStringLiteral(" (%1)").arg(shortcut.toHtmlEscaped());
    // Passing both texts to one arg() call fills them in a single pass, so a "%2" inside the title
    // would stay as it is.
    return QStringLiteral("<b>%1</b><br>%2").arg(title, PromptDescription(nId).toHtmlEscaped());
}
} // namespace

// The order matters: Action() returns null for an id that MakeAction() has not filed yet, so the
// actions come before the menus and buttons that use them.
CCommandBar::CCommandBar(QWidget* pParent) : QToolBar(pParent) {
    EnsureResources();
    setObjectName(QStringLiteral("CommandBar"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(16, 16));
    // Keeps a right click from reaching the main window, whose standard context menu could hide
    // the bar.
    setContextMenuPolicy(Qt::PreventContextMenu);

    // Actions of every command; the keys come from the accelerator table.
    MakeAction(ID_FILE_NEW, QStringLiteral("new"));
    MakeAction(ID_FILE_OPEN, QStringLiteral("open"));
    MakeAction(ID_FILE_SAVE, QStringLiteral("save"));
    MakeAction(ID_FILE_SAVE_AS, QStringLiteral("saveas"));
    MakeAction(ID_DRUCKEN, QStringLiteral("print"));
    MakeAction(ID_EDIT_UNDO, QString());
    MakeAction(ID_JAHRESUEBERSICHT, QStringLiteral("year"));
    MakeAction(ID_FILE_PRINT_DIRECT, QStringLiteral("printdirect"))->setEnabled(false); // no handler
    MakeAction(ID_APP_EXIT, QStringLiteral("exit"));
    MakeAction(ID_APP_ABOUT, QStringLiteral("about"));

    // The application button and its "Datei" menu: every command of the bar
    // is in it, so the keyboard reaches each one.
    m_pFileMenu = new QMenu(QStringLiteral("Datei"), this);
    m_pFileMenu->setObjectName(QStringLiteral("Datei"));
    m_pFileMenu->setToolTipsVisible(true);
    for (int nId : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_DRUCKEN})
        m_pFileMenu->addAction(Action(nId));
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(Action(ID_EDIT_UNDO));
    m_pFileMenu->addAction(Action(ID_JAHRESUEBERSICHT));
    AddMonthToolsToFileMenu();
    AddWorkTimesToFileMenu();
    AddArbzgToFileMenu();
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(Action(ID_APP_ABOUT));
    m_pFileMenu->addSeparator();
    // A plain action could not hold a label, so a widget action carries the bold heading. Its
    // minimum width also keeps the menu wide enough for document names.
    auto* pTitle = new QWidgetAction(m_pFileMenu);
    auto* pTitleLabel = new QLabel(QStringLiteral("Zuletzt verwendete Dokumente"));
    pTitleLabel->setObjectName(QStringLiteral("RecentTitle"));
    pTitleLabel->setMinimumWidth(kRecentListWidth);
    pTitleLabel->setContentsMargins(8, 4, 8, 4);
    QFont bold = pTitleLabel->font();
    bold.setBold(true);
    pTitleLabel->setFont(bold);
    pTitle->setDefaultWidget(pTitleLabel);
    m_pRecentTitle = pTitle;
    m_pFileMenu->addAction(m_pRecentTitle);
    // SetRecentFiles() inserts before this separator, which keeps the documents under their
    // heading and above the exit command.
    m_pRecentEnd = m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(Action(ID_APP_EXIT));

    m_pApplicationButton = new QToolButton(this);
    m_pApplicationButton->setObjectName(QStringLiteral("ApplicationButton"));
    m_pApplicationButton->setText(QStringLiteral("Datei"));
    m_pApplicationButton->setIcon(QIcon(QStringLiteral(":/shell/main32.png")));
    m_pApplicationButton->setIconSize(QSize(24, 24));
    m_pApplicationButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_pApplicationButton->setPopupMode(QToolButton::InstantPopup);
    m_pApplicationButton->setMenu(m_pFileMenu);
    m_pApplicationButton->setToolTip(QStringLiteral("<b>Datei</b> (Alt+F)"));
    addWidget(m_pApplicationButton);
    addSeparator();

    // The quick-access commands.
    for (int nId : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT_DIRECT})
        addAction(Action(nId));
    addAction(Action(ID_JAHRESUEBERSICHT));

    AddMonthToolButtons();
    AddWorkTimeButton();
    AddArbzgButton();
    // On a narrow window Qt folds the last buttons behind an arrow of its own,
    // which a screen reader would otherwise announce without a name.
    if (auto* pMore = findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        pMore->setAccessibleName(QStringLiteral("Weitere Befehle"));
        pMore->setToolTip(QStringLiteral("Weitere Befehle"));
    }

    // The empty widget takes all spare width and so pushes the style and about buttons to the
    // right end. Mouse events pass through it to the bar.
    auto* pSpacer = new QWidget(this);
    pSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    pSpacer->setAttribute(Qt::WA_TransparentForMouseEvents);
    addWidget(pSpacer);

    // The "Stil" menu: five looks, one radio mark.
    m_pStyleMenu = new QMenu(QStringLiteral("Stil"), this);
    m_pStyleMenu->setObjectName(QStringLiteral("Stil"));
    m_pStyleMenu->setToolTipsVisible(true);
    auto* pLooks = new QActionGroup(this);
    pLooks->setExclusive(true);
    for (int nId : StyleMenuLooks()) {
        // Filing the looks in m_actions as well is what lets SetCheckedLook() find them by id.
        QAction* pLook = MakeAction(nId, QString());
        pLook->setCheckable(true);
        pLooks->addAction(pLook);
        m_pStyleMenu->addAction(pLook);
    }
    m_pStyleButton = new QToolButton(this);
    m_pStyleButton->setObjectName(QStringLiteral("StyleButton"));
    m_pStyleButton->setText(QStringLiteral("Stil"));
    m_pStyleButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_pStyleButton->setPopupMode(QToolButton::InstantPopup);
    m_pStyleButton->setMenu(m_pStyleMenu);
    m_pStyleButton->setToolTip(QStringLiteral("<b>Stil</b> (Alt+S)"));
    addWidget(m_pStyleButton);

    m_pAboutButton = new QToolButton(this);
    m_pAboutButton->setObjectName(QStringLiteral("AboutButton"));
    m_pAboutButton->setDefaultAction(Action(ID_APP_ABOUT));
    // Must follow setDefaultAction(), which brings the action's own tip along and would overwrite
    // this one.
    m_pAboutButton->setToolTip(ToolTipOf(ID_APP_ABOUT, QKeySequence(), QStringLiteral("Alt+A")));
    addWidget(m_pAboutButton);

    // Key tips.
    AddKeyTip(QKeySequence(Qt::ALT | Qt::Key_F), [this] { PopupMenu(m_pApplicationButton); });
    AddKeyTip(QKeySequence(Qt::ALT | Qt::Key_S), [this] { PopupMenu(m_pStyleButton); });
    AddKeyTip(QKeySequence(Qt::ALT | Qt::Key_A), [this] { Action(ID_APP_ABOUT)->trigger(); });
}

// Creates the action for nId, with this bar as its owner, and files it for Action(). An empty
// strIcon means no picture. If the accelerator table lists the id more than once, the last entry
// gives the keys.
QAction* CCommandBar::MakeAction(int nId, const QString& strIcon) {
    QKeySequence keys;
    for (const CAccelerator& accel : AcceleratorTable())
        if (accel.nId == nId)
            keys = accel.keys;
    // A command without a table entry still gets an action, with an empty text.
    const CCommandText* pText = FindCommandText(nId);
    auto* pAction = new QAction(QString::fromUtf8(pText ? pText->pszText : ""), this);
    pAction->setObjectName(QString::number(nId));
    if (!strIcon.isEmpty()) {
        // Small images for the bar, large ones for the "Datei" menu where drawn.
        QIcon icon;
        // For "new" this tries new16.png and new32.png. A missing size is left out, and Qt then
        // scales the one that exists.
        for (const char* pszSize : {"16", "32"}) {
            const QString file =
                QStringLiteral(":/shell/") + strIcon + QLatin1String(pszSize) + QStringLiteral(".png");
            if (QFile::exists(file))
                icon.addFile(file);
        }
        pAction->setIcon(icon);
    }
    if (!keys.isEmpty()) {
        pAction->setShortcut(keys);
        pAction->setShortcutContext(Qt::WindowShortcut);
    }
    pAction->setToolTip(ToolTipOf(nId, keys));
    pAction->setStatusTip(PromptDescription(nId));
    // The id is captured by value, so one signal serves every command and the receiver tells them
    // apart by number.
    connect(pAction, &QAction::triggered, this, [this, nId] { emit Command(nId); });
    m_actions[nId] = pAction;
    // Shortcuts of actions only work where a widget of the window holds them.
    if (!keys.isEmpty() && parentWidget())
        parentWidget()->addAction(pAction);
    return pAction;
}

// The shortcut belongs to the parent widget if there is one, but the connection has the bar as its
// context. It therefore ends with the bar, whose members the callbacks use.
void CCommandBar::AddKeyTip(const QKeySequence& keys, const std::function<void()>& run) {
    auto* pShortcut = new QShortcut(keys, parentWidget() ? parentWidget() : this);
    pShortcut->setContext(Qt::WindowShortcut);
    connect(pShortcut, &QShortcut::activated, this, run);
}

// Returns null for an unknown id. The recent files are not in m_actions, so they cannot be found
// here.
QAction* CCommandBar::Action(int nId) const {
    const auto it = m_actions.find(nId);
    return it == m_actions.end() ? nullptr : it->second;
}

// Opens the menu at the button's lower left corner and returns at once, without waiting for a
// choice. A button without a menu does nothing.
void CCommandBar::PopupMenu(QToolButton* pButton) {
    if (pButton && pButton->menu())
        pButton->menu()->popup(pButton->mapToGlobal(QPoint(0, pButton->height())));
}

// Replaces the whole list: the old actions leave the menu and are deleted before new ones are
// made. The ids count up from ID_FILE_MRU_FILE1, so the third text sends that number plus 2.
void CCommandBar::SetRecentFiles(const QStringList& menuTexts, const QStringList& paths) {
    for (QAction* pAction : m_recentActions) {
        m_pFileMenu->removeAction(pAction);
        delete pAction;
    }
    m_recentActions.clear();
    for (int i = 0; i < menuTexts.size(); ++i) {
        const int nId = ID_FILE_MRU_FILE1 + i;
        auto* pAction = new QAction(menuTexts.at(i), m_pFileMenu);
        pAction->setObjectName(QString::number(nId));
        // value() gives an empty string when there are fewer paths than texts, where at() would be
        // out of range.
        pAction->setToolTip(paths.value(i));
        pAction->setStatusTip(paths.value(i));
        connect(pAction, &QAction::triggered, this, [this, nId] { emit Command(nId); });
        // Inserting each entry before the same separator keeps the order of menuTexts.
        m_pFileMenu->insertAction(m_pRecentEnd, pAction);
        m_recentActions.push_back(pAction);
    }
}

// Relies on StyleMenuLooks() giving only ids the constructor made actions for, as the result of
// Action() is used without a null test.
void CCommandBar::SetCheckedLook(int nLook) {
    for (int nId : StyleMenuLooks())
        Action(nId)->setChecked(nId == nLook);
}

void CCommandBar::ApplyLook(const CLook& look) {
    m_look = look;
    // A reference into the map, so the style created below is stored at once and reused the next
    // time a look names it. If Qt does not know the name, the entry stays null, the widgets keep
    // their style and only the colours change.
    QStyle*& pStyle = m_styles[look.strQtStyle];
    if (!pStyle) {
        pStyle = QStyleFactory::create(look.strQtStyle);
        if (pStyle)
            pStyle->setParent(this);
    }
    QPalette palette;
    palette.setColor(QPalette::Window, look.clrWindow);
    palette.setColor(QPalette::Button, look.clrWindow);
    palette.setColor(QPalette::Base, look.clrWindow);
    palette.setColor(QPalette::WindowText, look.clrText);
    palette.setColor(QPalette::ButtonText, look.clrText);
    palette.setColor(QPalette::Text, look.clrText);
    palette.setColor(QPalette::Highlight, look.clrHighlight);
    palette.setColor(QPalette::HighlightedText, look.clrHighlightText);
    // The calls above set a colour for every state, the disabled one included, so these must come
    // after them.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, look.clrBorder);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, look.clrBorder);
    palette.setColor(QPalette::Disabled, QPalette::Text, look.clrBorder);
    // The bar and everything on it or opened from it, menus included; the form
    // below keeps its own colours.
    QList<QWidget*> chrome = findChildren<QWidget*>();
    // findChildren() leaves out the bar itself. The menus are found because they were created as
    // its children.
    chrome.prepend(this);
    // A style set on a widget does not pass to its children, so each one is set in turn. Widgets
    // added later stay as they are until the next call.
    for (QWidget* pWidget : chrome) {
        if (pStyle)
            pWidget->setStyle(pStyle);
        pWidget->setPalette(palette);
    }
    update();
}

// Does not call the base class, so the gradient replaces the background the style would draw. The
// border line lies on the last pixel row: row 31 at a height of 32.
void CCommandBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, m_look.clrBarTop);
    gradient.setColorAt(1, m_look.clrBarBottom);
    painter.fillRect(rect(), gradient);
    painter.setPen(m_look.clrBorder);
    painter.drawLine(0, height() - 1, width(), height() - 1);
}
