#pragma once

// Where the test data and the built programs are. The build names them
// relative to the folder of the test program (HORALUX_*_FROM_TEST): absolute
// paths compiled into the tests would differ from clone to clone, and no clone
// could then take the tests from what the compiler cache holds of another.

#include <filesystem>
#include <string>

inline std::string TestRelativePath(const char* pszFromTest) {
    static const std::filesystem::path testFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return (testFolder / pszFromTest).lexically_normal().string();
}

inline const char* TestDataFolder() {
    static const std::string strPath = TestRelativePath(HORALUX_TEST_DATA_FROM_TEST);
    return strPath.c_str();
}
#define HORALUX_TEST_DATA (TestDataFolder())

#ifdef HORALUX_BINARY_FROM_TEST
inline const char* ProgramFile() {
    static const std::string strPath = TestRelativePath(HORALUX_BINARY_FROM_TEST);
    return strPath.c_str();
}
inline const char* CliFile() {
    static const std::string strPath = TestRelativePath(HORALUX_CLI_BINARY_FROM_TEST);
    return strPath.c_str();
}
#define HORALUX_BINARY (ProgramFile())
#define HORALUX_CLI_BINARY (CliFile())
#endif
