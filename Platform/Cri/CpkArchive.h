#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The packed-file archive (format in README.md beside this file): a table of
// entries read once, file data read by offset on demand.
namespace cri {

struct CpkEntry {
    std::string path;
    std::string userString;  // non-empty: the data is scrambled
    std::string group;       // empty: in no group
    uint64_t offset = 0;
    uint64_t size = 0;
};

class CpkArchive {
public:
    static constexpr char kMagic[4] = {'T', 'V', '2', 'K'};
    static constexpr uint32_t kVersion = 1;
    static constexpr size_t kHeaderSize = 16;

    // Null with a reason in *error when the file is missing or malformed.
    static std::shared_ptr<CpkArchive> open(const std::string& filePath, std::string* error = nullptr);
    // Parses header and table from the archive's leading bytes; fileSize is
    // the whole archive's size (data must lie inside it).
    static bool parseTable(const uint8_t* data, size_t length, uint64_t fileSize, std::vector<CpkEntry>& out,
                           std::string* error = nullptr);

    const CpkEntry* find(const std::string& path) const;
    const std::vector<CpkEntry>& entries() const { return _entries; }
    const std::string& filePath() const { return _filePath; }
    // The whole archive's size in bytes: no honest group holds more.
    uint64_t fileSize() const { return _fileSize; }
    // Reads up to length bytes of the entry from offset within it; the
    // count read, or -1 when the file cannot be read.
    int64_t read(const CpkEntry& entry, uint64_t offset, uint8_t* buffer, uint64_t length) const;

private:
    std::string _filePath;
    uint64_t _fileSize = 0;
    std::vector<CpkEntry> _entries;
};

// Builds an archive. Entries added with a user string are scrambled with the
// scrambler (given the data and the path's base name) when one is set.
class CpkWriter {
public:
    using Scrambler = std::function<void(uint8_t* data, size_t size, const std::string& baseName)>;

    void setScrambler(Scrambler scrambler) { _scrambler = std::move(scrambler); }
    void add(const std::string& path, const std::string& data, const std::string& userString = "",
             const std::string& group = "");
    // An entry sharing the data of the entry added earlier under target (as
    // an archive that stores equal files once); false when there is none.
    bool addAlias(const std::string& path, const std::string& target, const std::string& group = "");
    std::vector<uint8_t> build() const;
    bool write(const std::string& filePath) const;

private:
    struct Item {
        std::string path, userString, group;
        std::vector<uint8_t> data;
        int aliasOf = -1;  // index of the item whose data this entry names
    };
    std::vector<Item> _items;
    Scrambler _scrambler;
};

}  // namespace cri
