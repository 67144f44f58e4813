#pragma once

// A workstation for the tests of the configuration file through the form: a product installation
// with base data, a shared data directory beside it, and what the tests ask of the form.

#include "app/startup.h"
#include "config/dateizugriff.h"
#include "config/konfiginhalt.h"
#include "platform/dialoghandler.h"
#include "productinstallation.h"
#include "startup/global.h"
#include "wizard/controls/flatedit.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/frmmdi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

Q_DECLARE_METATYPE(Edition)

inline const QString kFailureTitle = QStringLiteral("Fehler beim Registrierungsvorgang!");
inline const QString kMarker = QStringLiteral("res/Lay!Ticket!!Fields.fcd");

// A workstation's product installation with the product's base data in its "Konfig" folder,
// and a shared data directory beside it.
class Workstation : public ProductInstallation
{
public:
    Workstation()
    {
        write(konfig() + QStringLiteral("/Kontora.ini"), "[Kontora]\r\nVersion=18\r\n");
        write(konfig() + QStringLiteral("/Daten/NewCont.fdb"), QByteArray(7000, 'c'));
        write(konfig() + QStringLiteral("/Daten/NewLog.fdb"), QByteArray(900, 'l'));
        write(konfig() + u'/' + kMarker, "fields");
        QDir().mkpath(sharedDir());
    }

    QString konfig() const { return productDir() + QStringLiteral("Konfig"); }
    QString sharedDir() const { return root() + QStringLiteral("/Netz/Kontora/"); }
    QString configFile() const { return productDir() + QStringLiteral("KTClient.cfg"); }

    frmMDI *start() const { return showAssistant(QStringLiteral("~zeigeform"), clientFolder()); }
};

// A configuration file as the first workstation writes it, with the key of the settings.
inline void writeConfigFile(const QString &path, const KonfigDaten &daten)
{
    const std::optional<QByteArray> inhalt =
        KonfigInhalt(daten, Settings::defaults().fileKey, systemZufall);
    QVERIFY(inhalt);
    QVERIFY(SchreibeDatei(path, *inhalt));
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void letClosedFormGo()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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
// edition, with the page's fields filled in.
inline void openConfigPageFromPage3(frmMDI *form, Edition edition, const QString &dataDir,
                                    const QStringList &fields)
{
    form->ShowPage(Page::FurtherWorkstation);
    QTest::mouseClick(form->lnkMakeConfig(edition == Edition::SmallBusiness ? 0 : 1),
                      Qt::LeftButton);
    QCOMPARE(form->currentPage(), int(Page::ConfigFile));
    form->lnkNetzDir(2)->setCaption(dataDir);
    for (int i = 0; i < fields.size(); ++i)
        form->txtLoginChk(i)->setText(fields.at(i));
}

// The configuration-file page at the end of a set-up of a new multi-user environment: not
// opened from another page.
inline void openConfigPageAtTheEnd(frmMDI *form, Edition edition, const QString &dataDir,
                                   const QStringList &fields)
{
    form->Edition = edition;
    form->ShowPage(Page::ConfigFile);
    // As the set-up that chose the directory does, it runs the page's input check.
    form->lnkNetzDir(2)->setCaption(dataDir);
    form->txtLoginChk_Change(0);
    for (int i = 0; i < fields.size(); ++i)
        form->txtLoginChk(i)->setText(fields.at(i));
}

inline const QStringList kProfessionalFields{QStringLiteral("SQLSRV\\KONTORA"),
                                             QStringLiteral("sa"), QStringLiteral("Geheim;1"),
                                             QStringLiteral("Geheim;1")};
