#include "platform/dialogfont.h"
#include "testmodule.h"
#include "wizard/controls/commondialog.h"
#include "wizard/controls/flatedit.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/label.h"
#include "wizard/controls/markup.h"
#include "wizard/controls/progressbar.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/wartecursor.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

namespace {

const QString kHeader = QStringLiteral(
    "<?xml version='1.0' encoding='windows-1252'?><Border BorderThickness='1' "
    "BorderBrush='#ecc101'><Border.Background><LinearGradientBrush EndPoint='0, 00' "
    "StartPoint='0, 1'><GradientStop Color='#feda27' Offset='0'/><GradientStop Color='#fff6b1' "
    "Offset='1'/></LinearGradientBrush></Border.Background><TextBlock Text='Moment bitte...' "
    "VerticalAlignment='Center' FontQuality='ClearType' Foreground='#994822' FontWeight='Bold' "
    "FontSize='12' Margin='6,2,0,2'/></Border>");

bool near(QRgb a, QColor b, int tolerance = 6)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance &&
           qAbs(qBlue(a) - b.blue()) <= tolerance;
}

int pixelsNear(const QImage &image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += near(image.pixel(x, y), colour, 40) ? 1 : 0;
    return count;
}

} // namespace

// The form's own controls, each on its own.
class tst_Controls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void headerMarkupIsRead();
    void plainCaptions_data();
    void plainCaptions();
    void headerBarIsDrawnFromMarkup();
    void progressBar_data();
    void progressBar();
    void linkActivation_data();
    void linkActivation();
    void buttonKeys_data();
    void buttonKeys();
    void focusShows_data();
    void focusShows();
    void linkFollowsCaption();
    void linkShortensLongCaption();
    void linkColourUnderMouse();
    void passwordMask();
    void dialogFilter_data();
    void dialogFilter();
    void folderDialog_data();
    void folderDialog();
    void saveDialog();
    void waitCursor();
};

// As the start-up does before it shows the form.
void tst_Controls::initTestCase()
{
    QApplication::setFont(Platform::dialogFont());
}

void tst_Controls::headerMarkupIsRead()
{
    const auto markup = LabelMarkup::parse(kHeader);
    QVERIFY(markup);
    QCOMPARE(markup->borderThickness, 1.0);
    QCOMPARE(markup->borderBrush, QColor(0xec, 0xc1, 0x01));
    QVERIFY(markup->hasGradient);
    QCOMPARE(markup->gradientStart, QPointF(0, 1));
    QCOMPARE(markup->gradientEnd, QPointF(0, 0)); // written "0, 00"
    QCOMPARE(markup->gradientStops.size(), 2);
    QCOMPARE(markup->gradientStops[0].second, QColor(0xfe, 0xda, 0x27));
    QCOMPARE(markup->gradientStops[1].second, QColor(0xff, 0xf6, 0xb1));
    QCOMPARE(markup->text, QStringLiteral("Moment bitte..."));
    QCOMPARE(markup->foreground, QColor(0x99, 0x48, 0x22));
    QVERIFY(markup->bold);
    QCOMPARE(markup->fontSize, 12.0);
    QCOMPARE(markup->margin, QMargins(6, 2, 0, 2));
    QCOMPARE(markup->verticalAlignment, Qt::Alignment(Qt::AlignVCenter));
}

void tst_Controls::plainCaptions_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("line break") << QStringLiteral("Zeile 1\r\nZeile 2")
                                << QStringLiteral("Zeile 1\nZeile 2");
    QTest::newRow("angle brackets")
        << QStringLiteral("Bestätigen Sie mit <OK>.") << QStringLiteral("Bestätigen Sie mit <OK>.");
    QTest::newRow("broken markup") << QStringLiteral("<Border><TextBlock Text='x'>")
                                   << QStringLiteral("<Border><TextBlock Text='x'>");
}

void tst_Controls::plainCaptions()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    Label label(caption);
    QVERIFY(!label.isMarkup());
    QCOMPARE(label.caption(), caption);
    QCOMPARE(label.displayText(), shown);
}

// The bar is drawn as the template says: border colour outside, the light stop at the top and
// the strong one at the bottom (the gradient runs from the bottom up), brown text.
void tst_Controls::headerBarIsDrawnFromMarkup()
{
    Label label(kHeader);
    label.resize(483, 26);
    const QImage image = label.grab().toImage();
    QVERIFY(near(image.pixel(0, 13), QColor(0xec, 0xc1, 0x01)));
    QVERIFY(near(image.pixel(240, 0), QColor(0xec, 0xc1, 0x01)));
    QVERIFY(near(image.pixel(470, 1), QColor(0xff, 0xf6, 0xb1), 12));
    QVERIFY(near(image.pixel(470, 24), QColor(0xfe, 0xda, 0x27), 12));
    QVERIFY(pixelsNear(image.copy(0, 0, 150, 26), QColor(0x99, 0x48, 0x22)) > 20);
    // Text starts after the left margin of 6 plus the border.
    QCOMPARE(pixelsNear(image.copy(1, 1, 6, 24), QColor(0x99, 0x48, 0x22)), 0);
    QCOMPARE(label.accessibleName(), QStringLiteral("Moment bitte..."));
}

void tst_Controls::progressBar_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("full");
    QTest::newRow("half") << 12 << 6 << false;
    QTest::newRow("at maximum") << 12 << 12 << true;
    QTest::newRow("empty copy") << 0 << 0 << true;
    QTest::newRow("beyond maximum") << 3 << 5 << true;
    QTest::newRow("start") << 12 << 0 << false;
}

void tst_Controls::progressBar()
{
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(bool, full);
    ProgressBar bar;
    bar.setMaximum(maximum);
    bar.setValue(value);
    QCOMPARE(bar.maximum(), maximum);
    QCOMPARE(bar.value(), value);
    // No busy indicator: the range never collapses to 0..0.
    QVERIFY(bar.QProgressBar::maximum() > bar.QProgressBar::minimum());
    QCOMPARE(bar.QProgressBar::value() == bar.QProgressBar::maximum(), full);
}

void tst_Controls::linkActivation_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("expected");
    QTest::newRow("enabled") << true << 1;
    QTest::newRow("disabled") << false << 0;
}

void tst_Controls::linkActivation()
{
    QFETCH(bool, enabled);
    QFETCH(int, expected);
    HoverLink link(QStringLiteral("Verbindungsdaten jetzt überprüfen"));
    link.setEnabled(enabled);
    link.show();
    QVERIFY(QTest::qWaitForWindowExposed(&link));
    QSignalSpy clicks(&link, &HoverLink::Click);
    QSignalSpy buttons(&link, &HoverLink::MouseButton);

    QTest::mouseClick(&link, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
    QCOMPARE(clicks.size(), expected);
    QCOMPARE(buttons.size(), expected);
    if (expected) {
        QCOMPARE(buttons[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
        QCOMPARE(buttons[0][1].value<Qt::KeyboardModifiers>(),
                 Qt::KeyboardModifiers(Qt::ShiftModifier));
        QCOMPARE(buttons[0][2].toInt(), 5);
        QCOMPARE(buttons[0][3].toInt(), 6);
    }
    if (!enabled)
        return;
    link.setFocus();
    QTest::keyClick(&link, Qt::Key_Space);
    QTest::keyClick(&link, Qt::Key_Return);
    QCOMPARE(clicks.size(), 3);
}

void tst_Controls::buttonKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Enter of the keypad")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << 0;
}

// As in a Windows dialog, the focused button is pressed by Space and by Enter.
void tst_Controls::buttonKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);
    QWidget window;
    auto *button = new PushButton(QStringLiteral("&Abbrechen"), &window);
    auto *other = new PushButton(QStringLiteral("OK"), &window);
    other->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QSignalSpy pressed(button, &QPushButton::clicked);
    QSignalSpy otherPressed(other, &QPushButton::clicked);
    QTest::keyClick(button, Qt::Key(key), modifiers);
    QCOMPARE(pressed.size(), clicks);
    QVERIFY(otherPressed.isEmpty());
}

void tst_Controls::focusShows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("push button with a caption") << QStringLiteral("caption");
    QTest::newRow("push button with a picture only") << QStringLiteral("picture");
    QTest::newRow("link") << QStringLiteral("link");
}

// A skin that gives the focus no look of its own (as on the header bar, whose yellow swallows a
// yellow border) still shows which control has the focus.
void tst_Controls::focusShows()
{
    QFETCH(QString, kind);
    QWidget window;
    window.setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #feda27; border: 1px solid #ecc101; padding: 2px; }"));
    QAbstractButton *control = nullptr;
    if (kind == QStringLiteral("link")) {
        control = new HoverLink(QStringLiteral("Weitere Informationen"), &window);
        control->adjustSize();
    } else {
        auto *button = new PushButton(
            kind == QStringLiteral("caption") ? QStringLiteral("Hilfe") : QString(), &window);
        if (kind == QStringLiteral("picture"))
            button->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowBack));
        button->resize(kind == QStringLiteral("caption") ? 55 : 24, 24);
        control = button;
    }
    auto *elsewhere = new PushButton(QStringLiteral("OK"), &window);
    elsewhere->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    elsewhere->setFocus();
    const QImage without = control->grab().toImage();
    // By the keyboard: styles show the focus once the keyboard moves it, as Windows does.
    QTest::keyClick(elsewhere, Qt::Key_Tab);
    QVERIFY(control->hasFocus());
    const QImage with = control->grab().toImage();
    QVERIFY(with != without);
    // A button's frame is on its edge, clear of a picture, in a colour that stands out.
    if (qobject_cast<PushButton *>(control)) {
        const QColor highlight = control->palette().color(QPalette::Highlight);
        QVERIFY(near(with.pixel(0, with.height() / 2), highlight, 40));
        QVERIFY(!near(without.pixel(0, without.height() / 2), highlight, 40));
    }
}

void tst_Controls::linkFollowsCaption()
{
    HoverLink link;
    link.setAutoSize(true);
    link.setCaption(QStringLiteral("C:\\"));
    const int shortWidth = link.width();
    link.setCaption(QStringLiteral("/srv/daten/R&D/Kontora/"));
    QVERIFY(link.width() > shortWidth);
    QVERIFY(link.width() >= link.fontMetrics().horizontalAdvance(link.caption()));
    // A folder name's "&" is text, not a mnemonic.
    QCOMPARE(link.caption(), QStringLiteral("/srv/daten/R&D/Kontora/"));
    QCOMPARE(link.accessibleName(), link.caption());
    QVERIFY(link.shortcut().isEmpty());
}

// A caption wider than the room is shortened in the middle and shown whole in the tool tip.
void tst_Controls::linkShortensLongCaption()
{
    HoverLink link;
    link.setAutoSize(true);
    link.setMaximumWidth(120);
    const QString deep = QStringLiteral("/srv/daten/abteilungen/vertrieb/kontora/gemeinsam/");
    link.setCaption(deep);
    QCOMPARE(link.width(), 120);
    QVERIFY(link.isElided());
    QCOMPARE(link.toolTip(), deep);
    QCOMPARE(link.accessibleName(), deep);
    link.setCaption(QStringLiteral("C:\\"));
    QVERIFY(link.width() < 120);
    QVERIFY(!link.isElided());
    QVERIFY(link.toolTip().isEmpty());
}

// The colour changes under the mouse; a disabled link stays grey under it.
void tst_Controls::linkColourUnderMouse()
{
    HoverLink link(QStringLiteral("www.example.test"));
    link.setAutoSize(true);
    const QColor linkColour(0x00, 0x66, 0xcc);
    const QColor hoverColour(0xe0, 0x6c, 0x00);
    QVERIFY(pixelsNear(link.grab().toImage(), linkColour) > 0);
    QCOMPARE(pixelsNear(link.grab().toImage(), hoverColour), 0);

    link.setAttribute(Qt::WA_UnderMouse);
    QVERIFY(pixelsNear(link.grab().toImage(), hoverColour) > 0);

    link.setEnabled(false);
    const QImage disabled = link.grab().toImage();
    QCOMPARE(pixelsNear(disabled, hoverColour), 0);
    QCOMPARE(pixelsNear(disabled, linkColour), 0);
    QCOMPARE(link.cursor().shape(), Qt::ArrowCursor);
}

void tst_Controls::passwordMask()
{
    FlatEdit field;
    field.setPasswordMask(true);
    QTest::keyClicks(&field, QStringLiteral("geheim"));
    QCOMPARE(field.text(), QStringLiteral("geheim"));
    QCOMPARE(field.echoMode(), QLineEdit::Password);
    QCOMPARE(field.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &field),
             0x25CF);
    field.setPasswordMask(false);
    QCOMPARE(field.echoMode(), QLineEdit::Normal);
}

void tst_Controls::dialogFilter_data()
{
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QString>("qt");
    QTest::newRow("one") << QStringLiteral("Konfigurationsdatei|*.cfg")
                         << QStringLiteral("Konfigurationsdatei (*.cfg)");
    QTest::newRow("two") << QStringLiteral("Konfiguration (*.cfg)|*.cfg|Alle Dateien|*.*")
                         << QStringLiteral("Konfiguration (*.cfg);;Alle Dateien (*.*)");
    QTest::newRow("patterns") << QStringLiteral("Datenbanken|*.fdb;*.mdb")
                              << QStringLiteral("Datenbanken (*.fdb *.mdb)");
    QTest::newRow("a bare file name")
        << QStringLiteral("KTClient.cfg") << QStringLiteral("KTClient.cfg (KTClient.cfg)");
    QTest::newRow("the last without a description")
        << QStringLiteral("Konfiguration|*.cfg|KTClient.cfg")
        << QStringLiteral("Konfiguration (*.cfg);;KTClient.cfg (KTClient.cfg)");
    QTest::newRow("empty") << QString() << QString();
}

void tst_Controls::dialogFilter()
{
    QFETCH(QString, windows);
    QFETCH(QString, qt);
    QCOMPARE(CommonDialog::qtFilter(windows), qt);
}

void tst_Controls::folderDialog_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("chosen") << QStringLiteral("/srv/daten") << true << QStringLiteral("/srv/daten");
    QTest::newRow("cancelled") << QString() << false << QStringLiteral("C:\\");
}

void tst_Controls::folderDialog()
{
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    QFETCH(QString, fileName);
    TestModule dialogs;
    dialogs.handler().setAutomaticPath(QStringLiteral("lnkNetzDir"), answer);
    CommonDialog dlg;
    dlg.title = QStringLiteral("Bitte bestimmen Sie den Installationspfad:");
    dlg.fileName = QStringLiteral("C:\\");
    QCOMPARE(dlg.showBrowseFolder(QStringLiteral("lnkNetzDir")), accepted);
    QCOMPARE(dlg.fileName, fileName);
    QCOMPARE(dialogs.requests().size(), 1);
    QCOMPARE(dialogs.requests()[0].kind, Platform::Request::Kind::ChooseFolder);
    QCOMPARE(dialogs.requests()[0].folder, QStringLiteral("C:\\"));
    QCOMPARE(dialogs.requests()[0].title, dlg.title);
}

void tst_Controls::saveDialog()
{
    TestModule dialogs;
    dialogs.handler().setAutomaticPath(QStringLiteral("lnkMakeKTClient"),
                                       QStringLiteral("/tmp/KTClient.cfg"));
    CommonDialog dlg;
    dlg.initialFolder = QStringLiteral("/home/anna");
    dlg.fileName = QStringLiteral("KTClient.cfg");
    dlg.filter = QStringLiteral("Konfigurationsdatei|*.cfg");
    QVERIFY(dlg.showSave(QStringLiteral("lnkMakeKTClient")));
    QCOMPARE(dlg.fileName, QStringLiteral("/tmp/KTClient.cfg"));
    const Platform::Request &request = dialogs.requests().at(0);
    QCOMPARE(request.kind, Platform::Request::Kind::SaveFile);
    QCOMPARE(request.folder, QStringLiteral("/home/anna/KTClient.cfg"));
    QCOMPARE(request.text, QStringLiteral("Konfigurationsdatei (*.cfg)"));
}

void tst_Controls::waitCursor()
{
    SetzeWartecursor(true);
    SetzeWartecursor(true);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetzeWartecursor(false);
    QVERIFY(!QGuiApplication::overrideCursor());
    SetzeWartecursor(false);
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(tst_Controls)
#include "tst_controls.moc"
