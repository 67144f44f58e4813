#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <QVariant>

#include <optional>

// The text of the file that stands in for the registry where there is none: laid out like a
// regedit export. "[HKEY_CURRENT_USER\SOFTWARE\KTInst18]" opens a key, "name"="text" holds a
// text value (escaped so that every text comes back exactly), and dword: and hex: lines hold
// other data. The store is written in UTF-8 with line feeds; a file saved by the registry editor
// (UTF-16 with a byte order mark, CR LF) keeps its encoding and line ends. Changing one value
// leaves every other line as it was.
class RegistryStore
{
public:
    // The largest store file that is read. The store holds a few values; a file far larger is
    // not one, and reading it would hold up the start and take the memory.
    static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

    // Nothing when the bytes are not such a file; no bytes at all are an empty store.
    static std::optional<RegistryStore> parse(const QByteArray &bytes);
    QByteArray toBytes() const;

    // key is the full path with its root, e.g. "HKEY_CURRENT_USER\SOFTWARE\KTInst18". Keys and
    // value names compare without regard to letter case, as in the registry. Nothing when the
    // value does not exist.
    std::optional<QVariant> value(const QString &key, const QString &name) const;
    // False when the key name cannot be written into the file (line breaks, broken UTF-16).
    bool setText(const QString &key, const QString &name, const QString &text);

private:
    struct Entry
    {
        bool isValue = false; // false: a blank or comment line, kept as it is
        QString name;
        QVariant data;
        QStringList lines; // as they stand in the file, continuation lines included
    };
    struct Section
    {
        QString key;
        QList<Entry> entries;
    };

    RegistryStore() = default;

    QStringConverter::Encoding m_encoding = QStringConverter::Utf8;
    bool m_byteOrderMark = false;
    QString m_lineEnd = QStringLiteral("\n");
    QStringList m_preamble;
    QList<Section> m_sections;
};
