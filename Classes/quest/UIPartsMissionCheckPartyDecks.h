#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "player/ReinforcementInfo.h"
#include "player/UserPartyInfoList.h"
#include "quest/UIPartsBase.h"
#include "quest/UIPartsPartyDeck.h"
#include "scene/UnitDetailStepScene.h"

class GameScene;
class NodeHorizontalScroll;
class NodeStringLabel;
class UIPartsListScrollArrow;
class UnitDetailStepScene;
class UserPartyDeck;
class UserUnitInfo;

// The party strip of the mission check screens: the decks the player may
// take into a mission as a looping carousel of party deck parts, one in
// view, with its name above, paging arrows and page indicators. A member
// icon's tap opens that slot's unit choice (12112), the helper icon's the
// helper selection of the running mode, a long press the unit detail.
class UIPartsMissionCheckPartyDecks : public UIPartsBase<UIPartsMissionCheckPartyDecks> {
public:
    using PartyInfos = UserPartyInfoList::PartyInfos;
    using PartyInfosMap = UserPartyInfoList::PartyInfosMap;
    using Helpers = std::map<int, engine::RefPtr<ReinforcementInfo>>;

    static constexpr int DUAL_PARTY_EDIT_SCENE_ID = 2612;
    static constexpr int FRIEND_SLOT = 5;
    static constexpr int PAGE_SE = 4;
    static constexpr int DETAIL_KIND = 17;
    static constexpr float NAME_WIDTH = 200, NAME_HEIGHT = 30;
    static constexpr int NAME_FONT_SIZE = 20;
    static constexpr int NAME_ALIGN = 1;
    static constexpr float LEFT_ARROW_TOUCH_SCALE = 2.5f;
    static constexpr float RIGHT_ARROW_SHIFT = 8;
    static constexpr const char* LAYOUT = "layout/mission/UIPartsMissionCheckPartyDecks.csv";
    static constexpr const char* NAME_PLATE = "partyname_plate.png";
    static const std::array<const char*, 7> CONTROLS;

    // The decks and helpers are copied; every deck should have a helper
    // entry (a missing one reads as no helper).
    static UIPartsMissionCheckPartyDecks* Create(UICacheOwner* scene, int partyIndex, const PartyInfosMap& decks,
                                                 const Helpers& helpers, int deckType, int itemType, int missionId,
                                                 const Helpers& helpersByParty);
    ~UIPartsMissionCheckPartyDecks() override;

    void BuildUI() override;
    void MakeNeedLayoutMap(UICacheOwner* scene) override;
    bool InnerInit() override;

    void SetMainDispDeckByDeckNum(int n);
    void SetupActiveDeckIndex(int i);
    void SetupControllTouchOfUnitIcon(bool enabled) { _touchControl = enabled; }
    void Update();
    void ReBuildUIOfUnitIcon();

    // --- the deck in view
    int GetDeckNumOfMainDispIndex() const;
    bool IsEmptyMainDispDeck() const;
    bool IsPopDownWndOfMainDispDeck() const;
    float GetStretchinHeightOfBGPlateOfMainDispDeck() const;
    void AddOrderDispElementOfMainDispDeckUnitIcon(const UnitIconElemDispOrder& record, int order);
    void RemoveOrderDispElementOfMainDispDeckUnitIcon(const UnitIconElemDispOrder& record, int order);
    bool IsDuplicateUnit(std::vector<int>& orders, std::vector<int>& otherOrders,
                         const UIPartsMissionCheckPartyDecks* other) const;

    // --- look-ups
    UIPartsPartyDeck* GetUIPartsPartyDeckByIndex(int i) const;
    UIPartsPartyDeck* GetUIPartsPartyDeckByDeckNum(int n) const;
    int GetDeckIndexByDeckNum(int n) const;
    std::string GetDeckName(int page) const;

    // --- what the icons and arrows do
    void onTapUnitIcon(UIPartsPartyDeck* deck, int order, UserPartyInfo* member);
    void onLongPressUnitIcon(UserUnitInfo* unit, int order);
    // The arrow's direction: (-1, 0) the left one, bringing the next deck.
    void onTapArrow(const engine::Vec2& direction);

    // --- owner's flags and state, also for tests
    int getPartyIndex() const { return _partyIndex; }
    void setPartyIndex(int index) { _partyIndex = index; }
    bool getSkipNextTap() const { return _skipNextTap; }
    void setSkipNextTap(bool skip) { _skipNextTap = skip; }
    bool isFixed() const { return _fixed; }
    bool isTouchControl() const { return _touchControl; }
    int getMainIndex() const { return _mainIndex; }
    int getDeckType() const { return _deckType; }
    int getItemType() const { return _itemType; }
    const PartyInfosMap& getDecks() const { return _decks; }
    UserUnitInfo* getHelperOfDeck(int deckNumber) const;
    const std::vector<UIPartsPartyDeck*>& getDeckParts() const { return _deckParts; }
    NodeHorizontalScroll* getScroll() const { return _scroll; }
    NodeStringLabel* getNameLabel() const { return _nameLabel; }
    GameSprite* getNamePlate() const { return _namePlate; }
    UIPartsListScrollArrow* getLeftArrow() const { return _leftArrow; }
    UIPartsListScrollArrow* getRightArrow() const { return _rightArrow; }
    const engine::RefVector<UserPartyDeck>& getDeckList() const { return _deckList; }
    // The detail screen the last long press pushed, null when it pushed none.
    UnitDetailStepScene* getOpenedDetail() const { return _openedDetail.get(); }

protected:
    friend class UIPartsBase<UIPartsMissionCheckPartyDecks>;
    UIPartsMissionCheckPartyDecks() = default;

private:
    void SetupDeckNames();
    void SetupUIPartsUnitIcons();
    void applyIconOverlays(UIPartsPartyDeck* deck, bool wire);
    bool isShownWithAncestors() const;
    bool isScrollMoving() const;
    UIPartsPartyDeck* mainDeck() const { return GetUIPartsPartyDeckByIndex(_mainIndex); }
    GameScene* ownerScene() const;
    // The helper selection of the running mode; null for a scene that has none.
    GameScene* makeHelperSelection(int runningSceneId) const;

    int _partyIndex = 1;
    PartyInfosMap _decks;
    Helpers _helpers;
    int _deckType = 0;
    int _itemType = 0;
    int _missionId = 0;
    Helpers _helpersByParty;
    engine::RefVector<UserPartyDeck> _deckList;
    PartyInfos _addedMembers;
    bool _touchControl = true;
    bool _fixed = false;
    int _mainIndex = 0;
    std::vector<UIPartsPartyDeck*> _deckParts;  // children of the scroll
    NodeHorizontalScroll* _scroll = nullptr;    // children from here on
    NodeStringLabel* _nameLabel = nullptr;
    GameSprite* _namePlate = nullptr;
    UIPartsListScrollArrow* _leftArrow = nullptr;
    UIPartsListScrollArrow* _rightArrow = nullptr;
    bool _skipNextTap = false;
    engine::RefVector<UserUnitInfo> _units;
    engine::RefPtr<UnitDetailStepScene> _openedDetail;
};
