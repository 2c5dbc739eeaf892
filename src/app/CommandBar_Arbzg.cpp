// The check against the Working Hours Act on the command bar and in "Datei".
#include "app/CommandBar.h"

#include "app/CommandTable.h"

#include <QMenu>
#include <QToolButton>

void CCommandBar::AddArbzgToFileMenu() {
    MakeAction(ID_ARBZG_PRUEFEN, QString());
    MakeAction(ID_ARBZG_GRENZEN, QString());
    m_pFileMenu->addAction(Action(ID_ARBZG_PRUEFEN));
}

void CCommandBar::AddArbzgButton() {
    // The limits are set rarely: they sit in the button's own menu.
    auto* pMenu = new QMenu(this);
    pMenu->setObjectName(QStringLiteral("ArbzgMenu"));
    pMenu->addAction(Action(ID_ARBZG_PRUEFEN));
    pMenu->addAction(Action(ID_ARBZG_GRENZEN));
    auto* pButton = new QToolButton(this);
    pButton->setObjectName(QStringLiteral("ArbzgButton"));
    // The Act's common short name keeps the bar within a small screen's width;
    // the menu entry and the tooltip say it in full.
    Action(ID_ARBZG_PRUEFEN)->setIconText(QStringLiteral("ArbZG prüfen"));
    pButton->setDefaultAction(Action(ID_ARBZG_PRUEFEN));
    pButton->setMenu(pMenu);
    pButton->setPopupMode(QToolButton::MenuButtonPopup);
    pButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addWidget(pButton);
}
