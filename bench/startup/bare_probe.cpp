// The reference: a bare Qt window of the assistant's size, ended when it first paints. With
// "--text" it holds one line of text, which shows what loading the fonts alone costs.

#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

namespace {
void quitOnFirstPaint()
{
    installFirstPaintQuitter(QStringLiteral("bare"));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(quitOnFirstPaint)

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("bare"));
    window.resize(509, 301);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        new QLabel(QStringLiteral("Bitte treffen Sie Ihre Auswahl:"), &window);
    window.show();
    return app.exec();
}
