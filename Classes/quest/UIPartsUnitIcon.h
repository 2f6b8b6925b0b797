#pragma once
#include <string>
#include <vector>

#include "base/Types.h"
#include "quest/UIPartsBase.h"

class GameSprite;
class UnitMst;
class UserPartyInfo;
class UserUnitInfo;

// One overlay of a unit icon and its numbers, as an icon's list holds it.
struct UnitIconElemDispOrder {
    enum Kind {
        NONE = 0,
        MASK = 1,
        RARITY = 2,
        NOT_OWNED = 3,
        LEADER = 4,
        FRIEND = 5,
        FOLLOWER = 6,
        GUEST = 7,
        ORDER = 8,
        LOCK = 9,
        SPHERE = 10,
        LEVEL = 11,
    };
    int kind = NONE;
    int param1 = 0;  // rarity, level or first sphere id
    int param2 = 0;  // second sphere id
    int param3 = 0;  // maximum level or sphere slots

    // Each fills only its own fields.
    void SetupUnitRareParam(const UnitMst* unitMst);
    void SetupUnitLevelParam(const UserUnitInfo* userUnit);
    void SetupUnitSphereParam(UserUnitInfo* userUnit, int functionType);
};

using UnitIconElemDispOrderList = std::vector<UnitIconElemDispOrder>;

// The square unit thumbnail of the party decks and condition windows: a
// background, the unit's (or summoner's) picture and its element frame,
// and over them the overlays an ordered list of records asks for.
class UIPartsUnitIcon : public UIPartsBase<UIPartsUnitIcon> {
public:
    static constexpr int ELEMENT_LAYER_Z = 3;

    // Null when the layouts lack "unit_thum_frame". A display size with both
    // sides non-zero scales the icon to its width.
    static UIPartsUnitIcon* CreateByUserUnitInfo(UICacheOwner* scene, UserUnitInfo* userUnit,
                                                 const engine::Size& displaySize, int thumbnailKind);
    static UIPartsUnitIcon* CreateByUnitMst(UICacheOwner* scene, const UnitMst* unitMst,
                                            const engine::Size& displaySize, int thumbnailKind);

    void BuildUI() override;
    void MakeNeedLayoutMap(UICacheOwner* scene) override;
    bool InnerInit() override;

    // Redraws every overlay from the list, in its order.
    void OrderDispElement(const UnitIconElemDispOrderList& list);
    // Nothing when a record of that kind is already shown.
    void AddOrderDispElement(const UnitIconElemDispOrder& record);
    // Redraws only when a record of that kind was shown.
    void RemoveOrderDispElement(const UnitIconElemDispOrder& record);

    static void MakeUnitIconDispOrder4PartyDeckOfMissionCheck(UnitIconElemDispOrderList& list, UserUnitInfo* userUnit,
                                                              const UserPartyInfo* partyInfo, int functionType);
    static void MakeUnitIconDispOrder4ReinUnitInfoOfMissionCheck(UnitIconElemDispOrderList& list,
                                                                 UserUnitInfo* userUnit, const UserPartyInfo* partyInfo,
                                                                 int functionType);
    static bool IsEnableClickPartyEdit(const UserPartyInfo* partyInfo, const UserUnitInfo* userUnit);

    // Blocked-slot placeholders and summoners have no unit record.
    static bool isBlockedPlaceholder(const UserUnitInfo* userUnit);
    static bool isGuestUnit(const UserUnitInfo* userUnit);

    const UnitMst* getUnitMst() const { return _unitMst; }
    int getUnitID() const;
    engine::Node* getElementLayer() const { return _elementLayer; }
    const UnitIconElemDispOrderList& getCurrentElements() const { return _elements; }
    // How many times the overlays were drawn from a list.
    int getRedrawCount() const { return _redraws; }

protected:
    UIPartsUnitIcon() = default;

private:
    static UIPartsUnitIcon* create(UICacheOwner* scene, UserUnitInfo* userUnit, const UnitMst* unitMst,
                                   const engine::Size& displaySize, int thumbnailKind);
    // A layout point in the icon's space: (x, icon height - y).
    engine::Vec2 at(const LayoutCache* rect) const;
    GameSprite* addAt(engine::Node* parent, const std::string& frame, const char* rectName, int z);
    void drawUnitPicture();
    void drawSummonerPicture();
    void createElement(const UnitIconElemDispOrder& record);
    void createRarity(int stars);
    void createLevel(int level, int maximum);
    void createSpheres(const UnitIconElemDispOrder& record);

    UserUnitInfo* _userUnit = nullptr;     // not retained: the caller keeps it
    const UnitMst* _unitMst = nullptr;     // a master row
    int _thumbnailKind = 0;
    engine::Size _displaySize;
    engine::Node* _elementLayer = nullptr;  // a child
    UnitIconElemDispOrderList _elements;
    int _redraws = 0;
};
