#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One sub-command of horalux-cli. Each command lives in its own file and
// registers itself with a static CCliCommandRegistrar, so adding a command
// means adding a file.
struct SCliCommand {
    int nOrder;              // place in the help listing
    const char* szName;      // "show"
    const char* szArguments; // "FILE.hlx"
    const char* szSummary;   // one line for the listing
    const char* szHelp;      // further lines for "horalux-cli NAME --help", may be empty
    // Gets the arguments after the command name; returns the exit status.
    int (*run)(const QStringList& args);
};

class CCliCommandRegistrar {
  public:
    explicit CCliCommandRegistrar(const SCliCommand& command);
};

// All registered commands in help order.
std::vector<SCliCommand> CliCommands();

// Exit statuses of the tool.
namespace CliExit {
constexpr int kOk = 0;
constexpr int kFailed = 1; // a file could not be loaded, read or written
constexpr int kUsage = 2;  // wrong arguments or unusable input
} // namespace CliExit
