// The arms and arms skill sort dialogs drawn over the demo's layouts: every
// filter button where its group places it, each caption at its kind's cap
// moved down by its area, and the back key storing the choice for the
// opener as closing does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "GLTestContext.h"
#include "RenderTestFixture.h"
#include "common/SaveUtils.h"
#include "constants/LayoutPaths.h"
#include "player/ArmsSortInfo.h"
#include "player/UnitSortInfo.h"
#include "summon/SummonerArmSortScene.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// Opener's scene id given to setParam; it becomes part of the storage key, as in
// unit_sort_filter_key5001_0.
constexpr int kOpener = 5001;

// Returns the non-blank lines of a demo file. A file that can't be opened gives an empty vector
// instead of an error, so the caller has to check for that. Without TV2_TEST_SOURCE_DIR the path
// is relative to the working directory.
std::vector<std::string> demoLayout(const std::string& path) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : "tests") + "/../demo/base/src/" + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

class ArmsSortDrawTest : public dialogtest::DialogFixture {
protected:
    // The GL check comes before any texture is made. Layouts are packed and sprite frames
    // registered here because the tests open the dialogs afterwards and both must be in place by
    // then.
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        TV2_REQUIRE_GL();
        resetSorts();
        std::vector<std::pair<std::string, std::vector<std::string>>> files;
        // Both the normal and the crafting filter layouts are packed, so a dialog in either mode
        // finds its own and the crafting test can tell which one was loaded.
        for (const char* path : {LAYOUT_SORT_FILTER_BASE, LAYOUT_BASE_FILTER_AREA, LAYOUT_ARMS_SORT, LAYOUT_ARMS_FILTER,
                                 LAYOUT_ARMS_CREATE_FILTER, LAYOUT_ARMS_SKILL_SORT, LAYOUT_ARMS_SKILL_FILTER})
            files.emplace_back(path, demoLayout(path));
        for (const auto& [path, lines] : files) ASSERT_FALSE(lines.empty()) << path;
        packLayouts(files);
        // One white 64x32 texture stands behind every frame name, since the tests compare
        // positions and never the picture.
        frame = tv2test::RenderTestFixture::solidTexture(64, 32, tv2test::colors::kWhite);
        ASSERT_TRUE(frame);
        std::vector<std::string> names = {"sort_btn_large1.png", "sort_btn_large2.png", "sort_btn_middle1.png",
                                          "sort_btn_middle2.png", "sort_btn_short1.png", "sort_btn_short2.png",
                                          "sort_btn_square1.png", "sort_btn_square2.png"};
        // Captions come from the groups themselves, in both modes, so a group added later gets its
        // frame without a change here.
        for (bool create : {false, true})
            for (const auto& g : SummonerArmSortScene::groupsFor(create)) names.push_back(g.caption);
        for (const auto& g : SummonerArmSkillSortScene::groups()) names.push_back(g.caption);
        for (const std::string& name : names)
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(frame, Rect(0, 0, 64, 32)),
                                                            name);
    }
    void TearDown() override {
        // TearDown also runs after SetUp has skipped, and in that case no frames were registered.
        if (!IsSkipped()) SpriteFrameCache::getInstance()->removeSpriteFrames();
        resetSorts();
        dialogtest::DialogFixture::TearDown();
    }
    // The sort infos are shared instances that outlive a test, so they are cleared both before and
    // after each one. The casts give the two different types one common pointer type to loop over.
    static void resetSorts() {
        for (SortInfoBase* sort : {static_cast<SortInfoBase*>(UnitStatusSortInfo::shared()),
                                   static_cast<SortInfoBase*>(ArmsSkillSortInfo::shared())}) {
            sort->setFilterState(std::map<int, bool>{});
            sort->setSortState(0);
            sort->setOrderFlg(0);
            sort->setSelectTab(false);
        }
        // The tab number is the last part of the arms dialog's storage key, so 0 here is what
        // makes the back key test read a key ending in _0.
        UnitStatusSortInfo::shared()->setTabNo(0);
    }
    // Every filter button's frame stands where the dialog places it, each
    // group's caption at its cap moved down by the area; the count drawn.
    static int checkDrawn(ArmsSortDialogBase* d) {
        // Returns the number of buttons found so that each test can compare it with its own sum; a
        // missing one fails its expectation and also lowers the count. Only EXPECT is possible
        // here, as gtest's ASSERT macros need a void function, hence the explicit null checks with
        // continue.
        int drawn = 0;
        for (const auto& group : d->filterGroups()) {
            const LayoutCache* area = d->getCacheLayout(group.area);
            // The cap belongs to the kind and not to the group: kind two_right looks up
            // two_right_cap, and the area's y then tells groups of one kind apart.
            const LayoutCache* cap = d->getCacheLayout(group.kind + "_cap");
            EXPECT_TRUE(area && cap) << group.area;
            if (!area || !cap) continue;
            bool captioned = false;
            for (Node* child : layer(d->getFilterScrollLayer())->getChildren()) {
                // Children that are not GameSprites cast to null and are passed over. The caption
                // is recognised by its exact position, not by its image.
                auto* sprite = dynamic_cast<GameSprite*>(child);
                if (sprite && sprite->getPositionUI() ==
                                  Vec2(cap->rect.origin.x, cap->rect.origin.y + area->rect.origin.y))
                    captioned = true;
            }
            EXPECT_TRUE(captioned) << group.area << " has no caption";
            for (int i = 0; i < group.count(); ++i) {
                Rect at;
                EXPECT_TRUE(d->getFilterButtonRect(group.buttonAt(i), at)) << group.area << " " << i;
                // The cache key joins the off image, the scroll layer's number and the button's
                // tag. Many buttons share an image, so the tag is what makes the key unique,
                // ending for instance in _10253.
                const std::string key = group.offImage + "_key" + std::to_string(d->getFilterScrollLayer()) + "_" +
                                        std::to_string(group.buttonAt(i));
                const GameSprite* base = d->getCacheSprite(key, "btn");
                EXPECT_TRUE(base) << group.area << " " << i;
                if (!base) continue;
                EXPECT_EQ(base->getPositionUI(), at.origin) << group.area << " " << i;
                ++drawn;
            }
        }
        return drawn;
    }

    Texture2D* frame = nullptr;
};

// The arms groups' counts: element 7, rarity 5, series 6, the pairs 2 each,
// ranges 5, ratios 3, extra effects 14, leader effects 16.
TEST_F(ArmsSortDrawTest, EveryArmsButtonAndCaptionIsDrawnWhereItsGroupPlacesIt) {
    RefPtr<SummonerArmSortScene> dialog(new SummonerArmSortScene());
    dialog->setParam(3, 12, kOpener);
    ASSERT_TRUE(openOver(dialog.get()));
    // The thirteen groups add up to 84 buttons.
    EXPECT_EQ(checkDrawn(dialog.get()), 7 + 5 + 6 + 2 + 2 + 2 + 5 + 3 + 14 + 5 + 3 + 14 + 16);
}

TEST_F(ArmsSortDrawTest, CraftingModeDrawsItsOwnGroupsOverItsOwnLayout) {
    RefPtr<SummonerArmSortScene> dialog(new SummonerArmSortScene());
    // Set before opening, because the mode decides which filter layout is loaded.
    dialog->setCreateMode(true);
    dialog->setParam(3, 12, kOpener);
    ASSERT_TRUE(openOver(dialog.get()));
    // 82 buttons: the normal 84 less the level and favourite pairs, plus the obtained pair.
    EXPECT_EQ(checkDrawn(dialog.get()), 7 + 5 + 6 + 2 + 2 + 5 + 3 + 14 + 5 + 3 + 14 + 16);
    EXPECT_FALSE(dialog->getCacheLayout("lv_area")) << "the normal filter layout was loaded";
}

TEST_F(ArmsSortDrawTest, EverySkillButtonAndCaptionIsDrawnWhereItsGroupPlacesIt) {
    RefPtr<SummonerArmSkillSortScene> skills(new SummonerArmSkillSortScene());
    skills->setParam(3, 12, kOpener);
    ASSERT_TRUE(openOver(skills.get()));
    // Six buttons on bits 19 to 24 and sixteen on bits 1 to 16.
    EXPECT_EQ(checkDrawn(skills.get()), 6 + 16);
}

TEST_F(ArmsSortDrawTest, TheBackKeyStoresTheChoiceAndReturnsToTheOpener) {
    RefPtr<SummonerArmSortScene> dialog(new SummonerArmSortScene());
    dialog->setParam(3, 12, kOpener);
    ASSERT_TRUE(openOver(dialog.get()));
    // Positions are not keys: the normal list ends 7, 9, 8, so index 8 holds key 9.
    dialog->chooseSortPosition(8);  // key 9
    dialog->pushFilterButton(10253);
    // Nothing may be written while the dialog is open; only leaving it stores the choice.
    EXPECT_EQ(SaveUtils::loadUserDefaults("unit_sort_filter_key5001_0"), "");
    EXPECT_TRUE(dialog->touchBackPressed());
    settle();
    EXPECT_EQ(running(), opener.get());
    const std::string stored = SaveUtils::loadUserDefaults("unit_sort_filter_key5001_0");
    // rfind with position 0 tests for a prefix. The order is 1 because every arms position but the
    // first forces descending.
    EXPECT_EQ(stored.rfind("sort_order:1,sort_state:9,", 0), 0u) << stored;
    // Tag 10253 carries bit 51. The commas on both sides keep entries such as 151:1 from matching.
    EXPECT_NE(stored.find(",51:1,"), std::string::npos) << stored;
}

}  // namespace
