#include "wizard/controls/tabcontrol.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

TabControl::TabControl(QWidget *parent)
    : QTabWidget(parent)
{}

void TabControl::setShowTabs(bool show)
{
    tabBar()->setVisible(show);
    // Without its tabs the control must not take the focus for tab switching either.
    tabBar()->setFocusPolicy(show ? Qt::TabFocus : Qt::NoFocus);
}

int TabControl::pageAreaWidth() const
{
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).width();
}
