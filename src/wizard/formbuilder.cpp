#include "wizard/formbuilder.h"

#include "wizard/controls/flatedit.h"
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

QLabel *picture(QWidget *parent, int index, Pictures::Kind kind, int left, int top)
{
    auto *control = new QLabel(parent);
    control->setObjectName(groupName("img", index));
    control->setPixmap(Pictures::picture(kind, 32, parent->devicePixelRatioF()));
    control->setGeometry(Twips::rect(left, top, 480, 480));
    control->setAlignment(Qt::AlignCenter);
    return control;
}

void makeBold(QWidget *control)
{
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
}

void keepOnPage(HoverLink *link, int pageWidth)
{
    link->setMaximumWidth(pageWidth - link->x() - Twips::toPixels(120));
}

LoginRow loginRow(QWidget *page, int firstLabel, const char *fieldName, int labelTop, int fieldTop)
{
    static const std::array<int, 4> lefts{240, 2640, 4200, 5760};
    static const std::array<int, 4> widths{2295, 1455, 1455, 1455};
    const std::array<QString, 5> captions{QStringLiteral("SQL-Server:"), QStringLiteral("Login:"),
                                          QStringLiteral("Kennwort:"), QStringLiteral("Kennwort:"),
                                          QStringLiteral("(Wdh.)")};
    const std::array<QString, 4> accessibleNames{captions[0], captions[1], captions[2],
                                                 QStringLiteral("Kennwort (Wdh.)")};
    LoginRow row;
    for (int i = 0; i < 4; ++i) {
        const int width = i == 3 ? 780 : widths[i];
        row.labels[i] = label(page, groupName("lblLogin", firstLabel + i), captions[i], lefts[i],
                              labelTop, width, 225);
    }
    row.labels[4] =
        label(page, groupName("lblLogin", firstLabel + 4), captions[4], 6570, labelTop, 645, 225);
    for (int i = 0; i < 4; ++i) {
        auto *field = new FlatEdit(page);
        field->setObjectName(groupName(fieldName, i));
        field->setGeometry(Twips::rect(lefts[i], fieldTop, widths[i], 285));
        field->setAccessibleName(accessibleNames[i]);
        field->setPasswordMask(i >= 2);
        row.labels[i]->setBuddy(field);
        row.fields[i] = field;
    }
    return row;
}

} // namespace FormBuilder
