/*
 * Tests the character cipher and its parts. Int16 is a signed 16-bit value that turns invalid on
 * overflow and stays invalid. KeySchedule yields one shift per position through k() and moves on
 * with advance(), which fails on overflow. scrambleBytes and unscrambleBytes add or subtract that
 * shift per byte and return no value when the schedule overflows or a code leaves its range;
 * CodiereText and DecodiereText do the same on text passed through Windows-1252. Known-answer rows
 * pin exact outputs, while the other cases check round trips, prefixes, clamping of key fields,
 * the 32767-byte length limit and the Windows-1252 mapping.
 */
#include "config/cipher.h"
#include "config/int16.h"
#include "config/keyschedule.h"
#include "config/windows1252.h"
#include "startup/settings.h"

#include <QTest>

#include <cmath>
#include <initializer_list>
#include <limits>

// Lets CipherKey travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(CipherKey)

using namespace Qt::StringLiterals;

namespace {

// The longest text any cipher call accepts, the top of the Int16 range; lengthLimit checks that
// one byte more fails.
constexpr qsizetype kMaxLength = 32767;

// Values 128..255 keep their 8-bit pattern when stored as char.
QByteArray codes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

// Codes 1..255 over and over, the widest text a working key restores exactly.
QByteArray cyclingCodes(qsizetype length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    // Position 0 gets code 1, position 254 code 255, and position 255 starts over at 1, so code 0
    // never appears.
    for (qsizetype i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(i % 255 + 1);
    return bytes;
}

QByteArray run(bool scramble, const QByteArray &input, const CipherKey &key, bool *ok)
{
    // Reports through ok whether a value came back; a failure yields an empty array, so failing
    // rows expect QByteArray().
    const std::optional<QByteArray> out =
        scramble ? scrambleBytes(input, key) : unscrambleBytes(input, key);
    *ok = out.has_value();
    return out.value_or(QByteArray());
}

// Every shift stays 1 (see keySchedule), so scrambling adds 1 to each code.
const CipherKey kOnes{1, {1, 1, 1, 1, 1, 1, 1, 1, 1}};
// Its schedule starts 10, 31, 66, 124, 219, 118.
const CipherKey kCounting{10, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
// Its second shift is -2, so it drives the negative-shift rows.
const CipherKey kDropsBelowOne{78, {100, 4, 35, 61, 77, 93, 50, 92, 55}};

} // namespace

class tst_Cipher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void int16Arithmetic_data();
    void int16Arithmetic();
    void int16FromDouble_data();
    void int16FromDouble();
    void int16InvalidPropagates();
    void keySchedule_data();
    void keySchedule();
    void knownAnswers_data();
    void knownAnswers();
    void roundTrip_data();
    void roundTrip();
    void prefixProperty_data();
    void prefixProperty();
    void clamping_data();
    void clamping();
    void overflowFails_data();
    void overflowFails();
    void lengthLimit_data();
    void lengthLimit();
    void defaultKeysStayInRange_data();
    void defaultKeysStayInRange();
    void defaultKeysDiffer();

    void windows1252AllBytes();
    void windows1252Mapping_data();
    void windows1252Mapping();
    void windows1252Unmappable_data();
    void windows1252Unmappable();
    void textFormGoesThroughWindows1252();
};

void tst_Cipher::int16Arithmetic_data()
{
    QTest::addColumn<char>("operation");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("result");

    // Int16 covers -32768..32767 and any result outside that is invalid, e.g. 159 - (-32745) =
    // 32904 and 182 * -181 = -32942.
    QTest::newRow("sum at the top") << '+' << 32766 << 1 << true << 32767;
    QTest::newRow("sum past the top") << '+' << 32767 << 1 << false << 0;
    QTest::newRow("sum past the bottom") << '+' << -32768 << -1 << false << 0;
    QTest::newRow("difference at the bottom") << '-' << -32767 << 1 << true << -32768;
    QTest::newRow("difference past the bottom") << '-' << -32768 << 1 << false << 0;
    QTest::newRow("difference past the top") << '-' << 159 << -32745 << false << 0;
    QTest::newRow("product at the bottom") << '*' << -2 << 16384 << true << -32768;
    QTest::newRow("product past the top") << '*' << 2 << 16384 << false << 0;
    QTest::newRow("product past the bottom") << '*' << 182 << -181 << false << 0;
}

void tst_Cipher::int16Arithmetic()
{
    QFETCH(char, operation);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, valid);
    QFETCH(int, result);

    const Int16 x(a);
    const Int16 y(b);
    // Any operation other than '+' or '-' is taken as multiplication.
    const Int16 r = operation == '+' ? x + y : operation == '-' ? x - y : x * y;
    // The result column holds 0 for invalid rows and is compared only for valid ones.
    QCOMPARE(r.isValid(), valid);
    if (valid)
        QCOMPARE(int(r.value()), result);
}

void tst_Cipher::int16FromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("valid");

    // Whole numbers in range convert exactly; one past either end, a huge value or NaN gives an
    // invalid value.
    QTest::newRow("top") << 32767.0 << true;
    QTest::newRow("past the top") << 32768.0 << false;
    QTest::newRow("bottom") << -32768.0 << true;
    QTest::newRow("past the bottom") << -32769.0 << false;
    QTest::newRow("far out") << 1e300 << false;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false;
}

void tst_Cipher::int16FromDouble()
{
    QFETCH(double, value);
    QFETCH(bool, valid);

    const Int16 r = Int16::fromDouble(value);
    QCOMPARE(r.isValid(), valid);
    if (valid)
        QCOMPARE(double(r.value()), value);
}

void tst_Cipher::int16InvalidPropagates()
{
    const Int16 overflowed = Int16(32767) + Int16(1);
    QVERIFY(!(overflowed - Int16(1)).isValid());
    // Even a product with zero stays invalid, so later arithmetic never clears the invalid state.
    QVERIFY(!(Int16(0) * overflowed).isValid());
    // Clamping does not turn an invalid value into one of the bounds.
    QVERIFY(!overflowed.clamped(1, 100).isValid());
    // The double form of an invalid value, halved and floored, still converts to an invalid Int16.
    QVERIFY(!Int16::fromDouble(std::floor(overflowed.toDouble() / 2)).isValid());
}

void tst_Cipher::keySchedule_data()
{
    QTest::addColumn<CipherKey>("key");
    QTest::addColumn<QList<int>>("shifts");

    QTest::newRow("ones") << kOnes << QList<int>{1, 1, 1, 1};
    // Each listed shift must be the current k() and be followed by a successful advance().
    QTest::newRow("counting") << kCounting << QList<int>{10, 31, 66, 124, 219, 118};
    // The schedule itself is not clamped to 1..255: this key drops to -2 at the second position.
    QTest::newRow("drops below one") << kDropsBelowOne << QList<int>{78, -2, -22, -53};
    // Pins a schedule in which the rounding of the double steps decides the shifts.
    QTest::newRow("rounding order")
        << CipherKey{158, {23, 46, 11, 44, 82, 10, 45, 85, 7}} << QList<int>{158, 99, 161, 52, 156};
}

void tst_Cipher::keySchedule()
{
    QFETCH(CipherKey, key);
    QFETCH(QList<int>, shifts);

    KeySchedule schedule(key);
    for (int expected : shifts) {
        QCOMPARE(int(schedule.k()), expected);
        QVERIFY(schedule.advance());
    }
}

void tst_Cipher::knownAnswers_data()
{
    QTest::addColumn<bool>("scramble");
    QTest::addColumn<CipherKey>("key");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("scramble empty") << true << kCounting << QByteArray() << true << QByteArray();
    QTest::newRow("unscramble empty") << false << kCounting << QByteArray() << true << QByteArray();
    // Sums above 255 wrap by 255, not 256: 255 + 1 gives 1, and 0 + 1 also gives 1.
    QTest::newRow("scramble ones")
        << true << kOnes << codes({65, 66, 67, 255, 0}) << true << codes({66, 67, 68, 1, 1});
    // Traced with the counting shifts: 65+10=75, 66+31=97, 67+66=133, 200+124=324-255=69,
    // 100+219=319-255=64, 250+118=368-255=113.
    QTest::newRow("scramble counting") << true << kCounting << codes({65, 66, 67, 200, 100, 250})
                                       << true << codes({75, 97, 133, 69, 64, 113});
    QTest::newRow("unscramble counting") << false << kCounting << codes({75, 97, 133, 69, 64, 113})
                                         << true << codes({65, 66, 67, 200, 100, 250});
    // Differences below 1 wrap up by 255: 5-10 gives 250, 31-31 gives 255, 0-66 gives 189.
    QTest::newRow("unscramble wraps below one")
        << false << kCounting << codes({5, 31, 0, 124}) << true << codes({250, 255, 189, 255});
    QTest::newRow("scramble code 0 gives the shift")
        << true << kCounting << codes({0, 0, 0, 0}) << true << codes({10, 31, 66, 124});
    QTest::newRow("unscramble the shift gives 255")
        << false << kCounting << codes({10, 31, 66, 124}) << true << codes({255, 255, 255, 255});
    // A sum of exactly 255 is kept as it is.
    QTest::newRow("code plus shift exactly 255")
        << true << kOnes << codes({254, 254}) << true << codes({255, 255});
    // The two keys every stored file depends on.
    const Settings defaults = Settings::defaults();
    // These bytes must stay the same byte for byte; any change to the schedule or to the default
    // keys shows up here first.
    QTest::newRow("file key") << true << defaults.fileKey << QByteArray("sa") << true
                              << codes({0x98, 0x45});
    QTest::newRow("start-up key") << true << defaults.startupKey << QByteArray("sa") << true
                                  << codes({0xEA, 0xF9});
    // Each double step rounded on its own, divisions before multiplications: a fused
    // multiply-add gives D1 4D 94 5C DF 04 here, multiplying first 6A 34 5A F3 9E F1.
    QTest::newRow("schedule without fused multiply-add")
        << true << CipherKey{209, {46, 54, 45, 1, 69, 70, 80, 79, 43}} << QByteArray(6, '\0')
        << true << codes({0xD1, 0x4D, 0x93, 0x5A, 0xDA, 0xF8});
    QTest::newRow("schedule divides first")
        << true << CipherKey{106, {15, 6, 25, 31, 76, 54, 21, 15, 58}} << QByteArray(6, '\0')
        << true << codes({0x6A, 0x33, 0x57, 0xEC, 0x8C, 0xC4});
    // A negative shift does not wrap: 255 - 2 = 253, while the first code just gains 78.
    QTest::newRow("negative shift, large code")
        << true << kDropsBelowOne << codes({10, 255}) << true << codes({88, 253});
    QTest::newRow("negative shift, back")
        << false << kDropsBelowOne << codes({88, 253}) << true << codes({10, 255});
    // Scrambling may reach code 0 through 2 - 2.
    QTest::newRow("negative shift down to code 0")
        << true << kDropsBelowOne << codes({10, 2}) << true << codes({88, 0});
    // 1 - 2 = -1 makes the whole call fail instead of wrapping.
    QTest::newRow("negative shift below code 0")
        << true << kDropsBelowOne << codes({10, 1}) << false << QByteArray();
    // Unscrambling 254 with shift -2 gives 256, which fails the same way.
    QTest::newRow("negative shift above code 255")
        << false << kDropsBelowOne << codes({88, 254}) << false << QByteArray();
}

void tst_Cipher::knownAnswers()
{
    QFETCH(bool, scramble);
    QFETCH(CipherKey, key);
    QFETCH(QByteArray, input);
    QFETCH(bool, ok);
    QFETCH(QByteArray, expected);

    bool succeeded = false;
    const QByteArray output = run(scramble, input, key, &succeeded);
    // A failing call must also give an empty output, which the second compare checks.
    QCOMPARE(succeeded, ok);
    QCOMPARE(output, expected);
}

void tst_Cipher::roundTrip_data()
{
    QTest::addColumn<CipherKey>("key");
    QTest::addColumn<QString>("text");

    const Settings defaults = Settings::defaults();
    // Each of the three keys is paired with each of the five texts, giving fifteen rows.
    const QList<std::pair<const char *, CipherKey>> keys = {
        {"file key", defaults.fileKey},
        {"startup key", defaults.startupKey},
        {"counting", kCounting},
    };
    // "all codes" is the 255-character text of codes 1..255 through Windows-1252.
    const QList<std::pair<const char *, QString>> texts = {
        {"server", u"SQLSRV01\\KONTORA"_s},
        {"login", u"sa"_s},
        {"umlauts and euro", u"Kennwort: Größe » 5 € – ok"_s},
        {"line breaks", u"a\r\nb\rc"_s},
        {"all codes", Windows1252::toUnicode(cyclingCodes(255))},
    };
    for (const auto &[keyName, key] : keys) {
        for (const auto &[textName, text] : texts)
            QTest::addRow("%s, %s", keyName, textName) << key << text;
    }
}

void tst_Cipher::roundTrip()
{
    QFETCH(CipherKey, key);
    QFETCH(QString, text);

    // Scrambled text keeps one character per input character.
    const std::optional<QString> scrambled = CodiereText(text, key);
    QVERIFY(scrambled);
    QCOMPARE(scrambled->size(), text.size());
    // Guards against a key that leaves the text unchanged.
    QVERIFY(*scrambled != text);
    const std::optional<QString> restored = DecodiereText(*scrambled, key);
    QVERIFY(restored);
    QCOMPARE(*restored, text);
}

void tst_Cipher::prefixProperty_data()
{
    QTest::addColumn<CipherKey>("key");

    QTest::newRow("file key") << Settings::defaults().fileKey;
    QTest::newRow("counting") << kCounting;
}

void tst_Cipher::prefixProperty()
{
    QFETCH(CipherKey, key);

    // 600 bytes run through the 255-code cycle more than twice.
    const QByteArray text = cyclingCodes(600);
    const std::optional<QByteArray> scrambled = scrambleBytes(text, key);
    QVERIFY(scrambled);
    // Scrambling any prefix must give the same prefix of the full output, so no output byte
    // depends on later input; lengths 254 to 256 cover the point where the codes start over.
    for (qsizetype length : {1, 2, 3, 17, 254, 255, 256, 599}) {
        const std::optional<QByteArray> part = scrambleBytes(text.first(length), key);
        QVERIFY(part);
        QCOMPARE(*part, scrambled->first(length));
        // The whole part is unscrambled and must give back the original prefix.
        const std::optional<QByteArray> back = unscrambleBytes(part->first(length), key);
        QVERIFY(back);
        QCOMPARE(*back, text.first(length));
    }
}

void tst_Cipher::clamping_data()
{
    QTest::addColumn<CipherKey>("key");
    QTest::addColumn<CipherKey>("equivalent");

    const CipherKey file = Settings::defaults().fileKey;
    // Index 0 sets k and index i sets a[i - 1], so the row named "A3" uses index 4.
    const auto with = [](CipherKey key, int index, qint16 value) {
        if (index == 0)
            key.k = value;
        else
            key.a[index - 1] = value;
        return key;
    };

    // k is clamped into 1..255 before use, so both out-of-range directions behave like the nearest
    // bound.
    QTest::newRow("K 256") << with(kCounting, 0, 256) << with(kCounting, 0, 255);
    QTest::newRow("K max") << with(kCounting, 0, 32767) << with(kCounting, 0, 255);
    QTest::newRow("K 0") << with(file, 0, 0) << with(file, 0, 1);
    QTest::newRow("K min") << with(file, 0, -32768) << with(file, 0, 1);
    // The a fields are clamped into 1..100.
    QTest::newRow("A3 101") << with(file, 4, 101) << with(file, 4, 100);
    QTest::newRow("A3 max") << with(file, 4, 32767) << with(file, 4, 100);
    QTest::newRow("A0 -5") << with(kCounting, 1, -5) << with(kCounting, 1, 1);
    QTest::newRow("A7 0") << with(kCounting, 8, 0) << with(kCounting, 8, 1);
    QTest::newRow("A8 min") << with(file, 9, -32768) << with(file, 9, 1);
}

void tst_Cipher::clamping()
{
    QFETCH(CipherKey, key);
    QFETCH(CipherKey, equivalent);

    const QByteArray text = cyclingCodes(255);
    for (bool scramble : {true, false}) {
        bool ok = false;
        bool expectedOk = false;
        const QByteArray output = run(scramble, text, key, &ok);
        // Both directions must succeed and match the clamped key's output on all 255 codes.
        const QByteArray expected = run(scramble, text, equivalent, &expectedOk);
        QVERIFY(expectedOk);
        QVERIFY(ok);
        QCOMPARE(output, expected);
    }
}

void tst_Cipher::overflowFails_data()
{
    QTest::addColumn<CipherKey>("key");
    QTest::addColumn<int>("goodSteps");

    // Each row's schedule survives goodSteps advances and fails on the next, from the very first
    // advance up to a later one.
    QTest::newRow("first shift out of range")
        << CipherKey{244, {38, 8, 1, 3, 99, 85, 97, 50, 59}} << 0;
    QTest::newRow("difference with the shift")
        << CipherKey{57, {85, 92, 3, 23, 84, 50, 82, 4, 44}} << 2;
    QTest::newRow("new shift out of range")
        << CipherKey{36, {77, 76, 6, 6, 37, 22, 88, 35, 85}} << 2;
}

void tst_Cipher::overflowFails()
{
    QFETCH(CipherKey, key);
    QFETCH(int, goodSteps);

    KeySchedule schedule(key);
    for (int i = 0; i < goodSteps; ++i)
        QVERIFY(schedule.advance());
    QVERIFY(!schedule.advance());

    // The key advances after the last character too, so a text one longer than the good steps
    // fails even when every code fits.
    const QByteArray text(goodSteps + 1, '\xff');
    // Both byte calls and both text calls must fail.
    QVERIFY(!scrambleBytes(text, key));
    QVERIFY(!unscrambleBytes(text, key));
    QVERIFY(!CodiereText(Windows1252::toUnicode(text), key));
    QVERIFY(!DecodiereText(Windows1252::toUnicode(text), key));
}

void tst_Cipher::lengthLimit_data()
{
    QTest::addColumn<CipherKey>("key");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<bool>("ok");

    const Settings defaults = Settings::defaults();
    // kMaxLength bytes succeed for both default keys, and one more fails in every form.
    QTest::newRow("file key, longest") << defaults.fileKey << kMaxLength << true;
    QTest::newRow("file key, one too long") << defaults.fileKey << kMaxLength + 1 << false;
    QTest::newRow("startup key, longest") << defaults.startupKey << kMaxLength << true;
    QTest::newRow("startup key, one too long") << defaults.startupKey << kMaxLength + 1 << false;
}

void tst_Cipher::lengthLimit()
{
    QFETCH(CipherKey, key);
    QFETCH(qsizetype, length);
    QFETCH(bool, ok);

    const QByteArray text = cyclingCodes(length);
    const std::optional<QByteArray> scrambled = scrambleBytes(text, key);
    QCOMPARE(scrambled.has_value(), ok);
    // unscrambleBytes gets the plain text only to check that the length limit holds in that
    // direction too.
    QCOMPARE(unscrambleBytes(text, key).has_value(), ok);
    QCOMPARE(CodiereText(Windows1252::toUnicode(text), key).has_value(), ok);
    if (!ok)
        return;
    QCOMPARE(scrambled->size(), length);
    const std::optional<QByteArray> restored = unscrambleBytes(*scrambled, key);
    QVERIFY(restored);
    QVERIFY(*restored == text);
}

void tst_Cipher::defaultKeysStayInRange_data()
{
    QTest::addColumn<CipherKey>("key");

    const Settings defaults = Settings::defaults();
    QTest::newRow("file key") << defaults.fileKey;
    QTest::newRow("startup key") << defaults.startupKey;
}

void tst_Cipher::defaultKeysStayInRange()
{
    QFETCH(CipherKey, key);

    KeySchedule schedule(key);
    // Walks all 32767 positions: every shift must lie in 1..255 and every advance must succeed,
    // the one after the last position included, which lengthLimit relies on.
    for (qsizetype position = 1; position <= kMaxLength; ++position) {
        const qint16 k = schedule.k();
        if (k < 1 || k > 255)
            QFAIL(qPrintable(u"shift %1 at position %2"_s.arg(k).arg(position)));
        if (!schedule.advance())
            QFAIL(qPrintable(u"overflow after position %1"_s.arg(position)));
    }
}

void tst_Cipher::defaultKeysDiffer()
{
    const Settings defaults = Settings::defaults();
    QVERIFY(defaults.fileKey != defaults.startupKey);
}

void tst_Cipher::windows1252AllBytes()
{
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);

    // All 256 bytes decode to 256 distinct characters and encode back, so the mapping is one to
    // one.
    const QString text = Windows1252::toUnicode(all);
    QCOMPARE(text.size(), all.size());
    QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), all.size());
    QCOMPARE(Windows1252::fromUnicode(text), all);
}

void tst_Cipher::windows1252Mapping_data()
{
    QTest::addColumn<int>("unicode");
    QTest::addColumn<int>("byte");

    QTest::newRow("nul") << 0x0000 << 0x00;
    QTest::newRow("A") << 0x0041 << 0x41;
    QTest::newRow("delete") << 0x007F << 0x7F;
    QTest::newRow("euro") << 0x20AC << 0x80;
    // The undefined bytes 81, 8D, 8F, 90 and 9D map to the code point of the same number, which
    // keeps them reversible.
    QTest::newRow("undefined 81") << 0x0081 << 0x81;
    QTest::newRow("low quote") << 0x201A << 0x82;
    QTest::newRow("undefined 8D") << 0x008D << 0x8D;
    QTest::newRow("undefined 8F") << 0x008F << 0x8F;
    QTest::newRow("undefined 90") << 0x0090 << 0x90;
    QTest::newRow("en dash") << 0x2013 << 0x96;
    QTest::newRow("em dash") << 0x2014 << 0x97;
    QTest::newRow("trade mark") << 0x2122 << 0x99;
    QTest::newRow("undefined 9D") << 0x009D << 0x9D;
    QTest::newRow("Y diaeresis") << 0x0178 << 0x9F;
    QTest::newRow("no-break space") << 0x00A0 << 0xA0;
    QTest::newRow("acute accent") << 0x00B4 << 0xB4;
    QTest::newRow("U umlaut") << 0x00DC << 0xDC;
    QTest::newRow("y diaeresis") << 0x00FF << 0xFF;
}

void tst_Cipher::windows1252Mapping()
{
    QFETCH(int, unicode);
    QFETCH(int, byte);

    // One UTF-16 unit is checked in each direction.
    const QString text{QChar(char16_t(unicode))};
    const QByteArray bytes(1, static_cast<char>(byte));
    QCOMPARE(Windows1252::fromUnicode(text), bytes);
    QCOMPARE(Windows1252::toUnicode(bytes), text);
}

void tst_Cipher::windows1252Unmappable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // A character without a byte becomes "?", one for each UTF-16 unit.
    QTest::newRow("CJK") << u"a\u4E2Db"_s << QByteArray("a?b");
    // U+0080 has no byte of its own, since byte 0x80 is the euro sign.
    QTest::newRow("C1 control 80") << QString(QChar(0x0080)) << QByteArray("?");
    QTest::newRow("A macron") << u"\u0100"_s << QByteArray("?");
    // The emoji is two UTF-16 units and so gives two "?".
    QTest::newRow("surrogate pair keeps the length") << u"x\U0001F600"_s << QByteArray("x??");
}

void tst_Cipher::windows1252Unmappable()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    QCOMPARE(Windows1252::fromUnicode(text), bytes);
}

void tst_Cipher::textFormGoesThroughWindows1252()
{
    // The euro sign is byte 0x80; shifted by 1 it becomes the undefined byte 0x81.
    const QString euro = u"\u20AC"_s;
    const QString undefined81(QChar(0x0081));
    QCOMPARE(CodiereText(euro, kOnes).value_or(QString()), undefined81);
    QCOMPARE(DecodiereText(undefined81, kOnes).value_or(QString()), euro);

    // An unmappable character becomes "?" before scrambling, so it scrambles exactly like "?".
    const std::optional<QString> question = CodiereText(u"?"_s, kCounting);
    QVERIFY(question);
    QCOMPARE(CodiereText(u"\u4E2D"_s, kCounting).value_or(QString()), *question);
}

QTEST_GUILESS_MAIN(tst_Cipher)
#include "tst_cipher.moc"
