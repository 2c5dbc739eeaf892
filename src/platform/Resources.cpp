/*
 * Registers the compiled-in resources on the first call of EnsureResources only.
 */
#include "platform/Resources.h"

#include <QtGlobal>

static void InitHoraluxResources() {
    Q_INIT_RESOURCE(horalux);
}

void EnsureResources() {
    static const bool s_bDone = (InitHoraluxResources(), true);
    (void)s_bDone;
}
