#include "platform/dialoghandler.h"

namespace Platform {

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

void DialogHandler::reset()
{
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
    if (!m_scripted)
        return m_presenter ? m_presenter->messageBox(request) : Answer::Cancel;
    m_requests.append(request);
    if (const auto it = m_answers.constFind(id); it != m_answers.constEnd())
        return *it;
    if ((style & 0xF) == MsgStyle::YesNo)
        return accepts() ? Answer::Yes : Answer::No;
    return accepts() ? Answer::Ok : Answer::Cancel;
}

QString DialogHandler::saveFileName(const QString &id, const QString &title, const QString &folder,
                                    const QString &filter)
{
    const Request request{Request::Kind::SaveFile, id, filter, title, 0, folder};
    if (!m_scripted)
        return m_presenter ? m_presenter->saveFileName(request) : QString();
    m_requests.append(request);
    return m_paths.value(id, accepts() ? folder : QString());
}

QString DialogHandler::chooseFolder(const QString &id, const QString &title, const QString &folder)
{
    const Request request{Request::Kind::ChooseFolder, id, {}, title, 0, folder};
    if (!m_scripted)
        return m_presenter ? m_presenter->chooseFolder(request) : QString();
    m_requests.append(request);
    return m_paths.value(id, accepts() ? folder : QString());
}

bool DialogHandler::openDocument(const QString &id, const QString &document)
{
    const Request request{Request::Kind::OpenDocument, id, document, {}, 0, {}};
    if (!m_scripted)
        return m_presenter && m_presenter->openDocument(request);
    m_requests.append(request);
    return m_results.value(id, accepts());
}

bool DialogHandler::startProgram(const QString &id, const QString &program,
                                 const QString &workingFolder, ShowState state)
{
    const Request request{Request::Kind::StartProgram, id,           program, {},
                          static_cast<int>(state),     workingFolder};
    if (!m_scripted)
        return m_presenter && m_presenter->startProgram(request);
    m_requests.append(request);
    return m_results.value(id, accepts());
}

} // namespace Platform
