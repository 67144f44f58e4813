#include "platform/pathcase.h"

namespace Platform {

QString upperCaseAsWindows(QStringView text)
{
    // QString::toUpper() uses the full mapping ("ß" becomes "SS"), which names another folder
    // on Windows.
    QString upper(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        upper[i] = QChar(char16_t(QChar::toUpper(char32_t(text[i].unicode()))));
    return upper;
}

} // namespace Platform
