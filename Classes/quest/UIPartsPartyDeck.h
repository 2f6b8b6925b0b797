#pragma once
#include <map>
#include <vector>

#include "base/RefVector.h"
#include "player/UserPartyInfoList.h"
#include "quest/NodeVerticalScroll.h"
#include "quest/UIPartsBase.h"
#include "quest/UIPartsUnitIcon.h"

class CScale9GameSprite;
class LeaderSkillMst;
class GameSprite;
class UnitDetailInfo;
class UserPartyInfo;
class UserUnitInfo;
namespace engine {
class ClippingRectangleNode;
}

// One party deck of the mission check screens: the window plate with five
// member icons and the helper's, the leader and helper skill names, and a
// button that opens the window downwards into a scrolled list of the
// skills' descriptions.
class UIPartsPartyDeck : public UIPartsBase<UIPartsPartyDeck> {
public:
    using PartyInfos = UserPartyInfoList::PartyInfos;
    using DetailList = engine::RefVector<UnitDetailInfo>;

    enum WindowState { WINDOW_CLOSED = 0, WINDOW_OPEN = 1 };
    enum AnimeState { ANIME_IDLE = 0, ANIME_CLOSING = 1, ANIME_OPENING = 2 };

    static constexpr int MEMBER_SLOTS = 5;
    static constexpr int HELPER_SLOT = 5;
    static constexpr float LIST_VIEW_HEIGHT = 200;
    static constexpr float LIST_VIEW_EXTRA_WIDTH = 26;
    static constexpr float CLIP_EXTRA_WIDTH = 40;
    static constexpr float STRETCH_MARGIN = 12;
    static constexpr float BUTTON_TRAVEL_EXTRA = 70;
    static constexpr float WINDOW_DURATION = 0.3f;
    static constexpr float NAME_WIDTH = 500, NAME_HEIGHT = 100;
    static constexpr int FONT_SIZE = 20;
    static constexpr int TEXT_ALIGN = 1;
    static constexpr float GAP_TITLE = 0, GAP_LINE = 1, GAP_TEXT = 4, GAP_FINAL_LINE = 3;

    // The members are copied; the helper may be null.
    static UIPartsPartyDeck* Create(UICacheOwner* scene, int deckNumber, const PartyInfos& members,
                                    UserUnitInfo* helper, int deckType, int itemType);

    void BuildUI() override;
    void MakeNeedLayoutMap(UICacheOwner* scene) override;
    bool InnerInit() override;

    bool IsSamePartyDeckNum(int deckNumber) const { return _deckNumber == deckNumber; }
    bool IsEmptyDeck() const { return _members.empty(); }
    bool IsDispTypePopDownWindow() const { return _windowState == WINDOW_OPEN; }

    UserPartyInfo* GetUserPartyInfoByDispOrder(int order) const;
    UIPartsUnitIcon* GetUIPartsUnitIconByDispOrder(int order) const;
    void OrderDispElementOnUnitIcon(const UnitIconElemDispOrderList& list, int order);
    void AddOrderDispElementOfUnitIcon(const UnitIconElemDispOrder& record, int order);
    void RemoveOrderDispElementOfUnitIcon(const UnitIconElemDispOrder& record, int order);

    // The display orders, in this deck and in the other, of the units both
    // decks hold; false for an empty or missing other deck.
    bool IsDuplicateUnit(std::vector<int>& orders, std::vector<int>& otherOrders, const UIPartsPartyDeck* other) const;
    // The detail slides: the helper first, then the members from the
    // highest display order down; startIndex is the slide of order (0 when
    // the deck has none).
    void MakeParams4UnitDetaiScene(int order, int* startIndex, DetailList* list) const;
    // Closes the window when it is open.
    void PopupSkillWindow();

    void StartPopDownWindow();
    void StartPopUpWindow();
    // The open button's tap: nothing while the part or an ancestor is hidden.
    void onTapOpenButton();
    void update(float dt) override;

    int getDeckNumber() const { return _deckNumber; }
    const PartyInfos& getMembers() const { return _members; }
    UserUnitInfo* getHelper() const { return _helper.get(); }
    UserUnitInfo* getLeaderUnit() const { return _leaderUnit.get(); }
    int getAnimeState() const { return _animeState; }
    CScale9GameSprite* getWindowPlate() const { return _plate; }
    GameSprite* getOpenButton() const { return _openButton; }
    NodeVerticalScroll* getSkillList() const { return _skillList.get(); }
    engine::ClippingRectangleNode* getSkillClip() const { return _clip; }
    const engine::Rect& getOpenClipRect() const { return _openRect; }
    float getStretchHeight() const { return _stretchHeight; }
    float getUsedHeight() const { return _usedHeight; }
    // The closed state's rows (null when not drawn).
    engine::Node* getLeaderNode() const { return _leaderNode; }
    engine::Node* getSkillLine() const { return _skillLine; }
    engine::Node* getHelperTitle() const { return _helperTitle; }
    engine::Node* getHelperName() const { return _helperName; }

protected:
    friend class UIPartsBase<UIPartsPartyDeck>;
    UIPartsPartyDeck() = default;

private:
    void CreateWindowPlate();
    void CreateUnitIcons();
    void CreateLeaderSkill();
    void CreateHelperSkill();
    void SetupMaxHeightOfBGPlate();
    void CreateOpenButton();
    void ChangeDispSkillInfo();
    void AddNodeClipNode4PopDownWnd(engine::Node* node, float gap);
    // The list's title node and description rows of a skill.
    void addSkillRows(const LeaderSkillMst* skill, const char* title, const char* labelRect, const char* explainRect,
                      bool finalLine);
    UIPartsUnitIcon* addIcon(UserUnitInfo* unit, const UnitIconElemDispOrderList& list, int order);
    void setClosedRowsVisible(bool visible);
    void finishWindowAction();
    void updateClip();
    bool isShownWithAncestors() const;

    int _deckNumber = 0;
    PartyInfos _members;
    engine::RefPtr<UserUnitInfo> _helper;
    int _deckType = 0;
    int _itemType = 0;
    // By display order; the slide order is made explicit from it.
    std::map<int, engine::RefPtr<UnitDetailInfo>> _details;
    engine::RefPtr<UserUnitInfo> _leaderUnit;
    // The icons keep no unit of their own.
    engine::RefVector<UserUnitInfo> _iconUnits;
    std::map<int, UIPartsUnitIcon*> _icons;  // children
    CScale9GameSprite* _plate = nullptr;     // children from here on
    engine::Node* _leaderNode = nullptr;
    engine::Node* _skillLine = nullptr;
    engine::Node* _helperTitle = nullptr;
    engine::Node* _helperName = nullptr;
    GameSprite* _openButton = nullptr;
    engine::RefPtr<NodeVerticalScroll> _skillList;  // kept until the clip holds it too
    engine::ClippingRectangleNode* _clip = nullptr;
    engine::Rect _openRect;
    float _stretchHeight = 0;
    float _usedHeight = 0;
    int _windowState = WINDOW_CLOSED;
    int _animeState = ANIME_IDLE;
};
