/*
 * Builds the footer plates that show what a mission costs and how many of its key the player owns.
 * Each part keeps the mission's id, and its BuildUI looks the mission up and places labels, icons
 * and numbers at the rectangles of named layout entries. The single plate shows either one cost
 * entry or the owned count, while the key area plate stacks the owned count above its consumption
 * rows. Both share the key search and the number helper in quest_parts. The content size has to be
 * set before a number is placed, because layout y values are turned into node positions by
 * subtracting them from a height.
 */
#include "quest/UIPartsMissionCostInfo.h"

#include <vector>

#include "common/CommonUtils.h"
#include "constants/FeatureConstants.h"
#include "master/AreaMst.h"
#include "master/MissionMst.h"
#include "quest/MissionUtils.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "ui/BitmapLabelEx.h"

using namespace engine;

namespace {

constexpr const char* kNumberFont = "font/common_num20_font.fnt";
constexpr const char* kNumberTexture = "font/common_num20_font.png";
constexpr const char* kNumberName = "cost_num_string";
constexpr int kCostItem = MissionUtils::COST_TYPE_ITEM;
constexpr int kCostActionPoints = 40;
constexpr int kCostOrbs = 42;

// The frame of a cost type's icon; empty for the key (a texture) and for
// types the master does not know.
struct CostIcon {
    int type;
    const char* frame;
};
constexpr CostIcon kCostIcons[] = {{kCostActionPoints, "heart_large.png"}, {kCostOrbs, "lab_orb.png"}};

MissionMst* missionOf(int id) { return MissionMstList::shared()->getObjectWithMissionID(id); }

// A top-left anchored sprite of an archive texture, named by it; null
// without the texture.
GameSprite* keySprite(const std::string& image) {
    if (image.empty()) return nullptr;
    GameSprite* sprite = GameSprite::createWithTexture(CommonUtils::getTextureForCpk(image));
    if (!sprite) return nullptr;
    sprite->setName(image);
    sprite->setAnchorPoint(Vec2(0, 1));
    return sprite;
}

// The number's point: the rectangle's x centre, its top moved to ref - y.
Vec2 numberPoint(const LayoutCache* rect, float reference) {
    // Layout y grows downward from the top while node y grows upward, hence the subtraction. With
    // x 100, width 60, y 10 and a reference of 80, the point is (130, 70). The x centre suits the
    // (0.5, 1) anchor that addCostNumber uses.
    return Vec2(rect->rect.origin.x + rect->rect.size.width / 2, reference - rect->rect.origin.y);
}

}  // namespace

std::string quest_parts::getMissionKeyImage(const MissionMst& mission) {
    const AreaMst* area = AreaMstList::shared()->getObject(mission.getAreaID());
    // An unknown area gives the same empty string as an area without the image, so callers need
    // only one test for "no key".
    if (!area) return std::string();
    return area->getBannerImg(1);
}

// The outputs are written only on success, so a caller must initialise them if it reads them after
// a false result. With several item costs the first one in list order supplies the id.
bool quest_parts::findKeyCost(const MissionMst& mission, int& itemId, std::string& image) {
    for (const MissionMst::CostInfo& cost : mission.getCostList()) {
        if (cost.type != kCostItem) continue;
        // The image depends on the mission's area and not on the cost entry, so if it is empty for
        // one item cost it is empty for the others too.
        std::string key = getMissionKeyImage(mission);
        if (key.empty()) continue;
        itemId = cost.id;
        image = key;
        return true;
    }
    return false;
}

Node* quest_parts::addCostNumber(Node* parent, int value, const Vec2& point, const std::string& name) {
    if (!parent) return nullptr;
    BitmapLabelEx* number = BitmapLabelEx::createV3(parent, point.x, point.y, std::to_string(value), 1.0f, kNumberFont,
                                                    kNumberTexture, Vec2(0.5f, 1), true);
    if (!number) return nullptr;
    number->setName(name);
    number->setPosition(point);
    return number;
}

// ---------------------------------------------------------------- one cost entry

UIPartsMissionCostInfo* UIPartsMissionCostInfo::Create(UICacheOwner* scene, int missionId, int costIndex,
                                                       int dispType) {
    return createPart(scene, [&](UIPartsMissionCostInfo* part) {
        part->_missionId = missionId;
        part->_costIndex = costIndex;
        part->_dispType = dispType;
    });
}

void UIPartsMissionCostInfo::MakeNeedLayoutMap(UICacheOwner* scene) {
    recordLayouts(scene, quest_parts::MISSION_COST_INFO_CONTROLS);
}

void UIPartsMissionCostInfo::BuildUI() {
    const MissionMst* mission = missionOf(_missionId);
    // An unknown mission, like an unknown display type below, leaves the part without children or
    // a content size set here.
    if (!mission) return;
    if (_dispType == DISP_TYPE_COST) {
        buildCost(*mission);
    } else if (_dispType == DISP_TYPE_POSSESSION) {
        buildPossession(*mission);
    }
}

void UIPartsMissionCostInfo::buildCost(const MissionMst& mission) {
    const std::vector<MissionMst::CostInfo>& costs = mission.getCostList();
    // A negative index is refused as an index past the end is.
    if (_costIndex < 0 || _costIndex >= static_cast<int>(costs.size())) return;
    const LayoutCache* base = needLayout("bg_dummy", "the cost plate");
    if (!base) return;
    // The cost number further down reads this height back through getContentSize, so this must
    // come first.
    setContentSize(base->rect.size);
    addFrameAt(this, "c_label_yellow18_consumption.png", "txt_consumption", 1);

    const MissionMst::CostInfo& cost = costs[static_cast<size_t>(_costIndex)];
    const char* frame = nullptr;
    // The table's types are distinct, so at most one row matches. A null frame afterwards means
    // the cost is either the key item or a type without an icon.
    for (const CostIcon& icon : kCostIcons) {
        if (cost.type == icon.type) frame = icon.frame;
    }
    if (frame) {
        addFrameAt(this, frame, "heart_icon", 1);
    } else if (MissionMst::EqualCostType(cost, kCostItem) && GetLayoutCache("heart_icon")) {
        // The check reports a type it does not know; such an entry has no icon.
        if (GameSprite* key = keySprite(quest_parts::getMissionKeyImage(mission)))
            placeAt(this, key, "heart_icon", 1, Vec2(0, KEY_ICON_RISE));
    }
    // A trial mission whose challenge is complete shows 0 in place of its amount: an entry of 5
    // reads 0, with its icon unchanged.
    const bool free = GameUtils::isTrialMission(mission.getMissionID()) && MissionUtils::isCompleteChallenge(&mission);
    if (const LayoutCache* rect = needLayout(kNumberName, "the cost"))
        quest_parts::addCostNumber(this, free ? 0 : cost.amount, numberPoint(rect, getContentSize().height),
                                   kNumberName);
}

void UIPartsMissionCostInfo::buildPossession(const MissionMst& mission) {
    if (mission.getCostList().empty()) return;
    const LayoutCache* base = needLayout("bg_dummy", "the possession plate");
    if (!base) return;
    setContentSize(base->rect.size);
    // The possession label takes the rectangle of the consumption label, as both display types use
    // the same layout controls.
    addFrameAt(this, "c_label_yellow18_possession.png", "txt_consumption", 1, Vec2(POSSESSION_SHIFT, 0));
    int itemId = 0;
    std::string image;
    // Stays 0 when no key cost is found, and the number is still drawn, so the plate then reads 0
    // without an icon.
    int count = 0;
    if (quest_parts::findKeyCost(mission, itemId, image)) {
        count = ItemUtils::getItemHaveCount(kCostItem, itemId);
        // Only the icon depends on this layout entry; the count is already read and is shown
        // either way.
        if (GetLayoutCache("key_icon")) {
            if (GameSprite* key = keySprite(image)) placeAt(this, key, "key_icon", 1, Vec2(POSSESSION_SHIFT, 0));
        }
    }
    if (const LayoutCache* rect = needLayout(kNumberName, "the owned count"))
        quest_parts::addCostNumber(this, count, numberPoint(rect, getContentSize().height), kNumberName);
}

// ---------------------------------------------------------------- key area footer

UIPartsMissionCostInfoOfKeyDungeon* UIPartsMissionCostInfoOfKeyDungeon::Create(UICacheOwner* scene, int missionId) {
    return createPart(scene, [missionId](UIPartsMissionCostInfoOfKeyDungeon* part) { part->_missionId = missionId; });
}

void UIPartsMissionCostInfoOfKeyDungeon::MakeNeedLayoutMap(UICacheOwner* scene) {
    recordLayouts(scene, quest_parts::MISSION_COST_INFO_CONTROLS);
}

void UIPartsMissionCostInfoOfKeyDungeon::BuildUI() {
    const MissionMst* mission = missionOf(_missionId);
    if (!mission || mission->getCostList().empty()) return;
    const LayoutCache* base = needLayout("bg_dummy", "the key area plate");
    const LayoutCache* label = needLayout("txt_consumption", "the key area labels");
    const LayoutCache* keyIcon = needLayout("key_icon", "the key area labels");
    const LayoutCache* numberRect = needLayout(kNumberName, "the key area numbers");
    // The four entries are checked together before anything is added, so the plate is never left
    // half built for want of a layout.
    if (!base || !label || !keyIcon || !numberRect) return;
    // Twice the base height makes room for two halves: a base of 40 gives 80, with the owned count
    // measured from 80 and the first consumption row from 40.
    setContentSize(Size(base->rect.size.width, base->rect.size.height * 2));
    const float height = getContentSize().height;

    int itemId = 0;
    std::string image;
    int count = 0;
    if (quest_parts::findKeyCost(*mission, itemId, image)) {
        count = ItemUtils::getItemHaveCount(kCostItem, itemId);
        if (GameSprite* key = keySprite(image)) {
            // Centres the key vertically. The anchor is the top left corner, so with a height of
            // 80 and a key 60 high the top goes to 70 and the bottom to 10.
            key->setPosition(Vec2(0, height - (height - key->getContentSize().height) / 2));
            addChild(key, 1);
        }
    }
    if (GameSprite* owned = GameSprite::createWithSpriteFrameName("c_label_orange18_possession.png")) {
        owned->setName("c_label_orange18_possession.png");
        owned->setAnchorPoint(Vec2(0, 1));
        owned->setPosition(Vec2(keyIcon->rect.origin.x + LABEL_SHIFT, height - label->rect.origin.y));
        addChild(owned, 1);
    }
    quest_parts::addCostNumber(this, count, numberPoint(numberRect, height), kNumberName);

    // The consumption rows are measured from the middle of the plate, which acts as the top edge
    // of the lower half.
    float reference = height / 2;
    for (const MissionMst::CostInfo& cost : mission->getCostList()) {
        // Skipping before the reference moves keeps the rows adjacent, as other cost types leave
        // no gap between them.
        if (cost.type != kCostItem) continue;
        if (GameSprite* used = GameSprite::createWithSpriteFrameName("c_label_yellow18_consumption.png")) {
            used->setName("c_label_yellow18_consumption.png");
            used->setAnchorPoint(Vec2(0, 1));
            used->setPosition(Vec2(keyIcon->rect.origin.x, reference - label->rect.origin.y));
            addChild(used, 1);
        }
        quest_parts::addCostNumber(this, cost.amount, numberPoint(numberRect, reference), kNumberName);
        // Label and number move down together by one label height. With a start of 40, a label y
        // of 5 and a label height of 18, the labels' tops lie at 35 and then 17.
        reference -= label->rect.size.height;
    }
}
