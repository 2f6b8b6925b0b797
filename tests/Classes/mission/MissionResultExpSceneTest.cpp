// The units' result step: rows of the current party and helper, the exp and
// QB count-ups frame by frame with their labels and sounds, the stop at a
// maximum level during repetition, and the hand-over to the next party.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../ui/BitmapFontFixture.h"
#include "../ui/ControlsFixture.h"
#include "ArmsRecords.h"
#include "ImageFixtures.h"
#include "lib/cri/FileManager.h"
#include "master/SkillMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "mission/MissionResultExpScene.h"
#include "mission/MissionResultScenes.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "scene/SceneUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/ProgressBar.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// Each deck the tests build has this kind, and the party kind text in the reward names the same
// one. The two must agree for the step to find a party's deck.
constexpr int kDeckKind = UserPartyDeckList::kTemporaryKind;
// Units of five levels, each level needing 300 exp (pattern 3); unit 10 has
// QB skill 900 and SQB skill 901, unit 11 only the QB skill; unit 12 has no
// exp rows at all (pattern 9).
constexpr int kSqbUnit = 10;
constexpr int kQbUnit = 11;
constexpr int kRowlessUnit = 12;
constexpr int kMaxLv = 5;
// The same need applies to each level, so exp amounts in the tests turn into levels by simple
// division: 600 exp is two levels.
constexpr int kLevelNeed = 300;
constexpr int kQbSkill = 900;   // 10 exp a level
constexpr int kSqbSkill = 901;  // 20 exp a level
constexpr int kQbNeed = 10;
constexpr int kSqbNeed = 20;

// The labels and icons the rows switch between. Each becomes a sprite frame under its own name,
// which is how the tests later tell which picture a sprite shows.
const char* const kPictures[] = {"txt_lvup.png", "txt_qbup.png", "txt_sqbup.png", "txt_sqb.png",
                                 "txt_lv.png", "txt_lv_orange.png", "c_label_blue16_qb.png",
                                 "c_label_yellow16_sqb.png", "c_label_orange18_ep.png"};

// A small layout of the controls the rows use: two rows 100 apart.
const char* const kLayout =
    "0,0,640,1136,0,result_touch_rect\n"
    "20,200,600,95,0,unit_base\n"
    "130,210,120,20,18,unit_qb_name\n"
    "130,230,40,20,0,unit_lv_num\n"
    "240,230,120,20,0,rest_lv_exp_num\n"
    "400,230,170,16,0,exp_bar\n"
    "130,260,40,20,0,unit_qb_lv_num\n"
    "240,260,120,20,0,rest_qb_exp_num\n"
    "400,260,170,16,0,qb_exp_bar\n"
    "130,220,120,30,0,unit_lv_effect\n"
    "130,250,120,30,0,unit_qb_effect\n"
    "440,205,70,20,0,unit_point_num\n";

// Counts the sounds the count-ups play instead of playing them.
class CountingExpScene : public MissionResultExpScene {
public:
    std::vector<int> sounds;
    // Adds up comparisons, each giving 1 for a sound with this id and 0 otherwise.
    int count(int id) const {
        int n = 0;
        for (int s : sounds) n += s == id;
        return n;
    }

protected:
    void playCountSe(int id) override { sounds.push_back(id); }
};

// The record is autoreleased, so whoever wants to keep it must take a reference. The tests hand
// the earlier state to the reward's unit map and the present state to the box.
UserUnitInfo* unitRecord(const std::string& id, int unitID, int level, int exp, int qbLv, int qbExp, int sqbLv) {
    auto* unit = new UserUnitInfo();
    unit->autorelease();
    unit->setUserUnitID(id);
    unit->setUnitID(unitID);
    unit->setUnitLv(level);
    unit->setExp(exp);
    unit->setQbSkillLv(qbLv);
    unit->setQbExp(qbExp);
    unit->setSqbSkillLv(sqbLv);
    return unit;
}

// Into the box, which takes over a reference of its own.
void addToBox(UserUnitInfo* unit) {
    // The autorelease pool will drop the creating reference later. Without this one the box would
    // be left holding a freed record.
    unit->retain();
    UserUnitInfoList::shared()->addObject(unit);
}

class ResultExpTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base fixture only returns from the base SetUp, so this one has to stop by
        // itself before it uses a world that was not set up.
        if (IsSkipped()) return;
        std::vector<controlstest::Picture> frames;
        for (const char* picture : kPictures) frames.push_back({picture, 60, 20});
        addFrames(frames);
        const std::string png = tv2test::solidPNG(128, 16, tv2test::colors::kWhite);
        // The layout and both digit fonts are packed into one archive and bound before a scene is
        // made, so the scene loads them by the same names as in the game.
        std::vector<critest::Entry> files{{MissionResultExpScene::LAYOUT, kLayout, "", ""}};
        for (const char* font : {"font/common_num18_font", "font/common_num20_font"}) {
            files.push_back({std::string(font) + ".fnt", uitest::digitsFnt(), "", ""});
            files.push_back({std::string(font) + ".png", png, "", ""});
        }
        // A fatal failure inside a helper only leaves that helper; this wrapper also ends SetUp,
        // so no missing archive is bound.
        ASSERT_NO_FATAL_FAILURE(world.pack("result_exp.cpk", files));
        FileManager::shared()->bindCpkAndWait("result_exp.cpk");
        addUnitRow(kSqbUnit, "900,901", "3");
        addUnitRow(kQbUnit, "900", "3");
        addUnitRow(kRowlessUnit, "900", "9");
        // The rows start at level 2 because a row holds the exp needed to reach its level. Going
        // from level 1 to the maximum of 5 uses four rows and takes 1200 exp.
        for (int lv = 2; lv <= kMaxLv; ++lv) {
            auto* row = new UnitExpMst();
            row->setExpPatternID(3);
            row->setLv(lv);
            row->setNeedExp(kLevelNeed);
            UnitExpMstList::shared()->addObject(row);
        }
        // Each skill has its own exp pattern, so a row that moves on to the SQB skill visibly
        // changes its need from 10 to 20.
        addSkill(kQbSkill, 1, "Flare", kQbNeed);
        addSkill(kSqbSkill, 2, "Great Flare", kSqbNeed);
        MissionRewardInfo::shared()->setCurrentPartyNo(1);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The scene is let go and one more frame is run while the fixture's world still
            // exists. The shared settings and result slots below are reset even for a skipped
            // test.
            scene.reset();
            stepFrames(1);
        }
        MissionRepeatConfigInfo::shared()->init();
        MissionResultBaseScene::clearResultSlots();
        controlstest::ControlsFixture::TearDown();
    }
    // The skill text lists the QB skill first and the SQB skill second. The exp pattern is text
    // here, while the exp rows carry it as a number, so "3" has to match 3.
    static void addUnitRow(int id, const std::string& skills, const std::string& pattern) {
        auto* row = new UnitMst();
        row->setUnitID(id);
        row->setMaxLv(kMaxLv);
        row->setUnitName("Unit " + std::to_string(id));
        row->setSkillInfo(skills);
        row->setExpPatternID(pattern);
        UnitMstList::shared()->addObject(row);
    }
    static void addSkill(int id, int pattern, const std::string& name, int need) {
        auto* skill = new SkillMst();
        skill->setSkillID(id);
        skill->setSkillName(name);
        skill->setExpPatternID(pattern);
        SkillMstList::shared()->addObject(id, skill);
        // Ten levels with the same need, enough for QB to reach 10, where a unit with a second
        // skill goes on with its SQB level.
        for (int lv = 1; lv <= 10; ++lv) {
            auto* row = new SkillExpMst();
            row->setExpPatternID(pattern);
            row->setLv(lv);
            row->setNeedExp(need);
            SkillExpMstList::shared()->addObject(row);
        }
    }
    // A party member as it was (before) and is (now); the leader is order 0.
    struct Member {
        UserUnitInfo* before;
        UserUnitInfo* now;
    };
    // Builds one party in all the places the step reads: the reward's earlier units, the box with
    // the present ones, the deck, and the party texts. Parties must be added in ascending order,
    // because the texts are rebuilt from party 1 up to this one using the deck numbers already
    // stored.
    static void setParty(int party, int deckNo, const std::vector<Member>& members) {
        MissionRewardInfo* reward = MissionRewardInfo::shared();
        // The step reads one map for all parties, so new units are added to the existing ones and
        // the map is stored back. A test that runs several rounds must empty it first, or units of
        // the last round remain.
        MissionRewardInfo::UnitMap before = reward->getBeforeUnits();
        std::string text;
        for (size_t order = 0; order < members.size(); ++order) {
            const std::string& id = members[order].before->getUserUnitID();
            // A member is written as leader flag, order and unit id, with 0 as the leader's flag.
            // Members 100 and 101 give "0:0:100,1:1:101".
            text += (order ? "," : "") + std::string(order ? "1:" : "0:") + std::to_string(order) + ":" + id;
            // Each party has five places in the map: party 1 uses keys 0 to 4, and party 2's
            // leader has key 5.
            before.insert((party - 1) * 5 + static_cast<int>(order), members[order].before);
            addToBox(members[order].now);
        }
        reward->setBeforeUnits(before);
        auto* deck = new UserPartyDeck();
        deck->setFunctionType(kDeckKind);
        deck->setDeckNo(deckNo);
        RefVector<UserPartyInfo> parsed;
        UserPartyInfo::MakePartyInfoListFromMemberText(text, parsed);
        for (UserPartyInfo* member : parsed) deck->appendObject(member);
        UserPartyDeckList::shared()->addObject(deck, party);
        UserMissionInfo::shared()->setDeckNo(deckNo, party);
        std::string decks, kinds;
        // For decks 3 and 4 the second call writes "1:3,2:4", with the deck kind listed per party
        // in the same form.
        for (int p = 1; p <= party; ++p) {
            decks += (p > 1 ? "," : "") + std::to_string(p) + ":" + std::to_string(UserMissionInfo::shared()->getDeckNo(p));
            kinds += (p > 1 ? "," : "") + std::to_string(p) + ":" + std::to_string(kDeckKind);
        }
        reward->setPartyDeckNo(decks);
        reward->setPartyFuncType(kinds);
    }
    // One member from level 1 to levelNow whose bonus points rose.
    static void setBonusMember(const std::string& id, int deckNo, int pointsBefore, int pointsNow, int levelNow) {
        // The bonus points are kept in the battle status field. This sets only the two end states;
        // a caller that wants the levels to count up must also give the matching unit exp, such as
        // 600 for level 1 to 3.
        UserUnitInfo* before = unitRecord(id, kQbUnit, 1, 0, 1, 0, 0);
        before->setBattleStatus(pointsBefore);
        UserUnitInfo* now = unitRecord(id, kQbUnit, levelNow, 0, 1, 0, 0);
        now->setBattleStatus(pointsNow);
        setParty(1, deckNo, {{before, now}});
    }
    // The screen running, through its slides into the count.
    void start() {
        show();
        ASSERT_TRUE(stepUntil([&] { return scene->getState() == MissionResultExpScene::UNITS_UPDATE; }));
    }
    // The screen running, initialised.
    void show() {
        // The fixture's reference keeps the scene readable after it has handed over, so a test can
        // still ask for its state or compare its address.
        scene = RefPtr<CountingExpScene>(new CountingExpScene());
        // Tests that loop over cases show a scene more than once. From the second time on the
        // running scene is replaced, since the layers are open already.
        if (running()) {
            director()->replaceScene(scene.get());
        } else {
            // The layers first: the screen draws its rows on them as it starts.
            tv2test::GameWorld::openLayersOnView();
            runScene(scene.get());
        }
        ASSERT_TRUE(stepUntil([&] { return scene->isInitialized(); }));
    }
    bool runUntil(int state, int maxFrames = 1200) {
        return stepUntil([&] { return scene->getState() == state; }, maxFrames);
    }
    // Controls are cached under a key made from the unit's earlier record, so the number and
    // sprite look-ups below depend on it.
    std::string key(int row) const { return MissionResultExpScene::getUnitCacheKey(scene->getRow(row).before.get()); }
    // Rows count from 0 in the scene, but the control names end in the row number from 1: row 0 is
    // found as "unit_lv_num_1".
    BitmapLabelEx* number(int row, const std::string& name) const {
        return scene->getCacheBitmapLabelEx(key(row), name + std::to_string(row + 1));
    }
    GameSprite* sprite(int row, const std::string& name) const {
        return scene->getCacheSprite(key(row), name + std::to_string(row + 1));
    }
    // Compares the frame on display with the one cached under the picture's name. A missing sprite
    // counts as not showing it.
    static bool shows(GameSprite* s, const char* picture) {
        return s && s->isFrameDisplayed(SpriteFrameCache::getInstance()->getSpriteFrameByName(picture));
    }

    RefPtr<CountingExpScene> scene;
};

TEST_F(ResultExpTest, TheCountsWaitUntilTheRowsAndTheNextButtonHaveSlidIn) {
    setParty(1, 3, {{unitRecord("100", kQbUnit, 1, 0, 1, 0, 0), unitRecord("100", kQbUnit, 2, 0, 1, 0, 0)}});
    MissionRewardInfo::shared()->setUnitExp(kLevelNeed);
    show();
    // By this frame the state must still be the initial one, with the Next button's layer still
    // listed as sliding. The second wait then sees both end together.
    stepFrames(20);
    EXPECT_EQ(scene->getState(), MissionResultExpScene::EXP_INIT) << "the Next button slides in after a delay";
    EXPECT_TRUE(scene->isSlideLayer(MissionResultBaseScene::NEXT_BUTTON_LAYER));
    ASSERT_TRUE(stepUntil([&] { return scene->getState() != MissionResultExpScene::EXP_INIT; }, 60));
    EXPECT_FALSE(scene->isSlideLayer(MissionResultBaseScene::NEXT_BUTTON_LAYER));
}

TEST_F(ResultExpTest, ALargeRewardRaisesALevelAtMostOncePerFrameEachWithTheLevelUpSound) {
    setParty(1, 3, {{unitRecord("100", kQbUnit, 1, 0, 1, 0, 0), unitRecord("100", kQbUnit, kMaxLv, 0, 1, 0, 0)}});
    // Far more than the 1200 exp that the four levels need, so a count without a limit per frame
    // would jump several levels at once.
    MissionRewardInfo::shared()->setUnitExp(100000);
    start();
    int before = scene->getRow(0).level;
    int frames = 0;
    // Each frame is compared with the one before it. The frame limit ends the loop if the count
    // never leaves this state, and the level check after it then reports the failure.
    while (scene->getState() == MissionResultExpScene::UNITS_UPDATE && frames++ < 600) {
        stepFrames(1);
        const int now = scene->getRow(0).level;
        EXPECT_LE(now - before, 1) << "frame " << frames;
        before = now;
    }
    EXPECT_EQ(scene->getRow(0).level, kMaxLv);
    // One sound for each level passed: from 1 to 5 that is four.
    EXPECT_EQ(scene->count(MissionResultExpScene::LEVEL_UP_SE), kMaxLv - 1);
    BitmapLabelEx* level = number(0, "unit_lv_num_");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), std::to_string(kMaxLv));
    EXPECT_EQ(level->getColor(), Color3B(0, 255, 0)) << "green at the maximum";
    EXPECT_TRUE(shows(sprite(0, "unit_lv_"), "txt_lv_orange.png"));
}

TEST_F(ResultExpTest, TheLevelLabelFadesOutAgainAfterEveryLevelUpButTheLast) {
    // 600 exp over needs of 300: the first level-up on frame 30, the second 60 frames later.
    setParty(1, 3, {{unitRecord("100", kQbUnit, 1, 0, 1, 0, 0), unitRecord("100", kQbUnit, 3, 0, 1, 0, 0)}});
    MissionRewardInfo::shared()->setUnitExp(2 * kLevelNeed);
    start();
    ASSERT_TRUE(stepUntil([&] { return scene->getRow(0).level == 2; }));
    GameSprite* label = sprite(0, "unit_lv_effect_");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(shows(label, "txt_lvup.png"));
    // Level-ups are 60 frames apart, so after 45 frames the label has had time to fade while the
    // second level-up is still 15 frames away.
    stepFrames(45);
    EXPECT_EQ(scene->getRow(0).level, 2);
    EXPECT_EQ(label->getOpacity(), 0) << "faded out before the next level-up";
    EXPECT_FALSE(scene->getRow(0).lvLabelAnimating);
    // Level 3 is where the 600 exp run out. No further level-up follows, so this label is left
    // fully visible.
    ASSERT_TRUE(stepUntil([&] { return scene->getRow(0).level == 3; }));
    ASSERT_TRUE(runUntil(MissionResultExpScene::BONUS_END));
    EXPECT_EQ(label->getOpacity(), 255) << "the last level-up's label stays";
    EXPECT_EQ(scene->count(MissionResultExpScene::LEVEL_UP_SE), 2);
}

// The 900 exp would be worth three levels, but the row starts at its maximum. Number, colour, rest
// and gauge must look the same before and after the count.
TEST_F(ResultExpTest, AUnitAtItsMaximumShowsItInGreenWithAFullGaugeAndTakesNoExp) {
    setParty(1, 3, {{unitRecord("100", kQbUnit, kMaxLv, 0, 1, 0, 0), unitRecord("100", kQbUnit, kMaxLv, 0, 1, 0, 0)}});
    MissionRewardInfo::shared()->setUnitExp(900);
    show();
    BitmapLabelEx* level = number(0, "unit_lv_num_");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), std::to_string(kMaxLv));
    EXPECT_EQ(level->getColor(), Color3B(0, 255, 0));
    EXPECT_TRUE(shows(sprite(0, "unit_lv_"), "txt_lv_orange.png"));
    ASSERT_NE(number(0, "rest_lv_exp_num_"), nullptr);
    EXPECT_EQ(number(0, "rest_lv_exp_num_")->getString(), "0");
    // Gauges are numbered from 1, so this is the gauge of row 0.
    ASSERT_NE(scene->getExpGauge(1), nullptr);
    EXPECT_FLOAT_EQ(scene->getExpGauge(1)->GetPercent(), 100);
    ASSERT_TRUE(runUntil(MissionResultExpScene::BONUS_END));
    EXPECT_EQ(scene->getRow(0).level, kMaxLv);
    EXPECT_FLOAT_EQ(scene->getRow(0).expShown, 0) << "no exp taken";
    EXPECT_EQ(number(0, "rest_lv_exp_num_")->getString(), "0");
    EXPECT_FLOAT_EQ(scene->getExpGauge(1)->GetPercent(), 100);
    EXPECT_EQ(scene->count(MissionResultExpScene::LEVEL_UP_SE), 0);
}

// The stored level 0 is treated as level 1. Of the 15 exp, 10 lift the row to level 2 and 5
// remain, which leaves 5 to go; counting from 0 would have shown a second QB-up.
TEST_F(ResultExpTest, QbLevelZeroIsShownAndCountedFromOne) {
    setParty(1, 3, {{unitRecord("100", kQbUnit, 1, 0, 0, 0, 0), unitRecord("100", kQbUnit, 1, 0, 2, 5, 0)}});
    MissionRewardInfo::shared()->setUnitsQBExp("100:15");
    show();
    ASSERT_NE(number(0, "unit_qb_lv_num_"), nullptr);
    EXPECT_EQ(number(0, "unit_qb_lv_num_")->getString(), "1");
    EXPECT_EQ(number(0, "rest_qb_exp_num_")->getString(), std::to_string(kQbNeed));
    ASSERT_TRUE(runUntil(MissionResultExpScene::BONUS_END));
    EXPECT_EQ(number(0, "unit_qb_lv_num_")->getString(), "2") << "one QB-up from 1";
    EXPECT_EQ(number(0, "rest_qb_exp_num_")->getString(), std::to_string(kQbNeed - 5));
    EXPECT_EQ(scene->count(MissionResultExpScene::QB_UP_SE), 1);
}

TEST_F(ResultExpTest, ARowReachingQbTenGoesOnCountingOnTheSqbLevel) {
    // QB 9 to 10 (10 exp), SQB 0 to 1 (20 exp), 5 more into SQB level 1.
    setParty(1, 3, {{unitRecord("100", kSqbUnit, 1, 0, 9, 0, 0), unitRecord("100", kSqbUnit, 1, 0, 10, 5, 1)}});
    // 35 exp in all: the first 10 finish QB level 9, the next 20 make SQB level 1, and 5 are left
    // over, so the rest shows 20 - 5 = 15.
    MissionRewardInfo::shared()->setUnitsQBExp("100:" + std::to_string(kQbNeed + kSqbNeed + 5));
    start();
    GameSprite* label = sprite(0, "unit_qb_effect_");
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(stepUntil([&] { return scene->getRow(0).sqbLevel == 1; }));
    // Reaching SQB level 1 changes the label, the icon and the skill name in the same step. The
    // label then goes on to the plain SQB picture, which the wait of up to 120 frames catches.
    EXPECT_TRUE(shows(label, "txt_sqbup.png")) << "the step that makes SQB level 1";
    EXPECT_TRUE(shows(sprite(0, "unit_qb_icon_"), "c_label_yellow16_sqb.png"));
    StringLabelList* name = scene->getCacheStringLabelList(key(0), "unit_qb_name_1");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Great Flare");
    ASSERT_TRUE(stepUntil([&] { return shows(label, "txt_sqb.png"); }, 120));
    ASSERT_TRUE(runUntil(MissionResultExpScene::BONUS_END));
    EXPECT_EQ(scene->getRow(0).qbLevel, 10);
    EXPECT_EQ(number(0, "unit_qb_lv_num_")->getString(), "1") << "the SQB level";
    EXPECT_EQ(number(0, "rest_qb_exp_num_")->getString(), std::to_string(kSqbNeed - 5)) << "on the SQB skill's need";
    // QB level 10 and SQB level 1 both use the QB-up sound, so there are two in all.
    EXPECT_EQ(scene->count(MissionResultExpScene::QB_UP_SE), 2);
}

TEST_F(ResultExpTest, ATapOrTheBackKeyDuringTheCountsShowsTheFinalValuesAndASecondOneLeaves) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "tap");
        // The second round uses another unit id and deck number, because the box and the deck list
        // still hold the records of the first.
        const std::string id = backKey ? "101" : "100";
        const int deckNo = backKey ? 4 : 3;
        MissionRewardInfo::shared()->setBeforeUnits({});
        // Level 1 to 3 and the 600 exp set next describe the same gain, so the values shown after
        // the skip agree with a full count.
        setBonusMember(id, deckNo, 3, 7, 3);
        MissionRewardInfo::shared()->setUnitExp(2 * kLevelNeed);
        start();
        const RefPtr<Touch> tap = touchAt(Vec2(320, 600));
        // Both ways in must behave alike, so the rest of the round does not know which one it
        // uses. The back key also has to report that it was handled.
        const auto press = [&] {
            if (backKey) EXPECT_TRUE(scene->touchBackPressed());
            else scene->onTouchEnded2(tap.get(), nullptr);
        };
        // The first level-up is still far off after three frames, so the press is sure to land in
        // the middle of the count.
        stepFrames(3);
        ASSERT_EQ(scene->getRow(0).level, 1) << "still counting";
        press();
        EXPECT_EQ(scene->getState(), MissionResultExpScene::BONUS_END);
        EXPECT_EQ(number(0, "unit_lv_num_")->getString(), "3");
        // The unit stands at level 3 with no exp towards level 4, so the whole need of 300 is
        // left.
        EXPECT_EQ(number(0, "rest_lv_exp_num_")->getString(), std::to_string(kLevelNeed));
        BitmapLabelEx* bonus = number(0, "unit_point_label_");
        ASSERT_NE(bonus, nullptr);
        EXPECT_EQ(bonus->getString(), "7");
        EXPECT_EQ(bonus->getColor(), Color3B(255, 165, 0)) << "risen bonus points in orange";
        // The first press may only finish the counts. Half a second without any change shows that
        // the step does not leave by itself.
        stepFrames(30);
        EXPECT_EQ(scene->getState(), MissionResultExpScene::BONUS_END) << "waits for the second press";
        press();
        EXPECT_TRUE(stepUntil([&] { return scene->getState() == 0; })) << "slid out and handed over";
    }
}

TEST_F(ResultExpTest, BonusPointsCountUpToTheGainAndTurnOrange) {
    // The gain is 30 points over 30 frames, about one a frame. After 15 frames the number should
    // be near 18, so it must lie strictly between 3 and 33.
    setBonusMember("100", 3, 3, 33, 1);
    // No unit exp is given, so levels stay as they are and the step passes through the unit count
    // to the bonus count.
    start();
    BitmapLabelEx* bonus = number(0, "unit_point_label_");
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->getString(), "3");
    ASSERT_TRUE(runUntil(MissionResultExpScene::BONUS_UPDATE));
    stepFrames(15);
    const int halfway = std::stoi(bonus->getString());
    EXPECT_GT(halfway, 3);
    EXPECT_LT(halfway, 33) << "30 frames for the whole gain";
    ASSERT_TRUE(runUntil(MissionResultExpScene::BONUS_END));
    EXPECT_EQ(bonus->getString(), "33");
    EXPECT_EQ(bonus->getColor(), Color3B(255, 165, 0));
}

// The unit id "-1" marks the row as the summoner's, and its unit number is the id of the arms. No
// unit row exists for 3001, so the maximum level can only come from the arms row.
TEST_F(ResultExpTest, ASummonerLeaderRowTakesItsArmsMaximumAndCountsItsSpAsEp) {
    constexpr int kArms = 3001;
    constexpr int kFunctionType = 1;
    tv2test::addArmsRow({kArms, 1, kMaxLv});
    tv2test::addUserArms("a1", kArms, kMaxLv);
    // The function type here must equal the one set for the mission on the next line, or the
    // summoner's arms would not be found.
    tv2test::addSummonerEntry(kFunctionType, 1, "a1");
    UserMissionInfo::shared()->setFunctionType(kFunctionType);
    MissionRewardInfo* reward = MissionRewardInfo::shared();
    // The earlier SP is 10 and the gain is 5. The row shows them in place of bonus points, from 10
    // up to 15, with the EP picture as label.
    reward->setBeforeSP({10, 0});
    reward->setSP(5);
    UserUnitInfo* before = unitRecord("-1", kArms, kMaxLv, 0, 1, 0, 0);
    setParty(1, 3, {{before, unitRecord("-1", kArms, kMaxLv, 0, 1, 0, 0)}});
    start();
    ASSERT_EQ(scene->getRowCount(), 1);
    const MissionResultExpScene::Row& row = scene->getRow(0);
    EXPECT_TRUE(row.summoner);
    EXPECT_EQ(row.maxLv, kMaxLv) << "from the arms row";
    ASSERT_NE(row.current, nullptr) << "the arms the summoner wields now";
    EXPECT_EQ(row.current->getUnitID(), kArms);
    EXPECT_EQ(number(0, "unit_lv_num_")->getColor(), Color3B(0, 255, 0));
    EXPECT_TRUE(shows(sprite(0, "unit_point_effect_"), "c_label_orange18_ep.png"));
    BitmapLabelEx* points = number(0, "unit_point_label_");
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->getString(), "10");
    ASSERT_TRUE(runUntil(MissionResultExpScene::BONUS_END));
    EXPECT_EQ(points->getString(), "15");
    EXPECT_EQ(points->getColor(), Color3B(255, 165, 0));
}

// The unit and QB conditions are judged separately, and either one being met is enough to stop.
// Each has its own setting: 1 asks for every row, 0 for any row.
TEST_F(ResultExpTest, StopAtMaximumHoldsTheRepetitionForATapOnlyWhenItsConditionIsMet) {
    struct Case {
        bool lvMaxStop;
        int unitEvery;  // 1: every counted row must reach the maximum
        int qbEvery;
        int reachLv;    // rows of the two (below the maximum before) at the maximum now
        int reachQb;
        bool stops;
    };
    const Case cases[] = {
        {false, 1, 1, 2, 2, false},  // the stop is off
        {true, 1, 0, 1, 0, false},   // one of two levels, every row asked; no QB reached
        {true, 1, 0, 2, 0, true},    // every row reached
        {true, 0, 0, 1, 0, true},    // any row reached
        {true, 0, 1, 0, 1, false},   // QB: one of two, every row asked
        {true, 0, 1, 0, 2, true},
        {true, 0, 0, 0, 1, true},
        {true, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stop " << c.lvMaxStop << " unit " << c.unitEvery << " qb " << c.qbEvery
                                        << " reach " << c.reachLv << "/" << c.reachQb);
        // The case's position gives it a deck number and unit ids of its own, such as 100 and 101
        // for the first and 800 and 801 for the last, so records left from earlier cases are not
        // picked up.
        const int deckNo = static_cast<int>(&c - cases) + 1;
        MissionRewardInfo::shared()->setBeforeUnits({});
        std::vector<Member> members;
        for (int i = 0; i < 2; ++i) {
            const std::string id = std::to_string(deckNo * 100 + i);
            // Both members start below each maximum, so both are counted. The first reachLv of
            // them end at level 5, and the first reachQb at QB level 10.
            members.push_back({unitRecord(id, kQbUnit, 1, 0, 9, 0, 0),
                               unitRecord(id, kQbUnit, i < c.reachLv ? kMaxLv : 1, 0, i < c.reachQb ? 10 : 9, 0, 0)});
        }
        setParty(1, deckNo, members);
        MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
        repeat->setAutoRepeatFlg(true);
        repeat->setLvMaxStopFlg(c.lvMaxStop);
        repeat->setUnitLvMaxStopFlg(c.unitEvery);
        repeat->setQBLvMaxStopFlg(c.qbEvery);
        start();
        // The answer is already known when the count begins. No exp is handed out in these cases,
        // so it comes from comparing the earlier and present records and not from the running
        // count.
        EXPECT_EQ(scene->isStopAtMax(), c.stops);
        ASSERT_TRUE(runUntil(MissionResultExpScene::BONUS_END));
        // During repetition the step goes on by itself, so a few frames are enough to tell a
        // stopped screen from one that moves on.
        stepFrames(5);
        EXPECT_EQ(scene->getState() == MissionResultExpScene::BONUS_END, c.stops) << "waits for a tap";
        // The settings are shared between cases and have to be cleared before the next round fills
        // them.
        repeat->init();
    }
}

TEST_F(ResultExpTest, TheQbExpTextGivesEachRowItsOwnAmountAndAnUnnamedUnitNothing) {
    setParty(1, 3, {{unitRecord("u2", kQbUnit, 1, 0, 1, 0, 0), unitRecord("u2", kQbUnit, 1, 0, 5, 0, 0)},
                    {unitRecord("u9", kQbUnit, 1, 0, 1, 0, 0), unitRecord("u9", kQbUnit, 1, 0, 1, 0, 0)}});
    // The amounts are matched by unit id and not by position: row 0 is u2 and takes 40 although it
    // is second in the text. The entry for u1 has no row and is ignored, and u9 is not named and
    // gets 0.
    MissionRewardInfo::shared()->setUnitsQBExp("u1:30,u2:40");
    start();
    ASSERT_EQ(scene->getRowCount(), 2);
    EXPECT_FLOAT_EQ(scene->getRow(0).qbLeft, 40);
    EXPECT_FLOAT_EQ(scene->getRow(1).qbLeft, 0);
    ASSERT_TRUE(runUntil(MissionResultExpScene::BONUS_END));
    // 40 exp are four levels of 10, from 1 to 5.
    EXPECT_EQ(scene->getRow(0).qbLevel, 5) << "40 exp at 10 a level";
    EXPECT_EQ(scene->getRow(1).qbLevel, 1);
}

TEST_F(ResultExpTest, AGaugeOfAUnitWithoutItsLevelRowsShowsNothingFilled) {
    // The unit has 50 exp, but its pattern has no exp rows, so there is no need to measure it
    // against.
    setParty(1, 3, {{unitRecord("100", kRowlessUnit, 2, 50, 1, 0, 0), unitRecord("100", kRowlessUnit, 2, 50, 1, 0, 0)}});
    show();
    ASSERT_NE(scene->getExpGauge(1), nullptr);
    EXPECT_FLOAT_EQ(scene->getExpGauge(1)->GetPercent(), 0) << "no need to divide by";
    struct Case {
        float part, whole, percent;
    };
    // A whole of zero or less gives 0 percent, since dividing 50 by 0 would be infinite and 0 by 0
    // not a number. A normal pair still works: 50 of 200 is 25.
    for (const Case c : {Case{50, 0, 0}, Case{50, -1, 0}, Case{50, 200, 25}, Case{0, 0, 0}}) {
        const float shown = MissionResultExpScene::gaugePercent(c.part, c.whole);
        EXPECT_TRUE(std::isfinite(shown));
        EXPECT_FLOAT_EQ(shown, c.percent) << c.part << " of " << c.whole;
    }
}

TEST_F(ResultExpTest, ATwoPartyMissionShowsTheStepForEachPartyWithItsOwnHelper) {
    // The step opens the next party's screen through the scene registry, so the result scenes must
    // be registered before the first one ends.
    registerMissionResultScenes();
    setParty(1, 3, {{unitRecord("100", kQbUnit, 1, 0, 1, 0, 0), unitRecord("100", kQbUnit, 1, 0, 1, 0, 0)}});
    setParty(2, 4, {{unitRecord("200", kQbUnit, 1, 0, 1, 0, 0), unitRecord("200", kQbUnit, 1, 0, 1, 0, 0)},
                    {unitRecord("201", kQbUnit, 1, 0, 1, 0, 0), unitRecord("201", kQbUnit, 1, 0, 1, 0, 0)}});
    MissionRewardInfo::UnitMap helpers;
    // Helpers are stored by party counted from 0, so 300 belongs to party 1 and 301 to party 2.
    // Each also needs a present record in the box, as the members do.
    for (int index : {0, 1}) {
        const std::string id = std::to_string(300 + index);
        helpers.insert(index, unitRecord(id, kQbUnit, 1, 0, 1, 0, 0));
        addToBox(unitRecord(id, kQbUnit, 1, 0, 1, 0, 0));
    }
    MissionRewardInfo::shared()->setMyUnitReinInfo(helpers);
    start();
    // One member and one helper. Party 2's units are in the same map of earlier units, yet they
    // must not show up here.
    ASSERT_EQ(scene->getRowCount(), 2);
    EXPECT_EQ(scene->getRow(0).userUnitID, "100");
    EXPECT_EQ(scene->getLeaderUserUnitID(), "100");
    EXPECT_EQ(scene->getRow(1).userUnitID, "300") << "the helper of index 0";
    ASSERT_TRUE(runUntil(MissionResultExpScene::BONUS_END));
    EXPECT_TRUE(scene->touchBackPressed());
    MissionResultExpScene* first = scene.get();
    // Both steps have the same class and scene id, so only the address tells them apart. The
    // fixture still holds the first scene, so its address cannot be used again for the second.
    ASSERT_TRUE(stepUntil([&] {
        auto* next = dynamic_cast<MissionResultExpScene*>(running());
        return next && next != first && next->isInitialized();
    }));
    auto* second = dynamic_cast<MissionResultExpScene*>(running());
    // The current party number is what the second screen goes by. It moves from 1 to 2 on the way,
    // and the new screen then lists two members and the second helper.
    EXPECT_EQ(MissionRewardInfo::shared()->getCurrentPartyNo(), 2);
    ASSERT_EQ(second->getRowCount(), 3);
    EXPECT_EQ(second->getRow(0).userUnitID, "200");
    EXPECT_EQ(second->getRow(1).userUnitID, "201");
    EXPECT_EQ(second->getRow(2).userUnitID, "301") << "the helper of index 1";
}

}  // namespace
