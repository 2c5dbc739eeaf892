#pragma once

#include "platform/Settings.h"

#include <QByteArray>

// Where the surcharge window stood and how large it was when last closed;
// empty until then.
inline const CSetting<QByteArray> kSurchargeWindowGeometry{"Surcharges/WindowGeometry", QByteArray()};
