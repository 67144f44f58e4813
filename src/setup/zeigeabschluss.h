#pragma once

class SetupView;
struct Global;

// The completion step of every road: the completion page, and the data directory stored as
// KTPfad. A failed registry write has shown its message; the set-up is complete all the same,
// and no longer unfinished.
void ZeigeAbschluss(SetupView &view, Global &state);
