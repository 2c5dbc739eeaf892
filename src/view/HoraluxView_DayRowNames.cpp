#include "view/DayRowNames.h"

#include "platform/ControlTable.h"
#include "view/DayRows.h"
#include "view/HoraluxView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <string_view>

namespace {

constexpr char kDayName[] = "Tag %1";
constexpr int kCaptionIsField = 0;

// A field of the row and the control whose text names its column: the captions
// above the left column; the notes button carries its name as its own text.
struct SRowField {
    int SDayRow::*pnId;
    int nCaptionId;
};
constexpr SRowField kRowFields[] = {
    {&SDayRow::nHours, 1256}, {&SDayRow::nMinutes, 1242},   {&SDayRow::nHoliday, 1243},
    {&SDayRow::nShift, 1244}, {&SDayRow::nNotes, kCaptionIsField},
};

QString TextOf(const QWidget* pControl) {
    if (auto* pLabel = qobject_cast<const QLabel*>(pControl))
        return pLabel->text().trimmed();
    if (auto* pButton = qobject_cast<const QAbstractButton*>(pControl))
        return pButton->text().trimmed();
    return QString();
}

// The date a label starts with ("05.03.2010" of " 05.03.2010   (Freitag)"),
// after any blanks; digits of any script count, as in the label's own check.
// Read by hand: a regular expression would bring its compiler into every start.
QString DateOf(const QString& strLabel) {
    static constexpr char kShape[] = "dd.dd.dddd";
    qsizetype i = 0;
    while (i < strLabel.size() && strLabel[i].isSpace())
        ++i;
    const qsizetype nStart = i;
    for (const char cShape : std::string_view(kShape)) {
        if (i >= strLabel.size())
            return QString();
        const QChar c = strLabel[i++];
        if (cShape == 'd' ? !c.isDigit() : c != QLatin1Char(cShape))
            return QString();
    }
    return strLabel.mid(nStart, i - nStart);
}

void NameRow(const CHoraluxView& view, int nDay) {
    const SDayRow& row = DayRow(nDay);
    QWidget* pLabel = view.GetDlgItem(row.nLabel);
    const QString strDay = QString::fromUtf8(kDayName).arg(nDay);
    QString strRow = DateOf(view.GetDlgItemText(row.nLabel));
    if (strRow.isEmpty())
        strRow = strDay;
    SetControlName(pLabel, strDay);
    for (const SRowField& field : kRowFields) {
        QWidget* pField = view.GetDlgItem(row.*field.pnId);
        const QWidget* pCaption = field.nCaptionId == kCaptionIsField ? pField : view.GetDlgItem(field.nCaptionId);
        SetControlName(pField, strRow + QLatin1Char(' ') + TextOf(pCaption));
    }
}

} // namespace

void InstallDayRowNames(CHoraluxView& view) {
    for (int nDay = 1; nDay <= CHoraluxView::kDays; ++nDay) {
        auto* pLabel = qobject_cast<QLineEdit*>(view.GetDlgItem(DayRow(nDay).nLabel));
        QObject::connect(pLabel, &QLineEdit::textChanged, &view, [&view, nDay] { NameRow(view, nDay); });
        NameRow(view, nDay);
    }
}
