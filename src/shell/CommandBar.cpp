#include "shell/CommandBar.h"

#include "commands/CommandIds.h"
#include "commands/CommandRegistry.h"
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
#include <algorithm>
#include <cstring>

namespace {
constexpr int kRecentListWidth = 300;
constexpr char kFileMenu[] = "Datei";
constexpr char kStyleMenu[] = "Stil";
// The section of "Datei" before which the recent files stand.
constexpr int kExitSection = 9;

QString ToolTipOf(const CCommandRegistry& registry, int nId, const QKeySequence& keys,
                  const QString& strKeyTip = QString()) {
    QString title = registry.PromptTitle(nId).toHtmlEscaped();
    QString shortcut = keys.isEmpty() ? strKeyTip : keys.toString(QKeySequence::NativeText);
    if (!shortcut.isEmpty())
        title += QStringLiteral(" (%1)").arg(shortcut.toHtmlEscaped());
    return QStringLiteral("<b>%1</b><br>%2").arg(title, registry.PromptDescription(nId).toHtmlEscaped());
}
} // namespace

CCommandBar::CCommandBar(const CCommandRegistry& registry, QWidget* pParent)
    : QToolBar(pParent), m_registry(registry) {
    EnsureResources();
    setObjectName(QStringLiteral("CommandBar"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(16, 16));
    setContextMenuPolicy(Qt::PreventContextMenu);

    // An action for every command of the registry, with its keys.
    for (const SCommand& command : m_registry.Commands())
        MakeAction(command.nId);

    // The application button and its "Datei" menu: every command of the bar
    // is in it, so the keyboard reaches each one.
    m_pFileMenu = MakeMenu(kFileMenu, this, true);
    m_pFileMenu->setTitle(QStringLiteral("Datei"));
    for (const SMenu& menu : m_registry.Menus())
        MakeMenu(menu.pszName, this, menu.bToolTips);
    FillMenu(m_pFileMenu, kFileMenu);
    for (const SMenu& menu : m_registry.Menus())
        if (!menu.pszParent)
            FillMenu(Menu(QString::fromUtf8(menu.pszName)), menu.pszName);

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

    // The quick-access commands and the features' buttons.
    AddGroups();
    // On a narrow window Qt folds the last buttons behind an arrow of its own,
    // which a screen reader would otherwise announce without a name.
    if (auto* pMore = findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        pMore->setAccessibleName(QStringLiteral("Weitere Befehle"));
        pMore->setToolTip(QStringLiteral("Weitere Befehle"));
    }

    auto* pSpacer = new QWidget(this);
    pSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    pSpacer->setAttribute(Qt::WA_TransparentForMouseEvents);
    addWidget(pSpacer);

    // The "Stil" menu: the looks, one radio mark.
    m_pStyleMenu = MakeMenu(kStyleMenu, this, true);
    m_pStyleMenu->setTitle(QStringLiteral("Stil"));
    auto* pLooks = new QActionGroup(this);
    pLooks->setExclusive(true);
    for (const SCommand* pCommand : m_registry.InMenu(kStyleMenu)) {
        QAction* pLook = Action(pCommand->nId);
        pLooks->addAction(pLook);
        m_pStyleMenu->addAction(pLook);
        m_looks.push_back(pCommand->nId);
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
    m_pAboutButton->setToolTip(ToolTipOf(m_registry, ID_APP_ABOUT, QKeySequence(), QStringLiteral("Alt+A")));
    addWidget(m_pAboutButton);

    // Key tips.
    AddKeyTip(QKeySequence(Qt::ALT | Qt::Key_F), [this] { PopupMenu(m_pApplicationButton); });
    AddKeyTip(QKeySequence(Qt::ALT | Qt::Key_S), [this] { PopupMenu(m_pStyleButton); });
    AddKeyTip(QKeySequence(Qt::ALT | Qt::Key_A), [this] { Action(ID_APP_ABOUT)->trigger(); });
}

QMenu* CCommandBar::MakeMenu(const char* pszName, QWidget* pParent, bool bToolTips) {
    auto* pMenu = new QMenu(pParent);
    pMenu->setObjectName(QString::fromUtf8(pszName));
    pMenu->setToolTipsVisible(bToolTips);
    m_menus[pMenu->objectName()] = pMenu;
    return pMenu;
}

void CCommandBar::FillMenu(QMenu* pMenu, const char* pszName) {
    // Commands and submenus, merged by their positions.
    struct SEntry {
        int nOrder;
        QAction* pAction;
    };
    std::vector<SEntry> entries;
    for (const SCommand* pCommand : m_registry.InMenu(pszName))
        for (const SMenuPlace& place : pCommand->menus)
            if (std::strcmp(place.pszMenu, pszName) == 0)
                entries.push_back({place.nOrder, Action(pCommand->nId)});
    for (const SMenu& menu : m_registry.Menus()) {
        if (!menu.pszParent || std::strcmp(menu.pszParent, pszName) != 0)
            continue;
        QMenu* pSub = Menu(QString::fromUtf8(menu.pszName));
        pSub->setTitle(QString::fromUtf8(menu.pszTitle));
        FillMenu(pSub, menu.pszName);
        entries.push_back({menu.nOrder, pSub->menuAction()});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SEntry& a, const SEntry& b) { return a.nOrder < b.nOrder; });
    const bool bFileMenu = pMenu == m_pFileMenu;
    int nSection = entries.empty() ? 0 : entries.front().nOrder / 1000;
    for (const SEntry& entry : entries) {
        if (bFileMenu && entry.nOrder / 1000 != nSection) {
            pMenu->addSeparator();
            if (entry.nOrder >= kExitSection * 1000 && !m_pRecentTitle)
                AddRecentTitle();
            nSection = entry.nOrder / 1000;
        }
        pMenu->addAction(entry.pAction);
    }
}

void CCommandBar::AddRecentTitle() {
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
    m_pRecentEnd = m_pFileMenu->addSeparator();
}

void CCommandBar::AddGroups() {
    std::vector<SBarGroup> groups = m_registry.BarGroups();
    std::stable_sort(groups.begin(), groups.end(),
                     [](const SBarGroup& a, const SBarGroup& b) { return a.nOrder < b.nOrder; });
    for (const SBarGroup& group : groups) {
        const std::vector<const SCommand*> commands = m_registry.InBarGroup(group.pszName);
        if (commands.empty())
            continue;
        if (group.bSeparatorBefore)
            addSeparator();
        if (std::strcmp(group.pszName, kQuickAccess) == 0) {
            for (const SCommand* pCommand : commands)
                addAction(Action(pCommand->nId));
            continue;
        }
        // A feature's button: its first command, the rest in its menu.
        const QString name = QString::fromUtf8(group.pszName);
        auto* pButton = new QToolButton(this);
        pButton->setObjectName(name + QStringLiteral("Button"));
        QAction* pFirst = Action(commands.front()->nId);
        if (commands.front()->pszIconText)
            pFirst->setIconText(QString::fromUtf8(commands.front()->pszIconText));
        pButton->setDefaultAction(pFirst);
        if (QMenu* pMenu = Menu(name + QStringLiteral("Menu"))) {
            pButton->setMenu(pMenu);
            pButton->setPopupMode(QToolButton::MenuButtonPopup);
        }
        pButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
        addWidget(pButton);
    }
}

QAction* CCommandBar::MakeAction(int nId) {
    const SCommand* pCommand = m_registry.Find(nId);
    const QKeySequence keys = pCommand->keys;
    auto* pAction = new QAction(QString::fromUtf8(pCommand->pszText), this);
    pAction->setObjectName(QString::number(nId));
    if (pCommand->pszIcon) {
        // Small images for the bar, large ones for the "Datei" menu where drawn.
        QIcon icon;
        for (const char* pszSize : {"16", "32"}) {
            const QString file = QStringLiteral(":/shell/") + QString::fromUtf8(pCommand->pszIcon) +
                                 QLatin1String(pszSize) + QStringLiteral(".png");
            if (QFile::exists(file))
                icon.addFile(file);
        }
        pAction->setIcon(icon);
    }
    if (!keys.isEmpty()) {
        pAction->setShortcut(keys);
        pAction->setShortcutContext(Qt::WindowShortcut);
    }
    pAction->setToolTip(ToolTipOf(m_registry, nId, keys));
    pAction->setStatusTip(m_registry.PromptDescription(nId));
    pAction->setCheckable(pCommand->flags & SCommand::kCheckable);
    // A command without a handler is offered, greyed.
    pAction->setEnabled(bool(pCommand->handler));
    connect(pAction, &QAction::triggered, this, [this, nId] { emit Command(nId); });
    m_actions[nId] = pAction;
    // Shortcuts of actions only work where a widget of the window holds them.
    if (!keys.isEmpty() && parentWidget())
        parentWidget()->addAction(pAction);
    return pAction;
}

void CCommandBar::AddKeyTip(const QKeySequence& keys, const std::function<void()>& run) {
    auto* pShortcut = new QShortcut(keys, parentWidget() ? parentWidget() : this);
    pShortcut->setContext(Qt::WindowShortcut);
    connect(pShortcut, &QShortcut::activated, this, run);
}

QAction* CCommandBar::Action(int nId) const {
    const auto it = m_actions.find(nId);
    return it == m_actions.end() ? nullptr : it->second;
}

QMenu* CCommandBar::Menu(const QString& strName) const {
    const auto it = m_menus.find(strName);
    return it == m_menus.end() ? nullptr : it->second;
}

void CCommandBar::PopupMenu(QToolButton* pButton) {
    if (pButton && pButton->menu())
        pButton->menu()->popup(pButton->mapToGlobal(QPoint(0, pButton->height())));
}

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
        pAction->setToolTip(paths.value(i));
        pAction->setStatusTip(paths.value(i));
        connect(pAction, &QAction::triggered, this, [this, nId] { emit Command(nId); });
        m_pFileMenu->insertAction(m_pRecentEnd, pAction);
        m_recentActions.push_back(pAction);
    }
}

void CCommandBar::SetCheckedLook(int nLook) {
    for (int nId : m_looks)
        Action(nId)->setChecked(nId == nLook);
}

void CCommandBar::ApplyLook(const CLook& look) {
    m_look = look;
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
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, look.clrBorder);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, look.clrBorder);
    palette.setColor(QPalette::Disabled, QPalette::Text, look.clrBorder);
    // The bar and everything on it or opened from it, menus included; the form
    // below keeps its own colours.
    QList<QWidget*> chrome = findChildren<QWidget*>();
    chrome.prepend(this);
    for (QWidget* pWidget : chrome) {
        if (pStyle)
            pWidget->setStyle(pStyle);
        pWidget->setPalette(palette);
    }
    update();
}

void CCommandBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, m_look.clrBarTop);
    gradient.setColorAt(1, m_look.clrBarBottom);
    painter.fillRect(rect(), gradient);
    painter.setPen(m_look.clrBorder);
    painter.drawLine(0, height() - 1, width(), height() - 1);
}
