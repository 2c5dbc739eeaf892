#pragma once

#include "commands/Command.h"

#include <QString>
#include <functional>
#include <vector>

// Every command of the program, with the menus and bar groups the features
// bring. Filled once when the application starts (each room's Feature.cpp,
// see commands/Feature.h); the main window builds its menus, its command bar
// and its shortcuts from it. One registry per application object, so a test
// that starts the program twice gets it twice, fresh.
class CCommandRegistry {
  public:
    // A second row with a number already taken is a programming error; it
    // ends the start with a message naming the number.
    void Add(SCommand command);
    void AddMenu(SMenu menu);
    void AddBarGroup(SBarGroup group);
    // Called with the shell once the window, its menus and bar exist: for what
    // a feature ties to them (a menu entry filled as it opens, the form's hooks).
    void OnWindowReady(std::function<void(IShell&)> attach);

    const SCommand* Find(int nId) const;
    const std::vector<SCommand>& Commands() const { return m_commands; }
    const std::vector<SMenu>& Menus() const { return m_menus; }
    const std::vector<SBarGroup>& BarGroups() const { return m_groups; }
    const std::vector<std::function<void(IShell&)>>& WindowHooks() const { return m_hooks; }

    // The commands placed in a menu, or in a bar group, in their order.
    std::vector<const SCommand*> InMenu(const char* pszMenu) const;
    std::vector<const SCommand*> InBarGroup(const char* pszGroup) const;

    // Runs the command's handler; false for an unknown number or one without.
    bool Run(int nId, IShell& shell) const;

    // The two halves of a prompt: the description and the short title.
    QString PromptDescription(int nId) const;
    QString PromptTitle(int nId) const;

  private:
    std::vector<SCommand> m_commands;
    std::vector<SMenu> m_menus;
    std::vector<SBarGroup> m_groups;
    std::vector<std::function<void(IShell&)>> m_hooks;
};
