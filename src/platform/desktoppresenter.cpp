#include "platform/desktoppresenter.h"

#include "platform/filesystem.h"

#include "platform/programstart.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <QUrl>

namespace Platform {

namespace {

// Message texts break lines with a single carriage return, as Windows message boxes do.
QString displayText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The standard buttons and dialogs speak German like the rest of the assistant. Loaded with the
// first dialog rather than at start, which has to be quick.
void useGermanStandardTexts()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    auto *translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

QMessageBox::Icon iconFor(int style)
{
    switch (style & 0xF0) {
    case MsgStyle::Critical:
        return QMessageBox::Critical;
    case MsgStyle::Question:
        return QMessageBox::Question;
    case MsgStyle::Exclamation:
        return QMessageBox::Warning;
    case MsgStyle::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Answer DesktopPresenter::messageBox(const Request &request)
{
    useGermanStandardTexts();
    const bool yesNo = (request.style & 0xF) == MsgStyle::YesNo;
    QMessageBox box(iconFor(request.style), request.title, displayText(request.text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, m_parent);
    // Paths and names in a message are shown as they are, never read as markup.
    box.setTextFormat(Qt::PlainText);
    if (yesNo)
        box.setDefaultButton(request.style & MsgStyle::DefaultButton2 ? QMessageBox::No
                                                                      : QMessageBox::Yes);
    if (request.style & MsgStyle::SetForeground) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.activateWindow();
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    }
    return yesNo ? Answer::No : Answer::Cancel;
}

// Qt's dialogs answer with "/"; the assistant's callers split Windows paths at "\" only, as
// they would the answer of the system's own dialog.
QString DesktopPresenter::saveFileName(const Request &request)
{
    useGermanStandardTexts();
    return QDir::toNativeSeparators(
        QFileDialog::getSaveFileName(m_parent, request.title, request.folder, request.text));
}

QString DesktopPresenter::chooseFolder(const Request &request)
{
    useGermanStandardTexts();
    // A start folder that is not there (no choice yet is "C:\", which names nothing where there
    // are no drives) would stand in the dialog's field and keep its button disabled.
    const QString start =
        QFileInfo(systemPath(request.folder)).isDir() ? request.folder : QDir::homePath();
    return QDir::toNativeSeparators(
        QFileDialog::getExistingDirectory(m_parent, request.title, start));
}

bool DesktopPresenter::openDocument(const Request &request)
{
    const QUrl url = QUrl::fromUserInput(request.text, QDir::currentPath(), QUrl::AssumeLocalFile);
    return QDesktopServices::openUrl(url);
}

bool DesktopPresenter::startProgram(const Request &request)
{
    return startDetachedProgram(request.text, request.folder,
                                static_cast<ShowState>(request.style));
}

} // namespace Platform
