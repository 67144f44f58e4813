// treegen: writes a generated "Konfig"-like tree for benchmarks and the demo installation.
#include "treegen.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <optional>

namespace {

// "300M", "64K", "4096": bytes with an optional binary suffix.
std::optional<qint64> parseSize(const QString &text)
{
    static const QString suffixes = QStringLiteral("KMG");
    QString digits = text.trimmed().toUpper();
    qint64 factor = 1;
    // Both the letter and the digits are read from the upper-cased, trimmed text. "300M" gives "M"
    // at index 1, so the factor is 1 << 20, "300" is left, and the result is 314572800. "4096"
    // ends in a digit, is not in the list, and keeps factor 1. The isEmpty test keeps an empty
    // text from being read as a suffix.
    if (const qsizetype unit = suffixes.indexOf(digits.right(1)); !digits.isEmpty() && unit >= 0) {
        factor = qint64(1) << (10 * (unit + 1));
        digits.chop(1);
    }
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    // Anything toLongLong rejects fails here: an empty text, a lone suffix such as "K", or stray
    // letters. A negative number such as "-5K" is rejected as well.
    if (!ok || value < 0)
        return std::nullopt;
    return value * factor;
}

} // namespace

// Exits with 2 and the help text on any unusable argument, with 1 when the tree cannot be written,
// and with 0 after printing the summary.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a generated Konfig-like folder tree."));
    parser.addHelpOption();
    // The defaults shown in the help come from a default Options, so they cannot drift from what
    // generate uses.
    const TreeGen::Options defaults;
    const QCommandLineOption variant(
        QStringLiteral("variant"),
        QStringLiteral("Which tree: the same number always gives the same tree."),
        QStringLiteral("n"), QString::number(defaults.variant));
    const QCommandLineOption folders(QStringLiteral("folders"),
                                     QStringLiteral("Number of generated folders."),
                                     QStringLiteral("n"), QString::number(defaults.folders));
    const QCommandLineOption files(QStringLiteral("files"),
                                   QStringLiteral("Number of generated files."),
                                   QStringLiteral("n"), QString::number(defaults.files));
    const QCommandLineOption minSize(QStringLiteral("min-size"),
                                     QStringLiteral("Smallest file size (K, M, G allowed)."),
                                     QStringLiteral("bytes"), QString::number(defaults.minSize));
    const QCommandLineOption maxSize(QStringLiteral("max-size"),
                                     QStringLiteral("Largest file size (K, M, G allowed)."),
                                     QStringLiteral("bytes"), QString::number(defaults.maxSize));
    const QCommandLineOption totalSize(
        QStringLiteral("total-size"),
        QStringLiteral("Aimed-at sum of the generated file sizes; 0 centres the sizes."),
        QStringLiteral("bytes"), QStringLiteral("0"));
    const QCommandLineOption plain(QStringLiteral("plain"),
                                   QStringLiteral("Leave out the fixed folders and files of a "
                                                  "product tree."));
    parser.addOptions({variant, folders, files, minSize, maxSize, totalSize, plain});
    parser.addPositionalArgument(QStringLiteral("root"), QStringLiteral("Folder to write into."));
    parser.process(app);

    const QStringList roots = parser.positionalArguments();
    TreeGen::Options options;
    bool variantOk = false;
    bool foldersOk = false;
    bool filesOk = false;
    // Each number is parsed with its own ok flag and checked only below, so one message covers
    // every bad value.
    options.variant = parser.value(variant).toULongLong(&variantOk);
    options.folders = parser.value(folders).toInt(&foldersOk);
    options.files = parser.value(files).toInt(&filesOk);
    const auto min = parseSize(parser.value(minSize));
    const auto max = parseSize(parser.value(maxSize));
    const auto total = parseSize(parser.value(totalSize));
    // The product layout is on unless --plain is given.
    options.productLayout = !parser.isSet(plain);
    // The request is rejected for anything other than exactly one root, for counts that are not
    // numbers or are negative, for sizes that do not parse, and when the smallest size exceeds the
    // largest.
    if (roots.size() != 1 || !variantOk || !foldersOk || !filesOk || options.folders < 0 ||
        options.files < 0 || !min || !max || !total || *min > *max) {
        err << parser.helpText();
        return 2;
    }
    // The optionals are unwrapped only here, after the check above has proved that all three hold
    // values.
    options.minSize = *min;
    options.maxSize = *max;
    options.totalSize = *total;

    const auto summary = TreeGen::generate(roots.first(), options);
    if (!summary) {
        err << "treegen: cannot write below " << roots.first() << "\n";
        return 1;
    }
    QTextStream(stdout) << summary->folders << " folders, " << summary->files << " files, "
                        << summary->bytes << " bytes\n";
    return 0;
}
