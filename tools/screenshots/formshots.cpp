// Starts the assistant the way Main does and drives it through every page and every help page,
// writing a PNG of each, for review. Run it on a real display (screenshots.sh starts one under
// Xvfb).
//
// usage: formshots OUTPUT_FOLDER PROGRAM_FOLDER
//   PROGRAM_FOLDER: the assistant's folder in a product folder (…/RizezuduDuzuzer/Client), with
//   the skin in the product folder.

#include "app/assistantmain.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/tabpage.h"
#include "wizard/frmmdi.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {

// What is on the screen where the form is, once everything pending has painted.
bool shoot(frmMDI &form, const QString &file)
{
    QTest::qWait(150);
    const QPixmap shot = form.screen()->grabWindow(form.winId());
    const QPixmap picture = shot.isNull() ? form.grab() : shot;
    if (!picture.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

template<class T> T *control(const frmMDI &form, const char *name)
{
    return form.findChild<T *>(QString::fromLatin1(name));
}

// Page 7 as its link on page 3 opens it, for the Small-Business (0) or the Professional (1)
// edition.
void openConfigFilePage(frmMDI &form, int link)
{
    form.showPage(Page::FurtherWorkstation);
    control<HoverLink>(form, link == 0 ? "lnkMakeConfig(0)" : "lnkMakeConfig(1)")->click();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: formshots OUTPUT_FOLDER PROGRAM_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    frmMDI *form = showAssistant(QStringLiteral("~zeigeform"),
                                 QDir::toNativeSeparators(QString::fromLocal8Bit(argv[2])));
    if (!form || !QTest::qWaitForWindowExposed(form))
        return 1;

    bool ok = true;
    const auto name = [&out](const QString &base) { return out.filePath(base + u".png"); };
    for (quint8 page = 0; page < 8; ++page) {
        if (page == 7)
            openConfigFilePage(*form, 1);
        else
            form->showPage(Page(page));
        ok = shoot(*form, name(QStringLiteral("page%1").arg(page))) && ok;
        if (page == 1)
            continue;
        control<PushButton>(*form, "cmdHelp")->click();
        ok = shoot(*form, name(QStringLiteral("help%1").arg(page))) && ok;
        control<PushButton>(*form, "cmdCloseHelp")->click();
    }
    openConfigFilePage(*form, 0);
    ok = shoot(*form, name(QStringLiteral("page7-smallbusiness"))) && ok;
    control<TabPage>(*form, "Hider")->show();
    ok = shoot(*form, name(QStringLiteral("page7-written"))) && ok;

    form->close();
    return ok ? 0 : 1;
}
