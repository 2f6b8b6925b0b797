/*
 * Builds and runs a dialog that lists a mission's challenges with their rewards, plus one reward
 * for finishing them all. setParam has to come before initialize, because the mission and the
 * layer numbers are read while the layout loads and the list is built. Loading caches the layout
 * rectangles by name; the clear record then becomes flags, the reward records become rows, and the
 * rows are drawn at those rectangles. Reward kinds are first reduced to a thumbnail category,
 * which picks the drawing call. Tags given to the thumbnails lead a long touch back to its row and
 * on to a detail screen.
 */
#include "quest/MissionRequirementScene.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/StringComparator.h"
#include "common/TextNumbers.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/MissionMst.h"
#include "master/RewardMst.h"
#include "master/UnitMst.h"
#include "player/UserMissionInfo.h"
#include "rules/GameUtils.h"
#include "rules/MailUtil.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {

// Groups the cached sprites of the completion panel, as getRewardCacheKey does for the list rows.
constexpr const char* kCompleteKey = "reward_complete";
constexpr const char* kStarPackage = "quest_star";
constexpr int kHiddenThumbnailType = 10;
constexpr int kTextAlign = 1;
// Below every picture, so children sorted by z meet it before any other of its tag.
constexpr int kTouchBoxZ = -3;
const Color3B kWhite(255, 255, 255);

// ---- the thumbnail category of a reward kind

enum class CategoryRule { FIXED, ARMS_RARITY, ITEM_KIND, ELEMENT_USE, IMPORTANT_ORDER };

// Ties a reward kind to the way its category is found. With FIXED the category stands in the row;
// the other rules look up the reward's master record by id and ignore the 0 written here.
struct CategoryRow {
    int kind;
    CategoryRule rule;
    int category;  // FIXED rows only
};

constexpr CategoryRow kCategories[] = {
    {10, CategoryRule::FIXED, 8},           {11, CategoryRule::ARMS_RARITY, 0},
    {20, CategoryRule::ITEM_KIND, 0},       {21, CategoryRule::FIXED, 5},
    {22, CategoryRule::ELEMENT_USE, 0},     {23, CategoryRule::IMPORTANT_ORDER, 0},
    {30, CategoryRule::FIXED, 4},           {31, CategoryRule::FIXED, 3},
    {32, CategoryRule::FIXED, 21},          {33, CategoryRule::FIXED, 2},
    {70, CategoryRule::FIXED, 18},          {71, CategoryRule::FIXED, 19},
    {72, CategoryRule::FIXED, 20},          {90, CategoryRule::FIXED, 1},
};
// Given to kinds that have no row above. Such rewards are drawn from the switch value instead of a
// master record.
constexpr int kOtherCategory = 30;

struct ValueCategory {
    int value;
    int category;
};
constexpr ValueCategory kArmsRarity[] = {{1, 6}, {2, 7}};
constexpr ValueCategory kItemKinds[] = {{1, 9}, {2, 9}, {3, 13}, {4, 14}, {5, 15}};
constexpr ValueCategory kImportantOrders[] = {{1, 16}, {9, 17}};

// Looks a value up in one of the small tables above. The result is 0 when no row matches, and
// drawRewardThumbnail has no picture for category 0.
template <size_t N>
int categoryOf(const ValueCategory (&table)[N], int value) {
    for (const ValueCategory& row : table) {
        if (row.value == value) return row.category;
    }
    return 0;
}

// ---- the small icons of categories 1 to 4 and 18 to 21

struct CategoryIcon {
    // One row per category drawn as a plain icon on a frame. The factor is the icon's share of the
    // thumbnail's width and height.
    int category;
    const char* icon;
    float factor;
};

constexpr float kDefaultIconFactor = 0.8f;
constexpr CategoryIcon kCategoryIcons[] = {
    {1, "diamond_icon_small.png", kDefaultIconFactor}, {2, "item_thum_400100.png", 0.9f},
    {3, "friend_icon_small.png", 0.7f},                {4, "zod_icon_small.png", kDefaultIconFactor},
    {18, "item_thum_400040.png", 0.9f},                {19, "friend_icon_small.png", kDefaultIconFactor},
    {20, "friend_icon_small.png", kDefaultIconFactor}, {21, "item_thum_400050.png", 0.9f},
};

// Serves two callers: drawRewardThumbnail uses a non-null result as the test for an icon category,
// and drawCategoryThumbnail reads the row. A category added to the table is therefore picked up by
// both.
const CategoryIcon* categoryIcon(int category) {
    for (const CategoryIcon& row : kCategoryIcons) {
        if (row.category == category) return &row;
    }
    return nullptr;
}

GameSprite* spriteOf(const std::string& name) {
    // An icon may be a file of its own or a frame in a loaded sheet, so the file is tried first
    // and the frame name is the fallback.
    if (CommonUtils::existsFile(name)) return GameSprite::createWithTexture(CommonUtils::getTextureForCpk(name));
    return GameSprite::createWithSpriteFrameName(name);
}

void stretch(Node* node, float w, float h) {
    const Size size = node->getContentSize();
    // The scale is worked out from the unscaled content size, so a picture 50 wide stretched to
    // 100 gets scale 2. A picture without width or height keeps its scale on that axis, which
    // avoids a division by zero.
    if (size.width > 0) node->setScaleX(w / size.width);
    if (size.height > 0) node->setScaleY(h / size.height);
}

// The reward rows of a reward id: only the first when the reward carries a
// switch value (it grants that one thing).
std::vector<RewardMst::Info> rewardRows(int rewardId, const RewardMst** record) {
    const RewardMst* reward = RewardMstList::shared()->getObject(rewardId);
    // Written before the null test, so a caller that passes a pointer gets null for an unknown id
    // and can tell that from a record with no rows.
    if (record) *record = reward;
    if (!reward) return {};
    std::vector<RewardMst::Info> rows = reward->getRewardInfoList();
    if (reward->getIconID() > 0 && rows.size() > 1) rows.resize(1);
    return rows;
}

}  // namespace

MissionRequirementScene::MissionRequirementScene() { setName("MissionRequirementScene"); }

MissionRequirementScene::~MissionRequirementScene() {
    // The star players were added to a shared list that does not belong to this scene, so they are
    // taken out here. Otherwise the list could go on holding stars of a closed dialog.
    SSAnimeList* list = SSAnimeList::shared();
    if (_completeStar) list->removeAnime(_completeStar.get());
    for (SSAnime* star : _rowStars) list->removeAnime(star);
}

// Stores the values only; nothing is drawn yet. The base layer decides all five layer numbers, so
// the default 14 gives mask 15, list 16, scroll 17, completion 18 and detail 19.
void MissionRequirementScene::setParam(MissionMst* mission, int baseLayer, float subHeaderOffset) {
    _mission = mission;
    _baseLayer = baseLayer;
    _subHeaderOffset = subHeaderOffset;
}

void MissionRequirementScene::setParam(int missionId, int baseLayer, float subHeaderOffset) {
    setParam(MissionMstList::shared()->getObjectWithMissionID(missionId), baseLayer, subHeaderOffset);
}

// ---------------------------------------------------------------- rules

int MissionRequirementScene::getCategoryType(int rewardKind, int id) {
    // Kind 31 gives 3 straight from the table, while kind 20 needs the item: item kind 3 gives 13.
    // An id without a record gives 0 for the arms, item and important rules, but 10 for the
    // element rule.
    for (const CategoryRow& row : kCategories) {
        if (row.kind != rewardKind) continue;
        switch (row.rule) {
        case CategoryRule::FIXED:
            return row.category;
        case CategoryRule::ARMS_RARITY: {
            const ArmsMst* arms = ArmsMstList::shared()->getObject(id);
            return arms ? categoryOf(kArmsRarity, arms->getRare()) : 0;
        }
        case CategoryRule::ITEM_KIND: {
            const ItemMst* item = ItemMstList::shared()->getObject(id);
            return item ? categoryOf(kItemKinds, item->getItemKind()) : 0;
        }
        case CategoryRule::ELEMENT_USE: {
            const ElementItemMst* element = ElementItemMstList::shared()->getObject(id);
            // The order matters for an element with several uses: one that has both 6 and 7 ends
            // as 12, because this test comes before the one for 11.
            if (element && (element->isUseCase(6) || element->isUseCase(4))) return 12;
            if (element && (element->isUseCase(7) || element->isUseCase(5))) return 11;
            return 10;
        }
        case CategoryRule::IMPORTANT_ORDER: {
            const ImportantItemMst* important = ImportantItemMstList::shared()->getObject(id);
            return important ? categoryOf(kImportantOrders, important->getDispOrder()) : 0;
        }
        }
    }
    // Reached only when no table row has this kind, since each rule returns by itself. Kind 0
    // would end here too, so readChallengeRows tests for it before calling.
    return kOtherCategory;
}

std::string MissionRequirementScene::getRewardCacheKey(const ChallengeReward* row) {
    if (!row) return "challenge_mission_requirement_0";
    // The first row of challenge value 7 gets "challenge_mission_requirement_7" and its second row
    // the same with "_1" added. The index is left off at 0, so a challenge with a single reward
    // keeps the short key.
    const std::string key = "challenge_mission_requirement_" + std::to_string(row->challengeValue);
    // One key for all of a challenge's rows would move one row's cached
    // thumbnail to the next row.
    return row->rewardIndex > 0 ? key + "_" + std::to_string(row->rewardIndex) : key;
}

std::string MissionRequirementScene::maskText(const std::string& text) {
    // Every character, malformed bytes too, so a broken name never shows in part.
    std::string out;
    for (size_t n = StringComparator::comparateAll(text).size(); n > 0; --n) out += MASK_CHARACTER;
    return out;
}

std::string MissionRequirementScene::conditionText(const std::string& text, bool cleared) {
    return CommonUtils::replaceString(text, cleared ? "" : MASK_CHARACTER, "<", ">");
}

std::vector<bool> MissionRequirementScene::clearedFlags(const std::string& clearText, int count) {
    // As numbers: sorted as text, "10" would come before "2".
    std::vector<int> ids;
    for (const std::string& entry : CommonUtils::split(clearText, ",")) ids.push_back(text_numbers::readInt(entry));
    // The loop below walks the ids and the challenge numbers side by side in one pass, which works
    // only on ascending ids.
    std::sort(ids.begin(), ids.end());
    // A negative count is raised to 0 before the cast, as it would otherwise turn into a huge
    // unsigned size.
    std::vector<bool> flags(static_cast<size_t>(std::max(count, 0)), false);
    size_t cursor = 0;
    // With "10,2,2" and a count of 3 the sorted ids are 2, 2, 10. Number 1 finds no match, number
    // 2 sets the second flag, and number 3 skips the repeated 2 and stops at 10, so the flags are
    // false, true, false.
    for (int n = 1; n <= count; ++n) {
        // Empty, repeated or smaller entries would hold the cursor for ever.
        while (cursor < ids.size() && ids[cursor] < n) ++cursor;
        if (cursor < ids.size() && ids[cursor] == n) {
            flags[static_cast<size_t>(n - 1)] = true;
            ++cursor;
        }
    }
    return flags;
}

// Challenge numbers start at 1 and the flags at index 0. A number outside the flags counts as not
// cleared; the range test must come first because the vector does not check its index.
bool MissionRequirementScene::isChallengeCleared(int challengeNo) const {
    return challengeNo >= 1 && static_cast<size_t>(challengeNo) <= _cleared.size() &&
           _cleared[static_cast<size_t>(challengeNo - 1)];
}

bool MissionRequirementScene::isCompletedChallenge() const {
    // Relies on the count and the flags from the same setChallengeList run. Before that run the
    // count is 0 and the answer is true.
    for (int n = 1; n <= _challengeCount; ++n) {
        if (!isChallengeCleared(n)) return false;
    }
    return true;
}

// Finds a reward by the tag its thumbnail was drawn with. The completion layer is asked first, so
// that reward wins where both would match. For the list, tag 102 is returned as row 2, ready for
// use as an index into the rows.
int MissionRequirementScene::checkReqireTouch(Touch* touch) {
    if (isTouchTag(touch, getCompleteLayer(), COMPLETE_REWARD_TAG)) return COMPLETE_REWARD_TAG;
    for (int i = 0; i < static_cast<int>(_rows.size()); ++i) {
        if (isTouchTag(touch, getListLayer(), ROW_TAG_BASE + i)) return i;
    }
    return -1;
}

// The layer and z arguments are ignored: the node ends on the completion layer at z 10, whatever
// the caller passes.
void MissionRequirementScene::setZorderWithLayer(Node* node, int, int) {
    GameLayer* target = getLayer(getCompleteLayer());
    if (!node || !target) return;
    if (node->getParent() != target) {
        // Leaving the old parent drops its reference, which may be the last one. This extra
        // reference keeps the node alive until the new parent has taken it.
        RefPtr<Node> keep = node;
        node->removeFromParent();
        target->addChild(node, 10);
    } else {
        node->setLocalZOrder(10);
    }
}

// ---------------------------------------------------------------- building

void MissionRequirementScene::initialize() {
    // The image groups and sprite sheets come before the layout, because setLayoutControl already
    // creates label sprites from sheet frames while the layout loads.
    for (const char* group : {"unit", "item", "weapon"}) GameUtils::groupBindCpk(group);
    for (const char* sheet : {"result", "unit", "quest", "colorlabel"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
    SSAnimeList::shared()->addResource(FilePath("quest_star.ssbp"));
    loadLayout(LAYOUT);
    // Has to follow loadLayout: the drawing methods ask for their rectangles by control name and
    // leave out a part whose rectangle is not cached.
    setChallengeList(getLayer(getListLayer()), getLayer(getScrollLayer()));
    slideInLayer(getListLayer(), getDetailLayer(), 0.2f, 0, false);
}

void MissionRequirementScene::initSubHeader() {
    GameScene::initSubHeader();
    // Without a mission there is no name to show, so the base class's sub header is left as it is.
    if (_mission) setSubHeader(0, _subHeaderOffset, _mission->getName(), false, false, false);
}

void MissionRequirementScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    // Every control is cached, not just the two that get a label sprite, since the list and the
    // completion panel are placed from these rectangles later.
    setCacheLayout(control);
    const char* label = nullptr;
    if (control->name == "challenge_label") label = "c_label_orange24_challenge.png";
    // The completion label appears only for a mission with a completion reward, the same condition
    // under which setChallengeList draws that panel.
    if (control->name == "complete_label" && _mission && _mission->IsExistChallengeCompReward())
        label = "c_label_green24_complete.png";
    if (!label) return;
    if (GameSprite* sprite = GameSprite::createWithSpriteFrameName(label))
        LayerManager::getInstance()->addSprite(getCompleteLayer(), sprite, control->rect.origin.x,
                                               control->rect.origin.y, 0);
}

void MissionRequirementScene::setChallengeList(GameLayer* listLayer, GameLayer* scrollLayer) {
    _rows.clear();
    _challengeCount = 0;
    if (!_mission || !listLayer) return;
    const int missionId = _mission->getMissionID();
    _challengeCount = static_cast<int>(MissionChallengeMstList::shared()->getObjectList(missionId).size());
    const UserClearMissionInfoList* records = UserClearMissionInfoList::shared();
    // A mission without a clear record yields empty text, and no challenge is then taken as
    // cleared.
    const std::string clearText =
        records->isExist(missionId) ? records->getObject(missionId)->getClearChallengeIds() : std::string();
    // Must be set before the rewards are read, as the names and thumbnails of hidden rewards
    // depend on these flags.
    _cleared = clearedFlags(clearText, _challengeCount);

    if (_mission->IsExistChallengeCompReward()) {
        readCompleteReward();
        drawCompleteReward();
    }
    if (_challengeCount == 0) {
        const LayoutCache* label = getCacheLayout("challenge_label");
        const LayoutCache* text = getCacheLayout("challenge_text");
        const LayoutCache* base = getCacheLayout("challenge_base_layer");
        if (label && text && base)
            StringLabel::set(getListLayer(), getText("NONE_CHALLENGE_TEXT"), label->rect.origin.x,
                             text->rect.origin.y + base->rect.size.height, kWhite, kTextAlign, text->id);
    }
    readChallengeRows();
    // The index counts reward rows, not challenges. A challenge with two rewards takes two places
    // in the list, and both the vertical offset and the touch tag follow that place.
    for (int i = 0; i < static_cast<int>(_rows.size()); ++i) drawRow(i, _rows.at(i));

    const LayoutCache* base = getCacheLayout("challenge_base_layer");
    const LayoutCache* area = getCacheLayout("scroll_area_c");
    const LayoutCache* bar = getCacheLayout("scroll_bar_c");
    const LayoutCache* clip = getCacheLayout("clip_area_c");
    _scrollHeight = 0;
    // Up to three rows go without scrolling, so the clip is removed and the height stays 0. The
    // same happens when one of the four layout rectangles is absent, because the scroll could not
    // be set up without them.
    if (static_cast<int>(_rows.size()) < SCROLL_FROM_ROWS || !base || !area || !bar || !clip) {
        listLayer->clearClip();
        return;
    }
    // Each row takes its base height plus the gap of 10, matching the step in drawRow. Five rows
    // of height 100 give 550.
    _scrollHeight = static_cast<float>(_rows.size()) * (base->rect.size.height + ROW_GAP);
    LayerScrollCreater::CreateLayerScroll(listLayer, scrollLayer, area->rect, bar->rect, clip->rect,
                                          static_cast<int>(_scrollHeight), LayerScrollCreater::Type());
    listLayer->setScrollPosition(Vec2(0, _scrollHeight));
}

void MissionRequirementScene::readCompleteReward() {
    const RewardMst* record = nullptr;
    const std::vector<RewardMst::Info> rows = rewardRows(_mission->getChallengeCompRewardID(), &record);
    // Reset first, so a mission whose reward has no rows ends with exists false, and
    // openRewardDetail then refuses it.
    _complete = CompleteReward();
    if (rows.empty()) return;
    // The panel has room for one reward, so further rows of the record are not used.
    const RewardMst::Info& info = rows.front();
    _complete.exists = true;
    _complete.rewardKind = info.type;
    _complete.rewardId = info.id;
    _complete.rewardCount = info.count;
    _complete.rewardExtra = info.param;
    _complete.hiddenFlag = record->getExtraInt1();
    _complete.switchValue = record->getIconID();
    _complete.categoryType = getCategoryType(info.type, info.id);
    const bool shown = _complete.hiddenFlag <= 0 || isCompletedChallenge();
    // This category takes its name from the reward record itself. The count is appended before
    // masking, so a hidden reward gives no hint of its amount in readable form.
    if (_complete.categoryType == kOtherCategory) {
        std::string name = record->getName();
        if (info.count > 1) name += getText("MULTIPLY") + std::to_string(info.count);
        _complete.rewardName = shown ? name : maskText(name);
    } else {
        _complete.rewardName = rewardName(info.type, info.id, info.count, shown);
    }
}

void MissionRequirementScene::readChallengeRows() {
    const int missionId = _mission->getMissionID();
    // Runs over challenge numbers 1 to the count, the numbering the cleared flags use. A number
    // without a record is skipped and adds no row.
    for (int n = 1; n <= _challengeCount; ++n) {
        const MissionChallengeMst* challenge = MissionChallengeMstList::shared()->getObject(n, missionId);
        if (!challenge) continue;
        const RewardMst* record = nullptr;
        std::vector<RewardMst::Info> infos = rewardRows(challenge->getRewardID(), &record);
        // A challenge without a reward still shows its condition.
        if (infos.empty()) infos.push_back(RewardMst::Info());
        int place = 0;
        for (const RewardMst::Info& info : infos) {
            // The new object already holds one reference. Adopting it hands that reference to the
            // smart pointer, and the list keeps its own after pushBack.
            auto row = engine::adoptRef(new ChallengeReward());
            row->rewardIndex = place++;
            row->challengeNo = n;
            row->challengeValue = challenge->getChallengeNo();
            row->conditionText = challenge->getName();
            row->secondText = challenge->getExtraText1();
            row->rewardKind = info.type;
            row->rewardId = info.id;
            row->rewardCount = info.count;
            row->rewardExtra = info.param;
            row->hiddenFlag = record ? record->getExtraInt1() : 0;
            row->switchValue = record ? record->getIconID() : 0;
            // Set before the name is built below: isShown reads both this and the hidden flag, and
            // a wrong order would mask rewards already earned.
            row->cleared = isChallengeCleared(n);
            // Kind 0 means the row has no reward. It gets category 0 and an empty name here, where
            // getCategoryType would answer 30.
            row->categoryType = info.type ? getCategoryType(info.type, info.id) : 0;
            row->rewardName =
                info.type ? rewardName(info.type, info.id, info.count, row->isShown())
                          : std::string();
            _rows.pushBack(row.get());
        }
    }
}

std::string MissionRequirementScene::rewardName(int kind, int id, int count, bool shown) {
    const std::string name = MailUtil::createMailName(kind, id, count);
    return shown ? name : maskText(name);
}

// Returns null when the layout has no such rectangle or the frame cannot be created. Callers use a
// non-null result as proof that the rectangle exists.
GameSprite* MissionRequirementScene::putOver(int layer, const std::string& frame, const std::string& rectName,
                                             float dy, int z) {
    const LayoutCache* rect = getCacheLayout(rectName);
    if (!rect) return nullptr;
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    stretch(sprite, rect->rect.size.width, rect->rect.size.height);
    LayerManager::getInstance()->addSprite(layer, sprite, rect->rect.origin.x, rect->rect.origin.y + dy, z);
    return sprite;
}

SSAnime* MissionRequirementScene::playStar(const std::string& animation, int layer, float x, float y, int z) {
    // The position is cut to whole numbers, so 12.7 becomes 12.
    return SSAnimeList::shared()->addPlayer(kStarPackage, animation, layer, static_cast<int>(x), static_cast<int>(y),
                                            z, 0, 0, 0);
}

void MissionRequirementScene::drawCompleteReward() {
    const int layer = getCompleteLayer();
    // At z -2 the plate lies under the line, texts and thumbnail but still above the touch box at
    // -3.
    if (GameSprite* plate = putOver(layer, "list_plate_s1.png", "complete_base_layer", 0, -2))
        setCacheSprite(kCompleteKey, "complete_base_layer", plate);
    putOver(layer, "list_plate_line.png", "complete_line", 0, 0);
    if (const LayoutCache* text = getCacheLayout("complete_text"))
        StringLabel::set(layer, getText("MISSION_REQUIREMENT_COMPLETE_TEXT"), text->rect.origin.x, text->rect.origin.y,
                         text->rect.size.width, 0, kWhite, kTextAlign, text->id);
    if (const LayoutCache* name = getCacheLayout("complete_reward"))
        StringLabel::set(layer, _complete.rewardName, name->rect.origin.x, name->rect.origin.y, kWhite, kTextAlign,
                         name->id);
    if (GameSprite* blank = putOver(layer, "result_complete_blank.png", "complete_treasure", 0, 0)) {
        setCacheSprite(kCompleteKey, "complete_star_blank", blank);
        const LayoutCache* treasure = getCacheLayout("complete_treasure");
        // The rectangle needs no null test here, because the blank star was placed from the same
        // one. The star's x is 14 left of the middle: a rectangle at 100 with width 40 gives 106.
        if (isCompletedChallenge())
            _completeStar = playStar("star_complete_loop/anime", layer,
                                     treasure->rect.getMidX() - STAR_LEFT, treasure->rect.getMidY(), 10);
    }
    // If no reward was read, the category is 0 and the flag is 0, so just the touch box is added,
    // and a touch on it opens nothing.
    if (const LayoutCache* image = getCacheLayout("complete_reward_img"))
        drawRewardThumbnail(layer, image->rect, COMPLETE_REWARD_TAG, kCompleteKey, _complete.categoryType,
                            _complete.rewardId, _complete.switchValue,
                            _complete.hiddenFlag <= 0 || isCompletedChallenge());
}

void MissionRequirementScene::drawRow(int index, const ChallengeReward* row) {
    const LayoutCache* base = getCacheLayout("challenge_base_layer");
    if (!base) return;
    const int layer = getListLayer();
    // Every part of the row is shifted by this one offset from the layout's first row. With a base
    // height of 100, row 2 lies 220 from row 0.
    const float dy = (base->rect.size.height + ROW_GAP) * static_cast<float>(index);
    const std::string key = getRewardCacheKey(row);
    _rowKeys.push_back(key);
    if (GameSprite* plate = putOver(layer, "list_plate_s1.png", "challenge_base_layer", dy, -2))
        setCacheSprite(key, "challenge_base_layer", plate);
    if (GameSprite* line = putOver(layer, "list_plate_line.png", "challenge_line", dy, 1))
        setCacheSprite(key, "challenge_line", line);
    if (GameSprite* star = putOver(layer, "result_star1.png", "challenge_star", dy, 0)) {
        setCacheSprite(key, "challenge_star_off", star);
        const LayoutCache* place = getCacheLayout("challenge_star");
        // The unlit star is placed for every row; a cleared challenge gets the animation over it
        // at z 2. The player is kept so that the destructor can remove it from the shared list.
        if (row->cleared) {
            if (SSAnime* shine = playStar("star_loop/anime", layer, place->rect.getMidX() - STAR_LEFT,
                                          place->rect.getMidY() + dy, 2))
                _rowStars.pushBack(shine);
        }
    }
    if (const LayoutCache* text = getCacheLayout("challenge_text")) {
        StringLabel* label = StringLabel::set(layer, conditionText(row->conditionText, row->cleared),
                                              text->rect.origin.x, text->rect.origin.y + dy, text->rect.size.width, 0,
                                              kWhite, kTextAlign, text->id);
        if (label) label->setName("challenge_text");
    }
    if (const LayoutCache* name = getCacheLayout("challenge_reward")) {
        StringLabel* label = StringLabel::set(layer, row->rewardName, name->rect.origin.x, name->rect.origin.y + dy,
                                              kWhite, kTextAlign, name->id);
        if (label) label->setName("challenge_reward");
    }
    if (const LayoutCache* image = getCacheLayout("challenge_reward_img")) {
        Rect rect = image->rect;
        rect.origin.y += dy;
        // A row without a reward gets neither picture nor touch box, so checkReqireTouch cannot
        // return it.
        if (row->rewardKind)
            drawRewardThumbnail(layer, rect, ROW_TAG_BASE + index, key, row->categoryType, row->rewardId,
                                row->switchValue, row->isShown());
    }
}

void MissionRequirementScene::drawRewardThumbnail(int layer, const Rect& r, int tag, const std::string& key,
                                                  int category, int id, int switchValue, bool shown) {
    const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    // A picture may be missing or sized otherwise: the touch test finds a
    // reward by a box of the thumbnail's rectangle, the layer's first of its tag.
    if (GameSprite* box = GameSprite::create()) {
        box->setContentSize(Size(w, h));
        box->setOpacity(0);
        box->setTag(tag);
        LayerManager::getInstance()->addSprite(layer, box, x, y, kTouchBoxZ);
        setCacheSprite(key, "reward_touch_box", box);
    }
    // Tested before any category, so a hidden reward is drawn with the one common type and neither
    // its id nor its category reaches the drawing call.
    if (!shown) {
        GraphicUtils::drawTypeThumbnail(this, layer, 0, x, y, w, h, tag, key, kHiddenThumbnailType);
    } else if (categoryIcon(category)) {
        drawCategoryThumbnail(layer, 0, x, y, w, h, tag, key, category);
    } else if (category == 5) {
        GraphicUtils::drawItemThumbnail(this, layer, 0, x, y, w, h, tag, key,
                                                  SphereItemMstList::shared()->getObject(id));
    } else if (category == 6 || category == 7) {
        GraphicUtils::drawArmsThumbnail(this, layer, 0, x, y, w, h, tag, key,
                                                  ArmsMstList::shared()->getObject(id));
    } else if (category == 8) {
        GraphicUtils::drawUnitThumbnail(this, layer, 0, x, y, w, h, tag, key,
                                                  UnitMstList::shared()->getObject(id), 0);
    } else if (category == 9 || (category >= 13 && category <= 15)) {
        GraphicUtils::drawItemThumbnail(this, layer, 0, x, y, w, h, tag, key,
                                                  ItemMstList::shared()->getObject(id));
    } else if (category >= 10 && category <= 12) {
        GraphicUtils::drawItemThumbnail(this, layer, 0, x, y, w, h, tag, key,
                                                  ElementItemMstList::shared()->getObject(id));
    } else if (category == 16 || category == 17) {
        GraphicUtils::drawItemThumbnail(this, layer, 0, x, y, w, h, tag, key,
                                                  ImportantItemMstList::shared()->getObject(id));
    } else if (category == kOtherCategory) {
        GraphicUtils::drawSwitchRewardThumnail(this, layer, 0, x, y, w, h, tag, key, switchValue, false);
    }
}

GraphicUtils::SpriteList MissionRequirementScene::drawCategoryThumbnail(int layer, int z, float x, float y, float w,
                                                                        float h, int /*tag*/, const std::string& key,
                                                                        int category) {
    GraphicUtils::SpriteList sprites;
    const CategoryIcon* row = categoryIcon(category);
    // Other categories give an empty list, and nothing is added to the layer.
    if (!row) return sprites;
    for (const char* frame : {"frame_grayout.png", "common_frame_small.png"}) {
        GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
        if (!sprite) continue;
        stretch(sprite, w, h);
        LayerManager::getInstance()->addSprite(layer, sprite, x, y, z);
        // Cached under the frame's own name, so the two frames and the icon stay separate entries
        // of one key.
        setCacheSprite(key, frame, sprite);
        sprites.push_back(sprite);
    }
    if (GameSprite* icon = spriteOf(row->icon)) {
        stretch(icon, w * row->factor, h * row->factor);
        // The icon is centred, so its smaller size leaves an even margin: in a thumbnail 100 wide,
        // a factor of 0.8 gives an icon 80 wide with 10 free on each side. That is why its
        // position is the middle and not the corner.
        icon->setAnchorPoint(Vec2(0.5f, 0.5f));
        LayerManager::getInstance()->addSprite(layer, icon, x + w / 2, y + h / 2, z);
        setCacheSprite(key, row->icon, icon);
        sprites.push_back(icon);
    }
    return sprites;
}

// ---------------------------------------------------------------- visibility and touches

void MissionRequirementScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    if (!_masked) {
        setMask(getMaskLayer(), MASK_ALPHA);
        _masked = true;
    }
    // Switches off the work layers up to the mask while the dialog is open. onSceneInvisible makes
    // the same call with true, and the two must keep the same range or layers would stay inactive
    // after closing.
    setLayerActive(LayerManager::LAYER_WORK_FIRST, getMaskLayer(), false);
}

void MissionRequirementScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // Covers all five layers of the dialog, from the mask to the details opened on top.
    clearLayer(getMaskLayer(), getDetailLayer());
    setLayerActive(LayerManager::LAYER_WORK_FIRST, getMaskLayer(), true);
}

bool MissionRequirementScene::onTouchLong(Touch* touch, Event* event) {
    GameScene::onTouchLong(touch, event);
    const int hit = checkReqireTouch(touch);
    const LayoutCache* area = getCacheLayout("scroll_area_c");
    // Rows can be scrolled out of the visible area yet still lie under the finger. A row therefore
    // counts only inside the area and the completion reward only outside it.
    const bool inList = area && touch && area->rect.containsPoint(touch->getLocationInView());
    if (inList && hit >= 0 && hit != COMPLETE_REWARD_TAG) return openRewardDetail(hit);
    if (!inList && hit == COMPLETE_REWARD_TAG) return openRewardDetail(hit);
    return false;
}

bool MissionRequirementScene::openRewardDetail(int index) {
    int kind = 0, id = 0;
    bool shown = false;
    // The tag 1000 is compared first, so it is never taken for a row index. An index that fits
    // neither case leaves shown false and ends at the test below.
    if (index == COMPLETE_REWARD_TAG) {
        if (!_complete.exists) return false;
        kind = _complete.rewardKind;
        id = _complete.rewardId;
        shown = _complete.hiddenFlag <= 0 || isCompletedChallenge();
    } else if (index >= 0 && index < static_cast<int>(_rows.size())) {
        const ChallengeReward* row = _rows.at(index);
        kind = row->rewardKind;
        id = row->rewardId;
        shown = row->isShown();
    }
    // The same rule that masks the name and picture also blocks the detail screen, which would
    // reveal a hidden reward.
    if (!shown) return false;
    const int layer = getDetailLayer();
    switch (kind) {
    case ItemBaseMst::ITEM_TYPE_ARMS:
        // Arms report whether the scene was really pushed, while the item kinds below report
        // whether the record was found.
        if (ArmsMst* arms = ArmsMstList::shared()->getObject(id)) return pushUnitDetailScene(layer, arms, 1) != nullptr;
        return false;
    case ItemBaseMst::ITEM_TYPE_ITEM: {
        const ItemMst* item = ItemMstList::shared()->getObject(id);
        if (item) pushItemDetailScene(layer, item);
        return item != nullptr;
    }
    case ItemBaseMst::ITEM_TYPE_SPHERE: {
        const SphereItemMst* sphere = SphereItemMstList::shared()->getObject(id);
        if (sphere) pushItemDetailScene(layer, sphere);
        return sphere != nullptr;
    }
    case ItemBaseMst::ITEM_TYPE_ELEMENT: {
        const ElementItemMst* element = ElementItemMstList::shared()->getObject(id);
        if (element) pushItemDetailScene(layer, element);
        return element != nullptr;
    }
    case ItemBaseMst::ITEM_TYPE_IMPORTANT: {
        const ImportantItemMst* important = ImportantItemMstList::shared()->getObject(id);
        if (important) pushItemDetailScene(layer, important);
        return important != nullptr;
    }
    default:
        return false;  // other kinds have no detail screen
    }
}
