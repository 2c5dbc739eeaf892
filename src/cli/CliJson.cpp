// horalux-cli to-json / from-json: every stored member as one JSON object,
// and back into exactly the bytes the program's store writes.

#include "cli/CliCommand.h"
#include "cli/CliSupport.h"
#include "cli/CliTimesJson.h"

#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <variant>

namespace {

using Member = std::variant<std::string CHoraluxDoc::*, int32_t CHoraluxDoc::*,
                            std::array<std::string, CHoraluxDoc::kDays> CHoraluxDoc::*,
                            std::array<std::string, CHoraluxDoc::kVacationEntries> CHoraluxDoc::*,
                            std::array<int32_t, CHoraluxDoc::kDays> CHoraluxDoc::*,
                            std::array<bool, CHoraluxDoc::kDays> CHoraluxDoc::*>;

// Ties a JSON key to a member of the document. The variant keeps the member's type, so std::visit
// picks the matching ToJson or ReadMember when compiling; a member of a new type needs an entry in
// Member and overloads of the helpers below.
struct SField {
    const char* szKey;
    Member member;
};

// In file order. The keys are part of the tool's interface: scripts use them.
const SField kFields[] = {
    {"savedMarker", &CHoraluxDoc::m_strSavedMarker},
    {"longDate", &CHoraluxDoc::m_strLongDate},
    {"dayLabels", &CHoraluxDoc::m_strDayLabel},
    {"dayNotes", &CHoraluxDoc::m_strDayNote},
    {"hours", &CHoraluxDoc::m_nHours},
    {"minutes", &CHoraluxDoc::m_nMinutes},
    {"holidays", &CHoraluxDoc::m_bHoliday},
    {"shifts", &CHoraluxDoc::m_strShift},
    {"targetHours", &CHoraluxDoc::m_nTargetHours},
    {"targetMinutes", &CHoraluxDoc::m_nTargetMinutes},
    {"totalTime", &CHoraluxDoc::m_strTotalTime},
    {"balance", &CHoraluxDoc::m_strBalance},
    {"holidayHoursText", &CHoraluxDoc::m_strHidden1235},
    {"nightHoursText", &CHoraluxDoc::m_strHidden1236},
    {"sundayHoursText", &CHoraluxDoc::m_strHidden1255},
    {"vacation", &CHoraluxDoc::m_strVacation},
    {"balanceSign", &CHoraluxDoc::m_strBalanceSign},
    {"nightMinutes", &CHoraluxDoc::m_nNightMinutes},
    {"notesPad", &CHoraluxDoc::m_strNotesPad},
};

QJsonValue ToJson(const std::string& s) {
    return ToQString(s);
}
QJsonValue ToJson(int32_t n) {
    return n;
}
// Without this overload a bool would be promoted to int32_t and written as 0 or 1, which from-json
// refuses for "holidays".
QJsonValue ToJson(bool b) {
    return b;
}
// Writes each entry through the overload for its type. The single-value overloads have to stand
// above: for int32_t and bool, only those declared before the template are found.
template <typename T, size_t N> QJsonValue ToJson(const std::array<T, N>& values) {
    QJsonArray array;
    for (const T& v : values)
        array.append(ToJson(v));
    return array;
}

// The pointer serves only to select the overload by type and is not read, so a null pointer will
// do.
QString Expected(const std::string*) {
    return QStringLiteral("ein Text");
}
QString Expected(const int32_t*) {
    return QStringLiteral("eine ganze Zahl von -2147483648 bis 2147483647");
}
QString Expected(const bool*) {
    return QStringLiteral("true oder false");
}
// Builds on the text for a single entry: 31 strings give "eine Liste aus 31 Einträgen, jeder ein
// Text".
template <typename T, size_t N> QString Expected(const std::array<T, N>*) {
    return QStringLiteral("eine Liste aus %1 Einträgen, jeder %2")
        .arg(N)
        .arg(Expected(static_cast<const T*>(nullptr)));
}

// Types are matched strictly: the number 5 is not turned into the text "5". On false, out keeps
// its value, as in the overloads below.
bool FromJson(const QJsonValue& v, std::string& out) {
    if (!v.isString())
        return false;
    out = ToStdString(v.toString());
    return true;
}

bool FromJson(const QJsonValue& v, int32_t& out) {
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // JSON numbers arrive as doubles, which hold every int32_t exactly. 3.0 passes as 3, while 3.5
    // and 2147483648 are refused. The range has to be tested before the cast, since converting a
    // double that does not fit is undefined.
    if (d != std::floor(d) || d < INT32_MIN || d > INT32_MAX)
        return false;
    out = static_cast<int32_t>(d);
    return true;
}

bool FromJson(const QJsonValue& v, bool& out) {
    if (!v.isBool())
        return false;
    out = v.toBool();
    return true;
}

// What ReadMember found wrong: nothing, the value as a whole, or entry n.
constexpr int kRight = -2;
// Both codes are negative because 0 and up name an entry.
constexpr int kWhole = -1;

// A single value has no entries to point at, so it is either right or wrong as a whole. For arrays
// the more specialised overload below is chosen.
template <typename T> int ReadMember(const QJsonValue& v, T& out) {
    return FromJson(v, out) ? kRight : kWhole;
}

template <typename T, size_t N> int ReadMember(const QJsonValue& v, std::array<T, N>& out) {
    // The length has to match exactly: "hours" with 30 entries is refused as a whole, not filled
    // up.
    if (!v.isArray() || v.toArray().size() != qsizetype(N))
        return kWhole;
    const QJsonArray array = v.toArray();
    // Entries are collected apart and copied at the end, so a wrong one leaves out unchanged. The
    // index returned counts from 0: 30 in "hours" stands for the 31st day.
    std::array<T, N> values{};
    for (size_t i = 0; i < N; ++i)
        if (!FromJson(array[qsizetype(i)], values[i]))
            return int(i);
    out = values;
    return kRight;
}

// A single value does not report an entry, but std::visit compiles the same code for each member
// type, so this overload has to exist.
template <typename T> QString ExpectedEntry(const T*) {
    return QString();
}
// The text for one entry without the list around it, since the message already names the entry.
template <typename T, size_t N> QString ExpectedEntry(const std::array<T, N>*) {
    return Expected(static_cast<const T*>(nullptr));
}

// A month is at most a few MiB of JSON; more is not a month, and reading on
// (from /dev/zero, say) would only fill the memory.
constexpr qsizetype kMaxJsonBytes = 64 * 1024 * 1024;

// Kept apart because the exit status differs: a failed read gives kFailed, too much input kUsage.
enum class ERead { Ok, Failed, TooLarge };

// Reads the whole input, stopping one byte past the limit; nErrno on failure.
ERead ReadInput(const std::string& path, QByteArray& bytes, int& nErrno) {
    // Only the bare "-" means standard input; a file of that name can still be given as "./-".
    const bool bStdin = path == "-";
    const int fd = bStdin ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, since a later call may change errno before the caller prints the reason.
        nErrno = errno;
        return ERead::Failed;
    }
    ERead result = ERead::Ok;
    char chunk[64 * 1024];
    for (;;) {
        // A pipe may deliver less than a full chunk, so only a result of 0 counts as the end of
        // the input.
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A signal may interrupt the read before data arrives; that is no failure, so the read is
        // tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            nErrno = errno;
            result = ERead::Failed;
            break;
        }
        if (n == 0)
            break;
        // Tested before appending, so bytes does not grow past the limit. Exactly 67108864 bytes
        // are still accepted.
        if (bytes.size() + n > kMaxJsonBytes) {
            result = ERead::TooLarge;
            break;
        }
        bytes.append(chunk, n);
    }
    // Standard input was not opened here and is left open.
    if (!bStdin)
        ::close(fd);
    return result;
}

int RunToJson(const QStringList& args);
int RunFromJson(const QStringList& args);

const SCliCommand kToJson = {
    20,
    "to-json",
    "DATEI.hlx",
    "Gibt jeden gespeicherten Wert als ein JSON-Objekt aus (UTF-8).",
    "Schlüssel: savedMarker, longDate, dayLabels (31), dayNotes (31), hours (31), minutes (31),\n"
    "holidays (31 Wahrheitswerte), shifts (31), targetHours, targetMinutes, totalTime, balance,\n"
    "holidayHoursText, nightHoursText, sundayHoursText, vacation (14), balanceSign,\n"
    "nightMinutes, notesPad.\n"
    "Hat der Monat Arbeitszeiten, folgt \"times\": {\"employee\", \"days\": [{\"day\", \"periods\":\n"
    "[{\"begin\", \"end\"}], \"breakMinutes\"}]}; leere Felder und eine nicht eingetragene Pause sind null.",
    RunToJson,
};

const SCliCommand kFromJson = {
    30,
    "from-json",
    "DATEI.json AUSGABE.hlx",
    "Schreibt den Monat, den ein JSON-Objekt beschreibt (wie to-json es ausgibt), als .hlx-Datei.",
    "Fehlende Schlüssel erhalten die Werte eines neuen Monats. Die Datei wird genau so\n"
    "geschrieben, wie das Programm sie speichert (die Speichermarke wird \"OK\"). Ein falscher\n"
    "Typ, eine falsche Listenlänge oder ein unbekannter Schlüssel wird mit dem Namen des\n"
    "Schlüssels gemeldet (bei einer Liste mit dem Eintrag, \"hours[30]\"), Rückgabewert 2,\n"
    "und nichts wird geschrieben. DATEI.json darf - für die Standardeingabe sein; mehr als\n"
    "64 MiB davon werden ebenso abgelehnt.\n"
    "\"times\" (wie to-json es schreibt) trägt die Arbeitszeiten ein; Uhrzeiten wie im Programm\n"
    "getippt (\"6:30\", \"0630\", \"24:00\" nur als Ende).",
    RunFromJson,
};

const CCliCommandRegistrar s_registerToJson(kToJson);
const CCliCommandRegistrar s_registerFromJson(kFromJson);

int RunToJson(const QStringList& args) {
    QStringList files;
    int nExit = 0;
    if (!ParseCommandArgs(kToJson, args, 1, files, nExit))
        return nExit;
    CHoraluxDoc doc;
    if (!LoadOrReport(files.first(), doc))
        return CliExit::kFailed;

    // QJsonObject keeps its keys sorted, so the output is in alphabetical order and not in that of
    // kFields: "balance" comes before "savedMarker".
    QJsonObject object;
    for (const SField& field : kFields)
        std::visit([&](auto pMember) { object.insert(QLatin1String(field.szKey), ToJson(doc.*pMember)); },
                   field.member);
    // A month without times is printed as it always was.
    if (!doc.m_times.IsEmpty())
        object.insert(QLatin1String("times"), TimesToJson(doc.m_times));
    PrintOut(TerminalSafeJson(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented))));
    return CliExit::kOk;
}

// Reads, parses and checks everything before SaveDocumentFile, so input that is refused leaves the
// output path untouched. Text that is not a month gives kUsage, trouble with reading or writing
// kFailed.
int RunFromJson(const QStringList& args) {
    QStringList files;
    int nExit = 0;
    if (!ParseCommandArgs(kFromJson, args, 2, files, nExit))
        return nExit;
    const QString& jsonPath = files[0];
    const QString& outPath = files[1];
    const QString prefix = QStringLiteral("horalux-cli from-json: ");

    const QString shownJson = ReadableFileName(jsonPath);

    QByteArray input;
    int nErrno = 0;
    switch (ReadInput(ToFileName(jsonPath), input, nErrno)) {
    case ERead::Failed:
        PrintErr(prefix + QStringLiteral("%1 kann nicht gelesen werden: %2\n")
                              .arg(shownJson, QString::fromLocal8Bit(std::strerror(nErrno))));
        return CliExit::kFailed;
    case ERead::TooLarge:
        PrintErr(prefix + QStringLiteral("%1 ist größer als %2 MiB, was kein Monat ist\n")
                              .arg(shownJson)
                              .arg(kMaxJsonBytes / (1024 * 1024)));
        return CliExit::kUsage;
    case ERead::Ok:
        break;
    }
    QJsonParseError parseError{};
    const QJsonDocument json = QJsonDocument::fromJson(input, &parseError);
    // The parsed document has its own data, so up to 64 MiB of text can be released before the
    // month is built.
    input.clear();
    if (parseError.error != QJsonParseError::NoError) {
        PrintErr(prefix + QStringLiteral("%1 ist kein gültiges JSON: %2 an Stelle %3\n")
                              .arg(shownJson, parseError.errorString())
                              .arg(parseError.offset));
        return CliExit::kUsage;
    }
    // A list such as [1, 2] is valid JSON but has no keys to read a month from.
    if (!json.isObject()) {
        PrintErr(prefix + QStringLiteral("%1 enthält kein JSON-Objekt\n").arg(shownJson));
        return CliExit::kUsage;
    }
    const QJsonObject object = json.object();

    // Looks for unknown keys before reading values. A misspelt "hour" would otherwise be passed
    // over, and the month would silently keep the default hours.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const bool bKnown = it.key() == QLatin1String("times") ||
                            std::any_of(std::begin(kFields), std::end(kFields),
                                        [&](const SField& f) { return it.key() == QLatin1String(f.szKey); });
        if (!bKnown) {
            PrintErr(prefix + QStringLiteral("unbekannter Schlüssel \"%1\"\n").arg(it.key()));
            return CliExit::kUsage;
        }
    }

    CHoraluxDoc doc;
    // Has to come before the fields are read: a key that is absent keeps the value set here.
    doc.OnNewDocument();
    for (const SField& field : kFields) {
        const QLatin1String key(field.szKey);
        // Absent is not the same as null: "hours": null is present, is no list, and is refused
        // below.
        if (!object.contains(key))
            continue;
        int nWrong = kRight;
        QString expected;
        std::visit(
            [&](auto pMember) {
                // The member's type selects the overload of ReadMember, which writes into doc
                // directly. A document filled halfway does no harm, as each error returns before
                // saving.
                nWrong = ReadMember(object.value(key), doc.*pMember);
                expected = nWrong == kWhole ? Expected(&(doc.*pMember)) : ExpectedEntry(&(doc.*pMember));
            },
            field.member);
        // "shifts" with 30 entries gives kWhole, and the message names "shifts" and describes the
        // list. A number as its fifth entry gives 4, and the message names "shifts[4]" and asks
        // for "ein Text".
        if (nWrong != kRight) {
            // An array names its wrong entry: "dayNotes[7]".
            const QString name =
                nWrong == kWhole ? QString(key) : QStringLiteral("%1[%2]").arg(key).arg(nWrong);
            PrintErr(prefix + QStringLiteral("Schlüssel \"%1\" muss %2 sein\n").arg(name, expected));
            return CliExit::kUsage;
        }
    }

    // The times are no plain member from kFields and have their own reader, which also supplies
    // the text of the error.
    if (object.contains(QLatin1String("times"))) {
        QString strError;
        if (!TimesFromJson(object.value(QLatin1String("times")), doc.m_times, strError)) {
            PrintErr(prefix + strError + QLatin1Char('\n'));
            return CliExit::kUsage;
        }
    }

    const SaveResult saved = SaveDocumentFile(ToFileName(outPath), doc);
    if (!saved.ok) {
        PrintErr(ToQString(saved.message) + QLatin1Char('\n'));
        return CliExit::kFailed;
    }
    return CliExit::kOk;
}

} // namespace
