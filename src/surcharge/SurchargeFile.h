#pragma once

#include "surcharge/SurchargeRules.h"

#include <cstdint>
#include <string>
#include <string_view>

// The rules and the wage history live with the user, not in any month:
// $XDG_CONFIG_HOME/horalux/zuschlaege.json (~/.config when it is not set),
// read by the program and the tool alike. Without the file the tax-free
// rates hold and no wage is known.
std::string SurchargeSettingsPath();

inline constexpr uint64_t kMaxSurchargeFileSize = 1024 * 1024;

// The file's settings. False with a German message naming the entry and the
// field; settings are then left as they were.
bool ParseSurchargeSettings(std::string_view bytes, SSurchargeSettings& settings, std::string& strError);

struct SSurchargeLoad {
    bool bOk = false;
    bool bMissing = false; // no file: the default rules
    SSurchargeSettings settings;
    std::string strError; // German, names the file
};
SSurchargeLoad LoadSurchargeSettings(const std::string& path);

// The file's text for settings CheckRules and CheckWages accept.
std::string SurchargeSettingsJson(const SSurchargeSettings& settings);
// Through the one atomic writer, its folder made when missing. Empty, or the
// German message.
std::string SaveSurchargeSettings(const std::string& path, const SSurchargeSettings& settings);

// "20:00"; "24:00" for 1440.
std::string RuleClockText(int nMinutes);
// The weekday keys of the file: "So", "Mo", ...; "Feiertag" for public holidays.
inline constexpr std::string_view kHolidayKey = "Feiertag";
