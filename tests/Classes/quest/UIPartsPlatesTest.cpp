// The area plate, the mission plate and the list arrow laid out from their
// layout rectangles: pictures chosen by table, badges by clear state, costs,
// stars and loupe, the sway of the arrow and its touch area, and parts whose
// rectangles the scene never loaded.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "../ui/BitmapFontFixture.h"
#include "../ui/ControlsFixture.h"
#include "QuestRecords.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "base/AutoreleasePool.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FileManager.h"
#include "master/AreaMst.h"
#include "master/MissionMst.h"
#include "player/UserMissionInfo.h"
#include "quest/MissionRequirementScene.h"
#include "quest/UIPartsAreaSelectionPlate.h"
#include "quest/UIPartsListScrollArrow.h"
#include "quest/UIPartsMissionSelectionPlate.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabel.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

using questtest::challenge;
using questtest::played;
using questtest::named;
using questtest::badgeProject;
using PlateScene = questtest::PartsScene;

// Layout rectangles measure y downwards from the top while node positions measure it upwards from
// the bottom, so expected positions are this height minus the layout y. The rectangle at (480, 10)
// is expected at (480, 130). It must match the height of quest_frame_base and of the background
// pictures.
constexpr float kPlateHeight = 140;

// One layout rectangle as the scene would hold it: top-left corner, size, and the id handed to
// addLayout as its last argument.
struct Control {
    const char* name;
    float x, y, w, h;
    int id;
};

// The tests write their expected positions as literals copied from these rows, so moving a
// rectangle means changing the assertions that use it. The loupe at (410, 60) sized 40 by 40, for
// example, gives the touch centre x of 430.
const Control kMissionControls[] = {
    {"quest_frame_base", 0, 0, 600, 140, 0},   {"decoration_frame_large", 0, 0, 600, 140, 0},
    {"quest_complete", 480, 10, 100, 40, 0},   {"mission_name", 20, 10, 400, 30, 24},
    {"condition_0", 20, 60, 40, 40, 0},        {"condition_1", 64, 60, 40, 40, 0},
    {"quest_star_0", 300, 60, 30, 30, 0},      {"quest_star_1", 334, 60, 30, 30, 0},
    {"quest_star_2", 368, 60, 30, 30, 0},      {"loupe", 410, 60, 40, 40, 0},
    {"heart_large", 460, 90, 30, 30, 0},       {"heart_num_label", 494, 94, 60, 20, 0},
    {"sword", 20, 100, 30, 30, 0},             {"sword_num_label", 54, 104, 60, 20, 0},
    {"quest_questbonus", 560, 100, 30, 30, 0}, {"line", 0, 138, 600, 2, 0},
};

// Every picture has a width of its own, so a sprite's width names it.
const std::vector<controlstest::Picture> kPictures = {
    {"quest_frame_bg.png", 600, 140},        {"quest_frame_bg_boss.png", 602, 140},
    {"quest_frame_bg_mystery.png", 603, 140}, {"lab_plate_score.png", 604, 140},
    {"lab_plate_time.png", 605, 140},        {"lab_plate_trial.png", 606, 140},
    {"lab_plate_trial_mark.png", 607, 140},  {"quest_frame_bg_time.png", 608, 140},
    {"quest_frame_bg_turn.png", 609, 140},   {"lab_plate_frame.png", 590, 140},
    {"decoration_frame_large.png", 591, 140}, {"txt_clear.png", 90, 30},
    {"quest_complete.png", 91, 30},          {"quest_star_on.png", 28, 28},
    {"quest_star_off.png", 27, 27},          {"loupe.png", 40, 40},
    {"heart_large.png", 30, 30},             {"lab_orb.png", 31, 31},
    {"sword.png", 29, 29},                   {"quest_masthero.png", 38, 38},
    {"quest_heroimproper.png", 37, 37},      {"quest_mastheroine.png", 36, 36},
    {"arrow_l.png", 40, 60},                 {"arrow_r.png", 41, 60},
};

class UIPartsPlatesTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base SetUp only marks the test and returns here, so this function has to
        // leave by itself before touching resources that were not set up. TearDown tests the same
        // condition.
        if (IsSkipped()) return;
        addFrames(kPictures);
        // No texture is delivered for the animations. The tests look only at an animation's name,
        // parent and position, so the projects need no pictures.
        ss::ResourceManager::setImageLoader([](const std::string&) -> Texture2D* { return nullptr; });
        // Each project carries a different animation name, which is how a test tells the two
        // badges apart. The banner is 200 by 50, unlike the area plate's rectangle, so scaling
        // shows; the key picture's width of 24 is asserted in the cost test.
        std::vector<critest::Entry> entries = {
            {"spritestudio/common/common.ssbp", badgeProject("new/anime"), "", ""},
            {"next.ssbp", badgeProject("next/anime"), "", ""},
            {"banner_area.png", tv2test::solidPNG(200, 50, tv2test::colors::kWhite), "", ""},
            {"key_area.png", tv2test::solidPNG(24, 26, tv2test::colors::kWhite), "", ""},
        };
        entries.push_back({"font/common_num20_font.fnt", uitest::digitsFnt(), "", ""});
        entries.push_back({"font/common_num20_font.png", uitest::digitsPagePNG(), "", ""});
        // A fatal assertion inside pack would return from pack alone. The macro makes SetUp stop
        // as well, so no test goes on to bind an archive that failed to build.
        ASSERT_NO_FATAL_FAILURE(world.pack("plates.cpk", entries));
        // The archive has to be bound before a plate is built, because the animations, the banner
        // and the digit font are found in it by name.
        FileManager::shared()->bindCpkAndWait("plates.cpk");
        scene = new PlateScene();
        for (const Control& c : kMissionControls)
            scene->getLayoutCacheList()->addLayout(c.name, Rect(c.x, c.y, c.w, c.h), c.id);
        // The area plate's only rectangle. The mission plates take theirs from the table above.
        scene->getLayoutCacheList()->addLayout("plate_base", Rect(0, 0, 300, 200), 0);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The scene reference goes first, then the pool lets go of the autoreleased parts, and
            // the image loader is removed after that. The base fixture is torn down last, since
            // the steps before it still use what it set up.
            scene.reset();
            AutoreleasePool::getInstance()->clear();
            ss::ResourceManager::setImageLoader(nullptr);
        }
        controlstest::ControlsFixture::TearDown();
    }
    // Registers the mission in the shared list and also returns it, so a test can still add costs
    // before building a plate. Every mission belongs to area 30, which is why tests that need an
    // area record give it that ID. The extra value 12 is the number later expected in the sword
    // label.
    static MissionMst* mission(int id, int type = 0, int plateKind = 0, int storyType = 0) {
        auto* m = new MissionMst();
        m->setMissionID(id);
        m->setAreaID(30);
        m->setName("Forest Road");
        m->setMissionType(type);
        m->setQuestType(plateKind);
        m->setStoryType(storyType);
        m->setExtraInt2(12);
        MissionMstList::shared()->addObject(m);
        return m;
    }
    // Builds a plate with base layer 4. Costs, challenges, play records and limits must be in
    // place before this call, as the picture is laid out here. A null result is passed on without
    // calling BuildUI, so callers assert it first.
    UIPartsMissionSelectionPlate* plate(MissionMst* m) {
        UIPartsMissionSelectionPlate* part = UIPartsMissionSelectionPlate::Create(scene.get(), m, nullptr, 4);
        if (part) part->BuildUI();
        return part;
    }
    // Looks at direct children only; an animation attached deeper in the tree is not returned.
    static std::vector<SSAnime*> animes(Node* parent) {
        std::vector<SSAnime*> out;
        for (Node* child : parent->getChildren()) {
            if (auto* a = dynamic_cast<SSAnime*>(child)) out.push_back(a);
        }
        return out;
    }
    // A layout rectangle's top-left on the plate's background.
    static Vec2 at(float x, float y) { return Vec2(x, kPlateHeight - y); }

    RefPtr<PlateScene> scene;
};

// ---------------------------------------------------------------- mission plate

struct BackgroundCase {
    const char* name;
    int type, plateKind;
    // Widths stand for pictures: 604 is lab_plate_score.png, and a frame of 590 or 591 is the
    // laboratory frame or the decoration frame.
    float backgroundWidth, frameWidth;
};

// Googletest finds this by argument-dependent lookup and prints the case name on failure instead
// of the struct's raw bytes.
void PrintTo(const BackgroundCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from the googletest base class, so the parameter is mixed in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class PlateBackgroundTest : public UIPartsPlatesTest, public ::testing::WithParamInterface<BackgroundCase> {};

// The mission type is tried first: type 11 with kind 3 gives width 604, although kind 3 gives 602
// under type 0. Type 1 does not decide by itself, so with kind 4 the kind's picture of width 603
// is used.
TEST_P(PlateBackgroundTest, TheMissionTypeThenThePlateKindChooseTheBackground) {
    const BackgroundCase& c = GetParam();
    UIPartsMissionSelectionPlate* part = plate(mission(1, c.type, c.plateKind));
    ASSERT_TRUE(part);
    GameSprite* background = part->getBackground();
    ASSERT_TRUE(background);
    EXPECT_EQ(background->getContentSize().width, c.backgroundWidth);
    EXPECT_EQ(part->getContentSize().width, c.backgroundWidth) << "the plate takes the background's size";
    const std::string frame = c.frameWidth == 590 ? "lab_plate_frame.png" : "decoration_frame_large.png";
    // The count is asserted before the element is read, because indexing an empty vector would be
    // undefined behaviour. The other tests keep the same order.
    ASSERT_EQ(named(background, frame).size(), 1u);
    EXPECT_EQ(named(background, frame)[0]->getContentSize().width, c.frameWidth);
    EXPECT_EQ(named(background, frame)[0]->getPosition(), at(0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlateBackgroundTest,
    ::testing::Values(BackgroundCase{"ScoreWhateverTheKind", 11, 3, 604, 590},
                      BackgroundCase{"TimeLaboratory", 12, 0, 605, 590},
                      BackgroundCase{"Boss", 0, 3, 602, 591}, BackgroundCase{"Mystery", 1, 4, 603, 591},
                      BackgroundCase{"Trial", 0, 5, 606, 591}, BackgroundCase{"TrialMark", 0, 6, 607, 591},
                      BackgroundCase{"TimeLimit", 0, 7, 608, 591}, BackgroundCase{"TurnLimit", 0, 8, 609, 591},
                      BackgroundCase{"Plain", 0, 0, 600, 591}),
    [](const ::testing::TestParamInfo<BackgroundCase>& info) { return std::string(info.param.name); });

// With no play record, story type 1 gives the "next" animation and type 0 the "new" one. With a
// clear record the animation gives way to a still picture, which depends on whether a challenge is
// left open.
TEST_F(UIPartsPlatesTest, TheBadgeFollowsTheMissionsClearState) {
    UIPartsMissionSelectionPlate* next = plate(mission(1, 0, 0, 1));
    ASSERT_TRUE(next && next->getAnime());
    EXPECT_EQ(next->getAnime()->getAnimeName(), "next/anime");
    EXPECT_EQ(next->getAnime()->getParent(), next->getBackground());
    EXPECT_EQ(next->getAnime()->getPosition(), Vec2(60, kPlateHeight - 4));

    UIPartsMissionSelectionPlate* fresh = plate(mission(2));
    ASSERT_TRUE(fresh && fresh->getAnime());
    EXPECT_EQ(fresh->getAnime()->getAnimeName(), "new/anime");
    EXPECT_EQ(fresh->getAnime()->getPosition(), Vec2(54, kPlateHeight - 6));

    // Mission 3 has a challenge that its record does not list as done, so it counts as cleared
    // only. Mission 4 gets the same record but has no challenge, so nothing is left open and it
    // counts as complete.
    challenge(3, 1);
    played(3, "1");
    UIPartsMissionSelectionPlate* cleared = plate(mission(3));
    played(4, "1");
    UIPartsMissionSelectionPlate* complete = plate(mission(4));
    // Both tuples must deduce to the same type for the braced list to form an initializer_list, so
    // the two plates are held as the same pointer type and the pictures as plain C strings.
    for (auto [part, image, other] : {std::tuple{cleared, "txt_clear.png", "quest_complete.png"},
                                      std::tuple{complete, "quest_complete.png", "txt_clear.png"}}) {
        ASSERT_TRUE(part);
        EXPECT_EQ(part->getAnime(), nullptr) << image;
        ASSERT_EQ(named(part->getBackground(), image).size(), 1u) << image;
        EXPECT_EQ(named(part->getBackground(), image)[0]->getPosition(), at(480, 10));
        EXPECT_TRUE(named(part->getBackground(), other).empty());
    }
}

TEST_F(UIPartsPlatesTest, TwoCostsDrawBothIconsAndBothAmountsAtTheSamePlaces) {
    auto* area = new AreaMst();
    area->setAreaID(30);
    // The second name in the list is the key picture, and the second cost below is drawn with it.
    // The plate gets here through the mission's area ID of 30.
    area->setBannerImg("banner_area.png,key_area.png");
    AreaMstList::shared()->addObject(area);
    MissionMst* m = mission(1);
    // Costs are separated by commas and the last number of each is the amount shown: 10 beside the
    // heart and 3 beside the key.
    m->setCostInfo("40:0:10,20:51:3");
    UIPartsMissionSelectionPlate* part = plate(m);
    ASSERT_TRUE(part);
    Node* background = part->getBackground();
    ASSERT_EQ(named(background, "heart_large.png").size(), 1u);
    EXPECT_EQ(named(background, "heart_large.png")[0]->getPosition(), at(460, 90));
    ASSERT_EQ(named(background, "key_area.png").size(), 1u);
    // The key is shifted from the heart's corner: (460, 90) in the layout becomes (460, 50) on the
    // plate, and the offset makes it (456, 60).
    EXPECT_EQ(named(background, "key_area.png")[0]->getPosition(), at(460, 90) + Vec2(-4, 10));
    EXPECT_EQ(named(background, "key_area.png")[0]->getContentSize().width, 24);
    const std::vector<Node*> numbers = named(background, "heart_num_label");
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(static_cast<BitmapLabelEx*>(numbers[0])->getString(), "10");
    EXPECT_EQ(static_cast<BitmapLabelEx*>(numbers[1])->getString(), "3") << "the second drawn over the first";
    EXPECT_EQ(numbers[0]->getPosition(), numbers[1]->getPosition());
    EXPECT_EQ(numbers[0]->getPosition(), at(494, 94));
    ASSERT_EQ(named(background, "sword_num_label").size(), 1u);
    EXPECT_EQ(static_cast<BitmapLabelEx*>(named(background, "sword_num_label")[0])->getString(), "12");
}

// The cost drops to 0 only when both conditions hold: the plate kind is 5 or 6, and each of the
// two challenges is done. Kind 5 with one of two done still shows 10, and so does kind 0 with both
// done.
TEST_F(UIPartsPlatesTest, ATrialMissionWithEveryChallengeCompleteCostsNothing) {
    const struct {
        int plateKind;
        const char* challenges;
        const char* shown;
    } cases[] = {{5, "1,2", "0"}, {6, "1,2", "0"}, {5, "1", "10"}, {0, "1,2", "10"}};
    // Each case takes its own mission ID, since missions, challenges and records stay in the
    // shared lists for the whole test and would otherwise mix.
    int id = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.plateKind) + " " + c.challenges);
        MissionMst* m = mission(id, 0, c.plateKind);
        m->setCostInfo("40:0:10");
        challenge(id, 1);
        challenge(id, 2);
        // The last argument lists the numbers of the finished challenges, separated by commas.
        played(id, "1", c.challenges);
        UIPartsMissionSelectionPlate* part = plate(m);
        ASSERT_TRUE(part);
        const std::vector<Node*> numbers = named(part->getBackground(), "heart_num_label");
        ASSERT_EQ(numbers.size(), 1u);
        EXPECT_EQ(static_cast<BitmapLabelEx*>(numbers[0])->getString(), c.shown);
        ++id;
    }
}

TEST_F(UIPartsPlatesTest, StarsAndTheLoupeCameWithChallengesOnly) {
    UIPartsMissionSelectionPlate* none = plate(mission(1));
    ASSERT_TRUE(none);
    EXPECT_TRUE(named(none->getBackground(), "loupe.png").empty());
    EXPECT_TRUE(named(none->getBackground(), "quest_star_off.png").empty());
    EXPECT_EQ(none->getLoupeTouchNode(), nullptr);

    challenge(2, 1);
    UIPartsMissionSelectionPlate* one = plate(mission(2));
    ASSERT_TRUE(one);
    ASSERT_EQ(named(one->getBackground(), "quest_star_off.png").size(), 1u);
    EXPECT_EQ(named(one->getBackground(), "quest_star_off.png")[0]->getPosition(), at(300, 60));
    ASSERT_EQ(named(one->getBackground(), "loupe.png").size(), 1u);
    Node* touch = one->getLoupeTouchNode();
    ASSERT_TRUE(touch);
    // The touch node is larger than the picture but keeps its centre: 40 times 1.5 is 60, the
    // middle x is 410 + 20 = 430, and the middle y is 140 - (60 + 20) = 60.
    EXPECT_EQ(touch->getContentSize(), Size(60, 60)) << "1.5 times the loupe";
    EXPECT_EQ(touch->getBoundingBox().getMidX(), 430);
    EXPECT_EQ(touch->getBoundingBox().getMidY(), kPlateHeight - 80);
    EXPECT_TRUE(ccsutil::node::getTouchComponent(touch));

    for (int n = 1; n <= 3; ++n) challenge(3, n);
    // Only challenge 2 is done, and the clear text is empty. The lit star must therefore stand in
    // the second place, at x 334, rather than fill up from the left, and it must not depend on the
    // mission being cleared.
    played(3, "", "2");
    UIPartsMissionSelectionPlate* three = plate(mission(3));
    ASSERT_TRUE(three);
    ASSERT_EQ(named(three->getBackground(), "quest_star_on.png").size(), 1u);
    EXPECT_EQ(named(three->getBackground(), "quest_star_on.png")[0]->getPosition(), at(334, 60));
    EXPECT_EQ(named(three->getBackground(), "quest_star_off.png").size(), 2u);
}

TEST_F(UIPartsPlatesTest, TheLoupesTapPushesTheRequirementScreenWithThePlatesBaseLayer) {
    challenge(2, 1);
    MissionMst* m = mission(2);
    // Built by hand with layer 5 instead of the helper's 4, so that the mask layer of 6 checked
    // below follows from the value given here.
    UIPartsMissionSelectionPlate* part = UIPartsMissionSelectionPlate::Create(scene.get(), m, nullptr, 5);
    ASSERT_TRUE(part);
    part->BuildUI();
    ASSERT_TRUE(part->getLoupeTouchNode());
    TouchComponent* touch = ccsutil::node::getTouchComponent(part->getLoupeTouchNode());
    ASSERT_TRUE(touch && touch->onTap);
    EXPECT_EQ(scene->getChangecSceneInstance(), nullptr);
    touch->onTap();
    // The cast gives null both when no scene was pushed and when a scene of another class was, so
    // the one assertion after it covers both.
    auto* pushed = dynamic_cast<MissionRequirementScene*>(scene->getChangecSceneInstance());
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->getMission(), m);
    EXPECT_EQ(pushed->getMaskLayer(), 6) << "base layer 5 plus one";
    EXPECT_EQ(pushed->getSubHeaderOffset(), 175.0f);
}

// The layout has two condition rectangles, at x 20 and 64. The icons are expected 4 to the left of
// them, at 16 and 60, and the third limit draws nothing.
TEST_F(UIPartsPlatesTest, DeckLimitsShowAtMostTwoMovedLeft) {
    MissionMst* m = mission(1);
    auto* terms = new MissionTermsMst();
    terms->setMissionID(1);
    // The limits are set through the table of field keys. The assertion stops the test if the key
    // is not accepted; otherwise the plate would have no limits to draw.
    ASSERT_TRUE(MissionTermsMstList::keyTable().fields.apply(*terms, "v5yn07L3", "1,2,3"));
    MissionTermsMstList::shared()->addObject(1, terms);
    UIPartsMissionSelectionPlate* part = plate(m);
    ASSERT_TRUE(part);
    ASSERT_EQ(named(part->getBackground(), "quest_masthero.png").size(), 1u);
    EXPECT_EQ(named(part->getBackground(), "quest_masthero.png")[0]->getPosition(), at(16, 60));
    ASSERT_EQ(named(part->getBackground(), "quest_heroimproper.png").size(), 1u);
    EXPECT_EQ(named(part->getBackground(), "quest_heroimproper.png")[0]->getPosition(), at(60, 60));
    EXPECT_TRUE(named(part->getBackground(), "quest_mastheroine.png").empty());
}

TEST_F(UIPartsPlatesTest, MissingRectanglesPlaceNothingForThemAndNeverCrash) {
    // A scene of its own, with no rectangles added, instead of the fixture's filled one.
    RefPtr<PlateScene> bare = new PlateScene();
    UIPartsMissionSelectionPlate* empty = UIPartsMissionSelectionPlate::Create(bare.get(), mission(1), nullptr, 4);
    ASSERT_TRUE(empty);
    empty->BuildUI();
    EXPECT_EQ(empty->getBackground(), nullptr);
    EXPECT_TRUE(empty->getChildren().empty());
    // The area is null as well as its rectangle being absent, and the part must still be created
    // and built without children.
    UIPartsAreaSelectionPlate* area = UIPartsAreaSelectionPlate::Create(bare.get(), nullptr);
    ASSERT_TRUE(area);
    area->BuildUI();
    EXPECT_TRUE(area->getChildren().empty());

    // With this one rectangle the background exists, but the stars, loupe, costs and name still
    // have none. The badge may appear all the same, because it is placed at fixed points on the
    // background.
    bare->getLayoutCacheList()->addLayout("quest_frame_base", Rect(0, 0, 600, 140), 0);
    challenge(2, 1);
    MissionMst* m = mission(2);
    m->setCostInfo("40:0:10");
    UIPartsMissionSelectionPlate* partial = UIPartsMissionSelectionPlate::Create(bare.get(), m, nullptr, 4);
    ASSERT_TRUE(partial);
    partial->BuildUI();
    ASSERT_TRUE(partial->getBackground());
    EXPECT_TRUE(partial->getBackground()->getChildren().size() <= 1u) << "at most the badge animation";
    EXPECT_EQ(partial->getLoupeTouchNode(), nullptr);
}

// ---------------------------------------------------------------- area plate

TEST_F(UIPartsPlatesTest, TheAreaPlateShowsItsBannerAndTheBadgeOfItsState) {
    auto* top = new AreaMst();
    top->setAreaID(1);
    top->setAreaType(3);
    top->setBannerImg("banner_area.png,key_area.png");
    AreaMstList::shared()->addObject(top);
    auto* dungeon = new AreaMst();
    dungeon->setAreaID(30);
    dungeon->setAreaType(100);
    // The missions sit in area 30, while the plate is built for area 1. The badge therefore has to
    // be found through this parent link.
    dungeon->setParentAreaID(1);
    AreaMstList::shared()->addObject(dungeon);
    // Without a record the story type picks the animation, as on the mission plate. With a record
    // there is none, whether or not the clear text is set.
    const struct {
        const char* name;
        int storyType;
        bool hasRecord;
        const char* clearText;
        const char* anime;
        Vec2 point;
    } cases[] = {
        {"next", 1, false, "", "next/anime", Vec2(40, 170)},
        {"new", 0, false, "", "new/anime", Vec2(32, 170)},
        {"cleared", 0, true, "1", nullptr, Vec2()},
        {"seen", 0, true, "", nullptr, Vec2()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The shared lists outlive each round, so the mission and record of the previous case are
        // removed first; a leftover record would change the state of the next one.
        MissionMstList::shared()->removeAllObjects();
        UserClearMissionInfoList::shared()->removeAllObjects();
        challenge(1, 1);  // a cleared mission is complete only once its challenge is
        mission(1, 0, 0, c.storyType);
        if (c.hasRecord) played(1, c.clearText);
        UIPartsAreaSelectionPlate* part = UIPartsAreaSelectionPlate::Create(scene.get(), top);
        ASSERT_TRUE(part);
        part->BuildUI();
        EXPECT_EQ(part->getContentSize(), Size(300, 200));
        ASSERT_TRUE(part->getPicture());
        // The banner of 200 by 50 is stretched to fill the plate, 1.5 times across and 4 times up,
        // without keeping its proportions.
        EXPECT_EQ(part->getPicture()->getScaledWidth(), 300);
        EXPECT_EQ(part->getPicture()->getScaledHeight(), 200);
        EXPECT_EQ(part->getPicture()->getPosition(), Vec2(0, 200));
        if (!c.anime) {
            EXPECT_EQ(part->getAnime(), nullptr);
            // Checked besides the accessor, so that an animation added as a child but not
            // remembered by the plate would also be noticed.
            EXPECT_TRUE(animes(part).empty());
            continue;
        }
        ASSERT_TRUE(part->getAnime());
        EXPECT_EQ(part->getAnime()->getAnimeName(), c.anime);
        EXPECT_EQ(part->getAnime()->getParent(), part);
        EXPECT_EQ(part->getAnime()->getPosition(), c.point);
    }
}

TEST_F(UIPartsPlatesTest, APlatesAnimationLeavesTheListWithThePlate) {
    mission(1, 0, 0, 1);
    UIPartsMissionSelectionPlate* part = plate(MissionMstList::shared()->getObjectWithMissionID(1));
    ASSERT_TRUE(part && part->getAnime());
    // This reference keeps the animation alive after the plate is gone, so its leaving the list
    // cannot be explained by its own destruction.
    RefPtr<SSAnime> anime = part->getAnime();
    const size_t before = SSAnimeList::shared()->getSize();
    ASSERT_GE(before, 1u);
    // The plate was never added to a parent, so emptying the pool drops it. The list is counted
    // only after an update, which gives it a pass in which to let the entry go.
    AutoreleasePool::getInstance()->clear();  // the plate goes
    SSAnimeList::shared()->update(0);
    EXPECT_EQ(SSAnimeList::shared()->getSize(), before - 1);
}

// ---------------------------------------------------------------- list arrow

TEST_F(UIPartsPlatesTest, ArrowTypesChooseTheImageAndDirection) {
    // Types 0 and 1 point left with the 40 wide picture, 2 and 3 point right with the 41 wide one.
    // The sway test further down shows what separates the two types of each pair.
    const struct {
        int type;
        float width;
        Vec2 direction;
    } cases[] = {{0, 40, {-1, 0}}, {1, 40, {-1, 0}}, {2, 41, {1, 0}}, {3, 41, {1, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        UIPartsListScrollArrow* arrow = UIPartsListScrollArrow::create(scene.get(), c.type, Size(0, 0));
        ASSERT_TRUE(arrow);
        arrow->BuildUI();
        EXPECT_EQ(arrow->getContentSize(), Size(c.width, 60));
        EXPECT_EQ(arrow->getDirection(), c.direction);
    }
    // The values just past either end of the range, and one far outside it, give null from create
    // itself, before any layout.
    for (int type : {4, -1, 99}) EXPECT_EQ(UIPartsListScrollArrow::create(scene.get(), type, Size(0, 0)), nullptr);
}

TEST_F(UIPartsPlatesTest, TheTouchAreaIsCentredOnTheArrowAndItsOwnImageWhenSizeless) {
    // One zero side is enough to fall back to the picture's size, so 100 by 0 gives 40 by 60. A
    // full size is centred on the arrow: (40 - 100) / 2 = -30 and (60 - 80) / 2 = -10.
    const struct {
        Size given;
        Size area;
        Vec2 origin;
    } cases[] = {{{0, 0}, {40, 60}, {0, 0}}, {{100, 0}, {40, 60}, {0, 0}}, {{100, 80}, {100, 80}, {-30, -10}}};
    for (const auto& c : cases) {
        UIPartsListScrollArrow* arrow = UIPartsListScrollArrow::create(scene.get(), 0, c.given);
        ASSERT_TRUE(arrow);
        arrow->BuildUI();
        ASSERT_TRUE(arrow->getTouchArea());
        EXPECT_EQ(arrow->getTouchArea()->getContentSize(), c.area);
        EXPECT_EQ(arrow->getTouchArea()->getPosition(), c.origin);
        EXPECT_EQ(arrow->getTouchArea()->getAnchorPoint(), Vec2(0, 0));
        TouchComponent* touch = ccsutil::node::getTouchComponent(arrow->getTouchArea());
        ASSERT_TRUE(touch);
        ASSERT_TRUE(touch->onTap);
        touch->onTap();  // nothing set yet: nothing happens
        int taps = 0;
        // Set after BuildUI and after the touch handler was fetched, yet the same handler must
        // reach it. The handler therefore has to look the callback up at the time of the tap.
        arrow->SetCallBackOnClick([&] { ++taps; });
        touch->onTap();
        EXPECT_EQ(taps, 1);
    }
}

TEST_F(UIPartsPlatesTest, SwayingArrowsMoveOutWaitAndComeBackForEver) {
    openLayers();
    const struct {
        int type;
        // The sway runs against the direction the arrow points: type 1 points left and moves to
        // +10, type 3 points right and moves to -10. Types 0 and 2 stand still, so each expected
        // value becomes 0.
        float sign;  // of the sway
    } cases[] = {{1, 1}, {3, -1}, {0, 0}, {2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        UIPartsListScrollArrow* arrow = UIPartsListScrollArrow::create(scene.get(), c.type, Size(0, 0));
        ASSERT_TRUE(arrow);
        arrow->BuildUI();
        // Actions advance only on nodes in the running scene, so the arrow is put on an open layer
        // before frames are stepped.
        layer(LayerManager::LAYER_WINDOW_FIRST)->addChild(arrow);
        GameSprite* image = arrow->getArrowSprite();
        ASSERT_TRUE(image);
        // Sampled at 0.3 s (out), 0.6 s (waited), 0.9 s (back) and 1.2 s (out again).
        const float expected[] = {10 * c.sign, 10 * c.sign, 0, 10 * c.sign};
        for (float x : expected) {
            // 18 frames at 60 per second make the 0.3 s between samples. The tolerance of 0.75
            // allows for a sample landing slightly beside the end of a move, and the fourth sample
            // shows that the cycle starts again.
            stepFrames(18);
            EXPECT_NEAR(image->getPositionX(), x, 0.75f);
            EXPECT_EQ(image->getPositionY(), 0);
        }
        // Takes the arrow off the shared layer so that it does not go on swaying during the next
        // case. Neither it nor its sprite may be used after this, since the layer may have held
        // the last reference.
        arrow->removeFromParent();
    }
}

}  // namespace
