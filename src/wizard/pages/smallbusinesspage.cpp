/*
 * Builds page 5, where a new Small-Business installation gets its shared data directory. Choosing
 * a directory emits dataDirectoryChosen. PageArea answers by rerunning checkInput with the current
 * edition, which enables OK once inputComplete accepts the input. OK hands the chosen directory to
 * a SmallBusinessSetup made on the spot with the shared view and the global state. checkInput and
 * dataDirCaption call build() first, so the page can be read before it is shown.
 */
#include "wizard/pages/smallbusinesspage.h"

#include "setup/inputcheck.h"
#include "setup/smallbusinesssetup.h"
#include "startup/global.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/label.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/datadirlinks.h"
#include "wizard/formbuilder.h"
#include "wizard/pages/datadirtext.h"

using FormBuilder::groupName;

SmallBusinessPage::SmallBusinessPage(const TabControl &tabs, SetupView &view)
    : WizardPage(5, tabs)
    , m_view(view)
{}

void SmallBusinessPage::create()
{
    FormBuilder::label(this, groupName("lblInf", 12),
                       kDataDirText + QStringLiteral("z. B. Hauptdatenbank, "
                                                     "Informationsdatenbanken, E-Mail- und "
                                                     "Dokumentenarchiv)"),
                       120, 780, 7320, 1035);
    FormBuilder::label(this, groupName("lblInf", 5),
                       QStringLiteral("Gemeinsames Datenverzeichnis:"), 120, 1980, 4000, 225);
    m_lnkNetzDir = DataDirLinks::dataDirLink(this, 0, 90, 2220, pageAreaWidth());
    addCancelButton(5, FormBuilder::kCancel, 4560, 1455);
    m_cmdSBEdOK = addOkButton(QStringLiteral("cmdSBEdOK"));
    m_cmdSBEdOK->setEnabled(false);

    connect(m_lnkNetzDir, &HoverLink::Click, this, [this] {
        DataDirLinks::chooseDataDirectory(m_lnkNetzDir);
        Q_EMIT dataDirectoryChosen();
    });
    connect(m_cmdSBEdOK, &QPushButton::clicked, this, &SmallBusinessPage::cmdSBEdOK_Click);
}

void SmallBusinessPage::checkInput(::Edition edition)
{
    build();
    // Page 5 has no SQL fields, so the three login values go in empty and only the directory and
    // the edition decide. PageArea calls this for every edition other than Professional.
    m_cmdSBEdOK->setEnabled(
        inputComplete(edition, {}, {}, {}, DataDirLinks::chosenDirectory(m_lnkNetzDir)));
}

QString SmallBusinessPage::dataDirCaption()
{
    build();
    return m_lnkNetzDir->caption();
}

void SmallBusinessPage::cmdSBEdOK_Click()
{
    const std::optional<QString> dataDir = DataDirLinks::chosenDirectory(m_lnkNetzDir);
    // Without a chosen directory the click does nothing.
    if (!dataDir)
        return;
    SmallBusinessSetup road(m_view, global());
    road.setUp(*dataDir);
}
