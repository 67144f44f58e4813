// The log of the set-up without a window in process: which paths it takes, and the copy's
// progress as the quiet view writes it, one line per step reached rather than one per second.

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

class tst_RunLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paths_data();
    void paths();
    void progressPerStep();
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

QTEST_GUILESS_MAIN(tst_RunLog)
#include "tst_runlog.moc"
