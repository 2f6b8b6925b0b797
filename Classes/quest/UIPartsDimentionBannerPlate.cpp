/*
 * Builds a dimension area's banner plate and its story variant, which can show a lock. BuildUI
 * runs three steps in a fixed order: the banner sets the plate's size, and the badge and key count
 * then measure their places from that height. The story variant makes itself through its own
 * Create, collects the series of the area's units in InnerInit, and overrides just the badge step,
 * so the banner and the key count are shared. Both keep the area in the base class, set through
 * setPlate before InitOfBase runs.
 */
#include "quest/UIPartsDimentionBannerPlate.h"

#include <vector>

#include "common/CommonUtils.h"
#include "constants/FeatureConstants.h"
#include "master/AreaMst.h"
#include "master/MissionMst.h"
#include "player/UserSwitchInfo.h"
#include "quest/MissionUtils.h"
#include "rules/ItemUtils.h"
#include "ui/BitmapLabelEx.h"

using namespace engine;

namespace {

constexpr const char* kNumberFont = "font/common_num20_font.fnt";
constexpr const char* kNumberTexture = "font/common_num20_font.png";
constexpr int kCostItem = MissionUtils::COST_TYPE_ITEM;

// A top-left anchored sprite of an archive texture named by it, or null.
GameSprite* archiveSprite(const std::string& image) {
    if (image.empty()) return nullptr;
    GameSprite* sprite = GameSprite::createWithTexture(CommonUtils::getTextureForCpk(image));
    if (!sprite) return nullptr;
    sprite->setName(image);
    sprite->setAnchorPoint(Vec2(0, 1));
    return sprite;
}

}  // namespace

UIPartsDimentionBannerPlate::UIPartsDimentionBannerPlate() {
    SSAnimeList::shared()->addResource(FilePath(ANIME_PACKAGE));
}

UIPartsDimentionBannerPlate* UIPartsDimentionBannerPlate::Create(UICacheOwner* scene, int dimentionType,
                                                                 AreaMst* area) {
    return createPart(scene, [&](UIPartsDimentionBannerPlate* part) { part->setPlate(dimentionType, area); });
}

void UIPartsDimentionBannerPlate::MakeNeedLayoutMap(UICacheOwner* scene) {
    recordLayouts(scene, quest_parts::DIMENTION_BANNER_PLATE_CONTROLS);
}

// CreateUIBannerPlate has to come first: it sets the content size, and the other two subtract a
// rectangle's y from that height. The badge step is virtual, so a story plate gets its own version
// here.
void UIPartsDimentionBannerPlate::BuildUI() {
    CreateUIBannerPlate();
    CreateLeftTopIconOnBanner();
    CreateUIHaveCountToNeedItem();
}

void UIPartsDimentionBannerPlate::CreateUIBannerPlate() {
    if (!_area) return;
    std::string name;
    _area->MakeBannerImageNameOfDimentionQuest(name);
    if (name.empty()) return;
    const LayoutCache* base = needLayout("plate_base", "the banner");
    if (!base) return;
    setContentSize(base->rect.size);
    GameSprite* banner = archiveSprite(name);
    // The label is centred by the banner's size, so without a placed banner there is no label
    // either.
    if (!banner || !placeAt(this, banner, "plate_base", 0)) return;
    if (!_area->IsInDispType(AreaMst::DispType(AreaMst::DISP_TYPE_STORY_CONDITION))) return;
    std::string labelName;
    _area->MakeBannerLabelImageNameOfDimentionStoryQuest(labelName);
    GameSprite* label = archiveSprite(labelName);
    if (!label) return;
    const Size outer = banner->getContentSize();
    const Size inner = label->getContentSize();
    const float height = getContentSize().height;
    // Centres the top-left anchored label by half the size difference, cut to whole units. A
    // banner of 601 x 150 and a label of 200 x 50 give x = 200 (from 200.5) and y = height - 50.
    label->setPosition(Vec2(static_cast<float>(static_cast<int>((outer.width - inner.width) / 2)),
                            height - static_cast<float>(static_cast<int>((outer.height - inner.height) / 2))));
    addChild(label, 1);
}

void UIPartsDimentionBannerPlate::CreateLeftTopIconOnBanner() {
    if (MissionUtils::GetClearStateOfAreaMst(_area.get()) != MissionUtils::CLEAR_STATE_NEW) return;
    const LayoutCache* rect = needLayout("new_on_plate", "the new badge");
    if (!rect) return;
    // The image is never shown: it only sizes the badge's place.
    RefPtr<GameSprite> sizer = GameSprite::createWithSpriteFrameName(quest_parts::IMAGE_TXT_NEW);
    if (!sizer) {
        ENGINE_LOGW("UIParts", "no \"%s\" frame to place the new badge by", quest_parts::IMAGE_TXT_NEW);
        return;
    }
    const Size size = sizer->getContentSize();
    // The player is positioned by its centre while the rectangle gives a top-left corner, so half
    // the frame's size is added. A rectangle at (10, 20), a 40 x 20 frame and a plate 150 high
    // give (30, 120).
    const Vec2 centre(rect->rect.origin.x + size.width / 2,
                      getContentSize().height - rect->rect.origin.y - size.height / 2);
    playLoopAnime(this, "common", "new/anime", centre);
}

void UIPartsDimentionBannerPlate::CreateUIHaveCountToNeedItem() {
    if (!_area || !_area->IsInDispType(AreaMst::DispType(AreaMst::DISP_TYPE_KEY_QUEST))) return;
    const RefVector<MissionMst> missions = MissionMstList::shared()->getMissionListWithAreaIDAll(_area->getAreaID());
    if (missions.empty()) return;
    int keyItem = 0;
    bool found = false;
    // The key is the first item cost of the area's first mission; later costs and the other
    // missions are not looked at. The found flag tells "no item cost" apart from an item whose id
    // is 0.
    for (const MissionMst::CostInfo& cost : missions.front()->getCostList()) {
        if (cost.type != kCostItem) continue;
        keyItem = cost.id;
        found = true;
        break;
    }
    if (!found) return;
    const float height = getContentSize().height;
    const std::string keyImage = _area->getBannerImg(1);
    // The icon is optional: without a second banner image or a "key_icon" rectangle it is left out
    // silently, and the count below is still drawn.
    if (!keyImage.empty() && GetLayoutCache("key_icon")) {
        if (GameSprite* key = archiveSprite(keyImage)) placeAt(this, key, "key_icon", 1);
    }
    const LayoutCache* rect = needLayout("key_num_str", "the key count");
    if (!rect) return;
    // The count hangs from the rectangle's top-right corner. With x 100, width 60, y 30 and a
    // plate 150 high that is (160, 120).
    const Vec2 topRight(rect->rect.origin.x + rect->rect.size.width, height - rect->rect.origin.y);
    BitmapLabelEx* number =
        BitmapLabelEx::createV3(this, topRight.x, topRight.y, std::to_string(ItemUtils::getItemHaveCount(kCostItem, keyItem)),
                                1.0f, kNumberFont, kNumberTexture, Vec2(1, 1), true);
    if (!number) return;
    number->setName("key_num_str");
    number->setPosition(topRight);
}

// ---------------------------------------------------------------- story chapter

UIPartsDimentionStoryBannerPlateWithLock* UIPartsDimentionStoryBannerPlateWithLock::Create(
    UICacheOwner* scene, int dimentionType, AreaMst* area, UserSwitchInfo* switchRecord) {
    // The base's create protocol, for the derived class.
    auto* part = new UIPartsDimentionStoryBannerPlateWithLock();
    // createPart cannot be used here, because it constructs the base plate class that UIPartsBase
    // was instantiated with. A change to that protocol has to be repeated in these lines.
    if (!engine::autoreleasedIf(part, part->init())) return nullptr;
    part->setAnchorPoint(Vec2(0, 1));
    part->setPositionUI(0, 0);
    // Must precede InitOfBase, whose InnerInit reads the area's unit ids.
    part->setPlate(dimentionType, area);
    part->_switchRecord = switchRecord;
    if (!part->InitOfBase(scene)) return nullptr;
    return part;
}

bool UIPartsDimentionStoryBannerPlateWithLock::InnerInit() {
    const AreaMst* area = getAreaMst();
    const std::vector<int> units = area ? area->getTermsIDs() : std::vector<int>();
    UnitMstList::shared()->MakeUnitMstMapListKeySeries(_series, units, true);
    // Compares the entries per series with the ids asked for: two units of one series leave 1
    // entry for 2 ids, so the result is false and Create returns null.
    return _series.size() == units.size();
}

void UIPartsDimentionStoryBannerPlateWithLock::BuildUI() { UIPartsDimentionBannerPlate::BuildUI(); }

void UIPartsDimentionStoryBannerPlateWithLock::CreateLeftTopIconOnBanner() {
    const AreaMst* area = getAreaMst();
    const bool story = area && area->IsInDispType(AreaMst::DispType(AreaMst::DISP_TYPE_STORY_CONDITION));
    // The lock needs a story area, a switch record and a failed departure check. A plate made
    // without a switch record therefore counts as open and takes the base's new badge step.
    if (!story || !_switchRecord ||
        UserSwitchInfoList::IsAbleDepartDimentionStoryQuest(area->getTermsType(), _series, _switchRecord->getValue())) {
        UIPartsDimentionBannerPlate::CreateLeftTopIconOnBanner();
        return;
    }
    const LayoutCache* rect = needLayout("new_on_plate", "the lock badge");
    if (!rect) return;
    GameSprite* lock = GameSprite::createWithSpriteFrameName("gate_icon_lock.png");
    if (!lock) return;
    lock->setName("gate_icon_lock.png");
    lock->setAnchorPoint(Vec2(0, 1));
    // The lock sits slightly inside the badge's corner: a rectangle at (10, 20) on a plate 150
    // high gives (14, 122).
    lock->setPosition(Vec2(rect->rect.origin.x + LOCK_DX, getContentSize().height - rect->rect.origin.y - LOCK_DY));
    addChild(lock, 2);
    // Reached after the lock was added, so IsLocked stays false until BuildUI has drawn it.
    _locked = true;
}
