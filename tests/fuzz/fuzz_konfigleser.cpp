// The reader of the workstation configuration file against any bytes as the file: it must not
// crash, hang or read outside its input, and every result must be one the reader can give there.
// Both modes run their part that changes nothing: verify mode compares, apply mode chooses the
// edition.

#include "config/pruefekonfigdatei.h"
#include "config/windows1252.h"
#include "startup/settings.h"

#include <QByteArrayView>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The values of the sound Professional file among the sample files.
const ConfigFileData kExpected{Edition::Professional, QStringLiteral("\\\\srv\\Kontora\\"),
                               QStringLiteral("SRV\\SQL"), QStringLiteral("sa"),
                               QStringLiteral("geheim")};

void require(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_konfigleser: %s\n", what);
    std::abort();
}

bool isReadingFailure(ConfigFileStatus status)
{
    return status == ConfigFileStatus::InvalidOrDamaged || status == ConfigFileStatus::Damaged;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const CipherKey key = Settings::defaults().fileKey;
    static const QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("KTClient.cfg"));

    const QByteArrayView bytes(data, qsizetype(size));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly) &&
                    file.write(bytes.data(), bytes.size()) == bytes.size(),
                "cannot write the input file");
    }

    // Verify mode through the file, as the save link reads it back.
    const ConfigFileStatus verified = PruefeKonfigDatei(path, kExpected, key);
    require(verified == ConfigFileStatus::Ok || verified == ConfigFileStatus::Differs ||
                isReadingFailure(verified),
            "verify mode gave a result outside its table");

    // The content as the file gave it, and apply mode's choice of the edition.
    const ConfigFileReading reading = parseConfigContent(Windows1252::toUnicode(bytes), key);
    if (const ConfigFileStatus *status = std::get_if<ConfigFileStatus>(&reading)) {
        require(isReadingFailure(*status), "reading gave a result outside its table");
        require(*status == verified, "reading the content and the file differ");
        return 0;
    }
    const ConfigFileValues &values = std::get<ConfigFileValues>(reading);
    require(compareConfig(values, kExpected) == verified,
            "comparing the content and the file differ");
    const std::variant<Edition, ConfigFileStatus> edition = configFileEdition(values);
    if (const Edition *chosen = std::get_if<Edition>(&edition)) {
        require(*chosen == Edition::SmallBusiness || *chosen == Edition::Professional,
                "apply mode chose an edition that cannot be set up");
    } else {
        const ConfigFileStatus status = std::get<ConfigFileStatus>(edition);
        require(status == ConfigFileStatus::Damaged || status == ConfigFileStatus::Invalid,
                "apply mode gave a result outside its table");
    }
    return 0;
}
