/*
 * Builds page 6, where the SQL Server login and the shared data directory of a Professional
 * installation are entered. checkInput, sqlFields, dataDirCaption and setServerTestBusy call
 * build() first, so PageArea can read or check the page before it is shown. aboutToShow expects
 * the controls to exist already. Editing a field only emits inputChanged; PageArea answers with
 * checkInput, which enables OK. OK and the test link each build a ProfessionalSetup on the spot
 * from the shared view and the global state, and hand it the four fields and the chosen directory.
 */
#include "wizard/pages/professionalpage.h"

#include "setup/inputcheck.h"
#include "startup/global.h"
#include "wizard/controls/flatedit.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/label.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/datadirlinks.h"
#include "wizard/formbuilder.h"
#include "wizard/pages/datadirtext.h"
#include "wizard/pages/loginfields.h"

using FormBuilder::groupName;

ProfessionalPage::ProfessionalPage(const TabControl &tabs, SetupView &view)
    : WizardPage(7, tabs)
    , m_view(view)
{}

void ProfessionalPage::create()
{
    FormBuilder::label(this, groupName("lblInf", 7),
                       QStringLiteral("Tragen Sie bitte die Zugangsdaten zum Microsoft SQL "
                                      "Server ein:"),
                       240, 780, 6975, 240);
    // fieldsOf and checkInput read these four fields by index. aboutToShow fills fields 0 and 1
    // from the stored server and login.
    m_txtLogin = FormBuilder::loginRow(this, 0, "txtLogin", 1080, 1305).fields;
    leaveEmptyNote(this, 15, 1620);
    m_lnkSQLServerTest = DataDirLinks::serverTestLink(this, 0, 225, 1875);
    FormBuilder::label(this, groupName("lblInf", 14),
                       kDataDirText + QStringLiteral("E-Mail- und Dokumentenarchiv)"), 120, 2145,
                       7320, 780);
    m_lnkNetzDir = DataDirLinks::dataDirLink(this, 1, 195, 2925, pageAreaWidth());
    addCancelButton(4, FormBuilder::kCancel, 4560, 1455);
    m_cmdProEdOK = addOkButton(QStringLiteral("cmdProEdOK"));
    // OK stays disabled until checkInput finds the input complete.
    m_cmdProEdOK->setEnabled(false);

    for (FlatEdit *field : m_txtLogin)
        connect(field, &QLineEdit::textChanged, this, &ProfessionalPage::inputChanged);
    connect(m_lnkNetzDir, &HoverLink::Click, this, [this] {
        DataDirLinks::chooseDataDirectory(m_lnkNetzDir);
        Q_EMIT dataDirectoryChosen();
    });
    connect(m_lnkSQLServerTest, &HoverLink::Click, this, &ProfessionalPage::lnkSQLServerTest_Click);
    connect(m_cmdProEdOK, &QPushButton::clicked, this, &ProfessionalPage::cmdProEdOK_Click);
}

void ProfessionalPage::aboutToShow()
{
    const Global &state = global();
    // With no stored server the fields keep what the user typed. Otherwise fields 0 and 1 are
    // overwritten on every showing, and fields 2 and 3 stay as they are.
    if (state.storedSqlServer.isEmpty())
        return;
    m_txtLogin[0]->setText(state.storedSqlServer);
    m_txtLogin[1]->setText(state.storedSqlLogin);
}

void ProfessionalPage::checkInput()
{
    build();
    // Field 1 is not passed to inputComplete, so it plays no part in enabling OK.
    m_cmdProEdOK->setEnabled(inputComplete(::Edition::Professional, m_txtLogin[0]->text(),
                                           m_txtLogin[2]->text(), m_txtLogin[3]->text(),
                                           DataDirLinks::chosenDirectory(m_lnkNetzDir)));
}

SqlFields ProfessionalPage::sqlFields()
{
    build();
    return fieldsOf(m_txtLogin);
}

QString ProfessionalPage::dataDirCaption()
{
    build();
    return m_lnkNetzDir->caption();
}

void ProfessionalPage::setServerTestBusy(bool busy)
{
    build();
    DataDirLinks::setServerTestBusy(m_lnkSQLServerTest, busy);
}

void ProfessionalPage::lnkSQLServerTest_Click()
{
    // The signal goes out before the test runs, so page 7's fields are already enabled when the
    // test starts.
    Q_EMIT connectionTestStarting();
    ProfessionalSetup road(m_view, global());
    road.testConnection(fieldsOf(m_txtLogin), DataDirLinks::chosenDirectory(m_lnkNetzDir));
}

void ProfessionalPage::cmdProEdOK_Click()
{
    // Without a chosen directory the click does nothing, even if OK is enabled.
    const std::optional<QString> dataDir = DataDirLinks::chosenDirectory(m_lnkNetzDir);
    if (!dataDir)
        return;
    ProfessionalSetup road(m_view, global());
    road.setUp(fieldsOf(m_txtLogin), *dataDir);
}
