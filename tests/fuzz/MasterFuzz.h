#pragma once
#include <string>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "fixtures/MstFixtureWriter.h"
#include "master/MstDataLoader.h"

// The steps the master table targets share (they link the fixture writers).
namespace tv2fuzz {

// setUpGame on the first input only.
inline void setUpGameOnce() {
    static const bool ready = [] {
        setUpGame();
        return true;
    }();
    (void)ready;
}

// The table's file written from plain record lines, each encoded with the
// table's key as the resource server would hand it out, and loaded.
inline void loadPlainLines(MstDataLoader* table, const std::string& plain) {
    writeFile(table->getVersionedFileName(), mstfixture::encodeText(plain, table->getMstFileKey()));
    table->loadMst();
}

}  // namespace tv2fuzz
