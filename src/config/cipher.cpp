#include "config/cipher.h"

#include "config/int16.h"
#include "config/keyschedule.h"
#include "config/windows1252.h"

namespace {

// The format counts length and position in 16 bits.
constexpr qsizetype kMaxLength = 32767;

Int16 scrambleCode(Int16 code, Int16 k)
{
    const Int16 sum = code + k;
    if (sum.isValid() && sum.value() > 255)
        return code + (k - Int16(255));
    return sum;
}

Int16 unscrambleCode(Int16 code, Int16 k)
{
    const Int16 difference = code - k;
    if (difference.isValid() && difference.value() < 1)
        return difference + Int16(255);
    return difference;
}

// The loop both directions share; only the step applied to each character differs.
std::optional<QByteArray> transformBytes(const QByteArray &bytes, const CipherKey &key,
                                         Int16 (*codeStep)(Int16, Int16))
{
    if (bytes.size() > kMaxLength)
        return std::nullopt;
    KeySchedule schedule(key);
    QByteArray result(bytes.size(), Qt::Uninitialized);
    for (qsizetype p = 0; p < bytes.size(); ++p) {
        const Int16 code(static_cast<unsigned char>(bytes[p]));
        const Int16 output = codeStep(code, Int16(schedule.k()));
        // Only a shift that has dropped to zero or below can leave the code range.
        if (!output.isValid() || output.value() < 0 || output.value() > 255)
            return std::nullopt;
        result[p] = static_cast<char>(output.value());
        if (!schedule.advance())
            return std::nullopt;
    }
    return result;
}

std::optional<QString> transformText(const QString &text, const CipherKey &key,
                                     Int16 (*codeStep)(Int16, Int16))
{
    const std::optional<QByteArray> bytes =
        transformBytes(Windows1252::fromUnicode(text), key, codeStep);
    if (!bytes)
        return std::nullopt;
    return Windows1252::toUnicode(*bytes);
}

} // namespace

std::optional<QByteArray> scrambleBytes(const QByteArray &bytes, const CipherKey &key)
{
    return transformBytes(bytes, key, scrambleCode);
}

std::optional<QByteArray> unscrambleBytes(const QByteArray &bytes, const CipherKey &key)
{
    return transformBytes(bytes, key, unscrambleCode);
}

std::optional<QString> CodiereText(const QString &text, const CipherKey &key)
{
    return transformText(text, key, scrambleCode);
}

std::optional<QString> DecodiereText(const QString &text, const CipherKey &key)
{
    return transformText(text, key, unscrambleCode);
}
