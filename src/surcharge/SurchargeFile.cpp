/*
 * Reads and writes the surcharge rules and wages as a JSON settings file. Loading checks the
 * file's kind and size, then its nesting depth, then parses it and reads entry by entry through
 * CReader, which names the place of a fault. The first fault is thrown as SFault and caught in
 * ParseSurchargeSettings, which hands over the settings only when all of them have been read.
 * Saving writes the same fields the reader knows, so a field added on one side must be added on
 * the other.
 */
#include "surcharge/SurchargeFile.h"

#include "document/AtomicFile.h"
#include "worktime/MonthRecord.h"
#include "worktime/WorkTimes.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

using Json = nlohmann::json;

namespace {

// ListOf names this number in its message as fixed text, so the two must change together.
constexpr size_t kMaxEntries = 100;
// The settings themselves need four levels: the top object, a list, an entry, and its days or
// dates.
constexpr int kMaxDepth = 8;

// Thrown at the first fault; the reader's only way out.
struct SFault {
    std::string strText;
};

// Gives messages such as: Regel 2, Feld "percent": fehlt.
[[noreturn]] void Refuse(const std::string& strWhere, const std::string& strField, const std::string& strWhy) {
    throw SFault{strWhere + ", Feld \"" + strField + "\": " + strWhy};
}

// Runs over the raw bytes before the parser sees them, so deep nesting is refused without building
// it. Only brackets outside strings count. Unbalanced brackets are no concern here; they are left
// to the parser.
bool TooDeep(std::string_view bytes) {
    int nDepth = 0;
    bool bInString = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (bInString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                bInString = false;
        } else if (c == '"') {
            bInString = true;
        } else if (c == '[' || c == '{') {
            if (++nDepth > kMaxDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --nDepth;
        }
    }
    return false;
}

// Wraps one JSON object and refuses with its place in the list. The object is held by reference
// and must outlive the reader.
class CReader {
  public:
    CReader(const Json& object, std::string strWhere) : m_object(object), m_strWhere(std::move(strWhere)) {
        if (!m_object.is_object())
            throw SFault{m_strWhere + ": erwartet wird ein Objekt."};
    }
    // Refuses unknown fields, so a misspelt optional field such as "nextmorning" is reported and
    // not silently ignored.
    void Known(std::initializer_list<const char*> fields) const {
        for (const auto& item : m_object.items()) {
            const std::string& strKey = item.key();
            if (std::none_of(fields.begin(), fields.end(), [&](const char* f) { return strKey == f; }))
                Refuse(m_strWhere, strKey, "unbekanntes Feld.");
        }
    }
    // Null means the field is absent. A field written as JSON null is found, and then fails the
    // type check of its reader.
    const Json* Find(const char* szField) const {
        const auto it = m_object.find(szField);
        return it == m_object.end() ? nullptr : &*it;
    }
    const Json& Need(const char* szField) const {
        const Json* p = Find(szField);
        if (!p)
            Refuse(m_strWhere, szField, "fehlt.");
        return *p;
    }
    std::string String(const char* szField) const {
        const Json& v = Need(szField);
        if (!v.is_string())
            Refuse(m_strWhere, szField, "erwartet wird ein Text.");
        return v.get<std::string>();
    }
    int64_t Integer(const char* szField, int64_t nMin, int64_t nMax) const {
        const Json& v = Need(szField);
        if (!v.is_number_integer())
            Refuse(m_strWhere, szField, "erwartet wird eine ganze Zahl.");
        // A number above INT64_MAX would turn negative when read as signed. It is held at
        // INT64_MAX instead, which the range check then refuses for the limits used here.
        const int64_t n = v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX) ? INT64_MAX
                                                                                             : v.get<int64_t>();
        if (n < nMin || n > nMax)
            Refuse(m_strWhere, szField,
                   "erwartet wird eine Zahl von " + std::to_string(nMin) + " bis " + std::to_string(nMax) + ".");
        return n;
    }
    bool Bool(const char* szField, bool bDefault) const {
        const Json* p = Find(szField);
        if (!p)
            return bDefault;
        if (!p->is_boolean())
            Refuse(m_strWhere, szField, "erwartet wird true oder false.");
        return p->get<bool>();
    }
    const std::string& Where() const { return m_strWhere; }

  private:
    const Json& m_object;
    std::string m_strWhere;
};

// Minutes after midnight. The length check insists on two-digit hours: "08:00" has five
// characters, "8:00" is refused.
int ClockOf(const CReader& r, const char* szField, bool bAsEnd) {
    const std::string text = r.String(szField);
    int nMinutes = 0;
    if (text.size() != 5 || !ParseClockTime(text, bAsEnd, nMinutes) || nMinutes < 0)
        Refuse(r.Where(), szField, "erwartet wird eine Uhrzeit wie \"20:00\".");
    return nMinutes;
}

// The order is the weekday numbering of the calendar, 0 for Sunday. Reading and writing both use
// the index as the bit in nWeekdays.
const std::array<std::string_view, 7>& WeekdayKeys() {
    static constexpr std::array<std::string_view, 7> kKeys{"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    return kKeys;
}

// Reads one entry, counted from 0 in the list but named from 1 in messages. "days", "dates" and
// "nextMorning" may be left out; the other fields are required.
SSurchargeRule ReadRule(const Json& value, size_t nEntry) {
    const CReader r(value, "Regel " + std::to_string(nEntry + 1));
    r.Known({"id", "name", "kind", "percent", "days", "dates", "from", "to", "nextMorning"});
    SSurchargeRule rule;
    rule.strId = r.String("id");
    rule.strName = r.String("name");
    const std::string kind = r.String("kind");
    if (kind != "night" && kind != "day")
        Refuse(r.Where(), "kind", "erwartet wird \"night\" oder \"day\".");
    rule.eKind = kind == "night" ? ESurchargeKind::Night : ESurchargeKind::Day;
    rule.nPercent = int(r.Integer("percent", 1, 1000));
    if (const Json* pDays = r.Find("days")) {
        // Seven weekdays and the holiday key make at most eight useful entries.
        if (!pDays->is_array() || pDays->size() > 8)
            Refuse(r.Where(), "days", "erwartet wird eine Liste wie [\"Mo\", \"Feiertag\"].");
        for (const Json& d : *pDays) {
            const std::string key = d.is_string() ? d.get<std::string>() : std::string();
            const auto& keys = WeekdayKeys();
            const auto it = std::find(keys.begin(), keys.end(), key);
            // "Mi" has index 3 and sets the bit of value 8. A day listed twice sets the same bit
            // again.
            if (it != keys.end())
                rule.nWeekdays |= 1u << (it - keys.begin());
            else if (key == kHolidayKey)
                rule.bHolidays = true;
            else
                Refuse(r.Where(), "days", "unbekannter Tag; erlaubt sind So, Mo, Di, Mi, Do, Fr, Sa und Feiertag.");
        }
    }
    if (const Json* pDates = r.Find("dates")) {
        if (!pDates->is_array() || pDates->size() > 31)
            Refuse(r.Where(), "dates", "erwartet wird eine Liste wie [\"24.12.\"].");
        for (const Json& d : *pDates) {
            const std::string text = d.is_string() ? d.get<std::string>() : std::string();
            SFixedDate date;
            // The last dot is tested by hand because sscanf reports two numbers read even when the
            // text after them does not match.
            if (text.size() != 6 || text[2] != '.' || text[5] != '.' ||
                std::sscanf(text.c_str(), "%2d.%2d.", &date.nDay, &date.nMonth) != 2)
                Refuse(r.Where(), "dates", "erwartet wird ein Tag wie \"24.12.\".");
            rule.dates.push_back(date);
        }
    }
    rule.nBegin = ClockOf(r, "from", false);
    rule.nEnd = ClockOf(r, "to", true);
    rule.bNextMorning = r.Bool("nextMorning", false);
    // The rule is checked alone first, so its own faults are reported before it joins the list.
    const std::vector<SRuleFault> faults = CheckRules({rule});
    if (!faults.empty())
        Refuse(r.Where(), faults.front().strField, faults.front().strMessage);
    return rule;
}

SWageEntry ReadWage(const Json& value, size_t nEntry) {
    const CReader r(value, "Lohn " + std::to_string(nEntry + 1));
    r.Known({"from", "centsPerHour"});
    SWageEntry wage;
    const std::string from = r.String("from");
    if (from.size() != 7 || from[4] != '-' || std::sscanf(from.c_str(), "%4d-%2d", &wage.nYear, &wage.nMonth) != 2)
        Refuse(r.Where(), "from", "erwartet wird ein Monat wie \"2026-07\".");
    // Whole cents: 1850 is 18.50 an hour, and 100000 is the limit of 1000 an hour.
    wage.nCentsPerHour = r.Integer("centsPerHour", 1, 100000);
    return wage;
}

// The caller must have checked that the field exists, since operator[] on a const object may not
// be used with a missing key.
const Json& ListOf(const Json& top, const char* szField) {
    const Json& list = top[szField];
    if (!list.is_array())
        throw SFault{std::string("Feld \"") + szField + "\": erwartet wird eine Liste."};
    if (list.size() > kMaxEntries)
        throw SFault{std::string("Feld \"") + szField + "\": mehr als 100 Einträge."};
    return list;
}

} // namespace

std::string SurchargeSettingsPath() {
    const char* szConfig = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    // An unset, empty or relative XDG_CONFIG_HOME is passed over in favour of .config under HOME,
    // so the file's place does not depend on the working directory.
    if (szConfig && *szConfig == '/') {
        base = szConfig;
    } else {
        const char* szHome = std::getenv("HOME");
        base = std::string(szHome ? szHome : "") + "/.config";
    }
    return base + "/horalux/zuschlaege.json";
}

// On failure settings stays as it was and strError says why; on success strError is not touched.
bool ParseSurchargeSettings(std::string_view bytes, SSurchargeSettings& settings, std::string& strError) {
    if (TooDeep(bytes)) {
        strError = "Die Regeln sind zu tief verschachtelt.";
        return false;
    }
    // The last argument turns parser exceptions off; malformed input comes back as a discarded
    // value.
    const Json top = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (top.is_discarded()) {
        strError = "Die Regeln sind kein gültiges JSON.";
        return false;
    }
    try {
        if (!top.is_object())
            throw SFault{"Erwartet wird ein Objekt mit \"rules\" und \"wages\"."};
        for (const auto& item : top.items())
            if (item.key() != "rules" && item.key() != "wages")
                throw SFault{"Feld \"" + item.key() + "\": unbekanntes Feld."};
        SSurchargeSettings read;
        // These rules stand only if "rules" is absent. An empty list is a choice of its own and
        // leaves no rules at all.
        read.rules = TaxFreeRules();
        if (top.contains("rules")) {
            read.rules.clear();
            const Json& list = ListOf(top, "rules");
            for (size_t i = 0; i < list.size(); ++i) {
                read.rules.push_back(ReadRule(list[i], i));
                // The list is checked again after each rule. As the earlier ones passed together,
                // a fault that shows only between rules is reported under the rule that brought it
                // in.
                const std::vector<SRuleFault> faults = CheckRules(read.rules);
                if (!faults.empty())
                    Refuse("Regel " + std::to_string(i + 1), faults.front().strField, faults.front().strMessage);
            }
        }
        if (top.contains("wages")) {
            const Json& list = ListOf(top, "wages");
            for (size_t i = 0; i < list.size(); ++i) {
                read.wages.push_back(ReadWage(list[i], i));
                const std::vector<SRuleFault> faults = CheckWages(read.wages);
                // The message takes its entry from the fault and not from i, as the check runs
                // over all wages read so far.
                if (!faults.empty())
                    Refuse("Lohn " + std::to_string(faults.front().nEntry + 1), faults.front().strField,
                           faults.front().strMessage);
            }
        }
        settings = std::move(read);
        return true;
    } catch (const SFault& fault) {
        strError = fault.strText;
        return false;
    }
}

// An absent file is no error: bOk and bMissing are both set and the tax-free rules apply. On a
// failure bOk stays false and the settings still hold those same rules, because parsing replaces
// them only when it succeeds.
SSurchargeLoad LoadSurchargeSettings(const std::string& path) {
    SSurchargeLoad load;
    load.settings.rules = TaxFreeRules();
    const auto named = [&path](const std::string& strWhy) { return path + ": " + strWhy; };
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    // Tested before ec, which may be set as well for a path that does not exist.
    if (status.type() == std::filesystem::file_type::not_found) {
        load.bOk = true;
        load.bMissing = true;
        return load;
    }
    // A directory, pipe or device is turned away before it is opened, since reading a pipe could
    // block.
    if (ec || status.type() != std::filesystem::file_type::regular) {
        load.strError = named(ec ? ec.message() : "Das ist keine Datei.");
        return load;
    }
    std::ifstream in(path, std::ios::binary);
    // One byte more than allowed is asked for: if it arrives, the file is too large, and no more
    // than that is ever read.
    std::string bytes(kMaxSurchargeFileSize + 1, '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    // A file shorter than the buffer sets the fail and end flags together, which is the normal
    // case. Failure without the end flag means the file could not be opened or read.
    if (in.bad() || (!in && !in.eof())) {
        load.strError = named(std::strerror(errno));
        return load;
    }
    bytes.resize(size_t(in.gcount()));
    if (bytes.size() > kMaxSurchargeFileSize) {
        load.strError = named("Die Datei ist größer als 1 MiB.");
        return load;
    }
    std::string strError;
    if (!ParseSurchargeSettings(bytes, load.settings, strError)) {
        load.strError = named(strError);
        return load;
    }
    load.bOk = true;
    return load;
}

std::string RuleClockText(int nMinutes) {
    return FormatClockTime(nMinutes);
}

// Writes every field of a rule, also those the reader would fill with a default, so the file shows
// all that can be set.
std::string SurchargeSettingsJson(const SSurchargeSettings& settings) {
    Json top = Json::object();
    Json rules = Json::array();
    for (const SSurchargeRule& r : settings.rules) {
        Json days = Json::array();
        for (size_t d = 0; d < 7; ++d)
            if (r.nWeekdays >> d & 1u)
                days.push_back(std::string(WeekdayKeys()[d]));
        if (r.bHolidays)
            days.push_back(std::string(kHolidayKey));
        Json dates = Json::array();
        for (const SFixedDate& d : r.dates) {
            char buf[16];
            // The modulo keeps each number to two digits, so the text fits the buffer whatever the
            // date holds.
            std::snprintf(buf, sizeof buf, "%02d.%02d.", d.nDay % 100, d.nMonth % 100);
            dates.push_back(std::string(buf));
        }
        rules.push_back(Json{{"id", r.strId},
                             {"name", r.strName},
                             {"kind", r.eKind == ESurchargeKind::Night ? "night" : "day"},
                             {"percent", r.nPercent},
                             {"days", days},
                             {"dates", dates},
                             {"from", RuleClockText(r.nBegin)},
                             {"to", RuleClockText(r.nEnd)},
                             {"nextMorning", r.bNextMorning}});
    }
    top["rules"] = rules;
    Json wages = Json::array();
    for (const SWageEntry& w : settings.wages)
        wages.push_back(Json{{"from", IsoDate(w.nYear, w.nMonth, 1).substr(0, 7)}, {"centsPerHour", w.nCentsPerHour}});
    top["wages"] = wages;
    // Bytes in a name that are not valid UTF-8 are written as the replacement character; by
    // default dump would throw on them.
    return top.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Returns an empty text on success, else the path and the reason. The settings are written without
// being checked, so a caller must have checked them if they are to load again.
std::string SaveSurchargeSettings(const std::string& path, const SSurchargeSettings& settings) {
    std::error_code ec;
    // Directories that already exist are not an error, so this is harmless on every later save.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec)
        return path + ": " + ec.message();
    const int nErrno = WriteFileAtomically(path, SurchargeSettingsJson(settings));
    return nErrno == 0 ? std::string() : path + ": " + std::strerror(nErrno);
}
