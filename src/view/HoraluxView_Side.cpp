// Side commands of the form: help, calculator, conversion table, night-hours
// allowance and the edit context menu.
#include "view/HoraluxView.h"

#include "document/HoraluxDoc.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "view/FormPictures.h"
#include "view/NachtDlg.h"
#include "view/UmrechnungDlg.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QShortcut>
#include <QStandardPaths>
#include <QUrl>

namespace {
// The usual desktop calculators, the first one found on the PATH is started;
// failing those, the one the desktop lists as its calculator.
const char* const kCalculators[] = {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "xcalc"};
const char* const kNoCalculator = "Es ist kein Taschenrechner installiert. Installieren Sie zum Beispiel "
                                  "das Paket gnome-calculator oder kcalc.";
const char* const kHelpFile = "hilfe.html";
const char* const kNoHelp = "Die Hilfe konnte nicht geöffnet werden:\n%1";
// A desktop entry is read up to this size; a larger file is no entry.
constexpr qint64 kMaxEntryBytes = 64 * 1024;

// The program of the first desktop entry in the "Calculator" category, its
// arguments without the entry's field codes (%f, %U ...); empty for none.
QStringList DesktopCalculator() {
    for (const QString& strDir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const QDir dir(strDir);
        for (const QString& strName : dir.entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(strName));
            if (file.size() > kMaxEntryBytes || !file.open(QIODevice::ReadOnly))
                continue;
            QString strExec;
            bool bCalculator = false;
            bool bEntrySection = false;
            for (const QByteArray& raw : file.read(kMaxEntryBytes).split('\n')) {
                const QString line = QString::fromUtf8(raw).trimmed();
                if (line.startsWith(QLatin1Char('[')))
                    bEntrySection = line == QLatin1String("[Desktop Entry]");
                else if (bEntrySection && line.startsWith(QLatin1String("Categories=")))
                    bCalculator = line.mid(11).split(QLatin1Char(';')).contains(QLatin1String("Calculator"));
                else if (bEntrySection && line.startsWith(QLatin1String("Exec=")))
                    strExec = line.mid(5);
            }
            QStringList args = QProcess::splitCommand(strExec);
            args.removeIf([](const QString& a) { return a.size() == 2 && a.startsWith(QLatin1Char('%')); });
            if (bCalculator && !args.isEmpty() && !QStandardPaths::findExecutable(args.first()).isEmpty())
                return args;
        }
    }
    return {};
}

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

// The German help page the package installs, in the desktop's browser (through
// the portal where the program runs in a sandbox); said when nothing opens it.
void CHoraluxView::OnProgramHelp() {
    QString strFile = QDir(DataFolder()).filePath(QString::fromLatin1(kHelpFile));
    // Not installed yet: the page of the source tree the program runs in.
    if (!QFileInfo(strFile).isFile() && !FindDataFile(QStringLiteral("res/help/hilfe.html")).isEmpty())
        strFile = QFileInfo(FindDataFile(QStringLiteral("res/help/hilfe.html"))).absoluteFilePath();
    if (!QFileInfo(strFile).isFile() || !QDesktopServices::openUrl(QUrl::fromLocalFile(strFile)))
        AfxMessageBox(this, QString::fromUtf8(kNoHelp).arg(strFile), QString(), MB_OK | MB_ICONINFORMATION);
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
        if (!strProgram.isEmpty() && QProcess::startDetached(strProgram, QStringList()))
            return;
    }
    QStringList desktop = DesktopCalculator();
    if (!desktop.isEmpty()) {
        const QString strProgram = QStandardPaths::findExecutable(desktop.takeFirst());
        if (QProcess::startDetached(strProgram, desktop))
            return;
    }
    AfxMessageBox(this, QString::fromUtf8(kNoCalculator), QString(), MB_OK | MB_ICONINFORMATION);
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
