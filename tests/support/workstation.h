#pragma once

// A workstation for the tests of the configuration file through the form: a product installation
// with base data, a shared data directory beside it, and what the tests ask of the form.

#include "app/assistantmain.h"
#include "basedatainstallation.h"
#include "formcontrol.h"
#include "platform/dialoghandler.h"
#include "startup/global.h"
#include "wizard/controls/flatedit.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/frmmdi.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Edition)

inline const QString kFailureTitle = QStringLiteral("Fehler beim Registrierungsvorgang!");

// A workstation with the product's base data and a shared data directory, whose assistant the
// tests start with the form.
class Workstation : public BaseDataInstallation
{
public:
    // The assistant writes its log into a folder of the workstation's own, beside the
    // installation, rather than into the temporary folder that every run shares.
    frmMDI *start() const
    {
        return showAssistant(QStringLiteral("~zeigeform /log=\"") +
                                 QDir::toNativeSeparators(logFile()) + u'"',
                             programFolder());
    }
    QString logFile() const { return m_logFolder.filePath(QStringLiteral("InstAssist.log")); }

private:
    QTemporaryDir m_logFolder;
};

// The ids of the message boxes among the requests, in order.
inline QStringList messageIds(const QList<Platform::Request> &requests)
{
    QStringList ids;
    for (const Platform::Request &request : requests) {
        if (request.kind == Platform::Request::Kind::MessageBox)
            ids.append(request.id);
    }
    return ids;
}

// The message boxes among the requests, as "title: text".
inline QStringList messages(const QList<Platform::Request> &requests)
{
    QStringList shown;
    for (const Platform::Request &request : requests) {
        if (request.kind == Platform::Request::Kind::MessageBox)
            shown.append(request.title + QStringLiteral(": ") + request.text);
    }
    return shown;
}

// The configuration-file page, reached from the further-workstation page through its link for
// edition, with the page's fields filled in; false when the link did not lead there.
[[nodiscard]] inline bool openConfigPageFromPage3(frmMDI *form, Edition edition,
                                                  const QString &dataDir, const QStringList &fields)
{
    form->showPage(Page::FurtherWorkstation);
    if (!click(
            control<HoverLink>(form, "lnkMakeConfig", edition == Edition::SmallBusiness ? 0 : 1)) ||
        currentPage(form) != int(Page::ConfigFile))
        return false;
    control<HoverLink>(form, "lnkNetzDir", 2)->setCaption(dataDir);
    for (int i = 0; i < fields.size(); ++i)
        control<FlatEdit>(form, "txtLoginChk", i)->setText(fields.at(i));
    return true;
}

// The configuration-file page at the end of a set-up of a new multi-user environment: not
// opened from another page. False when the edition could not be chosen.
[[nodiscard]] inline bool openConfigPageAtTheEnd(frmMDI *form, Edition edition,
                                                 const QString &dataDir, const QStringList &fields)
{
    if (!chooseEdition(form, edition))
        return false;
    form->showPage(Page::ConfigFile);
    // As the set-up that chose the directory does, it runs the page's input check.
    control<HoverLink>(form, "lnkNetzDir", 2)->setCaption(dataDir);
    retypeFirstField(form, "txtLoginChk");
    for (int i = 0; i < fields.size(); ++i)
        control<FlatEdit>(form, "txtLoginChk", i)->setText(fields.at(i));
    return true;
}

inline const QStringList kProfessionalFields{QStringLiteral("SQLSRV\\KONTORA"),
                                             QStringLiteral("sa"), QStringLiteral("Geheim;1"),
                                             QStringLiteral("Geheim;1")};
