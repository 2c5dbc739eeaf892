#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The fixed part of a program file's version information.
struct CFixedVersionInfo {
    static constexpr uint32_t kSignature = 0xFEEF04BD;

    uint32_t dwSignature = 0;
    uint32_t dwStrucVersion = 0;
    uint32_t dwFileVersionMS = 0;
    uint32_t dwFileVersionLS = 0;
    uint32_t dwProductVersionMS = 0;
    uint32_t dwProductVersionLS = 0;
    uint32_t dwFileFlagsMask = 0;
    uint32_t dwFileFlags = 0;
    uint32_t dwFileOS = 0;
    uint32_t dwFileType = 0;
    uint32_t dwFileSubtype = 0;
    uint32_t dwFileDateMS = 0;
    uint32_t dwFileDateLS = 0;
};

// Reads the version information a program file carries in its section
// ".horalux_version": a tree of keyed nodes whose root holds the fixed block,
// with string entries under "\StringFileInfo\<language><code page>" and the
// translation under "\VarFileInfo\Translation". Works on the file's bytes
// alone, so it reads any copy of the program, stripped or not.
class CModuleVersion : public CFixedVersionInfo {
  public:
    static constexpr char kSectionName[] = ".horalux_version";
    static constexpr uint16_t kDefaultCodePage = 1252;

    // True if the file has version information with a valid fixed block.
    bool ReadVersionInfo(const std::string& path);

    // The UTF-8 value of a string entry, or "" if it cannot be read.
    std::string QueryString(const std::string& name) const;

    // The raw value stored under a path such as "\VarFileInfo\Translation"
    // ("\" is the fixed block); false if there is none.
    bool QueryValue(const std::string& path, std::vector<uint8_t>& value) const;

    uint16_t m_nLanguage = 0;
    uint16_t m_nCodePage = kDefaultCodePage;

  private:
    std::vector<uint8_t> m_versionInfo;
};
