#pragma once

#include <QString>

#include <optional>

// The text between the first occurrence of start and the first occurrence of end that begins
// after the first character of start; ersatz when either is missing. Comparison is binary.
// Nothing when the two overlap so that no text lies between them.
std::optional<QString> TextZwischen(const QString &text, const QString &start, const QString &end,
                                    const QString &ersatz);
