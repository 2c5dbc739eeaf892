/*
 * Adds fractions of minutes exactly, reducing after each step to keep the numbers small, and
 * rounds only on request. Each step is checked for 64-bit overflow; once a sum is marked inexact,
 * nothing returns it to a fraction.
 */
#include "surcharge/ExactMinutes.h"

#include <cmath>
#include <numeric>

void CExactMinutes::Add(int64_t nNum, int64_t nDen) {
    if (nNum == 0)
        return;
    if (!m_bInexact && m_nNum == 0) {
        // A sum's first term is the sum (a zero's denominator is 1): one reduction, not two.
        const int64_t r = std::gcd(nNum, nDen);
        m_nNum = nNum / r;
        m_nDen = nDen / r;
        return;
    }
    if (!m_bInexact) {
        // Dividing by the common divisor first keeps the products small: for 1/6 + 1/4 it is 2,
        // the new denominator 3 * 4 = 12 and the sum 2 + 3 = 5, giving 5/12.
        const int64_t g = std::gcd(m_nDen, nDen);
        int64_t nNewDen = 0;
        int64_t nLeft = 0;
        int64_t nRight = 0;
        int64_t nSum = 0;
        if (!__builtin_mul_overflow(m_nDen / g, nDen, &nNewDen) &&
            !__builtin_mul_overflow(m_nNum, nDen / g, &nLeft) &&
            !__builtin_mul_overflow(nNum, m_nDen / g, &nRight) && !__builtin_add_overflow(nLeft, nRight, &nSum)) {
            const int64_t r = std::gcd(nSum, nNewDen);
            m_nNum = r == 0 ? 0 : nSum / r;
            m_nDen = r == 0 ? 1 : nNewDen / r;
            return;
        }
        m_bInexact = true;
        m_approx = Value();
    }
    m_approx += static_cast<long double>(nNum) / static_cast<long double>(nDen);
}

void CExactMinutes::Add(const CExactMinutes& other) {
    if (other.m_bInexact) {
        // Taken before the flag is set, because Value() reads the flag to choose between fraction
        // and approximation.
        const long double sum = Value() + other.m_approx;
        m_bInexact = true;
        m_approx = sum;
        return;
    }
    Add(other.m_nNum, other.m_nDen);
}

long double CExactMinutes::Value() const {
    return m_bInexact ? m_approx : static_cast<long double>(m_nNum) / static_cast<long double>(m_nDen);
}

int64_t CExactMinutes::Rounded(int64_t nFactor, int64_t nDivisor) const {
    if (m_bInexact) {
        const long double v = m_approx * static_cast<long double>(nFactor) / static_cast<long double>(nDivisor);
        return static_cast<int64_t>(std::round(v));
    }
    // Within 64 bits the same figures cost one plain division.
    int64_t q64 = 0;
    int64_t d64 = 0;
    int64_t nTwice = 0;
    int64_t nAbove = 0;
    int64_t nTwiceDen = 0;
    // INT64_MIN is excluded because its negation does not fit in 64 bits.
    if (!__builtin_mul_overflow(m_nNum, nFactor, &q64) && q64 != INT64_MIN &&
        !__builtin_mul_overflow(m_nDen, nDivisor, &d64) && !__builtin_mul_overflow(q64 < 0 ? -q64 : q64, 2, &nTwice) &&
        !__builtin_add_overflow(nTwice, d64, &nAbove) && !__builtin_mul_overflow(d64, 2, &nTwiceDen)) {
        // Adding half the divisor before dividing rounds halves up, on the magnitude so that signs
        // behave alike: 5/2 gives (10 + 2) / 4 = 3, and -5/2 gives -3.
        const int64_t nMagnitude64 = nAbove / nTwiceDen;
        return q64 < 0 ? -nMagnitude64 : nMagnitude64;
    }
    // The same formula in 128 bits, for products too large for the path above.
    const Wide q = Wide(m_nNum) * nFactor;
    const Wide d = Wide(m_nDen) * nDivisor;
    const Wide nMagnitude = (2 * (q < 0 ? -q : q) + d) / (2 * d);
    return static_cast<int64_t>(q < 0 ? -nMagnitude : nMagnitude);
}
