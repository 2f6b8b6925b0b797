// A downloaded master file: the input's first byte picks a registered table
// (tv2fuzz::registeredTable, so every table the registry builds is reached,
// ones added later too), the rest is its plain record lines (a line
// "!raw <text>" is written as it is, so undecodable lines occur too),
// encoded line by line with the file's key by the master fixture writer.
// The file is loaded on both roads of the game: that table's load through
// the registry (its response-format reader) and the line format
// (MstDataLoader's reader).
#include "FuzzSupport.h"
#include "FuzzTables.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "fixtures/MstFixtureWriter.h"
#include "master/DataMstManager.h"
#include "master/DefineMst.h"
#include "master/MstFiles.h"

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
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
