#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>

// A signed 16-bit integer whose arithmetic detects overflow instead of wrapping. A result out of
// range is invalid, and so is everything computed from it, so a chain of steps needs one check at
// its end. The scrambler's key schedule uses it so that an overflowing step fails the call.
class Int16
{
public:
    constexpr Int16() = default;
    constexpr explicit Int16(qint32 value)
        : m_value(value)
        , m_valid(value >= std::numeric_limits<qint16>::min() &&
                  value <= std::numeric_limits<qint16>::max())
    {}

    // An integral double; invalid when it is out of range or NaN.
    static Int16 fromDouble(double value)
    {
        if (!(value >= std::numeric_limits<qint16>::min() &&
              value <= std::numeric_limits<qint16>::max()))
            return invalid();
        return Int16(static_cast<qint32>(value));
    }

    static constexpr Int16 invalid()
    {
        Int16 result;
        result.m_valid = false;
        return result;
    }

    constexpr bool isValid() const { return m_valid; }
    constexpr qint16 value() const { return static_cast<qint16>(m_value); }

    // NaN for an invalid value, so that a double step built on it converts back to invalid.
    double toDouble() const
    {
        return m_valid ? double(m_value) : std::numeric_limits<double>::quiet_NaN();
    }

    constexpr Int16 clamped(qint16 low, qint16 high) const
    {
        if (!m_valid)
            return *this;
        return Int16(std::clamp<qint32>(m_value, low, high));
    }

    // Operands are 16-bit, so the 32-bit intermediate results cannot overflow.
    friend constexpr Int16 operator+(Int16 a, Int16 b)
    {
        return combine(a, b, a.m_value + b.m_value);
    }
    friend constexpr Int16 operator-(Int16 a, Int16 b)
    {
        return combine(a, b, a.m_value - b.m_value);
    }
    friend constexpr Int16 operator*(Int16 a, Int16 b)
    {
        return combine(a, b, a.m_value * b.m_value);
    }

private:
    static constexpr Int16 combine(Int16 a, Int16 b, qint32 result)
    {
        return a.m_valid && b.m_valid ? Int16(result) : invalid();
    }

    qint32 m_value = 0;
    bool m_valid = true;
};
