// A master table's binary cache file ("<file id>.i"), read back by
// MstDataLoader's cache reader in place of the text file.
#include "FuzzSupport.h"
#include "FuzzTables.h"
#include "GameFuzzSupport.h"
#include "master/MstFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tv2fuzz::LineTable* table = [] {
        tv2fuzz::setUpGame();
        return new tv2fuzz::LineTable(/*useCache=*/true);
    }();
    tv2fuzz::writeFile(table->getMstCacheFileName(), tv2fuzz::text(data, size));
    // No text file: a cache the reader refuses ends in "missing", nothing is rewritten.
    table->loadMstText(mst_files::getLocalPath(table->getVersionedFileName()));
    return 0;
}
