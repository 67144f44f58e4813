#pragma once

#include <QString>
#include <QStringView>

namespace Platform {

// The path in the case the assistant stores it in: upper case where the file system ignores case
// (Windows), unchanged where case tells names apart and folding would name another folder.
QString foldPathCase(const QString &path);

// Upper case as Windows makes it: each UTF-16 unit on its own, one for one, so the length never
// changes. A letter without a single upper-case partner ("ß", ligatures) stays as it is, and so
// does a character outside the BMP.
QString upperCaseAsWindows(QStringView text);

} // namespace Platform
