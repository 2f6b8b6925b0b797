// The dimension banner plates: the banner and its story label, the new
// badge placed by an image it never shows, the story lock by the player's
// units, and the key count of a key area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/BitmapFontFixture.h"
#include "../ui/ControlsFixture.h"
#include "QuestRecords.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "base/AutoreleasePool.h"
#include "lib/anime/SSAnime.h"
#include "lib/cri/FileManager.h"
#include "master/AreaMst.h"
#include "master/MissionMst.h"
#include "master/UnitMst.h"
#include "player/UserItemInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserSwitchInfo.h"
#include "quest/UIPartsDimentionBannerPlate.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {

using questtest::own;
using questtest::named;
using questtest::badgeProject;
using BannerScene = questtest::PartsScene;

// Plates are built against a scene whose layout rectangles are the constants below, and are then
// judged by the child nodes found under their image or layout names. SetUp packs the pictures and
// adds the layouts; the helpers area, mission and unit then put rows into the shared master lists,
// and Create and BuildUI read them. So a test adds its rows before it makes its plate. The lock
// tests reuse the same fixture and add a switch record, which may be absent.
constexpr float kPlateW = 560, kPlateH = 160;
// The new badge and the lock share this corner. Layout rectangles count y down from the top while
// nodes count it up from the bottom, so the expectations subtract from the plate's height: a top
// edge at 10 becomes 160 - 10 = 150.
constexpr float kNewX = 12, kNewY = 10;
constexpr float kKeyX = 400, kKeyY = 110;
constexpr float kNumX = 440, kNumY = 114, kNumW = 90;

// The expected places depend on these sizes: half of 60 by 24 gives the 30 and 12 in the badge's
// position.
const std::vector<controlstest::Picture> kPictures = {{"txt_new.png", 60, 24}, {"gate_icon_lock.png", 40, 44}};

class DimentionBannerPlateTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be asked for
        // again here.
        if (IsSkipped()) return;
        addFrames(kPictures);
        // The badge is checked by its animation name and its place, so the project may load
        // without a texture.
        ss::ResourceManager::setImageLoader([](const std::string&) -> Texture2D* { return nullptr; });
        // The banner and the label differ by 239 and 109, both odd, so centring falls on a half
        // and the tests can tell cutting from rounding up.
        std::vector<critest::Entry> entries = {
            {"spritestudio/common/common.ssbp", badgeProject("new/anime"), "", ""},
            {"banner_story.png", tv2test::solidPNG(540, 150, tv2test::colors::kWhite), "", ""},
            {"label_story.png", tv2test::solidPNG(301, 41, tv2test::colors::kWhite), "", ""},
            {"key_area.png", tv2test::solidPNG(24, 26, tv2test::colors::kWhite), "", ""},
            {"font/common_num20_font.fnt", uitest::digitsFnt(), "", ""},
            {"font/common_num20_font.png", uitest::digitsPagePNG(), "", ""},
        };
        ASSERT_NO_FATAL_FAILURE(world.pack("banners.cpk", entries));
        FileManager::shared()->bindCpkAndWait("banners.cpk");
        scene = new BannerScene();
        LayoutCacheList* layouts = scene->getLayoutCacheList();
        layouts->addLayout("plate_base", Rect(0, 0, kPlateW, kPlateH), 0);
        layouts->addLayout("new_on_plate", Rect(kNewX, kNewY, 60, 24), 0);
        layouts->addLayout("lock_on_plate", Rect(kNewX, kNewY, 40, 44), 0);
        layouts->addLayout("key_icon", Rect(kKeyX, kKeyY, 24, 26), 0);
        // The count is aligned to the right edge of this rectangle, 440 + 90 = 530, not to its
        // left.
        layouts->addLayout("key_num_str", Rect(kNumX, kNumY, kNumW, 20), 0);
    }
    void TearDown() override {
        // The scene and the autoreleased plates go before the base class takes its world down. The
        // image loader is static and would otherwise stay set for the next test.
        if (!IsSkipped()) {
            scene.reset();
            AutoreleasePool::getInstance()->clear();
            ss::ResourceManager::setImageLoader(nullptr);
        }
        controlstest::ControlsFixture::TearDown();
    }
    // The banners are a comma list: the banner first, then the story label or the key image,
    // whichever the display type asks for. The terms hold the story chapter's condition.
    static AreaMst* area(int id, int dispType, const std::string& banners, const std::string& terms = "") {
        auto* a = new AreaMst();
        a->setAreaID(id);
        a->setAreaType(AreaMst::AREA_TYPE_DUNGEON);
        a->setDispType(dispType);
        a->setBannerImg(banners);
        a->setTermsInfo(terms);
        AreaMstList::shared()->addObject(a);
        return a;
    }
    // Costs are a comma list of colon-separated entries. In "40:0:10,20:51:3" the second entry is
    // the item cost and names item 51, whose owned number the plate shows.
    static void mission(int id, int areaId, const std::string& costs) {
        auto* m = new MissionMst();
        m->setMissionID(id);
        m->setAreaID(areaId);
        m->setCostInfo(costs);
        MissionMstList::shared()->addObject(m);
    }
    // The bit is the unit's place in the switch record's hex string, counted from the highest bit
    // of the first digit.
    static void unit(int id, int series, int bit) {
        auto* u = new UnitMst();
        u->setUnitID(id);
        u->setSeriesID(series);
        u->setDictionaryBit(bit);
        UnitMstList::shared()->addObject(u);
        UnitMstList::shared()->onTableReadFinished();
    }
    // Create may refuse and return null, so callers assert the result. A test that must change the
    // part between Create and BuildUI does not use this helper.
    UIPartsDimentionBannerPlate* plate(AreaMst* a) {
        UIPartsDimentionBannerPlate* part = UIPartsDimentionBannerPlate::Create(scene.get(), 1, a);
        if (part) part->BuildUI();
        return part;
    }
    RefPtr<BannerScene> scene;
};

TEST_F(DimentionBannerPlateTest, TheBannerSizesThePlateAndCentresTheStoryLabel) {
    // Both cases name the label image, so the display type alone decides whether it is drawn.
    const struct {
        const char* name;
        int dispType;
        bool label;
    } cases[] = {{"story", AreaMst::DISP_TYPE_STORY_CONDITION, true}, {"plain", 0, false}};
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIPartsDimentionBannerPlate* part = plate(area(id++, c.dispType, "banner_story.png,label_story.png"));
        ASSERT_TRUE(part);
        // 560 by 160 is the plate_base rectangle, not the 540 by 150 of the banner image.
        EXPECT_EQ(part->getContentSize(), Size(kPlateW, kPlateH));
        ASSERT_EQ(named(part, "banner_story.png").size(), 1u);
        EXPECT_EQ(named(part, "banner_story.png")[0]->getPosition(), Vec2(0, kPlateH));
        ASSERT_EQ(named(part, "label_story.png").size(), c.label ? 1u : 0u);
        if (!c.label) continue;
        Node* label = named(part, "label_story.png")[0];
        // (540 - 301) / 2 = 119.5 and (150 - 41) / 2 = 54.5, each cut to its integer part.
        EXPECT_EQ(label->getPosition(), Vec2(119, kPlateH - 54));
        // With the anchor at the top left, the position above is the label's upper left corner:
        // 119 across and 160 - 54 = 106 up.
        EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 1));
    }
}

TEST_F(DimentionBannerPlateTest, AnEmptyBannerNameKeepsTheSizeYetDrawsBadgeAndKeys) {
    // The leading comma leaves the first name empty, and the key image must still be found as the
    // second name.
    AreaMst* a = area(5, AreaMst::DISP_TYPE_KEY_QUEST, ",key_area.png");
    mission(50, 5, "40:0:10,20:51:3");
    own(51, 7);
    UIPartsDimentionBannerPlate* part = UIPartsDimentionBannerPlate::Create(scene.get(), 1, a);
    ASSERT_TRUE(part);
    // The size is set before BuildUI and matches no layout or picture, so a plate that resized
    // itself would show.
    part->setContentSize(Size(11, 13));
    part->BuildUI();
    EXPECT_EQ(part->getContentSize(), Size(11, 13)) << "no banner, no size change";
    ASSERT_TRUE(part->getAnime()) << "a new area: the badge still";
    ASSERT_EQ(named(part, "key_num_str").size(), 1u);
    EXPECT_EQ(static_cast<BitmapLabelEx*>(named(part, "key_num_str")[0])->getString(), "7");
    ASSERT_EQ(named(part, "key_area.png").size(), 1u);
    // The height used is the part's own 13, not the layout's 160, so the icon lands at 13 - 110 =
    // -97.
    EXPECT_EQ(named(part, "key_area.png")[0]->getPosition(), Vec2(kKeyX, 13 - kKeyY));
}

TEST_F(DimentionBannerPlateTest, ANewAreaCentresTheBadgeOnTheUnshownNewImage) {
    AreaMst* fresh = area(1, 0, "banner_story.png");
    mission(10, 1, "");  // never played: the area is new
    UIPartsDimentionBannerPlate* part = plate(fresh);
    ASSERT_TRUE(part);
    ASSERT_TRUE(part->getAnime());
    EXPECT_EQ(part->getAnime()->getAnimeName(), "new/anime");
    EXPECT_EQ(part->getAnime()->getParent(), part);
    // The centre of a 60 by 24 image whose top left is at 12, 10: 12 + 30 = 42 across and 160 - 10
    // - 12 = 138 up.
    EXPECT_EQ(part->getAnime()->getPosition(), Vec2(kNewX + 30, kPlateH - kNewY - 12));
    EXPECT_TRUE(named(part, "txt_new.png").empty()) << "the image only sizes the place";

    // An area seen before carries no badge.
    AreaMst* seen = area(2, 0, "banner_story.png");
    mission(20, 2, "");
    // This record for the area's mission is what takes the badge away; otherwise the area is set
    // up like the first.
    auto* record = new UserClearMissionInfo();
    record->setMissionID(20);
    UserClearMissionInfoList::shared()->addObject(20, record);
    UIPartsDimentionBannerPlate* old = plate(seen);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->getAnime(), nullptr);
}

TEST_F(DimentionBannerPlateTest, TheKeyCountIsRightAlignedAndNeedsAnItemCost) {
    own(51, 1234);
    const struct {
        const char* name;
        const char* costs;
        int dispType;
        const char* count;  // null: no count
    } cases[] = {
        {"key area", "40:0:10,20:51:3", AreaMst::DISP_TYPE_KEY_QUEST, "1234"},
        {"no item cost", "40:0:10", AreaMst::DISP_TYPE_KEY_QUEST, nullptr},
        {"not a key area", "20:51:3", 0, nullptr},
    };
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AreaMst* a = area(id, c.dispType, "banner_story.png,key_area.png");
        mission(id * 10, id, c.costs);
        // In the case without an item cost this second mission does have one, yet no count is
        // expected. In the key area case, reading item 52 would not give 1234.
        mission(id * 10 + 1, id, "20:52:1");  // only the first mission counts
        ++id;
        UIPartsDimentionBannerPlate* part = plate(a);
        ASSERT_TRUE(part);
        const std::vector<Node*> numbers = named(part, "key_num_str");
        ASSERT_EQ(numbers.size(), c.count ? 1u : 0u);
        EXPECT_EQ(named(part, "key_area.png").size(), c.count ? 1u : 0u);
        if (!c.count) continue;
        EXPECT_EQ(static_cast<BitmapLabelEx*>(numbers[0])->getString(), c.count);
        EXPECT_EQ(numbers[0]->getAnchorPoint(), Vec2(1, 1));
        // The anchor is the top right, so the point is 440 + 90 = 530 across and 160 - 114 = 46
        // up, and longer numbers grow to the left.
        EXPECT_EQ(numbers[0]->getPosition(), Vec2(kNumX + kNumW, kPlateH - kNumY));
    }
    // A key area without missions draws nothing of the count.
    UIPartsDimentionBannerPlate* empty = plate(area(9, AreaMst::DISP_TYPE_KEY_QUEST, "banner_story.png,key_area.png"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(named(empty, "key_num_str").empty());
}

// The number before the comma in terms picks the condition: 1 wants every listed series lit, 2
// wants one, and 3 stands for an unknown one, which locks. The unit ids follow each "@". The bits
// are a hex string, used when withRecord is set.
struct LockCase {
    const char* name;
    int dispType;
    const char* terms;
    bool withRecord;
    const char* bits;
    bool locked;
};

// Without this, GoogleTest prints the struct as raw bytes. It is found through the argument's
// namespace, so it has to stay beside LockCase.
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a test class, so the parameter comes in through WithParamInterface rather
// than TestWithParam.
class StoryLockTest : public DimentionBannerPlateTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(StoryLockTest, TheLockFollowsTheChaptersConditionOnTheUnitsBits) {
    const LockCase& c = GetParam();
    // Series 1001 uses bit 0 and series 2001 bit 5. "8" is 1000 and lights bit 0 alone; "84" is
    // 1000 0100 and lights both; "2" is 0010 and lights neither.
    unit(10011, 1001, 0);
    unit(20011, 2001, 5);
    AreaMst* a = area(1, c.dispType, "banner_story.png", c.terms);
    mission(10, 1, "");  // a new area, so the plain badge shows
    RefPtr<UserSwitchInfo> record;
    if (c.withRecord) {
        record = new UserSwitchInfo();
        // The RefPtr holds its own reference, so the one from new is given back, and only after
        // the assignment; before it, the record would be destroyed.
        record->release();
        record->setValue(c.bits);
    }
    // Without a record this passes null, and the chapter is then expected to be open although no
    // bit can be lit.
    UIPartsDimentionStoryBannerPlateWithLock* part =
        UIPartsDimentionStoryBannerPlateWithLock::Create(scene.get(), 1, a, record.get());
    ASSERT_TRUE(part);
    part->BuildUI();
    EXPECT_EQ(part->IsLocked(), c.locked);
    ASSERT_EQ(named(part, "gate_icon_lock.png").size(), c.locked ? 1u : 0u);
    if (c.locked) {
        // The lock has its own offset from the shared corner: 12 + 4 = 16 across and 160 - 10 - 8
        // = 142 up.
        EXPECT_EQ(named(part, "gate_icon_lock.png")[0]->getPosition(), Vec2(kNewX + 4, kPlateH - kNewY - 8));
        EXPECT_EQ(part->getAnime(), nullptr) << "the lock replaces the new badge";
    } else {
        EXPECT_TRUE(part->getAnime()) << "the plain plate's badge";
    }
}

// The case names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoryLockTest,
    ::testing::Values(LockCase{"OneSeriesLacksALitUnit", 2, "1,1@10011:1@20011", true, "8", true},
                      LockCase{"BothSeriesLit", 2, "1,1@10011:1@20011", true, "84", false},
                      LockCase{"AnySeriesLit", 2, "2,1@10011:1@20011", true, "8", false},
                      LockCase{"NoneLit", 2, "2,1@10011:1@20011", true, "2", true},
                      LockCase{"UnknownConditionRefuses", 2, "3,1@10011", true, "FF", true},
                      LockCase{"WithoutASwitchRecord", 2, "1,1@10011:1@20011", false, "", false},
                      LockCase{"NotAStoryArea", 0, "1,1@10011:1@20011", true, "8", false}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST_F(DimentionBannerPlateTest, AStoryChapterWhoseUnitsShareASeriesIsNotCreated) {
    // The first two units differ in id and bit but share series 1001, so a refusal of that pair
    // can only come from the series.
    unit(10011, 1001, 0);
    unit(10012, 1001, 1);
    unit(20011, 2001, 5);
    const struct {
        const char* terms;
        bool created;
    } cases[] = {{"1,1@10011:1@10012", false}, {"1,1@10011:1@99999", false}, {"1,1@10011:1@20011", true}, {"", true}};
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.terms);
        AreaMst* a = area(id++, 2, "banner_story.png", c.terms);
        // The record is null in each case, so creation is decided by the terms: a shared series or
        // the unknown unit 99999 refuses, while empty terms pass.
        UIPartsDimentionStoryBannerPlateWithLock* part =
            UIPartsDimentionStoryBannerPlateWithLock::Create(scene.get(), 1, a, nullptr);
        EXPECT_EQ(part != nullptr, c.created);
    }
}

}  // namespace
