#pragma once

// A clear frame around whatever control has the keyboard focus, in every
// window of the program and whatever the style: the styles' own focus marks
// are faint or missing on the form's coloured fields. Installed once per
// process; further calls do nothing.
void InstallFocusRing();
