// A downloaded master file: the input is its plain record lines (a line
// "!raw <text>" is written as it is, so undecodable lines occur too), encoded
// line by line with the file's key by the master fixture writer, then loaded
// on both roads of the game: the response-format table (the named constants,
// through the registry's loader) and the line format (MstDataLoader's reader).
#include "FuzzSupport.h"
#include "FuzzTables.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "fixtures/MstFixtureWriter.h"
#include "master/DefineMst.h"
#include "master/MstFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tv2fuzz::LineTable* lines = [] {
        tv2fuzz::setUpGame();
        return new tv2fuzz::LineTable();
    }();
    if (size > 16384) return 0;  // every line is encoded: keep runs fast
    const std::string plain = tv2fuzz::text(data, size);

    DefineMstList* defines = DefineMstList::shared();
    const std::string key = defines->getMstFileKey();
    tv2fuzz::writeFile(defines->getVersionedFileName(), mstfixture::encodeText(plain, key));
    defines->removeAllObjects();
    defines->loadMst();

    tv2fuzz::writeFile(lines->getVersionedFileName(), mstfixture::encodeText(plain, lines->getMstFileKey()));
    lines->loadMst();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
