// horalux-cli show: the month as a readable table.

#include "cli/CliCommand.h"
#include "cli/CliSupport.h"

#include "document/HoraluxDoc.h"

#include <QStringList>

namespace {

// Every text of the file reaches the terminal through here: a foreign file's
// control characters and escape sequences show as escapes, not as effects.
QString Shown(const std::string& text) {
    return VisibleText(ToQString(text));
}

// Note texts may hold line breaks of either kind.
QStringList Lines(const std::string& text) {
    QString s = ToQString(text);
    // Pairs have to go first: if single carriage returns were replaced before them, "a\r\nb" would
    // give an empty line between a and b.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Split before VisibleText, which would show the breaks as escapes. An empty text still gives
    // one empty line, so callers may use first() without a test.
    QStringList lines = s.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = VisibleText(line);
    return lines;
}

// Fills up but does not cut: a longer text would push the columns behind it out of line, so the
// width has to come from the longest entry.
QString Pad(const QString& s, qsizetype nWidth) {
    return s.leftJustified(nWidth, QLatin1Char(' '));
}
// For numbers, so that their last digits stand below each other.
QString Right(const QString& s, qsizetype nWidth) {
    return s.rightJustified(nWidth, QLatin1Char(' '));
}

// "LABEL:   value", without trailing blanks when the value is empty.
QString LabelLine(const QString& label, const QString& value, qsizetype nWidth) {
    return (value.isEmpty() ? label : Pad(label, nWidth) + value) + QLatin1Char('\n');
}

QString RenderMonth(const CHoraluxDoc& doc) {
    const QString kDay = QStringLiteral("Tag");
    const QString kLabel = QStringLiteral("Datum");
    const QString kHours = QStringLiteral("Std");
    const QString kMinutes = QStringLiteral("Min");
    const QString kHoliday = QStringLiteral("Feiertag");
    const QString kShift = QStringLiteral("Schicht");
    const QString kNote = QStringLiteral("Notiz");

    // Each width starts at the length of its heading, so a column of short values still has room
    // for the heading.
    qsizetype nLabel = kLabel.size();
    qsizetype nShift = kShift.size();
    qsizetype nHours = kHours.size();
    qsizetype nMinutes = kMinutes.size();
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        // Measured on the text as it will be printed, after escaping, since an escape can be
        // longer than the character it stands for. The shift is also trimmed here just as in the
        // row below.
        nLabel = std::max(nLabel, Shown(doc.m_strDayLabel[d]).size());
        nShift = std::max(nShift, VisibleText(ToQString(doc.m_strShift[d]).trimmed()).size());
        nHours = std::max(nHours, QString::number(doc.m_nHours[d]).size());
        nMinutes = std::max(nMinutes, QString::number(doc.m_nMinutes[d]).size());
    }

    const QString gap = QStringLiteral("  ");
    QString out;
    out += QStringLiteral("Monat: ") + Shown(doc.m_strLongDate) + QStringLiteral("\n\n");
    // Ends with the gap before the notes and leaves out their heading, so its length is the column
    // where notes begin. With a label width of 10 and the other columns at heading width, that is
    // 46.
    const QString head = Right(kDay, 3) + gap + Pad(kLabel, nLabel) + gap + Right(kHours, nHours) + gap +
                         Right(kMinutes, nMinutes) + gap + Pad(kHoliday, kHoliday.size()) + gap +
                         Pad(kShift, nShift) + gap;
    out += head + kNote + QLatin1Char('\n');
    // Prints all 31 stored days, whatever the length of the month; d counts from 0, the day shown
    // from 1.
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        const QString row = Right(QString::number(d + 1), 3) + gap +
                            Pad(Shown(doc.m_strDayLabel[d]), nLabel) + gap +
                            Right(QString::number(doc.m_nHours[d]), nHours) + gap +
                            Right(QString::number(doc.m_nMinutes[d]), nMinutes) + gap +
                            Pad(doc.m_bHoliday[d] ? QStringLiteral("ja") : QString(), kHoliday.size()) + gap +
                            Pad(VisibleText(ToQString(doc.m_strShift[d]).trimmed()), nShift) + gap;
        const QStringList note = Lines(doc.m_strDayNote[d]);
        out += (row + note.first()).trimmed().isEmpty() ? row : row + note.first();
        // Further lines of a note are indented to the note column, so they do not read as rows of
        // their own.
        for (qsizetype i = 1; i < note.size(); ++i)
            out += QLatin1Char('\n') + QString(head.size(), QLatin1Char(' ')) + note[i];
        // No trailing blanks at the ends of rows.
        while (out.endsWith(QLatin1Char(' ')))
            out.chop(1);
        out += QLatin1Char('\n');
    }
    return out;
}

QString RenderTotals(const CHoraluxDoc& doc) {
    // The longest label, "PLUS / MINUS - STUNDEN:", has 23 characters, which leaves three blanks
    // before its value.
    const int nWidth = 26;
    QString out;
    out += LabelLine(
        QStringLiteral("SOLL - STUNDEN:"),
        QStringLiteral("%1 Stunden %2 Minuten").arg(doc.m_nTargetHours).arg(doc.m_nTargetMinutes), nWidth);
    // Total, balance and sign are shown as the file stores them; nothing is recomputed from the
    // days above.
    out += LabelLine(QStringLiteral("GESAMT - STUNDEN:"), Shown(doc.m_strTotalTime), nWidth);
    out += LabelLine(QStringLiteral("PLUS / MINUS - STUNDEN:"), Shown(doc.m_strBalance), nWidth);
    out += LabelLine(QStringLiteral("Vorzeichen:"), Shown(doc.m_strBalanceSign), nWidth);
    return out;
}

QString RenderVacation(const CHoraluxDoc& doc) {
    // Entry 0 of m_strVacation is the total, 1 to 12 are the months and 13 is the rest, hence the
    // i + 1 below: kMonths[2], "März", belongs to m_strVacation[3].
    static const char* const kMonths[12] = {"Januar",    "Februar", "März",     "April",
                                            "Mai",       "Juni",    "Juli",     "August",
                                            "September", "Oktober", "November", "Dezember"};
    // "GESAMT - URLAUB:" has 16 characters, which leaves two blanks.
    const int nWidth = 18;
    QString out = QStringLiteral("Urlaub:\n");
    out += LabelLine(QStringLiteral("GESAMT - URLAUB:"), Shown(doc.m_strVacation[0]), nWidth);
    for (int i = 0; i < 12; ++i)
        out += LabelLine(QString::fromUtf8(kMonths[i]) + QLatin1Char(':'), Shown(doc.m_strVacation[i + 1]),
                         nWidth);
    out += LabelLine(QStringLiteral("RESTURLAUB:"), Shown(doc.m_strVacation[13]), nWidth);
    return out;
}

int RunShow(const QStringList& args);

const SCliCommand kShow = {
    10,
    "show",
    "DATEI.hlx",
    "Zeigt den Monat als Tabelle, dann Soll, Summen, Urlaubskonto und Notizen.",
    "Je Tag: Datum, Stunden, Minuten, Feiertagsmarke, Schicht und Notiz.",
    RunShow,
};

const CCliCommandRegistrar s_register(kShow);

// Builds the whole text before printing, so a file that fails to load gives an error and no part
// of a table.
int RunShow(const QStringList& args) {
    QStringList files;
    int nExit = 0;
    if (!ParseCommandArgs(kShow, args, 1, files, nExit))
        return nExit;
    CHoraluxDoc doc;
    if (!LoadOrReport(files.first(), doc))
        return CliExit::kFailed;

    QString out =
        RenderMonth(doc) + QLatin1Char('\n') + RenderTotals(doc) + QLatin1Char('\n') + RenderVacation(doc);
    out += QStringLiteral("\nNotizen:\n");
    // An empty notes pad still gives one blank line below the heading, because Lines returns at
    // least one entry.
    for (const QString& line : Lines(doc.m_strNotesPad))
        out += line + QLatin1Char('\n');
    PrintOut(out);
    return CliExit::kOk;
}

} // namespace
