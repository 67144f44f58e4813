#pragma once

#include <QIcon>
#include <QPixmap>

// The form's pictures, drawn rather than loaded: no icon theme lookup at start-up, and the same
// look on every platform.
namespace Pictures {

enum class Kind {
    Workstation, // one computer: the single-user edition, a further workstation
    Network,     // computers on a network: the multi-user editions
    SmallOffice, // a small group of computers
    Server,      // a database server
};

// size: edge length in device-independent pixels; drawn sharp for the given pixel ratio.
QPixmap picture(Kind kind, int size, qreal devicePixelRatio);
QIcon backIcon();
QIcon windowIcon();

} // namespace Pictures
