/*
 * Reads heights from the primary screen unless an override above zero is set. The two overrides
 * are independent, and without a primary screen both getters return 0, which callers must expect.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
int g_nScreenHeightOverride = 0;
int g_nAvailableHeightOverride = 0;
// A title bar and the frame around a window, in the window's own pixels.
constexpr int kTitleAllowance = 40;
} // namespace

int GetScreenHeight() {
    if (g_nScreenHeightOverride > 0)
        return g_nScreenHeightOverride;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry().height();
    return 0;
}

void SetScreenHeightForTesting(int nHeight) { g_nScreenHeightOverride = nHeight; }

int GetAvailableWindowHeight() {
    if (g_nAvailableHeightOverride > 0)
        return g_nAvailableHeightOverride;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry().height() - kTitleAllowance;
    return 0;
}

void SetAvailableWindowHeightForTesting(int nHeight) { g_nAvailableHeightOverride = nHeight; }
