#pragma once

#include <QString>

#include <optional>

// Generates a folder tree that looks like a product's "Konfig" folder: the same variant always
// gives the same names, sizes and contents, so benchmarks and demos run on comparable trees.
namespace TreeGen {

struct Options
{
    quint64 variant = 18;    // which of the possible trees
    int folders = 60;        // nested folders beside those of the product layout
    int files = 400;         // files spread over the tree beside those of the product layout
    qint64 minSize = 16;     // bytes
    qint64 maxSize = 262144; // bytes
    // Aimed-at sum of the spread files' sizes (reached roughly); 0 centres the sizes between
    // minSize and maxSize on a logarithmic scale.
    qint64 totalSize = 0;
    // The fixed part of a product's tree: Daten with its template databases and the first
    // user's note folder, res with its field list.
    bool productLayout = true;
};

struct Summary
{
    int folders = 0;
    int files = 0;
    qint64 bytes = 0;
};

// Writes the tree into root, which is created if needed. Empty when a folder or file could not be
// written.
std::optional<Summary> generate(const QString &root, const Options &options);

} // namespace TreeGen
