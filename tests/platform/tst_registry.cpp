/*
 * Tests Registry, which keeps registry keys and values in a text file in the Registry Editor
 * export format, and the LeseRegistry and SchreibeRegistry access functions built on
 * global().registry. All tests share one temporary folder; init removes the store file and resets
 * global state before each test. The cases cover round trips of awkward texts, writes into foreign
 * files that keep every other byte, UTF-16 stores, duplicate and differently cased names, missing
 * values with defaults, and corrupt or impossible stores. Such stores must be left untouched, and
 * through the access functions they raise one critical message request per failed operation.
 */
#include "platform/registry.h"
#include "platform/registrystore.h"
#include "startup/global.h"
#include "startup/registryaccess.h"
#include "writefile.h"

#include "readfile.h"
#include "testmodule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// The key path openKey uses unless told otherwise.
const QString kProductKey = u"SOFTWARE\\Norvell\\Kontora18"_s;

// Builds a new Registry on the store file for every call, so reading through a fresh object checks
// what actually reached the file.
std::unique_ptr<Registry> openKey(const QString &store, const QString &keyPath = kProductKey)
{
    auto registry = std::make_unique<Registry>(store);
    registry->setRootKey(Registry::RootKey::CurrentUser);
    registry->setKeyPath(keyPath);
    return registry;
}

// A store as another tool might have left it: comments, both keys, data of other types, a
// byte list over two lines and Windows line ends.
const QByteArray kForeignStore = "Windows Registry Editor Version 5.00\r\n"
                                 "\r\n"
                                 "; von Hand angelegt\r\n"
                                 "[HKEY_CURRENT_USER\\SOFTWARE\\KTInst18]\r\n"
                                 "\"SQLAdm_CS\"=\"Gq\\\\r\\\"8\"\r\n"
                                 "\"Zaehler\"=dword:0000001f\r\n"
                                 "\"Daten\"=hex:01,02,ff,\\\r\n"
                                 "  00,7f\r\n"
                                 "\"Liste\"=hex(7):41,00,00,00,00,00\r\n"
                                 "@=\"Standard\"\r\n"
                                 "\r\n"
                                 "[HKEY_CURRENT_USER\\SOFTWARE\\Norvell\\Kontora18]\r\n"
                                 "\"Version\"=\"18.0\"\r\n"
                                 "\r\n"
                                 "[HKEY_CURRENT_USER\\SOFTWARE\\Andere]\r\n";

} // namespace

class tst_Registry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void roundTrip();
    void awkwardTexts_data();
    void awkwardTexts();
    void otherValuesKept();
    void newValueBeforeTheNextKey();
    void storeOfTheRegistryEditor();
    void valueStoredTwice();
    void overwriteKeepsOneValue();
    void letterCaseOfNames();
    void missingValue_data();
    void missingValue();
    void defaultStoreLocation();
    void corruptStore_data();
    void corruptStore();
    void garbageNeverCrashes();
    void unwritableStore_data();
    void unwritableStore();
    void storeThatIsNoRegularFile_data();
    void storeThatIsNoRegularFile();

    void access_data();
    void access();

private:
    // The same path in every test; init deletes the file first.
    QString storePath() const { return m_folder.filePath(u"registry.reg"_s); }

    // Lives for the whole run, so folders and files made by one test stay for later ones; only the
    // store file is removed between tests.
    QTemporaryDir m_folder;
};

void tst_Registry::init()
{
    // Each test starts without a store, and resetGlobal keeps a registry set by access from
    // reaching the next test.
    QVERIFY(m_folder.isValid());
    QFile::remove(storePath());
    resetGlobal();
}

void tst_Registry::cleanup()
{
    resetGlobal();
}

void tst_Registry::roundTrip()
{
    // A store that does not exist yet, in a folder that does not exist yet.
    const QString store = m_folder.filePath(u"neu/Kontora/registry.reg"_s);
    // The arguments are sub key (empty means the key path itself), value name, value and a final
    // int that is 0 throughout. Missing parent folders must be created.
    QVERIFY(openKey(store)->write({}, u"KTPfad"_s, u"/srv/kontora/"_s, 0));

    const auto reread = openKey(store);
    QCOMPARE(reread->read({}, u"KTPfad"_s), QVariant(u"/srv/kontora/"_s));
    // A new store gets the header, a blank line, the key and the value, with LF line ends.
    QCOMPARE(readFile(store), "Windows Registry Editor Version 5.00\n"
                              "\n"
                              "[HKEY_CURRENT_USER\\SOFTWARE\\Norvell\\Kontora18]\n"
                              "\"KTPfad\"=\"/srv/kontora/\"\n");
}

void tst_Registry::awkwardTexts_data()
{
    QTest::addColumn<QString>("text");

    // Characters U+0081 to U+009D.
    QString c1;
    for (char16_t c = 0x81; c <= 0x9d; ++c)
        c1 += QChar(c);
    QString controls;
    for (char16_t c = 0; c < 0x20; ++c)
        controls += QChar(c);

    QTest::newRow("empty") << QString();
    QTest::newRow("umlauts") << u"D:\\Büro\\Grüße\\Maß"_s;
    QTest::newRow("C1 controls") << c1;
    QTest::newRow("C0 controls and DEL") << controls + QChar(0x7f);
    QTest::newRow("line breaks") << u"eins\r\nzwei\rdrei\nvier\n"_s;
    QTest::newRow("quotes and backslashes") << u"\"\\\\server\\share\\\" \\\"\\"_s;
    QTest::newRow("escape look-alikes") << u"\\u0041 \\n \\r \\\\"_s;
    // A newline followed by key syntax inside a value must not be read back as a new key and
    // value.
    QTest::newRow("line that looks like a key") << u"\n[HKEY_CURRENT_USER\\X]\n\"a\"=\"b\""_s;
    QTest::newRow("outside the BMP") << u"Emoji 😀 und 𝄞"_s;
    // Unpaired surrogates on both sides of a letter must come back unchanged, both as a value and
    // as a name.
    QTest::newRow("broken surrogates") << QString(QChar(0xd800)) + u"x"_s + QChar(0xdc00);
    QTest::newRow("byte order mark and blanks") << QChar(0xfeff) + u"  Text  \t"_s;
}

void tst_Registry::awkwardTexts()
{
    QFETCH(QString, text);
    // Written first, so the later writes to the same key must keep it.
    QVERIFY(openKey(storePath())->write({}, u"Nachbar"_s, u"vorher"_s, 0));
    QVERIFY(openKey(storePath())->write({}, u"KTPfad"_s, text, 0));
    // The text is also a value name.
    QVERIFY(openKey(storePath())->write({}, text, u"als Name"_s, 0));

    const auto reread = openKey(storePath());
    const auto value = reread->read({}, u"KTPfad"_s);
    QVERIFY(value);
    // The value must come back as a QString, even an empty one.
    QCOMPARE(value->typeId(), QMetaType::QString);
    QCOMPARE(value->toString(), text);
    QCOMPARE(reread->read({}, text), QVariant(u"als Name"_s));
    QCOMPARE(reread->read({}, u"Nachbar"_s), QVariant(u"vorher"_s));
}

void tst_Registry::otherValuesKept()
{
    QVERIFY(writeFile(storePath(), kForeignStore));
    QVERIFY(openKey(storePath())->write({}, u"KTPfad"_s, u"\\\\server\\Kontora\\"_s, 0));

    // The new value goes behind the last value of its key, before the blank line and the next
    // key; every other byte stays, the Windows line ends included.
    QByteArray expected = kForeignStore;
    expected.replace("\"Version\"=\"18.0\"\r\n",
                     "\"Version\"=\"18.0\"\r\n\"KTPfad\"=\"\\\\\\\\server\\\\Kontora\\\\\"\r\n");
    QCOMPARE(readFile(storePath()), expected);

    const auto inst = openKey(storePath(), u"SOFTWARE\\KTInst18"_s);
    QCOMPARE(inst->read({}, u"SQLAdm_CS"_s), QVariant(u"Gq\\r\"8"_s));
    // dword:0000001f is read as the unsigned number 31.
    QCOMPARE(inst->read({}, u"Zaehler"_s), QVariant(31u));
    // The continued hex line is joined to the first, giving five bytes.
    QCOMPARE(inst->read({}, u"Daten"_s), QVariant(QByteArray("\x01\x02\xff\x00\x7f", 5)));
    // hex(7) data comes back as its raw bytes.
    QCOMPARE(inst->read({}, u"Liste"_s), QVariant(QByteArray("A\0\0\0\0\0", 6)));
    // The @ line is the key's default value, read with an empty name.
    QCOMPARE(inst->read({}, QString()), QVariant(u"Standard"_s));
    const auto product = openKey(storePath());
    QCOMPARE(product->read({}, u"Version"_s), QVariant(u"18.0"_s));
    QCOMPARE(product->read({}, u"KTPfad"_s), QVariant(u"\\\\server\\Kontora\\"_s));
}

void tst_Registry::newValueBeforeTheNextKey()
{
    // No blank line separates the two keys here.
    QVERIFY(writeFile(storePath(), "Windows Registry Editor Version 5.00\n"
                                   "\n"
                                   "[HKEY_CURRENT_USER\\SOFTWARE\\Norvell\\Kontora18]\n"
                                   "\"Version\"=\"18.0\"\n"
                                   "[HKEY_CURRENT_USER\\SOFTWARE\\Andere]\n"
                                   "\"Wert\"=\"1\"\n"));
    // The value must still land directly after the key's last value, not at the end of the file.
    QVERIFY(openKey(storePath())->write({}, u"KTPfad"_s, u"/srv/kontora/"_s, 0));
    QCOMPARE(readFile(storePath()), "Windows Registry Editor Version 5.00\n"
                                    "\n"
                                    "[HKEY_CURRENT_USER\\SOFTWARE\\Norvell\\Kontora18]\n"
                                    "\"Version\"=\"18.0\"\n"
                                    "\"KTPfad\"=\"/srv/kontora/\"\n"
                                    "[HKEY_CURRENT_USER\\SOFTWARE\\Andere]\n"
                                    "\"Wert\"=\"1\"\n");
}

void tst_Registry::storeOfTheRegistryEditor()
{
    // What regedit saves: UTF-16 little endian with a byte order mark, CR LF, a blank line at
    // the end.
    const auto utf16 = [](const QString &text) {
        // Encodes as UTF-16 little endian with a byte order mark.
        QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder(text));
    };
    const QString exported = u"Windows Registry Editor Version 5.00\r\n"
                             "\r\n"
                             "[HKEY_CURRENT_USER\\SOFTWARE\\Norvell\\Kontora18]\r\n"
                             "\"Version\"=\"Grüße 😀\"\r\n"
                             "\r\n"_s;
    QVERIFY(writeFile(storePath(), utf16(exported)));

    const auto registry = openKey(storePath());
    // Reading decodes UTF-16, including the surrogate pair of the emoji.
    QCOMPARE(registry->read({}, u"Version"_s), QVariant(u"Grüße 😀"_s));
    QVERIFY(registry->write({}, u"KTPfad"_s, u"D:\\Büro\\"_s, 0));
    // The write keeps UTF-16, the byte order mark, CR LF and the trailing blank line, and inserts
    // the new line after the key's last value.
    QCOMPARE(readFile(storePath()),
             utf16(QString(exported).replace(u"😀\"\r\n"_s,
                                             u"😀\"\r\n\"KTPfad\"=\"D:\\\\Büro\\\\\"\r\n"_s)));
}

void tst_Registry::valueStoredTwice()
{
    // Two lines for one value, in one key and in a key that comes twice: as when such a file is
    // imported, the last one counts, and a write changes that one.
    QVERIFY(writeFile(storePath(), "Windows Registry Editor Version 5.00\n"
                                   "[HKEY_CURRENT_USER\\SOFTWARE\\Norvell\\Kontora18]\n"
                                   "\"KTPfad\"=\"erster\"\n"
                                   "\"ktpfad\"=\"zweiter\"\n"
                                   "[HKEY_CURRENT_USER\\SOFTWARE\\Andere]\n"
                                   "\"KTPfad\"=\"anderer Schlüssel\"\n"
                                   "\"KTPfad\"=\"anderer, zweiter\"\n"
                                   "[HKEY_CURRENT_USER\\Software\\Norvell\\Kontora18]\n"
                                   "\"KTPfad\"=\"dritter\"\n"));
    // Within one key, of two lines for the same name the later one counts.
    QCOMPARE(openKey(storePath(), u"SOFTWARE\\Andere"_s)->read({}, u"KTPfad"_s),
             QVariant(u"anderer, zweiter"_s));
    const auto registry = openKey(storePath());
    // The later section "Software\..." matches the key path regardless of case, so its line
    // outweighs both earlier ones.
    QCOMPARE(registry->read({}, u"KTPfad"_s), QVariant(u"dritter"_s));
    QVERIFY(registry->write({}, u"KTPfad"_s, u"neu"_s, 0));
    // The write changes the line that counted, so the same object reads the new value back.
    QCOMPARE(registry->read({}, u"KTPfad"_s), QVariant(u"neu"_s));
}

void tst_Registry::overwriteKeepsOneValue()
{
    QVERIFY(writeFile(storePath(), kForeignStore));
    const auto registry = openKey(storePath());
    QVERIFY(registry->write({}, u"Version"_s, u"18.1"_s, 0));
    QVERIFY(registry->write({}, u"Version"_s, u"18.2"_s, 0));
    QCOMPARE(registry->read({}, u"Version"_s), QVariant(u"18.2"_s));
    // Two writes leave exactly one line for the name; the line is replaced rather than added
    // again.
    QCOMPARE(readFile(storePath()).count("\"Version\"="), 1);

    // A sub key is a key of its own below the key path.
    QVERIFY(registry->write(u"Neu"_s, u"Version"_s, u"1"_s, 0));
    QCOMPARE(registry->read({}, u"Version"_s), QVariant(u"18.2"_s));
    QCOMPARE(openKey(storePath(), kProductKey + u"\\Neu"_s)->read({}, u"Version"_s),
             QVariant(u"1"_s));
}

void tst_Registry::letterCaseOfNames()
{
    QVERIFY(openKey(storePath())->write({}, u"KTPfad"_s, u"eins"_s, 0));
    // Key path and value names are matched without regard to letter case.
    const auto registry = openKey(storePath(), u"software\\NORVELL\\kontora18"_s);
    QCOMPARE(registry->read({}, u"ktpfad"_s), QVariant(u"eins"_s));
    QVERIFY(registry->write({}, u"KTPFAD"_s, u"zwei"_s, 0));
    QCOMPARE(openKey(storePath())->read({}, u"KTPfad"_s), QVariant(u"zwei"_s));
    // The write through the differently cased path reuses the existing section rather than adding
    // a second one.
    QCOMPARE(readFile(storePath()).count("Kontora18]"), 1);
}

void tst_Registry::missingValue_data()
{
    // An empty row value means no file is written, so the store does not exist.
    QTest::addColumn<QByteArray>("store"); // empty: no file at all
    QTest::addColumn<QString>("keyPath");
    QTest::addColumn<QVariant>("defaultValue");

    QTest::newRow("no store") << QByteArray() << kProductKey << QVariant();
    QTest::newRow("no store, default") << QByteArray() << kProductKey << QVariant(u"C:\\"_s);
    QTest::newRow("no key") << kForeignStore << u"SOFTWARE\\Fehlt"_s << QVariant();
    QTest::newRow("key without the value") << kForeignStore << kProductKey << QVariant(7);
    QTest::newRow("key without values") << kForeignStore << u"SOFTWARE\\Andere"_s << QVariant();
    // A UTF-8 byte order mark before the header is accepted; the key exists but has no values, so
    // the default is returned.
    QTest::newRow("byte order mark")
        << QByteArray("\xef\xbb\xbfWindows Registry Editor Version 5.00\r\n\r\n"
                      "[HKEY_CURRENT_USER\\SOFTWARE\\Norvell\\Kontora18]\r\n")
        << kProductKey << QVariant(u"C:\\"_s);
}

void tst_Registry::missingValue()
{
    QFETCH(QByteArray, store);
    QFETCH(QString, keyPath);
    QFETCH(QVariant, defaultValue);
    if (!store.isEmpty())
        QVERIFY(writeFile(storePath(), store));

    // read gives an optional. For an absent store or a missing key or value it holds the given
    // default, an invalid QVariant when none is given.
    const auto value = openKey(storePath(), keyPath)->read({}, u"KTPfad"_s, defaultValue);
    QVERIFY(value);
    QCOMPARE(*value, defaultValue);
}

void tst_Registry::defaultStoreLocation()
{
    // Saved so the variable can be restored, or removed again if it was unset.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
    const QString expected = m_folder.filePath(u"Kontora/registry.reg"_s);
    // The default store lies at a fixed relative path below XDG_CONFIG_HOME.
    QCOMPARE(Registry::defaultStoreFile(), expected);
    // An empty store path makes Registry use defaultStoreFile.
    QVERIFY(openKey({})->write({}, u"KTPfad"_s, u"/srv/kontora/"_s, 0));
    QVERIFY(readFile(expected).contains("\"KTPfad\"=\"/srv/kontora/\""));
    if (previous.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previous);
}

void tst_Registry::corruptStore_data()
{
    QTest::addColumn<QByteArray>("store");

    // A valid header and key that the bad lines below follow.
    const QByteArray head = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\"
                            "SOFTWARE\\Norvell\\Kontora18]\n";
    QTest::newRow("no header") << QByteArray("[HKEY_CURRENT_USER\\SOFTWARE]\n\"a\"=\"b\"\n");
    QTest::newRow("only blanks") << QByteArray("\n\n");
    // A lone byte 0xfc does not form valid UTF-8.
    QTest::newRow("not UTF-8") << head + "\"KTPfad\"=\"B\xfcro\"\n";
    QTest::newRow("value outside a key")
        << QByteArray("Windows Registry Editor Version 5.00\n\"KTPfad\"=\"x\"\n");
    QTest::newRow("unterminated text") << head + "\"KTPfad\"=\"C:\\\\Daten\n";
    // \D is not a known escape.
    QTest::newRow("unknown escape") << head + "\"KTPfad\"=\"C:\\Daten\"\n";
    QTest::newRow("short unicode escape") << head + "\"KTPfad\"=\"\\u12\"\n";
    QTest::newRow("text after the value") << head + "\"KTPfad\"=\"a\"b\n";
    QTest::newRow("no equals sign") << head + "\"KTPfad\" \"a\"\n";
    // A dword needs eight hex digits, as in dword:0000001f.
    QTest::newRow("short dword") << head + "\"Zahl\"=dword:1f\n";
    QTest::newRow("bad hex byte") << head + "\"Daten\"=hex:01,g2\n";
    // A trailing backslash promises another line that never comes.
    QTest::newRow("continuation at the end") << head + "\"Daten\"=hex:01,\\\n";
    QTest::newRow("unknown type") << head + "\"Daten\"=qword:1\n";
    QTest::newRow("stray line") << head + "KTPfad=C:\\Daten\n";
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff\xfe", 5);
}

void tst_Registry::corruptStore()
{
    QFETCH(QByteArray, store);
    QVERIFY(writeFile(storePath(), store));

    const auto registry = openKey(storePath());
    // nullopt even though a default is given: the default applies only to stores that could be
    // read.
    QCOMPARE(registry->read({}, u"KTPfad"_s, u"Vorgabe"_s), std::nullopt);
    // A store that is not understood is not replaced: its content may still matter to someone.
    QVERIFY(!registry->write({}, u"KTPfad"_s, u"/srv/kontora/"_s, 0));
    // The file keeps its exact bytes after the refused write.
    QCOMPARE(readFile(storePath()), store);
}

void tst_Registry::garbageNeverCrashes()
{
    // Random bytes, and a valid store with bytes flipped, cut or doubled.
    QRandomGenerator random(20181);
    QByteArray valid = kForeignStore;
    // Works on the LF-only form of the foreign store.
    valid.replace("\r", "");
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        // Every fourth round uses 0 to 299 random bytes; the others change the valid store.
        if (round % 4 == 0) {
            bytes.resize(random.bounded(300));
            for (char &byte : bytes)
                byte = char(random.bounded(256));
        } else {
            bytes = valid;
            // One to four changes, each one overwriting a byte, cutting the rest off, or
            // duplicating up to 19 bytes at the chosen position.
            const int changes = 1 + random.bounded(4);
            for (int i = 0; i < changes; ++i) {
                const int at = random.bounded(int(bytes.size()));
                switch (random.bounded(3)) {
                case 0:
                    bytes[at] = char(random.bounded(256));
                    break;
                case 1:
                    bytes.truncate(at);
                    break;
                default:
                    bytes.insert(at, bytes.mid(at, random.bounded(20)));
                    break;
                }
                // An empty buffer has no position left to pick, so no further changes are made.
                if (bytes.isEmpty())
                    break;
            }
        }
        QVERIFY(writeFile(storePath(), bytes));
        const auto registry = openKey(storePath(), u"SOFTWARE\\KTInst18"_s);
        const auto value = registry->read({}, u"SQLAdm_CS"_s);
        // Whatever the store says, writing and reading again agree with each other.
        if (value && registry->write({}, u"SQLAdm_CS"_s, u"neu"_s, 0))
            QCOMPARE(registry->read({}, u"SQLAdm_CS"_s), QVariant(u"neu"_s));
    }
}

void tst_Registry::unwritableStore_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<bool>("readable");

    // Permission bits do not stop root, so the store is made impossible instead.
    QTest::newRow("store is a folder") << u"Ordner"_s << false;
    // A parent that is a file: the store cannot exist, so a read finds nothing and gives the
    // default, while a write cannot create it.
    QTest::newRow("store below a file") << u"Datei.txt/registry.reg"_s << true;
}

void tst_Registry::unwritableStore()
{
    QFETCH(QString, store);
    QFETCH(bool, readable);
    // mkpath also succeeds when the folder is already there from an earlier row.
    QVERIFY(QDir(m_folder.path()).mkpath(u"Ordner"_s));
    QVERIFY(writeFile(m_folder.filePath(u"Datei.txt"_s), "Inhalt"));

    const auto registry = openKey(m_folder.filePath(store));
    QVERIFY(!registry->write({}, u"KTPfad"_s, u"/srv/kontora/"_s, 0));
    QCOMPARE(registry->read({}, u"KTPfad"_s).has_value(), readable);
    // The failed write must not touch the file that stands where a parent folder would be.
    QCOMPARE(readFile(m_folder.filePath(u"Datei.txt"_s)), "Inhalt");
}

void tst_Registry::storeThatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("pipe") << u"pipe"_s;
    QTest::newRow("link to an endless device") << u"/dev/zero"_s;
    QTest::newRow("link to a pipe") << u"link to pipe"_s;
    QTest::newRow("larger than any store") << u"large"_s;
}

void tst_Registry::storeThatIsNoRegularFile()
{
    QFETCH(QString, kind);
    const QString store = storePath();
    const QString pipe = m_folder.filePath(u"pipe"_s);
    QFile::remove(pipe);
    // A named pipe is made for every row and removed at the end, even where only the link rows use
    // it.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    if (kind == u"pipe") {
        QVERIFY(QFile::rename(pipe, store));
    } else if (kind == u"link to pipe") {
        QVERIFY(QFile::link(pipe, store));
    } else if (kind == u"large") {
        // A store that would be understood, but is larger than the bound.
        QFile file(store);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Windows Registry Editor Version 5.00\n"
                   "[HKEY_CURRENT_USER\\SOFTWARE\\Norvell\\Kontora18]\n"
                   "\"KTPfad\"=\"/srv/kontora/\"\n;");
        // kMaxFileSize filler bytes after the ';' extend the comment line, so the file is valid
        // but larger than the bound.
        file.write(QByteArray(RegistryStore::kMaxFileSize, 'x'));
        file.write("\n");
    } else {
        // Any other kind is a path; the store becomes a symbolic link to it, here /dev/zero.
        QVERIFY(QFile::link(kind, store));
    }
    const QFileInfo before(store);

    // Unreadable at once, without waiting for a writer or reading without end.
    const auto registry = openKey(store);
    // Read refuses such a store with nullopt.
    QCOMPARE(registry->read({}, u"KTPfad"_s), std::nullopt);
    QVERIFY(!registry->write({}, u"KTPfad"_s, u"neu"_s, 0));
    const QFileInfo after(store);
    // The refused write must neither replace the link nor change what is there.
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.size(), before.size());
    QFile::remove(pipe);
}

void tst_Registry::access_data()
{
    // For the other rows the store is a name in the shared folder.
    QTest::addColumn<QString>("store"); // empty: no registry object at all
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<bool>("writeFails");

    // With no registry object set, global().registry stays as resetGlobal left it.
    QTest::newRow("no registry object") << QString() << QByteArray() << true << true;
    QTest::newRow("garbage store")
        << u"registry.reg"_s << QByteArray("\x01\x02 kaputt") << true << true;
    QTest::newRow("store is a folder") << u"Ordner"_s << QByteArray() << true << true;
    QTest::newRow("store below a file")
        << u"Datei.txt/registry.reg"_s << QByteArray() << false << true;
    QTest::newRow("good store") << u"registry.reg"_s << QByteArray() << false << false;
}

void tst_Registry::access()
{
    QFETCH(QString, store);
    QFETCH(QByteArray, content);
    QFETCH(bool, readFails);
    QFETCH(bool, writeFails);
    QVERIFY(QDir(m_folder.path()).mkpath(u"Ordner"_s));
    QVERIFY(writeFile(m_folder.filePath(u"Datei.txt"_s), "Inhalt"));
    if (!content.isEmpty())
        QVERIFY(writeFile(m_folder.filePath(store), content));
    // Holds the scripted dialog handler whose recorded requests are compared at the end.
    const TestModule dialogs;
    if (!store.isEmpty())
        global().registry = openKey(m_folder.filePath(store));

    // LeseRegistry gives an invalid QVariant when reading fails and the default when only the
    // value is missing.
    const QVariant read = LeseRegistry(u"KTPfad"_s, u"Vorgabe"_s);
    QCOMPARE(read, readFails ? QVariant() : QVariant(u"Vorgabe"_s));
    QCOMPARE(SchreibeRegistry(u"KTPfad"_s, u"/srv/kontora/"_s, 0), !writeFails);
    if (!writeFails)
        QCOMPARE(LeseRegistry(u"KTPfad"_s), QVariant(u"/srv/kontora/"_s));

    QList<Platform::Request> expected;
    // Failures raise a critical message box with fixed text; read and write differ only in id and
    // title.
    const auto message = [](const QString &id, const QString &title) {
        return Platform::Request{Platform::Request::Kind::MessageBox, id,
                                 u"Zugriffsfehler auf Registry"_s,    title,
                                 Platform::MsgStyle::Critical,        {}};
    };
    if (readFails)
        expected.append(message(u"registry.read"_s, u"Key-Zugriffsfehler 2"_s));
    if (writeFails)
        expected.append(message(u"registry.write"_s, u"Key-Zugriffsfehler 4"_s));
    // Exactly one request per failed operation, read before write. The read-back after a good
    // write raises none.
    QCOMPARE(dialogs.requests().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const Platform::Request &got = dialogs.requests().at(i);
        QCOMPARE(got.kind, expected.at(i).kind);
        QCOMPARE(got.id, expected.at(i).id);
        QCOMPARE(got.text, expected.at(i).text);
        QCOMPARE(got.title, expected.at(i).title);
        QCOMPARE(got.style, expected.at(i).style);
    }
}

QTEST_GUILESS_MAIN(tst_Registry)
#include "tst_registry.moc"
