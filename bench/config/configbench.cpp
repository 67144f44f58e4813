// Times what the save link does with the workstation configuration file - build the content,
// write it, read it back in verify mode - against writing and reading the same bytes with plain
// file calls, in the same run, and prints the ratio of the medians. Then runs the reader over
// every file of the given corpus folders (the fuzz corpus) and prints its throughput.
#include "config/fileaccess.h"
#include "config/konfiginhalt.h"
#include "config/pruefekonfigdatei.h"
#include "config/windows1252.h"
#include "median.h"
#include "startup/settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Plain file calls, nothing checked beyond what the calls report.
bool plainRoundTrip(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return false;
    out.close();
    QFile in(path);
    return in.open(QIODevice::ReadOnly) && in.readAll().size() == bytes.size();
}

QList<QByteArray> corpus(const QStringList &folders)
{
    QList<QByteArray> files;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                files.append(file.readAll());
        }
    }
    return files;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Configuration file write and read-back against plain file calls."));
    parser.addHelpOption();
    const QCommandLineOption rounds(QStringLiteral("rounds"),
                                    QStringLiteral("Round trips of each kind, alternating."),
                                    QStringLiteral("n"), QStringLiteral("2000"));
    const QCommandLineOption place(QStringLiteral("dir"), QStringLiteral("Folder for the files."),
                                   QStringLiteral("path"), QDir::tempPath());
    const QCommandLineOption passes(QStringLiteral("passes"),
                                    QStringLiteral("Passes of the reader over the corpus."),
                                    QStringLiteral("n"), QStringLiteral("200"));
    parser.addOptions({rounds, place, passes});
    parser.addPositionalArgument(QStringLiteral("corpus"),
                                 QStringLiteral("Folders of files for the reader."));
    parser.process(app);

    QTemporaryDir work(parser.value(place) + QStringLiteral("/kontora-configbench-XXXXXX"));
    if (!work.isValid()) {
        out << "cannot create a work folder in " << parser.value(place) << "\n";
        return 1;
    }
    const CipherKey key = Settings::defaults().fileKey;
    const ConfigFileData daten{Edition::Professional,
                               QStringLiteral("\\\\fileserver\\Kontora\\Daten\\"),
                               QStringLiteral("SQLSERVER\\KONTORA"),
                               QStringLiteral("kontora_admin"), QStringLiteral("Sommer2024!")};
    const QString savePath = work.filePath(QStringLiteral("KTClient.cfg"));
    const QString plainPath = work.filePath(QStringLiteral("plain.cfg"));

    QList<double> saveUs;
    QList<double> plainUs;
    const auto runSave = [&] {
        QElapsedTimer clock;
        clock.start();
        const std::optional<QByteArray> inhalt = KonfigInhalt(daten, key, systemRandom);
        const bool ok = inhalt && SchreibeDatei(savePath, *inhalt) &&
                        PruefeKonfigDatei(savePath, daten, key) == ConfigFileStatus::Ok;
        saveUs.append(clock.nsecsElapsed() / 1e3);
        return ok;
    };
    const QByteArray sameBytes = *KonfigInhalt(daten, key, systemRandom) + "\r\n";
    const auto runPlain = [&] {
        QElapsedTimer clock;
        clock.start();
        const bool ok = plainRoundTrip(plainPath, sameBytes);
        plainUs.append(clock.nsecsElapsed() / 1e3);
        return ok;
    };

    const int roundCount = qMax(1, parser.value(rounds).toInt());
    for (int round = 0; round < roundCount; ++round) {
        // Alternating the order keeps a warming cache or a busy neighbour from favouring one side.
        const bool ok = round % 2 ? runPlain() && runSave() : runSave() && runPlain();
        if (!ok) {
            out << "a round trip failed in " << work.path() << "\n";
            return 1;
        }
    }
    const double save = median(saveUs);
    const double plain = median(plainUs);
    out << "file of " << sameBytes.size() << " bytes in " << parser.value(place) << ", "
        << roundCount << " rounds\n";
    out << "build + write + verify: " << qSetRealNumberPrecision(3) << save << " us (median)\n";
    out << "plain write + read:     " << plain << " us (median)\n";
    out << "ratio: " << save / plain << " (goal: at most 2)\n";

    const QList<QByteArray> files = corpus(parser.positionalArguments());
    if (files.isEmpty()) {
        out << "no corpus given\n";
        return 0;
    }
    QList<QString> texts;
    qint64 bytes = 0;
    for (const QByteArray &file : files) {
        texts.append(Windows1252::toUnicode(file));
        bytes += file.size();
    }
    const int passCount = qMax(1, parser.value(passes).toInt());
    int sound = 0;
    QElapsedTimer clock;
    clock.start();
    for (int pass = 0; pass < passCount; ++pass) {
        for (const QString &text : texts) {
            const ConfigFileReading reading = parseConfigContent(text, key);
            if (const ConfigFileValues *values = std::get_if<ConfigFileValues>(&reading)) {
                sound += compareConfig(*values, daten) == ConfigFileStatus::Ok;
                sound += std::holds_alternative<Edition>(configFileEdition(*values));
            }
        }
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    out << "reader on the corpus: " << files.size() << " files, " << bytes << " bytes, "
        << passCount << " passes: " << (bytes * passCount) / seconds / (1 << 20) << " MiB/s, "
        << (files.size() * passCount) / seconds << " files/s (" << sound << " checks passed)\n";
    return 0;
}
