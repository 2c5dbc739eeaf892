#pragma once

#include "document/HlxArchive.h"

#include <cstdint>
#include <span>
#include <vector>

class CHoraluxDoc;

// A whole month in the file's bytes. The archive knows only the encodings and
// the document walks its own items through them; storing or loading a whole
// month needs both, so it lives here, above them, and the archive never needs
// the document.

// Stores the document (which sets its saved marker to "OK" first, whether or
// not the bytes get written) and flushes the sink.
EArchiveError StoreDocument(CHoraluxDoc& doc, CByteSink& sink);
std::vector<uint8_t> StoreDocumentToBytes(CHoraluxDoc& doc);

// Loads all items from bytes. On failure the document is reset as a new one,
// since a half-read month must not be shown. Bytes after the last item are
// ignored. An empty input is a failure here; the file layer treats a 0-byte
// file as loaded without reading.
EArchiveError LoadDocument(std::span<const uint8_t> bytes, CHoraluxDoc& doc);

// What a load puts into the document: all of it, or all but the notes (of each
// day and the notes pad), which are checked as ever but left empty. The notes
// are most of a month's bytes and no total looks at them. ReportOnly leaves
// out, in the same way, the texts no report reads either: the saved marker,
// the balance sign and the day labels, which place a month only when its
// long date does not (see CHlxArchive::SkipUnreported). SurchargesOnly
// leaves out the shift texts as well, which the surcharges never read.
enum class ELoadNotes { Read, Skip, ReportOnly, SurchargesOnly };

// As LoadDocument, but a failure keeps the items read before the damage; those
// after it have the values of a new month. Only for telling which month a
// damaged file was: such a month is never shown or saved.
EArchiveError LoadReadableItems(std::span<const uint8_t> bytes, CHoraluxDoc& doc,
                                ELoadNotes eNotes = ELoadNotes::Read,
                                CHlxArchive::PlacesMonth pfnPlaces = nullptr);
