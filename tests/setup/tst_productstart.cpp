// What the completion page's start button starts, without the window.

#include "setup/productstart.h"
#include "testmodule.h"

#include <QTest>

using Platform::Request;

// Runs startProduct against a test module that records each platform request, so the test can
// check the start command it builds without starting a program.
class tst_ProductStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsTheProgram_data();
    void startsTheProgram();
};

// Whether the set-up was started from the administration program decides which program file is
// started; both live in the same product directory.
void tst_ProductStart::startsTheProgram_data()
{
    QTest::addColumn<bool>("startedFromAdmin");
    QTest::addColumn<QString>("program");

    QTest::newRow("from the product's set-up") << false << QStringLiteral("Kontora.exe");
    QTest::newRow("from the administration program") << true << QStringLiteral("KontoraAdmin.exe");
}

void tst_ProductStart::startsTheProgram()
{
    QFETCH(bool, startedFromAdmin);
    QFETCH(QString, program);
    TestModule module;
    Global &state = global();
    // The product directory ends in a separator, so the expected command line is a plain join,
    // e.g. "C:\Programme\Kontora\" + "Kontora.exe".
    state.productDir = QStringLiteral("C:\\Programme\\Kontora\\");
    state.startedFromAdmin = startedFromAdmin;

    startProduct(state);

    // startProduct must issue exactly one request: the program path, its working folder and the
    // window show state.
    QCOMPARE(module.requests().size(), 1);
    const Request &start = module.requests().constFirst();
    QCOMPARE(start.kind, Request::Kind::StartProgram);
    QCOMPARE(start.id, QStringLiteral("cmdStartKontora"));
    QCOMPARE(start.text, state.productDir + program);
    QCOMPARE(start.folder, state.productDir);
    QCOMPARE(start.style, int(Platform::ShowState::MinimizedActive));
}

QTEST_GUILESS_MAIN(tst_ProductStart)
#include "tst_productstart.moc"
