// The mission check's party strip: the deck name of one deck and of many,
// the fixed strip (two parties on their editor, the own helper on every
// deck), paging by the arrows and by the scroll, where an icon's tap leads
// from each running scene, the long press and the tap it swallows, the
// deck without a helper entry and the guest without a deck row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/BitmapFontFixture.h"
#include "../ui/ControlsFixture.h"
#include "MissionDeckRecords.h"
#include "base/AutoreleasePool.h"
#include "base/CreateHelpers.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "lib/cri/FileManager.h"
#include "master/PassiveSkillMst.h"
#include "player/NpcUnitInfo.h"
#include "quest/NodeHorizontalScroll.h"
#include "quest/ReinforcementListBaseScene.h"
#include "quest/ReinforcementMyFriendSelectScene.h"
#include "quest/NodeStringLabel.h"
#include "quest/UIPartsListScrollArrow.h"
#include "quest/UIPartsMissionCheckPartyDecks.h"
#include "scene/GameScene.h"
#include "scene/MissionCheckPartyEditParam.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/LayoutCacheList.h"
#include "ui/TextManager.h"
#include "ui/TouchComponent.h"

using namespace engine;
using namespace missiondecktest;

namespace {

constexpr int kMission = 9003;
// This mission is given the parties 41 and 42 in SetUp, while the other is given none; the deck
// name and the fixed strip depend on the difference.
constexpr int kTwoParty = 9004;
// Both ids must match the cue rows written to BUILTIN.acb in SetUp. The probe has a cue of its own
// so that it is never counted as a page sound.
constexpr CriAtomExCueId kPageCue = 4;
constexpr CriAtomExCueId kProbeCue = 9;
using Strip = UIPartsMissionCheckPartyDecks;

struct Control {
    const char* name;
    float x, y, w, h;
};

// The strip's rectangles are relative to the strip and a deck's start again at 0, 0. The slot
// unit_icon_5 is the helper's, and the tests reach it as display order 5.
const Control kControls[] = {
    // the strip
    {"base_contents", 0, 0, 640, 420},
    {"name_prate", 140, 0, 360, 44},
    {"party_name_label", 220, 8, 200, 30},
    {"deck_bg_pos", 20, 60, 600, 250},
    {"scroll_potch_rect", 260, 330, 120, 20},
    {"left_arrow", 0, 150, 30, 50},
    {"right_arrow", 602, 150, 30, 50},
    // a deck
    {"deck_bg", 0, 0, 600, 250},
    {"unit_icon_0", 14, 14, 96, 96},
    {"unit_icon_1", 112, 14, 96, 96},
    {"unit_icon_2", 210, 14, 96, 96},
    {"unit_icon_3", 308, 14, 96, 96},
    {"unit_icon_4", 406, 14, 96, 96},
    {"unit_icon_5", 490, 14, 96, 96},
    {"unit_thum_frame", 0, 0, 96, 96},
    {"leader_skill_label", 14, 124, 150, 24},
    {"leader_skill_explain", 170, 126, 400, 24},
    {"open_window_btn", 544, 214, 40, 30},
    {"skill_line", 16, 176, 540, 4},
};

// These are packed as image files of their own, unlike kPictures, which go in as sprite frames.
const char* const kWindowPieces[] = {
    "image/ui/window/sys_window_lt.png", "image/ui/window/sys_window_top.png",
    "image/ui/window/sys_window_rt.png", "image/ui/window/sys_window_ll.png",
    "image/ui/window/sys_window_base.png", "image/ui/window/sys_window_lr.png",
    "image/ui/window/sys_window_lb.png", "image/ui/window/sys_window_bottom.png",
    "image/ui/window/sys_window_rb.png", "image/ui/window/common_window_line_small.png"};

const std::vector<controlstest::Picture> kPictures = {
    {Strip::NAME_PLATE, 360, 44},        {"arrow_l.png", 30, 50},
    {"arrow_r.png", 30, 50},             {NodeHorizontalScroll::POTCH_ON, 16, 16},
    {NodeHorizontalScroll::POTCH_OFF, 16, 16}, {"unit_frame_free.png", 96, 96},
    {"txt_leaderskill.png", 150, 24},        {"list_plate_line.png", 540, 6},
    {"unit_move_top.png", 40, 30},
};

// The strip chooses where a tap leads by the running scene's id and, for scene 2612, by its back
// scene, so one plain scene can play any of those screens.
class StripScene : public GameScene {
public:
    explicit StripScene(int id, int back = 0) {
        setMySceneID(id);
        setBackSceneID(back);
    }
    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
};

class MissionCheckPartyDecksTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(tv2test::writeFile(world.resource("tv2_sound.acf"), "TV2ACF 1\n"));
        // The first number of each row is the cue id that the sound counting compares with.
        ASSERT_TRUE(tv2test::writeFile(world.resource("BUILTIN.acb"), "TV2ACB 1\n2,ok,60000\n4,slide,60000\n9,probe,60000\n"));
        criAtomEx_Initialize(nullptr);
        AdxSoundPlayer::shared()->createPlayer();
        world.step(0);
        // This first probe sets the lower end of the range, so sounds from before it are not
        // counted.
        lastProbe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        addFrames(kPictures);
        std::vector<critest::Entry> entries;
        for (const char* piece : kWindowPieces)
            entries.push_back({piece, tv2test::solidPNG(16, 16, tv2test::colors::kWhite), "", ""});
        ASSERT_NO_FATAL_FAILURE(world.pack("strip.cpk", entries));
        FileManager::shared()->bindCpkAndWait("strip.cpk");
        // Unit row 10011 below points to this skill. The decks are led by units of that row, and
        // the window tests need the skill's clip to be there.
        auto* skill = new LeaderSkillMst();
        skill->setLeaderSkillID(70);
        skill->setLeaderSkillName("Brave Heart");
        LeaderSkillMstList::shared()->addObject(skill);
        TextManager::shared()->addLines({"PARTY_NAME_WORD,Party ", "PARTY_NAME_FIXED,Fixed party"});
        // A helper counts as the player's own when its user id is this one.
        UserInfo::shared()->setUserID(kMe);
        UserState::shared()->setFunctionType(1);
        dungeon();
        mission(kMission);
        mission(kTwoParty);
        parties(kTwoParty, {41, 42});
        unitRow(10011, 1001)->setLeaderSkillInfo("70");
        unitRow(10020, 1002);
        // Deck n is led by unit n + 1 and also holds u4, so these four units serve up to three
        // decks without a repeated member.
        for (const char* id : {"u1", "u2", "u3", "u4"}) unit(id, 10011);
        // The lambda keeps the parameters for the test and returns a scene with id 12112, by which
        // a test knows the member choice was opened. It captures the fixture, so TearDown must
        // unset it.
        MissionCheckPartyEditParam::setSceneMaker([this](MissionCheckPartyEditParam* p) -> GameScene* {
            chosen = p;
            return new StripScene(12112);
        });
    }
    void TearDown() override {
        // The answer is kept because the final criAtomEx_Finalize must pair with an initialize
        // that a skipped SetUp never reached.
        const bool ran = !IsSkipped();
        if (ran) {
            MissionCheckPartyEditParam::setSceneMaker(nullptr);
            chosen.reset();
            // The strip goes before the scene it was created for, and the pool is cleared while
            // the base fixture's world still stands.
            strip.reset();
            owner.reset();
            AutoreleasePool::getInstance()->clear();
        }
        controlstest::ControlsFixture::TearDown();
        if (ran) criAtomEx_Finalize();
    }
    // The running screen of that id carrying the strip's and a deck's controls.
    void run(int sceneId, int back = 0) {
        owner = new StripScene(sceneId, back);
        for (const Control& c : kControls)
            owner->getLayoutCacheList()->addLayout(c.name, Rect(c.x, c.y, c.w, c.h), 0);
        if (running()) {
            // The director swaps scenes on the next frame, so one frame is stepped before the new
            // owner's layers are opened. The first call in a test has no running scene and takes
            // the other branch.
            director()->replaceScene(owner.get());
            stepFrames(1);
            tv2test::GameWorld::openLayersOnView(owner.get());
        } else {
            openLayers(owner.get());
        }
    }
    // The map goes from deck number to members. Deck 1, for example, holds u2 at order 0 and u4 at
    // order 1, and nothing at order 5.
    static Strip::PartyInfosMap decks(int count) {
        Strip::PartyInfosMap out;
        for (int n = 0; n < count; ++n) {
            UserPartyDeck* d = deck(1, n, {{0, "u" + std::to_string(n + 1), 0}, {1, "u4"}});
            out[n] = d->getInfoList();
        }
        return out;
    }
    // A test that makes a second strip on the same owner removes the first from its parent
    // beforehand, since the layer holds a reference too and would keep both.
    Strip* make(const Strip::PartyInfosMap& members, const Strip::Helpers& helpers, int missionId = kMission,
                int party = 1) {
        strip = Strip::Create(owner.get(), party, members, helpers, 1, 1, missionId, helpers);
        // EXPECT does not leave the function, so the null check after it is what stops BuildUI on
        // a strip that was refused.
        EXPECT_NE(strip.get(), nullptr);
        if (!strip) return nullptr;
        strip->BuildUI();
        strip->setPositionUI(0, 200);
        layer(20)->addChild(strip.get());
        stepFrames(1);
        return strip.get();
    }
    // Each deck gets an entry even when the helper is null, which is not the same input as a deck
    // with no entry at all.
    static Strip::Helpers everyDeck(const Strip::PartyInfosMap& members, ReinforcementInfo* helper) {
        Strip::Helpers out;
        for (const auto& [number, list] : members) out[number] = helper;
        return out;
    }
    // The owner's id makes the difference: kMe gives the player's own unit as helper, "p2" gives
    // another player's.
    static ReinforcementInfo* helperOf(const std::string& owner, const std::string& userUnitId) {
        ReinforcementInfo* r = autoreleasedIf(new ReinforcementInfo(), true);
        r->setUserID(owner);
        r->setUserUnitID(userUnitId);
        r->setUnitID(10011);
        r->setUnitLv(10);
        return r;
    }
    // A page or slot that does not exist gives null, so callers check the result before using its
    // handlers.
    TouchComponent* iconTouch(int page, int order) {
        UIPartsPartyDeck* d = strip->GetUIPartsPartyDeckByIndex(page);
        if (!d) return nullptr;
        UIPartsUnitIcon* icon = d->GetUIPartsUnitIconByDispOrder(order);
        return icon ? ccsutil::node::getTouchComponent(icon) : nullptr;
    }
    // The handler is called directly, without a touch passing through the layers. A failed assert
    // here ends this helper only, and the test goes on.
    void tapIcon(int page, int order) {
        TouchComponent* t = iconTouch(page, order);
        ASSERT_TRUE(t && t->onTap) << "icon " << order << " takes no tap";
        t->onTap();
    }
    // Zero means that no scene change was asked for.
    int nextSceneId() const {
        GameScene* next = owner->getChangecSceneInstance();
        return next ? next->getMySceneID() : 0;
    }
    // Playback ids are taken as rising by one for each sound. If the last probe was 5 and this one
    // is 8, ids 6 and 7 are looked at and those with the page cue are counted. Each call moves the
    // range forward, so a call whose result is dropped just clears what was played so far.
    int pageSounds() {
        const CriAtomExPlaybackId probe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        int count = 0;
        for (CriAtomExPlaybackId id = lastProbe + 1; id < probe; ++id) count += criAtomExPlayback_GetCueId(id) == kPageCue;
        lastProbe = probe;
        return count;
    }

    RefPtr<StripScene> owner;
    RefPtr<Strip> strip;
    RefPtr<MissionCheckPartyEditParam> chosen;
    CriAtomExPlaybackId lastProbe = 0;
};

TEST_F(MissionCheckPartyDecksTest, OneDeckIsTheFixedPartyOrThePartyOfItsIndexWithoutArrows) {
    run(12000);
    make(decks(1), everyDeck(decks(1), nullptr));
    ASSERT_NE(strip->getNameLabel(), nullptr);
    // A single deck on a mission without parties takes the fixed party's text.
    EXPECT_EQ(strip->getNameLabel()->getText(), "Fixed party");
    EXPECT_EQ(strip->getLeftArrow(), nullptr);
    EXPECT_EQ(strip->getRightArrow(), nullptr);
    EXPECT_NE(strip->getNamePlate(), nullptr);
    EXPECT_FALSE(strip->isFixed());

    UserMissionInfo::shared()->AddPartyIndex(1);
    UserMissionInfo::shared()->AddPartyIndex(2);
    // The layer still holds the first strip, so replacing the fixture's pointer alone would leave
    // it on the screen.
    strip->removeFromParent();
    make(decks(1), everyDeck(decks(1), nullptr), kTwoParty, 2);
    // The name is the word "Party " with the strip's party argument 2 after it, not the deck
    // number 0.
    EXPECT_EQ(strip->GetDeckName(0), "Party 2");
}

TEST_F(MissionCheckPartyDecksTest, ManyDecksShowTheirNamesArrowsAndIndicators) {
    run(12000);
    make(decks(3), everyDeck(decks(3), nullptr));
    EXPECT_EQ(strip->getDeckParts().size(), 3u);
    EXPECT_EQ(strip->getNameLabel()->getText(), "Deck 0");
    EXPECT_EQ(strip->GetDeckName(2), "Deck 2");
    EXPECT_NE(strip->getLeftArrow(), nullptr);
    EXPECT_NE(strip->getRightArrow(), nullptr);
    EXPECT_EQ(strip->getScroll()->getPotches().size(), 3u);
    EXPECT_FALSE(strip->getScroll()->isLock());
    strip->SetMainDispDeckByDeckNum(2);
    EXPECT_EQ(strip->GetDeckNumOfMainDispIndex(), 2);
    EXPECT_EQ(strip->getNameLabel()->getText(), "Deck 2");
    // No deck has the number 77, so the strip falls back to its first deck, number 0, although
    // deck 2 was in view.
    strip->SetMainDispDeckByDeckNum(77);
    EXPECT_EQ(strip->GetDeckNumOfMainDispIndex(), 0);
    // Three decks have the indexes 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(strip->GetUIPartsPartyDeckByIndex(3), nullptr);
    EXPECT_EQ(strip->GetUIPartsPartyDeckByDeckNum(9), nullptr);
}

TEST_F(MissionCheckPartyDecksTest, AFixedStripIsLockedWithoutArrowsOrIndicators) {
    // The first case has no helper, so its lock comes from the two-party mission on scene 2612.
    // The second runs on another scene and is locked by the player's own helper.
    struct Case {
        const char* name;
        int scene;
        bool ownHelper;
    } const cases[] = {{"two parties on their editor", 2612, false}, {"the own helper on every deck", 12000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run(c.scene, 12000);
        const Strip::PartyInfosMap members = decks(3);
        make(members, everyDeck(members, c.ownHelper ? helperOf(kMe, "u3") : nullptr), kTwoParty);
        EXPECT_TRUE(strip->isFixed());
        EXPECT_TRUE(strip->getScroll()->isLock());
        EXPECT_EQ(strip->getLeftArrow(), nullptr);
        EXPECT_EQ(strip->getRightArrow(), nullptr);
        EXPECT_TRUE(strip->getScroll()->getPotches().empty());
        if (c.ownHelper) {
            // The decks were made with orders 0 and 1 only, so an entry at order 5 must have been
            // added by the strip from the helper.
            for (const auto& [number, list] : strip->getDecks()) {
                const UserPartyInfo* friendSlot = nullptr;
                for (const UserPartyInfo* m : list)
                    if (m->getDispOrder() == 5) friendSlot = m;
                ASSERT_NE(friendSlot, nullptr) << "deck " << number;
                EXPECT_EQ(friendSlot->getUserUnitID(), "u3");
                EXPECT_EQ(friendSlot->getMemberType(), 1);
                EXPECT_EQ(friendSlot->getUserID(), kMe);
            }
            // The rebuild after a screen above keeps a fixed strip locked.
            strip->ReBuildUIOfUnitIcon();
            EXPECT_TRUE(strip->getScroll()->isLock());
        }
        strip->removeFromParent();
        strip.reset();
    }
}

TEST_F(MissionCheckPartyDecksTest, AnotherPlayersHelperOnEveryDeckLeavesTheStripFree) {
    run(12000);
    const Strip::PartyInfosMap members = decks(2);
    make(members, everyDeck(members, helperOf("p2", "x1")));
    EXPECT_FALSE(strip->isFixed());
    // Another player's helper is not written into the member lists, unlike the player's own.
    for (const auto& [number, list] : strip->getDecks())
        for (const UserPartyInfo* m : list) EXPECT_NE(m->getDispOrder(), 5);
}

TEST_F(MissionCheckPartyDecksTest, TheLeftArrowBringsTheNextDeckWithItsSoundAndClosesTheOpenWindow) {
    run(12000);
    make(decks(3), everyDeck(decks(3), nullptr));
    // What the scroll sounds of its own for a page, to tell the arrow's.
    strip->getScroll()->MoveForceScroll(Vec2(1, 0));
    stepFrames(20);
    strip->getScroll()->MoveForceScroll(Vec2(-1, 0));
    stepFrames(20);
    // The first round trip is thrown away here, so that only the single move after it is measured.
    pageSounds();
    strip->getScroll()->MoveForceScroll(Vec2(-1, 0));
    stepFrames(20);
    // This is the number of page cues one scroll move plays by itself, the base against which the
    // arrow's tap is compared.
    const int scrollOwn = pageSounds();
    strip->getScroll()->MoveForceScroll(Vec2(1, 0));
    stepFrames(20);
    strip->Update();
    pageSounds();
    // The moves cancel out, so the strip must be back on its first deck before the arrow is tried.
    ASSERT_EQ(strip->getMainIndex(), 0);

    UIPartsPartyDeck* first = strip->GetUIPartsPartyDeckByIndex(0);
    ASSERT_NE(first->getSkillClip(), nullptr);
    first->StartPopDownWindow();
    // The window opens over several frames, and the steps let it finish before its state is read.
    stepFrames(30);
    ASSERT_TRUE(first->IsDispTypePopDownWindow());
    strip->getLeftArrow()->onTapTouchArea();
    // One cue more than the scroll's own is the arrow's sound. The count also empties the range,
    // so the second tap below starts from zero.
    EXPECT_EQ(pageSounds(), scrollOwn + 1);
    EXPECT_FALSE(first->IsDispTypePopDownWindow());
    // A second tap while the scroll still moves is ignored.
    ASSERT_TRUE(strip->getScroll()->IsInStateScrolling());
    strip->getLeftArrow()->onTapTouchArea();
    EXPECT_EQ(pageSounds(), 0);
    // The scroll has to come to rest first; Update then takes over its page, and the index, deck
    // number and name are read after that.
    stepFrames(20);
    strip->Update();
    EXPECT_EQ(strip->getMainIndex(), 1);
    EXPECT_EQ(strip->GetDeckNumOfMainDispIndex(), 1);
    EXPECT_EQ(strip->getNameLabel()->getText(), "Deck 1");
    strip->getRightArrow()->onTapTouchArea();
    stepFrames(20);
    strip->Update();
    EXPECT_EQ(strip->GetDeckNumOfMainDispIndex(), 0);
    // Hidden, the strip takes no arrow tap.
    pageSounds();
    strip->setVisible(false);
    strip->getLeftArrow()->onTapTouchArea();
    EXPECT_EQ(pageSounds(), 0);
}

TEST_F(MissionCheckPartyDecksTest, APageChangeInUpdateClosesTheOldDecksWindow) {
    run(12000);
    make(decks(2), everyDeck(decks(2), nullptr));
    UIPartsPartyDeck* first = strip->GetUIPartsPartyDeckByIndex(0);
    ASSERT_NE(first->getSkillClip(), nullptr);
    first->StartPopDownWindow();
    stepFrames(30);
    ASSERT_TRUE(first->IsDispTypePopDownWindow());
    // The page is changed on the scroll itself, without an arrow, so it is left to Update to
    // notice the new index and close the window of the deck that was left.
    strip->getScroll()->SetupDisplayMainIndex(1);
    strip->Update();
    EXPECT_FALSE(first->IsDispTypePopDownWindow());
    EXPECT_EQ(strip->getMainIndex(), 1);
}

TEST_F(MissionCheckPartyDecksTest, TheHelperSlotsTapLeadsToTheHelperSelectionOfTheRunningScene) {
    // For scene 2612 the back scene picks the target: entered from 16504 it leads to 16507, just
    // as 16504 itself does, and the target's back scene is 2612. A zero in expect means no change,
    // and a zero in expectBack means the back scene is not checked.
    struct Case {
        int running;
        int back;  // the scene 2612 was entered from
        int expect;
        int expectBack;
    } const cases[] = {
        {12000, 0, 13000, 0},     {15300, 0, 13000, 0},     {16504, 0, 16507, 0},    {16508, 0, 16507, 0},
        {33100, 0, 13020, 0},     {33300, 0, 13020, 0},     {35000, 0, 35010, 0},    {35020, 0, 35010, 0},
        {2612, 12000, 13000, 2612}, {2612, 16504, 16507, 2612}, {2612, 35000, 35010, 2612}, {2000, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("running " + std::to_string(c.running) + " from " + std::to_string(c.back));
        run(c.running, c.back);
        const Strip::PartyInfosMap members = decks(2);
        // The helper belongs to another player because the player's own would open the member
        // choice instead. Party 2 is passed so that the selection's party index can be told from
        // the usual 1.
        make(members, everyDeck(members, helperOf("p2", "x1")), kMission, 2);
        tapIcon(0, 5);
        EXPECT_EQ(nextSceneId(), c.expect);
        if (c.expectBack != 0) {
            ASSERT_NE(owner->getChangecSceneInstance(), nullptr);
            EXPECT_EQ(owner->getChangecSceneInstance()->getBackSceneID(), c.expectBack);
        }
        if (c.expect != 0) {
            // The friends' list of a laboratory mission is a list of its own.
            GameScene* next = owner->getChangecSceneInstance();
            auto* list = dynamic_cast<ReinforcementListBaseScene*>(next);
            auto* friends = dynamic_cast<ReinforcementMyFriendSelectScene*>(next);
            ASSERT_TRUE(list || friends) << "a helper selection";
            // Either cast may have matched, since the selection scenes do not all share one base
            // class, so the index is read from whichever one did.
            EXPECT_EQ(list ? list->getPartyIndex() : friends->getPartyIndex(), 2);
        }
        strip->removeFromParent();
        strip.reset();
        owner.reset();
        // Clearing the pool here keeps the scenes of one case from living on into the next.
        AutoreleasePool::getInstance()->clear();
    }
}

TEST_F(MissionCheckPartyDecksTest, AMemberSlotAndTheOwnHelperSlotOpenTheMemberChoiceWithTheirValues) {
    run(15300);
    const Strip::PartyInfosMap members = decks(2);
    make(members, everyDeck(members, helperOf(kMe, "u3")));
    // Page 1, order 1 is u4 in deck 1, which gives the deck number, slot and member checked below.
    tapIcon(1, 1);
    EXPECT_EQ(nextSceneId(), 12112);
    ASSERT_NE(chosen.get(), nullptr);
    EXPECT_EQ(chosen->backSceneId, 15300);
    EXPECT_EQ(chosen->deckNumber, 1);
    EXPECT_EQ(chosen->slot, 1);
    ASSERT_NE(chosen->slotMember.get(), nullptr);
    EXPECT_EQ(chosen->slotMember->getUserUnitID(), "u4");
    EXPECT_EQ(chosen->areaId, kDungeon);
    EXPECT_EQ(chosen->missionId, kMission);
    EXPECT_EQ(chosen->members.size(), 2u) << "orders 0 and 1 of deck 1";
    // The own helper stands at order 5 in the strip's decks but is left out of the members handed
    // to the choice.
    EXPECT_EQ(chosen->members.count(5), 0u);

    // The helper slot showing the player's own unit opens the member choice too.
    run(15300);
    make(members, everyDeck(members, helperOf(kMe, "u3")));
    // The parameters of the first tap are dropped, so the check below cannot pass on the old ones.
    chosen.reset();
    tapIcon(0, 5);
    EXPECT_EQ(nextSceneId(), 12112);
    ASSERT_NE(chosen.get(), nullptr);
    EXPECT_EQ(chosen->slot, 5);
}

TEST_F(MissionCheckPartyDecksTest, ADeckWithoutAHelperEntryHasAnEmptyHelperSlotThatOpensTheHelperSelection) {
    run(12000);
    const Strip::PartyInfosMap members = decks(2);
    Strip::Helpers helpers;
    helpers[0] = helperOf("p2", "x1");  // deck 1 has no entry
    make(members, helpers);
    // A missing entry must read as no helper, and the slot must still take a tap.
    EXPECT_EQ(strip->GetUIPartsPartyDeckByIndex(1)->getHelper(), nullptr);
    EXPECT_EQ(strip->GetUIPartsPartyDeckByIndex(0)->getHelper(), helpers[0].get());
    tapIcon(1, 5);
    EXPECT_EQ(nextSceneId(), 13000);
}

TEST_F(MissionCheckPartyDecksTest, ALongPressSwallowsTheNextTapLocksTheScrollAndSetsTheItemType) {
    run(12000);
    // A different type is set first, so the 1 read after the press can only have been put there by
    // the press.
    UserState::shared()->setFunctionType(101);
    const Strip::PartyInfosMap members = decks(2);
    make(members, everyDeck(members, nullptr));
    // This component is used again after the rebuild below, so the test relies on
    // ReBuildUIOfUnitIcon keeping the icon and its touch handlers.
    TouchComponent* touch = iconTouch(0, 1);
    ASSERT_TRUE(touch && touch->onLongTouch);
    touch->onLongTouch();
    EXPECT_TRUE(strip->getSkipNextTap());
    EXPECT_TRUE(strip->getScroll()->isLock());
    EXPECT_EQ(UserState::shared()->getFunctionType(), 1);
    ASSERT_NE(strip->getOpenedDetail(), nullptr);
    EXPECT_FALSE(strip->getOpenedDetail()->getSlideList().empty());

    // The tap that ends the press does nothing; the next one works.
    touch->onTap();
    EXPECT_FALSE(strip->getSkipNextTap());
    // The swallowed tap clears the flag but must not reach the member choice.
    EXPECT_EQ(chosen.get(), nullptr);
    // The rebuild lifts the lock that the long press set, because this strip is not a fixed one.
    strip->ReBuildUIOfUnitIcon();
    EXPECT_FALSE(strip->getScroll()->isLock());
    touch->onTap();
    EXPECT_NE(chosen.get(), nullptr);
}

TEST_F(MissionCheckPartyDecksTest, AGuestOpensAsAnNpcFromItsRowAndAGuestWithoutARowOpensNothing) {
    // The guest below finds this row by deck id 30 at its own slot, order 2, and the detail takes
    // its unit from the row.
    MissionDeckMst* row = deckRow(30, 2, 1, 10020);
    fixedDeck(kMission, 30);
    run(12000);
    Strip::PartyInfosMap members = decks(1);
    UserPartyInfo* guest = autoreleasedIf(new UserPartyInfo(), true);
    guest->setDispOrder(2);
    guest->setGuestID("10020");
    guest->SetConditionedMissionDeckID(30);
    members[0].pushBack(guest);
    make(members, everyDeck(members, nullptr));
    TouchComponent* touch = iconTouch(0, 2);
    ASSERT_TRUE(touch && touch->onLongTouch);
    touch->onLongTouch();
    ASSERT_NE(strip->getOpenedDetail(), nullptr);
    UnitDetailInfo* info = strip->getOpenedDetail()->getUnitDetailInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->getNpcUnitInfo(), nullptr);
    EXPECT_EQ(info->getNpcUnitInfo()->getUnitID(), row->getUnitID());

    // The same guest whose slot lost its row: no detail, nothing locked.
    strip->ReBuildUIOfUnitIcon();
    // No tap followed the first press, so its flag is still set and has to be cleared by hand for
    // the check below to mean anything.
    strip->setSkipNextTap(false);
    // The strip holds this same guest object, so the new deck id counts at the next press without
    // making the strip again. No row was added for deck 31.
    guest->SetConditionedMissionDeckID(31);
    touch->onLongTouch();
    EXPECT_EQ(strip->getOpenedDetail(), nullptr);
    EXPECT_FALSE(strip->getSkipNextTap());
    EXPECT_FALSE(strip->getScroll()->isLock());
}

TEST_F(MissionCheckPartyDecksTest, WithoutDecksNothingIsBuiltAndNoQueryFindsADeck) {
    run(12000);
    make({}, {});
    // The size comes from the base_contents rectangle and is set even when there are no decks.
    EXPECT_EQ(strip->getContentSize(), Size(640, 420));
    EXPECT_EQ(strip->getNamePlate(), nullptr);
    EXPECT_EQ(strip->getNameLabel(), nullptr);
    EXPECT_EQ(strip->getScroll(), nullptr);
    EXPECT_EQ(strip->getLeftArrow(), nullptr);
    EXPECT_TRUE(strip->IsEmptyMainDispDeck());
    EXPECT_EQ(strip->GetDeckNumOfMainDispIndex(), 0);
    EXPECT_FALSE(strip->IsPopDownWndOfMainDispDeck());
    // With no scroll built, Update and the index setter must do nothing, and the main index stays
    // 0.
    strip->Update();
    strip->SetupActiveDeckIndex(2);
    EXPECT_EQ(strip->getMainIndex(), 0);
}

TEST_F(MissionCheckPartyDecksTest, TwoStripsTellTheUnitsTheirDecksInViewShare) {
    run(2612, 12000);
    Strip::PartyInfosMap first;
    // Only u2 is in both decks, at order 1 here and at order 3 in the second deck, so those are
    // the orders expected from the comparison.
    first[0] = deck(101, 0, {{0, "u1", 0}, {1, "u2"}, {2, "u3"}})->getInfoList();
    Strip::PartyInfosMap second;
    second[10] = deck(101, 10, {{0, "u4", 0}, {3, "u2"}}, 2)->getInfoList();
    RefPtr<Strip> one = make(first, everyDeck(first, nullptr), kTwoParty, 1);
    RefPtr<Strip> two = Strip::Create(owner.get(), 2, second, everyDeck(second, nullptr), 101, 1, kTwoParty, {});
    two->BuildUI();
    // The 9 is there to show that old contents are cleared, both when a shared unit is found and
    // when there is none.
    std::vector<int> orders = {9}, otherOrders;
    EXPECT_TRUE(one->IsDuplicateUnit(orders, otherOrders, two.get()));
    EXPECT_EQ(orders, (std::vector<int>{1}));
    EXPECT_EQ(otherOrders, (std::vector<int>{3}));
    // A strip without decks has nothing in view to compare, so the answer is false and the order
    // list comes back empty.
    RefPtr<Strip> none = Strip::Create(owner.get(), 2, {}, {}, 101, 1, kTwoParty, {});
    none->BuildUI();
    orders = {9};
    EXPECT_FALSE(one->IsDuplicateUnit(orders, otherOrders, none.get()));
    EXPECT_TRUE(orders.empty());
}

}  // namespace
