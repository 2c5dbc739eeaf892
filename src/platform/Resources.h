#pragma once

// Registers the program's pictures and desktop files compiled into the Qt
// library. A static library's resources are only linked in when something
// calls for them; every user of a ":/" path (frame, dialogs, form) calls this
// first.
void EnsureResources();
