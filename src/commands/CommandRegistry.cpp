/*
 * Keeps the rows that features register in plain vectors and answers lookups by scanning them,
 * with no index to keep in step. Registration has to be finished before lookups hand out results:
 * Find, InMenu and InBarGroup return pointers into the command vector, and a later Add may move
 * its elements. Run and the prompt methods go through Find, so an unknown number gives false or an
 * empty text.
 */
#include "commands/CommandRegistry.h"

#include <QAction>
#include <QMessageLogger>
#include <algorithm>
#include <cstring>

namespace {
// Null matches nothing, not even null, so a command whose bar group is null turns up in no group.
bool SameName(const char* a, const char* b) {
    return a && b && std::strcmp(a, b) == 0;
}

// A prompt without a line break gives its whole text as part 0 and an empty part 1.
QString PromptPart(const SCommand* pCommand, int nPart) {
    return pCommand ? QString::fromUtf8(pCommand->pszPrompt).section(QLatin1Char('\n'), nPart, nPart)
                    : QString();
}
} // namespace

void CCommandRegistry::Add(SCommand command) {
    // Two rows under one number would leave one of them unreachable.
    if (Find(command.nId))
        qFatal("Command number %d registered twice", command.nId);
    m_commands.push_back(std::move(command));
}

void CCommandRegistry::AddMenu(SMenu menu) {
    m_menus.push_back(menu);
}

void CCommandRegistry::AddBarGroup(SBarGroup group) {
    m_groups.push_back(group);
}

void CCommandRegistry::OnWindowReady(std::function<void(IShell&)> attach) {
    m_hooks.push_back(std::move(attach));
}

const SCommand* CCommandRegistry::Find(int nId) const {
    const auto it =
        std::find_if(m_commands.begin(), m_commands.end(), [nId](const SCommand& c) { return c.nId == nId; });
    return it == m_commands.end() ? nullptr : &*it;
}

std::vector<const SCommand*> CCommandRegistry::InMenu(const char* pszMenu) const {
    std::vector<std::pair<int, const SCommand*>> placed;
    // A command with two places in the same menu is listed twice.
    for (const SCommand& command : m_commands)
        for (const SMenuPlace& place : command.menus)
            if (SameName(place.pszMenu, pszMenu))
                placed.emplace_back(place.nOrder, &command);
    // Stable, so equal positions keep registration order: 20, 10a, 10b becomes 10a, 10b, 20.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const SCommand*> commands;
    for (const auto& [nOrder, pCommand] : placed)
        commands.push_back(pCommand);
    return commands;
}

std::vector<const SCommand*> CCommandRegistry::InBarGroup(const char* pszGroup) const {
    std::vector<const SCommand*> commands;
    for (const SCommand& command : m_commands)
        if (SameName(command.bar.pszGroup, pszGroup))
            commands.push_back(&command);
    std::stable_sort(commands.begin(), commands.end(),
                     [](const SCommand* a, const SCommand* b) { return a->bar.nOrder < b->bar.nOrder; });
    return commands;
}

bool CCommandRegistry::Run(int nId, IShell& shell) const {
    const SCommand* pCommand = Find(nId);
    if (!pCommand || !pCommand->handler)
        return false;
    pCommand->handler(shell);
    // True means the handler was called, not that it succeeded.
    return true;
}

QString CCommandRegistry::PromptDescription(int nId) const {
    return PromptPart(Find(nId), 0);
}

QString CCommandRegistry::PromptTitle(int nId) const {
    return PromptPart(Find(nId), 1);
}
