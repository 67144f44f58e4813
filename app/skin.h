#pragma once

#include <QString>

// The visual skin: a bundle file (a Qt binary resource) holding a style sheet template and its
// colour schemes. A scheme file of the same name beside the bundle replaces the bundled one, so
// colours can be adjusted without a new bundle.
//
// Returns false, leaving the current look, when the bundle is missing or broken.
bool loadSkin(const QString &skinFile, const QString &schemeName);
