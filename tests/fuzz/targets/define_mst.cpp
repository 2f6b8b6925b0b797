// Values of the named constants (F_DEFINE_MST): each input line is the value
// of the next constant name, read through the table's reader as a reply group
// delivers it, then every typed getter the game calls.
#include "FuzzSupport.h"
#include "FuzzTables.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "master/DefineMst.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    const auto& names = tv2fuzz::defineNames();
    picojson::array records;
    size_t start = 0;
    for (size_t i = 0; start <= text.size(); ++i) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        picojson::object r;
        r["L5PdynB7"] = picojson::value(names[i % names.size()]);
        r["Zty6Gi30"] = picojson::value(text.substr(start, end - start));
        records.push_back(picojson::value(r));
        start = end + 1;
    }
    DefineMstList* list = DefineMstList::shared();
    list->removeAllObjects();
    auto* reader = new DefineMstResponse();
    reader->parse(records);
    reader->release();

    // Summed so nothing is optimised away; the values themselves may be anything.
    double sum = 0;
#define TV2_X(getter, ...) sum += static_cast<double>(list->getter());
    TV2_DEFINE_MST_INTEGERS(TV2_X)
    TV2_DEFINE_MST_INTEGERS_WITH_DEFAULT(TV2_X)
    TV2_DEFINE_MST_FLOATS_WITH_DEFAULT(TV2_X)
    TV2_DEFINE_MST_REQUIRED_INTEGERS(TV2_X)
    TV2_DEFINE_MST_REQUIRED_FLOATS(TV2_X)
#undef TV2_X
    for (const auto& name : names) sum += static_cast<double>(list->getDefineValue(name)) + static_cast<double>(list->getDefineText(name).size());
    sum += static_cast<double>(list->getInitialSelectUnit().size() + list->getInitPlayerTitleID().size());
    tv2fuzz::drainPool();
    [[maybe_unused]] static volatile double sink;
    sink = sum;
    return 0;
}
