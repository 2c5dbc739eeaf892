#pragma once

// Screen height in pixels. Layout follows it; tests set it to try 768 or 1025 lines.
int GetScreenHeight();
void SetScreenHeightForTesting(int nHeight); // 0 returns to the real screen

// The height a window may take on the screen: the screen's available height
// (without panels) less room for the window's title bar. Tests set it to try
// 200 % scale (1080 lines show 540) or a short laptop screen.
int GetAvailableWindowHeight();
void SetAvailableWindowHeightForTesting(int nHeight); // 0 returns to the real screen
