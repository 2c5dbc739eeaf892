#pragma once

#include <QCoreApplication>

#include <memory>

// The application object of horalux-cli. Commands that draw pages need fonts
// and a paint device; they get a GUI application on the offscreen platform
// (unless QT_QPA_PLATFORM names another), so they need no display, and no
// widget kit: their notes break as the program's text boxes break them
// without a box being made. All others stay without a GUI.
std::unique_ptr<QCoreApplication> CreateCliApplication(int& argc, char** argv);
