#pragma once

#include "platform/CtlColors.h"

// The form's colour rule: the colours of control nId in the current state
// (weekend days, balance sign); id 0 with kind Dialog is the form's own
// background. The first rule that matches decides; every control it leaves
// alone keeps the platform's colours.
CCtlColor FormCtlColor(int nId, ECtlColorKind kind);
