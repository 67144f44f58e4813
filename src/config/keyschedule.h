#pragma once

#include "config/cipher.h"
#include "config/int16.h"

#include <array>

// The running shift of the scrambler. It starts from a clamped copy of the key and is advanced
// after every character, so the shift at a position depends only on the key and that position.
// Scrambling and unscrambling share it; they differ only in how they apply the shift.
class KeySchedule
{
public:
    explicit KeySchedule(const CipherKey &key);

    // The shift for the current position. It stays below 256 but has no lower bound.
    qint16 k() const { return m_k.value(); }

    // Moves on to the next position. False when a 16-bit step overflows; the schedule is then
    // unusable and the call that runs it fails.
    bool advance();

private:
    Int16 m_k;
    std::array<Int16, 9> m_a;
};
