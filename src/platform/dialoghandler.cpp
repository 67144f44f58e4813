#include "platform/dialoghandler.h"

namespace Platform {

namespace {

QString answerName(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return QStringLiteral("OK");
    case Answer::Cancel:
        return QStringLiteral("Abbrechen");
    case Answer::Yes:
        return QStringLiteral("Ja");
    case Answer::No:
        return QStringLiteral("Nein");
    }
    return {};
}

QString pathAnswer(const QString &path)
{
    return path.isEmpty() ? QStringLiteral("abgebrochen") : path;
}

QString resultAnswer(bool result)
{
    return result ? QStringLiteral("ja") : QStringLiteral("nein");
}

} // namespace

DialogHandler &DialogHandler::instance()
{
    static DialogHandler handler;
    return handler;
}

void DialogHandler::setPresenter(std::unique_ptr<Presenter> presenter)
{
    m_presenter = std::move(presenter);
}

void DialogHandler::setScripted(bool scripted)
{
    m_scripted = scripted;
}

void DialogHandler::setAutomaticAnswer(const QString &id, Answer answer)
{
    m_answers.insert(id, answer);
}

void DialogHandler::setAutomaticPath(const QString &id, const QString &path)
{
    m_paths.insert(id, path);
}

void DialogHandler::setAutomaticResult(const QString &id, bool succeeds)
{
    m_results.insert(id, succeeds);
}

void DialogHandler::record(const Request &request, const QString &answer)
{
    m_requests.append(request);
    report(request, answer);
}

void DialogHandler::report(const Request &request, const QString &answer) const
{
    if (m_log)
        m_log(request, answer);
}

QString DialogHandler::scriptedPath(const Request &request)
{
    const QString path = m_paths.value(request.id, accepts() ? request.folder : QString());
    record(request, pathAnswer(path));
    return path;
}

bool DialogHandler::scriptedResult(const Request &request)
{
    const bool result = m_results.value(request.id, accepts());
    record(request, resultAnswer(result));
    return result;
}

void DialogHandler::reset()
{
    m_log = nullptr;
    m_scripted = false;
    m_defaultAction = DefaultAction::Accept;
    m_answers.clear();
    m_paths.clear();
    m_results.clear();
    m_requests.clear();
}

Answer DialogHandler::messageBox(const QString &id, const QString &text, const QString &title,
                                 int style)
{
    const Request request{Request::Kind::MessageBox, id, text, title, style, {}};
    if (!m_scripted) {
        const Answer answer = m_presenter ? m_presenter->messageBox(request) : Answer::Cancel;
        report(request, answerName(answer));
        return answer;
    }
    Answer answer = accepts() ? Answer::Ok : Answer::Cancel;
    if (const auto it = m_answers.constFind(id); it != m_answers.constEnd())
        answer = *it;
    else if ((style & 0xF) == MsgStyle::YesNo)
        answer = accepts() ? Answer::Yes : Answer::No;
    record(request, answerName(answer));
    return answer;
}

QString DialogHandler::saveFileName(const QString &id, const QString &title, const QString &folder,
                                    const QString &filter)
{
    const Request request{Request::Kind::SaveFile, id, filter, title, 0, folder};
    if (!m_scripted) {
        const QString path = m_presenter ? m_presenter->saveFileName(request) : QString();
        report(request, pathAnswer(path));
        return path;
    }
    return scriptedPath(request);
}

QString DialogHandler::chooseFolder(const QString &id, const QString &title, const QString &folder)
{
    const Request request{Request::Kind::ChooseFolder, id, {}, title, 0, folder};
    if (!m_scripted) {
        const QString path = m_presenter ? m_presenter->chooseFolder(request) : QString();
        report(request, pathAnswer(path));
        return path;
    }
    return scriptedPath(request);
}

bool DialogHandler::openDocument(const QString &id, const QString &document)
{
    const Request request{Request::Kind::OpenDocument, id, document, {}, 0, {}};
    if (!m_scripted) {
        const bool opened = m_presenter && m_presenter->openDocument(request);
        report(request, resultAnswer(opened));
        return opened;
    }
    return scriptedResult(request);
}

bool DialogHandler::startProgram(const QString &id, const QString &program,
                                 const QString &workingFolder, ShowState state)
{
    const Request request{Request::Kind::StartProgram, id,           program, {},
                          static_cast<int>(state),     workingFolder};
    if (!m_scripted) {
        const bool started = m_presenter && m_presenter->startProgram(request);
        report(request, resultAnswer(started));
        return started;
    }
    return scriptedResult(request);
}

} // namespace Platform
