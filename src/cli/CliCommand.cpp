#include "cli/CliCommand.h"

#include <algorithm>

namespace {

// Built on first use: registrars in other files may run before this file's
// own static objects are constructed.
std::vector<SCliCommand>& Registry() {
    static std::vector<SCliCommand> s_commands;
    return s_commands;
}

} // namespace

CCliCommandRegistrar::CCliCommandRegistrar(const SCliCommand& command) {
    Registry().push_back(command);
}

std::vector<SCliCommand> CliCommands() {
    std::vector<SCliCommand> commands = Registry();
    std::stable_sort(commands.begin(), commands.end(),
                     [](const SCliCommand& a, const SCliCommand& b) { return a.nOrder < b.nOrder; });
    return commands;
}
