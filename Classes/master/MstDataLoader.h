#pragma once
#include <picojson.h>

#include <cstdint>
#include <string>

class BaseResponse;

// Body of the optional binary cache of a table. Integers are little-endian;
// a text is a 16-bit byte length and its bytes. A text that does not fit in
// 16 bits makes the writer refuse the whole cache rather than store a cut
// length, so a table turning the cache on can never read back a shifted body.
class MstCacheWriter {
public:
    void writeInt32(int32_t v);
    void writeUInt16(uint16_t v);
    void writeBytes(const void* bytes, size_t size);
    void writeText(const std::string& text);
    // True once anything could not be written; such a cache is not stored.
    bool failed() const { return _failed; }
    const std::string& data() const { return _data; }
    static constexpr size_t kMaxTextLength = 0xFFFF;

private:
    std::string _data;
    bool _failed = false;
};

class MstCacheReader {
public:
    MstCacheReader(const std::string& data, size_t offset, size_t end) : _data(data), _pos(offset), _end(end) {}
    // False (value untouched) when the body has too few bytes left.
    bool readInt32(int32_t* v);
    bool readUInt16(uint16_t* v);
    bool readBytes(void* out, size_t size);
    bool readText(std::string* text);
    size_t position() const { return _pos; }

private:
    const std::string& _data;
    size_t _pos;
    size_t _end;
};

// A loader of one master table. Every file-backed list derives from it
// (through ParsableMstDataLoader but for the line-format table) and holds no
// loader data. Load results: 0 loaded, 1 the current file is missing or
// empty (the list is unchanged), 2 bad content (the file is deleted; the list
// keeps what was read before the bad line), 3 the table's decoder key is not
// set (nothing read, the file kept for when it is).
class MstDataLoader {
public:
    enum Result { kLoaded = 0, kMissing = 1, kBadContent = 2, kNoKey = 3 };

    virtual ~MstDataLoader() = default;

    // The line-format load: the current versioned file through loadMstText,
    // deleted when that fails.
    virtual int loadMst();
    virtual void removeCache() {}
    virtual bool isNeedLoad() const { return true; }
    // The master name ("F_..._MST"). A loader registered only under an
    // explicit name may leave it empty.
    virtual std::string getMstName() const { return std::string(); }
    // The 8-character file id.
    virtual std::string getMstFileName() const = 0;
    // The 8-character decoder key of the file. Never log it.
    virtual std::string getMstFileKey() const { return std::string(); }
    // One record of the line format.
    virtual void parseObject(const picojson::object& members);
    // Reads a whole file (or its binary cache) line by line.
    virtual int loadMstText(const std::string& path);
    // Decodes one line and hands its object to parseObject: 0, or 2 when the
    // line does not decode, does not parse completely or is not an object.
    // offset is the line's byte position in the file.
    virtual int parseMstLine(const std::string& line, size_t offset);
    virtual void onLoadStart() {}
    virtual void onLoadFinished() {}
    // Drops every record, as before the first load (the reset registry).
    virtual void removeAllRecords() {}
    virtual bool isUseMstCache() const { return false; }
    virtual bool readMstCacheBody(MstCacheReader& reader);
    virtual void writeMstCacheBody(MstCacheWriter& writer);

    // The table's current version and its file's name under it.
    int getCurrentVersion() const;
    std::string getVersionedFileName() const;
    // file id + ".i", not versioned.
    std::string getMstCacheFileName() const;

protected:
    MstDataLoader() = default;

private:
    bool readMstCache();
    void writeMstCache();
};

// The base of every response-format table: its load goes through the
// registry (DataMstManager::loadMstData) with a new reader of the table.
class ParsableMstDataLoader : public MstDataLoader {
public:
    int loadMst() override;
    void parseObject(const picojson::object&) override {}
    // A new reader for the table, owned by the caller.
    virtual BaseResponse* createParser() = 0;

protected:
    ParsableMstDataLoader() = default;
};
