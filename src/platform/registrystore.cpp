#include "platform/registrystore.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00");

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Exactly digits hex digits, nothing else.
std::optional<quint32> hexNumber(QStringView text, qsizetype digits)
{
    if (text.size() != digits)
        return std::nullopt;
    quint32 value = 0;
    for (const QChar c : text) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + quint32(digit);
    }
    return value;
}

// Line breaks and other control characters, and halves of broken surrogate pairs, are
// written as escapes so that a line of the file holds any text.
QString quoted(QStringView text)
{
    QString out = QStringLiteral("\"");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' || c == u'"') {
            out += u'\\';
            out += c;
        } else if (c == u'\r') {
            out += QLatin1String("\\r");
        } else if (c == u'\n') {
            out += QLatin1String("\\n");
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (c.category() == QChar::Other_Control || c.isSurrogate()) {
            out += QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    out += u'"';
    return out;
}

// Reads a quoted text starting at pos and moves pos behind its closing quote.
std::optional<QString> unquoted(QStringView line, qsizetype &pos)
{
    if (pos >= line.size() || line[pos] != u'"')
        return std::nullopt;
    QString out;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == u'"') {
            ++pos;
            return out;
        }
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++pos >= line.size())
            return std::nullopt;
        switch (line[pos].unicode()) {
        case u'\\':
        case u'"':
            out += line[pos];
            break;
        case u'r':
            out += u'\r';
            break;
        case u'n':
            out += u'\n';
            break;
        case u'u': {
            const auto code = hexNumber(line.mid(pos + 1, 4), 4);
            if (!code)
                return std::nullopt;
            out += QChar(char16_t(*code));
            pos += 4;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// "01,ab,ff"; an empty list is allowed.
std::optional<QByteArray> hexBytes(QStringView text)
{
    QByteArray bytes;
    if (text.isEmpty())
        return bytes;
    for (const QStringView part : text.tokenize(u',')) {
        const auto byte = hexNumber(part, 2);
        if (!byte)
            return std::nullopt;
        bytes.append(char(*byte));
    }
    return bytes;
}

// What stands right of "=": a text, a dword or bytes of any type.
std::optional<QVariant> valueData(QStringView text)
{
    if (text.startsWith(u'"')) {
        qsizetype pos = 0;
        const auto data = unquoted(text, pos);
        if (!data || pos != text.size())
            return std::nullopt;
        return QVariant(*data);
    }
    if (text.startsWith(QLatin1String("dword:"))) {
        const auto number = hexNumber(text.mid(6), 8);
        return number ? std::optional<QVariant>(QVariant(uint(*number))) : std::nullopt;
    }
    qsizetype bytesAt = -1;
    if (text.startsWith(QLatin1String("hex:"))) {
        bytesAt = 4;
    } else if (text.startsWith(QLatin1String("hex("))) {
        const qsizetype close = text.indexOf(QLatin1String("):"));
        if (close > 4 && close <= 12 && hexNumber(text.mid(4, close - 4), close - 4))
            bytesAt = close + 2;
    }
    if (bytesAt < 0)
        return std::nullopt;
    const auto bytes = hexBytes(text.mid(bytesAt));
    return bytes ? std::optional<QVariant>(QVariant(*bytes)) : std::nullopt;
}

QStringView trimmedRight(QStringView line)
{
    qsizetype end = line.size();
    while (end > 0 && line[end - 1].isSpace())
        --end;
    return line.left(end);
}

bool isSection(QStringView line)
{
    return line.size() >= 2 && line.startsWith(u'[') && line.endsWith(u']');
}

bool isKept(QStringView line)
{
    return line.isEmpty() || line.startsWith(u';');
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isBlank(const QStringList &lines)
{
    return lines.isEmpty() || trimmedRight(lines.last()).isEmpty();
}

} // namespace

std::optional<RegistryStore> RegistryStore::parse(const QByteArray &bytes)
{
    RegistryStore store;
    if (bytes.isEmpty()) {
        store.m_preamble = QStringList{kHeader};
        return store;
    }
    // A byte order mark names the encoding; the decoder drops it.
    const auto marked = QStringConverter::encodingForData(bytes);
    store.m_encoding = marked.value_or(QStringConverter::Utf8);
    store.m_byteOrderMark = marked.has_value();
    QStringDecoder decoder(store.m_encoding);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;

    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    // The header line tells the file's line ends; lines written later use the same.
    if (!lines.isEmpty() && lines.first().endsWith(u'\r'))
        store.m_lineEnd = QStringLiteral("\r\n");
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (lines.isEmpty() || trimmedRight(lines.first()) != kHeader)
        return std::nullopt;

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = trimmedRight(lines[i]);
        if (isSection(line)) {
            store.m_sections.append(Section{line.mid(1, line.size() - 2).toString(), {}});
            continue;
        }
        if (i == 0 || isKept(line)) {
            if (store.m_sections.isEmpty())
                store.m_preamble.append(lines[i]);
            else
                store.m_sections.last().entries.append(Entry{false, {}, {}, {lines[i]}});
            continue;
        }
        if (store.m_sections.isEmpty())
            return std::nullopt;

        Entry entry{true, {}, {}, {lines[i]}};
        qsizetype pos = 0;
        if (line.startsWith(u'@')) {
            pos = 1;
        } else {
            const auto name = unquoted(line, pos);
            if (!name)
                return std::nullopt;
            entry.name = *name;
        }
        if (pos >= line.size() || line[pos] != u'=')
            return std::nullopt;
        QString data = line.mid(pos + 1).toString();
        // Long byte lists go on over several lines, each but the last ending in "\".
        while (data.startsWith(QLatin1String("hex")) && data.endsWith(u'\\') &&
               i + 1 < lines.size()) {
            data.chop(1);
            ++i;
            entry.lines.append(lines[i]);
            data += trimmedRight(lines[i]).trimmed();
        }
        const auto value = valueData(data);
        if (!value)
            return std::nullopt;
        entry.data = *value;
        store.m_sections.last().entries.append(entry);
    }
    return store;
}

QByteArray RegistryStore::toBytes() const
{
    QString text;
    for (const QString &line : m_preamble)
        text += line + m_lineEnd;
    for (const Section &section : m_sections) {
        text += u'[' + section.key + u']' + m_lineEnd;
        for (const Entry &entry : section.entries) {
            for (const QString &line : entry.lines)
                text += line + m_lineEnd;
        }
    }
    QStringEncoder encoder(m_encoding, m_byteOrderMark ? QStringConverter::Flag::WriteBom
                                                       : QStringConverter::Flag::Default);
    return encoder(text);
}

std::optional<QVariant> RegistryStore::value(const QString &key, const QString &name) const
{
    // As when a file like this is imported, the last occurrence wins.
    std::optional<QVariant> found;
    for (const Section &section : m_sections) {
        if (!sameName(section.key, key))
            continue;
        for (const Entry &entry : section.entries) {
            if (entry.isValue && sameName(entry.name, name))
                found = entry.data;
        }
    }
    return found;
}

bool RegistryStore::setText(const QString &key, const QString &name, const QString &text)
{
    const bool storable =
        QString::fromUtf8(key.toUtf8()) == key && std::none_of(key.begin(), key.end(), [](QChar c) {
            return c.category() == QChar::Other_Control;
        });
    if (!storable)
        return false;

    const QString nameText = name.isEmpty() ? QStringLiteral("@") : quoted(name);
    const Entry entry{true, name, text, {nameText + u'=' + quoted(text)}};

    Section *target = nullptr;
    Entry *existing = nullptr;
    for (Section &section : m_sections) {
        if (!sameName(section.key, key))
            continue;
        target = &section;
        for (Entry &candidate : section.entries) {
            if (candidate.isValue && sameName(candidate.name, name))
                existing = &candidate;
        }
    }
    if (existing) {
        *existing = entry;
        return true;
    }
    if (target) {
        // Behind the last value of the key, so that blank lines before the next key stay there.
        auto it = target->entries.end();
        while (it != target->entries.begin() && !(it - 1)->isValue)
            --it;
        target->entries.insert(it, entry);
        return true;
    }

    // A new key goes at the end, with a blank line in front of it.
    if (m_sections.isEmpty()) {
        if (!isBlank(m_preamble))
            m_preamble.append(QString());
    } else {
        QList<Entry> &entries = m_sections.last().entries;
        if (entries.isEmpty() || !isBlank(entries.last().lines))
            entries.append(Entry{false, {}, {}, {QString()}});
    }
    m_sections.append(Section{key, {entry}});
    return true;
}
