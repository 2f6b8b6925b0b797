// Background views over a packed picture and effect rows: the picture of the
// battle-background row (the plain background row when there is none), the
// option that keeps the effects off, rows that are missing or only sound,
// the layers by kind, the override and the screen's own pairs, the faded
// players, the on and off timers and the release of the players; then the
// home background: its picture at the top, the players at half its height,
// the mask from the row's percentage and the three set-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "SpriteStudio/Player.h"
#include "base/AutoreleasePool.h"
#include "common/Coord.h"
#include "master/BattleGroupMst.h"
#include "master/DefineMst.h"
#include "master/EffectMst.h"
#include "master/LibraryMst.h"
#include "master/MissionMst.h"
#include "player/UserConfigInfo.h"
#include "player/UserState.h"
#include "ui/BgView.h"
#include "ui/GameSprite.h"
#include "ui/HomeBgView.h"

using namespace engine;

namespace {

// Builds background views from rows in the shared master tables and swaps the calls that play
// sounds and start, step and release effect players for hooks that write down what they were
// asked. A test adds its rows, creates a view and then compares the logs, the view's getters and
// the children of the layer; timers and fading need update() calls on top. The hooks must be in
// place before a view is created, since creation already starts its effects. The home tests
// inherit all of this and look up the view and its mask among the layer's children, because the
// static set-ups return only a number.
constexpr int kLayer = 12;
// The first id is used for battle rows, the second for plain rows, and the third has a row in
// neither table.
constexpr int kBattleBg = 501, kPlainBg = 601, kNoBg = 999;
constexpr int kAnimeA = 901, kSoundOnly = 902, kAnimeB = 903;
const char* const kPicture = "image/bg/bg_demo.png";
constexpr float kPictureW = 200, kPictureH = 100;

// The arguments of one start call, with the place as the view passed it, counted from the top left
// of the screen.
struct Started {
    std::string file;
    Vec2 at;
    int layer, z;
};

class BgViewTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        packFiles({{kPicture, kPictureW, kPictureH}});
        addEffect(kAnimeA, 3, "fx/a.ssbp,a/anime");
        addEffect(kSoundOnly, 1, "fx.png,fx_cgg.csv,fx_cgs.csv");
        addEffect(kAnimeB, 3, "fx/b.ssbp,b/anime");
        BgView::EffectHooks hooks;
        hooks.playSound = [this](const EffectMst* effect) { sounds.push_back(effect->getEffectID()); };
        // The view keeps and moves what this returns, so it has to be a real player on the
        // requested layer. The place is converted because nodes count y from the bottom.
        hooks.start = [this](const std::string& file, float x, float y, int layer, int z) -> ss::Player* {
            started.push_back({file, Vec2(x, y), layer, z});
            ss::Player* player = ss::Player::create();
            player->setPosition(Coord::UItoCCS(Vec2(x, y)));
            LayerManager::getInstance()->addChild(layer, z, player);
            return player;
        };
        hooks.stepAll = [this] { ++steps; };
        // Only the pointer is noted here; the hook does not take the player off its layer.
        hooks.release = [this](ss::Player* player) { released.push_back(player); };
        BgView::setEffectHooks(hooks);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The view is let go while the hooks still stand, as its end calls the release hook.
            // The hooks are emptied afterwards because they hold a pointer to this fixture.
            view = nullptr;
            BgView::setEffectHooks({});
        }
        controlstest::ControlsFixture::TearDown();
    }
    static void addEffect(int id, int type, const std::string& file) {
        auto* row = new EffectMst();
        row->setEffectID(id);
        row->setEffectType(type);
        row->setEffectFile(file);
        EffectMstList::shared()->addObject(id, row);
    }
    // The effects are entries of the form kind:effect id, parted by commas. The mask percentage
    // matters to the home view and travels in the row's first extra value.
    static void addBattleBg(int id, const std::string& effects, int maskPercent = 0) {
        auto* row = new BattleBGMst();
        row->setBattleBGID(id);
        row->setBgImg(kPicture);
        row->setBgEffectInfo(effects);
        row->setExtraValue1(maskPercent);
        row->setPos("20,300");
        BattleBGMstList::shared()->addObject(id, row);
    }
    static void addPlainBg(int id, const std::string& effects) {
        auto* row = new BgMst();
        row->setBgID(id);
        row->setBgImg(kPicture);
        row->setBgEffectInfo(effects);
        // A place other than the battle row's 20,300 shows which table a picture's row came from.
        row->setPos("40,500");
        BgMstList::shared()->addObject(id, row);
    }
    BgView* make(int bgId) {
        // The reference keeps the view alive past the autorelease pool. A second call lets go of
        // the first view, so pointers from earlier calls should not be used after it.
        view = RefPtr<BgView>(BgView::create(kLayer, bgId));
        return view.get();
    }
    static Vec2 uiOf(const Node* node) { return Coord::CCStoUI(node->getPosition()); }

    RefPtr<BgView> view;
    std::vector<int> sounds;
    std::vector<Started> started;
    std::vector<ss::Player*> released;
    int steps = 0;
};

TEST_F(BgViewTest, WithTheOptionOffOnlyThePictureIsShown) {
    addBattleBg(kBattleBg, "0:901,3:903");
    UserConfigInfo::shared()->setBackGroundEffect(0);
    BgView* bg = make(kBattleBg);
    ASSERT_NE(bg->getImage(), nullptr);
    EXPECT_EQ(bg->getImage()->getParent(), layer(kLayer));
    EXPECT_EQ(uiOf(bg->getImage()), Vec2(20, 300)) << "its top-left corner at the row's place";
    EXPECT_TRUE(bg->getEffectPlayers().empty());
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(sounds.empty());
    // No update() has run, so this one step comes from creating the view.
    EXPECT_EQ(steps, 1) << "the players of the list still take their step";
}

TEST_F(BgViewTest, MissingRowsAreSkippedAndOtherTypesOnlySound) {
    // Of the five entries, 2:9999 names no effect row and 7 has no effect id, so both drop out.
    // The other three each play their sound in list order, but 902 is of type 1 and gets no
    // player.
    addBattleBg(kBattleBg, "0:901,2:9999,1:902,3:903,7");
    BgView* bg = make(kBattleBg);
    EXPECT_EQ(sounds, (std::vector<int>{kAnimeA, kSoundOnly, kAnimeB}));
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].file, "fx/a.ssbp,a/anime");
    EXPECT_EQ(started[1].file, "fx/b.ssbp,b/anime");
    // The players stand at the middle of the picture, not at the row's place: 20 + 200 / 2 = 120
    // and 300 + 100 / 2 = 350.
    const Vec2 centre(20 + kPictureW / 2, 300 + kPictureH / 2);
    for (const Started& s : started) EXPECT_EQ(s.at, centre) << s.file;
    EXPECT_EQ(bg->getEffectPlayers().size(), 2u);
}

TEST_F(BgViewTest, ThePlainBackgroundStandsInForAMissingBattleRowAndNeitherGivesNothing) {
    addPlainBg(kPlainBg, "0:901");
    BgView* bg = make(kPlainBg);
    ASSERT_NE(bg->getImage(), nullptr);
    EXPECT_EQ(uiOf(bg->getImage()), Vec2(40, 500));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].at, Vec2(40 + kPictureW / 2, 500 + kPictureH / 2));
    // Emptied so that the last check sees only what the view without a row starts.
    started.clear();
    BgView* none = make(kNoBg);
    // The view itself is still created when no row is found; it just has no picture.
    EXPECT_EQ(none->getImage(), nullptr);
    EXPECT_TRUE(started.empty());
}

TEST_F(BgViewTest, TheKindGivesTheLayerAndZUnlessOverriddenOrTheScreenGivesItsPairs) {
    addBattleBg(kBattleBg, "");
    BgView* bg = make(kBattleBg);
    const int base = kLayer - 2;
    struct Case {
        int kind;
        BgView::Placement plain, custom;
    };
    // With kLayer at 12, kinds 0 and 1 go to layer 12 and kinds 2 and 3 to layer 17, with z 40 for
    // the even and 50 for the odd ones. The custom pairs do not follow the kind's number: kinds 0,
    // 1, 2 and 3 read pairs 0, 3, 1 and 2. The unknown kind -4 is treated like kind 1 both ways.
    const Case cases[] = {
        {0, {base + 2, 40}, {1, 11}},
        {1, {base + 2, 50}, {4, 44}},
        {2, {base + 7, 40}, {2, 22}},
        {3, {base + 7, 50}, {3, 33}},
        {-4, {base + 2, 50}, {4, 44}},
    };
    for (const Case& c : cases) {
        // An override of -1 means none. From the second round on the custom pairs are already
        // filled, so the plain checks also show that they are ignored while the switch is off.
        bg->setEffectLayerOverride(-1);
        bg->setUseCustomEffectLayers(false);
        EXPECT_EQ(bg->placementFor(c.kind).layer, c.plain.layer) << c.kind;
        EXPECT_EQ(bg->placementFor(c.kind).z, c.plain.z) << c.kind;
        bg->setEffectLayerOverride(25);
        EXPECT_EQ(bg->placementFor(c.kind).layer, 25) << c.kind;
        EXPECT_EQ(bg->placementFor(c.kind).z, c.plain.z) << c.kind << ": the override moves the layer only";
        bg->setPlacement(0, 1, 11);
        bg->setPlacement(1, 2, 22);
        bg->setPlacement(2, 3, 33);
        bg->setPlacement(3, 4, 44);
        // The override of 25 is still set here, so the expected layers show that the custom pairs
        // win over it.
        bg->setUseCustomEffectLayers(true);
        EXPECT_EQ(bg->placementFor(c.kind).layer, c.custom.layer) << c.kind;
        EXPECT_EQ(bg->placementFor(c.kind).z, c.custom.z) << c.kind;
    }
}

TEST_F(BgViewTest, AnOnTimerOfTwoShowsThePlayersOnTheThirdFrameAndAnOffTimerHidesThem) {
    addBattleBg(kBattleBg, "0:901,3:903");
    BgView* bg = make(kBattleBg);
    // Hidden by hand, so that becoming visible can only be the timer's doing.
    for (auto& player : bg->getEffectPlayers()) player->setVisible(false);
    // The timer goes 2, 1, 0 over two updates and acts on the third, then rests at -1. A timer of
    // 0 therefore acts on the very next update.
    bg->setBgEffectOnTimer(2);
    std::vector<bool> shown;
    for (int frame = 1; frame <= 4; ++frame) {
        bg->update(1.0f / 60);
        shown.push_back(bg->getEffectPlayers().at(0)->isVisible());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(bg->getBgEffectOnTimer(), -1);
    EXPECT_TRUE(bg->getEffectPlayers().at(1)->isVisible());
    bg->setBgEffectOffTimer(0);
    bg->update(1.0f / 60);
    for (auto& player : bg->getEffectPlayers()) EXPECT_FALSE(player->isVisible());

    // The option is read again in update(), so turning it off also affects a view that was built
    // with its effects.
    UserConfigInfo::shared()->setBackGroundEffect(0);
    bg->setBgEffectOnTimer(0);
    bg->update(1.0f / 60);
    EXPECT_EQ(bg->getBgEffectOnTimer(), 0) << "with the option off the timers wait";
    EXPECT_FALSE(bg->getEffectPlayers().at(0)->isVisible());
}

TEST_F(BgViewTest, AFadedPlayerIsHeldAtAlphaZeroAndTheViewReleasesItsPlayers) {
    addBattleBg(kBattleBg, "0:901,3:903");
    BgView* bg = make(kBattleBg);
    ss::Player* faded = bg->getEffectPlayers().at(0).get();
    ss::Player* whole = bg->getEffectPlayers().at(1).get();
    // An opacity of 128, about half, does not give a half-transparent player: the next update()
    // sets its alpha to 0, while the player at full opacity keeps 255.
    faded->setOpacity(128);
    bg->update(1.0f / 60);
    EXPECT_EQ(faded->getAlpha(), 0);
    EXPECT_EQ(whole->getAlpha(), 255);
    view = nullptr;
    AutoreleasePool::getInstance()->clear();  // the view's last reference
    // The pointers are compared but not followed, and they have to come in the order of the view's
    // list.
    EXPECT_EQ(released, (std::vector<ss::Player*>{faded, whole}));
}

// ---------------------------------------------------------------- home

class HomeBgViewTest : public BgViewTest {
protected:
    // Gives the first mask among the layer's children, or null when there is none.
    static GameSprite* mask(int layerId) {
        for (Node* child : layer(layerId)->getChildren())
            if (LayerManager::getInstance()->isMask(child)) return static_cast<GameSprite*>(child);
        return nullptr;
    }
    // The cast picks the home view out of the pictures, players and masks that share its layer.
    static HomeBgView* viewOn(int layerId) {
        for (Node* child : layer(layerId)->getChildren())
            if (auto* found = dynamic_cast<HomeBgView*>(child)) return found;
        return nullptr;
    }
};

TEST_F(HomeBgViewTest, ThePictureTopsTheScreenAndThePlayersStandAtHalfItsHeightOnTheViewsLayer) {
    addBattleBg(kBattleBg, "0:901,3:903", 40);
    RefPtr<HomeBgView> home(HomeBgView::create(kLayer, kBattleBg));
    ASSERT_NE(home->getImage(), nullptr);
    // The home view keeps the row's x of 20 but puts the picture at y 0 in place of the row's 300.
    EXPECT_EQ(uiOf(home->getImage()), Vec2(20, 0));
    ASSERT_EQ(started.size(), 2u);
    // By its kind alone the second effect, kind 3, would go to layer 17.
    for (const Started& s : started) EXPECT_EQ(s.layer, kLayer) << "the view's layer overrides the kind's";
    // Across, the players stand at 20 + 200 / 2 = 120, down at 100 / 2 = 50, the middle of a
    // picture that starts at the top.
    for (auto& player : home->getEffectPlayers()) EXPECT_EQ(uiOf(player.get()), Vec2(20 + kPictureW / 2, kPictureH / 2));
    ss::Player* player = home->getEffectPlayers().at(0).get();
    EXPECT_EQ(player->getParent(), layer(kLayer));
    home = nullptr;
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(player->getParent(), nullptr) << "the players leave their layer with the view";
    EXPECT_EQ(released.size(), 2u);
}

TEST_F(HomeBgViewTest, TheMaskIsAsDarkAsTheRowsPercentage) {
    struct Case {
        int percent;
        bool row;
        int opacity;
    };
    // 40 percent of 255 is 102. Values outside 0 to 100 give a clear mask instead of being cut to
    // the nearest limit, and so does an id without a row, for which the set-up still reports 1.
    const Case cases[] = {{40, true, 102}, {100, true, 255}, {0, true, 0}, {101, true, 0}, {-10, true, 0}, {40, false, 0}};
    int id = 700;
    for (const Case& c : cases) {
        // Each case needs an id of its own, because setting up the id already shown on a layer
        // does nothing and returns 0. It also makes every set-up replace the mask of the one
        // before.
        ++id;
        if (c.row) addBattleBg(id, "", c.percent);
        ASSERT_EQ(HomeBgView::SetupBGToLayer(id, kLayer), 1);
        GameSprite* shade = mask(kLayer);
        ASSERT_NE(shade, nullptr) << c.percent;
        EXPECT_EQ(shade->getOpacity(), c.opacity) << c.percent << (c.row ? "" : " without a row");
        EXPECT_TRUE(LayerManager::getInstance()->existMask(HomeBgView::MASK_TAG, kLayer));
        EXPECT_EQ(shade->getLocalZOrder(), HomeBgView::MASK_Z);
        EXPECT_EQ(shade->getColor(), Color3B(0, 0, 0));
    }
}

TEST_F(HomeBgViewTest, TheSameIdTwiceChangesNothingTheSecondTime) {
    addBattleBg(kBattleBg, "0:901", 40);
    EXPECT_EQ(HomeBgView::SetupBGToLayer(kBattleBg, kLayer), 1);
    HomeBgView* first = viewOn(kLayer);
    ASSERT_NE(first, nullptr);
    // The layer's name carries the id of the background on it, in the form prefix and number.
    EXPECT_EQ(layer(kLayer)->getName(), "homebgview_501");
    const size_t children = layer(kLayer)->getChildrenCount();
    EXPECT_EQ(HomeBgView::SetupBGToLayer(kBattleBg, kLayer), 0);
    EXPECT_EQ(viewOn(kLayer), first);
    EXPECT_EQ(layer(kLayer)->getChildrenCount(), children);
    EXPECT_EQ(started.size(), 1u) << "no second effect";
}

TEST_F(HomeBgViewTest, TheHomeTypeNamesTheMissionWhoseBackgroundIsSetUp) {
    addBattleBg(kBattleBg, "");
    addBattleBg(kBattleBg + 1, "");
    addBattleBg(kBattleBg + 2, "");
    // These values are mission ids, not background ids; the mission row leads on to the
    // background.
    const std::pair<const char*, int> defines[] = {{"HERO_HOME_BG", 11}, {"HEROINE_HOME_BG", 12}};
    for (const auto& [name, value] : defines) {
        auto* d = new DefineMst();
        d->setName(name);
        d->setValue(std::to_string(value));
        DefineMstList::shared()->addObject(name, d);
    }
    for (const auto& [missionId, bgId] : {std::pair{11, kBattleBg}, {12, kBattleBg + 1}, {13, kBattleBg + 2}}) {
        auto* mission = new MissionMst();
        mission->setMissionID(missionId);
        mission->setBackgroundID(bgId);
        MissionMstList::shared()->addObject(mission);
    }
    struct Case {
        int homeType, heroMission, heroineMission;
        int bgId;  // 0: no set-up
    };
    // Type 1 reads the hero's mission and type 2 the heroine's. A mission of 0 falls back to the
    // define, so the first case goes from 11 to background 501, while a chosen mission 13 leads to
    // 503. In the fourth case the hero's 11 is ignored. Mission 77 has no row, and the define does
    // not step in for it.
    const Case cases[] = {
        {1, 0, 0, kBattleBg},      {2, 0, 0, kBattleBg + 1}, {1, 13, 0, kBattleBg + 2},
        {2, 11, 13, kBattleBg + 2}, {1, 77, 0, 0},
    };
    UserState* state = UserState::shared();
    for (const Case& c : cases) {
        LayerManager::getInstance()->clear(kLayer, true);
        // The third and fourth cases both end at background 503. With the old name left on the
        // layer, the second of them would pass for already shown and return 0.
        layer(kLayer)->setName("");
        state->setHomeType(c.homeType);
        state->heroHomeBgMissionID = c.heroMission;
        state->heroineHomeBgMissionID = c.heroineMission;
        EXPECT_EQ(HomeBgView::SetupBGToLayerFromHomeType(kLayer), c.bgId ? 1 : 0) << c.homeType << c.heroMission;
        HomeBgView* home = viewOn(kLayer);
        EXPECT_EQ(home ? home->getBgId() : 0, c.bgId) << c.homeType << " " << c.heroMission;
    }
}

TEST_F(HomeBgViewTest, TheNavigatorsBackgroundIsSetUpAndNoNavigatorSetsUpNothing) {
    addPlainBg(kPlainBg, "");
    EXPECT_EQ(HomeBgView::SetupBGToLayerWithNaviCharaMst(kLayer, nullptr), 0);
    EXPECT_EQ(viewOn(kLayer), nullptr);
    // adoptRef() takes over the reference that new made, so the navigator ends with this pointer
    // and needs no table.
    RefPtr<NaviCharaMst> navigator = adoptRef(new NaviCharaMst());
    // The id has only a plain row, so the navigator's set-up also depends on the step from the
    // battle table to the plain one.
    navigator->setBgID(kPlainBg);
    EXPECT_EQ(HomeBgView::SetupBGToLayerWithNaviCharaMst(kLayer, navigator.get()), 1);
    ASSERT_NE(viewOn(kLayer), nullptr);
    EXPECT_EQ(viewOn(kLayer)->getBgId(), kPlainBg);
}

}  // namespace
