// Arbitrary months, days and limits for the rules of the check against the Working Hours
// Act: whatever the figures, the findings come in date order (a day's in the
// order of the rules), each dated on a day of a month given, and each worded
// with its date first and its paragraph last.

#include "FindingChecks.h"

#include "arbzg/ArbzgCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class CBytes {
  public:
    CBytes(const uint8_t* pData, size_t nSize) : m_pData(pData), m_nSize(nSize) {}
    bool Empty() const { return m_nPos >= m_nSize; }
    template <typename T> T Take() {
        T value{};
        const size_t n = std::min(sizeof value, m_nSize - std::min(m_nPos, m_nSize));
        std::memcpy(&value, m_pData + m_nPos, n);
        m_nPos += sizeof value;
        return value;
    }

  private:
    const uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nPos = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    CBytes bytes(pData, nSize);
    SArbzgLimits limits;
    limits.nMaxDayMinutes = bytes.Take<int16_t>();
    limits.nMaxWeeklyAverageMinutes = bytes.Take<int16_t>();
    limits.nMinRestMinutes = bytes.Take<int16_t>();
    limits.nMinFreeSundays = bytes.Take<int8_t>();
    const uint8_t nState = bytes.Take<uint8_t>();
    const std::optional<EState> eState =
        nState < kStateCount ? std::optional<EState>(static_cast<EState>(nState)) : std::nullopt;

    // Months near one another, so that runs of them form; now and then one
    // far off or out of range.
    std::vector<SArbzgMonth> months;
    int nIndex = 2025 * 12;
    while (!bytes.Empty() && months.size() < 40) {
        const uint8_t nStep = bytes.Take<uint8_t>();
        nIndex += nStep < 200 ? nStep % 3 : int(nStep) * 97 - 20000;
        SArbzgMonth& month = months.emplace_back();
        month.nYear = nIndex / 12;
        month.nMonth = nIndex % 12 + 1;
        for (SArbzgDay& day : month.days) {
            const uint8_t nKind = bytes.Take<uint8_t>();
            day.nWorked = nKind & 0x80 ? int64_t(bytes.Take<uint32_t>()) * 61 : (nKind & 0x7f) * 7;
            day.bHoliday = nKind & 1;
            day.bTimed = nKind & 2;
            if (day.bTimed) {
                day.nFirstBegin = bytes.Take<int16_t>();
                day.nLastEnd = bytes.Take<int16_t>();
                day.nBreak = bytes.Take<int16_t>();
                day.nEnteredBreak = bytes.Take<int16_t>();
            }
        }
    }

    std::set<int64_t> known;
    for (const SArbzgMonth& m : months)
        if (m.nYear >= 1 && m.nYear <= 9999)
            known.insert(int64_t(m.nYear) * 12 + m.nMonth - 1);

    const std::vector<SArbzgFinding> findings = CheckWorkingHoursAct(months, limits, eState);
    CheckFindings(findings, known);
    return 0;
}
