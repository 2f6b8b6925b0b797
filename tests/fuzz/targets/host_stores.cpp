// The host Java side's store files (shared preferences, the account store)
// as they are read when the app starts.
#include "Android/host/HostStores.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpEngine(), true);
    (void)ready;
    const std::string path = tv2fuzz::writeFile("store.json", tv2fuzz::text(data, size));
    device::SharedPreferences prefs(path);
    device::AccountStore account(path);
    [[maybe_unused]] static volatile size_t sink;
    sink = prefs.getString("key").size() + account.name().size() + account.password().size();
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
