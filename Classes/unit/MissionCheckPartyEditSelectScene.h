#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "scene/MissionCheckPartyEditParam.h"
#include "scene/UnitListBaseScene.h"

class StringLabelList;
class UserPartyDeck;

// The member choice of one slot of a mission's party deck (12112): the
// player's units that may fill the slot under the mission's deck
// conditions, a remove button for a member that may leave, and the helper
// slot's own-unit choice. A chosen unit goes into the deck (saved with a
// deck edit unless the decks are temporary) or becomes the party's helper;
// then the screen goes back.
class MissionCheckPartyEditSelectScene : public UnitListBaseScene {
public:
    using InitParam = MissionCheckPartyEditParam;

    static constexpr int SCENE_ID = 12112;
    static constexpr int LIST_KIND = 1;
    static constexpr int HELPER_SLOT = InitParam::HELPER_SLOT;
    static constexpr int REMOVE_BUTTON_TAG = 100;
    static constexpr int MESSAGE_LAYER = 4;
    static constexpr int MESSAGE_FONT_SIZE = 26;
    static constexpr float MESSAGE_Y = 300;
    static constexpr int TEMPORARY_DECK_TYPE = 101;
    static constexpr unsigned GUEST_FLAG = UserPartyInfo::kFrameGuestOrOwnSetUp;

    // Autoreleased; null when the maps cannot be copied.
    static InitParam* CreateInitParam(int backSceneId, int partyIndex, int deckNumber, int deckFunctionType,
                                      int itemFunctionType, int areaId, int missionId,
                                      std::pair<int, UserPartyInfo*> slot, const InitParam::Members& members,
                                      const InitParam::Helpers& helpers);
    // Null for a null parameter.
    static MissionCheckPartyEditSelectScene* create(InitParam* param);

    // --- rules of the slot
    bool IsOffsetUpLayout() const override;
    bool IsAddGuestUnit() const { return !IsOffsetUpLayout(); }
    bool IsDispRemoveBtn() const;
    bool IsAddSummoner() const override { return true; }

    // --- the list's operations
    void touchUnitThum(int index) override;
    int unitListSize() override;
    int addFirstListNum() override { return IsDispRemoveBtn() ? 1 : 0; }
    void addFirstListDraw(int index, int cell) override;
    std::vector<std::string> getFilterUserUnitIdList() override;
    void updateUnitNum(const std::string& text) override;
    Units getUnitList() override;
    void AddGuestUnit(Units& list) override;
    bool IsGuestUnitFirst() const override { return false; }
    void updateUnitListWindow() override;

    // --- scene
    void initialize() override;
    void onSceneVisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // --- state, also for tests
    int getSlot() const { return _slot; }
    UserPartyInfo* getSlotMember() const { return _slotMember.get(); }
    const std::vector<std::string>& getExclusions() const { return _exclusions; }
    const std::vector<int>& getPartyIndexes() const { return _partyIndexes; }
    const std::string& getEmptyMessage() const { return _message; }
    StringLabelList* getEmptyMessageLabel() const { return _messageLabel; }
    // The remove button's action, as its tap does it.
    void touchRemoveButton();

private:
    MissionCheckPartyEditSelectScene();
    bool Init(InitParam* param);
    UserPartyDeck* targetDeck() const;
    void exchange(UserUnitInfo* unit);
    void saveDeck(UserPartyDeck* deck) const;
    void putBackground();
    bool isExcluded(const std::string& userUnitId) const;

    int _deckType = 0;
    int _itemType = 0;
    int _partyIndex = 1;
    int _deckNumber = 0;
    int _missionId = 0;
    int _areaId = 0;
    std::map<int, engine::RefPtr<UserPartyInfo>> _members;  // clones
    engine::RefPtr<UserPartyInfo> _slotMember;              // a clone
    int _slot = 0;
    std::vector<int> _partyIndexes;
    std::vector<std::string> _exclusions;
    std::string _message;
    StringLabelList* _messageLabel = nullptr;  // a child of its layer
};
