// A stored suspend group as a resumed mission reads it: the text is encoded
// with the ready and the monster group's keys and restored through
// SuspendManager (split at "@", each part to its record) with no battle
// running; then the two mission logs it may have filled write out and read
// back to the same texts and counts.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "base/Settings.h"
#include "common/CommonUtils.h"
#include "player/MissionLogInfo.h"
#include "player/SuspendManager.h"

#include <cstdlib>
#include <map>

namespace {

std::map<std::string, std::string>& memory() {
    static std::map<std::string, std::string> texts;
    return texts;
}

template <class List>
void roundTrip(List* list) {
    const int count = list->getCount();
    const std::string written = list->getCsv();
    list->loadCsv(written);
    if (list->getCount() != count || list->getCsv() != written) std::abort();
    list->removeAllObjects();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        tv2fuzz::setUpGame();
        // Kept in memory: the Java side's store syncs every write to disk.
        SuspendManager::shared()->setStore(
            {[](const std::string& name, const std::string& text) { memory()[name] = text; },
             [](const std::string& name) { return memory()[name]; }});
        return true;
    }();
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    const engine::Settings& settings = engine::Settings::shared();
    SuspendManager* suspend = SuspendManager::shared();
    memory()[SuspendManager::kMissionReady] =
        CommonUtils::encodeCStringForBase64(text, settings.get(SuspendManager::kMissionReadyKeySetting));
    memory()[SuspendManager::kMissionMonster] =
        CommonUtils::encodeCStringForBase64(text, settings.get(SuspendManager::kMissionMonsterKeySetting));
    suspend->restartMissionReady();
    suspend->restartMissionMonster();
    roundTrip(MissionSerifLogInfoList::shared());
    roundTrip(MissionSkillLogInfoList::shared());
    tv2fuzz::drainPool();  // the lists took the records autoreleased
    return 0;
}
