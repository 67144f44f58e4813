#include "config/fuelltext.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kKleinster = 32;
constexpr int kSpanne = 96;
constexpr int kAnfuehrungszeichen = 34;
constexpr char kStattAnfuehrungszeichen = '^';
constexpr int kErsterVerschobener = 123;
constexpr int kVerschiebung = 219 - kErsterVerschobener;

// Halves go to the even neighbour, so the two ends of the range are half as likely as the rest.
int rundeGerade(double x)
{
    const double unten = std::floor(x);
    const double rest = x - unten;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(unten, 2.0) != 0.0))
        return int(unten) + 1;
    return int(unten);
}

// The draw b for a random number r; a source outside [0, 1), NaN included, still gives one
// within the range.
int ziehung(double r)
{
    const double x = r * kSpanne + kKleinster;
    if (!(x >= kKleinster))
        return kKleinster;
    return rundeGerade(std::min<double>(x, kKleinster + kSpanne));
}

char fuellzeichen(int b)
{
    if (b == kAnfuehrungszeichen)
        return kStattAnfuehrungszeichen;
    if (b >= kErsterVerschobener)
        return char(b + kVerschiebung);
    return char(b);
}

} // namespace

double systemRandom()
{
    return QRandomGenerator::global()->generateDouble();
}

QByteArray ErzeugeFuelltext(qint32 n, const RandomSource &random)
{
    QByteArray text;
    if (n < 0)
        return text;
    text.reserve(n + 1);
    for (qint32 i = 0; i <= n; ++i)
        text.append(fuellzeichen(ziehung(random())));
    return text;
}
