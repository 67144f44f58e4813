#include "config/cipher.h"

#include "config/int16.h"
#include "config/keyschedule.h"
#include "config/windows1252.h"

namespace {

// Length and position were 16-bit counters.
constexpr qsizetype kMaxLength = 32767;

Int16 codiereZeichen(Int16 code, Int16 k)
{
    const Int16 sum = code + k;
    if (sum.isValid() && sum.value() > 255)
        return code + (k - Int16(255));
    return sum;
}

Int16 decodiereZeichen(Int16 code, Int16 k)
{
    const Int16 difference = code - k;
    if (difference.isValid() && difference.value() < 1)
        return difference + Int16(255);
    return difference;
}

// The loop both directions share; only the step applied to each character differs.
std::optional<QByteArray> wandleUm(const QByteArray &bytes, const CipherKey &key,
                                   Int16 (*zeichenSchritt)(Int16, Int16))
{
    if (bytes.size() > kMaxLength)
        return std::nullopt;
    KeySchedule schedule(key);
    QByteArray result(bytes.size(), Qt::Uninitialized);
    for (qsizetype p = 0; p < bytes.size(); ++p) {
        const Int16 code(static_cast<unsigned char>(bytes[p]));
        const Int16 output = zeichenSchritt(code, Int16(schedule.k()));
        // Only a shift that has dropped to zero or below can leave the code range.
        if (!output.isValid() || output.value() < 0 || output.value() > 255)
            return std::nullopt;
        result[p] = static_cast<char>(output.value());
        if (!schedule.advance())
            return std::nullopt;
    }
    return result;
}

std::optional<QString> wandleTextUm(const QString &text, const CipherKey &key,
                                    Int16 (*zeichenSchritt)(Int16, Int16))
{
    const std::optional<QByteArray> bytes =
        wandleUm(Windows1252::fromUnicode(text), key, zeichenSchritt);
    if (!bytes)
        return std::nullopt;
    return Windows1252::toUnicode(*bytes);
}

} // namespace

std::optional<QByteArray> codiereBytes(const QByteArray &bytes, const CipherKey &key)
{
    return wandleUm(bytes, key, codiereZeichen);
}

std::optional<QByteArray> decodiereBytes(const QByteArray &bytes, const CipherKey &key)
{
    return wandleUm(bytes, key, decodiereZeichen);
}

std::optional<QString> CodiereText(const QString &text, const CipherKey &key)
{
    return wandleTextUm(text, key, codiereZeichen);
}

std::optional<QString> DecodiereText(const QString &text, const CipherKey &key)
{
    return wandleTextUm(text, key, decodiereZeichen);
}
