/*
 * Finds a master table's file by the ending of its name and feeds its text through the parser the
 * list makes. The shorter loadDemoTable only picks the label for the log; the longer one searches,
 * reads and parses, and logs one error whichever of these fails.
 */
#include "DemoTables.h"

#include <filesystem>

#include "Android/host/HostStores.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "common/ResponseData.h"
#include "master/MstDataLoader.h"
#include "master/MstText.h"

namespace host {

std::string demoTableFile(const std::string& dir, const std::string& fileId) {
    std::error_code error;
    // The underscore belongs to the tail: for the id "abc", "Ver3_abc.dat" matches and
    // "Ver3_xabc.dat" does not.
    const std::string tail = "_" + fileId + ".dat";
    // With the error code given, a directory that cannot be opened yields no entries, so the
    // result is "".
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Ver", 0) == 0 && name.size() > tail.size() &&
            name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
            return entry.path().string();
    }
    return {};
}

bool loadDemoTable(const std::string& demoDir, const char* name, ParsableMstDataLoader* list, const char* tag) {
    const std::string path = list ? demoTableFile(demoDir + "/resource/mst", list->getMstFileName()) : "";
    std::string text;
    engine::RefPtr<BaseResponse> reader = list ? engine::adoptRef(list->createParser()) : nullptr;
    // The null test comes first, so the reader is not dereferenced without a list.
    if (!list || path.empty() || !device::readWholeFile(path, &text) ||
        !mst_text::feedRecords(*reader, text, list->getMstFileKey())) {
        ENGINE_LOGE(tag, "the demo table %s cannot be loaded from %s", name, path.c_str());
        return false;
    }
    return true;
}

bool loadDemoTable(const std::string& demoDir, ParsableMstDataLoader* list, const char* tag) {
    const std::string name = list ? list->getMstFileName() : std::string("?");
    return loadDemoTable(demoDir, name.c_str(), list, tag);
}

}  // namespace host
