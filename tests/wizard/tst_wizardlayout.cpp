/*
 * Checks the wizard's geometry and whether each caption fits. overflow measures one control by its
 * type. layoutProblems walks every visible descendant of a root widget and collects one message
 * per problem. A Setup brings a shown form to a page or help page and returns the root to walk.
 * textsFit runs one Setup per row, runtimeCaptionsFit puts later captions into single controls,
 * and formGeometry checks the twips arithmetic and the centring. initTestCase sets the application
 * font before any form exists, and init and cleanup give each test its own FormCase.
 */
#include "formcontrol.h"
#include "formfixture.h"
#include "formteardown.h"
#include "platform/dialogfont.h"
#include "wizard/controls/flatedit.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/infopanel.h"
#include "wizard/controls/label.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/tabcontrol.h"
#include "wizard/controls/tabpage.h"
#include "wizard/controls/twips.h"
#include "wizard/pages/headerbar.h"

#include <QScreen>

#include <optional>

#include <functional>

namespace {

// Falls back to the class name when the widget has no object name, so a message still says which
// kind of control it is.
QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className())
                                          : widget->objectName();
}

// Room that a push button's frame and padding take from its caption.
constexpr int kButtonPadding = 2 * 8;

// What of a control's caption does not fit the control, measured with the control's font;
// empty when it fits.
QString overflow(const QWidget *control)
{
    // Uses the control's own font and its contentsRect, which leaves out frame margins, so the
    // measure matches what the control draws.
    const QFontMetrics fm(control->font());
    const QRect area = control->contentsRect();
    if (const auto *label = qobject_cast<const Label *>(control)) {
        // Markup labels are judged by sizeHint width alone; their height is not checked.
        if (label->isMarkup())
            return label->sizeHint().width() <= label->width() ? QString()
                                                               : QStringLiteral("header text");
        const QString text = label->displayText();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // The height of 100000 leaves the text room to grow downward, so a wrapping text reports
        // its full height. For example, three wrapped lines of 15 px in a 30 px area give 45 > 30.
        const QRect needed = fm.boundingRect(QRect(0, 0, area.width(), 100000), flags, text);
        if (needed.height() > area.height() || needed.width() > area.width())
            return QStringLiteral("text needs %1x%2, has %3x%4")
                .arg(needed.width())
                .arg(needed.height())
                .arg(area.width())
                .arg(area.height());
        // A text with its own line breaks keeps them: no line of it wraps again.
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            // Only applies to texts that hold a newline. The float metrics catch fractional
            // overflow, and trimming keeps edge spaces from counting.
            if (text.contains(QLatin1Char('\n')) &&
                QFontMetricsF(control->font()).horizontalAdvance(line.trimmed()) > area.width())
                return QStringLiteral("line wraps: ") + line;
        }
        return {};
    }
    // The ampersand marks a mnemonic and is not drawn, so it is removed before measuring. With an
    // 80 px caption and no icon the button needs 96 px of width, and its height must reach the
    // font height plus 4.
    if (const auto *button = qobject_cast<const PushButton *>(control)) {
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width();
        if (fm.horizontalAdvance(caption) + icon + kButtonPadding > button->width() ||
            fm.height() + 4 > button->height())
            return QStringLiteral("caption does not fit");
        return {};
    }
    if (const auto *link = qobject_cast<const HoverLink *>(control)) {
        // A folder link may be shortened at the page margin; the tool tip then shows it whole.
        const bool shortened =
            link->width() == link->maximumWidth() && link->toolTip() == link->caption();
        if ((link->isElided() && !shortened) || link->sizeHint().height() > link->height())
            return QStringLiteral("link caption does not fit");
        return {};
    }
    if (const auto *panel = qobject_cast<const InfoPanel *>(control)) {
        if (panel->textHeight() > panel->height() ||
            QFontMetrics(panel->font()).horizontalAdvance(panel->text()) + 16 > panel->width())
            return QStringLiteral("panel text does not fit");
        // The check is repeated with a bold copy of the font, so a text passes only if it fits in
        // both weights with 16 px to spare.
        QFont bold = panel->font();
        bold.setBold(true);
        if (QFontMetrics(bold).horizontalAdvance(panel->text()) + 16 > panel->width())
            return QStringLiteral("panel text does not fit");
        return {};
    }
    if (qobject_cast<const FlatEdit *>(control)) {
        if (fm.height() + 4 > control->height())
            return QStringLiteral("field lower than its text");
        return {};
    }
    // Any other kind of widget never reports an overflow.
    return {};
}

// Every visible control below root: fits its caption, lies inside its container, is clear of
// the header bar (and of the help's close button) and of its visible siblings. The overlay
// Hider covers its siblings on purpose.
QStringList layoutProblems(const frmMDI &form, const QWidget *root)
{
    QStringList problems;
    const QRect header = control<Label>(&form, "lblHead")->geometry();
    // When the help's close button is hidden, the null QRect intersects nothing, so that check
    // drops out.
    const QRect closeHelp = control<PushButton>(&form, "cmdCloseHelp")->isVisible()
                                ? control<PushButton>(&form, "cmdCloseHelp")->geometry()
                                : QRect();
    // findChildren searches recursively, so controls nested in panels are checked too.
    const auto controls = root->findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        // Widgets placed directly in a QTabWidget are its own internals, not page controls.
        if (!control->isVisible() || control->parentWidget()->inherits("QTabWidget"))
            continue;
        const QString name = nameOf(control);
        const QString fit = overflow(control);
        if (!fit.isEmpty())
            problems.append(name + QStringLiteral(": ") + fit);
        // Both rectangles are in the parent's coordinates, so a control that pokes past any edge
        // of its parent is caught.
        if (!control->parentWidget()->rect().contains(control->geometry()))
            problems.append(name + QStringLiteral(": sticks out of ") +
                            nameOf(control->parentWidget()));
        // The control is mapped to form coordinates before it is compared with the header and
        // close-button geometries.
        const QRect onForm(control->mapTo(&form, QPoint(0, 0)), control->size());
        if (onForm.intersects(header))
            problems.append(name + QStringLiteral(": under the header bar"));
        if (onForm.intersects(closeHelp))
            problems.append(name + QStringLiteral(": under the help's close button"));
        const auto siblings =
            control->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (const QWidget *sibling : siblings) {
            if (sibling == control || !sibling->isVisible() || sibling->objectName() == u"Hider" ||
                control->objectName() == u"Hider")
                continue;
            // Reporting only from the name that sorts first lists each overlapping pair once.
            if (sibling->geometry().intersects(control->geometry()) && name < nameOf(sibling))
                problems.append(name + QStringLiteral(" overlaps ") + nameOf(sibling));
        }
    }
    return problems;
}

using Setup = std::function<QWidget *(frmMDI &)>;

// A page with edition chosen first, where it is one of the multi-user editions; nullptr when the
// edition could not be chosen.
Setup page(int number, Edition edition = Edition::Personal, bool hider = false)
{
    // Captures by value, so the returned function can outlive this call's arguments. The Personal
    // edition needs no choice, and a failed choice returns nullptr, which textsFit's QVERIFY turns
    // into a failure.
    return [=](frmMDI &form) -> QWidget * {
        if (edition != Edition::Personal && !chooseEdition(&form, edition))
            return nullptr;
        form.showPage(Page(number));
        // Hider is set explicitly, so one row checks page 7 with the overlay and another without
        // it.
        control<TabPage>(&form, "Hider")->setVisible(hider);
        return control<TabControl>(&form, "tabTab")->currentWidget();
    };
}

Setup help(int number)
{
    // A help page is always reached through the Professional edition, and cmdHelp opens the help
    // for the page shown. Its root is tabHelp's current page.
    return [=](frmMDI &form) -> QWidget * {
        if (!chooseEdition(&form, Edition::Professional))
            return nullptr;
        form.showPage(Page(number));
        control<PushButton>(&form, "cmdHelp")->click();
        return control<TabControl>(&form, "tabHelp")->currentWidget();
    };
}

} // namespace

// Lets QTest::addColumn and QFETCH carry a std::function as column data.
Q_DECLARE_METATYPE(Setup)

// The form's geometry: the layout arithmetic, and every caption and text fitting its control on
// every page and help page with the form's font.
class tst_WizardLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void initTestCase();
    void cleanup();
    void formGeometry();
    void textsFit_data();
    void textsFit();
    void runtimeCaptionsFit_data();
    void runtimeCaptionsFit();

private:
    // Optional so that init can build a fresh FormCase and cleanup can destroy it before it checks
    // the windows.
    std::optional<FormCase> m_module;
};

// As the start-up does before it shows the form.
void tst_WizardLayout::initTestCase()
{
    // Runs once before every test, so every font metric below uses the dialog font.
    QApplication::setFont(Platform::dialogFont());
}

void tst_WizardLayout::init()
{
    m_module.emplace();
}

void tst_WizardLayout::cleanup()
{
    // Reset first, so the window check sees the state after the module is gone.
    m_module.reset();
    QVERIFY(noWindowOpen());
}

void tst_WizardLayout::formGeometry()
{
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    // The expected sizes are written in twips and converted with the same Twips::toPixels, so the
    // test follows its rounding.
    QCOMPARE(form->size(), QSize(Twips::toPixels(7635), Twips::toPixels(4515)));
    QCOMPARE(control<TabControl>(form, "tabTab")->geometry(),
             QRect(Twips::toPixels(60), Twips::toPixels(60), Twips::toPixels(7515),
                   Twips::toPixels(4395)));
    QCOMPARE(control<Label>(form, "lblHead")->geometry(),
             QRect(Twips::toPixels(195), Twips::toPixels(180), Twips::toPixels(7245),
                   Twips::toPixels(390)));
    QCOMPARE(control<TabPage>(form, "Hider")->width(),
             control<TabControl>(form, "tabTab")->pageAreaWidth());
    form->showPage(Page(7));
    QCOMPARE(control<TabPage>(form, "Hider")->width(), control<TabPage>(form, "pan", 6)->width());
    // The header buttons lie inside the right end of the header bar.
    const QRect bar = control<Label>(form, "lblHead")->rect();
    QVERIFY(bar.contains(control<PushButton>(form, "cmdHelp")->geometry()));
    QVERIFY(bar.contains(control<PushButton>(form, "cmdGoBack")->geometry()));
    const QRect screen = form->screen()->geometry();
    // Centred with integer division: on a 1920 px screen a 509 px form gets x = (1920 − 509) / 2 =
    // 705, plus the screen's x.
    QCOMPARE(form->x(), screen.x() + (screen.width() - form->width()) / 2);
    QCOMPARE(form->y(), screen.y() + (screen.height() - form->height()) / 2);
}

void tst_WizardLayout::textsFit_data()
{
    QTest::addColumn<Setup>("setup");
    for (int number : {0, 1, 2, 3, 4, 5, 6})
        QTest::addRow("page %d", number) << page(number);
    QTest::newRow("page 7, Professional") << page(7, Edition::Professional);
    QTest::newRow("page 7, Small-Business") << page(7, Edition::SmallBusiness);
    QTest::newRow("page 7, file written") << page(7, Edition::SmallBusiness, true);
    // The start button and the close button of page 1 share a place; no flow shows both.
    QTest::newRow("page 1, completed") << Setup([](frmMDI &form) -> QWidget * {
        form.showPage(Page(1));
        control<PushButton>(&form, "cmdStartKontora")->show();
        return control<TabPage>(&form, "pan", 1);
    });
    QTest::newRow("page 1, failed") << Setup([](frmMDI &form) -> QWidget * {
        form.showPage(Page(1));
        control<PushButton>(&form, "cmdExit", 1)->show();
        return control<TabPage>(&form, "pan", 1);
    });
    for (int number : {0, 2, 3, 4, 5, 6, 7})
        QTest::addRow("help %d", number) << help(number);
}

void tst_WizardLayout::textsFit()
{
    QFETCH(Setup, setup);
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    // The setup runs on the shown form and returns the widget whose descendants are checked; null
    // means its page could not be reached.
    const QWidget *root = setup(*form);
    QVERIFY(root);
    const QStringList problems = layoutProblems(*form, root);
    // The failure message joins every problem, so one run lists them all.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
}

void tst_WizardLayout::runtimeCaptionsFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const QString header = QStringLiteral("lblHead");
    // Each text becomes a row against lblHead. fromUtf8 keeps the umlauts in the literals.
    for (const char *text :
         {"Bitte treffen Sie Ihre Auswahl:", "Moment bitte...",
          "Kontora als Mehrplatz-Version einrichten",
          "Arbeitsplatz-Client für Mehrplatzumgebung einrichten",
          "Neue Mehrplatzumgebung einrichten", "Small-Business-Edition einrichten",
          "Professional-Edition einrichten", "Arbeitsplatz-Konfigurationsdatei erstellen",
          "Vielen Dank, dass Sie Kontora einsetzen!", "Fehler!"})
        QTest::addRow("header %s", text) << header << QString::fromUtf8(text);
    QTest::newRow("completion") << QStringLiteral("lblPerHead")
                                << QStringLiteral(
                                       "Die Konfiguration wurde erfolgreich abgeschlossen.");
    QTest::newRow("start administration")
        << QStringLiteral("cmdStartKontora") << QStringLiteral("Kontora-Administration starten");
    for (const char *text :
         {"Ein Fehler ist aufgetreten!", "Abbruch: Kontora wurde bereits eingerichtet!",
          "Ihnen fehlen Schreibrechte zum Datenverzeichnis!"})
        QTest::addRow("panel %s", text) << QStringLiteral("infPersonal") << QString::fromUtf8(text);
    for (const char *text :
         {"Es existieren keine Daten oder Ihnen fehlen die Zugriffsrechte.",
          "Ihnen fehlen Zugriffsrechte zur Erstellung der Datenstruktur.",
          "Beim Kopiervorgang sind Fehler aufgetreten.", "Schritt 123456 von 123456"})
        QTest::addRow("status %s", text) << QStringLiteral("lblStat") << QString::fromUtf8(text);
    // A deliberately long path, set into each folder link to test the shortening that overflow
    // allows.
    const QString deepFolder =
        QStringLiteral("/srv/freigaben/verwaltung/abteilungen/vertrieb/"
                       "kontaktverwaltung/gemeinsame-daten/arbeitsgruppe-nord/"
                       "standort-hamburg/kontora/");
    for (const char *link : {"hovAppPath", "lnkNetzDir(0)", "lnkNetzDir(1)", "lnkNetzDir(2)"})
        QTest::addRow("deep folder in %s", link) << QString::fromLatin1(link) << deepFolder;
}

// Captions that the set-up flows put into the controls later fit as well; a header text ends
// before the header buttons.
void tst_WizardLayout::runtimeCaptionsFit()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(control<Label>(form, "lblInf", 27)); // every page made
    QWidget *widget = control(form, name);
    // The header is set through HeaderBar and fits only when its size hint ends at or before
    // cmdGoBack's x. For example, a hint of 430 against a button at 420 fails.
    if (name == u"lblHead") {
        control<HeaderBar>(form, "lblHead")->setHeader(caption);
        // The header buttons lie in the bar.
        const int room = control<PushButton>(form, "cmdGoBack")->x();
        QVERIFY2(control<Label>(form, "lblHead")->sizeHint().width() <= room, qPrintable(caption));
        return;
    }
    // The caption goes through the setter of the control's type; any other type keeps its text.
    if (auto *label = qobject_cast<Label *>(widget))
        label->setCaption(caption);
    else if (auto *panel = qobject_cast<InfoPanel *>(widget))
        panel->setText(caption);
    else if (auto *button = qobject_cast<PushButton *>(widget))
        button->setText(caption);
    else if (auto *link = qobject_cast<HoverLink *>(widget))
        link->setCaption(caption);
    QWidget *page = widget;
    // Walks up the parents until it reaches a direct page of tabTab, whose indexOf is not
    // negative. It ends at null if there is none, and the QVERIFY fails.
    while (page && control<TabControl>(form, "tabTab")->indexOf(page) < 0)
        page = page->parentWidget();
    QVERIFY(page);
    control<TabControl>(form, "tabTab")->setCurrentWidget(page);
    // The page is made current and the widget shown, so it is visible and laid out when measured.
    widget->show();
    QVERIFY2(overflow(widget).isEmpty(), qPrintable(overflow(widget)));
    QVERIFY(widget->parentWidget()->rect().contains(widget->geometry()));
}

// The .moc include is needed because this Q_OBJECT class is defined in the .cpp.
QTEST_MAIN(tst_WizardLayout)
#include "tst_wizardlayout.moc"
