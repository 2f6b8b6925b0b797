/*
 * Builds a unit thumbnail from two separate sets of nodes: the background, picture and frame that
 * BuildUI adds to the icon itself, and a child layer above them that holds the overlays. The
 * overlay layer is emptied and refilled from a list of records whenever that list changes, so the
 * picture beneath is left alone. createElement looks a record's kind up in a table and either
 * places one sprite or hands over to the star, level or sphere drawing. The static recipe methods
 * draw nothing: they append the records that fit a unit and its deck slot to the caller's list,
 * which then goes to OrderDispElement.
 */
#include "quest/UIPartsUnitIcon.h"

#include <algorithm>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "common/CommonUtils.h"
#include "constants/FeatureConstants.h"
#include "core/Actions.h"
#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/UnitMst.h"
#include "player/ReinforcementInfo.h"
#include "player/UserInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/CenterPlacementNode.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCheck.h"

using namespace engine;

namespace {

constexpr const char* kTag = "UIPartsUnitIcon";

// Where an overlay picture stands.
enum class IconPlace {
    // MASK is the one place among the single-sprite ones that needs no rectangle; UNDER_CAP,
    // RIGHT, CENTRE and TOP_LEFT read theirs without a further check.
    MASK,       // top-left at the icon's top-left
    UNDER_CAP,  // centred in its rectangle
    RIGHT,      // right edge on the icon's, top at the rectangle's y
    CENTRE,     // centred across the icon, top at the rectangle's y
    TOP_LEFT,   // top-left at the rectangle
    DRAWN,      // its own drawing (stars, spheres, level)
};

// Ties a record kind to its sprite and place. The rect is a layout name looked up when the overlay
// is drawn, and z sorts the sprite among the other overlays in the element layer, not against the
// picture.
struct ElementRow {
    int kind;
    const char* frame;
    IconPlace place;
    const char* rect;
    int z;
    bool flashing;
};

// A kind must have a row here to be drawn at all. The DRAWN rows serve that check alone, since
// their own methods choose the frames and z orders. Stacking follows z and not the place in the
// list: the lock at 7 lies over the mask at 4, while spheres and level at 0 lie under it.
constexpr ElementRow kElements[] = {
    {UnitIconElemDispOrder::MASK, "frame_grayout.png", IconPlace::MASK, nullptr, 4, false},
    {UnitIconElemDispOrder::RARITY, "raritystar_on.png", IconPlace::DRAWN, nullptr, 5, false},
    {UnitIconElemDispOrder::NOT_OWNED, "c_label_red20_notpossession.png", IconPlace::UNDER_CAP, "unit_thum_under_cap", 6,
     false},
    {UnitIconElemDispOrder::LEADER, "txt_leader.png", IconPlace::RIGHT, "unit_thum_leader", 8, true},
    {UnitIconElemDispOrder::FRIEND, "txt_friend.png", IconPlace::RIGHT, "unit_thum_friend", 8, true},
    {UnitIconElemDispOrder::FOLLOWER, "c_label_blue20_follow.png", IconPlace::RIGHT, "unit_thum_friend", 8, true},
    {UnitIconElemDispOrder::GUEST, "c_label_blue_guest.png", IconPlace::CENTRE, "unit_thum_guest", 7, false},
    {UnitIconElemDispOrder::ORDER, "c_label_blue20_order.png", IconPlace::CENTRE, "unit_thum_guest", 7, true},
    {UnitIconElemDispOrder::LOCK, "lock.png", IconPlace::TOP_LEFT, "unit_thum_lock", 7, false},
    {UnitIconElemDispOrder::SPHERE, nullptr, IconPlace::DRAWN, nullptr, 0, false},
    {UnitIconElemDispOrder::LEVEL, nullptr, IconPlace::DRAWN, nullptr, 0, false},
};

// Null for NONE and for a number outside the table, which createElement takes as nothing to draw.
const ElementRow* elementRow(int kind) {
    for (const ElementRow& row : kElements) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

// One round takes 0.3 + 0.7 + 0.7 = 1.7 seconds and ends at full opacity, so the repeat starts
// without a jump. Each call makes a new action, because a running action belongs to a single node.
Action* flashing() {
    return RepeatForever::create(
        Sequence::create(DelayTime::create(0.3f), FadeTo::create(0.7f, 0), FadeTo::create(0.7f, 255)));
}

// For kinds that carry no numbers; the three parameters stay 0.
UnitIconElemDispOrder record(int kind) {
    UnitIconElemDispOrder r;
    r.kind = kind;
    return r;
}

}  // namespace

// ---------------------------------------------------------------- records

void UnitIconElemDispOrder::SetupUnitRareParam(const UnitMst* unitMst) {
    // A missing master row still gives a RARITY record, with 0 stars, so the kind counts as
    // present in an icon's list.
    kind = RARITY;
    param1 = unitMst ? unitMst->getRare() : 0;
}

// Without a unit the numbers keep their old values. On a fresh record that is level 0 of 0, which
// createLevel would draw as a level at its maximum, so the recipes return early for a null unit.
void UnitIconElemDispOrder::SetupUnitLevelParam(const UserUnitInfo* userUnit) {
    kind = LEVEL;
    if (!userUnit) return;
    param1 = userUnit->getUnitLv();
    param3 = userUnit->GetUnitMaxLv();
}

// Without a unit the slot count of a fresh record stays 0 and createSpheres draws nothing.
void UnitIconElemDispOrder::SetupUnitSphereParam(UserUnitInfo* userUnit, int functionType) {
    kind = SPHERE;
    if (!userUnit) return;
    param1 = userUnit->getEquipItemID(0, functionType);
    param2 = userUnit->getEquipItemID(1, functionType);
    param3 = userUnit->getSphereCnt();
}

// ---------------------------------------------------------------- creation

bool UIPartsUnitIcon::isBlockedPlaceholder(const UserUnitInfo* userUnit) {
    return userUnit && (userUnit->getDeckFlags() & UserUnitInfo::kDeckEmptySlot) != 0;
}

// A guest is known by a deck flag rather than by its unit id. Both recipes give such a unit the
// guest label in place of level and spheres.
bool UIPartsUnitIcon::isGuestUnit(const UserUnitInfo* userUnit) {
    return userUnit && (userUnit->getDeckFlags() & UserUnitInfo::kDeckGivenByRow) != 0;
}

UIPartsUnitIcon* UIPartsUnitIcon::create(UICacheOwner* scene, UserUnitInfo* userUnit, const UnitMst* unitMst,
                                         const Size& displaySize, int thumbnailKind) {
    auto* icon = new UIPartsUnitIcon();
    if (!autoreleasedIf(icon, icon->init())) return nullptr;
    icon->setAnchorPoint(Vec2(0, 1));
    icon->setPositionUI(0, 0);
    // The fields are filled in before InitOfBase because InnerInit reads the display size and
    // BuildUI picks its drawing by the unit and the master row.
    icon->_userUnit = userUnit;
    icon->_unitMst = unitMst;
    icon->_thumbnailKind = thumbnailKind;
    icon->_displaySize = displaySize;
    if (!icon->InitOfBase(scene)) return nullptr;
    // The layer has the icon's size and its top-left corner on the icon's, so both spaces share
    // one origin and a point from at() is right in either. This needs the content size that
    // InnerInit sets. Its z of 3 puts it over the background (0), picture (1) and frame (2).
    Node* layer = Node::create();
    if (!layer) return nullptr;
    layer->setAnchorPoint(Vec2(0, 1));
    layer->setContentSize(icon->getContentSize());
    layer->setPosition(Vec2(0, icon->getContentSize().height));
    icon->addChild(layer, ELEMENT_LAYER_Z);
    icon->_elementLayer = layer;
    return icon;
}

UIPartsUnitIcon* UIPartsUnitIcon::CreateByUserUnitInfo(UICacheOwner* scene, UserUnitInfo* userUnit,
                                                       const Size& displaySize, int thumbnailKind) {
    // A summoner's unit id is a key into the arms image tables, as drawSummonerPicture shows, so
    // looking it up among the units would be wrong. The row stays null for summoners and
    // placeholders.
    const UnitMst* unitMst = nullptr;
    if (userUnit && !userUnit->isSummoner() && !isBlockedPlaceholder(userUnit)) {
        unitMst = UnitMstList::shared()->getObject(userUnit->getUnitID());
    }
    return create(scene, userUnit, unitMst, displaySize, thumbnailKind);
}

UIPartsUnitIcon* UIPartsUnitIcon::CreateByUnitMst(UICacheOwner* scene, const UnitMst* unitMst,
                                                  const Size& displaySize, int thumbnailKind) {
    // With no user unit, BuildUI can reach just two outcomes: the unit picture, or the free frame
    // when the row is null as well.
    return create(scene, nullptr, unitMst, displaySize, thumbnailKind);
}

void UIPartsUnitIcon::MakeNeedLayoutMap(UICacheOwner* scene) { recordLayouts(scene, quest_parts::UNIT_ICON_CONTROLS); }

bool UIPartsUnitIcon::InnerInit() {
    // Every overlay and picture position is worked out from the icon's height, so an icon without
    // this layout has no usable size and is refused.
    const LayoutCache* frame = GetLayoutCache("unit_thum_frame");
    if (!frame) {
        ENGINE_LOGW(kTag, "no \"unit_thum_frame\": the scene must load the unit thumbnail layout");
        return false;
    }
    setContentSize(frame->rect.size);
    // The scale goes on the node while the content size stays that of the layout, so layout points
    // need no conversion. Only the width counts: a 100 by 100 frame shown at 80 by 60 gets scale
    // 0.8 and stands 80 high. A display size with a zero side means natural size, and the last
    // test keeps the division off a zero width.
    if (_displaySize.width != 0 && _displaySize.height != 0 && frame->rect.size.width != 0) {
        setScale(_displaySize.width / frame->rect.size.width);
    }
    return true;
}

int UIPartsUnitIcon::getUnitID() const {
    // The user unit wins over the master row, so for a summoner this is the id in its own record.
    // 0 means the icon has neither.
    if (_userUnit) return _userUnit->getUnitID();
    return _unitMst ? _unitMst->getUnitID() : 0;
}

// ---------------------------------------------------------------- thumbnail

Vec2 UIPartsUnitIcon::at(const LayoutCache* rect) const {
    // Layout y counts down from the top and node y counts up from the bottom. In an icon 120 high,
    // the layout point (10, 20) becomes (10, 100). The result is a top-left corner, so the sprite
    // needs the anchor (0, 1).
    return Vec2(rect->rect.origin.x, getContentSize().height - rect->rect.origin.y);
}

// Uses just the corner of the rectangle; the sprite keeps its own size. A missing layout or sprite
// frame gives null and leaves this piece out, and the callers go on with the next one.
GameSprite* UIPartsUnitIcon::addAt(Node* parent, const std::string& frame, const char* rectName, int z) {
    const LayoutCache* rect = GetLayoutCache(rectName);
    if (!rect) {
        ENGINE_LOGW(kTag, "no \"%s\" for %s", rectName, frame.c_str());
        return nullptr;
    }
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setPosition(at(rect));
    parent->addChild(sprite, z);
    return sprite;
}

void UIPartsUnitIcon::BuildUI() {
    // The order of the tests matters. Placeholders and summoners have a user unit but a null
    // master row, so they must be sorted out before drawUnitPicture, which would show them as a
    // bare background.
    if (isBlockedPlaceholder(_userUnit)) {
        addAt(this, "unit_frame_improper.png", "unit_thum_frame_filter", 0);
        return;
    }
    if (_userUnit && _userUnit->isSummoner()) {
        drawSummonerPicture();
        return;
    }
    if (!_userUnit && !_unitMst) {
        addAt(this, "unit_frame_free.png", "unit_thum_frame_filter", 0);
        return;
    }
    drawUnitPicture();
}

// Stacks background, picture and frame at z 0, 1 and 2. A user unit whose id has no master row
// ends after the background. A missing "unit_thum" layout drops the picture alone, and the frame
// is still added.
void UIPartsUnitIcon::drawUnitPicture() {
    addAt(this, "common_chara_frame_filter.png", "unit_thum_frame_filter", 0);
    if (!_unitMst) return;
    const LayoutCache* thum = GetLayoutCache("unit_thum");
    if (thum) {
        Texture2D* texture =
            CommonUtils::getTextureForCpk(GameUtils::getUnitThumImage(_unitMst->getUnitID(), _thumbnailKind));
        if (GameSprite* picture = GameSprite::initWithSize(texture, thum->rect.size.width, thum->rect.size.height)) {
            // Without its file the card is an empty frame.
            if (!texture) picture->addLayoutMarks(layout_marks::MISSING_PICTURE);
            picture->setAnchorPoint(Vec2(0, 1));
            picture->setPosition(at(thum));
            addChild(picture, 1);
        }
    }
    addAt(this, _unitMst->getSpriteFrameName(), "unit_thum_frame", 2);
}

void UIPartsUnitIcon::drawSummonerPicture() {
    addAt(this, "common_chara_frame_filter.png", "unit_thum_frame_filter", 0);
    const std::string& id = _userUnit->getUserUnitID();
    const ArmsImageMst* image = nullptr;
    // The user unit id selects the lookup: "-1" goes by unit id, sex and hair, "-2" by an arms id
    // of 2 and the unit id. With another id, or with no row found, the card keeps its background
    // only.
    if (id == "-1") {
        image = ArmsImageMstList::shared()->getObject(_userUnit->getUnitID(), _userUnit->getSummonerSex(),
                                                      _userUnit->getSummonerHair());
    } else if (id == "-2") {
        image = ArmsImageMstList::shared()->getObjectByArmsID(2, _userUnit->getUnitID());
    }
    if (!image) return;
    if (const LayoutCache* thum = GetLayoutCache("unit_thum")) {
        Texture2D* texture = CommonUtils::getTextureForCpk(image->getImgThum());
        if (GameSprite* picture = GameSprite::initWithSize(texture, thum->rect.size.width, thum->rect.size.height)) {
            // Without its file the card is an empty frame.
            if (!texture) picture->addLayoutMarks(layout_marks::MISSING_PICTURE);
            picture->setAnchorPoint(Vec2(0, 1));
            picture->setPosition(at(thum));
            addChild(picture, 1);
        }
    }
    // The frame comes from the arms row that the image names, since a summoner has no unit row to
    // ask.
    if (const ArmsMst* arms = ArmsMstList::shared()->getObject(image->getArmsID())) {
        addAt(this, arms->getSpriteFrameName(), "unit_thum_frame", 2);
    }
}

// ---------------------------------------------------------------- overlays

void UIPartsUnitIcon::OrderDispElement(const UnitIconElemDispOrderList& list) {
    if (!_elementLayer) return;
    const UnitIconElemDispOrderList copy = list;  // the list may be our own
    // The layer holds nothing but overlays, which is why it can be emptied whole. Redrawing also
    // restarts the flashing ones, so their rounds begin together again after an overlay is added
    // or removed.
    _elementLayer->removeAllChildren();
    // getCurrentElements hands out this very vector by reference, so a caller passing it back
    // would lose its records here without the copy.
    _elements.clear();
    ++_redraws;
    for (const UnitIconElemDispOrder& r : copy) {
        createElement(r);
        // Records that drew nothing are kept too. _elements therefore says what was asked for, not
        // what is visible, and the add and remove methods compare against that.
        _elements.push_back(r);
    }
}

void UIPartsUnitIcon::AddOrderDispElement(const UnitIconElemDispOrder& r) {
    // Only the kind is compared. With a LEVEL record of 49 shown, adding one of 50 changes
    // nothing; the old one has to be removed first, or the whole list ordered anew.
    for (const UnitIconElemDispOrder& e : _elements) {
        if (e.kind == r.kind) return;
    }
    UnitIconElemDispOrderList list = _elements;
    list.push_back(r);
    OrderDispElement(list);
}

void UIPartsUnitIcon::RemoveOrderDispElement(const UnitIconElemDispOrder& r) {
    UnitIconElemDispOrderList list = _elements;
    // Drops every record of the kind, as a list given to OrderDispElement may hold several.
    // remove_if only moves the kept records forward, so the erase below is needed to shorten the
    // list.
    const auto end = std::remove_if(list.begin(), list.end(), [&](const UnitIconElemDispOrder& e) { return e.kind == r.kind; });
    if (end == list.end()) return;
    list.erase(end, list.end());
    OrderDispElement(list);
}

void UIPartsUnitIcon::createElement(const UnitIconElemDispOrder& r) {
    const ElementRow* row = elementRow(r.kind);
    if (!row) return;  // kept in the list, draws nothing
    // These three use the record's numbers and may place several nodes. They must leave before the
    // common path, as the table has no sprite frame for spheres and level.
    if (r.kind == UnitIconElemDispOrder::RARITY) return createRarity(r.param1);
    if (r.kind == UnitIconElemDispOrder::LEVEL) return createLevel(r.param1, r.param3);
    if (r.kind == UnitIconElemDispOrder::SPHERE) return createSpheres(r);

    const float w = getContentSize().width, h = getContentSize().height;
    const LayoutCache* rect = row->rect ? GetLayoutCache(row->rect) : nullptr;
    // Past this test the rectangle is non-null for every row that names one, and the switch relies
    // on that. A new row with a place other than MASK or DRAWN must name a rectangle.
    if (row->rect && !rect) {
        ENGINE_LOGW(kTag, "no \"%s\" for overlay %d", row->rect, r.kind);
        return;
    }
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(row->frame);
    if (!sprite) return;
    const Size s = sprite->getContentSize();
    switch (row->place) {
        case IconPlace::MASK:
            sprite->setAnchorPoint(Vec2(0, 1));
            sprite->setPosition(Vec2(0, h));
            break;
        case IconPlace::UNDER_CAP:
            // Half of the spare room goes on each side. A sprite 60 by 20 in a rectangle at (10,
            // 80) sized 100 by 30 lands at x 10 + 20 = 30 and 80 + 5 = 85 below the top. A sprite
            // larger than the rectangle overhangs it evenly.
            sprite->setAnchorPoint(Vec2(0, 1));
            sprite->setPosition(Vec2(rect->rect.origin.x + (rect->rect.size.width - s.width) / 2,
                                     h - (rect->rect.origin.y + (rect->rect.size.height - s.height) / 2)));
            break;
        case IconPlace::RIGHT:
            // The anchor is the middle of the top edge, so half the width is taken off. In an icon
            // 120 wide, a sprite 50 wide stands at x 95 and covers 70 to 120. The rectangle gives
            // the y alone.
            sprite->setAnchorPoint(Vec2(0.5f, 1));
            sprite->setPosition(Vec2(w - s.width / 2, h - rect->rect.origin.y));
            break;
        case IconPlace::CENTRE:
            sprite->setAnchorPoint(Vec2(0.5f, 1));
            sprite->setPosition(Vec2(w / 2, h - rect->rect.origin.y));
            break;
        case IconPlace::TOP_LEFT:
            sprite->setAnchorPoint(Vec2(0, 1));
            sprite->setPosition(at(rect));
            break;
        case IconPlace::DRAWN:
            break;
    }
    // The tag is the record kind. Overlays made of several nodes give the same tag to each, so a
    // tag search can match more than one child.
    sprite->setTag(r.kind);
    _elementLayer->addChild(sprite, row->z);
    if (row->flashing) sprite->runAction(flashing());
}

void UIPartsUnitIcon::createRarity(int stars) {
    // A negative rarity from master data is no stars, not a negative count.
    stars = std::max(stars, 0);
    const float h = getContentSize().height;
    // Centres one line of stars on the middle of its rectangle. The stars go in first and
    // PositionUpdate runs once after them. A missing rectangle skips that line alone.
    const auto row = [&](const char* rectName, int count) {
        const LayoutCache* rect = GetLayoutCache(rectName);
        if (!rect) return;
        CenterPlacementNode* line = CenterPlacementNode::create();
        if (!line) return;
        const Rect& r = rect->rect;
        line->setPosition(Vec2(r.origin.x + r.size.width / 2, h - (r.origin.y + r.size.height / 2)));
        for (int k = 0; k < count; ++k) line->AddSpriteFrame("raritystar_on.png", 0);
        line->PositionUpdate();
        line->setTag(UnitIconElemDispOrder::RARITY);
        _elementLayer->addChild(line, 5);
    };
    // Up to 6 stars stand in line2 by themselves. Beyond that they are split, with the odd one
    // going to line1: 7 gives 4 in line1 and 3 in line2, 8 gives 4 and 4.
    if (stars > 6) {
        row("unit_thum_rarity_line1", (stars + 1) / 2);
        row("unit_thum_rarity_line2", stars / 2);
    } else {
        row("unit_thum_rarity_line2", stars);
    }
}

void UIPartsUnitIcon::createLevel(int level, int maximum) {
    // A level above the maximum counts as being at it. The choice switches both the label picture
    // and the number's font to orange.
    const bool atMaximum = level >= maximum;
    GameSprite* image = GameSprite::createWithSpriteFrameName(atMaximum ? "txt_lv_orange.png" : "txt_lv.png");
    if (!image) return;
    image->setAnchorPoint(Vec2(0, 0));
    image->setTag(UnitIconElemDispOrder::LEVEL);
    _elementLayer->addChild(image, 0);
    // The number is made at (0, 0) because its width is needed before the pair can be centred. No
    // addChild follows, as createV3 is handed the layer.
    BitmapLabelEx* number = BitmapLabelEx::createV3(
        _elementLayer, 0, 0, std::to_string(level), 1.0f, "font/common_num20_font.fnt",
        atMaximum ? "font/common_num20_font_orange.png" : "font/common_num20_font.png", Vec2(0, 0), true);
    // Label and number are centred as one strip, using the number's scaled width. In an icon 120
    // wide with a label of 30 and a number of 40, x is 25 and the number starts at 55, leaving 25
    // on the right. Without a number the label is centred alone.
    const float numberWidth = number ? number->getWidth() * number->getScaleX() : 0;
    const float imageWidth = image->getContentSize().width;
    const float x = (getContentSize().width - (imageWidth + numberWidth)) / 2;
    image->setPosition(Vec2(x, 0));
    if (number) {
        number->setPosition(Vec2(x + imageWidth, 0));
        number->setTag(UnitIconElemDispOrder::LEVEL);
    }
}

void UIPartsUnitIcon::createSpheres(const UnitIconElemDispOrder& r) {
    // The slot count is held between 0 and 2, the size of both arrays below. It limits which ids
    // are read, so with a count of 1 the second id is ignored even when it is set.
    const int used = std::min(std::max(r.param3, 0), 2);
    const int ids[2] = {r.param1, r.param2};
    const char* slots[2] = {"unit_thum_sphere_1", "unit_thum_sphere_2"};
    int nextSlot = 0;
    Texture2D* texture = CommonUtils::getTextureForCpk(GraphicUtils::getSphereTexturePath());
    // k walks the ids and nextSlot the places, and nextSlot moves on only after an icon was added.
    // If the first id has no item row, the second sphere therefore stands in "unit_thum_sphere_1".
    for (int k = 0; k < used && nextSlot < 2; ++k) {
        if (!SphereItemMstList::shared()->getObject(ids[k])) continue;  // the slot stays free
        const LayoutCache* slot = GetLayoutCache(slots[nextSlot]);
        GameSprite* icon = GraphicUtils::getSphereIcon(ids[k], texture);
        if (!icon || !slot) continue;
        icon->setAnchorPoint(Vec2(0, 1));
        icon->setPosition(at(slot));
        icon->setTag(UnitIconElemDispOrder::SPHERE);
        _elementLayer->addChild(icon, 0);
        ++nextSlot;
    }
}

// ---------------------------------------------------------------- recipes

void UIPartsUnitIcon::MakeUnitIconDispOrder4PartyDeckOfMissionCheck(UnitIconElemDispOrderList& list,
                                                                    UserUnitInfo* userUnit,
                                                                    const UserPartyInfo* partyInfo, int functionType) {
    // Records are appended to what the list already holds. Nothing is added for an empty slot.
    if (!userUnit) return;
    // A unit that fails the slot's condition is greyed out and gets no leader, level, sphere or
    // lock overlay. The not-owned label is added only when the condition asks for a certain unit
    // or series.
    if (partyInfo && !partyInfo->IsMeetConditionMissionDeckMst(userUnit)) {
        list.push_back(record(UnitIconElemDispOrder::MASK));
        if (partyInfo->IsConditionedTypeUnitSeriesOrUnitID()) list.push_back(record(UnitIconElemDispOrder::NOT_OWNED));
        return;
    }
    if (partyInfo && partyInfo->isLeader()) list.push_back(record(UnitIconElemDispOrder::LEADER));
    // A guest shows its label in place of level and spheres, and never the order label. A unit
    // that is neither a guest nor owned gets none of these.
    if (isGuestUnit(userUnit)) {
        list.push_back(record(UnitIconElemDispOrder::GUEST));
    } else if (userUnit->getUnitID() != 0 && userUnit->IsOwnedUnit()) {
        if (partyInfo && partyInfo->IsConditionedTypeUnitSeriesOrUnitID()) {
            list.push_back(record(UnitIconElemDispOrder::ORDER));
        }
        UnitIconElemDispOrder level;
        level.SetupUnitLevelParam(userUnit);
        list.push_back(level);
        UnitIconElemDispOrder spheres;
        spheres.SetupUnitSphereParam(userUnit, functionType);
        list.push_back(spheres);
    }
    // The lock marks slots whose condition is of the NPC or summoner type, the same two types that
    // IsEnableClickPartyEdit refuses. A closed slot shows no lock.
    if (partyInfo && partyInfo->IsConditionedOfMissionDeckMst() && !partyInfo->isClosed() &&
        (partyInfo->IsConditionedTypeNPC() || partyInfo->IsConditionedTypeSummoner())) {
        list.push_back(record(UnitIconElemDispOrder::LOCK));
    }
}

void UIPartsUnitIcon::MakeUnitIconDispOrder4ReinUnitInfoOfMissionCheck(UnitIconElemDispOrderList& list,
                                                                       UserUnitInfo* userUnit,
                                                                       const UserPartyInfo* partyInfo,
                                                                       int functionType) {
    bool notOwned = false;
    // Unlike in the party deck recipe, the condition is tested before the null check, so an empty
    // slot can be greyed out too. Failing it does not end the recipe: labels, level and spheres
    // still follow.
    if (partyInfo && !partyInfo->IsMeetConditionMissionDeckMst(userUnit)) {
        list.push_back(record(UnitIconElemDispOrder::MASK));
        if (partyInfo->IsConditionedTypeUnitSeriesOrUnitID()) {
            list.push_back(record(UnitIconElemDispOrder::NOT_OWNED));
            notOwned = true;
        }
    }
    // Empty slots and placeholders keep at most the mask and the not-owned label from above.
    if (!userUnit || isBlockedPlaceholder(userUnit)) return;
    // At most one of leader, friend and follower is added. The leader label comes first, and the
    // other two need a unit whose user id is not the player's.
    if (partyInfo && partyInfo->isLeader()) {
        list.push_back(record(UnitIconElemDispOrder::LEADER));
    } else if (userUnit->getUserID() != UserInfo::shared()->getUserID()) {
        // Only a ReinforcementInfo carries a friend type. For a plain user unit the cast gives
        // null, the type counts as 0 and no label is added.
        const auto* rein = dynamic_cast<const ReinforcementInfo*>(userUnit);
        const int friendType = rein ? rein->getFriendType() : 0;
        if (friendType == 1) list.push_back(record(UnitIconElemDispOrder::FRIEND));
        if (friendType == 2) list.push_back(record(UnitIconElemDispOrder::FOLLOWER));
    }
    if (isGuestUnit(userUnit)) {
        list.push_back(record(UnitIconElemDispOrder::GUEST));
        // A guest slot is locked unless its frame flag is set. Without party info there is no
        // lock.
        if (partyInfo && !partyInfo->hasFrameFlag(UserPartyInfo::kFrameGuestOrOwnSetUp)) list.push_back(record(UnitIconElemDispOrder::LOCK));
    } else if (userUnit->getUnitID() != 0) {
        // Not-owned and order labels exclude each other, which is what notOwned is remembered for.
        // Ownership is not asked here, so another player's unit shows its level and spheres as
        // well.
        if (partyInfo && partyInfo->IsConditionedTypeUnitSeriesOrUnitID() && !notOwned) {
            list.push_back(record(UnitIconElemDispOrder::ORDER));
        }
        UnitIconElemDispOrder level;
        level.SetupUnitLevelParam(userUnit);
        list.push_back(level);
        UnitIconElemDispOrder spheres;
        spheres.SetupUnitSphereParam(userUnit, functionType);
        list.push_back(spheres);
    }
}

bool UIPartsUnitIcon::IsEnableClickPartyEdit(const UserPartyInfo* partyInfo, const UserUnitInfo*) {
    // The tests run from general to special: no slot info allows the click, a closed slot or an
    // NPC or summoner condition forbids it. A slot that asks for a certain unit or series can be
    // clicked only once it holds a user unit id. The unit argument plays no part.
    if (!partyInfo) return true;
    if (partyInfo->isClosed()) return false;
    if (partyInfo->IsConditionedTypeNPC() || partyInfo->IsConditionedTypeSummoner()) return false;
    if (!partyInfo->IsConditionedTypeUnitSeriesOrUnitID()) return true;
    return !partyInfo->getUserUnitID().empty();
}
