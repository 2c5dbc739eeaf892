/*
 * Shows the limits of the check as text fields and reads them back. ShowLimits fills the fields,
 * both on opening and for the button with the Act's values. OnOK parses the fields in the order of
 * kFields, stops at the first one refused, and otherwise stores the new values in m_limits and
 * m_bEnabled before closing. The caller sets these two members before DoModal and reads them
 * afterwards. Durations are held in minutes and shown as hours and minutes.
 */
#include "arbzgview/ArbzgGrenzenDlg.h"

#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <cstdlib>
#include <iterator>

namespace {

// The range a field accepts, both ends included, and the message for anything else. OnOK pairs
// kFields with its targets by position, so a new row needs its target at the same place there.
struct SLimitField {
    int nId;
    int nMin, nMax; // minutes, or Sundays
    const char* pszRefused;
};

// What a field may hold; a week has 168 hours and a year at most 53 Sundays.
constexpr SLimitField kFields[] = {
    {CArbzgGrenzenDlg::kDay, 1, 24 * 60,
     "Die Arbeitszeit je Tag muss zwischen 0:01 und 24:00 Stunden liegen, etwa \"10:00\"."},
    {CArbzgGrenzenDlg::kWeek, 1, 168 * 60,
     "Die Arbeitszeit je Woche muss zwischen 0:01 und 168:00 Stunden liegen, etwa \"48:00\"."},
    {CArbzgGrenzenDlg::kRest, 0, 24 * 60,
     "Die Ruhezeit muss zwischen 0:00 und 24:00 Stunden liegen, etwa \"11:00\"."},
    {CArbzgGrenzenDlg::kSundays, 0, 53, "Die Zahl der freien Sonntage muss zwischen 0 und 53 liegen."},
    {CArbzgGrenzenDlg::kSundayShift, -SArbzgLimits::kMaxSundayShift, SArbzgLimits::kMaxSundayShift,
     "Die Sonn- und Feiertagsruhe kann um höchstens 6:00 Stunden früher oder später liegen, etwa \"-6:00\" für "
     "einen Beginn am Samstag um 18 Uhr."},
};

// "-6:00", "+6:00" or "6:00": the moved Sunday, earlier where negative.
bool ParseSignedDuration(const QString& text, int& nMinutes) {
    const QString strTrimmed = text.trimmed();
    const bool bEarlier = strTrimmed.startsWith(QLatin1Char('-'));
    const bool bSigned = bEarlier || strTrimmed.startsWith(QLatin1Char('+'));
    // ParseArbzgDuration takes no sign, so it is cut off here and put back below: "-6:00" is read
    // as 360 and becomes -360. A second sign is refused.
    if (!ParseArbzgDuration(bSigned ? strTrimmed.mid(1) : strTrimmed, nMinutes))
        return false;
    if (bEarlier)
        nMinutes = -nMinutes;
    return true;
}

} // namespace

// Meant for values from 0 up: 365 gives "6:05", but -90 would give "-1:-30", so ShowLimits writes
// the sign itself.
QString ArbzgDurationText(int nMinutes) {
    return QStringLiteral("%1:%2").arg(nMinutes / 60).arg(nMinutes % 60, 2, 10, QLatin1Char('0'));
}

bool ParseArbzgDuration(const QString& text, int& nMinutes) {
    // Minutes are optional, but need two digits after a colon or a point: "10" is 600 and "10.30"
    // is 630, ten hours and thirty minutes, while "10:5" does not match. Three digits of hours at
    // most keep the product far from overflowing.
    static const QRegularExpression kForm(QStringLiteral("^\\s*(\\d{1,3})(?:[:.](\\d\\d))?\\s*$"));
    const QRegularExpressionMatch m = kForm.match(text);
    if (!m.hasMatch())
        return false;
    const int nMinute = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    // The pattern lets two digits up to 99 through, so "10:75" is refused here; nMinutes is left
    // as it was.
    if (nMinute > 59)
        return false;
    nMinutes = m.captured(1).toInt() * 60 + nMinute;
    return true;
}

CArbzgGrenzenDlg::CArbzgGrenzenDlg(QWidget* pParent)
    : CDialog(QStringLiteral("Grenzen nach Arbeitszeitgesetz"), 280, 232, pParent) {
    setObjectName(QStringLiteral("ArbzgGrenzenDlg"));
}

std::vector<CtlSpec> CArbzgGrenzenDlg::ControlTable() const {
    return {
        {kEnabled, CtlKind::CheckBox, "Monate nach dem Arbeitszeitgesetz prüfen", 10, 8, 260, 12},
        {-1, CtlKind::Static, "Arbeitszeit je Tag höchstens (Std:Min):", 10, 30, 190, 10},
        {kDay, CtlKind::Edit, "", 206, 28, 64, 13, CS_NONE, "Arbeitszeit je Tag höchstens"},
        {-1, CtlKind::Static, "Je Woche im Schnitt von 24 Wochen höchstens:", 10, 48, 190, 10},
        {kWeek, CtlKind::Edit, "", 206, 46, 64, 13, CS_NONE, "Arbeitszeit je Woche im Schnitt höchstens"},
        {-1, CtlKind::Static, "Ruhezeit zwischen zwei Tagen mindestens:", 10, 66, 190, 10},
        {kRest, CtlKind::Edit, "", 206, 64, 64, 13, CS_NONE, "Ruhezeit mindestens"},
        {-1, CtlKind::Static, "Sonntage ohne Arbeit im Jahr mindestens:", 10, 84, 190, 10},
        {kSundays, CtlKind::Edit, "", 206, 82, 64, 13, CS_DIGITS, "Sonntage ohne Arbeit mindestens"},
        {kNightWorker, CtlKind::CheckBox, "Nachtarbeit in Wechselschicht (Nachtarbeitnehmer, § 6 ArbZG)", 10, 102,
         260, 12},
        {kNightFourWeeks, CtlKind::CheckBox, "Nachtarbeit im Schnitt von 4 Wochen statt des Kalendermonats", 10,
         118, 260, 12},
        // "§ 9 Abs. 2" kept on one line.
        {-1, CtlKind::Static, "Sonntagsruhe verschoben um (Mehrschichtbetrieb, §\u00a09\u00a0Abs.\u00a02):", 10, 136,
         190, 18},
        {kSundayShift, CtlKind::Edit, "", 206, 136, 64, 13, CS_NONE, "Sonntagsruhe verschoben um"},
        {kActValues, CtlKind::PushButton, "Werte des Gesetzes", 10, 158, 100, 16},
        {-1, CtlKind::Static, kArbzgNotice, 10, 180, 260, 20},
        {IDOK, CtlKind::DefPushButton, "Übernehmen", 122, 208, 72, 16},
        {IDCANCEL, CtlKind::PushButton, "Abbrechen", 198, 208, 72, 16},
    };
}

void CArbzgGrenzenDlg::ShowLimits(const SArbzgLimits& limits) {
    Item<QLineEdit>(kDay)->setText(ArbzgDurationText(limits.nMaxDayMinutes));
    Item<QLineEdit>(kWeek)->setText(ArbzgDurationText(limits.nMaxWeeklyAverageMinutes));
    Item<QLineEdit>(kRest)->setText(ArbzgDurationText(limits.nMinRestMinutes));
    Item<QLineEdit>(kSundays)->setText(QString::number(limits.nMinFreeSundays));
    const int nShift = limits.nSundayShiftMinutes;
    // The sign is written apart from the hours, since -30 minutes has 0 hours and would lose it:
    // this gives "-0:30".
    Item<QLineEdit>(kSundayShift)->setText((nShift < 0 ? QStringLiteral("-") : QString()) +
                                           ArbzgDurationText(std::abs(nShift)));
    Item<QCheckBox>(kNightWorker)->setChecked(limits.bNightWorker);
    Item<QCheckBox>(kNightFourWeeks)->setChecked(limits.bNightFourWeeks);
}

bool CArbzgGrenzenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (QLabel* pLabel : findChildren<QLabel*>())
        pLabel->setWordWrap(true);
    Item<QCheckBox>(kEnabled)->setChecked(m_bEnabled);
    ShowLimits(m_limits);
    GetDlgItem(kEnabled)->setFocus();
    return false;
}

void CArbzgGrenzenDlg::OnNotify(int nId, int nCode) {
    // This changes the fields and the two night boxes but not m_limits, so cancelling still drops
    // the Act's values. The box that switches the check on stays as it is.
    if (nId == kActValues && nCode == BN_CLICKED)
        ShowLimits(SArbzgLimits{});
}

void CArbzgGrenzenDlg::OnOK() {
    // Values are collected in a local copy, so a field refused halfway leaves m_limits untouched.
    SArbzgLimits limits;
    // In the order of kFields: day, week, rest, Sundays, shift.
    int* const pTargets[] = {&limits.nMaxDayMinutes, &limits.nMaxWeeklyAverageMinutes, &limits.nMinRestMinutes,
                             &limits.nMinFreeSundays, &limits.nSundayShiftMinutes};
    for (size_t i = 0; i < std::size(kFields); ++i) {
        const SLimitField& field = kFields[i];
        auto* pEdit = Item<QLineEdit>(field.nId);
        int nValue = 0;
        bool bOk = false;
        if (field.nId == kSundays)
            nValue = pEdit->text().trimmed().toInt(&bOk);
        else if (field.nId == kSundayShift)
            bOk = ParseSignedDuration(pEdit->text(), nValue);
        else
            bOk = ParseArbzgDuration(pEdit->text(), nValue);
        // bOk is tested besides the range because a failed parse can leave 0, which the rest,
        // Sundays and shift fields would accept. The dialog stays open with the refused text
        // selected.
        if (!bOk || nValue < field.nMin || nValue > field.nMax) {
            AfxMessageBox(this, QString::fromUtf8(field.pszRefused), QString(), MB_OK | MB_ICONEXCLAMATION);
            pEdit->setFocus();
            pEdit->selectAll();
            return;
        }
        *pTargets[i] = nValue;
    }
    limits.bNightWorker = Item<QCheckBox>(kNightWorker)->isChecked();
    limits.bNightFourWeeks = Item<QCheckBox>(kNightFourWeeks)->isChecked();
    // Both members are set before EndDialog, as OnArbzgLimits builds its result from them.
    m_limits = limits;
    m_bEnabled = Item<QCheckBox>(kEnabled)->isChecked();
    EndDialog(IDOK);
}
