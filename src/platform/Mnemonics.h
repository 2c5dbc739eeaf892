#pragma once

#include <QWidget>
#include <vector>

// Gives each push button of a dialog a letter of its own for Alt ("&Übernehmen"
// answers Alt+Ü), in table order: the first letter of a word of its text not
// taken by an earlier button, else any letter not taken. Buttons that already have one keep it; their visible
// text is otherwise unchanged.
void AssignMnemonics(const std::vector<QWidget*>& controls);
