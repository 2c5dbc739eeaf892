/*
 * Reports the primary screen's height, preferring a test override above 0, and gives 0 when there
 * is no screen.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
int g_nScreenHeightOverride = 0;
}

int GetScreenHeight() {
    if (g_nScreenHeightOverride > 0)
        return g_nScreenHeightOverride;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry().height();
    return 0;
}

void SetScreenHeightForTesting(int nHeight) { g_nScreenHeightOverride = nHeight; }
