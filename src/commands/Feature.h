#pragma once

#include "commands/CommandRegistry.h"

// A room of the program registers itself in one file of its own folder whose
// name ends in "Feature.cpp", with one use of this macro:
//
//     HORALUX_FEATURE(monthtools) {
//         registry.Add({ ... });
//     }
//
// The build finds every such file and calls each registration when the
// application starts (RegisterFeatures); the rooms are compiled into the
// program from that file's folder. No list to edit elsewhere.
#define HORALUX_FEATURE(room) void HoraluxRegisterFeature_##room(CCommandRegistry& registry)

// Every room's registration, in the order of the rooms' names; the order of
// menus and bar comes from the rows' positions, not from this order.
void RegisterFeatures(CCommandRegistry& registry);
