/*
 * Maps typed values to keys in a QSettings store, which the constructor picks: the user's store,
 * or an INI file if a test path has been set. Getters read the store anew on each call and keep no
 * copy, so a value set through one object can be read back from it at once. Single values use one
 * key each, while recent files, rota sequences and shift times use numbered entries inside a group
 * or array. Damaged list entries are dropped on reading. Setters leave the writing to QSettings,
 * and Sync forces it.
 */
#include "app/Settings.h"

#include <QSettings>

namespace {
// Shared by all instances but looked at only in the constructor, so a path set later does not move
// objects that already exist.
QString g_strTestFile;

constexpr char kRecentGroup[] = "Recent File List";
constexpr char kLookKey[] = "Workspace/ApplicationLook";
constexpr char kGeometryKey[] = "Workspace/MainFrame/Geometry";
constexpr char kStateKey[] = "Workspace/MainFrame/State";
constexpr char kPreviewKey[] = "Settings/PreviewPages";
constexpr char kYearFolderKey[] = "YearOverview/Folder";
constexpr char kYearGeometryKey[] = "YearOverview/Geometry";
constexpr char kHolidayStateKey[] = "Holidays/State";
constexpr char kAutoTickKey[] = "Holidays/AutoTick";
constexpr char kRotaArray[] = "Rota/Sequences";
constexpr char kRotaName[] = "Name";
constexpr char kRotaShifts[] = "Shifts";
constexpr char kShiftTimesArray[] = "WorkTimes/Shifts";
constexpr char kShiftTimesName[] = "Name";
constexpr char kShiftTimesBegin[] = "Begin";
constexpr char kShiftTimesEnd[] = "End";
constexpr char kShiftTimesBreak[] = "Break";

// Slots count from 1: File1 is the newest, File6 the last when kRecentFiles is 6.
QString RecentKey(int n) {
    return QStringLiteral("File%1").arg(n);
}
} // namespace

CSettings::CSettings()
    : m_pStore(g_strTestFile.isEmpty()
                   ? std::make_unique<QSettings>(QStringLiteral("Zeraverevevad"), QStringLiteral("Horalux"))
                   : std::make_unique<QSettings>(g_strTestFile, QSettings::IniFormat)) {}

// Defined here because the unique_ptr needs the complete QSettings type to delete it, and the
// header only declares that class.
CSettings::~CSettings() = default;

QStringList CSettings::RecentFiles() const {
    QStringList files;
    m_pStore->beginGroup(QLatin1String(kRecentGroup));
    for (int n = 1; n <= kRecentFiles; ++n) {
        const QString file = m_pStore->value(RecentKey(n)).toString();
        // A gap closes up: with File2 missing, File3 becomes the second entry of the result.
        if (!file.isEmpty())
            files.append(file);
    }
    m_pStore->endGroup();
    return files;
}

void CSettings::SetRecentFiles(const QStringList& files) {
    m_pStore->beginGroup(QLatin1String(kRecentGroup));
    // Every slot is written, so a shorter list leaves no stale names behind.
    for (int n = 1; n <= kRecentFiles; ++n) {
        // Slot n takes files[n - 1], so names past the sixth are not stored.
        if (n <= files.size())
            m_pStore->setValue(RecentKey(n), files.at(n - 1));
        else
            m_pStore->remove(RecentKey(n));
    }
    m_pStore->endGroup();
}

int CSettings::ApplicationLook() const {
    bool bOk = false;
    // The fallback covers a missing key; bOk covers text that is no number. The range is not
    // checked here, so a caller may get a number outside the known looks.
    const int nLook = m_pStore->value(QLatin1String(kLookKey), kDefaultLook).toInt(&bOk);
    return bOk ? nLook : kDefaultLook;
}

void CSettings::SetApplicationLook(int nLook) {
    m_pStore->setValue(QLatin1String(kLookKey), nLook);
}

QByteArray CSettings::FrameGeometry() const {
    return m_pStore->value(QLatin1String(kGeometryKey)).toByteArray();
}

QByteArray CSettings::FrameState() const {
    return m_pStore->value(QLatin1String(kStateKey)).toByteArray();
}

void CSettings::SetFrameGeometry(const QByteArray& geometry) {
    m_pStore->setValue(QLatin1String(kGeometryKey), geometry);
}

void CSettings::SetFrameState(const QByteArray& state) {
    m_pStore->setValue(QLatin1String(kStateKey), state);
}

QString CSettings::HolidayState() const {
    return m_pStore->value(QLatin1String(kHolidayStateKey)).toString();
}

void CSettings::SetHolidayState(const QString& strCode) {
    m_pStore->setValue(QLatin1String(kHolidayStateKey), strCode);
}

bool CSettings::AutoTickHolidays() const {
    // A missing key counts as on, so the feature works before the user has ever chosen.
    return m_pStore->value(QLatin1String(kAutoTickKey), true).toBool();
}

void CSettings::SetAutoTickHolidays(bool bOn) {
    m_pStore->setValue(QLatin1String(kAutoTickKey), bOn);
}

std::vector<SRotaSequence> CSettings::RotaSequences() const {
    std::vector<SRotaSequence> sequences;
    // Until endArray, keys are resolved inside this array. Leaving the function early would make
    // later reads on the same store look in the wrong place.
    const int nCount = m_pStore->beginReadArray(QLatin1String(kRotaArray));
    for (int i = 0; i < nCount; ++i) {
        m_pStore->setArrayIndex(i);
        SRotaSequence sequence;
        sequence.strName = m_pStore->value(QLatin1String(kRotaName)).toString().toStdString();
        for (const QString& shift : m_pStore->value(QLatin1String(kRotaShifts)).toStringList())
            sequence.shifts.push_back(shift.toStdString());
        // A damaged entry is left out rather than offered empty.
        if (!sequence.strName.empty() && !sequence.shifts.empty())
            sequences.push_back(std::move(sequence));
    }
    m_pStore->endArray();
    return sequences;
}

void CSettings::SetRotaSequences(const std::vector<SRotaSequence>& sequences) {
    // The old array goes first. Otherwise, saving two sequences over five would leave the keys of
    // entries 3 to 5 in the store, unread but still there.
    m_pStore->remove(QLatin1String(kRotaArray));
    m_pStore->beginWriteArray(QLatin1String(kRotaArray), int(sequences.size()));
    for (int i = 0; i < int(sequences.size()); ++i) {
        m_pStore->setArrayIndex(i);
        m_pStore->setValue(QLatin1String(kRotaName), QString::fromStdString(sequences[size_t(i)].strName));
        QStringList shifts;
        for (const std::string& shift : sequences[size_t(i)].shifts)
            shifts << QString::fromStdString(shift);
        // The shifts go in as one string list under a single key, which keeps their order and any
        // repeats.
        m_pStore->setValue(QLatin1String(kRotaShifts), shifts);
    }
    m_pStore->endArray();
}

// Clock times are kept as "06:00", readable and editable by hand; an entry
// whose times do not read back is left out rather than offered wrong.
std::vector<SShiftTimes> CSettings::ShiftTimes() const {
    std::vector<SShiftTimes> table;
    const int nCount = m_pStore->beginReadArray(QLatin1String(kShiftTimesArray));
    for (int i = 0; i < nCount; ++i) {
        m_pStore->setArrayIndex(i);
        SShiftTimes entry;
        // Trimmed because the file may be edited by hand; a name of blanks alone becomes empty and
        // drops the entry below.
        entry.strShift = m_pStore->value(QLatin1String(kShiftTimesName)).toString().trimmed().toStdString();
        SWorkPeriod& period = entry.times.periods[0];
        // The && stops at a Begin that does not parse, leaving nEnd unset by this code. That does
        // no harm, as bTimes is then false and the entry is not used.
        const bool bTimes =
            ParseClockTime(m_pStore->value(QLatin1String(kShiftTimesBegin)).toString().toStdString(), false,
                           period.nBegin) &&
            ParseClockTime(m_pStore->value(QLatin1String(kShiftTimesEnd)).toString().toStdString(), true,
                           period.nEnd);
        // The break is optional, so blank text passes and leaves nBreak as SShiftTimes initialises
        // it. "30" gives 30 minutes; "abc", "-5" and "1440" each fail, the last because a break
        // must be shorter than a day of 24 * 60 = 1440 minutes.
        bool bBreak = true;
        const QString strBreak = m_pStore->value(QLatin1String(kShiftTimesBreak)).toString().trimmed();
        if (!strBreak.isEmpty()) {
            entry.times.nBreak = strBreak.toInt(&bBreak);
            bBreak = bBreak && entry.times.nBreak >= 0 && entry.times.nBreak < 24 * 60;
        }
        // An entry counts only as a whole: one bad field drops the shift rather than offering it
        // with half its times.
        if (!entry.strShift.empty() && bTimes && bBreak && period.IsComplete())
            table.push_back(std::move(entry));
    }
    m_pStore->endArray();
    return table;
}

// Replaces the whole table and stores only periods[0] of each entry, matching what ShiftTimes
// reads. A further period would need keys of its own in both methods.
void CSettings::SetShiftTimes(const std::vector<SShiftTimes>& table) {
    m_pStore->remove(QLatin1String(kShiftTimesArray));
    m_pStore->beginWriteArray(QLatin1String(kShiftTimesArray), int(table.size()));
    for (int i = 0; i < int(table.size()); ++i) {
        const SShiftTimes& entry = table[size_t(i)];
        m_pStore->setArrayIndex(i);
        m_pStore->setValue(QLatin1String(kShiftTimesName), QString::fromStdString(entry.strShift));
        m_pStore->setValue(QLatin1String(kShiftTimesBegin),
                           QString::fromStdString(FormatClockTime(entry.times.periods[0].nBegin)));
        m_pStore->setValue(QLatin1String(kShiftTimesEnd),
                           QString::fromStdString(FormatClockTime(entry.times.periods[0].nEnd)));
        // No break set is stored as blank text and a break of zero minutes as "0", so the two stay
        // distinct in the file.
        m_pStore->setValue(QLatin1String(kShiftTimesBreak), entry.times.nBreak == SDayTimes::kNoBreak
                                                                ? QString()
                                                                : QString::number(entry.times.nBreak));
    }
    m_pStore->endArray();
}

int CSettings::PreviewPages() const {
    bool bOk = false;
    // As with the look, only text that is no number falls back to the default; zero or a negative
    // count is returned as stored.
    const int nPages = m_pStore->value(QLatin1String(kPreviewKey), kDefaultPreviewPages).toInt(&bOk);
    return bOk ? nPages : kDefaultPreviewPages;
}

void CSettings::SetPreviewPages(int nPages) {
    m_pStore->setValue(QLatin1String(kPreviewKey), nPages);
}

QString CSettings::YearOverviewFolder() const {
    return m_pStore->value(QLatin1String(kYearFolderKey)).toString();
}

void CSettings::SetYearOverviewFolder(const QString& strFolder) {
    m_pStore->setValue(QLatin1String(kYearFolderKey), strFolder);
}

// QSettings also writes by itself from time to time and when destroyed; this call makes the
// changes reach the store now, and picks up changes made there by other programs.
void CSettings::Sync() {
    m_pStore->sync();
}

void CSettings::SetFileForTesting(const QString& path) {
    g_strTestFile = path;
}

QByteArray CSettings::YearOverviewGeometry() const {
    return m_pStore->value(QLatin1String(kYearGeometryKey)).toByteArray();
}

void CSettings::SetYearOverviewGeometry(const QByteArray& geometry) {
    m_pStore->setValue(QLatin1String(kYearGeometryKey), geometry);
}
