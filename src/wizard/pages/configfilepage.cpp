/*
 * Builds and runs the wizard page that writes the workstation configuration file. It holds the SQL
 * Server login fields, the shared data directory link, a connection test and a save link. Any edit
 * of a field reruns checkInput, which enables the save link once inputComplete accepts the input;
 * a successful connection test also enables it and locks the fields. aboutToShow lays the page out
 * for the edition held by reference, so it follows whatever edition other pages have set. takeOver
 * fills the page from a finished multi-user set-up and raises an overlay telling where the file
 * must be copied, while saving hands input() and the stored return page to ConfigFileSave.
 */
#include "wizard/pages/configfilepage.h"

#include "config/configfileformat.h"
#include "setup/configfilesave.h"
#include "setup/configurationtest.h"
#include "setup/inputcheck.h"
#include "startup/global.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/label.h"
#include "wizard/controls/twips.h"
#include "wizard/datadirlinks.h"
#include "wizard/pages/loginfields.h"
#include "wizard/savedialog.h"

using FormBuilder::groupName;

// Keeps references to the view and the edition rather than copies, so a later change of the
// caller's edition is seen by aboutToShow, checkInput and input().
ConfigFilePage::ConfigFilePage(const TabControl &tabs, SetupView &view, const ::Edition &edition)
    : WizardPage(6, tabs)
    , m_view(view)
    , m_edition(edition)
{}

void ConfigFilePage::create()
{
    FormBuilder::label(
        this, groupName("lblInf", 16),
        QStringLiteral("Zur vereinfachten Client-Installation benötigt Kontora eine "
                       "Arbeitsplatzkonfigurationsdatei.\r\nHierdurch müssen Sie nicht für jeden "
                       "weiteren Arbeitsplatz Zugangsdaten oder den Pfad zum \r\ngemeinsamen "
                       "Datenverzeichnis angeben. Es genügt bereits die an dieser Stelle EINMALIG "
                       "\r\nzu erstellende Konfigurationsdatei in das jeweilige "
                       "Installationsverzeichnis der Kontora-\r\nClients zu kopieren. Der "
                       "Kontora-Client erkennt diese Datei bei Anwendungsstart und "
                       "\r\nkonfiguriert sich somit eigenständig."),
        120, 750, 7320, 1230);
    // loginRow yields five labels and four fields; the fields are addressed by position below: 0
    // server, 1 login, 2 password, 3 repeated password, as takeOver fills them.
    const FormBuilder::LoginRow row = FormBuilder::loginRow(this, 5, "txtLoginChk", 2040, 2265);
    m_lblLogin = row.labels;
    m_txtLoginChk = row.fields;
    m_lblInf17 = leaveEmptyNote(this, 17, 2580);
    m_lblDVerPfad = FormBuilder::label(this, QStringLiteral("lblDVerPfad"),
                                       QStringLiteral("Pfad zum gemeinsamen Datenverzeichnis:"),
                                       195, 3030, 4500, 225);
    // Its caption is the directory handed to the connection test and to input(), while checkInput
    // asks DataDirLinks::chosenDirectory for it.
    m_lnkNetzDir = DataDirLinks::dataDirLink(this, 2, 195, 3255, pageAreaWidth());

    // The overlay covers the input area once the configuration file has been written; the two
    // links of the bottom row stay above it.
    m_Hider = new TabPage(this);
    m_Hider->setObjectName(QStringLiteral("Hider"));
    m_Hider->setGeometry(Twips::rect(0, 1995, 7515, 2325));
    // Twips::rect gives the designed height; only the width is then stretched to the page area, so
    // the overlay spans the page whatever its actual width.
    m_Hider->resize(pageAreaWidth(), m_Hider->height());
    FormBuilder::label(
        m_Hider, QStringLiteral("lblHideText"),
        QStringLiteral("Nachdem Sie diese Arbeitsplatz-Konfigurationsdatei erstellt haben, "
                       "kopieren Sie sie in das \r\nInstallationsverzeichnis Ihres "
                       "Kontora-Clients: \r\n\r\n  >>> '@InstPfad'\r\n\r\nBei zukünftigen "
                       "Client-Installationen benötigen Sie diesen Einrichtungsassistenten "
                       "nicht mehr. \r\nKopieren Sie lediglich auch dort die "
                       "Arbeitsplatz-Konfigurationsdatei vor dem ersten Programmstart \r\nin "
                       "dessen Installationsverzeichnis.")
            .replace(QLatin1String("@InstPfad"), global().productDir),
        120, 90, 7320, 1800);
    // Stays hidden until takeOver shows it; nothing on this page hides it again.
    m_Hider->hide();

    m_lnkSQLServerTest = DataDirLinks::serverTestLink(this, 1, 225, 3960);
    m_lnkMakeKTClient =
        FormBuilder::link(this, QStringLiteral("lnkMakeKTClient"),
                          QStringLiteral("Arbeitsplatzkonfigurationsdatei erstellen"), 4080, 3960);
    // Starts disabled; only checkInput and a successful connection test turn it on.
    m_lnkMakeKTClient->setEnabled(false);

    // Every edit of the four fields, including those made by setText in aboutToShow and takeOver,
    // reruns the completeness check.
    for (FlatEdit *field : m_txtLoginChk)
        connect(field, &QLineEdit::textChanged, this, &ConfigFilePage::checkInput);
    connect(m_lnkMakeKTClient, &HoverLink::MouseButton, this,
            &ConfigFilePage::lnkMakeKTClient_MouseButton);
    // The directory is chosen first, then dataDirectoryChosen tells listeners; this handler does
    // not rerun checkInput itself.
    connect(m_lnkNetzDir, &HoverLink::Click, this, [this] {
        DataDirLinks::chooseDataDirectory(m_lnkNetzDir);
        Q_EMIT dataDirectoryChosen();
    });
    connect(m_lnkSQLServerTest, &HoverLink::Click, this, &ConfigFilePage::lnkSQLServerTest_Click);
}

void ConfigFilePage::aboutToShow()
{
    const Global &state = global();
    // Every edition other than SmallBusiness shows the SQL Server fields.
    const bool sqlFields = m_edition != ::Edition::SmallBusiness;
    if (sqlFields) {
        // The path label goes below note 17 so that the note and the login fields above it stay
        // uncovered.
        m_lblDVerPfad->move(m_lblDVerPfad->x(), m_lblInf17->y() + m_lblInf17->height());
        // Stored server and login are copied in only when a server was stored; the password fields
        // are never prefilled here.
        if (!state.storedSqlServer.isEmpty()) {
            m_txtLoginChk[0]->setText(state.storedSqlServer);
            m_txtLoginChk[1]->setText(state.storedSqlLogin);
        }
    } else {
        // Without the SQL fields the path label moves up to the first login label's top, closing
        // the gap the hidden fields leave.
        m_lblDVerPfad->move(m_lblDVerPfad->x(), m_lblLogin[0]->y());
    }
    // Must follow the label's move: the link is placed directly beneath the label's new position.
    m_lnkNetzDir->move(m_lnkNetzDir->x(), m_lblDVerPfad->y() + m_lblDVerPfad->height());
    for (Label *label : m_lblLogin)
        label->setVisible(sqlFields);
    for (FlatEdit *field : m_txtLoginChk)
        field->setVisible(sqlFields);
    m_lblInf17->setVisible(sqlFields);
}

void ConfigFilePage::checkInput()
{
    build();
    // Field 1, the login, is not part of the check; the server, both passwords and the chosen
    // directory are, along with the edition.
    m_lnkMakeKTClient->setEnabled(inputComplete(m_edition, m_txtLoginChk[0]->text(),
                                                m_txtLoginChk[2]->text(), m_txtLoginChk[3]->text(),
                                                DataDirLinks::chosenDirectory(m_lnkNetzDir)));
}

void ConfigFilePage::takeOver(const QString &dataDirCaption, const std::optional<SqlFields> &fields)
{
    // build() comes before any control is touched, as in checkInput, input(), setServerTestBusy
    // and setFieldsEnabled.
    build();
    m_lnkNetzDir->setCaption(dataDirCaption);
    // With no fields given, whatever the four fields hold stays as it is.
    if (fields) {
        m_txtLoginChk[0]->setText(fields->server);
        m_txtLoginChk[1]->setText(fields->login);
        m_txtLoginChk[2]->setText(fields->password);
        m_txtLoginChk[3]->setText(fields->passwordRepeated);
    }
    // Rerun here so the save link reflects the new directory caption as well as the fields.
    checkInput();
    // The overlay is raised last, once the fields and the save link's state are settled.
    m_Hider->show();
}

ConfigFileData ConfigFilePage::input()
{
    build();
    // The repeated password in field 3 is not handed on; only server, login and password go with
    // the edition and directory caption.
    return {m_edition, m_lnkNetzDir->caption(), m_txtLoginChk[0]->text(), m_txtLoginChk[1]->text(),
            m_txtLoginChk[2]->text()};
}

void ConfigFilePage::setReturnPage(Page page)
{
    m_returnPage = page;
}

void ConfigFilePage::setServerTestBusy(bool busy)
{
    build();
    DataDirLinks::setServerTestBusy(m_lnkSQLServerTest, busy);
}

void ConfigFilePage::setFieldsEnabled(bool enabled)
{
    build();
    for (FlatEdit *field : m_txtLoginChk)
        field->setEnabled(enabled);
    m_lnkNetzDir->setEnabled(enabled);
}

void ConfigFilePage::lnkSQLServerTest_Click()
{
    // Fields are opened before the test so that its outcome alone decides whether they end locked.
    setFieldsEnabled(true);
    ConfigurationTest test(m_view, global());
    const std::optional<bool> ready =
        test.run(m_edition, fieldsOf(m_txtLoginChk), m_lnkNetzDir->caption());
    // With no verdict from the test, the fields stay open and the save link keeps its state.
    if (!ready)
        return;
    // Tested data cannot be changed any more; a further test opens them again.
    setFieldsEnabled(!*ready);
    // Example: ready false leaves the fields enabled and the save link disabled; ready true does
    // the reverse.
    m_lnkMakeKTClient->setEnabled(*ready);
}

void ConfigFilePage::lnkMakeKTClient_MouseButton()
{
    const QString target =
        Dateidialog(DataDirLinks::kNoDirectoryCaption, ConfigFileFormat::kFileName,
                    QStringLiteral("Speichern der Arbeitsplatz-Konfigurationsdatei"),
                    ConfigFileFormat::kFileName);
    // An empty path counts as a cancelled dialog: nothing is written.
    if (target.isEmpty())
        return;

    ConfigFileSave road(m_view, global());
    // input() is gathered at save time, so the fields' current text goes into the file; after
    // BackToPage the return page is cleared, and later saves go without one until setReturnPage
    // sets it again.
    if (road.save(target, input(), m_returnPage) == ConfigFileSave::Outcome::BackToPage)
        m_returnPage.reset();
}
