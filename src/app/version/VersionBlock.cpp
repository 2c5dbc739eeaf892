// The program's version information, built by the compiler from the numbers
// the build passes in and placed in a section of its own, where
// CModuleVersion finds it by reading the program file. It is linked into the
// program only, and kept by the linker and by strip because it is allocated
// data marked as used.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#ifndef HORALUX_VERSION_MAJOR
#error "the build passes the version numbers"
#endif

namespace {

constexpr size_t kCapacity = 2048;

struct CBlockWriter {
    std::array<unsigned char, kCapacity> bytes{};
    size_t n = 0;

    constexpr void U16(uint32_t v) {
        bytes[n++] = static_cast<unsigned char>(v & 0xFF);
        bytes[n++] = static_cast<unsigned char>((v >> 8) & 0xFF);
    }
    constexpr void U32(uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    constexpr void Align() {
        while (n % 4 != 0)
            bytes[n++] = 0;
    }
    constexpr void Text(std::u16string_view s) {
        for (char16_t c : s)
            U16(c);
        U16(0);
    }
    // Opens a node; its length is filled in by End once its children are written.
    constexpr size_t Begin(std::u16string_view key, size_t nValueLength, bool bText) {
        Align();
        const size_t at = n;
        U16(0);
        U16(static_cast<uint32_t>(nValueLength));
        U16(bText ? 1 : 0);
        Text(key);
        Align();
        return at;
    }
    constexpr void End(size_t at) {
        const size_t nLength = n - at;
        bytes[at] = static_cast<unsigned char>(nLength & 0xFF);
        bytes[at + 1] = static_cast<unsigned char>(nLength >> 8);
    }
    constexpr void StringEntry(std::u16string_view key, std::u16string_view value) {
        const size_t at = Begin(key, 2 * (value.size() + 1), true);
        Text(value);
        End(at);
    }
};

constexpr uint32_t Pair(uint32_t hi, uint32_t lo) {
    return (hi << 16) | lo;
}

constexpr CBlockWriter Build() {
    constexpr uint32_t kMajor = HORALUX_VERSION_MAJOR, kMinor = HORALUX_VERSION_MINOR;
    constexpr uint32_t kPatch = HORALUX_VERSION_PATCH, kTweak = HORALUX_VERSION_TWEAK;

    CBlockWriter w;
    const size_t root = w.Begin(u"HORALUX_VERSION_INFO", 13 * 4, false);
    w.U32(0xFEEF04BD); // signature of a valid fixed block
    w.U32(0x00010000); // layout version of the fixed block
    w.U32(Pair(kMajor, kMinor));
    w.U32(Pair(kPatch, kTweak));
    w.U32(Pair(kMajor, kMinor));
    w.U32(Pair(kPatch, kTweak));
    w.U32(0x3F); // flags that may be set
    w.U32(0);    // flags: a release build
    w.U32(0);    // operating system: any
    w.U32(1);    // file type: application
    w.U32(0);    // subtype
    w.U32(0);    // date, high half
    w.U32(0);    // date, low half

    const size_t strings = w.Begin(u"StringFileInfo", 0, true);
    const size_t table = w.Begin(u"040704e4", 0, true); // German, code page 1252
    w.StringEntry(u"CompanyName", u"Zeraverevevad");
    w.StringEntry(u"FileDescription", u"Horalux - Arbeitszeit im Monat");
    w.StringEntry(u"FileVersion", u"" HORALUX_PRODUCT_VERSION);
    w.StringEntry(u"InternalName", u"Horalux");
    w.StringEntry(u"LegalCopyright", u"© Zeraverevevad");
    w.StringEntry(u"OriginalFilename", u"horalux");
    w.StringEntry(u"ProductName", u"Horalux");
    w.StringEntry(u"ProductVersion", u"" HORALUX_PRODUCT_VERSION);
    w.End(table);
    w.End(strings);

    const size_t vars = w.Begin(u"VarFileInfo", 0, true);
    const size_t translation = w.Begin(u"Translation", 4, false);
    w.U16(0x0407);
    w.U16(1252);
    w.End(translation);
    w.End(vars);

    w.End(root);
    return w;
}

constexpr CBlockWriter kBuilt = Build();

constexpr std::array<unsigned char, kBuilt.n> Trimmed() {
    std::array<unsigned char, kBuilt.n> out{};
    for (size_t i = 0; i < kBuilt.n; ++i)
        out[i] = kBuilt.bytes[i];
    return out;
}

} // namespace

[[gnu::used, gnu::section(".horalux_version")]] alignas(
    4) const std::array<unsigned char, kBuilt.n> g_horaluxVersionBlock = Trimmed();
