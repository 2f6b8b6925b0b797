// The unit figure views over real pictures: the dot view's return to its
// idle animation, the thumbnail card's stars, picture and events, the
// appearing sprites' flash, the evolution side's rows and the name plate,
// and the arms image set a summoner wears.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ArmsRecords.h"
#include "base/AutoreleasePool.h"
#include "../ui/ControlsFixture.h"
#include "../ui/ViewEventsScene.h"
#include "constants/ViewMessages.h"
#include "core/ActionManager.h"
#include "core/EventDispatcher.h"
#include "lib/anime/EdgeAnime.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserSummonerInfo.h"
#include "player/UserTeamInfo.h"
#include "rules/SummonerIllustView.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitDotView.h"
#include "rules/UnitThumView.h"
#include "scene/GameScene.h"
#include "ui/CenterPlacementNode.h"
#include "ui/GameSprite.h"
#include "ui/StringLabel.h"
#include "ui/UICacheOwner.h"
#include "ui/BitmapLabelEx.h"
#include "ui/UICacheList.h"
#include "player/UserUnitInfo.h"

using namespace engine;

namespace {

constexpr int kLayer = 10;
constexpr int kUnit = 10011;
// Has the same unit row as kUnit, but no thumbnail file is packed for it.
constexpr int kNoPictureUnit = 10012;
using viewtest::Heard;
using RecordingScene = viewtest::EventRecordingScene;

// A bare cache owner, for a view that keeps its sprites in a cache handed to it from outside.
class Owner : public UICacheOwner {};

// Supplies frames of known size, one packed thumbnail and two unit rows, and records the events
// that taps send. The positions expected in the tests follow from these frame sizes.
class UnitFigureViewsTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        // The card frame is 100 wide and a star 14; the sums for the star row use both numbers.
        addFrames({{"common_chara_frame_filter.png", 100, 100},
                   {"chara_frame_3.png", 100, 100},
                   {"raritystar_on.png", 14, 14},
                   {"raritystar_middle.png", 20, 20},
                   {"unit_circle_short.png", 120, 40},
                   {"weapon_attribute_mark3.png", 28, 28},
                   {"unit_synthesis_nameplate.png", 300, 50},
                   {"frame_light.png", 100, 100}});
        ASSERT_NO_FATAL_FAILURE(packFiles({{"unit_ills_thum_10011.png", 64, 64}}));
        // The two rows are alike, so a difference between their cards can come only from the
        // thumbnail file.
        for (int id : {kUnit, kNoPictureUnit}) {
            auto* unit = new UnitMst();
            unit->setUnitID(id);
            unit->setElement(3);
            unit->setRare(5);
            unit->setUnitName("Rina");
            UnitMstList::shared()->addObject(unit);
        }
        screen = RefPtr<RecordingScene>(new RecordingScene());
        // The scene hears just the events registered here; a test for another event has to add it
        // first.
        for (const char* name : {VIEW_MSG_UNIT_THUM_TOUCH, VIEW_MSG_SUMMONER_DOT}) screen->addCustomEvent(name);
    }
    // Views may have been removed by a test already, so the parent is checked first. They are
    // released before the base fixture ends the scene.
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
    // On the running scene, where its touches are heard.
    template <class View>
    View* keep(View* view) {
        Director::getInstance()->getRunningScene()->addChild(view);
        // This reference keeps the view alive after removeFromParent, so a test that wants it
        // destroyed must clear the list too.
        views.emplace_back(view);
        return view;
    }
    // Idle (0, looping) and a short animation 1 of three steps that stays.
    static EdgeAnime* makeAnime() {
        EdgeAnime* anime = EdgeAnime::create();
        anime->init(kLayer, std::vector<Texture2D*>{}, EdgeAnimeCgg::cggWithArray({}),
                    EdgeAnimeCgs::cgsWithArray({"0,0,0,100"}), false);
        anime->addCgs(1, EdgeAnimeCgs::cgsWithArray({"0,0,0,3"}), 1);
        return anime;
    }
    // Looks the row up at each call, so a value changed in the list shows in the next view built
    // from it.
    static const UnitMst* unit(int id) { return UnitMstList::shared()->getObject(id); }

    RefPtr<RecordingScene> screen;
    std::vector<RefPtr<BaseView>> views;
};

// The return to animation 0 happens in update(), and only when the current animation has ended.
// Without that condition changeAnime(1) would be undone on the next frame.
TEST_F(UnitFigureViewsTest, ADotViewReturnsToIdleOnlyOnceItsAnimationHasEnded) {
    struct Case {
        const char* what;
        int steps;
        int expected;
    };
    // Eight steps are more than the three that animation 1 lasts; with no steps it has not ended.
    const Case cases[] = {{"still running", 0, 1}, {"ended", 8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EdgeAnime* anime = makeAnime();
        CommonDotView* view = keep(CommonDotView::create(kLayer, Rect(100, 200, 160, 120), anime, 1.5f, true));
        view->changeAnime(1);
        // The test steps the animation by hand, so how far it has run does not depend on a frame
        // loop.
        for (int i = 0; i < c.steps; ++i) anime->action();
        // Asked before update(), which switches an ended animation back to idle.
        EXPECT_EQ(view->isAnimeEnd(), c.steps > 0);
        view->update(1.0f / 60);
        EXPECT_EQ(view->getActiveAnimeID(), c.expected);
    }
}

// Covers both ends of the figure's life: creating the view places it and adds it to the shared
// list, and destroying the view takes it off again.
TEST_F(UnitFigureViewsTest, ADotViewCentresItsFigureOverATouchAreaThatSendsZero) {
    EdgeAnime* anime = makeAnime();
    const size_t before = EdgeAnimeList::shared()->getCount();
    CommonDotView* view = keep(CommonDotView::create(kLayer, Rect(100, 200, 160, 120), anime, 1.5f, true));
    EXPECT_EQ(EdgeAnimeList::shared()->getCount(), before + 1);
    // The centre of the rectangle: 100 + 80 and 200 + 60. The same 260 then serves as the drawing
    // order.
    EXPECT_EQ(anime->getPositionUI(), Vec2(180, 260));
    EXPECT_EQ(anime->getZorder(), 260) << "its own y";
    EXPECT_TRUE(anime->getIsFlipX());
    EXPECT_EQ(anime->getLayerID(), kLayer);
    EXPECT_GE(anime->getAnimeCounter(), 1) << "stepped once at creation";
    input()->tap(Vec2(110, 210));
    EXPECT_EQ(screen->heard, (Heard{{VIEW_MSG_SUMMONER_DOT, "0"}}));

    // The scene, the views list and possibly the autorelease pool hold references. All of them
    // have to go before the view is destroyed and the count can drop.
    view->removeFromParent();
    views.clear();
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(EdgeAnimeList::shared()->getCount(), before) << "the view takes its figure off the list";
}

// A null animation is allowed: changing, updating and pausing do nothing, and the queries return
// 0, false and an empty size.
TEST_F(UnitFigureViewsTest, ADotViewWithoutAnAnimationIgnoresChanges) {
    CommonDotView* view = keep(CommonDotView::create(kLayer, Rect(0, 0, 50, 50), nullptr, 1.0f, false));
    view->changeAnime(3);
    view->update(1.0f / 60);
    view->pauseAnime();
    EXPECT_EQ(view->getActiveAnimeID(), 0);
    EXPECT_FALSE(view->isAnimeEnd());
    EXPECT_EQ(view->getAnimeSize(3), Size());
    ASSERT_NE(view->getTouchArea(), nullptr) << "the touch area stays";
}

// The circle belongs to the layer as a node but to its view in lifetime, so destroying the view
// has to remove it from the layer.
TEST_F(UnitFigureViewsTest, TheCircleSitsUnderTheDotAndLeavesWithItsView) {
    // This dot view has no figure, so the circle's place must come from the rectangle, whose
    // centre is (180,260).
    CommonDotView* dot = keep(CommonDotView::create(kLayer, Rect(100, 200, 160, 120), nullptr, 1.0f, false));
    RefPtr<CommonDotCircleView> circle(CommonDotCircleView::create(kLayer, dot));
    GameSprite* sprite = circle->getCircle();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), layer(kLayer));
    EXPECT_EQ(sprite->getPositionUI(), Vec2(180, 260));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Keeps the sprite alive beyond its view; without it the parent could not be asked for after
    // the view is gone.
    RefPtr<GameSprite> held(sprite);
    circle.reset();
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(held->getParent(), nullptr);
}

// The stars stand side by side, 14 apart, and the row is centred on the 100 wide card.
TEST_F(UnitFigureViewsTest, ThumbnailStarsAreCentredUnderThePicture) {
    struct Case {
        int rare;
        float first, last;
    };
    // Five stars take 70, so the first is at (100 - 70) / 2 = 15 and the last at 15 + 4 * 14 = 71.
    // Eight take 112 and start at -6, outside the card's left edge, as the row is not squeezed to
    // fit.
    const Case cases[] = {{5, 15, 71}, {1, 43, 43}, {8, -6, 92}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rare);
        // Must come before create(), which builds the stars from the row's rarity.
        UnitMstList::shared()->getObject(kUnit)->setRare(c.rare);
        const float x = 20, y = 300;
        UnitThumView* view = keep(UnitThumView::create(kLayer, x, y, unit(kUnit), 1, "LONG"));
        GameSprite* first = view->getCacheSprite(UnitThumView::CACHE_KEY, "rare0");
        GameSprite* last = view->getCacheSprite(UnitThumView::CACHE_KEY, "rare" + std::to_string(c.rare - 1));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(last, nullptr);
        EXPECT_FLOAT_EQ(first->getPositionUI().x, x + c.first);
        EXPECT_FLOAT_EQ(last->getPositionUI().x, x + c.last);
        EXPECT_FLOAT_EQ(first->getPositionUI().y, y + 82);
        // Names count from 0, so "rare" plus the rarity itself would be one star too many.
        EXPECT_EQ(view->getCacheSprite(UnitThumView::CACHE_KEY, "rare" + std::to_string(c.rare)), nullptr);
    }
}

// The card is enabled only when its picture was found. Base and frame are made in either case, and
// the same tap is tried on both cards.
TEST_F(UnitFigureViewsTest, AThumbnailWithoutItsPictureShowsBaseAndFrameAndSendsNothing) {
    struct Case {
        int unitId;
        bool picture;
    };
    for (const Case& c : {Case{kUnit, true}, Case{kNoPictureUnit, false}}) {
        SCOPED_TRACE(c.unitId);
        screen->heard.clear();
        UnitThumView* view = keep(UnitThumView::create(kLayer, 20, 300, unit(c.unitId), 0, "LONG"));
        EXPECT_NE(view->getCacheSprite(UnitThumView::CACHE_KEY, "base"), nullptr);
        EXPECT_NE(view->getCacheSprite(UnitThumView::CACHE_KEY, "frame"), nullptr);
        EXPECT_EQ(view->getCacheSprite(UnitThumView::CACHE_KEY, "rare0"), nullptr) << "mode 0 has no stars";
        GameSprite* picture = view->getCacheSprite(UnitThumView::CACHE_KEY, "thum");
        EXPECT_EQ(picture != nullptr, c.picture);
        EXPECT_EQ(view->isEnable(), c.picture);
        // Inside the card, which covers 100 by 100 from (20,300).
        input()->tap(Vec2(60, 340));
        const Heard expected = c.picture ? Heard{{VIEW_MSG_UNIT_THUM_TOUCH, std::to_string(c.unitId)}} : Heard{};
        EXPECT_EQ(screen->heard, expected);
        if (picture) {
            // The 64 wide file is scaled to 88 and centred on the 100 wide card: 20 + (100 - 88) /
            // 2 = 26.
            EXPECT_FLOAT_EQ(picture->getPositionUI().x, 26);
            EXPECT_FLOAT_EQ(picture->getScaledWidth(), 88);
        }
        // Both cards stand at the same place. The first card and its sprites on the layer have to
        // be gone, or it could answer the tap meant for the second.
        view->removeFromParent();
        views.clear();
        LayerManager::getInstance()->get(kLayer)->removeAllChildren();
    }
}

TEST_F(UnitFigureViewsTest, EachNumberModeShowsItsOneStatusUnderThePicture) {
    UnitMst* row = UnitMstList::shared()->getObject(kUnit);
    // Four values that differ in length and digits, so a label showing the wrong status cannot
    // pass.
    row->setHpMin(1000);
    row->setAtkMin(200);
    row->setDefMin(30);
    row->setMdefMin(4);
    struct Case {
        int mode;
        const char* name;
        const char* text;
    };
    const Case cases[] = {{2, "hp", "1000"}, {3, "atk", "200"}, {4, "def", "30"}, {5, "mdef", "4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        UnitThumView* view = keep(UnitThumView::create(kLayer, 20, 300, unit(kUnit), c.mode, "LONG"));
        // Each mode is checked against all four names: its own label must exist and the other
        // three must not.
        for (const Case& other : cases) {
            BitmapLabelEx* label = view->getCache()->getBitmapLabelEx(UnitThumView::CACHE_KEY, other.name);
            EXPECT_EQ(label != nullptr, other.mode == c.mode) << other.name;
            if (!label || other.mode != c.mode) continue;
            EXPECT_EQ(label->getString(), c.text);
            // Centred on the card, 20 + 100 / 2 = 70, and 98 below its top edge.
            EXPECT_EQ(label->getPositionUI(), Vec2(70, 398));
        }
        EXPECT_EQ(view->getCacheSprite(UnitThumView::CACHE_KEY, "rare0"), nullptr);
    }
}

// Whether a card answers depends on its picture still being on a layer at that moment, not on its
// state when it was created.
TEST_F(UnitFigureViewsTest, AThumbnailTakenOffItsLayerSendsNoEvent) {
    UnitThumView* view = keep(UnitThumView::create(kLayer, 20, 300, unit(kUnit), 1, "LONG"));
    ASSERT_TRUE(view->isEnable());
    view->getCacheSprite(UnitThumView::CACHE_KEY, "thum")->removeFromParent();
    EXPECT_FALSE(view->isEnable());
    input()->tap(Vec2(60, 340));
    EXPECT_TRUE(screen->heard.empty());
}

// The new position and mode apply to sprites already in the cache. The star is fetched beforehand
// because the check is that this same sprite is hidden.
TEST_F(UnitFigureViewsTest, UpdateViewMovesTheCachedCardAndDropsTheStarsOfAnotherMode) {
    UnitThumView* view = keep(UnitThumView::create(kLayer, 20, 300, unit(kUnit), 1, "LONG"));
    GameSprite* base = view->getCacheSprite(UnitThumView::CACHE_KEY, "base");
    GameSprite* star = view->getCacheSprite(UnitThumView::CACHE_KEY, "rare0");
    view->updateView(200, 500, 0);
    EXPECT_EQ(view->getCacheSprite(UnitThumView::CACHE_KEY, "base"), base) << "reused";
    EXPECT_EQ(base->getPositionUI(), Vec2(200, 500));
    EXPECT_TRUE(base->isVisible());
    EXPECT_FALSE(star->isVisible()) << "mode 0 shows no stars";
    EXPECT_EQ(view->getDispParam(), 0);
}

// With immediate set the cards are opaque at once and no flash is made. Otherwise they fade in
// from 0, and the flash joins the layer when the fade is over.
TEST_F(UnitFigureViewsTest, OnlyTheFadingAppearanceFlashes) {
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate);
        RefVector<GameSprite> sprites;
        for (int i = 0; i < 2; ++i) {
            GameSprite* sprite = GameSprite::createFill(50, 50, Color3B(255, 255, 255));
            sprite->setPositionUI(40, 60);
            // Hidden at first, so the later check shows that playAnime() makes them visible.
            sprite->setVisible(false);
            LayerManager::getInstance()->addChild(kLayer, sprite);
            sprites.pushBack(sprite);
        }
        GetThumAnimeView* view = keep(GetThumAnimeView::create(kLayer, 40, 60, sprites));
        const size_t before = layer(kLayer)->getChildrenCount();
        view->playAnime(immediate);
        for (GameSprite* sprite : sprites) {
            EXPECT_TRUE(sprite->isVisible());
            EXPECT_EQ(sprite->getOpacity(), immediate ? 255 : 0);
        }
        // The flash sprite exists as soon as the fade starts, yet the layer's child count shows
        // that it has not been added.
        EXPECT_EQ(view->getFlashSprite() != nullptr, !immediate);
        EXPECT_EQ(layer(kLayer)->getChildrenCount(), before) << "no flash while the cards fade in";
        // The first card moves during its fade; the flash comes where it ends.
        sprites.at(0)->setPositionUI(70, 90);
        // The actions are driven by hand. After 0.2 s the fade is still running; the next 0.11 s
        // bring it to 0.31 s, past its end.
        director()->getActionManager()->update(0.2f);
        EXPECT_EQ(layer(kLayer)->getChildrenCount(), before);
        director()->getActionManager()->update(0.11f);
        EXPECT_EQ(sprites.at(1)->getOpacity(), 255);
        EXPECT_EQ(layer(kLayer)->getChildrenCount(), before + (immediate ? 0 : 1));
        if (GameSprite* flash = view->getFlashSprite()) {
            EXPECT_EQ(flash->getParent(), layer(kLayer));
            EXPECT_GE(flash->getOpacity(), 190) << "the flash starts at 200";
            // The flash takes the card's place when it appears, (70,90), and not the (40,60) from
            // the time of creation.
            EXPECT_EQ(flash->getPosition(), sprites.at(0)->getPosition());
            EXPECT_EQ(flash->getLocalZOrder(), 100);
            director()->getActionManager()->update(0.31f);
            EXPECT_EQ(flash->getOpacity(), 0) << "and fades out in 0.3 s";
        }
        // Hiding the view has to reach the cards, which are children of the layer and would not
        // follow the view by themselves.
        view->setVisible(false);
        for (GameSprite* sprite : sprites) EXPECT_FALSE(sprite->isVisible());
    }
}

// The card's sprites come from the owner's cache under the user unit id. The event carries that
// id, "u77", so two copies of one unit can be told apart.
TEST_F(UnitFigureViewsTest, AnObtainedUnitsCardAppearsFromTheScenesCacheAndAnswersATap) {
    screen->addCustomEvent(VIEW_MSG_GET_UNIT_THUM);
    Owner owner;
    RefPtr<UserUnitInfo> owned = adoptRef(new UserUnitInfo());
    owned->setUnitID(kUnit);
    owned->setUserUnitID("u77");
    UnitGetThumAnimeView* view = keep(UnitGetThumAnimeView::create(&owner, kLayer, 20, 300, owned.get()));
    EXPECT_EQ(view->getUnitID(), kUnit);
    ASSERT_EQ(view->getSprites().size(), 3u) << "background, picture and frame";
    EXPECT_EQ(view->getSprites().at(0), owner.getCacheSprite("u77", "base_sprite"));
    EXPECT_EQ(view->getSprites().at(2), owner.getCacheSprite("u77", "frame_sprite"));
    input()->tap(Vec2(30, 310));
    EXPECT_EQ(screen->heard, (Heard{{VIEW_MSG_GET_UNIT_THUM, "u77"}}));
}

// The info object carries the unit's data and its figure, and the view builds a dot view, a star
// row and a name row from it.
TEST_F(UnitFigureViewsTest, AnEvolutionSideShowsItsStarsAndItsIconWithName) {
    RefPtr<EvoDotViewInfo> info(EvoDotViewInfo::create(unit(kUnit)));
    info->setEdgeAnime(makeAnime());
    EXPECT_EQ(info->getRare(), 5);
    EXPECT_EQ(info->getName(), "Rina");
    EXPECT_EQ(info->getElement(), 3);
    EvoDotView* view = keep(EvoDotView::create(kLayer, Rect(100, 200, 200, 100), info.get()));
    ASSERT_NE(view->getDotView(), nullptr);
    // The view shows the very figure given to the info object and sets its scale to 1.8.
    EXPECT_EQ(view->getDotView()->getAnime(), info->getEdgeAnime());
    EXPECT_FLOAT_EQ(info->getEdgeAnime()->getAnimeScaleX(), 1.8f);
    EXPECT_EQ(view->getStarRow()->getChildrenCount(), 5u);
    // Both rows are centred on the rectangle, 100 + 200 / 2 = 200, and hang below its lower edge
    // at 300: the stars by 8 and the name by 32.
    EXPECT_EQ(view->getStarRow()->getPositionUI(), Vec2(200, 308));
    CenterPlacementNode* row = view->getNameRow();
    ASSERT_EQ(row->getChildrenCount(), 2u);
    EXPECT_EQ(row->getPositionUI(), Vec2(200, 332));
    EXPECT_EQ(row->getGaps(), (std::vector<float>{0, 2}));
    // Tag 1 is the name in this row. The cast gives null for another kind of node, which the next
    // check catches.
    auto* name = dynamic_cast<StringLabel*>(row->getChildByTag(1));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Rina");
}

// Plate and row share one centre point, so the row stays in the middle however long the name is.
// The row is a child of the layer, not of the plate.
TEST_F(UnitFigureViewsTest, TheNamePlateCentresItsRowOnThePlate) {
    RefPtr<UnitNameWithPlateView> view(UnitNameWithPlateView::create(kLayer, 320, 400, "Rina", 3));
    ASSERT_NE(view->getPlate(), nullptr);
    EXPECT_EQ(view->getPlate()->getPositionUI(), Vec2(320, 400));
    EXPECT_EQ(view->getRow()->getPositionUI(), Vec2(320, 400));
    EXPECT_EQ(view->getRow()->getChildrenCount(), 2u);
    EXPECT_EQ(view->getRow()->getParent(), layer(kLayer));
}

// The image set of the arms a summoner wears: the hero by the player's look.
class ArmsImageLookupTest : public tv2test::GameTestFixture {};

// The player's sex and hair choose the set for the hero alone; another summoner, or none, gets the
// set with sex 0 and hair 0.
TEST_F(ArmsImageLookupTest, TheHeroWearsTheSetOfThePlayersLookOthersTheirPlainSet) {
    tv2test::addArmsRow({100, 1});
    tv2test::addArmsRow({200, 2});
    struct Set {
        int id, arms, sex, hair;
    };
    // Arms 100 has two sets, and the plain one is stored first. A lookup that ignored the player's
    // look would return set 1 where set 2 is expected.
    for (const Set& s : {Set{1, 100, 0, 0}, Set{2, 100, 1, 2}, Set{3, 200, 0, 0}}) {
        auto* image = new ArmsImageMst();
        image->setArmsImgID(s.id);
        image->setArmsID(s.arms);
        image->setSummonerSex(s.sex);
        image->setSummonerHair(s.hair);
        ArmsImageMstList::shared()->addObject(image);
    }
    // This look is in force for all cases. Arms 200 has no set for it, so using it for the other
    // summoner would find nothing.
    UserTeamInfo::shared()->setSummonerSex(1);
    UserTeamInfo::shared()->setSummonerHair(2);
    UserSummonerInfo* hero = tv2test::addSummonerEntry(1, 1, "a1");
    UserSummonerInfo* other = tv2test::addSummonerEntry(1, 2, "a2");
    tv2test::addUserArms("a1", 100, 1);
    tv2test::addUserArms("a2", 200, 1);
    struct Case {
        const char* what;
        const UserSummonerInfo* summoner;
        int arms;
        int expectedSet;  // 0: none
    };
    const Case cases[] = {
        {"the hero by sex 1 and hair 2", hero, 100, 2},
        {"no summoner: the plain look", nullptr, 200, 3},
        {"another summoner: sex and hair 0", other, 200, 3},
        {"no arms row", hero, 999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ArmsImageMst* image = SummonerUnitUtils::getArmsImageMst(c.summoner, ArmsMstList::shared()->getObject(c.arms));
        EXPECT_EQ(image ? image->getArmsImgID() : 0, c.expectedSet);
    }
    // The typed null picks the overload that takes a user's arms record. A bare nullptr would fit
    // the overload for a master row just as well and would not compile.
    const UserArmsInfo* worn = nullptr;
    const ArmsImageMst* now = SummonerUnitUtils::getArmsImageMst(hero, worn);
    ASSERT_NE(now, nullptr) << "a null arms record is the worn arms";
    EXPECT_EQ(now->getArmsImgID(), 2);
    // With neither a summoner nor arms there is nothing to look up.
    EXPECT_EQ(SummonerUnitUtils::getArmsImageMst(nullptr, worn), nullptr);

    // The illustration takes the same set; without a summoner, the hero's home entry.
    RefPtr<SummonerIllustView> shown(UserSummonerIllustView::create(nullptr, Vec2(), other, nullptr, nullptr));
    // There is no layer and the rows name no picture files, but the view chooses its set all the
    // same: set 3 for summoner 2.
    ASSERT_NE(shown->getImage(), nullptr);
    EXPECT_EQ(shown->getImage()->getArmsImgID(), 3);
    // With a null summoner the view finds the hero's entry by itself, and with it the set for the
    // player's look, set 2.
    RefPtr<SummonerIllustView> home(UserSummonerIllustView::create(nullptr, Vec2(), nullptr));
    ASSERT_NE(home->getImage(), nullptr);
    EXPECT_EQ(home->getImage()->getArmsImgID(), 2);
}

}  // namespace
