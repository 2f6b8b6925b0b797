/*
 * Builds the grid of arms in the dictionary, draws its cells and opens the page of a touched one.
 * createArmDictList takes the arms flagged for the dictionary, filters and sorts them by the saved
 * UserArmsDictSortInfo state and stores them in _entries. Drawing, cache keys and touches all
 * address arms by their index in _entries, so an index holds only until the list is rebuilt. The
 * dictionary switch text decides which arms are obtained, and the heroine switch further limits
 * which are shown.
 */
#include "item/ArmDictionaryListScene.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "core/Touch.h"
#include "item/ArmDescriptionScene.h"
#include "item/DictSortScenes.h"
#include "item/UnitDictionaryListScene.h"
#include "player/ArmsSortInfo.h"
#include "player/UserSwitchInfo.h"
#include "player/UserUnitDictionary.h"
#include "rules/DictSortRecords.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/TextManager.h"
#include "ui/UICacheList.h"
#include "texture/SpriteFrame.h"
#include "texture/SpriteFrameCache.h"

using namespace engine;

namespace {

constexpr int kIconZ = 100;
// The order must match statusValue and sort states 4 to 7: index 1 is attack in both, and is
// sorted by state 5.
const char* const kStatusNames[4] = {"sort_hp", "sort_atk", "sort_def", "sort_mdef"};

// A bit missing from the saved filter counts as off.
bool bitOn(const SortInfoBase::FilterState& filter, int bit) {
    auto it = filter.find(bit);
    return it != filter.end() && it->second;
}

int statusValue(const ArmsMst* arms, int which) {
    switch (which) {
    case 0: return arms->getHpMax();
    case 1: return arms->getAtkMax();
    case 2: return arms->getDefMax();
    default: return arms->getMdefMax();
    }
}

bool heroineOpen() { return UserSwitchInfoList::shared()->isOpenHeroine(); }

}  // namespace

// Scenes autorelease themselves when built.
ArmDictionaryListScene::ArmDictionaryListScene() {
    setName("ArmDictionaryListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
    UserUnitDictionaryList* images = UserUnitDictionaryList::shared();
    images->unitImgTypeLoad();
    images->unitCacheClearOff();
}

ArmDictionaryListScene::~ArmDictionaryListScene() = default;

const DictionaryListBaseScene::Row& ArmDictionaryListScene::row() const {
    // The row is built on the first call and kept for the program's life, so the returned
    // reference stays valid.
    static const Row row =
        UnitDictionaryListScene::unitGridRow(SCENE_ID, "LIBRARY_ARMS_DICTIONARY_TITLE", "weapon", "thum_sprite");
    return row;
}

SortInfoBase* ArmDictionaryListScene::store() const { return UserArmsDictSortInfo::shared(); }

std::string ArmDictionaryListScene::getEntryKey(int index) const {
    return getUnitCacheKey(_entries.at(static_cast<size_t>(index))->getArmsID());
}

// ---------------------------------------------------------------- the list

std::string ArmDictionaryListScene::getDictSwitchText() {
    UserSwitchInfo* info = UserSwitchInfoList::shared()->getObject(DICT_SWITCH_ID);
    // A missing switch record gives an empty text, which isObtained takes as nothing obtained.
    return info ? info->getValue() : std::string();
}

bool ArmDictionaryListScene::isObtained(const ArmsMst* arms, const std::string& switchText) {
    return arms && !switchText.empty() && CommonUtils::getSwitchInfoBitFlag(switchText, arms->getDictionarySwitchID());
}

// An obtained arms of the heroine stays secret until her switch is open. A null arms fails
// isObtained first, so it is not dereferenced here.
bool ArmDictionaryListScene::isShown(const ArmsMst* arms, const std::string& switchText, bool open) {
    return isObtained(arms, switchText) && (open || arms->getSummonerID() != HEROINE);
}

// A set bit hides what it matches, and one match in any group is enough: with only the bit for
// rarity 5 set, an arms of rarity 5 is hidden whatever its element. An empty filter hides nothing.
bool ArmDictionaryListScene::isArmHidden(const ArmsMst* arms, const SortInfoBase::FilterState& filter, bool obtained) {
    for (int k = 0; k < 7; ++k) {
        // Positions 0 to 5 stand for elements 1 to 6 and position 6 for element 0, which puts
        // element 0 last, as getSortArmValue does.
        const int element = k == 6 ? 0 : k + 1;
        if (bitOn(filter, UserArmsDictSortInfo::getBitElem(k)) && arms->getElement() == element) return true;
    }
    for (int l = 0; l < 7; ++l)
        if (bitOn(filter, UserArmsDictSortInfo::getBitRare(l)) && arms->getRare() == l + 1) return true;
    if (bitOn(filter, BIT_HERO) && arms->getSummonerID() == HERO) return true;
    if (bitOn(filter, BIT_HEROINE) && arms->getSummonerID() == HEROINE) return true;
    if (bitOn(filter, BIT_OBTAINED) && obtained) return true;
    if (bitOn(filter, BIT_NOT_OBTAINED) && !obtained) return true;
    return false;
}

std::vector<ArmsMst*> ArmDictionaryListScene::filterArmList(const std::vector<ArmsMst*>& list) const {
    const SortInfoBase::FilterState filter = UserArmsDictSortInfo::shared()->getFilterState();
    const std::string switchText = getDictSwitchText();
    std::vector<ArmsMst*> kept;
    // The filter goes by isObtained, not isShown, so a heroine's arms can count as obtained here
    // while drawEntry draws it as secret.
    for (ArmsMst* arms : list)
        if (arms && !isArmHidden(arms, filter, isObtained(arms, switchText))) kept.push_back(arms);
    return kept;
}

int ArmDictionaryListScene::getSortArmValue(int sortState, const ArmsMst* arms) {
    if (!arms) return 0;
    switch (sortState) {
    case 0: return arms->getDispOrder();
    case 1: return arms->getSummonerID();
    case 2: return arms->getRare();
    // Element 0 sorts as 7, after elements 1 to 6 in ascending order.
    case 3: return arms->getElement() == 0 ? 7 : arms->getElement();
    case 4: case 5: case 6: case 7: return statusValue(arms, sortState - 4);
    default: return 0;
    }
}

std::vector<ArmsMst*> ArmDictionaryListScene::sortArmList(const std::vector<ArmsMst*>& list) const {
    UserArmsDictSortInfo* sort = UserArmsDictSortInfo::shared();
    const int state = sort->getSortState();
    const int order = sort->getOrderFlg();
    // An order other than 0 (ascending) or 1 (descending) returns the list unsorted.
    if (order != 0 && order != 1) return list;
    std::vector<armDictSortStruct> records;
    records.reserve(list.size());
    // Entries must not be null here, since the display order and id are read directly;
    // filterArmList has already dropped nulls.
    for (ArmsMst* arms : list)
        records.push_back({getSortArmValue(state, arms), arms->getDispOrder(), arms->getArmsID(), arms});
    // Records that the comparison treats as equal keep their incoming order.
    std::stable_sort(records.begin(), records.end(), order == 1 ? armDictSortStruct::desc : armDictSortStruct::asc);
    std::vector<ArmsMst*> sorted;
    sorted.reserve(records.size());
    for (const armDictSortStruct& r : records) sorted.push_back(r.arms);
    return sorted;
}

void ArmDictionaryListScene::createArmDictList() {
    ArmsMstList* table = ArmsMstList::shared();
    std::vector<ArmsMst*> listed;
    for (int id : table->getAllKeys()) {
        ArmsMst* arms = table->getObject(id);
        if (arms && arms->getDictionaryFlag() != 0) listed.push_back(arms);
    }
    _entries.clear();
    for (ArmsMst* arms : sortArmList(filterArmList(listed))) _entries.pushBack(arms);
}

// ---------------------------------------------------------------- drawing

void ArmDictionaryListScene::drawEntry(int index, const Vec2& at, const std::string& key) {
    ArmsMst* arms = _entries.at(static_cast<size_t>(index));
    const int sortState = UserArmsDictSortInfo::shared()->getSortState();
    const Rect frame = frameRect();
    // An arms that is not shown still takes its cell, drawn with the secret thumbnail; the shown
    // one is given THUMB_TAG + index.
    const bool shown = isShown(arms, getDictSwitchText(), heroineOpen());
    if (shown) {
        GraphicUtils::drawArmsThumbnail(this, LIST_LAYER, 0, at.x, at.y, -1, -1, THUMB_TAG + index, key, arms);
    } else {
        GraphicUtils::drawSecretThumbnail(this, LIST_LAYER, at.x, at.y, -1, -1, 0, key, 0);
    }
    // The icon and status labels are called for each cell, with the last argument telling whether
    // they apply. For a shown arms in sort state 5, only the label with s = 1 gets true; in state
    // 2 only the rarity icon does.
    GraphicUtils::setRareIcon(this, key, LIST_LAYER, kIconZ, arms->getRare(), at.x, at.y, frame.size.width,
                              frame.size.height, sortState == 2 && shown);
    for (int s = 0; s < 4; ++s)
        drawStatusLabel(key, kStatusNames[s], statusValue(arms, s), at.x + frame.size.width / 2,
                        at.y + frame.size.height, shown && sortState == 4 + s);
    // The number plate covers the states without an icon or label of their own: 0, 1 and 3. It
    // does not depend on shown, so secret cells get it too.
    drawNumberPlate(key, arms->getDispOrder(), at, sortState == 0 || sortState == 1 || sortState == 3);
}

// ---------------------------------------------------------------- touches

DictSortSceneBase* ArmDictionaryListScene::createDialog() const { return new ArmDictSortScene(); }

// Returns null for an index outside the list or an arms that is not shown. Building the page also
// moves the shared unit id, through setParams.
ArmDescriptionScene* ArmDictionaryListScene::createArmPage(int index) const {
    if (index < 0 || index >= static_cast<int>(_entries.size())) return nullptr;
    ArmsMst* arms = _entries.at(static_cast<size_t>(index));
    if (!isShown(arms, getDictSwitchText(), heroineOpen())) return nullptr;
    auto* page = new ArmDescriptionScene();
    // The page gets the whole filtered and sorted list, so swiping there follows the order of this
    // grid.
    page->setParams(_entries, arms);
    page->setUseLayer(PAGE_LAYER);
    return page;
}

void ArmDictionaryListScene::touchArmThum(int index) {
    // The RefPtr holds its own reference to the new page until this method ends. A null page
    // returns before the sound, so a secret cell stays silent.
    RefPtr<ArmDescriptionScene> page(createArmPage(index));
    if (!page) return;
    playOkSe();
    pushScene(page.get(), true);
}
