#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "master/DataMstManager.h"
#include "master/DefineMst.h"
#include "master/MstDataLoader.h"

// Master tables of the line format for the master targets and the seed
// writer. No line-format table of the game exists yet; these read their
// records the way such a table does (MstDataLoader's own line and cache
// readers, which are what is fuzzed) and keep what they read.
namespace tv2fuzz {

class LineTable : public MstDataLoader {
public:
    explicit LineTable(bool useCache = false) : _useCache(useCache) {}
    std::string getMstName() const override { return "F_FUZZ_LINE_MST"; }
    std::string getMstFileName() const override { return "FzLine01"; }
    std::string getMstFileKey() const override { return "FzKey001"; }
    bool isUseMstCache() const override { return _useCache; }
    void onLoadStart() override { records.clear(); }
    void parseObject(const picojson::object& members) override {
        Record r;
        for (const auto& [key, value] : members) {
            if (value.is<std::string>()) r.texts.push_back(key + "=" + value.get<std::string>());
            else if (value.is<double>()) r.numbers.push_back(clampedInt(value.get<double>()));
        }
        records.push_back(std::move(r));
    }
    // Cache body: record count, then per record its texts and numbers, each
    // list with its count.
    bool readMstCacheBody(MstCacheReader& reader) override {
        int32_t count = 0;
        if (!reader.readInt32(&count) || count < 0) return false;
        for (int32_t i = 0; i < count; ++i) {
            Record r;
            uint16_t texts = 0, numbers = 0;
            if (!reader.readUInt16(&texts)) return false;
            for (uint16_t t = 0; t < texts; ++t) {
                std::string text;
                if (!reader.readText(&text)) return false;
                r.texts.push_back(std::move(text));
            }
            if (!reader.readUInt16(&numbers)) return false;
            for (uint16_t n = 0; n < numbers; ++n) {
                int32_t v = 0;
                if (!reader.readInt32(&v)) return false;
                r.numbers.push_back(v);
            }
            records.push_back(std::move(r));
        }
        return true;
    }
    void writeMstCacheBody(MstCacheWriter& writer) override {
        writer.writeInt32(static_cast<int32_t>(records.size()));
        for (const Record& r : records) {
            writer.writeUInt16(static_cast<uint16_t>(r.texts.size()));
            for (const auto& t : r.texts) writer.writeText(t);
            writer.writeUInt16(static_cast<uint16_t>(r.numbers.size()));
            for (int32_t v : r.numbers) writer.writeInt32(v);
        }
    }

    struct Record {
        std::vector<std::string> texts;
        std::vector<int32_t> numbers;
    };
    std::vector<Record> records;

private:
    static int32_t clampedInt(double d) {
        if (!(d > -2147483648.0 && d < 2147483647.0)) return 0;
        return static_cast<int32_t>(d);
    }
    bool _useCache;
};

// The registered table a master input's first byte picks: that row of the
// registration table (rows keep their places, so a seed keeps its table
// when tables are added), or the next row with a table after one without.
// Call DataMstManager::entryMstDataLoader first.
inline MstDataLoader* registeredTable(uint8_t selector) {
    const auto& rows = DataMstManager::registrationTable();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[(selector + i) % rows.size()];
        if (row.loader) {
            if (MstDataLoader* table = DataMstManager::shared()->findMstDataLoader(row.mstName)) return table;
        }
    }
    return nullptr;
}

// The selector byte of a table's own row, or -1 when it has none that one
// byte reaches.
inline int tableSelector(const std::string& mstName) {
    const auto& rows = DataMstManager::registrationTable();
    for (size_t i = 0; i < rows.size() && i < 256; ++i) {
        if (rows[i].loader && mstName == rows[i].mstName) return static_cast<int>(i);
    }
    return -1;
}

// Every constant name the named-constants getters read, in table order.
inline const std::vector<std::string>& defineNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
#define TV2_X(getter, name, ...) n.push_back(name);
        TV2_DEFINE_MST_INTEGERS(TV2_X)
        TV2_DEFINE_MST_INTEGERS_WITH_DEFAULT(TV2_X)
        TV2_DEFINE_MST_FLOATS_WITH_DEFAULT(TV2_X)
        TV2_DEFINE_MST_REQUIRED_INTEGERS(TV2_X)
        TV2_DEFINE_MST_REQUIRED_FLOATS(TV2_X)
#undef TV2_X
        n.push_back("INITIAL_SELECT_UNIT");
        n.push_back("INIT_PLAYER_TITLE_ID");
        return n;
    }();
    return names;
}

}  // namespace tv2fuzz
