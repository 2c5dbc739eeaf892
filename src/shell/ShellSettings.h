#pragma once

#include "platform/Settings.h"

#include <QByteArray>

// What the main window keeps between runs.
inline constexpr int kDefaultLook = 215;
inline constexpr int kDefaultPreviewPages = 1;
// The command number of the visual style, 205 to 219.
inline const CSetting<int> kApplicationLook{"Workspace/ApplicationLook", kDefaultLook};
inline const CSetting<QByteArray> kFrameGeometry{"Workspace/MainFrame/Geometry", {}};
inline const CSetting<QByteArray> kFrameState{"Workspace/MainFrame/State", {}};
inline const CSetting<int> kPreviewPages{"Settings/PreviewPages", kDefaultPreviewPages};
