#include "jetwriter.h"

#include "database/jetheader.h"

#include <QDateTime>
#include <QSaveFile>
#include <QtEndian>

#include <variant>

using namespace Qt::StringLiterals;

// Page layout of the file: 0 the definition page, 1 a data page that holds every usage map, then
// the table definitions (the catalog's always on page 2, where every reader looks for it), then
// the tables' data pages. No indexes, no long values: nothing here needs them.
namespace {

constexpr qsizetype kPage = JetHeader::kPageSize;
constexpr quint32 kMapPage = 1;
// A usage map of the inline kind: type byte, first page, then one bit per page from there.
constexpr qsizetype kMapBitmapBytes = 64;
constexpr quint32 kMaxPages = kMapBitmapBytes * 8;
// Data page header: type, 1, free space, owning table, 4 unknown bytes, row count, row offsets.
constexpr qsizetype kDataRowCount = 12;
constexpr qsizetype kDataHeader = 14;

enum class Type : quint8 {
    Integer = 0x03,
    LongInteger = 0x04,
    Text = 0x0a,
    LongBinary = 0x0b,
};

struct Column
{
    QString name;
    Type type;
};

// Bytes a fixed-length column takes in every row; 0 for a variable-length column.
qsizetype fixedSize(Type type)
{
    switch (type) {
    case Type::Integer:
        return 2;
    case Type::LongInteger:
        return 4;
    case Type::Text:
    case Type::LongBinary:
        return 0;
    }
    return 0;
}

// The declared length: bytes for numbers and text (255 characters of UTF-16), 0 for long values.
quint16 declaredLength(Type type)
{
    return type == Type::Text ? quint16(510) : quint16(fixedSize(type));
}

using Value = std::optional<std::variant<qint32, QString>>;
using Row = QList<Value>;

struct Table
{
    QList<Column> columns;
    bool system = false;
};

void put16(QByteArray &bytes, qsizetype at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

void put32(QByteArray &bytes, qsizetype at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

void append16(QByteArray &bytes, quint16 value)
{
    bytes.resize(bytes.size() + 2);
    put16(bytes, bytes.size() - 2, value);
}

QByteArray utf16(const QString &text)
{
    QByteArray bytes;
    for (QChar c : text)
        append16(bytes, c.unicode());
    return bytes;
}

// A row: column count, the fixed-length columns at their offsets, the variable-length values,
// then from the end backwards the null mask (bit set: not null), the number of variable columns
// and their offsets within the row, the last of which marks the end of the values.
QByteArray encodeRow(const QList<Column> &columns, const Row &values)
{
    qsizetype fixedBytes = 0;
    for (const Column &column : columns)
        fixedBytes += fixedSize(column.type);
    QByteArray row(2 + fixedBytes, '\0');
    put16(row, 0, quint16(columns.size()));
    QByteArray nullMask((columns.size() + 7) / 8, '\0');
    QList<quint16> varOffsets;
    qsizetype fixedAt = 2;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const Type type = columns.at(i).type;
        const Value &value = values.at(i);
        if (value)
            nullMask[i / 8] = char(nullMask.at(i / 8) | (1 << (i % 8)));
        if (fixedSize(type) > 0) {
            if (value && type == Type::Integer)
                put16(row, fixedAt, quint16(std::get<qint32>(*value)));
            else if (value)
                put32(row, fixedAt, quint32(std::get<qint32>(*value)));
            fixedAt += fixedSize(type);
            continue;
        }
        varOffsets.append(quint16(row.size()));
        if (value)
            row.append(utf16(std::get<QString>(*value)));
    }
    if (!varOffsets.isEmpty()) {
        append16(row, quint16(row.size()));
        for (auto offset = varOffsets.crbegin(); offset != varOffsets.crend(); ++offset)
            append16(row, *offset);
        append16(row, quint16(varOffsets.size()));
    }
    return row + nullMask;
}

// Rows are stored from the end of the page downwards, their offsets listed after the header.
QByteArray dataPage(quint32 owner, const QList<QByteArray> &rows)
{
    QByteArray page(kPage, '\0');
    page[0] = 0x01;
    page[1] = 0x01;
    put32(page, 4, owner);
    put16(page, kDataRowCount, quint16(rows.size()));
    qsizetype end = kPage;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        end -= rows.at(i).size();
        page.replace(end, rows.at(i).size(), rows.at(i));
        put16(page, kDataHeader + 2 * i, quint16(end));
    }
    put16(page, 2, quint16(end - kDataHeader - 2 * rows.size()));
    return page;
}

// Rows grouped into pages, each page filled before the next begins.
QList<QList<QByteArray>> packRows(const QList<QByteArray> &rows)
{
    QList<QList<QByteArray>> pages;
    qsizetype used = kPage;
    for (const QByteArray &row : rows) {
        if (used + 2 + row.size() > kPage) {
            pages.emplaceBack();
            used = kDataHeader;
        }
        pages.last().append(row);
        used += 2 + row.size();
    }
    return pages;
}

QByteArray usageMap(const QList<quint32> &pages)
{
    QByteArray map(5 + kMapBitmapBytes, '\0');
    for (quint32 page : pages)
        map[5 + page / 8] = char(map.at(5 + page / 8) | (1 << (page % 8)));
    return map;
}

// A reference to a row: page number above, row number in the low byte.
quint32 rowReference(quint32 page, qsizetype row)
{
    return page << 8 | quint32(row);
}

// Where a table keeps the maps of the pages it owns and of those with free space.
struct UsageMaps
{
    quint32 used = 0;
    quint32 free = 0;
};

// Table definition: header, the columns' descriptors, their names, then the usage maps of each
// long-value column. Constants that Access writes and readers do not interpret are copied as they
// are.
QByteArray tableDefinition(const Table &table, qsizetype rowCount, UsageMaps rows,
                           const QList<UsageMaps> &longValues)
{
    constexpr quint32 kAccessConstant = 0x0659;
    constexpr quint16 kGeneralSortOrder = 0x0409;
    QByteArray page(kPage, '\0');
    page[0] = 0x02;
    page[1] = 0x01;
    put32(page, 12, kAccessConstant);
    put32(page, 16, quint32(rowCount));
    page[24] = 0x01; // lets Access number an autonumber column
    page[40] = table.system ? 0x53 : 0x4e;
    qsizetype varColumns = 0;
    for (const Column &column : table.columns)
        varColumns += fixedSize(column.type) == 0 ? 1 : 0;
    put16(page, 41, quint16(table.columns.size()));
    put16(page, 43, quint16(varColumns));
    put16(page, 45, quint16(table.columns.size()));
    put32(page, 55, rows.used);
    put32(page, 59, rows.free);

    constexpr qsizetype kColumnDescriptor = 25;
    qsizetype at = 63;
    quint16 varIndex = 0;
    quint16 fixedOffset = 0;
    for (qsizetype i = 0; i < table.columns.size(); ++i, at += kColumnDescriptor) {
        const Type type = table.columns.at(i).type;
        const bool fixed = fixedSize(type) > 0;
        page[at] = char(type);
        put32(page, at + 1, kAccessConstant);
        put16(page, at + 5, quint16(i));
        // A fixed column gets the index the next variable column will have.
        put16(page, at + 7, varIndex);
        put16(page, at + 11, kGeneralSortOrder);
        page[at + 15] = fixed ? 0x13 : 0x12; // fixed length, may be null, as Access sets them
        put16(page, at + 21, fixed ? fixedOffset : 0);
        put16(page, at + 23, declaredLength(type));
        if (fixed)
            fixedOffset = quint16(fixedOffset + fixedSize(type));
        else
            ++varIndex;
    }
    for (const Column &column : table.columns) {
        const QByteArray name = utf16(column.name);
        put16(page, at, quint16(name.size()));
        page.replace(at + 2, name.size(), name);
        at += 2 + name.size();
    }
    qsizetype longValue = 0;
    for (qsizetype i = 0; i < table.columns.size(); ++i) {
        if (table.columns.at(i).type != Type::LongBinary)
            continue;
        put16(page, at, quint16(i));
        put32(page, at + 2, longValues.at(longValue).used);
        put32(page, at + 6, longValues.at(longValue).free);
        ++longValue;
        at += 10;
    }
    put16(page, at, 0xffff);
    at += 2;
    put32(page, 8, quint32(at));
    put16(page, 2, quint16(kPage - at - 8));
    return page;
}

class DatabaseBuilder
{
public:
    explicit DatabaseBuilder(const QByteArray &header)
        : m_pages{header, QByteArray()}
        , m_maps{QByteArray()} // row 0: the database-wide map, written last
    {}

    // Keeps a page for a table definition, so that its number is known before its rows.
    quint32 reservePage()
    {
        m_pages.append(QByteArray());
        return quint32(m_pages.size() - 1);
    }

    // False when the table's pages would lie beyond what a usage map covers.
    bool addTable(quint32 definitionPage, const Table &table, const QList<Row> &rows)
    {
        QList<QByteArray> encoded;
        for (const Row &row : rows)
            encoded.append(encodeRow(table.columns, row));
        const QList<QList<QByteArray>> packed = packRows(encoded);
        if (m_pages.size() + packed.size() > qsizetype(kMaxPages))
            return false;
        QList<quint32> dataPages;
        for (const QList<QByteArray> &pageRows : packed) {
            dataPages.append(quint32(m_pages.size()));
            m_pages.append(dataPage(definitionPage, pageRows));
        }
        // Every page but the last was filled until the next row did not fit.
        const QList<quint32> withSpace =
            dataPages.isEmpty() ? QList<quint32>() : QList<quint32>{dataPages.last()};
        const UsageMaps rowMaps = addMaps(dataPages, withSpace);
        // Long values are never stored: every row holds nulls there.
        QList<UsageMaps> longValueMaps;
        for (const Column &column : table.columns) {
            if (column.type == Type::LongBinary)
                longValueMaps.append(addMaps({}, {}));
        }
        m_pages[definitionPage] = tableDefinition(table, rows.size(), rowMaps, longValueMaps);
        return true;
    }

    QByteArray file()
    {
        // The database-wide map lists free pages, as Access counts every page past the end.
        QList<quint32> free;
        for (auto page = quint32(m_pages.size()); page < kMaxPages; ++page)
            free.append(page);
        m_maps.first() = usageMap(free);
        m_pages[kMapPage] = dataPage(0, m_maps);
        return m_pages.join();
    }

private:
    UsageMaps addMaps(const QList<quint32> &used, const QList<quint32> &free)
    {
        m_maps.append(usageMap(used));
        m_maps.append(usageMap(free));
        return {rowReference(kMapPage, m_maps.size() - 2),
                rowReference(kMapPage, m_maps.size() - 1)};
    }

    QList<QByteArray> m_pages;
    QList<QByteArray> m_maps;
};

// The catalog: one row per object. Only the columns a reader needs to find and open a table.
const Table &catalog()
{
    static const Table table{{{u"Id"_s, Type::LongInteger},
                              {u"Name"_s, Type::Text},
                              {u"Type"_s, Type::Integer},
                              {u"Flags"_s, Type::LongInteger},
                              {u"LvProp"_s, Type::LongBinary}},
                             true};
    return table;
}

Row catalogEntry(quint32 definitionPage, const QString &name, quint32 flags)
{
    constexpr qint32 kTableObject = 1;
    return {qint32(definitionPage), name, kTableObject, qint32(flags), std::nullopt};
}

} // namespace

bool writeJetDatabase(const QString &path, const JetContent &content, QString *error)
{
    if (!content.konfigTable && !content.builds.isEmpty()) {
        *error = u"Rows need the table Konfig."_s;
        return false;
    }
    const std::optional<QByteArray> header =
        JetHeader::page(content.password, QDateTime::currentDateTimeUtc());
    if (!header) {
        *error = u"The database password is longer than %1 characters."_s.arg(
            JetHeader::kMaxPasswordLength);
        return false;
    }
    DatabaseBuilder builder(*header);
    const quint32 catalogPage = builder.reservePage();
    QList<Row> catalogRows = {catalogEntry(catalogPage, u"MSysObjects"_s, 0x80000002)};
    bool fits = true;
    if (content.konfigTable) {
        const quint32 konfigPage = builder.reservePage();
        catalogRows.append(catalogEntry(konfigPage, u"Konfig"_s, 0));
        QList<Row> rows;
        for (const std::optional<qint32> &build : content.builds)
            rows.append(Row{build ? Value(*build) : Value()});
        fits = builder.addTable(konfigPage, Table{{{u"Build"_s, Type::LongInteger}}}, rows);
    }
    if (!fits || !builder.addTable(catalogPage, catalog(), catalogRows)) {
        *error = u"Too many rows: a database of this kind holds at most %1 pages."_s.arg(kMaxPages);
        return false;
    }

    const QByteArray bytes = builder.file();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = u"Cannot write %1: %2"_s.arg(path, file.errorString());
        return false;
    }
    return true;
}
