/*
 * Brings up the engine and the host Java side once per process and looks up request keys in the
 * settings. Later calls find the static already set and change nothing.
 */
#include "GameFuzzSupport.h"

#include "Android/host/HostJavaSide.h"
#include "FuzzSupport.h"
#include "base/Settings.h"
#include "common/Talvessa2JNI.h"

namespace tv2fuzz {

void setUpGame() {
    static const bool done = [] {
        setUpEngine();
        auto& host = device::HostJavaSide::shared();
        // State is cleared before the storage directory is set and the natives start.
        host.resetState();
        host.setStorageDirectory(writableDir());
        host.install();
        Talvessa2JNI::startUp();
        return true;
    }();
    (void)done;
}

std::string requestKey(const std::string& requestId) {
    return engine::Settings::shared().get("game.request_key." + requestId);
}

}  // namespace tv2fuzz
