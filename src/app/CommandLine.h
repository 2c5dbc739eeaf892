#pragma once

#include <QString>
#include <QStringList>

// The program's command line, decided before the window system is touched, so
// "--help" and "--version" answer on a machine without a display. Qt's own
// window-system options ("-platform", "-style" and the like) pass through to
// the application object.
struct CCommandLine {
    enum class Action { Run, Help, Version, Error };

    // Exit statuses when the program ends without a window.
    static constexpr int kExitOk = 0;
    static constexpr int kExitUsage = 2;

    // args as the process got them, the program's name first.
    static CCommandLine Parse(const QStringList& args);

    // What to print and the exit status, for every action but Run.
    QString Output() const;
    int ExitCode() const { return m_action == Action::Error ? kExitUsage : kExitOk; }
    bool ToStandardError() const { return m_action == Action::Error; }

    Action m_action = Action::Run;
    QString m_strFile;  // the document to open; empty for a new one
    QString m_strError; // for Error: what was wrong
};
