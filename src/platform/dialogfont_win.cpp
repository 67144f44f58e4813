#include "platform/dialogfont.h"

#include <QStringList>

namespace Platform {

QFont dialogFont()
{
    // Tahoma 8 is the dialog font the form was laid out with; Segoe UI where it is missing.
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Tahoma"), QStringLiteral("Segoe UI")});
    font.setPointSizeF(8);
    return font;
}

} // namespace Platform
