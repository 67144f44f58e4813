// The assistant as it starts for real (Main with the switch), ended when page 0 first paints.

#include "app/assistantmain.h"
#include "firstpaint.h"

namespace {
void quitOnFirstPage()
{
    installFirstPaintQuitter(QStringLiteral("pan(0)"));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(quitOnFirstPage)

int main(int argc, char **argv)
{
    return Main(argc, argv);
}
