#include "wizard/frmmdi.h"

namespace {
frmMDI *s_instance = nullptr;
}

frmMDI::frmMDI(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Kontora :: Einrichtungsassistent"));
    s_instance = this;
}

frmMDI::~frmMDI()
{
    if (s_instance == this)
        s_instance = nullptr;
}

frmMDI *frmMDI::instance()
{
    return s_instance;
}
