#pragma once

#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

// Ten years of months, 2010 to 2019, as the files "2010-01.hlx" ... of a
// scratch folder of their own (named after the benchmark and the process),
// each made by fnMonth; removed at the end of the run.
class CTenYearsFolder {
  public:
    CTenYearsFolder(const std::string& strName, const std::function<CHoraluxDoc(int nYear, int nMonth)>& fnMonth)
        : m_dir(std::filesystem::temp_directory_path() / (strName + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_dir);
        for (int y = 2010; y < 2020; ++y)
            for (int m = 1; m <= 12; ++m) {
                CHoraluxDoc doc = fnMonth(y, m);
                char name[32];
                std::snprintf(name, sizeof name, "%04d-%02d.hlx", y, m);
                const std::filesystem::path path = m_dir / name;
                SaveDocumentFile(path.string(), doc);
                m_files.push_back(path.string());
                m_nBytes += std::filesystem::file_size(path);
            }
    }
    ~CTenYearsFolder() { std::filesystem::remove_all(m_dir); }
    CTenYearsFolder(const CTenYearsFolder&) = delete;
    CTenYearsFolder& operator=(const CTenYearsFolder&) = delete;

    std::filesystem::path m_dir;
    std::vector<std::string> m_files;
    size_t m_nBytes = 0;
};
