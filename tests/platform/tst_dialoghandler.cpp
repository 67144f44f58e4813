// The dialog handler in scripted mode: typed automatic answers per kind of request, and the
// default action for every kind when no answer was given; and the request log, which sees what a
// person answered as well.

#include "platform/dialoghandler.h"
#include "testmodule.h"

#include <QTest>

#include <memory>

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
    void desktopAnswersAreLogged();
};

namespace {

// The desktop as a person answers it: No to every question, a folder, nothing opened.
class PersonAnswering : public Platform::Presenter
{
public:
    Answer messageBox(const Platform::Request &) override { return Answer::No; }
    QString saveFileName(const Platform::Request &) override { return {}; }
    QString chooseFolder(const Platform::Request &) override
    {
        return QStringLiteral("/srv/daten");
    }
    bool openDocument(const Platform::Request &) override { return false; }
    bool startProgram(const Platform::Request &) override { return true; }
};

} // namespace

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

// Unscripted, the desktop answers; the request log sees each answer all the same, so that the
// run's log keeps what the person was asked and said. Nothing is recorded as a scripted request.
void tst_DialogHandler::desktopAnswersAreLogged()
{
    DialogHandler &handler = DialogHandler::instance();
    handler.reset();
    handler.setPresenter(std::make_unique<PersonAnswering>());
    QStringList logged;
    handler.setRequestLog([&logged](const Platform::Request &request, const QString &answer) {
        logged.append(request.id + u'=' + answer);
    });

    QCOMPARE(handler.messageBox(QStringLiteral("frage"), {}, {}, YesNo), Answer::No);
    QCOMPARE(handler.saveFileName(QStringLiteral("datei"), {}, {}, {}), QString());
    QCOMPARE(handler.chooseFolder(QStringLiteral("ordner"), {}, {}), QStringLiteral("/srv/daten"));
    QVERIFY(!handler.openDocument(QStringLiteral("link"), QStringLiteral("/srv")));
    QVERIFY(handler.startProgram(QStringLiteral("start"), {}, {}, Platform::ShowState::Normal));
    QCOMPARE(logged.join(u' '), QStringLiteral("frage=Nein datei=abgebrochen ordner=/srv/daten "
                                               "link=nein start=ja"));
    QVERIFY(handler.requests().isEmpty());
    handler.setPresenter(nullptr);
    handler.reset();
}

QTEST_GUILESS_MAIN(tst_DialogHandler)
#include "tst_dialoghandler.moc"
