/*
 * Lets the player pick a sort key and direction for one of the friend screens. The caller runs
 * setParam before pushing the scene; it loads that screen's settings into a working state, which
 * touches then change. pushDecideButton copies the working state into the shared FriendSortInfo
 * and stores it under the same screen id. A sort key is an index into sortLabels, and that one
 * number ties together the label, the button's place, its touch tag and the saved value.
 */
#include "home/FriendSortScene.h"

#include "constants/LayoutPaths.h"
#include "core/Touch.h"
#include "player/FriendSortInfo.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {
constexpr const char* kPlateOn = "sort_btn_large2.png";
constexpr const char* kPlateOff = "sort_btn_large1.png";
}  // namespace

// The same number means different things in the two modes: key 1 is the last play for friends but
// the follow number in random mode. Changing the order of a list therefore changes what stored
// keys mean.
const std::vector<std::string>& FriendSortScene::sortLabels(bool randomMode) {
    static const std::vector<std::string> friends = {
        "sort_btn_large_label_friendstate.png", "sort_btn_large_label_lastplay.png",
        "sort_btn_large_label_followenumber.png", "sort_btn_large_label_rank.png",
        "sort_btn_large_label_friendfollowtime.png"};
    static const std::vector<std::string> random = {"sort_btn_large_label_lastplay.png",
                                                    "sort_btn_large_label_followenumber.png",
                                                    "sort_btn_large_label_rank.png"};
    return randomMode ? random : friends;
}

// Scenes autorelease themselves when built.
FriendSortScene::FriendSortScene() {
    setName("FriendSortScene");
    setMySceneID(SCENE_ID);
    setUseFilterTabFlg(false);
}

void FriendSortScene::setParam(int firstLayer, int lastLayer, int sceneId) {
    _editedSceneId = sceneId;
    FriendSortInfo* sort = FriendSortInfo::shared();
    // Must come first, as the getters below return whatever screen's settings were loaded last.
    sort->getFlgWithSceneID(sceneId);
    setWorkingState(sort->getSelectTab(), sort->getSortState(), sort->getOrderFlg() == 1, sort->getFilterState());
    setHiddenLayers(firstLayer, lastLayer);
}

void FriendSortScene::initialize() {
    for (const char* path : {LAYOUT_SORT_FILTER_BASE, LAYOUT_FRIEND_SORT, LAYOUT_FRIEND_FILTER}) loadLayout(path);
    SortFilterBaseScene::initialize();
}

bool FriendSortScene::getSortButtonRect(int key, Rect& rect) const {
    if (key < 0 || key >= static_cast<int>(sortLabels(_randomMode).size())) return false;
    const LayoutCache* area = getCacheLayout("sort_type_btn");
    if (!area) return false;
    const Rect& a = area->rect;
    // Lays the buttons out four to a row, with a gap between rows only. With a cell 140 wide and
    // 60 high at (20, 200), key 2 lands at (300, 200), and key 4 starts the second row at x 20, y
    // 260 plus the gap.
    rect = Rect(a.origin.x + static_cast<float>(key % 4) * a.size.width,
                a.origin.y + static_cast<float>(key / 4) * (a.size.height + SORT_ROW_GAP), a.size.width,
                a.size.height);
    return true;
}

void FriendSortScene::updateSortBtn() {
    const std::vector<std::string>& labels = sortLabels(_randomMode);
    // Goes over all the keys and not just the new one, so the plate chosen before is switched off
    // as well.
    for (size_t i = 0; i < labels.size(); ++i) {
        Rect at;
        if (!getSortButtonRect(static_cast<int>(i), at)) continue;
        setChangeBtn2(at.origin.x, at.origin.y, getSortLayer(), SORT_TAG_BASE + static_cast<int>(i),
                      checkSortState(static_cast<int>(i)), kPlateOn, kPlateOff, labels[i], labels[i], 1.0f);
    }
    changeOrderBtn();
}

void FriendSortScene::chooseSortKey(int key) {
    if (key < 0 || key >= static_cast<int>(sortLabels(_randomMode).size())) return;
    setSortState(key);
    // Each pick replaces the direction with the one orderForKey gives for that key.
    setDescending(orderForKey(key) == 1);
}

bool FriendSortScene::onTouchBegan(Touch* touch, Event* event) {
    SortFilterBaseScene::onTouchBegan(touch, event);
    if (!touch) return true;
    const int count = static_cast<int>(sortLabels(_randomMode).size());
    for (int key = 0; key < count; ++key) {
        if (isTouchTag(touch, getSortLayer(), SORT_TAG_BASE + key)) {
            chooseSortKey(key);
            updateSortBtn();
            break;
        }
    }
    return true;
}

void FriendSortScene::pushDecideButton() {
    FriendSortInfo* sort = FriendSortInfo::shared();
    sort->setSelectTab(isFilterPage());
    // With no key picked, key 0 and order 0 are stored, so the marker value itself is not saved.
    if (getSortState() == NO_SORT_KEY) {
        sort->setSortState(0);
        sort->setOrderFlg(0);
    } else {
        sort->setSortState(getSortState());
        sort->setOrderFlg(isDescending() ? 1 : 0);
    }
    // The filter tab is off: the state loaded goes back unchanged.
    sort->setFilterState(getFilterHidden());
    // Needs the fields above filled in first. It also has to precede the base call, since the
    // calling screen loads its settings by this id when it is visible again.
    sort->setFlgWithSceneID(_editedSceneId);
    SortFilterBaseScene::pushDecideButton();
}
