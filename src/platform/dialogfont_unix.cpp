#include "platform/dialogfont.h"

#include <QStringList>

namespace Platform {

QFont dialogFont()
{
    // Liberation Sans has the metrics of Arial, whose 8-point size matches the Windows dialog
    // font closely enough for the form's fixed geometry (fonts-liberation2).
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                 QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(8);
    return font;
}

} // namespace Platform
