// A summoner's illustration over real pictures: the face and foot placement,
// the detail fall-back, the screen kind's placement, the mirror, the
// two-file stack, and a look without an image set; and the summoner's
// dot figures.
#include <gtest/gtest.h>

#include <string>

#include "../lib/cri/CriWorld.h"
#include "../ui/ControlsFixture.h"
#include "../ui/ViewEventsScene.h"
#include "ArmsRecords.h"
#include "GameWorld.h"
#include "constants/ViewMessages.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/cri/FileManager.h"
#include "master/ArmsMst.h"
#include "player/UnitStatusInfo.h"
#include "player/UserSummonerInfo.h"
#include "player/UserTeamInfo.h"
#include "rules/SummonerIllustView.h"
#include "rules/UnitDotView.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

constexpr int kLayer = 10;
constexpr int kImage = 31;
// The point of the screen that a picture's face or foot point has to land on. With a face point of
// (120,80) at scale 1.0 the picture's top left corner is expected at (300 - 120, 370 - 80) =
// (180,290).
const Vec2 kBase(300, 370);

// The tests look at sizes and positions and not at pixels, so one colour serves both pictures;
// width and height feed the expected rectangles.
std::string png(int w, int h) { return tv2test::solidPNG(w, h, Color4B(10, 200, 30, 255)); }

// Gives each test two packed pictures and open game layers, while the arms image rows are added by
// the tests themselves. A view is created from such a row and then asked for its offset, scale,
// sprites and rectangle.
class SummonerIllustViewTest : public tv2test::GameRenderSceneFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderSceneFixture::SetUp();
        // A skip raised in the base SetUp returns from that function only, so this one must stop
        // by itself before it uses the scene.
        if (IsSkipped()) return;
        // A fatal failure inside open() would otherwise leave just open(); the macro makes SetUp
        // return as well.
        ASSERT_NO_FATAL_FAILURE(world.open());
        // The two pictures differ in width and in height, so an expected number tells which one
        // was used: stacked they are 60 + 30 = 90 high, and mirrored the wider one, 50, decides
        // the left edge.
        world.pack("unit.cpk", {{"summoner_full_a.png", png(40, 60), "", ""},
                                {"summoner_full_b.png", png(50, 30), "", ""}});
        FileManager::shared()->bindCpkAndWait("unit.cpk");
        tv2test::GameWorld::openLayers(scene);
    }
    // GoogleTest calls TearDown after a skipped SetUp too, hence the guard. The layers are closed
    // before the archives, and the base fixture comes last because the layers were opened on its
    // scene.
    void TearDown() override {
        if (!IsSkipped()) {
            tv2test::GameWorld::closeLayers();
            world.close();
        }
        tv2test::GameRenderSceneFixture::TearDown();
    }
    // Adds a row for arms 100 and returns it, so that a test can go on changing it after it is in
    // the list. An empty face or foot string is not written at all, which leaves the row as a new
    // record has it.
    static ArmsImageMst* addImage(int id, const std::string& face, const std::string& foot,
                                  const std::string& second = "") {
        auto* image = new ArmsImageMst();
        image->setArmsImgID(id);
        image->setArmsID(100);
        image->setFullImg1("summoner_full_a.png");
        image->setFullImg2(second);
        if (!face.empty()) image->setFaceDispStatus(face);
        if (!foot.empty()) image->setFootDispStatus(foot);
        ArmsImageMstList::shared()->addObject(image);
        return image;
    }
    // The status string holds x, y and a scale in percent. The row counts only for a view whose
    // settings have this scene type as their display mode.
    static void addPlacement(int imageId, int sceneType, const std::string& status) {
        auto* placement = new ArmsImgDispPosMst();
        placement->setArmsImgID(imageId);
        placement->setDispStatus(status);
        placement->setSceneType(sceneType);
        ArmsImgDispPosMstList::shared()->addObject(placement);
    }
    // The defaults, mode 0 and no mirror, give the plain placement, so a test names only what it
    // varies.
    static RefPtr<UnitIllustSettings> settingsOf(float scale, int anchor, int mode = 0, bool flip = false) {
        RefPtr<UnitIllustSettings> settings(UnitIllustSettings::create());
        settings->setScale(scale);
        settings->setDispAnchor(anchor);
        settings->setDispMode(mode);
        settings->setFlipX(flip);
        return settings;
    }
    static GameLayer* layer() { return LayerManager::getInstance()->get(kLayer); }

    critest::CriWorld world;
};

// The placement rules, one case each. The view picks a point and a scale from the row's strings,
// then sets the sprite so that the scaled point falls on kBase.
TEST_F(SummonerIllustViewTest, TheFaceOrFootPointLandsOnTheBasePosition) {
    struct Case {
        const char* what;
        std::string face, foot, base, detail;
        float scale;
        int anchor;
        std::string placement;  // for scene type 3
        int mode;
        Vec2 expectedOffset;
        float expectedScale;
    };
    // Scales in the strings are percentages. Face "120,80,50" with settings scale 2.0 gives 0.5 *
    // 2.0 = 1.0. Without face data the offset is base plus detail, (5 + 10, 6 + 20) = (15,26), and
    // the scale is the detail's 1.5 alone, even though foot data is there. Placement "20,10,50" is
    // subtracted from the point, (120 - 20, 80 - 10) = (100,70), and halves the scale to 0.5.
    const Case cases[] = {
        {"the face point at the face scale times the settings'", "120,80,50", "40,200,100", "", "", 2.0f, 0, "", 0,
         Vec2(120, 80), 1.0f},
        {"anchor 1: the foot point and scale", "120,80,50", "40,200,100", "", "", 2.0f, 1, "", 0, Vec2(40, 200),
         2.0f},
        {"any other anchor: the face", "120,80,50", "40,200,100", "", "", 2.0f, 5, "", 0, Vec2(120, 80), 1.0f},
        {"no face data: base plus detail, the detail scale only", "", "40,200,100", "5,6", "10,20,150", 2.0f, 0, "",
         0, Vec2(15, 26), 1.5f},
        {"the scene type's placement moves and scales", "120,80,50", "", "", "", 2.0f, 0, "20,10,50", 3,
         Vec2(100, 70), 0.5f},
        {"a placement of another scene type is passed over", "120,80,50", "", "", "", 2.0f, 0, "20,10,50", 4,
         Vec2(120, 80), 1.0f},
        {"a face status without scale reads 1.0", "12,8", "", "", "", 0.5f, 0, "", 0, Vec2(12, 8), 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case uses the same image id, so a row or placement left over from the case before
        // could be found in place of the new one.
        ArmsImageMstList::shared()->removeAllObjects();
        ArmsImgDispPosMstList::shared()->removeAllObjects();
        ArmsImageMst* image = addImage(kImage, c.face, c.foot);
        if (!c.base.empty()) image->setBaseImgPos(c.base);
        if (!c.detail.empty()) image->setDetailImgPos(c.detail);
        // The placement is always stored for scene type 3. The case with mode 4 therefore has a
        // row for its image that must not match.
        if (!c.placement.empty()) addPlacement(kImage, 3, c.placement);
        RefPtr<UnitIllustSettings> settings = settingsOf(c.scale, c.anchor, c.mode);
        RefPtr<SummonerIllustView> view(SummonerIllustView::create(kLayer, image, kBase, settings.get(), 1));
        EXPECT_EQ(view->getDispOffset(), c.expectedOffset);
        EXPECT_FLOAT_EQ(view->getDispScale(), c.expectedScale);
        // Two cases store a placement, but only the one whose mode equals the row's scene type may
        // report it.
        EXPECT_EQ(view->getDispPosMst() != nullptr, c.mode == 3);
        GameSprite* sprite = view->getSprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getParent(), layer());
        EXPECT_FLOAT_EQ(sprite->getScale(), c.expectedScale);
        // With this anchor the position is the picture's top left corner, which the sums below
        // rely on.
        EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
        const Vec2 at = sprite->getPositionUI();
        // The offset is in picture pixels and has to be scaled before it is subtracted. In the
        // placement case that is 300 - 100 * 0.5 = 250 and 370 - 70 * 0.5 = 335.
        EXPECT_FLOAT_EQ(at.x, kBase.x - c.expectedOffset.x * c.expectedScale);
        EXPECT_FLOAT_EQ(at.y, kBase.y - c.expectedOffset.y * c.expectedScale);
        const Rect rect = view->getImageRect();
        EXPECT_FLOAT_EQ(rect.size.width, 40 * c.expectedScale);
        EXPECT_FLOAT_EQ(rect.size.height, 60 * c.expectedScale);
        EXPECT_EQ(view->getSpriteList().size(), 1u) << "a one-file image";
        EXPECT_EQ(view->getLowerSprite(), nullptr);
        // The sprite is a child of the shared layer, so it is taken off before the next case puts
        // its own there.
        sprite->removeFromParent();
    }
}

// Two views of one row, alike but for the mirror flag, are compared through their rectangles. The
// picture is 40 wide and its face point is 10 from the left edge.
TEST_F(SummonerIllustViewTest, AMirroredPictureSwapsSidesAroundTheBasePosition) {
    const ArmsImageMst* image = addImage(kImage, "10,20,100", "");
    RefPtr<UnitIllustSettings> plain = settingsOf(1.0f, 0);
    RefPtr<SummonerIllustView> straight(SummonerIllustView::create(kLayer, image, kBase, plain.get(), 1));
    RefPtr<UnitIllustSettings> flipped = settingsOf(1.0f, 0, 0, true);
    RefPtr<SummonerIllustView> mirror(SummonerIllustView::create(kLayer, image, kBase, flipped.get(), 1));
    ASSERT_NE(straight->getSprite(), nullptr);
    ASSERT_NE(mirror->getSprite(), nullptr);
    EXPECT_FALSE(straight->getSprite()->isFlippedX());
    EXPECT_TRUE(mirror->getSprite()->isFlippedX());
    const Rect a = straight->getImageRect();
    const Rect b = mirror->getImageRect();
    // Straight, the left edge is 300 - 10 = 290. Mirrored it is 300 - 40 + 10 = 270, so the right
    // edge lies at 310, again 10 from the base position.
    EXPECT_FLOAT_EQ(a.origin.x, 290);
    EXPECT_FLOAT_EQ(b.origin.x, 270) << "the width first, the offset mirrored";
    EXPECT_FLOAT_EQ(kBase.x - a.origin.x, b.origin.x + b.size.width - kBase.x) << "the anchor's distance from the left edge becomes its distance from the right";
    EXPECT_FLOAT_EQ(a.origin.y, b.origin.y);
    // The argument is added to the offset already there: (10 + 5, 20 + 5) = (15,25). The result is
    // subtracted from the base position as for a straight picture, without the width.
    mirror->updateDispOffset(Vec2(5, 5));
    EXPECT_EQ(mirror->getSprite()->getPositionUI(), Vec2(300 - 15, 370 - 25)) << "moving does not mirror";
}

// Option 0 with a second file gives two sprites. They share the left edge, and the lower one
// starts where the main one ends.
TEST_F(SummonerIllustViewTest, ATwoFileImageStacksTheLowerPictureUnderTheMain) {
    const ArmsImageMst* image = addImage(kImage, "10,20,100", "", "summoner_full_b.png");
    RefPtr<UnitIllustSettings> settings = settingsOf(1.0f, 0);
    RefPtr<SummonerIllustView> view(SummonerIllustView::create(kLayer, image, kBase, settings.get(), 0));
    ASSERT_NE(view->getSprite(), nullptr);
    ASSERT_NE(view->getLowerSprite(), nullptr);
    EXPECT_EQ(view->getOption(), 0);
    EXPECT_EQ(view->getSprite()->getPositionUI(), Vec2(290, 350));
    // The main picture starts at 370 - 20 = 350 and is 60 high, so the lower one starts at 410.
    EXPECT_EQ(view->getLowerSprite()->getPositionUI(), Vec2(290, 410)) << "directly under the main picture";
    EXPECT_EQ(view->getLowerSprite()->getParent(), layer());
    const RefVector<GameSprite> list = view->getSpriteList();
    ASSERT_EQ(list.size(), 2u);
    // The order is part of the contract: main picture first, lower picture second.
    EXPECT_EQ(list.at(0), view->getSprite());
    EXPECT_EQ(list.at(1), view->getLowerSprite());
    const Rect rect = view->getImageRect();
    EXPECT_EQ(rect.origin, Vec2(290, 350));
    // The width is the main picture's 40 although the lower one is 50 wide; only the height takes
    // in both, 60 + 30.
    EXPECT_FLOAT_EQ(rect.size.width, 40);
    EXPECT_FLOAT_EQ(rect.size.height, 90) << "covers both pictures";

    // The offset becomes (10 - 10, 20) = (0,20), and both sprites have to move by the same 10 to
    // stay joined.
    view->updateDispOffset(Vec2(-10, 0));
    EXPECT_EQ(view->getSprite()->getPositionUI(), Vec2(300, 350));
    EXPECT_EQ(view->getLowerSprite()->getPositionUI(), Vec2(300, 410));

    // Mirrored, the lower picture's width sets the left edge.
    RefPtr<UnitIllustSettings> flipped = settingsOf(1.0f, 0, 0, true);
    RefPtr<SummonerIllustView> mirror(SummonerIllustView::create(kLayer, image, kBase, flipped.get(), 0));
    EXPECT_FLOAT_EQ(mirror->getSprite()->getPositionUI().x, 300 - 50 + 10);
    EXPECT_TRUE(mirror->getLowerSprite()->isFlippedX());
}

// Three ways to end up without a picture: no image row, no row for the player's look, and a file
// that is not packed. Each must still give a usable view with empty results.
TEST_F(SummonerIllustViewTest, ALookWithoutAnImageSetDrawsNothing) {
    // Counted before the first view, so that the check at the end covers all three.
    const size_t before = layer()->getChildrenCount();
    RefPtr<SummonerIllustView> none(SummonerIllustView::create(kLayer, nullptr, kBase, nullptr, 1));
    EXPECT_EQ(none->getSprite(), nullptr);
    EXPECT_EQ(none->getImageRect(), Rect(0, 0, 0, 0));
    EXPECT_TRUE(none->getSpriteList().empty());
    EXPECT_FLOAT_EQ(none->getDispScale(), 1.0f);
    // There is no sprite to move here; the call has to pass without one.
    none->updateDispOffset(Vec2(3, 3));
    ASSERT_NE(none->getSettings(), nullptr) << "defaults stand in for missing settings";

    // The hero in arms that has no image set for the player's look.
    tv2test::addArmsRow({100, 1});
    // The only row for arms 100 is for sex 1 while the player has sex 0, so the lookup finds
    // nothing and must not fall back to this row.
    addImage(kImage, "10,20,100", "")->setSummonerSex(1);
    UserTeamInfo::shared()->setSummonerSex(0);
    UserSummonerInfo* hero = tv2test::addSummonerEntry(1, 1, "a1");
    tv2test::addUserArms("a1", 100, 1);
    RefPtr<SummonerIllustView> user(UserSummonerIllustView::create(kLayer, kBase, hero, nullptr));
    EXPECT_EQ(user->getImage(), nullptr);
    EXPECT_TRUE(user->getSpriteList().empty());

    // A picture missing from the archives.
    ArmsImageMst* lost = addImage(kImage + 1, "10,20,100", "");
    lost->setFullImg1("summoner_full_lost.png");
    RefPtr<SummonerIllustView> missing(SummonerIllustView::create(kLayer, lost, kBase, nullptr, 1));
    EXPECT_EQ(missing->getSprite(), nullptr);
    EXPECT_EQ(missing->getImageRect(), Rect(0, 0, 0, 0));
    EXPECT_EQ(layer()->getChildrenCount(), before) << "nothing put on the layer";
}

// The look is read from the helper's status record. The plain set of the same arms is stored
// first, so a lookup that ignored sex and hair would return kImage and fail the test.
TEST_F(SummonerIllustViewTest, AHelpersSummonerIsDrawnInItsOwnLook) {
    ArmsMst* arms = tv2test::addArmsRow({100, 1});
    addImage(kImage, "10,20,100", "");
    ArmsImageMst* look = addImage(kImage + 1, "10,20,100", "");
    // Set after the row went into the list; the lookup compares the values the row has when the
    // view is created.
    look->setSummonerSex(1);
    look->setSummonerHair(2);
    // adoptRef takes over the reference that new created, where the plain RefPtr constructor would
    // add one of its own.
    RefPtr<UnitStatusInfo> status = adoptRef(new UnitStatusInfo(arms, 1));
    status->setUnitID(100);
    status->setSummonerSex(1);
    status->setSummonerHair(2);
    RefPtr<SummonerIllustView> view(ReinforcementSummonerIllustView::create(kLayer, kBase, status.get(), nullptr));
    ASSERT_NE(view->getImage(), nullptr);
    EXPECT_EQ(view->getImage()->getArmsImgID(), kImage + 1);
    EXPECT_EQ(view->getOption(), 1);
    EXPECT_EQ(view->getSpriteList().size(), 1u);
}

// The summoner's dot figures.
class SummonerDotViewTest : public controlstest::ControlsFixture {
protected:
    // Sets up a scene that records the dot view's event, and one image row for arms 100 with no
    // look given, which the lookup by sex 0 and hair 0 finds.
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        screen = RefPtr<viewtest::EventRecordingScene>(new viewtest::EventRecordingScene());
        screen->addCustomEvent(VIEW_MSG_SUMMONER_DOT);
        tv2test::addArmsRow({100, 1});
        auto* image = new ArmsImageMst();
        image->setArmsImgID(kImage);
        image->setArmsID(100);
        ArmsImageMstList::shared()->addObject(image);
    }
    // Views still on the running scene are removed and released before the base fixture takes that
    // scene down.
    void TearDown() override {
        if (!IsSkipped()) {
            for (auto& view : views) {
                if (view->getParent()) view->removeFromParent();
            }
            views.clear();
            screen.reset();
        }
        controlstest::ControlsFixture::TearDown();
    }
    // Puts the view on the running scene and keeps a reference until TearDown, so a test may use
    // the plain pointer it gets back.
    template <class View>
    View* keep(View* view) {
        Director::getInstance()->getRunningScene()->addChild(view);
        views.emplace_back(view);
        return view;
    }

    RefPtr<viewtest::EventRecordingScene> screen;
    std::vector<RefPtr<BaseView>> views;
};

TEST_F(SummonerDotViewTest, TheUsersFigureStandsAtOnePointEightUnmirroredAndATouchSendsZero) {
    UserSummonerInfo* hero = tv2test::addSummonerEntry(1, 1, "a1");
    tv2test::addUserArms("a1", 100, 1);
    SummonerDotView* view = keep(UserSummonerDotView::create(kLayer, Rect(100, 200, 160, 120), hero, nullptr));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getAnime(), nullptr);
    EXPECT_FLOAT_EQ(view->getAnime()->getAnimeScaleX(), 1.8f);
    EXPECT_FALSE(view->getAnime()->getIsFlipX());
    // The middle of the rectangle: 100 + 160 / 2 = 180 and 200 + 120 / 2 = 260.
    EXPECT_EQ(view->getAnime()->getPositionUI(), Vec2(180, 260));
    // A point near the corner of the rectangle, away from the figure's centre: the whole rectangle
    // answers, not just the figure.
    input()->tap(Vec2(110, 210));
    EXPECT_EQ(screen->heard, (viewtest::Heard{{VIEW_MSG_SUMMONER_DOT, "0"}}));
}

TEST_F(SummonerDotViewTest, AFigureKeepsItsScaleAndMirrorAndNoSetLeavesOnlyTheTouchArea) {
    const ArmsImageMst* image = ArmsImageMstList::shared()->getObject(100, 0, 0);
    ASSERT_NE(image, nullptr);
    SummonerDotView* view = keep(SummonerDotView::create(kLayer, Rect(0, 0, 80, 80), image, 1.2f, true));
    ASSERT_NE(view->getAnime(), nullptr);
    EXPECT_FLOAT_EQ(view->getAnime()->getAnimeScaleX(), 1.2f);
    EXPECT_TRUE(view->getAnime()->getIsFlipX());

    // This rectangle starts at x 200 and the first ends at 80, so the tap at (210,10) can reach
    // only the view without a figure.
    SummonerDotView* bare = keep(SummonerDotView::create(kLayer, Rect(200, 0, 80, 80), nullptr, 1.0f, false));
    EXPECT_EQ(bare->getAnime(), nullptr);
    ASSERT_NE(bare->getTouchArea(), nullptr);
    input()->tap(Vec2(210, 10));
    EXPECT_EQ(screen->heard, (viewtest::Heard{{VIEW_MSG_SUMMONER_DOT, "0"}}));
}

}  // namespace
