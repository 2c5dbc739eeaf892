/*
 * Passes an export's bytes to the atomic writer and turns its error number into a SaveResult.
 */
#include "export/ExportFile.h"

#include "document/AtomicFile.h"

SaveResult WriteExportFile(const std::string& path, std::string_view bytes) {
    const int nErrno = WriteFileAtomically(path, bytes);
    if (nErrno != 0)
        return {false, SaveErrorMessage(nErrno, path)};
    return {true, std::string()};
}
