#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Why an archive stopped. Errors are values: nothing here throws or aborts on
// bad input.
enum class EArchiveError {
    None,
    UnexpectedEnd, // the bytes ended inside an item, or a length runs past the end
    BadLength,     // a 64-bit text length above 0x7FFFFFFF
    WriteFailed,   // the sink refused bytes
};

// Where a storing archive puts its bytes.
class CByteSink {
  public:
    virtual ~CByteSink() = default;
    // Takes all nSize bytes or returns false.
    virtual bool Write(const uint8_t* pData, size_t nSize) = 0;
    // Pushes out anything held back; called once after the last item.
    virtual bool Flush() { return true; }
};

class CMemorySink : public CByteSink {
  public:
    bool Write(const uint8_t* pData, size_t nSize) override;
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

  private:
    std::vector<uint8_t> m_bytes;
};

// The byte encodings of a .hlx file: little-endian int32, one-byte bools and
// length-prefixed texts. Texts are UTF-8 in memory and Windows-1252 on disk; a
// text the code page cannot hold is written in the format's UTF-16LE form so
// that nothing is lost. The same Exchange calls store or load, so both
// directions walk the items in one order. After the first error every further
// call does nothing.
class CHlxArchive {
  public:
    explicit CHlxArchive(CByteSink& sink);                // storing
    explicit CHlxArchive(std::span<const uint8_t> bytes); // loading

    bool IsStoring() const { return m_pSink != nullptr; }
    bool IsLoading() const { return m_pSink == nullptr; }

    void Exchange(int32_t& nValue);
    void Exchange(bool& bValue);
    void Exchange(std::string& strValue);
    template <typename T, size_t N> void Exchange(std::array<T, N>& values) {
        for (auto& v : values)
            Exchange(v);
    }
    template <size_t N> void Exchange(std::array<std::string, N>& texts) { ExchangeTexts(texts, true); }
    // A day's figures, 31 at a time: loaded with one check of what is left.
    template <size_t N> void Exchange(std::array<int32_t, N>& values) {
        if (IsStoring() || !LoadWhole(values.data(), N))
            for (auto& v : values)
                Exchange(v);
    }
    template <size_t N> void Exchange(std::array<bool, N>& values) {
        if (IsStoring() || !LoadWhole(values.data(), N))
            for (auto& v : values)
                Exchange(v);
    }

    // Storing: raw bytes, for a block with a layout of its own.
    void PutBytes(std::span<const uint8_t> bytes) { Put(bytes.data(), bytes.size()); }
    // Loading: the bytes not read yet.
    std::span<const uint8_t> Rest() const { return m_in.subspan(m_nPos); }

    // Loading: the notes (of each day and the notes pad) are checked and
    // passed over, left empty, for readers that never look at them.
    void SkipNotes() { m_nSkip = std::max(m_nSkip, 1); }
    // Loading: the notes and the texts no report reads (the saved marker,
    // the balance sign, and the day labels where pfnPlaces, given the long
    // date, says it places the month; without it always) are checked and
    // passed over.
    using PlacesMonth = bool (*)(std::string_view strLongDate);
    void SkipUnreported(PlacesMonth pfnPlaces) {
        m_nSkip = 2;
        m_pfnPlaces = pfnPlaces;
    }
    // Loading: the shift texts too are checked and passed over, for the
    // surcharges, which count by the clock and never by a shift's name.
    void SkipShifts() { m_bSkipShifts = true; }
    // A note: read as a text, or checked and passed over (see SkipNotes).
    void ExchangeNote(std::string& strNote) { ExchangeTexts({&strNote, 1}, m_nSkip < 1); }
    void ExchangeNote(std::span<std::string> notes) { ExchangeTexts(notes, m_nSkip < 1); }
    // The day labels, after the long date: read, or checked and passed over
    // (see SkipUnreported).
    void ExchangeLabels(std::span<std::string> labels, const std::string& strLongDate) {
        const int nLevel = m_nSkip >= 2 && m_pfnPlaces && !m_pfnPlaces(strLongDate) ? 3 : 2;
        ExchangeTexts(labels, m_nSkip < nLevel);
    }
    // The shift texts: read, or checked and passed over (see SkipShifts).
    void ExchangeShifts(std::span<std::string> shifts) { ExchangeTexts(shifts, !m_bSkipShifts); }
    // A text no report reads: read, or checked and passed over (see SkipUnreported).
    void ExchangeUnreported(std::string& str) { ExchangeTexts({&str, 1}, m_nSkip < 2); }

    EArchiveError Error() const { return m_error; }
    bool Ok() const { return m_error == EArchiveError::None; }
    // Bytes read so far (loading) or handed to the sink (storing).
    size_t Position() const { return m_nPos; }

  private:
    void Put(const uint8_t* pData, size_t nSize);
    void PutLE(uint64_t nValue, int nBytes);
    bool GetLE(uint64_t& nValue, int nBytes);
    // Loading: n values when all their bytes are there, else false having
    // read nothing (the values are then read one by one, up to the end).
    bool LoadWhole(int32_t* pValues, size_t n);
    bool LoadWhole(bool* pValues, size_t n);
    void PutLength(uint64_t nLength);
    bool GetLength(uint64_t& nLength, bool& bWide);
    void StoreText(const std::string& str);
    // The next text's bytes, checked against what is left, and passed.
    bool TakeText(std::span<const uint8_t>& text, bool& bWide);
    // Loading: the next text into str (bRead), or checked and passed over,
    // leaving str empty; any length and form.
    void LoadText(std::string& str, bool bRead);
    // Stores the texts, or loads them one after the other as LoadText does.
    void ExchangeTexts(std::span<std::string> texts, bool bRead);

    CByteSink* m_pSink = nullptr;
    std::span<const uint8_t> m_in;
    size_t m_nPos = 0;
    EArchiveError m_error = EArchiveError::None;
    int m_nSkip = 0; // 0 reads every text; see SkipNotes and SkipUnreported
    PlacesMonth m_pfnPlaces = nullptr;
    bool m_bSkipShifts = false;
};
