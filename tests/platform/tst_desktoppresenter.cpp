/*
 * Drives Platform::DesktopPresenter::messageBox against real QMessageBox windows and checks both
 * the returned Answer and what the box showed. messageBox blocks in the box's modal loop, so each
 * test first arms pressWhenShown. Its polling timer fires inside that loop, copies the active
 * modal box's icon, buttons, text and format into a Seen, and then presses a button or Return. The
 * data rows map MsgStyle flag combinations to the expected icon, button set and answer. They also
 * check that carriage returns reach the box as line breaks and that text is always shown as plain
 * text.
 */
#include "platform/desktoppresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using Platform::Answer;
using Platform::MsgStyle::Critical;
using Platform::MsgStyle::Exclamation;
using Platform::MsgStyle::Information;
using Platform::MsgStyle::Question;
using Platform::MsgStyle::SetForeground;
using Platform::MsgStyle::YesNo;

// These registrations let the data columns below carry these types through QTest::addColumn and
// QFETCH.
Q_DECLARE_METATYPE(QMessageBox::Icon)
Q_DECLARE_METATYPE(QMessageBox::StandardButtons)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)
Q_DECLARE_METATYPE(Platform::Answer)

namespace {

// What a person saw in the message box before pressing one of its buttons.
struct Seen
{
    // Stays false if no modal box ever appeared. The tests check it, so a right return value alone
    // cannot make a row pass.
    bool shown = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

// Presses button in the next message box that opens, or Return for NoButton, and notes what it
// showed.
void pressWhenShown(QMessageBox::StandardButton button, Seen *seen)
{
    // Heap-allocated with no parent; once it has handled one box it stops and deletes itself with
    // deleteLater.
    auto *timer = new QTimer;
    // Polls every 10 ms because the box opens only after this function has returned and messageBox
    // has entered its modal loop.
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, button, seen] {
        // Before the box is up, activeModalWidget may be null or some other widget; the tick then
        // does nothing and waits for the next one.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        *seen = {true, box->icon(), box->standardButtons(), box->text(), box->textFormat()};
        // Stopping before the click means only the first box that appears is handled and recorded.
        timer->stop();
        timer->deleteLater();
        // NoButton stands for pressing Return, which takes whatever the box made its default
        // button; returnTakesTheDefaultButton depends on this.
        if (button == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Return);
        else if (QAbstractButton *target = box->button(button))
            target->click();
    });
    timer->start();
}

} // namespace

// Each test slot is paired with a data slot whose rows it runs once each.
class tst_DesktopPresenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messageBox_data();
    void messageBox();
    void returnTakesTheDefaultButton_data();
    void returnTakesTheDefaultButton();
};

void tst_DesktopPresenter::messageBox_data()
{
    // An int because MsgStyle values are combined with | into one style, as in SetForeground |
    // Question | YesNo.
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<QMessageBox::StandardButton>("press");
    QTest::addColumn<Answer>("answer");

    // Buttons are compared as a whole flag set, so a YesNo row passes only if exactly Yes and No
    // are shown.
    const QMessageBox::StandardButtons ok = QMessageBox::Ok;
    const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
    // Each \r in the request text must arrive as \n, the doubled one included, which leaves an
    // empty line.
    QTest::newRow("critical, carriage returns")
        << Critical << u"Zeile 1\rZeile 2\r\rZeile 4"_s << QMessageBox::Critical << ok
        << u"Zeile 1\nZeile 2\n\nZeile 4"_s << QMessageBox::Ok << Answer::Ok;
    QTest::newRow("warning in the foreground")
        << (SetForeground | Exclamation) << u"Achtung"_s << QMessageBox::Warning << ok
        << u"Achtung"_s << QMessageBox::Ok << Answer::Ok;
    QTest::newRow("information in the foreground")
        << (SetForeground | Information) << u"Hinweis"_s << QMessageBox::Information << ok
        << u"Hinweis"_s << QMessageBox::Ok << Answer::Ok;
    QTest::newRow("question, yes")
        << (SetForeground | Question | YesNo) << u"Weiter?"_s << QMessageBox::Question << yesNo
        << u"Weiter?"_s << QMessageBox::Yes << Answer::Yes;
    QTest::newRow("question, no") << (SetForeground | Question | YesNo) << u"Weiter?"_s
                                  << QMessageBox::Question << yesNo << u"Weiter?"_s
                                  << QMessageBox::No << Answer::No;
    // The tags and entities must appear verbatim in shownText; that holds only because the box
    // uses Qt::PlainText, which every row checks.
    QTest::newRow("markup in a path stays text")
        << Exclamation << u"<b>/srv/Büro</b> fehlt\r&lt;i&gt;"_s << QMessageBox::Warning << ok
        << u"<b>/srv/Büro</b> fehlt\n&lt;i&gt;"_s << QMessageBox::Ok << Answer::Ok;
}

void tst_DesktopPresenter::messageBox()
{
    QFETCH(int, style);
    QFETCH(QString, text);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QString, shownText);
    QFETCH(QMessageBox::StandardButton, press);
    QFETCH(Answer, answer);

    Platform::DesktopPresenter presenter;
    Seen seen;
    // Must be armed before the call below, which does not return until a button is pressed.
    pressWhenShown(press, &seen);
    // The fields are kind, id, text, title, style and an empty last member.
    const Platform::Request request{
        Platform::Request::Kind::MessageBox, u"test.box"_s, text, u"Titel"_s, style, {}};

    QCOMPARE(presenter.messageBox(request), answer);
    QVERIFY(seen.shown);
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.buttons, buttons);
    QCOMPARE(seen.text, shownText);
    // Expected in every row, not just the markup one.
    QCOMPARE(seen.format, Qt::PlainText);
}

void tst_DesktopPresenter::returnTakesTheDefaultButton_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<Answer>("answer");
    // Without a DefaultButton flag, Return gives Yes; adding DefaultButton2 makes the second
    // button, No, the default.
    QTest::newRow("Ja the default") << (SetForeground | Question | YesNo) << Answer::Yes;
    QTest::newRow("Nein the default")
        << (SetForeground | Question | YesNo | Platform::MsgStyle::DefaultButton2) << Answer::No;
}

// A question whose safe answer is No has No as its default button: Return answers No.
void tst_DesktopPresenter::returnTakesTheDefaultButton()
{
    QFETCH(int, style);
    QFETCH(Answer, answer);
    Platform::DesktopPresenter presenter;
    Seen seen;
    // NoButton makes the helper press Return instead of clicking, so the answer shows which button
    // was the default.
    pressWhenShown(QMessageBox::NoButton, &seen);
    const Platform::Request request{
        Platform::Request::Kind::MessageBox, u"test.box"_s, u"Beenden?"_s, u"Titel"_s, style, {}};
    QCOMPARE(presenter.messageBox(request), answer);
    QVERIFY(seen.shown);
}

QTEST_MAIN(tst_DesktopPresenter)
#include "tst_desktoppresenter.moc"
