// The helper lists' sort and filter dialog over the demo's own sort
// layouts: where the sort and filter buttons stand, the order each key
// brings, the filter ids of the buttons, the exclusive pairs, the drag that
// toggles while the scroll is held, and what decide and cancel leave in
// the key-value store for the list that pushed it. Every picture is a
// 64 x 32 frame touched at its middle; captions are 48 x 20 frames so they
// can be told apart on their layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "GLTestContext.h"
#include "RenderTestFixture.h"
#include "common/SaveUtils.h"
#include "constants/LayoutPaths.h"
#include "player/UnitSortInfo.h"
#include "player/UserState.h"
#include "quest/ReinforcementSortScene.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// Forms part of the settings key, so list 13000 under tab 0 is stored as
// unit_sort_filter_key13000_0. Tests that need a second list use 16507.
constexpr int kListId = 13000;
constexpr float kCaptionWidth = 48, kCaptionHeight = 20;
const char* const kLayouts[] = {LAYOUT_SORT_FILTER_BASE, LAYOUT_BASE_FILTER_AREA, LAYOUT_REINFORCE_SORT,
                                LAYOUT_REINFORCE_FILTER};

// The demo's readable source of an archive path.
std::vector<std::string> demoLayout(const std::string& path) {
    // Without the variable the path is taken relative to the working directory, which then has to
    // be the one that holds tests.
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : "tests") + "/../demo/base/src/" + path);
    std::vector<std::string> lines;
    // Blank lines are dropped so that the result has one entry per control. A file that cannot be
    // opened gives an empty vector and no error, which is why the load test checks the size of its
    // expected list first.
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Takes what follows the last comma. A line without a comma comes back whole, because npos + 1
// wraps to 0.
std::string controlName(const std::string& line) { return line.substr(line.rfind(',') + 1); }

// Reads the raw entry instead of going through UnitStatusSortInfo, so a test sees what was really
// written for one scene id and tab. The tests treat an empty string as nothing written.
std::string storedFor(int sceneId, int tab) {
    return SaveUtils::loadUserDefaults("unit_sort_filter_key" + std::to_string(sceneId) + "_" + std::to_string(tab));
}

// A helper list as the lists will be: it pushes the dialog over its layers
// and reads its settings again whenever it shows.
class HelperListStandIn : public GameScene {
public:
    explicit HelperListStandIn(int sortSceneId) : _sortSceneId(sortSceneId) {}
    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
    // Reads the settings back under the list's own id each time the list shows, including when the
    // dialog above it closes. The counter lets a test tell one reload from none or several.
    void onSceneVisible() override {
        GameScene::onSceneVisible();
        UnitStatusSortInfo::shared()->getFlgWithSceneID(_sortSceneId);
        ++reloads;
    }
    void setSortSceneId(int id) { _sortSceneId = id; }
    // The tab number has to be set before the dialog is pushed, since it is part of the key under
    // which the settings are kept: tab 1 for the heroine home, tab 0 otherwise.
    ReinforcementSortScene* openSort() {
        // The two homes keep their settings apart.
        UnitStatusSortInfo::shared()->setTabNo(UserState::shared()->isHomeTypeHeroine() ? 1 : 0);
        auto* dialog = new ReinforcementSortScene();
        dialog->setParam(2, 5, _sortSceneId);
        pushScene(dialog, false);
        return dialog;
    }
    int reloads = 0;

private:
    int _sortSceneId;
};

// Records the controls in the order the dialog is given them.
class RecordingSortScene : public ReinforcementSortScene {
public:
    // The name is noted before the base class handles the control, so the record follows the order
    // of the calls. A null control is passed on but leaves no entry.
    void setLayoutControl(LayoutControl* control) override {
        if (control) loaded.push_back(control->name);
        ReinforcementSortScene::setLayoutControl(control);
    }
    std::vector<std::string> loaded;
};

class ReinforcementSortTest : public dialogtest::DialogFixture {
protected:
    // The order matters: shared sort state is cleared first, then layouts, text and frames are
    // registered, all before a test pushes a scene that looks them up by name.
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        TV2_REQUIRE_GL();
        resetSort();
        std::vector<std::pair<std::string, std::vector<std::string>>> files;
        for (const char* path : kLayouts) files.emplace_back(path, demoLayout(path));
        packLayouts(files);
        // The key comes before the comma and the text after it. The sub header test expects this
        // text in its title.
        TextManager::shared()->addLines({"REINFORCEMENT_SELECT_TITLE,Helper order"});
        frame = tv2test::RenderTestFixture::solidTexture(64, 32, tv2test::colors::kWhite);
        caption = tv2test::RenderTestFixture::solidTexture(48, 20, tv2test::colors::kWhite);
        ASSERT_TRUE(frame && caption);
        for (const std::string& name : buttonFrames()) addFrame(frame, 64, 32, name);
        for (const std::string& name : captionFrames()) addFrame(caption, kCaptionWidth, kCaptionHeight, name);
    }
    // Also runs after a skipped test, where the frames were not registered. The list is released
    // before the frames are removed, and home type and sort state are put back because both live
    // in shared objects that outlast the test.
    void TearDown() override {
        list.reset();
        if (!IsSkipped()) SpriteFrameCache::getInstance()->removeSpriteFrames();
        UserState::shared()->setHomeType(1);
        resetSort();
        dialogtest::DialogFixture::TearDown();
    }
    // UnitStatusSortInfo is one shared object, so a filter or key left by one test would otherwise
    // show up as the starting choice of the next.
    static void resetSort() {
        UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
        sort->setFilterState(std::map<int, bool>{});
        sort->setSortState(0);
        sort->setOrderFlg(0);
        sort->setSelectTab(false);
        sort->setTabNo(0);
    }
    // Many names share one texture; the rectangle gives the frame its size, which is what the
    // tests later tell sprites apart by.
    static void addFrame(Texture2D* texture, float w, float h, const std::string& name) {
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, w, h)),
                                                        name);
    }
    static std::vector<std::string> buttonFrames() {
        std::vector<std::string> names = {
            "btn_middle_label_decicion.png", "btn_short_red1.png", "btn_short2.png", "btn_short_green1.png",
            "btn_short_label_all_choice.png", "btn_short_label_all_clear.png", "sort_btn_long_label_ascend.png",
            "sort_btn_long_label_descend.png", "tab_two1.png", "tab_two2.png", "tab_three_label_sort1.png",
            "tab_three_label_sort2.png", "tab_three_label_filter1.png", "tab_three_label_filter2.png",
            "function_plate.png", "btn_middle1.png", "btn_middle2.png", "sort_btn_large1.png", "sort_btn_large2.png"};
        // Names are taken from the dialog's own tables, so a new filter group or sort key gets its
        // frames here without a change to this list. The fixed names above have to be kept up by
        // hand.
        for (const auto& group : ReinforcementSortScene::filterGroups()) {
            names.push_back(group.offImage);
            names.push_back(group.onImage);
            names.insert(names.end(), group.labels.begin(), group.labels.end());
        }
        for (int key : ReinforcementSortScene::sortKeys()) names.push_back(ReinforcementSortScene::labelForKey(key));
        return names;
    }
    // Kept apart from the button frames because these get the 48 wide frame, and captionsOn picks
    // its sprites by that width.
    static std::vector<std::string> captionFrames() {
        std::vector<std::string> names = {"filter_label_playeritem.png", "filter_label_unititem.png"};
        for (const auto& group : ReinforcementSortScene::filterGroups()) names.push_back(group.caption);
        return names;
    }
    // The helper list for that sort scene id, with the dialog pushed over it.
    ReinforcementSortScene* open(int sortSceneId = kListId) {
        // The list is made on the first call and kept for later ones in the same test. A second
        // call with another id therefore changes the id of the running list and pushes a new
        // dialog over it.
        if (!list) {
            list = new HelperListStandIn(sortSceneId);
            runScene(list.get());
            EXPECT_TRUE(stepUntil([&] { return list->isInitialized(); }, 20));
        }
        list->setSortSceneId(sortSceneId);
        ReinforcementSortScene* dialog = list->openSort();
        settle();
        // Waits at most 20 steps for the dialog to initialize. Layout rectangles and button
        // positions are read from it straight afterwards, so returning earlier would give the
        // tests nothing to tap.
        EXPECT_TRUE(running() == dialog && stepUntil([&] { return dialog->isInitialized(); }, 20));
        return dialog;
    }
    // Half of 64 x 32 added to the corner gives the middle of the picture. The rectangle's own
    // size is not used, as a layout control may be larger than the test frame drawn in it.
    static void tapTopLeft(const Rect& r) { tap(r.origin + Vec2(32, 16)); }
    void toFilterPage(ReinforcementSortScene* d) {
        tapTopLeft(d->getCacheLayout("tab_filter")->rect);
        // A failed ASSERT leaves this helper but not the test that called it, so the test body
        // still runs on.
        ASSERT_TRUE(d->isFilterPage());
    }
    void decide(ReinforcementSortScene* d) {
        tapTopLeft(d->getCacheLayout("decide_btn")->rect);
        // Lets the scene change finish before the running scene is compared; the list must be on
        // top again and have read its settings by the time the caller looks at them.
        settle();
        EXPECT_EQ(running(), list.get());
    }
    // The middle of a filter button's frame on screen, the scroll taken in.
    static Vec2 centreOf(ReinforcementSortScene* d, int button) {
        // The rectangle is in the scroll layer's own coordinates, while touches are on screen. A
        // button at y 300 with the layer scrolled by 200 is touched at 300 + 16 - 200 = 116. Ask
        // again after each scroll, since an earlier result no longer fits.
        Rect r;
        EXPECT_TRUE(d->getFilterButtonRect(button, r)) << button;
        const GameLayer* scroll = layer(d->getFilterScrollLayer());
        const float dy = scroll ? scroll->getRealPosition().y : 0;
        return Vec2(r.origin.x + 32, r.origin.y + 16 - dy);
    }
    // Where the caption frames stand on a layer (UI corners).
    static std::multiset<std::pair<float, float>> captionsOn(int layerId) {
        // A multiset keeps two captions that stand on the same spot as two entries, so a caption
        // drawn twice does not go unnoticed.
        std::multiset<std::pair<float, float>> at;
        for (Node* child : layer(layerId)->getChildren()) {
            auto* sprite = dynamic_cast<GameSprite*>(child);
            // Children that are not sprites, and sprites of the 64 wide button frames, are passed
            // over. The exact comparison works because the width was set from this same constant.
            if (!sprite || sprite->getContentSize().width != kCaptionWidth) continue;
            const Vec2 p = sprite->getPositionUI();
            at.insert({p.x, p.y});
        }
        return at;
    }

    Texture2D* frame = nullptr;
    Texture2D* caption = nullptr;
    RefPtr<HelperListStandIn> list;
};

// Checks the static table alone, so it needs neither a scene nor GL. Both sets drop duplicates
// while count does not, so the sizes agree just when no button and no filter id occurs twice.
TEST(ReinforcementSortTable, EighteenGroupsOfDistinctButtonsAndFilterIds) {
    const auto& groups = ReinforcementSortScene::filterGroups();
    EXPECT_EQ(groups.size(), 18u);
    std::set<int> buttons, filters;
    size_t count = 0;
    for (const auto& g : groups) {
        EXPECT_EQ(g.labels.size(), static_cast<size_t>(g.count)) << g.area;
        // Groups placed by name look up one layout control per button, so their list of control
        // names has to be as long as the group.
        if (g.place == ReinforcementSortScene::Place::Named) {
            EXPECT_EQ(g.controls.size(), static_cast<size_t>(g.count)) << g.area;
        }
        for (int i = 0; i < g.count; ++i) {
            buttons.insert(g.buttonAt(i));
            filters.insert(g.filterAt(i));
        }
        count += static_cast<size_t>(g.count);
    }
    EXPECT_EQ(buttons.size(), count) << "a button in two groups";
    EXPECT_EQ(filters.size(), count) << "two buttons for one filter id";
}

TEST_F(ReinforcementSortTest, LayoutsLoadInOrderAndCaptionsStandAtTheirKindsCapMovedByTheirArea) {
    // Pushes the dialog by hand instead of through open(), which would create the plain scene and
    // not the recording one. The tab number is still 0 from resetSort.
    list = new HelperListStandIn(kListId);
    runScene(list.get());
    ASSERT_TRUE(stepUntil([&] { return list->isInitialized(); }, 20));
    // The reference held here keeps the dialog alive for the reads below, whatever the scene stack
    // does with its own.
    RefPtr<RecordingSortScene> dialog(new RecordingSortScene());
    dialog->setParam(2, 5, kListId);
    list->pushScene(dialog.get(), false);
    settle();
    ASSERT_TRUE(dialog->isInitialized());
    std::vector<std::string> expected;
    for (const char* path : kLayouts)
        for (const std::string& line : demoLayout(path)) expected.push_back(controlName(line));
    // Guards the comparison that follows: if the demo files could not be read, expected would be
    // empty and say nothing about the order.
    ASSERT_GT(expected.size(), 60u);
    EXPECT_EQ(dialog->loaded, expected);

    std::multiset<std::pair<float, float>> filterCaps;
    for (const auto& g : ReinforcementSortScene::filterGroups()) {
        const Rect& cap = dialog->getCacheLayout(std::string(g.kind) + "_cap")->rect;
        // A caption takes x from its kind's cap and y from cap plus area: a cap at y 10 in an area
        // at y 100 stands at 110. The area's x plays no part.
        filterCaps.insert({cap.origin.x, cap.origin.y + dialog->getCacheLayout(g.area)->rect.origin.y});
    }
    EXPECT_EQ(captionsOn(dialog->getFilterScrollLayer()), filterCaps);
    std::multiset<std::pair<float, float>> sortCaps;
    for (const char* kind : {"player_cap", "unit_cap"}) {
        const Rect& cap = dialog->getCacheLayout(kind)->rect;
        // On the sort page the two captions stand at their caps directly, with no area added.
        sortCaps.insert({cap.origin.x, cap.origin.y});
    }
    EXPECT_EQ(captionsOn(dialog->getSortLayer()), sortCaps);
    dialog->touchBackPressed();
    settle();
}

TEST_F(ReinforcementSortTest, SortButtonsStandInRowsOfFourAndEachKeyBringsItsOrder) {
    ReinforcementSortScene* d = open();
    struct Case {
        // The third number is the order the key brings, 1 for descending and 0 for ascending.
        int tag, key, order;
    } const cases[] = {{10101, 0, 0}, {10102, 1, 1}, {10103, 2, 1}, {10104, 4, 1}, {10105, 5, 1},
                       {10106, 6, 1}, {10107, 7, 1}, {10100, 11, 0}};
    const Rect first = d->getCacheLayout("sort_type_btn")->rect;
    const Rect rest = d->getCacheLayout("sort_type_btn2")->rect;
    for (const Case& c : cases) {
        // Tag 10106 gives i = 5, so column 1 of row 1: one width to the right and one height plus
        // 18 down. Tag 10100 would give -1, but it has a control of its own and does not use i.
        const int i = c.tag - 10101;
        const Rect at = c.tag == 10100 ? first
                                       : Rect(rest.origin.x + static_cast<float>(i % 4) * rest.size.width,
                                              rest.origin.y + static_cast<float>(i / 4) * (rest.size.height + 18),
                                              rest.size.width, rest.size.height);
        ASSERT_TRUE(d->isTouchTag(at.origin + Vec2(32, 16), d->getSortLayer(), c.tag)) << c.tag;
        // The order the key brings, whatever it was before.
        d->setDescending(c.order == 0);
        tapTopLeft(at);
        EXPECT_EQ(d->getSortState(), c.key) << c.tag;
        EXPECT_EQ(d->isDescending(), c.order == 1) << c.tag;
    }
}

TEST_F(ReinforcementSortTest, EveryFilterButtonSwitchesItsOwnFilterId) {
    ReinforcementSortScene* d = open();
    struct Range {
        int firstButton, lastButton, firstFilter;
    } const ranges[] = {{10200, 10206, 1},  {10210, 10214, 8},  {10240, 10243, 13}, {10230, 10235, 17},
                        {10244, 10245, 23}, {10246, 10247, 103}, {10248, 10249, 25}, {10253, 10254, 27},
                        {10255, 10256, 30}, {10257, 10258, 32}, {10220, 10222, 34}, {10262, 10266, 43},
                        {10259, 10261, 48}, {10272, 10285, 51}, {10292, 10296, 65}, {10302, 10304, 70},
                        {10305, 10318, 73}, {10325, 10340, 87}};
    size_t count = 0;
    // Filter ids run on with the buttons inside a range but not from one range to the next: 10243
    // gives 13 + 10243 - 10240 = 16, while 10230 starts again at 17.
    for (const Range& r : ranges) {
        for (int b = r.firstButton; b <= r.lastButton; ++b) {
            ASSERT_EQ(d->getButtonMap().count(b), 1u) << b;
            EXPECT_EQ(d->getButtonMap().at(b), r.firstFilter + b - r.firstButton) << b;
            ++count;
        }
    }
    // Together with the lookups above, an equal size shows that the map holds no button outside
    // these ranges.
    EXPECT_EQ(d->getButtonMap().size(), count);
    EXPECT_EQ(d->getFilterHidden().size(), count) << "every filter id starts shown, and no other";
    // Each one drawn where it stands.
    for (const auto& [button, filter] : d->getButtonMap()) {
        Rect r;
        ASSERT_TRUE(d->getFilterButtonRect(button, r)) << button;
        // Rebuilds the name under which the dialog caches the sprite: image, layer and button
        // number. The off image is the right one here because nothing has been switched on yet.
        const std::string key = std::string(ReinforcementSortScene::groupOfButton(button)->offImage) + "_key" +
                                std::to_string(d->getFilterScrollLayer()) + "_" + std::to_string(button);
        const GameSprite* base = d->getCacheSprite(key, "btn");
        ASSERT_TRUE(base) << button;
        EXPECT_EQ(base->getPositionUI(), r.origin) << button;
    }
}

TEST_F(ReinforcementSortTest, SexButtonsStandAtTwoZeroOne) {
    ReinforcementSortScene* d = open();
    const float areaY = d->getCacheLayout("sex_area")->rect.origin.y;
    struct Case {
        int button;
        const char* control;
    } const cases[] = {{10220, "sex_2_btn"}, {10221, "sex_0_btn"}, {10222, "sex_1_btn"}};
    // The buttons are numbered in a different order from their controls: 10220 stands at
    // sex_2_btn, 10221 at sex_0_btn. The control's position is relative to the area, so the area's
    // y is added.
    for (const Case& c : cases) {
        Rect r;
        ASSERT_TRUE(d->getFilterButtonRect(c.button, r));
        const Rect& control = d->getCacheLayout(c.control)->rect;
        EXPECT_EQ(r.origin, control.origin + Vec2(0, areaY)) << c.button;
    }
}

TEST_F(ReinforcementSortTest, ATapOnTheFilterPageSwitchesTheButtonWhenTheFingerLifts) {
    ReinforcementSortScene* d = open();
    toFilterPage(d);
    const Vec2 fire = centreOf(d, 10200);
    touchDown(fire);
    EXPECT_FALSE(d->checkFilterState(1)) << "not yet";
    EXPECT_TRUE(d->isTouchOnFilterButton());
    touchUp(fire);
    EXPECT_TRUE(d->checkFilterState(1));
    // A second tap on the same button switches the filter off again, so the button is a toggle and
    // not a one-way choice.
    tap(fire);
    EXPECT_FALSE(d->checkFilterState(1));
    // The level row lies below the page's first view: scrolled up into it.
    GameLayer* rows = layer(d->getFilterScrollLayer());
    ASSERT_NE(rows, nullptr);
    // centreOf reads the scroll position on each call, so the taps below land on the moved buttons
    // without further correction.
    rows->setScrollPosition(rows->getRealPosition() + Vec2(0, 200));
    // Level max while the other half is on: the other half goes off.
    tap(centreOf(d, 10245));
    tap(centreOf(d, 10244));
    EXPECT_TRUE(d->checkFilterState(23));
    EXPECT_FALSE(d->checkFilterState(24));
}

TEST_F(ReinforcementSortTest, EachOfTheSixPairsExcludesItsPartnerBothWays) {
    ReinforcementSortScene* d = open();
    struct Pair {
        int a, b;
    } const pairs[] = {{10244, 10245}, {10246, 10247}, {10248, 10249}, {10253, 10254}, {10255, 10256}, {10257, 10258}};
    for (const Pair& p : pairs) {
        // Runs each pair in both directions, since a rule that worked only from a to b would pass
        // a single pass.
        for (const auto& [on, then] : {std::pair<int, int>{p.a, p.b}, {p.b, p.a}}) {
            const int onFilter = d->getButtonMap().at(on);
            const int thenFilter = d->getButtonMap().at(then);
            d->pushFilterButton(on);
            ASSERT_TRUE(d->checkFilterState(onFilter));
            d->pushFilterButton(then);
            EXPECT_TRUE(d->checkFilterState(thenFilter)) << then;
            EXPECT_FALSE(d->checkFilterState(onFilter)) << on << " stays on beside " << then;
            // Leaves the pair as it was found, so the other direction and the next pair start with
            // both buttons off.
            d->pushFilterButton(then);  // both off again
            ASSERT_FALSE(d->checkFilterState(thenFilter));
        }
    }
    // Buttons without a partner leave the others alone.
    d->pushFilterButton(10200);
    d->pushFilterButton(10201);
    d->pushFilterButton(10244);
    EXPECT_TRUE(d->checkFilterState(1) && d->checkFilterState(2) && d->checkFilterState(23));
}

TEST_F(ReinforcementSortTest, ADragTogglesEachButtonOnceOnlyWhileTheScrollIsHeld) {
    ReinforcementSortScene* d = open();
    toFilterPage(d);
    const int row[] = {10200, 10201, 10202, 10203};
    // Sideways at first: the base holds the scroll, the finger sweeps.
    touchDown(centreOf(d, row[0]));
    // The first move decides who gets the drag. 20 across against 1 down counts as sideways, and
    // the scroll lock it takes is what lets the later moves toggle buttons.
    touchMove(centreOf(d, row[0]) + Vec2(20, 1));
    ASSERT_TRUE(LayerManager::getInstance()->getScrollLock());
    for (int button : row) {
        touchMove(centreOf(d, button));
        // A second move inside the same button must not count again; if it did, the filter would
        // be switched on and straight back off.
        touchMove(centreOf(d, button) + Vec2(3, 0));  // still within it
    }
    touchUp(centreOf(d, row[3]));
    // The four buttons swept carry filters 1 to 4. Filters 5 to 7 belong to the rest of the same
    // group and must stay off.
    for (int filter = 1; filter <= 7; ++filter) EXPECT_EQ(d->checkFilterState(filter), filter <= 4) << filter;
    // Upwards at first: the list scrolls and the buttons stay as they are.
    for (int filter = 1; filter <= 4; ++filter) d->setFilterState(filter);
    touchDown(centreOf(d, row[0]));
    // Now 1 across against 20 up, so no scroll lock is taken and passing over the buttons must
    // leave the filters alone.
    touchMove(centreOf(d, row[0]) + Vec2(1, -20));
    ASSERT_FALSE(LayerManager::getInstance()->getScrollLock());
    for (int button : row) touchMove(centreOf(d, button) + Vec2(0, -20));
    touchUp(centreOf(d, row[3]) + Vec2(0, -20));
    for (int filter = 1; filter <= 7; ++filter) EXPECT_FALSE(d->checkFilterState(filter)) << filter;
}

TEST_F(ReinforcementSortTest, DecideSavesForTheListWhichReadsItAgainWhenItShows) {
    ReinforcementSortScene* d = open();
    toFilterPage(d);
    // Button 10203 is filter 1 + 3 = 4 and 10211 is filter 8 + 1 = 9, the two ids looked for in
    // the stored text below.
    tap(centreOf(d, 10203));  // element 4
    tap(centreOf(d, 10211));  // rarity 2
    tapTopLeft(d->getCacheLayout("tab_sort")->rect);
    Rect rarity;
    ASSERT_TRUE(d->getSortButtonRect(3, rarity));
    tapTopLeft(rarity);
    ASSERT_EQ(d->getSortState(), 2);
    EXPECT_EQ(storedFor(kListId, 0), "") << "nothing before decide";
    // Taken just before deciding, because the list has already counted a reload when it was first
    // shown.
    const int reloads = list->reloads;
    decide(d);
    EXPECT_EQ(list->reloads, reloads + 1);
    const std::string stored = storedFor(kListId, 0);
    // The order was not set by the test: choosing this sort key brings descending with it, hence
    // sort_order:1.
    EXPECT_NE(stored.find("sort_order:1,sort_state:2,"), std::string::npos) << stored;
    // The commas on both sides keep the search from matching a longer id that ends in the same
    // digit, such as 14 or 24.
    EXPECT_NE(stored.find(",4:1,"), std::string::npos) << stored;
    EXPECT_NE(stored.find(",9:1,"), std::string::npos) << stored;
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    EXPECT_EQ(sort->getSortState(), 2);
    EXPECT_TRUE(sort->getFilterState(4) && sort->getFilterState(9));
    EXPECT_FALSE(sort->getFilterState(1));
    // Another list's entry under the same tab stays empty, so deciding here wrote nothing there.
    EXPECT_EQ(storedFor(16507, 0), "");
}

TEST_F(ReinforcementSortTest, EachListAndEachHomeKeepsItsOwnSettings) {
    struct Case {
        int sceneId, homeType, tab, button;
    } const cases[] = {{kListId, 1, 0, 10200}, {kListId, 2, 1, 10201}, {16507, 1, 0, 10202}};
    // The second case differs from the first by tab alone and the third by scene id alone, so each
    // part of the key is tried by itself.
    for (const Case& c : cases) {
        UserState::shared()->setHomeType(c.homeType);
        ReinforcementSortScene* d = open(c.sceneId);
        d->pushFilterButton(c.button);
        decide(d);
    }
    // Each dialog started from nothing: its entry holds its own button only.
    for (const Case& c : cases) {
        const std::string stored = storedFor(c.sceneId, c.tab);
        const int filter = c.button - 10200 + 1;
        for (int f = 1; f <= 3; ++f)
            EXPECT_EQ(stored.find("," + std::to_string(f) + ":1,") != std::string::npos, f == filter)
                << c.sceneId << "_" << c.tab << ": " << stored;
    }
}

TEST_F(ReinforcementSortTest, CancelWritesNothingAndAListNeverConfiguredStartsFromKeyZero) {
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    ReinforcementSortScene* d = open();
    EXPECT_EQ(d->getSortState(), 0);
    EXPECT_FALSE(d->isDescending());
    // With no filter chosen the dialog counts as showing everything.
    EXPECT_TRUE(d->isSelectedAllFilter());
    // Changes both a sort key and a filter, so that cancelling has something of each kind to throw
    // away.
    d->chooseSortKey(3);
    d->pushFilterButton(10210);
    EXPECT_TRUE(d->touchBackPressed());
    settle();
    EXPECT_EQ(running(), list.get());
    EXPECT_EQ(storedFor(kListId, 0), "");
    // The shared object is checked besides the store: the dialog's choices must not have reached
    // it either, or the list would sort by a cancelled key.
    EXPECT_EQ(sort->getSortState(), 0);
    EXPECT_FALSE(sort->isFilterUse());
}

TEST_F(ReinforcementSortTest, DecidingWithoutASortKeyStoresKeyOneAscending) {
    ReinforcementSortScene* d = open();
    // Deciding replaces the missing key by key 1 and also resets the order. Descending is set
    // first so that the stored sort_order:0 cannot simply be the value left over.
    d->setSortState(ReinforcementSortScene::NO_SORT_KEY);
    d->setDescending(true);
    decide(d);
    EXPECT_NE(storedFor(kListId, 0).find("sort_order:0,sort_state:1,"), std::string::npos) << storedFor(kListId, 0);
}

TEST_F(ReinforcementSortTest, TheSubHeaderNamesTheHelperChoice) {
    open();
    GameLayer* subHeader = layer(LayerManager::LAYER_SUB_HEADER);
    auto* title = dynamic_cast<StringLabelList*>(subHeader->getChildByName("subheader_title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getString(), "Helper order");
}

TEST_F(ReinforcementSortTest, TheDialogOpensOnTheTabLastChosenWithTheStoredChoice) {
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    // Key, order and filter are set before setFlgWithSceneID, which puts them under this list's
    // id; the tab number is 0 from resetSort, the same one openSort picks for home type 1.
    sort->setSortState(6);
    sort->setOrderFlg(1);
    sort->setFilterState(44, true);
    sort->setFlgWithSceneID(kListId);
    // True opens the dialog on the filter page, false on the sort page.
    sort->setSelectTab(true);
    ReinforcementSortScene* d = open();
    EXPECT_TRUE(d->isFilterPage());
    EXPECT_EQ(d->getSortState(), 6);
    EXPECT_TRUE(d->isDescending());
    // Filter 44 belongs to button 10263, the second of its range. Its neighbour 43 is checked as
    // well, to catch a choice restored one place off.
    EXPECT_TRUE(d->checkFilterState(44));
    EXPECT_FALSE(d->checkFilterState(43));
    decide(d);
}

}  // namespace
