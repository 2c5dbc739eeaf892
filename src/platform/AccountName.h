#pragma once

#include <QString>

// The user's full name as the account records it (the first field of the
// passwd comment, "Erika Mustermann,Raum 4,,"), else the login name; empty
// when neither is known.
QString AccountFullName();
