// The workstation configuration file KTClient.cfg: the bytes the writer produces, the filler, the
// whole-file reads and writes, and the reader against small files of every shape.

#include "config/configfileformat.h"
#include "config/fileaccess.h"
#include "config/fuelltext.h"
#include "config/konfiginhalt.h"
#include "config/pruefekonfigdatei.h"
#include "config/textzwischen.h"
#include "config/windows1252.h"
#include "readfile.h"
#include "startup/settings.h"
#include "writefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>

Q_DECLARE_METATYPE(Edition)
Q_DECLARE_METATYPE(ConfigFileStatus)
Q_DECLARE_METATYPE(std::optional<ConfigFileStatus>)

namespace {

QByteArray codes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

// The delimiters and line ends as the format table gives them, byte by byte.
const QByteArray kMagic = codes({0x7E, 0x23, 0x61});
const QByteArray kPathEnd = codes({0x3B, 0x0D});
const QByteArray kDelimiter1 = codes({0x30, 0x5F, 0x64, 0x4C, 0x6C, 0x37, 0x3D, 0x57, 0x5A, 0x54});
const QByteArray kDelimiter2 =
    codes({0x73, 0x41, 0x73, 0x45, 0x65, 0x68, 0x53, 0x63, 0x5F, 0x75, 0x5A});
const QByteArray kDelimiter3 = codes({0x69, 0x50, 0xDC, 0x7E, 0x55, 0xF6, 0xB4, 0xF6, 0xE4});
const QByteArray kDelimiter4 =
    codes({0x69, 0x63, 0x79, 0x3C, 0x48, 0xDC, 0xDE, 0x76, 0x50, 0xC4, 0xE4});
const QByteArray kDelimiter5 =
    codes({0x32, 0x23, 0x34, 0x39, 0x7E, 0x54, 0x39, 0x6B, 0x40, 0x6D, 0x2D, 0x73});
const QByteArray kDelimiter6 = codes({0x50, 0x7A, 0xDC, 0xE4, 0x5F});
const QByteArray kLineEnd = codes({0x0D, 0x0A});

// With every element 1 the key schedule stands still: every code is shifted by one, 255 to 1.
// That makes scrambled fields easy to write down by hand.
const CipherKey kShiftByOne{1, {1, 1, 1, 1, 1, 1, 1, 1, 1}};

QByteArray shiftedByOne(const QByteArray &plain)
{
    QByteArray scrambled = plain;
    for (char &c : scrambled)
        c = static_cast<char>(static_cast<unsigned char>(c) == 255 ? 1 : c + 1);
    return scrambled;
}

// A random source that gives r every time; 33/96 draws b = 65, "A".
RandomSource always(double r)
{
    return [r] { return r; };
}
const double kDrawsA = 33.0 / 96.0;

// A sound file's content with the shift-by-one key and "A" fillers, assembled from its parts.
struct Parts
{
    QByteArray edition = "3";
    QByteArray dataDir = "\\\\srv\\Kontora\\";
    QByteArray server = shiftedByOne("SRV\\SQL");
    QByteArray login = shiftedByOne("sa");
    QByteArray password = shiftedByOne("geheim");
    QByteArray delimiter2 = kDelimiter2;
    QByteArray delimiter4 = kDelimiter4;
    QByteArray end = kLineEnd;

    QByteArray bytes() const
    {
        return kMagic + edition + ";" + dataDir + kPathEnd + QByteArray(18, 'A') + kDelimiter1 +
               server + delimiter2 + login + kDelimiter3 + QByteArray(10, 'A') + delimiter4 +
               password + kDelimiter5 + QByteArray(24, 'A') + kDelimiter6 + end;
    }
};

const ConfigFileData kProfessional{Edition::Professional, QStringLiteral("\\\\srv\\Kontora\\"),
                                   QStringLiteral("SRV\\SQL"), QStringLiteral("sa"),
                                   QStringLiteral("geheim")};

const ConfigFileValues *values(const ConfigFileReading &reading)
{
    return std::get_if<ConfigFileValues>(&reading);
}

// What ended the reading; nothing when it gave values.
std::optional<ConfigFileStatus> status(const ConfigFileReading &reading)
{
    const ConfigFileStatus *ended = std::get_if<ConfigFileStatus>(&reading);
    return ended ? std::optional(*ended) : std::nullopt;
}

} // namespace

class tst_KonfigDatei : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void golden_data();
    void golden();
    void totalLength_data();
    void totalLength();
    void savedTwiceDiffersInFillersOnly();
    void buildThatFailsGivesNothing_data();
    void buildThatFailsGivesNothing();
    void defaultKeyRoundTrip();

    void fillerCharacters_data();
    void fillerCharacters();
    void fillerLength_data();
    void fillerLength();
    void productionFillerStaysInItsSet();

    void schreibeDatei();
    void schreibeDateiCannotWrite();
    void leseDateiKeepsEveryByte();
    void leseDateiMissing();
    void largestFileIsRead();
    void hugeFileIsInvalid();

    void textZwischen_data();
    void textZwischen();

    void reader_data();
    void reader();
    void verify_data();
    void verify();
    void edition_data();
    void edition();
    void missingFileMessage_data();
    void missingFileMessage();
    void statusTexts_data();
    void statusTexts();
};

void tst_KonfigDatei::golden_data()
{
    QTest::addColumn<ConfigFileData>("daten");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("Professional") << kProfessional << Parts().bytes();

    Parts umlauts;
    umlauts.dataDir = codes({'D', ':', '\\', 'B', 0xFC, 'r', 'o', '\\'});
    umlauts.server = shiftedByOne(codes({'P', 'C', '-', 0xC4}));
    umlauts.login = QByteArray();
    umlauts.password = shiftedByOne(codes({'G', 0xDF, 0x80, 0xFF}));
    QTest::newRow("Windows-1252, empty login")
        << ConfigFileData{Edition::Professional, QStringLiteral("D:\\Büro\\"),
                          QStringLiteral("PC-Ä"), QString(), QStringLiteral("Gß€ÿ")}
        << umlauts.bytes();

    // The login of the hidden field is not written; "~.~" stands in its place.
    Parts smallBusiness;
    smallBusiness.edition = "2";
    smallBusiness.dataDir = "/srv/kontora/";
    smallBusiness.server = QByteArray();
    smallBusiness.login = codes({0x7F, 0x2F, 0x7F});
    smallBusiness.password = QByteArray();
    QTest::newRow("Small-Business")
        << ConfigFileData{Edition::SmallBusiness, QStringLiteral("/srv/kontora/"), QString(),
                          QStringLiteral("sa"), QString()}
        << smallBusiness.bytes();

    Parts unmappable;
    unmappable.server = shiftedByOne("S?RV");
    QTest::newRow("a character Windows-1252 lacks")
        << ConfigFileData{Edition::Professional, kProfessional.dataDir, QStringLiteral("SΩRV"),
                          kProfessional.login, kProfessional.password}
        << unmappable.bytes();
}

void tst_KonfigDatei::golden()
{
    QFETCH(ConfigFileData, daten);
    QFETCH(QByteArray, expected);

    const std::optional<QByteArray> inhalt = KonfigInhalt(daten, kShiftByOne, always(kDrawsA));
    QVERIFY(inhalt);
    QCOMPARE(*inhalt + kLineEnd, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KTClient.cfg"));
    QVERIFY(SchreibeDatei(path, *inhalt));
    QCOMPARE(readFile(path), expected);
}

void tst_KonfigDatei::totalLength_data()
{
    QTest::addColumn<ConfigFileData>("daten");

    QTest::newRow("Professional") << kProfessional;
    QTest::newRow("Professional, empty fields")
        << ConfigFileData{Edition::Professional, QStringLiteral("C:\\"), {}, {}, {}};
    QTest::newRow("Small-Business, login counts 3") << ConfigFileData{
        Edition::SmallBusiness, QStringLiteral("\\\\nas\\daten\\Kontora\\"),
        QStringLiteral("server"), QStringLiteral("a longer login"), QStringLiteral("pw")};
}

void tst_KonfigDatei::totalLength()
{
    QFETCH(ConfigFileData, daten);

    const qsizetype login = daten.edition == Edition::SmallBusiness ? 3 : daten.login.size();
    const qsizetype expected = 3 + 1 + 1 + daten.dataDir.size() + 2 + 18 + 10 +
                               daten.server.size() + 11 + login + 9 + 10 + 11 +
                               daten.password.size() + 12 + 24 + 5 + 2;
    const std::optional<QByteArray> inhalt =
        KonfigInhalt(daten, Settings::defaults().fileKey, systemRandom);
    QVERIFY(inhalt);
    QCOMPARE(inhalt->size() + 2, expected);
}

void tst_KonfigDatei::savedTwiceDiffersInFillersOnly()
{
    const CipherKey key = Settings::defaults().fileKey;
    const std::optional<QByteArray> first = KonfigInhalt(kProfessional, key, systemRandom);
    const std::optional<QByteArray> second = KonfigInhalt(kProfessional, key, systemRandom);
    QVERIFY(first && second);
    QCOMPARE(first->size(), second->size());

    // Where the three fillers lie in this content.
    const qsizetype filler1 = 3 + 1 + 1 + kProfessional.dataDir.size() + 2;
    const qsizetype filler2 = filler1 + 18 + 10 + 7 + 11 + 2 + 9;
    const qsizetype filler3 = filler2 + 10 + 11 + 6 + 12;
    const QList<std::pair<qsizetype, qsizetype>> fillers{
        {filler1, 18}, {filler2, 10}, {filler3, 24}};
    QByteArray firstOutside = *first;
    QByteArray secondOutside = *second;
    for (auto it = fillers.crbegin(); it != fillers.crend(); ++it) {
        QVERIFY(first->mid(it->first, it->second) != second->mid(it->first, it->second));
        firstOutside.remove(it->first, it->second);
        secondOutside.remove(it->first, it->second);
    }
    QCOMPARE(firstOutside, secondOutside);
}

void tst_KonfigDatei::buildThatFailsGivesNothing_data()
{
    QTest::addColumn<ConfigFileData>("daten");

    ConfigFileData tooLong = kProfessional;
    tooLong.password = QString(ConfigFileFormat::kLongestText + 1, u'x');
    QTest::newRow("a field longer than the scrambler takes") << tooLong;

    ConfigFileData longPath = kProfessional;
    longPath.dataDir = QString(ConfigFileFormat::kLongestText + 1, u'd');
    QTest::newRow("a path longer than Windows takes") << longPath;
}

void tst_KonfigDatei::buildThatFailsGivesNothing()
{
    QFETCH(ConfigFileData, daten);
    QVERIFY(!KonfigInhalt(daten, Settings::defaults().fileKey, systemRandom));
}

// What the writer writes, the reader reads, with the key the settings give by default.
void tst_KonfigDatei::defaultKeyRoundTrip()
{
    const CipherKey key = Settings::defaults().fileKey;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KTClient.cfg"));
    const ConfigFileData daten{Edition::Professional, QStringLiteral("\\\\srv\\Daten Kontora\\"),
                               QStringLiteral("SRV\\SQLEXPRESS"), QStringLiteral("kontora_user"),
                               QStringLiteral("p;\r\n\"ß€")};
    const std::optional<QByteArray> inhalt = KonfigInhalt(daten, key, systemRandom);
    QVERIFY(inhalt);
    QVERIFY(SchreibeDatei(path, *inhalt));
    QCOMPARE(PruefeKonfigDatei(path, daten, key), ConfigFileStatus::Ok);
}

void tst_KonfigDatei::fillerCharacters_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("expected");

    // Values of r whose products with 96 are exact, so the rounding is what is tested.
    QTest::newRow("0 draws the blank") << 0.0 << 32;
    QTest::newRow("33.5 rounds up to 34, the quote, written as ^") << 1.0 / 64 << 94;
    QTest::newRow("36.5 rounds down to 36") << 3.0 / 64 << 36;
    QTest::newRow("39.5 rounds up to 40") << 5.0 / 64 << 40;
    QTest::newRow("65") << kDrawsA << 65;
    QTest::newRow("122, the last unmoved") << 90.0 / 96 << 122;
    QTest::newRow("122.75 rounds to 123, moved to 219") << 121.0 / 128 << 219;
    QTest::newRow("124.25 rounds to 124, moved to 220") << 123.0 / 128 << 220;
    QTest::newRow("125 moved to 221") << 31.0 / 32 << 221;
    QTest::newRow("126.5 rounds down to 126, moved to 222") << 63.0 / 64 << 222;
    QTest::newRow("127.25 rounds to 127, moved to 223") << 127.0 / 128 << 223;
    QTest::newRow("127.625 rounds to 128, moved to 224") << 255.0 / 256 << 224;
    QTest::newRow("a source below 0 still gives a filler") << -1.0 << 32;
    QTest::newRow("a source above 1 still gives a filler") << 7.0 << 224;
    QTest::newRow("a source giving NaN still gives a filler") << qQNaN() << 32;
}

void tst_KonfigDatei::fillerCharacters()
{
    QFETCH(double, r);
    QFETCH(int, expected);
    QCOMPARE(ErzeugeFuelltext(0, always(r)), codes({expected}));
}

void tst_KonfigDatei::fillerLength_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("length");

    QTest::newRow("17") << 17 << 18;
    QTest::newRow("9") << 9 << 10;
    QTest::newRow("23") << 23 << 24;
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("-1") << -1 << 0;
}

void tst_KonfigDatei::fillerLength()
{
    QFETCH(int, n);
    QFETCH(int, length);
    QCOMPARE(ErzeugeFuelltext(n, systemRandom).size(), length);
}

void tst_KonfigDatei::productionFillerStaysInItsSet()
{
    const QByteArray filler = ErzeugeFuelltext(20000, systemRandom);
    QSet<int> seen;
    for (char c : filler) {
        const int b = static_cast<unsigned char>(c);
        QVERIFY2(b != '"' && b >= 32 && (b <= 122 || (b >= 219 && b <= 224)),
                 qPrintable(QString::number(b)));
        seen.insert(b);
    }
    // 97 possible characters, each with a chance of at least 1/192 a draw.
    QCOMPARE(seen.size(), 97 - 1);
}

void tst_KonfigDatei::schreibeDatei()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KTClient.cfg"));
    QVERIFY(writeFile(path, QByteArray(5000, 'o')));
    QVERIFY(SchreibeDatei(path, "neu"));
    QCOMPARE(readFile(path), QByteArray("neu\r\n"));

    // The module's paths use "\" on every system.
    const QString windowsForm = QString(path).replace(u'/', u'\\');
    QVERIFY(SchreibeDatei(windowsForm, "wieder"));
    QCOMPARE(readFile(path), QByteArray("wieder\r\n"));
}

void tst_KonfigDatei::schreibeDateiCannotWrite()
{
    QTemporaryDir dir;
    QVERIFY(!SchreibeDatei(dir.filePath(QStringLiteral("fehlt/KTClient.cfg")), "x"));
    QVERIFY(!QDir(dir.filePath(QStringLiteral("fehlt"))).exists());
    QVERIFY(!SchreibeDatei(dir.path(), "x"));
}

void tst_KonfigDatei::leseDateiKeepsEveryByte()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KTClient.cfg"));
    QVERIFY(writeFile(path, all + "\r\n"));
    QCOMPARE(Windows1252::fromUnicode(LeseDatei(path)), all + "\r\n");
}

void tst_KonfigDatei::leseDateiMissing()
{
    QTemporaryDir dir;
    QCOMPARE(LeseDatei(dir.filePath(QStringLiteral("KTClient.cfg"))), QString());
    QCOMPARE(LeseDatei(dir.path()), QString());
}

// Every field as long as it can be: the file is as large as a valid file can be, and is read.
void tst_KonfigDatei::largestFileIsRead()
{
    const qsizetype longest = ConfigFileFormat::kLongestText;
    const ConfigFileData daten{Edition::Professional, QString(longest, u'd'),
                               QString(longest, u's'), QString(longest, u'l'),
                               QString(longest, u'p')};
    const std::optional<QByteArray> inhalt = KonfigInhalt(daten, kShiftByOne, systemRandom);
    QVERIFY(inhalt);
    QCOMPARE(inhalt->size() + 2, ConfigFileFormat::kLargestFile);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KTClient.cfg"));
    QVERIFY(SchreibeDatei(path, *inhalt));
    QCOMPARE(PruefeKonfigDatei(path, daten, kShiftByOne), ConfigFileStatus::Ok);

    // One byte more and it can no longer be a configuration file; the frame still fits.
    QVERIFY(writeFile(path, *inhalt + "x\r\n"));
    QCOMPARE(PruefeKonfigDatei(path, daten, kShiftByOne), ConfigFileStatus::InvalidOrDamaged);
}

// A file of 300 MB with the frame of a configuration file is refused without being loaded.
void tst_KonfigDatei::hugeFileIsInvalid()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KTClient.cfg"));
    const QByteArray sound = Parts().bytes();
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sound);
        // Sparse where the file system allows it, so the test needs no disk space.
        QVERIFY(file.resize(qint64(300) << 20));
        QVERIFY(file.seek(file.size()));
        file.write(kDelimiter6 + kLineEnd);
    }
    QCOMPARE(LeseDatei(path), QString());
    QCOMPARE(PruefeKonfigDatei(path, kProfessional, kShiftByOne),
             ConfigFileStatus::InvalidOrDamaged);
}

void tst_KonfigDatei::textZwischen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");

    const QString def = QStringLiteral("~wrong~");
    QTest::newRow("between") << "a<x>b"
                             << "<"
                             << ">" << true << "x";
    QTest::newRow("first start, first end after it") << "<a><b>"
                                                     << "<"
                                                     << ">" << true << "a";
    QTest::newRow("nothing between") << "<>"
                                     << "<"
                                     << ">" << true << "";
    QTest::newRow("end before start only") << ">a<"
                                           << "<"
                                           << ">" << true << def;
    QTest::newRow("no start") << "a>b"
                              << "<"
                              << ">" << true << def;
    QTest::newRow("no end") << "a<b"
                            << "<"
                            << ">" << true << def;
    QTest::newRow("case counts") << "a<X>b"
                                 << "<x"
                                 << ">" << true << def;
    // The end is looked for from the start marker's second character on.
    QTest::newRow("end inside the start marker") << "xaa"
                                                 << "xa"
                                                 << "a" << false << "";
}

void tst_KonfigDatei::textZwischen()
{
    QFETCH(QString, text);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, ok);
    QFETCH(QString, expected);

    const std::optional<QString> result = TextZwischen(text, start, end, QStringLiteral("~wrong~"));
    QCOMPARE(result.has_value(), ok);
    if (ok)
        QCOMPARE(*result, expected);
}

// What the reader takes out of small files, or the text it ends with.
void tst_KonfigDatei::reader_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<std::optional<ConfigFileStatus>>("result"); // nothing: values
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");

    const ConfigFileStatus invalid = ConfigFileStatus::InvalidOrDamaged;
    const QString dir = kProfessional.dataDir;
    const QString wrong = *DecodiereText(QStringLiteral("~wrong~"), kShiftByOne);
    const auto sound = [&](const char *name, const Parts &parts) {
        QTest::newRow(name) << parts.bytes() << std::optional<ConfigFileStatus>() << dir
                            << kProfessional.server << kProfessional.login
                            << kProfessional.password;
    };
    const auto refused = [&](const char *name, const QByteArray &bytes, ConfigFileStatus result) {
        QTest::newRow(name) << bytes << std::optional(result) << QString() << QString() << QString()
                            << QString();
    };

    sound("sound", Parts());
    Parts withoutLineEnd;
    withoutLineEnd.end = QByteArray();
    sound("without the final CR LF", withoutLineEnd);
    Parts twoExtra;
    twoExtra.end = "xy";
    sound("two extra bytes after delimiter 6", twoExtra);
    Parts threeExtra;
    threeExtra.end = "xyz";
    refused("three extra bytes after delimiter 6", threeExtra.bytes(), invalid);
    refused("empty", QByteArray(), invalid);
    refused("magic only", kMagic, invalid);
    QTest::newRow("magic and delimiter 6 only")
        << kMagic + kDelimiter6 << std::optional<ConfigFileStatus>() << QStringLiteral("~wrong~")
        << wrong << wrong << wrong;
    refused("no magic", Parts().bytes().mid(1), invalid);
    refused("magic in lower case", "~#A" + Parts().bytes().mid(3), invalid);

    Parts noDelimiter4;
    noDelimiter4.delimiter4 = "icy<H";
    QTest::newRow("delimiter 4 missing")
        << noDelimiter4.bytes() << std::optional<ConfigFileStatus>() << dir << kProfessional.server
        << kProfessional.login << wrong;
    Parts noDelimiter2;
    noDelimiter2.delimiter2 = QByteArray();
    QTest::newRow("delimiter 2 missing")
        << noDelimiter2.bytes() << std::optional<ConfigFileStatus>() << dir << wrong << wrong
        << kProfessional.password;
    QTest::newRow("the path without its end")
        << Parts().bytes().replace(";\r", ";") << std::optional<ConfigFileStatus>()
        << QStringLiteral("~wrong~") << kProfessional.server << kProfessional.login
        << kProfessional.password;

    // The scrambled name holds the bytes of delimiter 2 followed by "{": the name ends there,
    // and the login runs from there to delimiter 3.
    Parts cut;
    cut.server = shiftedByOne("W") + kDelimiter2 + "{";
    QTest::newRow("a scrambled field holding the next delimiter")
        << cut.bytes() << std::optional<ConfigFileStatus>() << dir << QStringLiteral("W")
        << QStringLiteral("zr@rDdgRb^tYsa") << kProfessional.password;

    // The scrambler refuses a field longer than it takes.
    Parts longField;
    longField.password = QByteArray(ConfigFileFormat::kLongestText + 1, 'p');
    refused("a field too long to unscramble", longField.bytes(), ConfigFileStatus::Damaged);
}

void tst_KonfigDatei::reader()
{
    QFETCH(QByteArray, file);
    QFETCH(std::optional<ConfigFileStatus>, result);
    QFETCH(QString, dataDir);
    QFETCH(QString, server);
    QFETCH(QString, login);
    QFETCH(QString, password);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KTClient.cfg"));
    QVERIFY(writeFile(path, file));
    const ConfigFileReading reading = readConfigFile(path, kShiftByOne);
    QCOMPARE(status(reading), result);
    if (result)
        return;
    const ConfigFileValues *werte = values(reading);
    QCOMPARE(werte->dataDir, dataDir);
    QCOMPARE(werte->server, server);
    QCOMPARE(werte->login, login);
    QCOMPARE(werte->password, password);
}

void tst_KonfigDatei::verify_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ConfigFileData>("expected");
    QTest::addColumn<ConfigFileStatus>("result");

    QTest::newRow("all equal") << Parts().bytes() << kProfessional << ConfigFileStatus::Ok;
    const auto differing = [](const char *name, auto change) {
        ConfigFileData expected = kProfessional;
        change(expected);
        QTest::newRow(name) << Parts().bytes() << expected << ConfigFileStatus::Differs;
    };
    differing("path", [](ConfigFileData &d) { d.dataDir = QStringLiteral("\\\\srv\\kontora\\"); });
    differing("server in another case", [](ConfigFileData &d) { d.server = d.server.toLower(); });
    differing("login", [](ConfigFileData &d) { d.login = QStringLiteral("sa "); });
    differing("password", [](ConfigFileData &d) { d.password = QStringLiteral("Geheim"); });

    Parts noEdition;
    noEdition.edition = QByteArray();
    QTest::newRow("the edition is not compared")
        << noEdition.bytes() << kProfessional << ConfigFileStatus::Ok;

    Parts smallBusiness;
    smallBusiness.edition = "2";
    smallBusiness.login = shiftedByOne("~.~");
    ConfigFileData noLogin = kProfessional;
    noLogin.login.clear();
    QTest::newRow("~.~ counts as no login")
        << smallBusiness.bytes() << noLogin << ConfigFileStatus::Ok;
    QTest::newRow("~.~ against a login")
        << smallBusiness.bytes() << kProfessional << ConfigFileStatus::Differs;
    QTest::newRow("a missing delimiter")
        << Parts().bytes().replace(kDelimiter5, "") << kProfessional << ConfigFileStatus::Differs;
    QTest::newRow("empty") << QByteArray() << kProfessional << ConfigFileStatus::InvalidOrDamaged;
}

void tst_KonfigDatei::verify()
{
    QFETCH(QByteArray, file);
    QFETCH(ConfigFileData, expected);
    QFETCH(ConfigFileStatus, result);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KTClient.cfg"));
    QVERIFY(writeFile(path, file));
    QCOMPARE(PruefeKonfigDatei(path, expected, kShiftByOne), result);
}

void tst_KonfigDatei::edition_data()
{
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<QByteArray>("login");
    QTest::addColumn<std::optional<ConfigFileStatus>>("result"); // nothing: an edition
    QTest::addColumn<Edition>("expected");

    QTest::newRow("2 with ~.~") << QByteArray("2") << QByteArray("~.~")
                                << std::optional<ConfigFileStatus>() << Edition::SmallBusiness;
    QTest::newRow("2 with another login")
        << QByteArray("2") << QByteArray("sa") << std::optional(ConfigFileStatus::Invalid)
        << Edition::Personal;
    QTest::newRow("3 with a login") << QByteArray("3") << QByteArray("sa")
                                    << std::optional<ConfigFileStatus>() << Edition::Professional;
    QTest::newRow("3 with an empty login")
        << QByteArray("3") << QByteArray() << std::optional<ConfigFileStatus>()
        << Edition::Professional;
    QTest::newRow("3 with ~.~") << QByteArray("3") << QByteArray("~.~")
                                << std::optional<ConfigFileStatus>() << Edition::Professional;
    QTest::newRow("0") << QByteArray("0") << QByteArray("~.~")
                       << std::optional(ConfigFileStatus::Invalid) << Edition::Personal;
    QTest::newRow("the edition missing: ; in its place")
        << QByteArray() << QByteArray("~.~") << std::optional(ConfigFileStatus::Damaged)
        << Edition::Personal;
    QTest::newRow("a letter") << QByteArray("P") << QByteArray("~.~")
                              << std::optional(ConfigFileStatus::Damaged) << Edition::Personal;
    QTest::newRow("a superscript two")
        << codes({0xB2}) << QByteArray("~.~") << std::optional(ConfigFileStatus::Damaged)
        << Edition::Personal;
}

void tst_KonfigDatei::edition()
{
    QFETCH(QByteArray, edition);
    QFETCH(QByteArray, login);
    QFETCH(std::optional<ConfigFileStatus>, result);
    QFETCH(Edition, expected);

    Parts parts;
    parts.edition = edition;
    parts.login = shiftedByOne(login);
    const ConfigFileReading reading =
        parseConfigContent(Windows1252::toUnicode(parts.bytes()), kShiftByOne);
    QVERIFY(values(reading));
    QCOMPARE(values(reading)->login, Windows1252::toUnicode(login));
    const std::variant<Edition, ConfigFileStatus> choice = configFileEdition(*values(reading));
    if (!result)
        QCOMPARE(std::get<Edition>(choice), expected);
    else
        QCOMPARE(std::get<ConfigFileStatus>(choice), *result);
}

void tst_KonfigDatei::missingFileMessage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");

    QTest::newRow("the file name is removed")
        << QStringLiteral("C:\\Programme\\Kontora\\KTClient.cfg")
        << QStringLiteral("C:\\Programme\\Kontora\\");
    QTest::newRow("every time, in that case only")
        << QStringLiteral("/opt/KTClient.cfg/ktclient.cfg/KTClient.cfg")
        << QStringLiteral("/opt//ktclient.cfg/");
    QTest::newRow("a path without it stays as it is")
        << QStringLiteral("/opt/Kontora/andere.cfg") << QStringLiteral("/opt/Kontora/andere.cfg");
}

void tst_KonfigDatei::missingFileMessage()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);

    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("nicht da")) + path;
    const QString expected =
        QStringLiteral("Die Arbeitsplatzkonfigurationsdatei ('KTClient.cfg') existiert nicht im "
                       "Installationsverzeichnis:\r\r  > '") +
        dir.filePath(QStringLiteral("nicht da")) + shown +
        QStringLiteral("'\r\rBitte erstellen und kopieren Sie diese Datei in dieses "
                       "Zielverzeichnis.");
    QCOMPARE(PruefeKonfigDatei(missing, kProfessional, kShiftByOne), ConfigFileStatus::Missing);
    QCOMPARE(status(readConfigFile(missing, kShiftByOne)), ConfigFileStatus::Missing);
    QCOMPARE(configFileStatusText(ConfigFileStatus::Missing, missing), expected);
}

void tst_KonfigDatei::statusTexts_data()
{
    QTest::addColumn<ConfigFileStatus>("status");
    QTest::addColumn<QString>("text");

    QTest::newRow("OK") << ConfigFileStatus::Ok << QStringLiteral("OK");
    QTest::newRow("Err") << ConfigFileStatus::Differs << QStringLiteral("Err");
    QTest::newRow("ClientKomplett")
        << ConfigFileStatus::ClientComplete << QStringLiteral("ClientKomplett");
    QTest::newRow("BasisdatenFehlenNoch")
        << ConfigFileStatus::BaseDataMissing << QStringLiteral("BasisdatenFehlenNoch");
    QTest::newRow("OldVersion") << ConfigFileStatus::OldVersion << QStringLiteral("OldVersion");
    QTest::newRow("SQL Server")
        << ConfigFileStatus::SqlServerRefused
        << QStringLiteral("Bitte überprüfen Sie die Verbindung zum Microsoft SQL-Server.");
    QTest::newRow("invalid") << ConfigFileStatus::Invalid
                             << QStringLiteral("Die Konfigurationsdatei ist ungültig.");
    QTest::newRow("invalid or damaged")
        << ConfigFileStatus::InvalidOrDamaged
        << QStringLiteral("Die Konfigurationsdatei 'KTClient.cfg' ist ungültig oder beschädigt.");
    QTest::newRow("damaged") << ConfigFileStatus::Damaged
                             << QStringLiteral("Die Konfigurationsdatei 'KTClient.cfg' ist "
                                               "beschädigt.");
    QTest::newRow("unreachable")
        << ConfigFileStatus::DataDirUnreachable
        << QStringLiteral("Das gemeinsame Datenverzeichnis ist nicht erreichbar:\r\r  > '/srv/Netz "
                          "1/Kontora/'\r\rBitte überprüfen Sie die Netzwerkverbindung zu diesem "
                          "Verzeichnis und wiederholen Sie den Vorgang.");
}

// The words and messages as the user and the callers read them.
void tst_KonfigDatei::statusTexts()
{
    QFETCH(ConfigFileStatus, status);
    QFETCH(QString, text);

    QCOMPARE(configFileStatusText(status, QStringLiteral("/srv/Netz 1/Kontora/")), text);
}

QTEST_GUILESS_MAIN(tst_KonfigDatei)
#include "tst_konfigdatei.moc"
