// A downloaded resource table, the one master table in the line format: the
// input is its plain record lines (a line "!raw <text>" is written as it is),
// encoded line by line with the table's key, loaded through the table's own
// loader, then used as the login uses it (the resource check over the local
// files) and as the screens do (image names, group lists).
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "fixtures/MstFixtureWriter.h"
#include "master/ResourceMst.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ResourceMstList* list = [] {
        tv2fuzz::setUpGame();
        return ResourceMstList::shared();
    }();
    if (size > 16384) return 0;  // every line is encoded: keep runs fast
    const std::string plain = tv2fuzz::text(data, size);

    tv2fuzz::writeFile(list->getVersionedFileName(), mstfixture::encodeText(plain, list->getMstFileKey()));
    list->loadMst();
    size_t queued = resource_check::collectInstallEntries().size();
    for (const ResourceMst* record : list->records()) {
        queued += list->getResourceImgName(std::to_string(record->getResourceId())).size();
        queued += list->getBindGroupIdList(record->getFileName()).size();
        queued += list->getDownloadGroupIdList(record->getPath()).size();
    }
    (void)queued;
    tv2fuzz::drainPool();
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
