#include "wizard/formbuilder.h"

#include "wizard/controls/hoverlink.h"
#include "wizard/controls/label.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/twips.h"

namespace FormBuilder {

QString groupName(const char *name, int index)
{
    return QLatin1String(name) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

Label *label(QWidget *parent, const QString &name, const QString &caption, int left, int top,
             int width, int height)
{
    auto *control = new Label(caption, parent);
    control->setObjectName(name);
    control->setWordWrap(true);
    control->setGeometry(Twips::rect(left, top, width, height));
    return control;
}

HoverLink *link(QWidget *parent, const QString &name, const QString &caption, int left, int top)
{
    auto *control = new HoverLink(caption, parent);
    control->setObjectName(name);
    control->move(Twips::toPixels(left), Twips::toPixels(top));
    control->resize(control->sizeHint());
    control->setAutoSize(true);
    return control;
}

PushButton *button(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                   int width, int height)
{
    auto *control = new PushButton(caption, parent);
    control->setObjectName(name);
    control->setGeometry(Twips::rect(left, top, width, height));
    return control;
}

void makeBold(QWidget *control)
{
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
}

} // namespace FormBuilder
