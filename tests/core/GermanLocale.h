#pragma once

#include <clocale>
#include <string>

#include <gtest/gtest.h>

// Runs a test with the C library's locale set to German, as Qt sets it on a
// German desktop, where a decimal comma is expected by strtod and printf.
class GermanLocaleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* old = std::setlocale(LC_ALL, nullptr);
        m_strOld = old ? old : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name))
                return;
        }
        GTEST_SKIP() << "no German locale installed (scripts/install-deps.sh generates de_DE.UTF-8)";
    }
    void TearDown() override { std::setlocale(LC_ALL, m_strOld.c_str()); }

  private:
    std::string m_strOld;
};
