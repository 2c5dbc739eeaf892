// Side commands of the form: help, calculator, conversion table, night-hours
// allowance and the edit context menu.
#include "view/HoraluxView.h"

#include "document/HoraluxDoc.h"
#include "platform/DataFolder.h"
#include "view/FormPictures.h"
#include "view/NachtDlg.h"
#include "view/UmrechnungDlg.h"

#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QShortcut>
#include <QStandardPaths>
#include <QUrl>

namespace {
// The usual desktop calculators, the first one found on the PATH is started.
const char* const kCalculators[] = {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"};

struct SMenuEntry {
    int nCommand;
    const char* pszText;
};
// Menu 119, popup "Bearbeiten". The view has no handlers of its own for these.
const SMenuEntry kEditMenu[] = {
    {57635, "&Ausschneiden\tStrg+X"},
    {57634, "&Kopieren\tStrg+C"},
    {57637, "&Einfügen\tStrg+V"},
};
} // namespace

// Whether a viewer opens the file is the desktop's affair; nothing is reported.
void CHoraluxView::OnProgramHelp() {
    const QString strFile = QDir(DataFolder()).filePath(QStringLiteral("Leitfibel.chm"));
    QDesktopServices::openUrl(QUrl::fromLocalFile(strFile));
}

void CHoraluxView::InstallHelpKey() {
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] { OnCommand(32772); });
}

void CHoraluxView::OnCalculator() {
    StartPicture(m_picStart.get(), kStartPicture);
    for (const char* pszName : kCalculators) {
        const QString strProgram = QStandardPaths::findExecutable(QString::fromLatin1(pszName));
        if (!strProgram.isEmpty()) {
            QProcess::startDetached(strProgram, QStringList());
            return;
        }
    }
}

void CHoraluxView::OnConversionTable() { m_dlgUmrechnung->DoModal(); }

void CHoraluxView::OnNightAllowanceButton() { EditNightAllowance(); }

void CHoraluxView::EditNightAllowance() {
    UpdateData(true);
    // Division truncates toward zero: a stored -90 shows as -1 and -30.
    m_dlgNacht->m_nAllowanceHours = m_nNightMinutes / 60;
    m_dlgNacht->m_nAllowanceMinutes = m_nNightMinutes - 60 * m_dlgNacht->m_nAllowanceHours;
    if (m_dlgNacht->DoModal() == IDOK) {
        m_nNightMinutes = m_dlgNacht->AllowanceInMinutes();
        m_pDocument->m_nNightMinutes = m_nNightMinutes;
        m_pDocument->MarkModifiedBySavedRule();
    }
    UpdateData(false);
}

void CHoraluxView::OnRButtonUp(const QPoint& ptClient) { OnContextMenu(Form()->mapToGlobal(ptClient)); }

void CHoraluxView::OnContextMenu(const QPoint& ptScreen) {
    auto* menu = new QMenu(QStringLiteral("Bearbeiten"), this);
    menu->setObjectName(QStringLiteral("119"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const SMenuEntry& entry : kEditMenu) {
        QAction* action = menu->addAction(QString::fromUtf8(entry.pszText));
        action->setData(entry.nCommand);
        const int nCommand = entry.nCommand;
        connect(action, &QAction::triggered, this, [this, nCommand] { OnCommand(nCommand); });
    }
    menu->popup(ptScreen);
}
