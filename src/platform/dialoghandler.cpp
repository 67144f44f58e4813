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

void DialogHandler::setAutomaticAnswer(const QString &id, const QVariant &answer)
{
    m_answers.insert(id, answer);
}

void DialogHandler::setAutomaticAnswer(const QString &id, Answer answer)
{
    m_answers.insert(id, static_cast<int>(answer));
}

void DialogHandler::reset()
{
    m_scripted = false;
    m_defaultAction = DefaultAction::Accept;
    m_answers.clear();
    m_requests.clear();
}

QVariant DialogHandler::scriptedAnswer(const Request &request)
{
    m_requests.append(request);
    const auto it = m_answers.constFind(request.id);
    if (it != m_answers.constEnd())
        return *it;
    const bool accept = m_defaultAction == DefaultAction::Accept;
    switch (request.kind) {
    case Request::Kind::MessageBox:
        if ((request.style & 0xF) == MsgStyle::YesNo)
            return static_cast<int>(accept ? Answer::Yes : Answer::No);
        return static_cast<int>(accept ? Answer::Ok : Answer::Cancel);
    case Request::Kind::SaveFile:
    case Request::Kind::ChooseFolder:
        return QString();
    case Request::Kind::OpenDocument:
    case Request::Kind::StartProgram:
        return accept;
    }
    return {};
}

Answer DialogHandler::messageBox(const QString &id, const QString &text, const QString &title,
                                 int style)
{
    const Request request{Request::Kind::MessageBox, id, text, title, style, {}};
    if (m_scripted)
        return static_cast<Answer>(scriptedAnswer(request).toInt());
    if (!m_presenter)
        return Answer::Cancel;
    return m_presenter->messageBox(request);
}

QString DialogHandler::saveFileName(const QString &id, const QString &title, const QString &folder,
                                    const QString &filter)
{
    const Request request{Request::Kind::SaveFile, id, filter, title, 0, folder};
    if (m_scripted)
        return scriptedAnswer(request).toString();
    return m_presenter ? m_presenter->saveFileName(request) : QString();
}

QString DialogHandler::chooseFolder(const QString &id, const QString &title, const QString &folder)
{
    const Request request{Request::Kind::ChooseFolder, id, {}, title, 0, folder};
    if (m_scripted)
        return scriptedAnswer(request).toString();
    return m_presenter ? m_presenter->chooseFolder(request) : QString();
}

bool DialogHandler::openDocument(const QString &id, const QString &document)
{
    const Request request{Request::Kind::OpenDocument, id, document, {}, 0, {}};
    if (m_scripted)
        return scriptedAnswer(request).toBool();
    return m_presenter && m_presenter->openDocument(request);
}

bool DialogHandler::startProgram(const QString &id, const QString &program,
                                 const QString &workingFolder, ShowState state)
{
    const Request request{Request::Kind::StartProgram, id,           program, {},
                          static_cast<int>(state),     workingFolder};
    if (m_scripted)
        return scriptedAnswer(request).toBool();
    return m_presenter && m_presenter->startProgram(request);
}

} // namespace Platform
