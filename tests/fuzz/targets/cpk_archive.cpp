// A packed-file archive (.cpk) as the file layer binds it: its table through
// the table reader, the same bytes opened as a file the way a bind opens
// them, then every entry the reader accepted looked up by its path and read
// back by offset in pieces, as loaders read, and compared with the bytes the
// entry names. An accepted table that contradicts the file stops the run.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Cri/CpkArchive.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        tv2fuzz::setUpEngine();
        return tv2fuzz::writableDir() + "fuzz.cpk";
    }();
    std::vector<cri::CpkEntry> entries;
    std::string error;
    const bool parsed = cri::CpkArchive::parseTable(data, size, size, entries, &error);
    tv2fuzz::require(parsed || (!error.empty() && entries.empty()));

    tv2fuzz::writeFile("fuzz.cpk", tv2fuzz::text(data, size));
    error.clear();
    const auto archive = cri::CpkArchive::open(path, &error);
    tv2fuzz::require(bool(archive) == parsed);
    if (!archive) {
        tv2fuzz::require(!error.empty());
        return 0;
    }
    tv2fuzz::require(archive->entries().size() == entries.size());

    std::vector<uint8_t> piece;
    for (size_t i = 0; i < archive->entries().size(); ++i) {
        const cri::CpkEntry& entry = archive->entries()[i];
        tv2fuzz::require(entry.path == entries[i].path && entry.offset == entries[i].offset && entry.size == entries[i].size);
        tv2fuzz::require(entry.offset <= size && entry.size <= size - entry.offset);
        // A path listed twice is found at its first entry.
        const cri::CpkEntry* found = archive->find(entry.path);
        tv2fuzz::require(found != nullptr && found <= &entry && found->path == entry.path);

        // Pieces of varying size, at most eight reads an entry (each read opens the file).
        const uint64_t step = std::max<uint64_t>(1 + (entry.offset + i) % 1024, (entry.size + 7) / 8);
        piece.resize(size_t(step));
        for (uint64_t at = 0; at < entry.size; at += step) {
            const int64_t n = archive->read(entry, at, piece.data(), step);
            tv2fuzz::require(n == int64_t(std::min<uint64_t>(step, entry.size - at)));
            tv2fuzz::require(std::memcmp(piece.data(), data + entry.offset + at, size_t(n)) == 0);
        }
        tv2fuzz::require(archive->read(entry, entry.size, piece.data(), step) == 0);
    }
    return 0;
}
