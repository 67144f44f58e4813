#include "config/keyschedule.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint16 kMaxK = 255;
constexpr qint16 kMaxCoefficient = 100;

// (p / q) * r + (s / t + u). Both halves are formed separately and every step is rounded to
// double before the next, or the shifts would differ from those of the files and registry values
// written by other installations; the build keeps the compiler from fusing steps.
double scheduleTerm(Int16 p, Int16 q, Int16 r, Int16 s, Int16 t, Int16 u)
{
    const double ratio = p.toDouble() / q.toDouble();
    const double product = ratio * r.toDouble();
    const double quotient = s.toDouble() / t.toDouble();
    const double offset = quotient + u.toDouble();
    return product + offset;
}

Int16 floorHalf(Int16 value)
{
    return Int16::fromDouble(std::floor(value.toDouble() / 2));
}

} // namespace

KeySchedule::KeySchedule(const CipherKey &key)
    : m_k(Int16(key.k).clamped(1, kMaxK))
{
    std::transform(key.a.begin(), key.a.end(), m_a.begin(),
                   [](qint16 a) { return Int16(a).clamped(1, kMaxCoefficient); });
}

bool KeySchedule::advance()
{
    const auto &a = m_a;
    const Int16 two(2);

    const Int16 t1 = a[3] - (a[5] + a[4]);
    const Int16 t2 = (a[1] + a[0]) - m_k;
    const double x = scheduleTerm(t2, a[2], t1, a[6], a[7], a[8]);
    const Int16 k1 = Int16::fromDouble(std::floor(x));

    const Int16 t3 = a[5] - (a[4] + a[3]);
    const Int16 t4 = a[8] + a[7];
    const double y = scheduleTerm(t4, a[6], t3, a[2], a[1], a[0]);
    // The difference is taken in double: floor(y) alone may lie outside 16 bits.
    Int16 k = Int16::fromDouble(k1.toDouble() - std::floor(y));
    if (!k.isValid())
        return false;
    while (k.value() > kMaxK)
        k = k - Int16(kMaxK);

    // In this order, each line seeing the values the lines above have just set.
    std::array<Int16, 9> next = a;
    next[0] = floorHalf(next[1]) + next[0];
    next[1] = next[1] - two * next[2];
    next[2] = floorHalf(next[3]) + next[2];
    next[3] = next[3] - two * next[4];
    next[4] = floorHalf(next[5]) + next[4];
    next[5] = next[5] - two * next[6];
    next[6] = floorHalf(next[7]) + next[6];
    next[7] = next[7] - two * next[8];
    next[8] = floorHalf(next[0]) + next[8];
    if (!std::all_of(next.begin(), next.end(), [](Int16 v) { return v.isValid(); }))
        return false;

    m_k = k;
    std::transform(next.begin(), next.end(), m_a.begin(),
                   [](Int16 v) { return v.clamped(1, kMaxCoefficient); });
    return true;
}
