/*
 * Copies values between a window's members and its controls in either direction and reports text
 * that is no integer. UpdateData creates a CDataExchange for one pass and hands it to
 * DoDataExchange, where the DDX functions find controls by id and read or write by the direction
 * flag. Once a pass has failed, further DDX calls return at once. CExchangeHost also counts
 * running passes and living COneReport objects, to tell whether a transfer is on and whether
 * another failure is shown.
 */
#include "platform/DataExchange.h"

#include "platform/ControlTable.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <charconv>
#include <limits>
#include <string_view>

CDataExchange::CDataExchange(QWidget* pWindow, bool bSaveAndValidate, bool bQuiet)
    : m_pWindow(pWindow), m_bSaveAndValidate(bSaveAndValidate), m_bQuiet(bQuiet) {}

QWidget* CDataExchange::Control(int nId) const { return FindControl(m_pWindow, nId); }

void CDataExchange::Fail(int nId, const QString& strMessage) {
    // Marked before the quiet test, so a silent failure still stops the pass and makes UpdateData
    // return false.
    m_bFailed = true;
    if (m_bQuiet)
        return;
    AfxMessageBox(m_pWindow, strMessage, QString(), MB_OK | MB_ICONEXCLAMATION);
    if (QWidget* w = Control(nId)) {
        w->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->selectAll();
    }
}

namespace {
constexpr char kNotAnInteger[] = "Geben Sie eine ganze Zahl ein.";
} // namespace

// Uses a passing exchange object that is not quiet, so the message appears even while a COneReport
// is holding back others.
void ReportNotAnInteger(QWidget* pWindow, int nId) {
    CDataExchange dx(pWindow, true);
    dx.Fail(nId, QString::fromUtf8(kNotAnInteger));
}

namespace {
// A missing control reads as empty text: DDX_Text stores that, DDX_Int reports it as no number.
QString ControlText(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        return text->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return w ? w->windowTitle() : QString();
}

void SetControlText(QWidget* w, const QString& value) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // An unchanged text keeps its caret: a handler that rewrites the form
        // while the user types must not move the next digit to the front.
        if (edit->text() != value) {
            edit->setText(value);
            // setText leaves the caret at the end; moving it to the front shows the beginning of a
            // text longer than the field.
            edit->setCursorPosition(0);
        }
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
        if (text->toPlainText() != value)
            text->setPlainText(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setEditText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(value);
    }
}
} // namespace

// For "  -12 km" the blanks are skipped, the sign is noted, 12 is read and the rest ignored: -12.
// "+-5" fails, as no digit follows the first sign. nValue is written only on success.
bool ParseLeadingInt(const QString& strText, int& nValue) {
    const std::string s = strText.left(63).toStdString();
    size_t i = 0;
    // The C library's white space, not only blanks.
    while (i < s.size() && std::string_view(" \t\n\v\f\r").find(s[i]) != std::string_view::npos)
        ++i;
    bool bNegative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        bNegative = s[i] == '-';
        ++i;
    }
    // Digits only from here, read without a sign of their own: a second sign
    // ends the number before it began, as in the C library.
    unsigned long long v = 0;
    const char* first = s.data() + i;
    const char* last = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (ptr == first)
        return false;
    // A number the field cannot hold is not a whole number for it.
    const unsigned long long nLimit =
        bNegative ? 1ULL + std::numeric_limits<int>::max() : std::numeric_limits<int>::max();
    // Both tests are needed: on overflow from_chars leaves v at 0, which would pass the limit. The
    // limit is 2147483648 after a minus and 2147483647 otherwise, so the smallest int can be read.
    if (ec == std::errc::result_out_of_range || v > nLimit)
        return false;
    // Negated as long long, because 2147483648 does not fit an int before the sign is applied.
    nValue = static_cast<int>(bNegative ? -static_cast<long long>(v) : static_cast<long long>(v));
    return true;
}

void DDX_Text(CDataExchange* pDX, int nId, QString& value) {
    if (pDX->HasFailed())
        return;
    QWidget* w = pDX->Control(nId);
    if (pDX->m_bSaveAndValidate)
        value = ControlText(w);
    else
        SetControlText(w, value);
}

void DDX_Int(CDataExchange* pDX, int nId, int& value) {
    if (pDX->HasFailed())
        return;
    QWidget* w = pDX->Control(nId);
    if (pDX->m_bSaveAndValidate) {
        int v = 0;
        if (!ParseLeadingInt(ControlText(w), v)) {
            pDX->Fail(nId, QString::fromUtf8(kNotAnInteger));
            return;
        }
        // Reached only after a successful parse, so an unreadable field leaves the member with its
        // old number.
        value = v;
    } else {
        SetControlText(w, QString::number(value));
    }
}

void DDX_Check(CDataExchange* pDX, int nId, int& value) {
    if (pDX->HasFailed())
        return;
    auto* button = qobject_cast<QAbstractButton*>(pDX->Control(nId));
    if (!button)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = button->isChecked() ? 1 : 0;
    } else {
        // Corrects the caller's member as well, not just the display. A 2 is shown as checked and
        // comes back as 1 at the next read.
        if (value < 0 || value > 2)
            value = 0;
        button->setChecked(value != 0);
    }
}

void DDX_CBString(CDataExchange* pDX, int nId, QString& value) {
    if (pDX->HasFailed())
        return;
    auto* combo = qobject_cast<QComboBox*>(pDX->Control(nId));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = combo->currentText();
        return;
    }
    // The first entry that begins with the text, whatever its case; otherwise
    // the text itself goes into the edit field.
    for (int i = 0; i < combo->count(); ++i) {
        // With the entries "Bayern" and "Berlin", "be" selects "Berlin". An empty text is the
        // beginning of any entry and so selects the first.
        if (combo->itemText(i).startsWith(value, Qt::CaseInsensitive)) {
            combo->setCurrentIndex(i);
            combo->setEditText(combo->itemText(i));
            return;
        }
    }
    // Has to precede setEditText, since clearing the selection also empties the edit field.
    combo->setCurrentIndex(-1);
    combo->setEditText(value);
}

// A value at 18:30 moved to another day stays at 18:30; an invalid one gets midnight. When
// writing, an invalid date is ignored by the picker, which keeps the one it shows.
void DDX_DateTimeCtrl(CDataExchange* pDX, int nId, QDateTime& value) {
    if (pDX->HasFailed())
        return;
    auto* picker = qobject_cast<QDateTimeEdit*>(pDX->Control(nId));
    if (!picker)
        return;
    if (pDX->m_bSaveAndValidate) {
        // The picker holds a date only; the time of day stays as it was.
        value = QDateTime(picker->date(), value.isValid() ? value.time() : QTime(0, 0));
    } else {
        picker->setDate(value.date());
    }
}

bool CExchangeHost::UpdateData(bool bSaveAndValidate) {
    // A counter rather than a flag, so that a transfer started inside another does not end
    // IsInTransfer for the outer one.
    ++m_nTransferDepth;
    CDataExchange dx(ExchangeWindow(), bSaveAndValidate, m_nOneReportDepth > 0 && m_bReported);
    DoDataExchange(&dx);
    --m_nTransferDepth;
    if (dx.HasFailed() && m_nOneReportDepth > 0)
        m_bReported = true;
    return !dx.HasFailed();
}

CExchangeHost::COneReport::COneReport(CExchangeHost& host) : m_host(host) {
    // Only the outermost object clears the flag, so nested ones share a single message. If ten
    // rows read the same empty field, the first read reports it and the other nine just return
    // false.
    if (m_host.m_nOneReportDepth++ == 0)
        m_host.m_bReported = false;
}

CExchangeHost::COneReport::~COneReport() {
    // m_bReported may stay set: UpdateData ignores it at depth 0, and the next outermost object
    // resets it.
    --m_host.m_nOneReportDepth;
}
