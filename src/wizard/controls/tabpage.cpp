#include "wizard/controls/tabpage.h"

TabPage::TabPage(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StyledBackground);
}
