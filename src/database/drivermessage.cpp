#include "database/drivermessage.h"

#include "database/odbcvalue.h"

#include <QRegularExpression>

namespace {

const QString kMask = QStringLiteral("***");

// Where a connection string's value that begins at from ends: after the closing brace of a
// braced value ("}}" stands for "}"), else at the next ";", blank or quote.
qsizetype valueEnd(const QString &text, qsizetype from)
{
    if (from < text.size() && text.at(from) == u'{') {
        for (qsizetype at = from + 1; at < text.size(); ++at) {
            if (text.at(at) != u'}')
                continue;
            if (at + 1 < text.size() && text.at(at + 1) == u'}') {
                ++at;
                continue;
            }
            return at + 1;
        }
        return text.size();
    }
    qsizetype at = from;
    while (at < text.size() && !QStringView(u"; \t\r\n'\"").contains(text.at(at)))
        ++at;
    return at;
}

QString withoutPasswordAttributes(QString text)
{
    static const QRegularExpression attribute(QStringLiteral("\\b(?:PWD|PASSWORD)\\s*=\\s*"),
                                              QRegularExpression::CaseInsensitiveOption);
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch found = attribute.match(text, from);
        if (!found.hasMatch())
            return text;
        const qsizetype start = found.capturedEnd();
        text.replace(start, valueEnd(text, start) - start, kMask);
        from = start + kMask.size();
    }
}

bool isWordCharacter(const QString &text, qsizetype at)
{
    return at >= 0 && at < text.size() && text.at(at).isLetterOrNumber();
}

QString withoutValue(QString text, const QString &value)
{
    if (value.isEmpty())
        return text;
    for (qsizetype at = text.indexOf(value); at >= 0; at = text.indexOf(value, at)) {
        if (isWordCharacter(text, at - 1) || isWordCharacter(text, at + value.size())) {
            ++at;
            continue;
        }
        text.replace(at, value.size(), kMask);
        at += kMask.size();
    }
    return text;
}

} // namespace

QString withoutPassword(const QString &driverText, const QString &password)
{
    // The form the connection string carried first, since it may hold the bare password.
    QString text = withoutPasswordAttributes(driverText);
    const QString quoted = odbcValue(password);
    if (quoted != password)
        text = withoutValue(text, quoted);
    return withoutValue(text, password);
}
