#include "platform/dialogfont.h"

#include <QStringList>

namespace Platform {

QFont dialogFont()
{
    // The form's fixed geometry fits MS Sans Serif at 8 points, whose TrueType successor
    // Microsoft Sans Serif shares the metrics of Arial; Liberation Sans has them too
    // (fonts-liberation2). Tahoma, the later dialog font of Windows, is a tenth wider: with it
    // lines wrap and the last ones are cut off.
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                 QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                 QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(8);
    return font;
}

} // namespace Platform
