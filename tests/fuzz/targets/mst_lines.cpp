// A downloaded master file: the input's first byte picks a registered table
// (tv2fuzz::registeredTable, so every table the registry builds is reached,
// ones added later too), the rest is its plain record lines (a line
// "!raw <text>" is written as it is, so undecodable lines occur too),
// encoded line by line with the file's key by the master fixture writer.
// The file is loaded on both roads of the game: that table's load through
// the registry (its response-format reader) and the line format
// (MstDataLoader's reader). The same file is fed once more in chunks of a
// size the input picks, a chunk often ending inside a line: it must read
// exactly as with the whole file in one chunk. Each line parsed over the
// last line's value must read as the line parsed afresh.
#include "FuzzSupport.h"
#include "FuzzTables.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "fixtures/MstFixtureWriter.h"
#include "master/DataMstManager.h"
#include "master/DefineMst.h"
#include "master/MstFiles.h"
#include "master/MstText.h"
#include "common/JsonText.h"
#include "common/ResponseData.h"

#include <string>
#include <vector>

namespace {

// Every member each record hands over, and where the reading ended.
class Reads : public ResponseData {
public:
    int readParam(int index, int field, const std::string& key, const std::string& value, bool last) override {
        reads += std::to_string(index) + "." + std::to_string(field) + (last ? "!" : ":") + key + "=" + value + "\n";
        return 1;
    }
    void onReadStarted() override { reads += "start\n"; }
    void onReadFinished() override { reads += "finish\n"; }
    std::string reads;
};

std::string feed(const std::string& text, const std::string& key, size_t chunkBytes, bool* ok) {
    Reads reader;
    *ok = mst_text::feedRecords(reader, text, key, chunkBytes);
    return reader.reads;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tv2fuzz::LineTable* lines = [] {
        tv2fuzz::setUpGame();
        DataMstManager::shared()->entryMstDataLoader();
        return new tv2fuzz::LineTable();
    }();
    if (size == 0 || size > 16384) return 0;  // every line is encoded: keep runs fast
    MstDataLoader* table = tv2fuzz::registeredTable(data[0]);
    if (!table) return 0;
    const std::string plain = tv2fuzz::text(data + 1, size - 1);

    // The named constants keep what they read across loads; start each input afresh.
    DefineMstList::shared()->removeAllObjects();
    tv2fuzz::writeFile(table->getVersionedFileName(), mstfixture::encodeText(plain, table->getMstFileKey()));
    DataMstManager::shared()->loadTable(*table);

    tv2fuzz::writeFile(lines->getVersionedFileName(), mstfixture::encodeText(plain, lines->getMstFileKey()));
    lines->loadMst();
    tv2fuzz::drainPool();

    const std::string key = table->getMstFileKey();
    const std::string file = mstfixture::encodeText(plain, key);
    bool whole = false, chunked = false;
    const std::string once = feed(file, key, mst_text::kDecodeChunkBytes, &whole);
    if (feed(file, key, data[0] % 97 * 3, &chunked) != once || chunked != whole) __builtin_trap();

    picojson::value kept;
    mst_text::forEachLine(plain, [&](const std::string& line, size_t) {
        picojson::value fresh;
        size_t overStop = 0, freshStop = 0;
        const bool over = json_text::parseOver(line.data(), line.data() + line.size(), &kept, &overStop);
        if (over != json_text::parse(line, &fresh, &freshStop) || overStop != freshStop || !(kept == fresh))
            __builtin_trap();
        return true;
    });
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
