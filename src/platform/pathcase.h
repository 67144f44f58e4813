#pragma once

#include <QString>

namespace Platform {

// The path in the case the assistant stores it in: upper case where the file system ignores case
// (Windows), unchanged where case tells names apart and folding would name another folder.
QString foldPathCase(const QString &path);

} // namespace Platform
