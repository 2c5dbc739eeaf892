#pragma once

#include "surcharge/ExactMinutes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A day's figures, one or two per rule: kept in the day itself for the few
// rules a contract has, so that the days of a folder's months cost no
// allocation each; a longer table goes to the heap.
class CDayValues {
  public:
    CDayValues() = default;
    CDayValues(const CDayValues& other) { Assign(other.begin(), other.size()); }
    CDayValues& operator=(const CDayValues& other) {
        if (this != &other)
            Assign(other.begin(), other.size());
        return *this;
    }
    CDayValues(CDayValues&& other) noexcept { *this = std::move(other); }
    CDayValues& operator=(CDayValues&& other) noexcept {
        if (this == &other)
            return *this;
        m_nSize = other.m_nSize;
        if (m_nSize <= kInline)
            std::copy_n(other.m_inline.begin(), m_nSize, m_inline.begin());
        m_heap = std::move(other.m_heap);
        other.m_nSize = 0;
        return *this;
    }

    void Assign(const int64_t* pValues, size_t nSize) {
        m_nSize = nSize;
        if (nSize <= kInline) {
            std::copy_n(pValues, nSize, m_inline.begin());
        } else {
            m_heap.assign(pValues, pValues + nSize);
        }
    }
    void AssignZeros(size_t nSize) {
        m_nSize = nSize;
        if (nSize <= kInline)
            std::fill_n(m_inline.begin(), nSize, 0);
        else
            m_heap.assign(nSize, 0);
    }
    void clear() { m_nSize = 0; }
    size_t size() const { return m_nSize; }
    const int64_t* begin() const { return m_nSize <= kInline ? m_inline.data() : m_heap.data(); }
    const int64_t* end() const { return begin() + m_nSize; }
    int64_t operator[](size_t i) const { return begin()[i]; }
    int64_t& operator[](size_t i) { return (m_nSize <= kInline ? m_inline.data() : m_heap.data())[i]; }
    bool operator==(const CDayValues& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

  private:
    static constexpr size_t kInline = 16; // eight rules
    std::array<int64_t, kInline> m_inline; // only the first m_nSize are ever read
    std::vector<int64_t> m_heap;
    size_t m_nSize = 0;
};

// One day's minutes in each rule (in the order of the rules), its break taken
// from them pro rata: the minutes present times worked / elapsed. "Capped"
// are percent-minutes: each minute times the lower of the rule's rate and the
// rate tax law allows for a surcharge of its kind at that minute, the measure
// of the tax-free part.
struct SDaySurcharge {
    int nDay = 0;
    int nWeekday = 0;
    std::string strClass; // "Sonntag", "Feiertag (Bayern)", "Werktag", ...
    bool bWithoutTimes = false; // the form's hours, counted in whole-day rules only
    std::string strError;       // times that do not evaluate: nothing counted
    // Per rule its minutes present, then per rule their percent-minutes; empty when nothing counts.
    CDayValues values;
    int64_t nWorked = 1;
    int64_t nElapsed = 1;
    size_t RuleCount() const { return values.size() / 2; }
    int64_t Present(size_t nRule) const { return nRule < RuleCount() ? values[nRule] : 0; }
    int64_t PresentCapped(size_t nRule) const { return nRule < RuleCount() ? values[RuleCount() + nRule] : 0; }
    CExactMinutes Minutes(size_t nRule) const { return Share(Present(nRule)); }
    CExactMinutes Capped(size_t nRule) const { return Share(PresentCapped(nRule)); }
    bool HasMinutes() const {
        return nWorked > 0 && std::any_of(values.begin(), values.begin() + RuleCount(),
                                          [](int64_t n) { return n != 0; });
    }

  private:
    CExactMinutes Share(int64_t nPresent) const {
        return nPresent != 0 ? CExactMinutes(nPresent * nWorked, nElapsed) : CExactMinutes();
    }
};

