#pragma once

#include "treegen.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>
#include <optional>
#ifndef Q_OS_WIN
#include <unistd.h>
#endif

// The default shape of a generated tree, as the options' texts.
struct CopyTreeShape
{
    QString files = QStringLiteral("10000");
    QString folders = QStringLiteral("500");
    QString megabytes = QStringLiteral("300");
};

// The generated tree of the copy benchmarks, with the command-line options that shape it and the
// work folder it lies in, so that the benchmarks that copy base data copy the same tree.
class CopyTree
{
public:
    // rounds: the default number of rounds of each copy.
    CopyTree(QCommandLineParser &parser, const QString &rounds, const CopyTreeShape &shape = {})
        : m_files(QStringLiteral("files"), QStringLiteral("Files in the tree."),
                  QStringLiteral("n"), shape.files)
        , m_folders(QStringLiteral("folders"), QStringLiteral("Folders in the tree."),
                    QStringLiteral("n"), shape.folders)
        , m_megabytes(QStringLiteral("megabytes"),
                      QStringLiteral("Aimed-at size of the tree in MiB."), QStringLiteral("n"),
                      shape.megabytes)
        , m_rounds(QStringLiteral("rounds"), QStringLiteral("Runs of each copy, alternating."),
                   QStringLiteral("n"), rounds)
        , m_place(QStringLiteral("dir"), QStringLiteral("Folder for the tree and the copies."),
                  QStringLiteral("path"), QDir::tempPath())
        , m_parser(parser)
    {
        parser.addHelpOption();
        parser.addOptions({m_files, m_folders, m_megabytes, m_rounds, m_place});
    }

    QString place() const { return m_parser.value(m_place); }

    // A work folder for the tree and the copies in the chosen place, its name starting with
    // prefix; null after saying why not.
    std::unique_ptr<QTemporaryDir> workFolder(const QString &prefix, QTextStream &out) const
    {
        auto work =
            std::make_unique<QTemporaryDir>(place() + u'/' + prefix + QStringLiteral("-XXXXXX"));
        if (work->isValid())
            return work;
        out << "cannot create a work folder in " << place() << "\n";
        return nullptr;
    }
    int rounds() const { return qMax(1, m_parser.value(m_rounds).toInt()); }

    // Generates the tree in konfig and tells its size on out; false after saying why not.
    bool generate(const QString &konfig, QTextStream &out) const
    {
        TreeGen::Options options;
        options.variant = 18;
        options.files = m_parser.value(m_files).toInt();
        options.folders = m_parser.value(m_folders).toInt();
        options.minSize = 8;
        options.maxSize = 4 << 20;
        options.totalSize = m_parser.value(m_megabytes).toLongLong() << 20;
        options.productLayout = false;
        const auto tree = TreeGen::generate(konfig, options);
        if (!tree) {
            out << "cannot generate the tree in " << konfig << "\n";
            return false;
        }
        out << "tree: " << tree->folders << " folders, " << tree->files << " files, "
            << tree->bytes / (1 << 20) << " MiB in " << konfig << "\n";
        out.flush();
        return true;
    }

private:
    const QCommandLineOption m_files;
    const QCommandLineOption m_folders;
    const QCommandLineOption m_megabytes;
    const QCommandLineOption m_rounds;
    const QCommandLineOption m_place;
    const QCommandLineParser &m_parser;
};

// Removes a finished copy and lets its writes reach the disk, so the next run starts level. On
// Windows the system has no call that flushes every volume; the copy is only removed.
inline void clearAway(const QString &path)
{
    QDir(path).removeRecursively();
#ifndef Q_OS_WIN
    ::sync();
#endif
}

// The system's own copy of a tree, the reference of the copy benchmarks.
#ifdef Q_OS_WIN
inline const QString kReferenceCopy = QStringLiteral("xcopy /e /i");
#else
inline const QString kReferenceCopy = QStringLiteral("cp -r");
#endif

// kReferenceCopy of konfig into target, timed in milliseconds into times, then cleared away;
// false when the copy failed.
inline bool timeCp(const QString &konfig, const QString &target, QList<double> &times)
{
    QElapsedTimer clock;
    clock.start();
#ifdef Q_OS_WIN
    const int exitCode =
        QProcess::execute(QStringLiteral("xcopy"),
                          {QStringLiteral("/e"), QStringLiteral("/i"), QStringLiteral("/q"),
                           QDir::toNativeSeparators(konfig), QDir::toNativeSeparators(target)});
#else
    const int exitCode =
        QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), konfig, target});
#endif
    times.append(clock.nsecsElapsed() / 1e6);
    clearAway(target);
    return exitCode == 0;
}
