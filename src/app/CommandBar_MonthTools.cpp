// The month tools on the command bar: "Exportieren" in the "Datei" menu, and
// buttons for the public holidays (with the state in its menu) and the rota.
#include "app/CommandBar.h"

#include "app/CommandTable.h"

#include <QMenu>
#include <QToolButton>

void CCommandBar::AddMonthToolsToFileMenu() {
    for (int nId : {ID_FEIERTAGE, ID_BUNDESLAND, ID_SCHICHTFOLGE})
        m_pFileMenu->addAction(MakeAction(nId, QString()));
    MakeAction(ID_EXPORT_CSV, QString());
    MakeAction(ID_EXPORT_ICS, QString());
    m_pExportMenu = m_pFileMenu->addMenu(QStringLiteral("&Exportieren"));
    m_pExportMenu->setObjectName(QStringLiteral("Exportieren"));
    m_pExportMenu->setToolTipsVisible(true);
    m_pExportMenu->addAction(Action(ID_EXPORT_CSV));
    m_pExportMenu->addAction(Action(ID_EXPORT_ICS));
}

void CCommandBar::AddMonthToolButtons() {
    addSeparator();

    // The state is chosen rarely: it sits in the holiday button's own menu.
    auto* pHolidayMenu = new QMenu(this);
    m_pHolidayMenu = pHolidayMenu;
    pHolidayMenu->setObjectName(QStringLiteral("FeiertageMenu"));
    pHolidayMenu->addAction(Action(ID_FEIERTAGE));
    pHolidayMenu->addAction(Action(ID_BUNDESLAND));
    MakeAction(ID_FEIERTAGE_AUTO, QString())->setCheckable(true);
    pHolidayMenu->addAction(Action(ID_FEIERTAGE_AUTO));
    pHolidayMenu->addSeparator();
    // Filled in by whoever knows the state, each time the menu opens.
    m_pStateEntry = pHolidayMenu->addAction(QString());
    m_pStateEntry->setObjectName(QStringLiteral("StateEntry"));
    m_pStateEntry->setEnabled(false);
    auto* pHolidays = new QToolButton(this);
    pHolidays->setObjectName(QStringLiteral("FeiertageButton"));
    pHolidays->setDefaultAction(Action(ID_FEIERTAGE));
    pHolidays->setMenu(pHolidayMenu);
    pHolidays->setPopupMode(QToolButton::MenuButtonPopup);
    pHolidays->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addWidget(pHolidays);

    auto* pRota = new QToolButton(this);
    pRota->setObjectName(QStringLiteral("SchichtfolgeButton"));
    pRota->setDefaultAction(Action(ID_SCHICHTFOLGE));
    pRota->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addWidget(pRota);
}
