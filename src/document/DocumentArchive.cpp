/*
 * Runs the document's own Serialize over an archive built on a sink or on bytes; the archive's
 * error state then decides the result.
 */
#include "document/DocumentArchive.h"

#include "document/HoraluxDoc.h"

EArchiveError StoreDocument(CHoraluxDoc& doc, CByteSink& sink) {
    CHlxArchive ar(sink);
    doc.Serialize(ar);
    // A failure of this last flush would not show in ar.Error(), so it is returned here.
    if (ar.Ok() && !sink.Flush())
        return EArchiveError::WriteFailed;
    return ar.Error();
}

std::vector<uint8_t> StoreDocumentToBytes(CHoraluxDoc& doc) {
    CMemorySink sink;
    StoreDocument(doc, sink);
    return sink.Bytes();
}

EArchiveError LoadDocument(std::span<const uint8_t> bytes, CHoraluxDoc& doc) {
    CHlxArchive ar(bytes);
    doc.Serialize(ar);
    if (!ar.Ok())
        doc.OnNewDocument();
    return ar.Error();
}

EArchiveError LoadReadableItems(std::span<const uint8_t> bytes, CHoraluxDoc& doc, ELoadNotes eNotes,
                                CHlxArchive::PlacesMonth pfnPlaces) {
    // Reset before reading, not after a failure, so that items read before the damage stay.
    doc.OnNewDocument();
    CHlxArchive ar(bytes);
    if (eNotes == ELoadNotes::Skip)
        ar.SkipNotes();
    else if (eNotes == ELoadNotes::ReportOnly || eNotes == ELoadNotes::SurchargesOnly)
        ar.SkipUnreported(pfnPlaces);
    // SurchargesOnly takes this skip on top of SkipUnreported above.
    if (eNotes == ELoadNotes::SurchargesOnly)
        ar.SkipShifts();
    doc.Serialize(ar);
    return ar.Error();
}
