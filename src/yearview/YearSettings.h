#pragma once

#include "platform/Settings.h"

#include <QByteArray>

// The folder the year overview showed last (empty before the first time), and
// the window's place as it was closed.
inline const CSetting<QString> kYearOverviewFolder{"YearOverview/Folder", QString()};
inline const CSetting<QByteArray> kYearOverviewGeometry{"YearOverview/Geometry", {}};
