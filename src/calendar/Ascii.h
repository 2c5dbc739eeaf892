#pragma once

// Case folding of the ASCII letters only: month names and shift texts are
// compared so, whatever the file's other bytes are.
inline char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
