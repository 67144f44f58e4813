#pragma once

#include <QString>

// What a link handed to the desktop and the desktop could not open.
enum class DocumentKind { Folder, Address };

// Says that the desktop could not open document (no file manager, no web browser) and how to
// open it by hand, so that a link never fails without a trace.
void reportNotOpened(DocumentKind kind, const QString &document);
