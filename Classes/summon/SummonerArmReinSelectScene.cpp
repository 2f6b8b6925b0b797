/*
 * Lists the arms of the active summoner and turns a tap into the new helper setting.
 * touchSummonerArm rewrites the setting held by UserTeamInfo, queues a PlayerUpdateRequest and
 * goes back to the player information.
 */
#include "summon/SummonerArmReinSelectScene.h"

#include <map>
#include <string>

#include "base/Log.h"
#include "constants/LayoutPaths.h"
#include "player/UserArmsInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PlayerRequests.h"

namespace {
constexpr const char* kTag = "SummonerArmReinSelect";
}  // namespace

SummonerArmReinSelectScene::SummonerArmReinSelectScene() {
    setName("SummonerArmReinSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(PLAYER_INFO_SCENE_ID);
}

void SummonerArmReinSelectScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("SUMMONER_ARMS_REIN_SELECT"));
}

void SummonerArmReinSelectScene::initialize() {
    // The layouts are loaded ahead of the base initialize, so their areas are there when the list
    // is set up.
    loadLayout(LAYOUT_SUMMONER_ARM_LIST);
    loadLayoutSetOffset(LAYOUT_UNIT_THUM, "summoner_unit_offset");
    loadLayout(LAYOUT_SUMMONER_ARM_LIST_CLIP_SCROLL);
    SummonerArmListBaseScene::initialize();
}

void SummonerArmReinSelectScene::touchSummonerArm(int index) {
    const auto& list = getArmList();
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    playOkSe();
    const UserArmsInfo* arms = list.at(static_cast<size_t>(index));
    UserTeamInfo* team = UserTeamInfo::shared();
    // This map is a copy; changes reach the team only through setReinInfo below.
    std::map<int, std::string> rein = team->getReinInfoAtMapData();
    // Written whether or not the map held the keys: one helper arms at a time.
    for (int key = FIRST_ARMS_KEY; key <= LAST_ARMS_KEY; ++key) rein[key] = "0";
    // Must follow the loop, which would otherwise wipe the choice. For summoner 2 the keys 1 to 3
    // end as "0", the chosen id, "0".
    rein[getActiveSummonerId()] = arms->getUserArmsId();
    team->setReinInfo(UserTeamInfo::convertReinInfoCSV(rein));
    ConnectRequestList::shared()->addObject(new PlayerUpdateRequest());
    ENGINE_LOGI(kTag, "helper arms of summoner %d: %s (%s)", getActiveSummonerId(), arms->getUserArmsId().c_str(),
                team->getReinInfo().c_str());
    changeScene(PLAYER_INFO_SCENE_ID);
}
