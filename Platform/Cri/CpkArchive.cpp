/*
 * Reads and builds packed archives laid out as a 16-byte header, an entry table and then the file
 * data, with numbers stored little-endian. Opening loads only the header and table, and parseTable
 * checks each entry's range against the file size before an archive is handed out. Entry data is
 * fetched later by offset, from the path kept at opening. The writer collects items in memory,
 * already scrambled where asked, and build turns them into the same layout, so a change to the
 * layout must be made in both parseTable and build.
 */
#include "Cri/CpkArchive.h"

#include <cstring>
#include <fstream>

namespace cri {

namespace {

// Three 2-byte text lengths, then the 8-byte offset and size: 22 bytes for an entry whose texts
// are all empty.
constexpr size_t kMinEntrySize = 2 + 2 + 2 + 8 + 8;

// Starts at the last byte, the most significant one, so the bytes 34 12 (hex) give 0x1234 whatever
// the host's byte order.
uint64_t readLE(const uint8_t* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

void writeLE(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Returns false so that a check can report and leave in one statement; a null error just drops the
// reason.
bool fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

std::string baseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Clears out before the first check, so a refusal also discards what the caller had in it. The
// data may run on past the table; only tableSize bytes after the header are parsed.
bool CpkArchive::parseTable(const uint8_t* data, size_t length, uint64_t fileSize, std::vector<CpkEntry>& out,
                            std::string* error) {
    out.clear();
    if (!data || length < kHeaderSize) return fail(error, "shorter than the header");
    if (std::memcmp(data, kMagic, 4) != 0) return fail(error, "not a TV2K archive");
    if (readLE(data + 4, 4) != kVersion) return fail(error, "unknown format version");
    const uint64_t count = readLE(data + 8, 4);
    const uint64_t tableSize = readLE(data + 12, 4);
    if (tableSize > length - kHeaderSize) return fail(error, "entry table runs past the data given");
    // Bounds the reserve below by the bytes really present: a 50-byte table can hold at most 50 /
    // 22 = 2 entries, so a count of 3 is refused before memory is set aside.
    if (count > tableSize / kMinEntrySize) return fail(error, "entry count does not fit the table");
    const uint8_t* p = data + kHeaderSize;
    const uint8_t* end = p + tableSize;
    // A table refused part-way leaves no entries behind: none of it is trusted.
    auto refuse = [&](const char* why) {
        out.clear();
        return fail(error, why);
    };
    out.reserve(count);
    for (uint64_t i = 0; i < count; ++i) {
        CpkEntry entry;
        std::string* texts[3] = {&entry.path, &entry.userString, &entry.group};
        for (std::string* text : texts) {
            if (end - p < 2) return refuse("entry runs past the table");
            size_t n = readLE(p, 2);
            p += 2;
            // Compares n with the bytes left instead of computing p + n, which could point outside
            // the buffer.
            if (static_cast<size_t>(end - p) < n) return refuse("entry text runs past the table");
            text->assign(reinterpret_cast<const char*>(p), n);
            p += n;
        }
        if (end - p < 16) return refuse("entry runs past the table");
        entry.offset = readLE(p, 8);
        entry.size = readLE(p + 8, 8);
        p += 16;
        // The offset is tested first so that the subtraction cannot wrap, and offset + size is
        // never formed because it could overflow. With a file of 100 bytes and offset 90, a size
        // of 10 passes and 11 is refused.
        if (entry.offset > fileSize || entry.size > fileSize - entry.offset)
            return refuse("entry data lies past the end of the file");
        out.push_back(std::move(entry));
    }
    return true;
}

std::shared_ptr<CpkArchive> CpkArchive::open(const std::string& filePath, std::string* error) {
    // Opened at the end so that tellg gives the file size; the seek to 0 below must come before
    // the header is read.
    std::ifstream in(filePath, std::ios::binary | std::ios::ate);
    if (!in) {
        fail(error, "cannot open the file");
        return nullptr;
    }
    const uint64_t fileSize = static_cast<uint64_t>(in.tellg());
    uint8_t header[kHeaderSize];
    in.seekg(0);
    if (fileSize < kHeaderSize || !in.read(reinterpret_cast<char*>(header), kHeaderSize)) {
        fail(error, "shorter than the header");
        return nullptr;
    }
    const uint64_t tableSize = readLE(header + 12, 4);
    // Checked before the buffer is allocated, so a false table size cannot ask for more memory
    // than the file has bytes.
    if (tableSize > fileSize - kHeaderSize) {
        fail(error, "entry table runs past the end of the file");
        return nullptr;
    }
    std::vector<uint8_t> head(kHeaderSize + tableSize);
    std::memcpy(head.data(), header, kHeaderSize);
    if (tableSize && !in.read(reinterpret_cast<char*>(head.data() + kHeaderSize), tableSize)) {
        fail(error, "cannot read the entry table");
        return nullptr;
    }
    auto archive = std::make_shared<CpkArchive>();
    if (!parseTable(head.data(), head.size(), fileSize, archive->_entries, error)) return nullptr;
    archive->_filePath = filePath;
    archive->_fileSize = fileSize;
    return archive;
}

// Scans in table order, so the first of two equal paths wins. The pointer refers into _entries and
// must not outlive the archive.
const CpkEntry* CpkArchive::find(const std::string& path) const {
    for (const CpkEntry& entry : _entries) {
        if (entry.path == path) return &entry;
    }
    return nullptr;
}

// Opens the file anew on each call, so calls share no stream position, but the file must still be
// at _filePath. An offset at or past the entry's end gives 0.
int64_t CpkArchive::read(const CpkEntry& entry, uint64_t offset, uint8_t* buffer, uint64_t length) const {
    if (offset >= entry.size) return 0;
    // Cannot wrap, as offset is below the size here: size 10, offset 8 and length 5 read 2 bytes.
    const uint64_t n = std::min(length, entry.size - offset);
    std::ifstream in(_filePath, std::ios::binary);
    if (!in) return -1;
    in.seekg(static_cast<std::streamoff>(entry.offset + offset));
    if (n && !in.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(n))) return -1;
    return static_cast<int64_t>(n);
}

void CpkWriter::add(const std::string& path, const std::string& data, const std::string& userString,
                    const std::string& group) {
    Item item{path, userString, group, std::vector<uint8_t>(data.begin(), data.end())};
    // Scrambling happens now, not in build, so the scrambler has to be set before the first add
    // that needs it.
    if (!userString.empty() && _scrambler && !item.data.empty())
        _scrambler(item.data.data(), item.data.size(), baseName(path));
    _items.push_back(std::move(item));
}

bool CpkWriter::addAlias(const std::string& path, const std::string& target, const std::string& group) {
    for (size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].path != target) continue;
        // An alias of an alias is tied to the item that holds the data, so aliasOf always names an
        // earlier item that is not itself an alias. build relies on both.
        const int owner = _items[i].aliasOf >= 0 ? _items[i].aliasOf : static_cast<int>(i);
        Item item{path, _items[owner].userString, group, {}};
        item.aliasOf = owner;
        _items.push_back(std::move(item));
        return true;
    }
    return false;
}

std::vector<uint8_t> CpkWriter::build() const {
    std::vector<uint8_t> table;
    size_t tableSize = 0;
    for (const Item& item : _items)
        tableSize += kMinEntrySize + item.path.size() + item.userString.size() + item.group.size();
    // Data starts right after the table, so the table's size has to be known before any offset is
    // written. One item "a" with 5 bytes and an alias "b" make a table of 23 + 23 = 46 bytes; both
    // get offset 62, and the next data starts at 67.
    uint64_t offset = CpkArchive::kHeaderSize + tableSize;
    std::vector<uint64_t> offsets(_items.size());
    for (size_t i = 0; i < _items.size(); ++i) {
        const Item& item = _items[i];
        const Item& owner = item.aliasOf >= 0 ? _items[item.aliasOf] : item;
        for (const std::string* text : {&item.path, &item.userString, &item.group}) {
            writeLE(table, text->size(), 2);
            table.insert(table.end(), text->begin(), text->end());
        }
        offsets[i] = item.aliasOf >= 0 ? offsets[item.aliasOf] : offset;
        writeLE(table, offsets[i], 8);
        writeLE(table, owner.data.size(), 8);
        if (item.aliasOf < 0) offset += item.data.size();
    }
    std::vector<uint8_t> out(CpkArchive::kMagic, CpkArchive::kMagic + 4);
    writeLE(out, CpkArchive::kVersion, 4);
    writeLE(out, _items.size(), 4);
    writeLE(out, table.size(), 4);
    out.insert(out.end(), table.begin(), table.end());
    // Must keep the item order used for the offsets above. Aliases hold no data of their own and
    // add nothing here.
    for (const Item& item : _items) out.insert(out.end(), item.data.begin(), item.data.end());
    return out;
}

bool CpkWriter::write(const std::string& filePath) const {
    const std::vector<uint8_t> bytes = build();
    std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace cri
