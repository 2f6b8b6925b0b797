// Layout files: the bytes split into lines as the resource reader splits
// them (CommonUtils::getCsvList), each line through LayoutControl::
// createFromScript with and without an offset and the UI mirror, stored in
// a screen's LayoutCacheList and read back by name.
#include <cstring>

#include "FuzzSupport.h"
#include "base/Ref.h"
#include "common/CommonUtils.h"
#include "common/Screen.h"
#include "ui/LayoutCacheList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpEngine(), Screen::setWindowSize(640, 1136), true);
    (void)ready;
    char* bytes = new char[size + 1];
    if (size) std::memcpy(bytes, data, size);
    bytes[size] = '\0';
    const std::vector<std::string> lines = CommonUtils::getCsvList(bytes, static_cast<int64_t>(size));  // frees bytes

    auto* list = new LayoutCacheList();
    double sum = 0;
    for (const std::string& line : lines) {
        for (int form = 0; form < 2; ++form) {
            LayoutControl* control = LayoutControl::createFromScript(line, form ? 100.0f : 0.0f, form ? -7.5f : 0.0f, form);
            if (!control) continue;
            list->addLayout(control);
            control->release();
        }
    }
    for (const std::string& line : lines) {
        const size_t comma = line.rfind(',');
        const std::string name = comma == std::string::npos ? line : line.substr(comma + 1);
        if (const LayoutCache* entry = list->getObject(name)) sum += entry->rect.origin.x + entry->id;
    }
    list->dummyCreate("fuzz");
    list->release();
    static volatile double sink;
    sink = sum;
    return 0;
}
