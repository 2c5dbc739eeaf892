#pragma once

#include "document/DocumentArchive.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class CHoraluxDoc;

// Opening and saving a document file, with the messages the user sees. The
// GUI shows `message` in a message box; the command-line tool prints it.
struct DocumentFileResult {
    bool ok = false;
    // With ok, a warning the user still needs to see: the month loaded, but
    // its working times were damaged (doc.m_bTimesDamaged).
    std::string message;
    // The document's members were changed: a load read the file, or reset the
    // document after contents that were no document. False when the file could
    // not be opened or read, for a 0-byte file, and for every save.
    bool touched = false;
};
using LoadResult = DocumentFileResult;
using SaveResult = DocumentFileResult;

// The program's file messages; %1 stands for the file name.
namespace DocumentMessages {
inline constexpr char kUnexpectedFormat[] = "Unerwartetes Dateiformat.";
inline constexpr char kOpenFailed[] = "Fehler beim Öffnen des Dokuments.";
inline constexpr char kSaveFailed[] = "Fehler beim Speichern des Dokuments.";
inline constexpr char kDiskFull[] = "Beim Zugriff auf %1 wurde ein voller Datenträger gemeldet.";
inline constexpr char kAccessDenied[] = "Zugriff auf %1 wurde verweigert.";
inline constexpr char kNotFound[] = "%1 wurde nicht gefunden.";
inline constexpr char kTooLarge[] = "Die Datei %1 ist zu groß für einen Monat.";
inline constexpr char kNotAFolder[] = "%1 ist kein Ordner.";
inline constexpr char kIsAFolder[] = "%1 ist ein Ordner.";
inline constexpr char kNotAFile[] = "%1 ist keine gewöhnliche Datei.";
inline constexpr char kLinkLoop[] = "Die Verknüpfung %1 führt im Kreis.";
inline constexpr char kDanglingLink[] = "Die Verknüpfung %1 zeigt auf keine vorhandene Datei.";
inline constexpr char kTimesDamaged[] = "Die Arbeitszeiten in %1 sind beschädigt und wurden nicht geladen.";
} // namespace DocumentMessages

// No month comes near this size; a larger file is refused before it is read,
// so that a huge or sparse file cannot exhaust the memory.
inline constexpr uint64_t kMaxMonthFileSize = 64ull * 1024 * 1024;

// Replaces every %1 in the text by the file name, shown readably.
std::string FormatFileMessage(const std::string& text, const std::string& fileName);

// Message for a system error (errno) while opening or saving `path`; the path
// is shown readably (see FileName::Readable).
std::string OpenErrorMessage(int nErrno, const std::string& path);
std::string SaveErrorMessage(int nErrno, const std::string& path);
// Message for a folder that cannot be listed.
std::string FolderErrorMessage(int nErrno, const std::string& path);

// Opens `path` (bytes, any encoding) into doc.
// - The file cannot be opened or read: doc stays as it was.
// - The contents are not a document: doc is reset as a new one ("Unbenannt").
// - A 0-byte file loads without reading: the members keep their values.
// - A file larger than kMaxMonthFileSize is refused unread (kTooLarge).
// On success the path name and title are set and the modified flag cleared;
// the title is the file name as FileName::Readable shows it.
LoadResult LoadDocumentFile(const std::string& path, CHoraluxDoc& doc);
// The same for a file in an opened folder, never through a link at its name;
// shownPath names it in messages and becomes the document's path.
LoadResult LoadDocumentFileAt(int nDirFd, const std::string& name, const std::string& shownPath,
                              CHoraluxDoc& doc);

// A file's bytes. The buffer is not cleared before a file is read into it,
// and one buffer serves a whole folder: the year overview reads a folder of
// months, and clearing would cost as much again as the copy from the file.
class CMonthFileBytes {
  public:
    uint8_t* Data() { return m_pBytes.get(); }
    std::span<const uint8_t> Bytes() const { return {m_pBytes.get(), m_nSize}; }
    size_t Capacity() const { return m_nCapacity; }
    size_t Size() const { return m_nSize; }
    void SetSize(size_t nSize) { m_nSize = nSize; }
    // At least nCapacity bytes of room; keeps the bytes held.
    void Reserve(size_t nCapacity);

  private:
    std::unique_ptr<uint8_t[]> m_pBytes;
    size_t m_nCapacity = 0;
    size_t m_nSize = 0;
};

// Reads a plain file whole into bytes, refusing what LoadDocumentFile
// refuses before it reads (no plain file, larger than kMaxMonthFileSize);
// false with the message the load gives.
bool ReadDocumentFileBytes(const std::string& path, CMonthFileBytes& bytes, std::string& strMessage);
// The same for the file `name` in the opened folder nDirFd, a link at its name
// followed as the path's would be; shownPath names it in messages.
bool ReadDocumentFileBytesAt(int nDirFd, const std::string& name, const std::string& shownPath,
                             CMonthFileBytes& bytes, std::string& strMessage);

// A month file's name and bytes, for readers of months already in memory.
struct SMonthBytes {
    std::string m_strName;
    std::span<const uint8_t> m_bytes;
};

// As LoadDocumentFile for bytes in memory, named strName (which becomes the
// document's path); a file read with ReadDocumentFileBytes loads as from its
// file.
LoadResult LoadDocumentBytes(std::span<const uint8_t> bytes, const std::string& strName, CHoraluxDoc& doc);

// As LoadDocumentFile, except that contents that are no whole document leave
// in doc what could be read before the damage (see LoadReadableItems), so that
// a report can say which month the damaged file was. With ELoadNotes::Skip the
// notes are checked but left empty (the year overview reads no note), with
// ELoadNotes::ReportOnly every text no report reads (see ELoadNotes). The
// document takes no path or title: the report names the file itself.
LoadResult LoadDocumentFileForReport(const std::string& path, CHoraluxDoc& doc,
                                     ELoadNotes eNotes = ELoadNotes::Read);
// The same for a month's bytes already in memory: strName stands for the
// file in messages. A file read with ReadDocumentFileBytes loads as from its
// file. pfnPlaces: see CHlxArchive::SkipUnreported.
LoadResult LoadDocumentBytesForReport(std::span<const uint8_t> bytes, const std::string& strName, CHoraluxDoc& doc,
                                      ELoadNotes eNotes = ELoadNotes::Read,
                                      CHlxArchive::PlacesMonth pfnPlaces = nullptr);

// Stores doc into `path` through a temporary file in the same folder that is
// flushed to disk and renamed over the target, so a failed save leaves the old
// file untouched. A target that is not a file (a pipe, a device) is refused
// with "Fehler beim Speichern des Dokuments." and left alone. The saved marker becomes "OK" even if the save
// fails. On success the path name and title are set and the modified flag cleared.
SaveResult SaveDocumentFile(const std::string& path, CHoraluxDoc& doc);
