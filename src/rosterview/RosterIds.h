#pragma once

// Command numbers of the roster import; 32830 to 32839 are theirs.
enum : int { ID_DIENSTPLAN_IMPORT = 32830 };
