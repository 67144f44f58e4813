#include "config/textzwischen.h"

std::optional<QString> TextZwischen(const QString &text, const QString &start, const QString &end,
                                    const QString &ersatz)
{
    const qsizetype p1 = text.indexOf(start);
    if (p1 < 0)
        return ersatz;
    // The end is looked for from the second character of start on, not from its end.
    const qsizetype p2 = text.indexOf(end, p1 + 1);
    if (p2 < 0)
        return ersatz;
    const qsizetype length = p2 - p1 - start.size();
    if (length < 0)
        return std::nullopt;
    return text.mid(p1 + start.size(), length);
}
