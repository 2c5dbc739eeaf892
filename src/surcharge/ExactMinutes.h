#pragma once

#include <cstdint>

__extension__ typedef __int128 Wide; // for sums that outgrow 64 bits on the way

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
