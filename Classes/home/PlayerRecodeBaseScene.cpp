/*
 * Draws the player's records as one long list of trophy groups, each trophy with its name, a value
 * read from the player's data and, once a grade is reached, a coloured plate. initialize loads the
 * layout and the trophy tables before setTrophyList, which needs both and builds the list in a
 * single pass over the sorted groups. A value is found in two steps, from the trophy to a key and
 * from the key to a function in the statistics table. A list taller than its frame gets a clip, a
 * scroll area and a scroll bar at the end.
 */
#include "home/PlayerRecodeBaseScene.h"

#include <algorithm>
#include <functional>

#include "base/Log.h"
#include "master/DataMstManager.h"
#include "master/TrophyMst.h"
#include "player/UserArchiveInfo.h"
#include "player/UserItemDictionary.h"
#include "player/UserTrophyGradeInfo.h"
#include "player/UserUnitDictionary.h"
#include "ui/GameLayer.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"

using namespace engine;

namespace {

const char* const kTag = "PlayerRecodeBaseScene";
const Color3B kGroupColour(255, 227, 153);
const Color3B kWhite(255, 255, 255);
constexpr int kAlignTopCentre = 2;
constexpr int kAlignMiddleLeft = 4;
constexpr int kAlignMiddleRight = 6;
constexpr float kFirstGroupGap = 5;
constexpr float kGroupGap = 25;
constexpr float kGroupStep = 20;
constexpr float kGroupEnd = 15;

using Statistic = std::function<long long()>;

const UserTeamArchive& archive() { return *UserTeamArchive::shared(); }

// The statistic each key selects.
const struct {
    const char* key;
    // A function rather than a number, so the figure is fetched when a row is built and not when
    // the table is set up at program start.
    Statistic value;
} kStatistics[] = {
    {"100010", [] { return (long long)archive().getLoginCnt(); }},
    {"100020", [] { return (long long)archive().getSerialLoginDay(); }},
    {"100030", [] { return archive().getZodGet(); }},
    {"100040", [] { return archive().getZodUse(); }},
    {"100050", [] { return archive().getZodUnitSale(); }},
    {"100060", [] { return archive().getZodItemSale(); }},
    {"100070", [] { return archive().getKarmaGet(); }},
    {"100080", [] { return archive().getKarmaUse(); }},
    {"100090", [] { return (long long)archive().getFriendPGet(); }},
    {"100100", [] { return (long long)archive().getFriendPUse(); }},
    {"100110", [] { return (long long)UserUnitDictionaryList::shared()->getCount(); }},
    {"100120", [] { return (long long)UserUnitDictionaryList::shared()->getCountElement(1); }},
    {"100130", [] { return (long long)UserUnitDictionaryList::shared()->getCountElement(2); }},
    {"100140", [] { return (long long)UserUnitDictionaryList::shared()->getCountElement(3); }},
    {"100150", [] { return (long long)UserUnitDictionaryList::shared()->getCountElement(4); }},
    {"100160", [] { return (long long)UserUnitDictionaryList::shared()->getCountElement(5); }},
    {"100170", [] { return (long long)UserUnitDictionaryList::shared()->getCountElement(6); }},
    {"100180", [] { return (long long)UserItemDictionaryList::shared()->getCount(); }},
    {"100190", [] { return (long long)archive().getUnitSumCnt(); }},
    {"100200", [] { return (long long)archive().getGiftPresentCnt(); }},
    {"100210", [] { return (long long)archive().getGiftReceiveCnt(); }},
    {"100220", [] { return (long long)archive().getUnitMixCnt(); }},
    {"100230", [] { return (long long)archive().getUnitMixElemCnt(); }},
    {"100240", [] { return (long long)archive().getUnitEvoCnt(); }},
    {"100250", [] { return (long long)archive().getItemMixCnt(); }},
    {"100260", [] { return (long long)archive().getItemMixElemCnt(); }},
    {"100270", [] { return (long long)archive().getSphereMixCnt(); }},
    {"100280", [] { return (long long)archive().getTownHarvestCnt(); }},
    {"100290", [] { return (long long)archive().getBCrystalMax(); }},
    {"100300", [] { return (long long)archive().getHCrystalMax(); }},
    {"100310", [] { return (long long)archive().getBCrystal(); }},
    {"100320", [] { return (long long)archive().getHCrystal(); }},
    {"100325", [] { return (long long)archive().getTurnMaxUnitDamage(); }},
    {"100330", [] { return (long long)archive().getBattleTurnMaxDamage(); }},
    {"100340", [] { return (long long)archive().getBattleTurnMaxSpark(); }},
    {"100350", [] { return (long long)archive().getBattleSparkCnt(); }},
    {"100360", [] { return (long long)archive().getBattleSkillCnt(); }},
    {"200010", [] { return (long long)archive().getQuestChallengeCnt(); }},
    {"200020", [] { return (long long)archive().getQuestClearCnt(); }},
    {"200030", [] { return (long long)archive().getQuestWinCnt(); }},
    {"200040", [] { return (long long)archive().getQuestMimicCnt(); }},
};

const Statistic* findStatistic(const std::string& key) {
    // A linear search over the fixed table. The pointer leads into that table and so stays valid
    // while the program runs; null means the key selects nothing.
    for (const auto& entry : kStatistics)
        if (key == entry.key) return &entry.value;
    return nullptr;
}

}  // namespace

void PlayerRecodeBaseScene::loadTrophyTables() {
    DataMstManager* manager = DataMstManager::shared();
    // A table that has entries is taken as loaded, so entering the scene again does not read it
    // twice.
    if (TrophyGroupMstList::shared()->getCount() == 0) manager->loadTable(*TrophyGroupMstList::shared());
    if (TrophyMstList::shared()->getCount() == 0) manager->loadTable(*TrophyMstList::shared());
    if (TrophyGradeMstList::shared()->getCount() == 0) manager->loadTable(*TrophyGradeMstList::shared());
}

void PlayerRecodeBaseScene::initialize() {
    clearWorkLayer();
    setLayerActive(LayerManager::LAYER_HEADER, true);
    changeFooterLayerActive(true);
    loadLayout(LAYOUT, 0, 0);
    loadTrophyTables();
    setTrophyList();
}

void PlayerRecodeBaseScene::initSubHeader() { setSubHeader(getText("ARCHIVE")); }

bool PlayerRecodeBaseScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    return true;
}

std::vector<TrophyGroupMst*> PlayerRecodeBaseScene::getTrophyGroupList() {
    std::vector<TrophyGroupMst*> groups;
    for (TrophyGroupMst* group : *TrophyGroupMstList::shared())
        if (group) groups.push_back(group);
    // The stable sort leaves groups with the same display order in the sequence of the table. It
    // moves only the pointers in this copy, not the shared list.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const TrophyGroupMst* a, const TrophyGroupMst* b) { return a->getDispOrder() < b->getDispOrder(); });
    return groups;
}

int PlayerRecodeBaseScene::getTrophyGrade(const TrophyMst& trophy) {
    // 0 stands for no grade reached, and getGradeColour then gives no plate. The grades may come
    // in any order: with 1 and 3 reached and 2 not, the result is 3.
    int best = 0;
    const UserTrophyGradeInfoList* reached = UserTrophyGradeInfoList::shared();
    for (TrophyGradeMst* grade : TrophyGradeMstList::shared()->getList(trophy.getTrophyID()))
        if (grade && reached->exist(grade->getTrophyGradeID())) best = std::max(best, grade->getGrade());
    return best;
}

std::string PlayerRecodeBaseScene::getStatisticKey(const TrophyMst& trophy) {
    // The description wins when it is itself a key: "100110" there selects that statistic,
    // whatever the trophy's ID. Any other text falls back to the ID, whether or not the table
    // knows it, so getActual has to allow for a key without a statistic and shows "0" then.
    const std::string& text = trophy.getDescription();
    return findStatistic(text) ? text : std::to_string(trophy.getTrophyID());
}

std::string PlayerRecodeBaseScene::getActual(const TrophyMst& trophy) {
    const Statistic* statistic = findStatistic(getStatisticKey(trophy));
    return statistic ? std::to_string((*statistic)()) : "0";
}

bool PlayerRecodeBaseScene::getGradeColour(int grade, Color3B* colour) {
    static const Color3B kColours[] = {Color3B(255, 165, 0), Color3B(35, 211, 255), Color3B(255, 255, 0)};
    // Tested first, as grade - 1 is the index into three colours: grade 1 takes entry 0, grade 3
    // entry 2. Out of range the caller's colour is left untouched. A null pointer asks only
    // whether there is a colour.
    if (grade < 1 || grade > 3) return false;
    if (colour) *colour = kColours[grade - 1];
    return true;
}

void PlayerRecodeBaseScene::setTrophyList() {
    _rows.clear();
    _groupNames.clear();
    _scrolled = false;
    const LayoutCache* frame = getCacheLayout("frame_area");
    const LayoutCache* name = getCacheLayout("trophy_name");
    const LayoutCache* plate = getCacheLayout("trophy_img");
    const LayoutCache* actual = getCacheLayout("trophy_actual");
    if (!frame || !name || !plate || !actual) {
        ENGINE_LOGW(kTag, "the records layout lacks a list cell: no list drawn");
        return;
    }
    GraphicUtils::drawSystemWindow(FRAME_LAYER, frame, Vec2(), false);
    const Rect& n = name->rect;
    const int nameFont = name->id;
    // y is the offset added to each cell's own layout position. With rows 30 high and two trophies
    // in the first group, its heading is drawn at offset 5 and its rows at 20 and 50. kGroupEnd
    // then makes y 65, the second heading stands at 65 + 25 = 90, and its first row at 65 + 20 +
    // 30 = 115.
    float y = 0;
    bool first = true;
    const std::vector<TrophyGroupMst*> groups = getTrophyGroupList();
    for (size_t i = 0; i < groups.size(); ++i) {
        const TrophyGroupMst& group = *groups[i];
        _groupNames.push_back(group.getName());
        GraphicUtils::drawString(LIST_LAYER, group.getName(), frame->rect.origin.x + frame->rect.size.width / 2,
                                 y + n.origin.y + (i == 0 ? kFirstGroupGap : kGroupGap), kGroupColour,
                                 kAlignTopCentre, nameFont + 2, 0, false);
        y += kGroupStep;
        for (TrophyMst* trophy : TrophyMstList::shared()->getList(group.getTrophyGroupID())) {
            if (!trophy) continue;
            // The height is added ahead of each row except the very first of the whole list, so
            // after a row y is that row's top and not its bottom.
            if (!first) y += n.size.height;
            first = false;
            Row row{trophy->getTrophyID(), getTrophyGrade(*trophy), false, Color3B(), nameFont, getActual(*trophy),
                    n.origin.y + y};
            row.plate = getGradeColour(row.grade, &row.plateColour);
            if (row.plate)
                GraphicUtils::fillRect(LIST_LAYER, plate->rect.origin.x, plate->rect.origin.y + y,
                                       plate->rect.size.width, plate->rect.size.height, row.plateColour, 0, 255);
            // size() counts bytes, not characters: a name in three-byte UTF-8 characters reaches
            // the limit with a third of the characters an ASCII name needs.
            if (trophy->getName().size() >= LONG_NAME_BYTES) row.nameFontSize = LONG_NAME_FONT_SIZE;
            GraphicUtils::drawString(LIST_LAYER, trophy->getName(), n.origin.x, n.origin.y + y, n.size.width,
                                     n.size.height, kWhite, kAlignMiddleLeft, row.nameFontSize, 0, false, false, 1);
            GraphicUtils::drawString(LIST_LAYER, row.actual, actual->rect.origin.x, actual->rect.origin.y + y,
                                     actual->rect.size.width, actual->rect.size.height, kWhite, kAlignMiddleRight,
                                     actual->id, 0, false, false, 1);
            _rows.push_back(row);
        }
        if (i + 1 < groups.size()) y += kGroupEnd;
    }
    _listHeight = y;
    GameLayer* list = getLayer(LIST_LAYER);
    if (!list) return;
    // Taken off before the height test, so that a list short enough to fit is not cut by a clip
    // set earlier.
    list->clearClip();
    if (y <= frame->rect.size.height) return;
    const LayoutCache* area = getCacheLayout("scroll_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* clip = getCacheLayout("clip_area");
    // The rows are already drawn by now; without these controls they stay, only unclipped and
    // fixed.
    if (!area || !bar || !clip) {
        ENGINE_LOGW(kTag, "no \"scroll_area\", \"scroll_bar\" or \"clip_area\": the list does not scroll");
        return;
    }
    // As y stops at the top of the last row, one row height is added to reach its bottom: y 900,
    // rows of 30 and an area of 500 give 430 to scroll. max keeps the range from going below zero
    // when the area is taller than the list.
    const float range = std::max(0.0f, y + n.size.height - area->rect.size.height);
    if (ScrollBar* scrollBar = ScrollBar::create(list, getLayer(SCROLL_BAR_LAYER), &bar->rect, range, true))
        scrollBar->setTag(SCROLL_BAR_LAYER);
    list->setClip(clip);
    list->setScrollArea(area);
    _scrolled = true;
}
