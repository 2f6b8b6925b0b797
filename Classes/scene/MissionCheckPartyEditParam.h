#pragma once
#include <functional>
#include <map>

#include "base/Ref.h"
#include "player/ReinforcementInfo.h"
#include "player/UserPartyDeck.h"

class GameScene;

// What a party strip hands the member choice of one slot (12112): where to
// go back, the deck and its function types, the mission, the touched slot
// and its member, the deck's members by slot and the parties' helpers. The
// choice lives with the unit lists, so the strip reaches it through the
// maker the unit screens install (registerUnitScenes), not by include.
class MissionCheckPartyEditParam : public engine::Ref {
public:
    using Members = std::map<int, engine::RefPtr<UserPartyInfo>>;
    using Helpers = std::map<int, engine::RefPtr<ReinforcementInfo>>;
    using Maker = std::function<GameScene*(MissionCheckPartyEditParam* param)>;

    static constexpr int HELPER_SLOT = 5;

    // Autoreleased; the maps are copied (their records shared).
    static MissionCheckPartyEditParam* Create(int backSceneId, int partyIndex, int deckNumber, int deckFunctionType,
                                              int itemFunctionType, int areaId, int missionId, int slot,
                                              UserPartyInfo* slotMember, const Members& members,
                                              const Helpers& helpers);

    static void setSceneMaker(Maker maker);
    // Null while no maker is installed or for a null parameter.
    static GameScene* makeScene(MissionCheckPartyEditParam* param);

    int backSceneId = 0;
    int partyIndex = 1;
    int deckNumber = 0;
    int deckFunctionType = 0;
    int itemFunctionType = 0;
    int areaId = 0;
    int missionId = 0;
    int slot = 0;
    engine::RefPtr<UserPartyInfo> slotMember;  // null for an empty slot
    Members members;
    Helpers helpers;

private:
    MissionCheckPartyEditParam() = default;
};
