#include "view/DatumDlg.h"

#include "calendar/MonthCalendar.h"
#include "document/Globals.h"
#include "platform/Clock.h"
#include "view/Colors.h"

#include <QWidget>

namespace {
const char* const kHint = "Wählen Sie immer den ersten Tag (01.) des Monates für den Zeraverevevad aus.";
constexpr int kHintTimer = 3;
constexpr int kHintPeriodMs = 750;
} // namespace

// The date is set at construction, so reopening the same object starts from the date it last held.
CDatumDlg::CDatumDlg(QWidget* pParent)
    : CDialog(QStringLiteral("Datum wählen"), 318, 209, pParent), m_date(CurrentDateTime()) {
    setObjectName(QStringLiteral("316"));
}

std::vector<CtlSpec> CDatumDlg::ControlTable() const {
    return {
        {IDOK, CtlKind::DefPushButton, "Übernehmen", 229, 12, 60, 18},
        {IDCANCEL, CtlKind::PushButton, "Abbrechen", 29, 12, 61, 18},
        {1002, CtlKind::DatePicker, "", 90, 50, 139, 15, CS_DROPRIGHT, "Datum"},
        {1267, CtlKind::GroupBox, "       Hinweis:", 14, 174, 291, 27},
        {1266, CtlKind::Static, kHint, 33, 186, 266, 8},
    };
}

void CDatumDlg::DoDataExchange(CDataExchange* pDX) { DDX_DateTimeCtrl(pDX, 1002, m_date); }

CCtlColor CDatumDlg::CtlColor(int nId, ECtlColorKind kind) {
    if (kind == ECtlColorKind::Dialog || kind == ECtlColorKind::Static)
        return {Rgb::kGreen, QColor()};
    if (nId == IDOK || nId == IDCANCEL || nId == 1002)
        return {Rgb::kWhite, QColor()};
    return {};
}

bool CDatumDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_hbrWhite = QBrush(Rgb::kWhite);
    m_hbrGreen = QBrush(Rgb::kGreen);
    ApplyCtlColors(this, Controls(), &CDatumDlg::CtlColor);
    // OnTimer acts on counts 1 and 2 only, so a count left over from an earlier dialog must not
    // remain in the global.
    g_nHintTicks = 0;
    SetTimer(kHintTimer, kHintPeriodMs);
    return true;
}

// The hint frame blinks: shown on one tick, hidden on the next. Its text stays.
void CDatumDlg::OnTimer(int nIdEvent) {
    if (nIdEvent != kHintTimer)
        return;
    ++g_nHintTicks;
    // One full cycle takes 1.5 s: shown at 750 ms, hidden at 1500 ms, where the count restarts.
    if (g_nHintTicks == 1) {
        GetDlgItem(1267)->setVisible(true);
    } else if (g_nHintTicks == 2) {
        GetDlgItem(1267)->setVisible(false);
        g_nHintTicks = 0;
    }
}

void CDatumDlg::OnNotify(int nId, int nCode) {
    if (nId == 1002 && nCode == DTN_DATETIMECHANGE)
        OnDateTimeChange();
}

void CDatumDlg::OnDateTimeChange() {
    // Must come before DeriveTexts, which reads m_date and not the picker.
    UpdateData(true);
    DeriveTexts();
}

// Confirming also describes the date by fresh texts: at the first opening the
// picker shows today's date without any change having derived them, and
// confirming it untouched must work like picking it. A day other than the
// first is refused here, with the hint, while the user can still mend it.
void CDatumDlg::OnOK() {
    if (!UpdateData(true))
        return;
    if (m_date.date().day() != 1) {
        AfxMessageBox(this, QString::fromUtf8(kHint), QStringLiteral("Datum wählen"), MB_OK | MB_ICONINFORMATION);
        GetDlgItem(1002)->setFocus(Qt::OtherFocusReason);
        return;
    }
    DeriveTexts();
    EndDialog(IDOK);
}

CDateTime CDatumDlg::PickedDate() const {
    CDateTime date;
    const QDate d = m_date.date();
    date.m_nYear = d.year();
    date.m_nMonth = d.month();
    date.m_nDay = d.day();
    const QTime t = m_date.time();
    date.m_nHour = t.hour();
    date.m_nMinute = t.minute();
    date.m_nSecond = t.second();
    return date;
}

void CDatumDlg::DeriveTexts() {
    const CDateTime date = PickedDate();
    m_strDateWeekday = QString::fromStdString(DateWeekdayText(date));
    m_strLongDate = QString::fromStdString(LongDateText(date));
}
