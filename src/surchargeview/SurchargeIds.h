#pragma once

// Command numbers of the surcharges; 32820 to 32829 are theirs.
enum : int { ID_ZUSCHLAEGE = 32820 };
