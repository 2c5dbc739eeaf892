// Placeholders for view handlers whose owners have not landed them yet. Each
// owner deletes its functions here as it implements them in its own file.
#include "view/HoraluxView.h"

