/*
 * Reads and writes the shift times table as a QSettings array, one element per shift with name,
 * begin, end and break. Read checks every element, since the store can be edited by hand, and
 * skips the bad ones without giving up the rest. Only the first period of a shift is kept; a
 * second one is neither written nor read.
 */
#include "worktimeview/WorkTimeSettings.h"

namespace {
// These names are part of the stored format: after renaming one, tables saved before no longer
// read back.
constexpr char kShiftTimesName[] = "Name";
constexpr char kShiftTimesBegin[] = "Begin";
constexpr char kShiftTimesEnd[] = "End";
constexpr char kShiftTimesBreak[] = "Break";
} // namespace

// Clock times are kept as "06:00", readable and editable by hand; an entry
// whose times do not read back is left out rather than offered wrong.
std::vector<SShiftTimes> SShiftTimesCodec::Read(QSettings& store, const QString& strKey,
                                                const std::vector<SShiftTimes>&) {
    std::vector<SShiftTimes> table;
    const int nCount = store.beginReadArray(strKey);
    for (int i = 0; i < nCount; ++i) {
        store.setArrayIndex(i);
        SShiftTimes entry;
        entry.strShift = store.value(QLatin1String(kShiftTimesName)).toString().trimmed().toStdString();
        SWorkPeriod& period = entry.times.periods[0];
        const bool bTimes =
            ParseClockTime(store.value(QLatin1String(kShiftTimesBegin)).toString().toStdString(), false,
                           period.nBegin) &&
            ParseClockTime(store.value(QLatin1String(kShiftTimesEnd)).toString().toStdString(), true,
                           period.nEnd);
        // An empty break is valid and leaves nBreak as a new entry has it.
        bool bBreak = true;
        const QString strBreak = store.value(QLatin1String(kShiftTimesBreak)).toString().trimmed();
        if (!strBreak.isEmpty()) {
            entry.times.nBreak = strBreak.toInt(&bBreak);
            // 0 to 1439 minutes pass. The flag from toInt is needed as well, because text that is
            // no number also converts to 0, which would pass as a break.
            bBreak = bBreak && entry.times.nBreak >= 0 && entry.times.nBreak < 24 * 60;
        }
        // The order of the remaining entries is kept, so the table may be shorter than nCount but
        // is never rearranged.
        if (!entry.strShift.empty() && bTimes && bBreak && period.IsComplete())
            table.push_back(std::move(entry));
    }
    store.endArray();
    return table;
}

bool SShiftTimesCodec::Write(QSettings& store, const QString& strKey, const std::vector<SShiftTimes>& table) {
    // Clears the old array first. Otherwise, going from five shifts to three would leave the
    // values of the last two in the store.
    store.remove(strKey);
    store.beginWriteArray(strKey, int(table.size()));
    for (int i = 0; i < int(table.size()); ++i) {
        const SShiftTimes& entry = table[size_t(i)];
        store.setArrayIndex(i);
        store.setValue(QLatin1String(kShiftTimesName), QString::fromStdString(entry.strShift));
        store.setValue(QLatin1String(kShiftTimesBegin),
                       QString::fromStdString(FormatClockTime(entry.times.periods[0].nBegin)));
        store.setValue(QLatin1String(kShiftTimesEnd),
                       QString::fromStdString(FormatClockTime(entry.times.periods[0].nEnd)));
        // "No break entered" is written as an empty text and a break of 0 as "0", so the two stay
        // distinct when read back.
        store.setValue(QLatin1String(kShiftTimesBreak), entry.times.nBreak == SDayTimes::kNoBreak
                                                            ? QString()
                                                            : QString::number(entry.times.nBreak));
    }
    store.endArray();
    return true;
}
