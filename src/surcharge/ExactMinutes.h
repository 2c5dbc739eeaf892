#pragma once

#include <cstdint>
#include <span>
#include <utility>

// A sum of minutes kept as an exact fraction, so that a break taken pro rata
// from each day leaves no rounding behind until the month's figure is rounded
// once. Should a fraction outgrow 64 bits (days of many different lengths),
// the sum goes on in extended precision.
class CExactMinutes {
  public:
    CExactMinutes() = default;
    CExactMinutes(int64_t nNum, int64_t nDen) { Add(nNum, nDen); }

    // nDen > 0.
    void Add(int64_t nNum, int64_t nDen);
    void Add(const CExactMinutes& other);
    bool IsZero() const { return !m_bInexact && m_nNum == 0; }
    long double Value() const;
    // This times nFactor / nDivisor, rounded half away from zero (nDivisor > 0).
    int64_t Rounded(int64_t nFactor = 1, int64_t nDivisor = 1) const;

  private:
    int64_t m_nNum = 0;
    int64_t m_nDen = 1;
    bool m_bInexact = false;
    long double m_approx = 0;
};

// The sum of the fractions (numerator, denominator > 0), exactly as adding
// them one by one in their order gives it, in one pass where no step of that
// addition could outgrow 64 bits: then the sum is the one exact fraction,
// whatever the order.
CExactMinutes SumOfFractions(std::span<const std::pair<int64_t, int64_t>> terms);
