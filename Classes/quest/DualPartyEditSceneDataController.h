#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "player/ReinforcementInfo.h"
#include "player/UserPartyInfoList.h"

class GameScene;
class MissionMst;
class NaviCharaMst;
class UICacheOwner;
class UIPartsMissionCheckPartyDecks;

// What the two-party edit (2612) shows and stores: each party's decks of
// the mission's deck type, its helper, its active deck, and the navigator
// of an area that shows one. Writes the stored decks of the deck type, the
// temporary decks and the active deck list.
class DualPartyEditSceneDataController : public engine::Ref {
public:
    using PartyInfos = UserPartyInfoList::PartyInfos;
    using PartyInfosMap = UserPartyInfoList::PartyInfosMap;
    using PartyInfosByPartyIndex = UserPartyInfoList::PartyInfosByPartyIndex;
    using Helpers = std::map<int, engine::RefPtr<ReinforcementInfo>>;

    static constexpr int SCENE_ID = 2612;
    static constexpr int STORY_DECK_TYPE = 100;
    static constexpr int TEMPORARY_DECK_TYPE = 101;
    static constexpr int NAVI_AREA_DISP_TYPE = 7;
    static constexpr unsigned FIXED_MEMBER_FLAG = 8;
    static constexpr int BALLOON_KIND = 4;
    // The names of the navigator's two pictures on their layer.
    static constexpr const char* NAVI_PICTURE_NAMES[2] = {"navi_chara_1", "navi_chara_2"};

    // Autoreleased; null when the mission or its area is missing.
    static DualPartyEditSceneDataController* Create(GameScene* scene, int missionId);

    int GetMissionAreaID() const;
    int GetWorldIDOfSelectedMission() const;
    const std::vector<int>& GetTargetPartyIndexes() const { return _parties; }
    bool IsEnablePartyEditBtn() const { return false; }
    int GetActiveDeckNumByPartyIndex(int party) const;
    bool IsChangedActivePartyDecks(int party, int deck) const { return deck != GetActiveDeckNumByPartyIndex(party); }
    ReinforcementInfo* GetReinforcementInfoByPartyIndex(int party) const;
    // Stores the party's deck and saves every party's, in index order, as
    // the deck type's active deck list.
    void SetupActiveDeckNum(int party, int deck);
    // Null when the part cannot be made.
    UIPartsMissionCheckPartyDecks* BuildUIPartsMissionCheckPartyDecks(UICacheOwner* scene, int party) const;
    std::string GetBGImageOfNaviCharaMst() const;
    // The navigator's first picture at its position, its second (when the
    // record names one) below it, and its balloon.
    void DrawNaviCharacter(int layer) const;
    // The mission check of the mission's world (back scene 2612), or null.
    GameScene* GetNextChangeScene() const;

    // --- state, also for tests
    const MissionMst* getMission() const { return _mission; }
    const NaviCharaMst* getNavi() const { return _navi.get(); }
    int getSavedFunctionType() const { return _savedType; }
    int getDeckFunctionType() const { return _deckType; }
    const PartyInfosByPartyIndex& getMembers() const { return _members; }

    // The next scene of a world: 12000, 16508, 35020 (Quelhun), 33300
    // (laboratory) or 0 for none.
    static int nextSceneIdOf(int world, bool quelhun, bool laboratory);

private:
    DualPartyEditSceneDataController() = default;
    bool Init(int missionId);
    int firstDeckNumber() const;

    GameScene* _scene = nullptr;  // the owner; outlives the controller
    const MissionMst* _mission = nullptr;
    engine::RefPtr<NaviCharaMst> _navi;
    int _savedType = 0;
    int _deckType = 0;
    PartyInfosByPartyIndex _members;
    std::map<int, int> _activeDecks;
    Helpers _helpers;
    std::vector<int> _parties;
};
