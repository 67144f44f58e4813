// The dialog handler in scripted mode: typed automatic answers per kind of request, and the
// default action for every kind when no answer was given.

#include "platform/dialoghandler.h"
#include "testmodule.h"

#include <QTest>

using Platform::Answer;
using Platform::DialogHandler;
using Platform::MsgStyle::Exclamation;
using Platform::MsgStyle::YesNo;

class tst_DialogHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultAction_data();
    void defaultAction();
    void automaticAnswers();
};

void tst_DialogHandler::defaultAction_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<Answer>("okBox");
    QTest::addColumn<Answer>("yesNoBox");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("started");
    QTest::newRow("accept") << true << Answer::Ok << Answer::Yes
                            << QStringLiteral("/srv/KTClient.cfg") << true;
    QTest::newRow("reject") << false << Answer::Cancel << Answer::No << QString() << false;
}

void tst_DialogHandler::defaultAction()
{
    QFETCH(bool, accept);
    QFETCH(Answer, okBox);
    QFETCH(Answer, yesNoBox);
    QFETCH(QString, path);
    QFETCH(bool, started);
    TestModule dialogs;
    DialogHandler &handler = dialogs.handler();
    handler.setDefaultAction(accept ? DialogHandler::DefaultAction::Accept
                                    : DialogHandler::DefaultAction::Reject);

    QCOMPARE(handler.messageBox(QStringLiteral("a"), {}, {}, Exclamation), okBox);
    QCOMPARE(handler.messageBox(QStringLiteral("b"), {}, {}, YesNo), yesNoBox);
    QCOMPARE(handler.saveFileName(QStringLiteral("c"), {}, QStringLiteral("/srv/KTClient.cfg"), {}),
             path);
    QCOMPARE(handler.chooseFolder(QStringLiteral("d"), {}, QStringLiteral("/srv/KTClient.cfg")),
             path);
    QCOMPARE(handler.openDocument(QStringLiteral("e"), QStringLiteral("/srv")), started);
    QCOMPARE(handler.startProgram(QStringLiteral("f"), QStringLiteral("/srv/Kontora.exe"),
                                  QStringLiteral("/srv"), Platform::ShowState::Normal),
             started);
    QCOMPARE(dialogs.requests().size(), 6);
}

// An automatic answer counts only for its own id, and the same id can answer each kind. The
// request log sees each request with the answer it got.
void tst_DialogHandler::automaticAnswers()
{
    TestModule dialogs;
    DialogHandler &handler = dialogs.handler();
    QStringList logged;
    handler.setRequestLog([&logged](const Platform::Request &request, const QString &answer) {
        logged.append(request.id + u'=' + answer);
    });
    handler.setDefaultAction(DialogHandler::DefaultAction::Reject);
    handler.setAutomaticAnswer(QStringLiteral("frage"), Answer::Yes);
    handler.setAutomaticPath(QStringLiteral("ordner"), QStringLiteral("/srv/daten"));
    handler.setAutomaticPath(QStringLiteral("abbruch"), QString());
    handler.setAutomaticResult(QStringLiteral("start"), true);

    QCOMPARE(handler.messageBox(QStringLiteral("frage"), {}, {}, YesNo), Answer::Yes);
    QCOMPARE(handler.messageBox(QStringLiteral("andere"), {}, {}, YesNo), Answer::No);
    QCOMPARE(handler.chooseFolder(QStringLiteral("ordner"), {}, QStringLiteral("C:\\")),
             QStringLiteral("/srv/daten"));
    QCOMPARE(handler.saveFileName(QStringLiteral("ordner"), {}, {}, {}),
             QStringLiteral("/srv/daten"));
    handler.setDefaultAction(DialogHandler::DefaultAction::Accept);
    QCOMPARE(handler.chooseFolder(QStringLiteral("abbruch"), {}, QStringLiteral("C:\\")),
             QString());
    handler.setDefaultAction(DialogHandler::DefaultAction::Reject);
    QVERIFY(handler.startProgram(QStringLiteral("start"), {}, {}, Platform::ShowState::Normal));
    QVERIFY(!handler.openDocument(QStringLiteral("anders"), {}));
    QCOMPARE(logged.join(u' '), QStringLiteral("frage=Ja andere=Nein ordner=/srv/daten "
                                               "ordner=/srv/daten abbruch=abgebrochen start=ja "
                                               "anders=nein"));
}

QTEST_GUILESS_MAIN(tst_DialogHandler)
#include "tst_dialoghandler.moc"
