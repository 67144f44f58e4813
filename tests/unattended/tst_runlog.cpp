// The log of a run in process: which paths it takes, the copy's progress as the quiet view writes
// it, one line per step reached rather than one per second, and the requests to a person.

#include "platform/dialoghandler.h"
#include "readfile.h"
#include "setup/copyreport.h"
#include "setup/sharedprogress.h"
#include "unattended/quietview.h"
#include "unattended/runlog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Platform::Request)

class tst_RunLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paths_data();
    void paths();
    void progressPerStep();
    void requests_data();
    void requests();
};

void tst_RunLog::paths_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("taken");
    QTest::newRow("new file") << u"new file"_s << true;
    QTest::newRow("existing file, appended") << u"existing file"_s << true;
    QTest::newRow("link to a file") << u"link to a file"_s << true;
    QTest::newRow("FIFO without a reader") << u"fifo"_s << false;
    QTest::newRow("FIFO with a reader") << u"fifo with reader"_s << false;
    QTest::newRow("device") << u"device"_s << false;
    QTest::newRow("directory") << u"directory"_s << false;
    QTest::newRow("missing folder") << u"missing folder"_s << false;
}

// Only a regular file is a log; anything else is refused at once, and a line then goes to
// standard error only.
void tst_RunLog::paths()
{
    QFETCH(QString, kind);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    QString path = dir.filePath(u"InstAssist.log"_s);
    const QByteArray native = QFile::encodeName(path);
    int reader = -1;
    if (kind == u"existing file") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier\n");
    } else if (kind == u"link to a file") {
        QVERIFY(QFile(dir.filePath(u"target.log"_s)).open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(dir.filePath(u"target.log"_s), path));
    } else if (kind.startsWith(u"fifo")) {
        QCOMPARE(mkfifo(native.constData(), 0600), 0);
        if (kind == u"fifo with reader")
            reader = ::open(native.constData(), O_RDONLY | O_NONBLOCK);
    } else if (kind == u"device") {
        path = u"/dev/null"_s;
    } else if (kind == u"directory") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == u"missing folder") {
        path = dir.filePath(u"fehlt/InstAssist.log"_s);
    }

    RunLog log;
    QCOMPARE(log.open(path), taken);
    log.write(u"Zeile 1\r\rZeile 2"_s);
    if (reader >= 0)
        ::close(reader);
    QVERIFY(!log.failed());
    QCOMPARE(log.fileName(), taken ? path : QString());
    if (!taken)
        return;
    const QString text = QString::fromUtf8(readFile(path));
    QVERIFY2(text.endsWith(u" Zeile 1 |  | Zeile 2\n"_s), qPrintable(text));
    QCOMPARE(text.startsWith(u"earlier\n"_s), kind == u"existing file");
}

// While one step takes seconds (a large file), its line is written once; each new step gets
// its own line.
void tst_RunLog::progressPerStep()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"InstAssist.log"_s);
    RunLog log;
    QVERIFY(log.open(path));
    QuietView view(log);
    SharedProgress progress;
    progress.setMaximum(40);
    progress.step(3);
    view.copyStarted(progress);
    QTest::qWait(3500);
    progress.step(4);
    QTest::qWait(1500);
    view.copyFinished({});

    const QString text = QString::fromUtf8(readFile(path));
    QCOMPARE(text.count(u"Schritt 3 von 40"_s), 1);
    QCOMPARE(text.count(u"Schritt 4 von 40"_s), 1);
    QCOMPARE(text.count(u"Schritt "_s), 2);
}

void tst_RunLog::requests_data()
{
    using Kind = Platform::Request::Kind;
    QTest::addColumn<Platform::Request>("request");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("line");
    QTest::newRow("message") << Platform::Request{Kind::MessageBox, u"a.b"_s, u"Text\rZeile 2"_s,
                                                  u"Titel"_s,       65584,    {}}
                             << u"OK"_s << u"Meldung [a.b] Titel: Text | Zeile 2"_s;
    QTest::newRow("question") << Platform::Request{Kind::MessageBox,     u"frage"_s,
                                                   u"Wirklich?"_s,       u"Titel"_s,
                                                   4 + 32 + 256 + 65536, {}}
                              << u"Nein"_s << u"Meldung [frage] Titel: Wirklich? -> Nein"_s;
    QTest::newRow("folder")
        << Platform::Request{Kind::ChooseFolder, u"lnkNetzDir"_s, {}, u"Bitte wählen:"_s, 0,
                             u"C:\\"_s}
        << u"/srv/Kontora"_s << u"Anfrage [lnkNetzDir] Bitte wählen: -> /srv/Kontora"_s;
    QTest::newRow("link")
        << Platform::Request{Kind::OpenDocument, u"hovAppPath"_s, u"/opt/k/"_s, {}, 0, {}}
        << u"nein"_s << u"Anfrage [hovAppPath] /opt/k/ -> nein"_s;
}

// Each request is one line: a message with its id, title and text, and an answer only where it
// asked something; any other hand-off with what it handed over and what came back.
void tst_RunLog::requests()
{
    QFETCH(Platform::Request, request);
    QFETCH(QString, answer);
    QFETCH(QString, line);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"InstAssist.log"_s);
    RunLog log(false);
    QVERIFY(log.open(path));
    log.writeRequest(request, answer);
    const QString text = QString::fromUtf8(readFile(path));
    QVERIFY2(text.endsWith(u' ' + line + u'\n'), qPrintable(text));
    QCOMPARE(text.count(u'\n'), 1);
}

QTEST_GUILESS_MAIN(tst_RunLog)
#include "tst_runlog.moc"
