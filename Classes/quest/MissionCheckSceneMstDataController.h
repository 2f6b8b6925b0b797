#pragma once
#include <map>
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/MissionDeckMst.h"
#include "player/ReinforcementInfo.h"
#include "player/UserPartyInfoList.h"

class GameScene;
class ItemMst;
class MissionMst;
class UICacheOwner;
class UIPartsMissionCheckPartyDecks;
class UserClearMissionInfo;
class UserItemInfo;
class UserPartyDeck;

// What the mission check screens show and check, gathered once per entry:
// the mission, the function types its decks and items are held under, the
// members of each deck (or party), the helper of each party, the owned
// boost items, and the rules on deck conditions, duplicate units and
// automatic filling. It writes only UserState's function type, the active
// deck number and the temporary decks.
class MissionCheckSceneMstDataController : public engine::Ref {
public:
    using PartyInfos = UserPartyInfoList::PartyInfos;
    using PartyInfosMap = UserPartyInfoList::PartyInfosMap;
    using Helpers = std::map<int, engine::RefPtr<ReinforcementInfo>>;

    static constexpr int STORY_DECK_TYPE = 100;
    static constexpr int TEMPORARY_DECK_TYPE = 101;
    static constexpr int COST_TYPE_ITEM = 20;
    static constexpr int REQUIREMENT_SUB_HEADER = 175;

    struct InitInfo {
        int missionId = 0;
        std::string helperUserId;
        std::string helperUserUnitId;
    };

    // Autoreleased; the screen retains it.
    static MissionCheckSceneMstDataController* create();

    // False for a missing mission or area (nothing else is read then).
    bool Init(const InitInfo& info);
    // Saves the player's type and switches to the mission's deck type; for
    // temporary decks sets their active deck and copies the decks once.
    bool InitFunctionType(int missionId);

    // --- the mission
    int GetMissionID() const { return _missionId; }
    int GetAreaID() const;
    std::string GetMissionName() const;
    int GetMissionCostInfoNum() const;
    bool IsMissionCostTypeItem() const;
    bool IsExistMissionChallenge() const;
    std::string GetMissionChallengeName(int n) const;
    bool IsClearChallengeOfMission(int n) const;
    bool IsExistConditionedDeckParties() const;
    bool IsUseTemporaryParty() const { return _members.size() == 1; }
    bool IsMaskBaseLayer() const;
    void playBGM(GameScene* scene) const;
    void ChangeSceneMissionRequirementScene(GameScene* scene, int kind) const;

    // --- decks
    int GetActiveDeckNum() const;
    // Nothing for story decks and for multi-party missions.
    void SetActiveDeckNum(int n) const;
    std::string GetItemDeckName(int itemType, int deck) const;
    // An empty list for a key that is not there.
    const PartyInfos& GetUserPartyInfoListByDeckNum(int n) const;
    UserPartyInfo* GetFriendUserPartyInfo() const;
    void UpdatePartyInfosToPartyDeck();
    bool IsExistLeaderExcludePartyDeckLeaderOnDeckCondition(int deck) const;
    void RemovePartyInfosOfTemporaryFunctionType() const;
    void RestoreUserStateFunctionType() const;
    // Null when the part cannot be made.
    UIPartsMissionCheckPartyDecks* BuildUIPartsMissionCheckPartyDecks(UICacheOwner* scene) const;

    // --- boost items
    int GetBoostItemNum() const { return static_cast<int>(_boostItems.size()); }
    UserItemInfo* GetBoostItemInfoByListIndex(int i) const;
    int GetItemIDByBoostItemListIndex(int i) const;
    int GetHaveNumBoostItemByListIndex(int i) const;
    ItemMst* GetBoostItemMstByBoostItemInfoListIndex(int i) const;
    std::string GetItemNameByBoostItemListIndex(int i) const;
    std::string GetBoostItemIconFileNameByListIndex(int i) const;

    // --- checks
    bool SimpleCheckDeckCondition(int deck, std::string& message) const;
    bool IsOverlapMyUnit(int deck) const;
    // Fills the free places of the deck from the player's usual party; true
    // when it changed something.
    bool UpdatePartyInfoListForAutoParty(int deck);

    // --- state, also for tests
    const MissionMst* getMission() const { return _mission; }
    bool isMultiParty() const { return _multiParty; }
    int getSavedFunctionType() const { return _savedType; }
    int getDeckFunctionType() const { return _deckType; }
    int getItemFunctionType() const { return _itemType; }
    const PartyInfosMap& getMembers() const { return _members; }
    const Helpers& getHelpersByPartyIndex() const { return _helpersByParty; }
    const Helpers& getHelpersByKey() const { return _helpersByKey; }
    const engine::RefVector<UserPartyDeck>& getPartyDecks() const { return _decks; }
    const engine::RefVector<UserItemInfo>& getBoostItems() const { return _boostItems; }
    const MissionDeckPartyMap& getDeckRows() const { return _deckRows; }

private:
    MissionCheckSceneMstDataController() = default;
    int firstDeckNumber() const;
    ReinforcementInfo* makeHelper(int partyIndex);
    void collectBoostItems();

    int _missionId = 0;
    std::string _helperUserId;
    std::string _helperUserUnitId;
    MissionMst* _mission = nullptr;  // a master row
    MissionDeckPartyMap _deckRows;
    bool _multiParty = false;
    Helpers _helpersByParty;
    UserClearMissionInfo* _clear = nullptr;  // a store record
    PartyInfosMap _members;
    Helpers _helpersByKey;
    int _savedType = 0;
    int _deckType = 0;
    int _itemType = 0;
    engine::RefVector<UserPartyDeck> _decks;
    engine::RefVector<UserItemInfo> _boostItems;
};
