// The key-value store's file as it is read at start-up. After reading, a new
// value is set and flushed, and must come back after a reload (nothing the
// store wrote may read back different).
#include <cstdlib>

#include "FuzzSupport.h"
#include "platform/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpEngine(), true);
    (void)ready;
    engine::UserDefault::resetForTests();
    const std::string path = engine::UserDefault::getInstance()->getFilePath();
    engine::UserDefault::resetForTests();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    auto* store = engine::UserDefault::getInstance();
    [[maybe_unused]] static volatile double sink;
    sink = store->getStringForKey("key").size() + store->getIntegerForKey("int") + store->getFloatForKey("float") +
           store->getDoubleForKey("double") + (store->getBoolForKey("bool") ? 1 : 0);
    const std::string value = "v\x01%<&>\xff" + std::to_string(size);
    store->setStringForKey("fuzz", value);
    if (!store->flush()) std::abort();
    engine::UserDefault::resetForTests();
    if (engine::UserDefault::getInstance()->getStringForKey("fuzz") != value) __builtin_trap();
    return 0;
}
