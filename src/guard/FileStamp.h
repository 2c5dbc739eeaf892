#pragma once

#include <cstdint>
#include <string>

// What a document's file held when the program last read or wrote it, to tell
// whether another program (or another computer on a shared folder) changed it
// since. The contents count, not the file's times: a copy with the same bytes
// is no change, and a change within the same second on a coarse file system is.
struct CFileStamp {
    bool bKnown = false; // false: no file, or it could not be read
    uint64_t nSize = 0;
    uint64_t nHash = 0;

    bool operator==(const CFileStamp&) const = default;
};

CFileStamp StampFile(const std::string& path);

// Whether the file now holds something else than when `before` was taken. A
// file unknown then, or gone or unreadable now, counts as unchanged: saving
// over it cannot lose anyone's work.
bool ChangedSince(const CFileStamp& before, const CFileStamp& now);
