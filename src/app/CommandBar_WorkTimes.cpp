// The working-time record on the command bar: "Arbeitszeiten..." and its two
// print-outs in the "Datei" menu, and a button whose menu holds the print-outs.
#include "app/CommandBar.h"

#include "app/CommandTable.h"

#include <QMenu>
#include <QToolButton>

void CCommandBar::AddWorkTimesToFileMenu() {
    MakeAction(ID_ARBEITSZEITEN, QString());
    MakeAction(ID_NACHWEIS_DRUCKEN, QString());
    MakeAction(ID_NACHWEIS_PDF, QString());
    for (int nId : {ID_ARBEITSZEITEN, ID_NACHWEIS_DRUCKEN, ID_NACHWEIS_PDF})
        m_pFileMenu->addAction(Action(nId));
}

void CCommandBar::AddWorkTimeButton() {
    auto* pMenu = new QMenu(this);
    pMenu->setObjectName(QStringLiteral("ArbeitszeitenMenu"));
    pMenu->setToolTipsVisible(true);
    for (int nId : {ID_ARBEITSZEITEN, ID_NACHWEIS_DRUCKEN, ID_NACHWEIS_PDF})
        pMenu->addAction(Action(nId));
    auto* pButton = new QToolButton(this);
    pButton->setObjectName(QStringLiteral("ArbeitszeitenButton"));
    pButton->setDefaultAction(Action(ID_ARBEITSZEITEN));
    pButton->setMenu(pMenu);
    pButton->setPopupMode(QToolButton::MenuButtonPopup);
    pButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addWidget(pButton);
}
