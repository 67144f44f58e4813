#pragma once

#include <QByteArray>

#include <functional>

// The random filler between the fields of the workstation configuration file. It carries no
// information; it only keeps two files of the same data from looking alike.

// A uniform random number in [0, 1). Production uses systemRandom; tests give a fixed sequence.
using RandomSource = std::function<double()>;

// From the system's random generator, seeded by the system's entropy source rather than the
// clock, so that two fillers made in the same instant still differ.
double systemRandom();

// n + 1 Windows-1252 characters (none for a negative n), each from a draw b of 32 to 128: a
// random number times 96 plus 32, rounded to the nearest integer with halves to even. b is
// written as itself, but the double quote (34) as "^" and 123 to 128 as the bytes 219 to 224, so
// a filler holds neither a double quote nor a byte from 123 to 218.
QByteArray ErzeugeFuelltext(qint32 n, const RandomSource &random);
