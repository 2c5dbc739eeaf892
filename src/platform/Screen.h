#pragma once

// Screen height in pixels. Layout follows it; tests set it to try 768 or 1025 lines.
int GetScreenHeight();
void SetScreenHeightForTesting(int nHeight); // 0 returns to the real screen
