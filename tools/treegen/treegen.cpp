/*
 * Writes a reproducible folder tree under a root, driven by one splitmix64 stream seeded with the
 * variant. generate makes the optional fixed product folders and files first, then random folders,
 * each placed below a folder made earlier, then random files in random folders. File names come
 * from the word lists, sizes from SizeLaw, and contents from the same stream. Tree remembers every
 * folder and the lower-cased names used in it, so names never clash even when case is ignored.
 * Because names, sizes and bytes all draw from one stream, reordering any call changes every tree
 * after that point.
 */
#include "treegen.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QSet>
#include <QStringList>

#include <cmath>
#include <numbers>

namespace TreeGen {

namespace {

// splitmix64: tiny, fast and the same on every platform and standard library.
class Random
{
public:
    explicit Random(quint64 start)
        : m_state(start)
    {}
    quint64 next()
    {
        quint64 z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double unit() { return double(next() >> 11) * 0x1.0p-53; }
    // The bound must be positive, since it is used as a modulo divisor. Every caller passes a
    // non-empty list size, or 1000.
    qsizetype below(qsizetype bound) { return qsizetype(next() % quint64(bound)); }
    // The list must not be empty.
    template<typename T> const T &pick(const QList<T> &list) { return list.at(below(list.size())); }

private:
    quint64 m_state;
};

const QStringList folderWords = {
    QStringLiteral("Vorlagen"),        QStringLiteral("Berichte"),
    QStringLiteral("Kundenakten"),     QStringLiteral("Übersichten"),
    QStringLiteral("Geschäftsbriefe"), QStringLiteral("Formulare"),
    QStringLiteral("Auswertungen"),    QStringLiteral("Schriftverkehr"),
    QStringLiteral("Etiketten"),       QStringLiteral("Serienbriefe"),
    QStringLiteral("Angebote"),        QStringLiteral("Rechnungen"),
    QStringLiteral("Verträge"),        QStringLiteral("Bilder"),
    QStringLiteral("Symbole"),         QStringLiteral("Layouts"),
    QStringLiteral("Drucklisten"),     QStringLiteral("Einstellungen"),
    QStringLiteral("Notizen"),         QStringLiteral("Archiv"),
    QStringLiteral("Sprachdateien"),   QStringLiteral("Straßenverzeichnis"),
    QStringLiteral("Ländercodes"),     QStringLiteral("Postleitzahlen"),
    QStringLiteral("Währungen"),       QStringLiteral("Maßeinheiten"),
};
// With three empty entries out of eight, a folder gets the bare word 3 times in 8.
const QStringList folderQualifiers = {
    QString(),
    QString(),
    QString(),
    QStringLiteral(" alt"),
    QStringLiteral(" neu"),
    QStringLiteral(" für Mitarbeiter"),
    QStringLiteral(" Österreich"),
    QStringLiteral(" Schweiz"),
};
const QStringList fileStems = {
    QStringLiteral("Kundenliste"),     QStringLiteral("Adressetikett"),
    QStringLiteral("Brief an Kunden"), QStringLiteral("Übersicht"),
    QStringLiteral("Maßnahmen"),       QStringLiteral("Termine"),
    QStringLiteral("Bemerkungen"),     QStringLiteral("Anschreiben"),
    QStringLiteral("Lieferschein"),    QStringLiteral("Zahlungserinnerung"),
    QStringLiteral("Telefonnotiz"),    QStringLiteral("Änderungsprotokoll"),
    QStringLiteral("Feldliste"),       QStringLiteral("Ansicht"),
    QStringLiteral("Maske"),           QStringLiteral("Grußformel"),
};
const QStringList fileExtensions = {
    QStringLiteral(".ini"), QStringLiteral(".fcd"), QStringLiteral(".lay"), QStringLiteral(".rtf"),
    QStringLiteral(".txt"), QStringLiteral(".xml"), QStringLiteral(".dat"), QStringLiteral(".png"),
    QStringLiteral(".rpt"), QStringLiteral(".dot"),
};

// Sizes follow a log-normal law, as file sizes of real trees do: many small files, a few large
// ones, cut off at the smallest and largest size. Three standard deviations span that range; the
// centre either lies in its middle (on a log scale) or gives the wanted mean after the cut.
class SizeLaw
{
public:
    // The smallest size is raised to at least 1 so that its logarithm is finite. With the defaults
    // 16 and 262144, the logs are about 2.77 and 12.48, so sigma is about 1.62 and mu about 7.63.
    // exp(mu) is then 2048, the geometric middle of the range.
    explicit SizeLaw(const Options &options)
        : m_min(qMax<qint64>(options.minSize, 1))
        , m_max(qMax(options.maxSize, m_min))
    {
        const double logMin = std::log(double(m_min));
        const double logMax = std::log(double(m_max));
        m_sigma = (logMax - logMin) / 6;
        m_mu = (logMin + logMax) / 2;
        // Without a total, or with no files, the geometric centre stays.
        if (options.totalSize <= 0 || options.files <= 0)
            return;
        // The mean grows with the centre: halve the interval until the centre gives the mean.
        const double wanted = double(options.totalSize) / options.files;
        // The search starts 6 sigma beyond each end. Because sizeAt rises with mu, mean() does
        // too, and 60 halvings narrow the interval to far below any size step. A wanted mean
        // outside the range drives mu to an end, so nearly every size becomes the minimum or the
        // maximum.
        double low = logMin - 6 * m_sigma;
        double high = logMax + 6 * m_sigma;
        for (int i = 0; i < 60; ++i) {
            m_mu = (low + high) / 2;
            (mean() < wanted ? low : high) = m_mu;
        }
    }

    // Each size uses two unit() draws.
    qint64 draw(Random &random) const
    {
        // Box-Muller: one normal deviate from two uniform ones.
        const double radius = std::sqrt(-2 * std::log(1 - random.unit()));
        return sizeAt(radius * std::cos(2 * std::numbers::pi * random.unit()));
    }

private:
    qint64 sizeAt(double normal) const
    {
        const double size = std::exp(m_mu + m_sigma * normal);
        // Clamping to the largest size before the cast keeps a huge exp from overflowing qint64.
        // The cut puts all mass beyond either end onto the minimum or the maximum, which is the
        // truncation that mean() integrates.
        return qBound(m_min, qint64(qMin(size, double(m_max))), m_max);
    }

    // The expected size, summed over the normal density from -8 to 8 standard deviations.
    double mean() const
    {
        // Midpoint rule: 2000 steps of 0.008 across [-8, 8].
        constexpr int points = 2000;
        constexpr double width = 16.0 / points;
        double sum = 0;
        for (int i = 0; i < points; ++i) {
            const double z = -8 + (i + 0.5) * width;
            sum += double(sizeAt(z)) * std::exp(-z * z / 2);
        }
        // Dividing by sqrt(2 pi) completes the standard normal density.
        return sum * width / std::sqrt(2 * std::numbers::pi);
    }

    qint64 m_min;
    qint64 m_max;
    double m_mu = 0;
    double m_sigma = 0;
};

bool writeFile(const QString &path, qint64 size, Random &random)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The buffer holds at most 1 MiB and is refilled for each piece. A size of 0 skips the loop
    // and leaves an empty file.
    QByteArray chunk(qsizetype(qMin<qint64>(size, 1 << 20)), Qt::Uninitialized);
    for (qint64 left = size; left > 0;) {
        const qsizetype length = qsizetype(qMin<qint64>(left, chunk.size()));
        auto *words = reinterpret_cast<uchar *>(chunk.data());
        // Each 64-bit draw fills eight bytes, lowest byte first. The last draw of a piece is cut
        // short when the length is not a multiple of eight.
        for (qsizetype i = 0; i < length; i += 8) {
            const quint64 word = random.next();
            for (qsizetype b = 0; b < 8 && i + b < length; ++b)
                words[i + b] = uchar(word >> (8 * b));
        }
        // A short write counts as failure.
        if (file.write(chunk.constData(), length) != length)
            return false;
        left -= length;
    }
    return file.flush();
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
}

// Folder paths relative to the root ("" is the root itself), with the names used in each.
class Tree
{
public:
    // The root "" is always present, so folders() is never empty, which below() needs when a
    // parent is picked.
    Tree() { add(QString()); }

    void add(const QString &folder)
    {
        m_folders.append(folder);
        // This creates an empty name set for the new folder.
        m_names[folder];
    }
    const QList<QString> &folders() const { return m_folders; }

    // A name not yet used in folder, whatever the case: the wanted one, or it with a number.
    QString uniqueName(const QString &folder, const QString &wanted)
    {
        QSet<QString> &used = m_names[folder];
        QString name = wanted;
        for (int n = 2; used.contains(name.toLower()); ++n)
            name = wanted + QStringLiteral(" (%1)").arg(n);
        used.insert(name.toLower());
        return name;
    }

private:
    QList<QString> m_folders;
    QHash<QString, QSet<QString>> m_names;
};

QString join(const QString &folder, const QString &name)
{
    // The root is "", so its entries need no separator.
    return folder.isEmpty() ? name : folder + u'/' + name;
}

} // namespace

std::optional<Summary> generate(const QString &root, const Options &options)
{
    Random random(options.variant);
    const QDir base(root);
    // The root is created first, and all later paths are relative to base.
    if (!QDir().mkpath(root))
        return std::nullopt;

    Tree tree;
    Summary summary;
    // A folder is counted and offered as a parent only after it exists on disk.
    const auto makeFolder = [&](const QString &folder) {
        if (!base.mkpath(folder))
            return false;
        tree.add(folder);
        ++summary.folders;
        return true;
    };

    // Random names never meet the fixed ones: no word of the lists is one of them.
    if (options.productLayout) {
        // These folders join the tree, so random folders and files can land inside them.
        for (const QString &folder :
             {QStringLiteral("Daten"), QStringLiteral("Daten/User"), QStringLiteral("Daten/User/0"),
              QStringLiteral("Daten/User/0/Notes"), QStringLiteral("Daten/User/0/Notes/000"),
              QStringLiteral("res")}) {
            if (!makeFolder(folder))
                return std::nullopt;
        }
        const QByteArray note = "[Note]\r\nTitel=Willkommen bei Kontora\r\nText=Ihre erste "
                                "Notiz.\r\n";
        if (!writeText(base.filePath(QStringLiteral("Daten/User/0/Notes/000/Note.ini")), note))
            return std::nullopt;
        summary.bytes += note.size();
        const struct
        {
            const char *path;
            qint64 size;
        } fixedFiles[] = {
            {"res/Lay!Ticket!!Fields.fcd", 4096},
            {"Daten/NewCont.fdb", 65536},
            {"Daten/NewLog.fdb", 16384},
        };
        // Fixed file contents also come from the stream, so they shift every later random choice.
        for (const auto &fixed : fixedFiles) {
            if (!writeFile(base.filePath(QString::fromLatin1(fixed.path)), fixed.size, random))
                return std::nullopt;
            summary.bytes += fixed.size;
        }
        // One for the note plus each fixed file.
        summary.files += 1 + int(std::size(fixedFiles));
    }

    // Each new folder goes below a folder made before it, which nests the tree a few levels deep.
    for (int i = 0; i < options.folders; ++i) {
        // Any earlier folder can be the parent, including the root and the fixed folders, which
        // gives the nesting.
        const QString parent = tree.folders().at(random.below(tree.folders().size()));
        const QString wanted = random.pick(folderWords) + random.pick(folderQualifiers);
        if (!makeFolder(join(parent, tree.uniqueName(parent, wanted))))
            return std::nullopt;
    }

    // The law is built from options.files and totalSize, so the aimed-at total covers only the
    // spread files, not the fixed ones.
    const SizeLaw sizes(options);
    for (int i = 0; i < options.files; ++i) {
        const QString folder = tree.folders().at(random.below(tree.folders().size()));
        // This gives names such as "Termine 417.xml", with the number ranging from 0 to 999.
        const QString wanted = random.pick(fileStems) + u' ' + QString::number(random.below(1000)) +
                               random.pick(fileExtensions);
        const QString path = join(folder, tree.uniqueName(folder, wanted));
        // The size is drawn before the contents, which then continue the same stream.
        const qint64 size = sizes.draw(random);
        if (!writeFile(base.filePath(path), size, random))
            return std::nullopt;
        summary.bytes += size;
        ++summary.files;
    }
    return summary;
}

} // namespace TreeGen
