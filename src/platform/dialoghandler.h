#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>

namespace Platform {

// Message box styles as the assistant passes them (the values of the Windows MB_ flags).
namespace MsgStyle {
constexpr int Ok = 0;
constexpr int YesNo = 4;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int SetForeground = 65536;
} // namespace MsgStyle

// Answers of a message box (the values of the Windows ID constants).
enum class Answer : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// Show states for a started program (the values of the Windows SW_ constants).
enum class ShowState : int { Normal = 1, MinimizedActive = 2 };

// One thing the assistant asked of a person or of the desktop.
struct Request
{
    enum class Kind { MessageBox, SaveFile, ChooseFolder, OpenDocument, StartProgram };

    Kind kind = Kind::MessageBox;
    QString id;     // stable identifier of the call site, for scripts
    QString text;   // message text, dialog filter, or the document / program path
    QString title;  // message or dialog title
    int style = 0;  // message box style, or the show state of a started program
    QString folder; // start folder of a dialog, working folder of a program
};

// The real desktop behind the handler: message boxes, file dialogs, the shell.
class Presenter
{
public:
    virtual ~Presenter() = default;
    virtual Answer messageBox(const Request &request) = 0;
    // Both dialogs return an empty text when the person cancels.
    virtual QString saveFileName(const Request &request) = 0;
    virtual QString chooseFolder(const Request &request) = 0;
    virtual bool openDocument(const Request &request) = 0;
    virtual bool startProgram(const Request &request) = 0;
};

// Every question to a person and every hand-off to the desktop goes through this one object.
// Like an installer's message-box handler it can be scripted: in scripted mode nothing reaches
// the desktop, each request is recorded, and the answer comes from the script (by id) or from
// the default action.
class DialogHandler
{
public:
    enum class DefaultAction { Accept, Reject };

    static DialogHandler &instance();

    Answer messageBox(const QString &id, const QString &text, const QString &title, int style);
    QString saveFileName(const QString &id, const QString &title, const QString &folder,
                         const QString &filter);
    QString chooseFolder(const QString &id, const QString &title, const QString &folder);
    bool openDocument(const QString &id, const QString &document);
    bool startProgram(const QString &id, const QString &program, const QString &workingFolder,
                      ShowState state);

    void setPresenter(std::unique_ptr<Presenter> presenter);

    // Scripting. An answer is an Answer for message boxes, a QString for the dialogs and a bool
    // for opening documents and starting programs.
    void setScripted(bool scripted);
    bool isScripted() const { return m_scripted; }
    void setDefaultAction(DefaultAction action) { m_defaultAction = action; }
    void setAutomaticAnswer(const QString &id, const QVariant &answer);
    void setAutomaticAnswer(const QString &id, Answer answer);
    const QList<Request> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // Back to the unscripted start state: no answers, no recorded requests.
    void reset();

private:
    DialogHandler() = default;
    QVariant scriptedAnswer(const Request &request);

    std::unique_ptr<Presenter> m_presenter;
    bool m_scripted = false;
    DefaultAction m_defaultAction = DefaultAction::Accept;
    QMap<QString, QVariant> m_answers;
    QList<Request> m_requests;
};

} // namespace Platform
