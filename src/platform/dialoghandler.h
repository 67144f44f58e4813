#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <functional>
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
// The second button (No) is the default, for a question whose safe answer is No.
constexpr int DefaultButton2 = 256;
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
    QString folder; // proposed file or start folder of a dialog, working folder of a program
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
// the desktop, each request is recorded, and the answer comes from the automatic answer given
// for its id or else from the default action.
class DialogHandler
{
public:
    // What every request without an automatic answer gets: Accept answers Yes or OK (whichever
    // button is the default), takes the proposed file or folder, and reports a document or
    // program as started; Reject answers No or Cancel, cancels a dialog, and reports that nothing
    // was started.
    enum class DefaultAction { Accept, Reject };

    static DialogHandler &instance();

    Answer messageBox(const QString &id, const QString &text, const QString &title, int style);
    // folder: the proposed file, with its folder where one is given. Empty when cancelled.
    QString saveFileName(const QString &id, const QString &title, const QString &folder,
                         const QString &filter);
    // Empty when cancelled.
    QString chooseFolder(const QString &id, const QString &title, const QString &folder);
    bool openDocument(const QString &id, const QString &document);
    bool startProgram(const QString &id, const QString &program, const QString &workingFolder,
                      ShowState state);

    void setPresenter(std::unique_ptr<Presenter> presenter);

    // Scripting, with one kind of automatic answer per kind of request.
    void setScripted(bool scripted);
    bool isScripted() const { return m_scripted; }
    void setDefaultAction(DefaultAction action) { m_defaultAction = action; }
    // The button of a message box.
    void setAutomaticAnswer(const QString &id, Answer answer);
    // The path chosen in a save-file or folder dialog; an empty path cancels it.
    void setAutomaticPath(const QString &id, const QString &path);
    // Whether opening a document or starting a program succeeds.
    void setAutomaticResult(const QString &id, bool succeeds);
    const QList<Request> &requests() const { return m_requests; }
    // Sees each request with the answer it got, in words (a button, a path, "ja" or "nein"), as
    // it is made, whether a person or the script answered it; the run's log writes them down.
    using RequestLog = std::function<void(const Request &request, const QString &answer)>;
    void setRequestLog(RequestLog log) { m_log = std::move(log); }
    void clearRequests() { m_requests.clear(); }
    // Back to the unscripted start state: no answers, no recorded requests.
    void reset();

private:
    DialogHandler() = default;
    bool accepts() const { return m_defaultAction == DefaultAction::Accept; }
    void record(const Request &request, const QString &answer);
    // Hands a request that the desktop answered to the request log.
    void report(const Request &request, const QString &answer) const;
    // The scripted answer to a file or folder choice (empty: cancelled), recorded.
    QString scriptedPath(const Request &request);
    // The scripted answer to a document open or program start, recorded.
    bool scriptedResult(const Request &request);

    std::unique_ptr<Presenter> m_presenter;
    bool m_scripted = false;
    DefaultAction m_defaultAction = DefaultAction::Accept;
    QMap<QString, Answer> m_answers;
    QMap<QString, QString> m_paths;
    QMap<QString, bool> m_results;
    QList<Request> m_requests;
    RequestLog m_log;
};

} // namespace Platform
