#pragma once

#include "print/page/PrintPage.h"

#include <string>
#include <vector>

// Writes a page as a one-page A4 PDF file that is never half-written: the PDF
// is made in memory, then written through CAtomicFile, so an existing file
// stays byte for byte until the new one is complete on disk. False when the
// painter or the file failed; strReason then holds the system's words and
// *pErrno, when given, the errno value for the program's own file messages.
bool WritePdfFile(const CPrintPage& page, const std::string& path, std::string& strReason,
                  int* pErrno = nullptr);

// Several pages in one file, each in its own orientation; the same guarantees.
bool WritePdfPages(const std::vector<CPrintPage>& pages, const std::string& path, std::string& strReason,
                   int* pErrno = nullptr);
