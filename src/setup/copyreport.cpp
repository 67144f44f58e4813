#include "setup/copyreport.h"

void CopyReport::setPaths(const QString &source, const QString &dataDir)
{
    m_source = source;
    m_dataDir = dataDir;
}

void CopyReport::addFailure(const QString &path, const QString &reason)
{
    ++m_failed;
    const QMutexLocker lock(&m_mutex);
    if (m_failures.size() < kListedFailures)
        m_failures.append({path, reason});
}

QList<CopyReport::Failure> CopyReport::failures() const
{
    const QMutexLocker lock(&m_mutex);
    return m_failures;
}

QStringList CopyReport::lines() const
{
    QString summary = QStringLiteral("Basisdaten von '") + m_source + QStringLiteral("' nach '") +
                      m_dataDir + QStringLiteral("': ") + QString::number(copied()) +
                      QStringLiteral(" Dateien kopiert, ") + QString::number(present()) +
                      QStringLiteral(" bereits vorhanden, ") + QString::number(failed()) +
                      QStringLiteral(" nicht kopiert, ") + QString::number(written()) +
                      QStringLiteral(" Bytes geschrieben");
    if (removedLeftovers() > 0)
        summary += QStringLiteral(", ") + QString::number(removedLeftovers()) +
                   QStringLiteral(" Reste abgebrochener Kopien entfernt");
    QStringList lines{summary + u'.'};
    const QList<Failure> listed = failures();
    for (const Failure &failure : listed)
        lines.append(QStringLiteral("Nicht kopiert: '") + failure.path + QStringLiteral("': ") +
                     failure.reason);
    if (failed() > listed.size())
        lines.append(QStringLiteral("... und ") + QString::number(failed() - listed.size()) +
                     QStringLiteral(" weitere."));
    return lines;
}
