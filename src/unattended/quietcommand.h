#pragma once

#include <QString>

// The words an administrator can put after "~zeigeform" to set up a workstation without a
// window, in the manner of installers' quiet modes: "/quiet" (or "/silent"), "/log=PATH",
// "/personal", "/testumgebung" and "/?". Words are separated by blanks; double quotes keep
// blanks inside a word and are dropped; letter case does not matter, and "-" may stand for "/".
struct QuietCommand
{
    enum class Mode {
        Form,  // no quiet word: the wizard as always, whatever else follows but "/log="
        Quiet, // a set-up without a window
        Usage, // "/?": the usage text, nothing else
        Bad,   // a word that is unknown or does not fit: the usage text, nothing else
    };

    Mode mode = Mode::Form;
    bool personal = false;        // the Personal edition instead of a further workstation
    bool testEnvironment = false; // Personal: set up a test environment beside an earlier version
    QString logPath;              // empty: the default log; the wizard's log too
    QString badWord;              // Mode::Bad: the word that did not fit
};

// Reads the command line as Main receives it, the switch included.
QuietCommand parseQuietCommand(const QString &commandLine);

// The text that lists the words; badWord, when given, is named first.
QString quietUsage(const QString &badWord);
