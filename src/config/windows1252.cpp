#include "config/windows1252.h"

#include <algorithm>
#include <array>

namespace {

// 0x80..0x9F; everything else is the Latin-1 character of the same value.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};
constexpr char16_t kRangeStart = 0x80;
constexpr char16_t kRangeEnd = 0xA0;
constexpr char kReplacement = '?';

char toByte(char16_t unit)
{
    if (unit < kRangeStart || (unit >= kRangeEnd && unit <= 0xFF))
        return char(unit);
    const auto it = std::find(kHighControlRange.begin(), kHighControlRange.end(), unit);
    if (it == kHighControlRange.end())
        return kReplacement;
    return char(kRangeStart + (it - kHighControlRange.begin()));
}

} // namespace

namespace Windows1252 {

QByteArray fromUnicode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), bytes.begin(),
                   [](QChar c) { return toByte(c.unicode()); });
    return bytes;
}

QString toUnicode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), text.begin(), [](char byte) {
        const auto value = static_cast<unsigned char>(byte);
        if (value >= kRangeStart && value < kRangeEnd)
            return QChar(kHighControlRange[value - kRangeStart]);
        return QChar(char16_t(value));
    });
    return text;
}

} // namespace Windows1252
