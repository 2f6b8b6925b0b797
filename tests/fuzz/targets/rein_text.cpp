// The helper list text of a profile or party: the team record's map
// (UserTeamInfo::setReinInfo) and the screens' copy of it
// (GameUtils::castReinInfoAtMapData) must agree, and both always hold the
// six slots the screens read.
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "player/UserTeamInfo.h"
#include "rules/GameUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    std::map<int, std::string> map;
    GameUtils::castReinInfoAtMapData(map, text);
    for (int key : {1, 2, 3, 10, 11, 12}) {
        if (map.find(key) == map.end()) __builtin_trap();
    }
    UserTeamInfo::shared()->setReinInfo(text);
    if (UserTeamInfo::shared()->getReinInfoAtMapData() != map) __builtin_trap();
    UserTeamInfo::shared()->getReinUnitCount();
    UserTeamInfo::shared()->getAllReinUserUnitID();
    return 0;
}
