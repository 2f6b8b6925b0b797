// The fusion material list over a target with fixed answers: the level and
// skill previews, what is still useful, the masks and the 99 limit, taps,
// swipes, the maximum choice, the item counts, the confirmation chain and
// the refusals; then the base choice and the unit scenes of the fusion.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "UnitMenuFixture.h"
#include "base/Settings.h"
#include "common/Talvessa2JNI.h"
#include "master/ItemMst.h"
#include "master/MixInfoMst.h"
#include "master/SkillMst.h"
#include "player/MessageState.h"
#include "player/UnitOpeResults.h"
#include "player/UserItemInfo.h"
#include "player/UserMaterialInfo.h"
#include "player/UserPointInfo.h"
#include "protocol/BaseRequest.h"
#include "protocol/HttpConnector.h"
#include "scene/ConfirmScene.h"
#include "scene/ConnectScene.h"
#include "scene/FooterFit.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/GameLayer.h"
#include "scene/MixMaterialSelectBaseScene.h"
#include "unit/UnitListConfirmScene.h"
#include "unit/UnitMixBaseSelectScene.h"
#include "unit/UnitMixConnectScene.h"
#include "constants/ColorPalette.h"
#include "core/TouchInput.h"
#include "ui/CEditBox.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/NormalFooter.h"
#include "ui/TouchObject.h"
#include "ui/ProgressBar.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "unit/DrawMixReach.h"
#include "unit/UnitMixItemSelectScene.h"
#include "unit/UnitMixMaterialSelectScene.h"
#include "unit/UnitMixPlayScene.h"
#include "unit/UnitScenes.h"

using namespace engine;

namespace {

constexpr int kQbSkill = 900;
constexpr int kSqbSkill = 901;
constexpr int kNormal = 100;     // gives 100 exp
constexpr int kSkillUnit = 110;  // gives skill exp only
constexpr int kCaution = 111;    // caution kind 1, gives 100 exp
constexpr int kRare = 112;       // rarity 4, gives 100 exp
constexpr int kItem = 40001;

// The fields are filled by position, so {100, 0, 10, 0, 0, 0} means 100 exp at an exp cost of 10.
// A field moved or inserted here would change the meaning of every table below without a compile
// error.
struct Yield {
    int exp = 0, skill = 0, expCost = 0, skillCost = 0, expChance = 0, skillChance = 0;
};

// A target at level 5 of 8 with 50 of 100 exp, needs 100, 200 and 300.
class FakeMix : public MixMaterialSelectBaseScene {
public:
    // The needs cover levels 5 to 7 and none covers 8, which equals maxLv, so getNeedExp(8) gives
    // -1. From level 5 with 50 exp the top is 100 + 200 + 300 - 50 = 550 exp away, the figure many
    // tests below count on.
    FakeMix() {
        setMySceneID(2320);
        needs = {{5, 100}, {6, 200}, {7, 300}};
    }
    // One flag switches the target from a unit to arms: getTargetId then gives 500 in place of
    // 100, and the popup test for arms relies on both changing together.
    bool isSummoner() override { return summoner; }
    std::string getTargetUserId() override { return "base"; }
    int getTargetId() override { return summoner ? 500 : 100; }
    // Sums the yields over the shared material list, once per piece and not once per entry: an
    // item entry with a count of 3 adds its yield three times. The sums are added to what the
    // arguments already hold and nothing is cleared, so the caller has to start them at 0.
    void getMixInfo(int& exp, int& skillExp, int& expCost, int& skillCost, int& expChance, int& skillChance) override {
        for (const UserMaterialInfo* m : *UserMaterialInfoList::shared()) {
            for (int n = 0; n < m->getPossessionCnt(); ++n)
                getMixInfo(m->getCommonType(), m->getTargetID(), 0, 0, exp, skillExp, expCost, skillCost, expChance,
                           skillChance);
        }
    }
    // Adds the yield of a single piece, looked up by common type and id. The two unnamed numbers
    // play no part in this fake, which is why the overload above can pass 0 for both.
    void getMixInfo(int kind, int id, int, int, int& exp, int& skillExp, int& expCost, int& skillCost, int& expChance,
                    int& skillChance) override {
        const auto it = yields.find({kind, id});
        // A pair without an entry adds nothing and leaves the sums as they were; it is not an
        // error. A test that forgets an entry sees 0 exp.
        if (it == yields.end()) return;
        exp += it->second.exp;
        skillExp += it->second.skill;
        expCost += it->second.expCost;
        skillCost += it->second.skillCost;
        expChance += it->second.expChance;
        skillChance += it->second.skillChance;
    }
    int getCurrentLv() override { return lv; }
    int getMaxLv() override { return maxLv; }
    int getCurrentExp() override { return exp; }
    int getNeedExp() override { return getNeedExp(lv); }
    // The level is looked up and not reckoned, so a test can change one step, as the test with 99
    // materials does with needs[7]. A level without an entry answers -1, which the callers read as
    // no further level.
    int getNeedExp(int l) override {
        const auto it = needs.find(l);
        return it == needs.end() ? -1 : it->second;
    }
    // At the start values this is 100 - 50 = 50. The -1 of a level without a need is passed on as
    // it is, since subtracting the exp from it would give a number that looks like a real rest.
    int getRestExp() override {
        const int need = getNeedExp(lv);
        return need < 0 ? -1 : need - exp;
    }
    float getRestExpPer() override { return CommonUtils::getPercent(static_cast<float>(getNeedExp(lv)), exp); }
    int getQbExp() override { return qbExp; }
    bool isHaveSQBSkill() override { return haveSqb; }
    bool isExistSQBSkill() override { return existSqb; }
    int getMaxQBSkillLevel() override { return maxQ; }
    int getCurrentQBSkillLevel() override { return q; }
    int getMaxSQBSkillLevel() override { return maxS; }
    int getCurrentSQBSkillLevel() override { return s; }
    int getQBID() override { return kQbSkill; }
    // The id is 0 as long as existSqb is off. existSqb says that the target has such a skill
    // defined, haveSqb that it already owns it; the skill walk below needs the two apart.
    int getSQBID() override { return existSqb ? kSqbSkill : 0; }
    // Draws nothing, so the tests of the list need no image for the target.
    void drawBaseThumbnail(int, LayoutCache*, int, const std::string&, const Vec2&) override {}
    void pushBaseDetail() override { ++baseDetails; }
    // Only counts, where a real scene would move on to the request. The list therefore stays on
    // top after a full chain and the same scene can serve the next case of a table.
    void changeConnectScene() override { ++connects; }

    // Keyed by common type and id: 10 stands with unit ids and 22 with item ids, as make fills it.
    // A test may replace an entry at any time; the new value counts from the next time the yields
    // are summed.
    std::map<std::pair<int, int>, Yield> yields;
    std::map<int, int> needs;
    // Plain public fields, so that a test can put the target into any state. What the scene has
    // already reckoned does not follow by itself: call updateReachInfo after a change before
    // reading getReachInfo.
    int lv = 5, maxLv = 8, exp = 50;
    int q = 3, maxQ = 10, s = 0, maxS = 5, qbExp = 0;
    bool haveSqb = false, existSqb = false, summoner = false;
    int connects = 0, baseDetails = 0;
};

// x, y, width, height, id, control: the operation area under the grid.
std::vector<std::string> mixLayout() {
    // The second and third fields are x and y, and the checks below use them: the frame begins at
    // y 900 and the fusion button at y 920. The offset control at 140,920 has no size; it only
    // gives the place from which the preview's controls are laid.
    return {"10,900,620,200,0,ope_info_frame", "10,905,620,2,0,unit_info_line", "20,920,100,100,0,base_unit_thum",
            "140,920,0,0,0,mix_unit_info_offset", "450,920,64,32,0,select_btn", "450,960,64,32,0,no_money",
            "450,1040,64,32,0,all_select_btn"};
}
// The preview's controls, from the offset control above.
std::vector<std::string> mixInfoLayout() {
    // These places are relative. sell_zod_value at 90,0 comes to stand at y 920 through the offset
    // control, so it moves with the operation area when that is raised for the short design.
    return {"0,0,80,24,0,sell_zod_cap",   "90,0,80,24,0,sell_zod_value",  "0,30,80,24,0,get_exp_cap",
            "90,30,80,24,0,get_exp_value", "0,60,40,24,0,unit_lv_cap",     "50,60,60,24,0,after_unit_level",
            "120,60,60,24,0,next_level_cap", "190,60,80,24,0,next_level_exp", "0,90,300,10,0,unit_exp_bar"};
}

std::vector<std::string> mixFrameNames() {
    return {"function_plate.png", "c_label_yellow22_necessary_zod.png", "txt_getexp.png", "btn_middle_label_synthesis.png",
            "unit_nozod_label.png", "btn_short_label_maximumchoice.png", "unit_txt_clear.png", "c_label_green22_qbup.png",
            "c_label_yellow22_qbup.png"};
}

class MixTest : public unittest::UnitMenuFixture {
protected:
    void SetUp() override {
        unittest::UnitMenuFixture::SetUp();
        // A failed ASSERT or a skip inside the base class only leaves that function, not this one.
        // Without this test the lines below would go on with a world that was never set up.
        if (IsSkipped() || HasFatalFailure()) return;
        world.pack("unitmix.cpk", {{MixMaterialSelectBaseScene::LAYOUT_MIX, unittest::joinLines(mixLayout()), "", ""},
                                   {MixMaterialSelectBaseScene::LAYOUT_UNIT_INFO, unittest::joinLines(mixInfoLayout()), "", ""}});
        // The pack is bound, and waited for, before a test can open a scene, since the scene takes
        // its two layouts from it.
        FileManager::shared()->bindCpkAndWait("unitmix.cpk");
        addFrames(mixFrameNames());
        // The first three texts are the refusals, which the test of a fusion that cannot start
        // compares word for word. Keep the two in step.
        TextManager::shared()->addLines(
            {"UNIT_MIX_NOT_SELECT,Choose a material", "UNIT_MIX_SHORTAGE_PRICE,Not enough Zod",
             "UNIT_MIX_NOT_STATUS,Nothing to raise", "UNIT_MIX_CAUTION_DIALOG_TITLE,Caution",
             "UNIT_MIX_CAUTION_DIALOG,A precious unit", "UNIT_MIX_CONFIRM,Fuse?"});
        // The menu's leader skill (a row without passive effects) would hide unit 100 from the list.
        UnitMstList::shared()->getObject(kNormal)->setLeaderSkillInfo("");
        // The second argument is the unit's kind, 0 for those that can also be a base, and the
        // third its place in the display order. The caution unit gets place 1 and the others 5, so
        // it comes first in the list, where the maximum choice meets it before any other unit.
        unitRow(kSkillUnit, 0, 5);
        unitRow(kCaution, 0, 1)->setCautionFlag(1);
        unitRow(kRare, 0, 5)->setRare(4);
        skillRows();
        auto* zod = new UserPointInfo();
        zod->setCommonType(UserPointInfoList::ZOD);
        UserPointInfoList::shared()->addObject(zod);
        // A million is far above the cost of any selection made here (99 units at 10 each cost
        // 990), so a shortage of Zod appears only in the test that lowers the sum itself.
        UserPointInfoList::shared()->setZod(1000000);
    }
    // The scene is let go and the pool emptied before the base class takes down the world they
    // were built on. GoogleTest also calls this after a SetUp that failed, when mix may still be
    // null; reset allows that.
    void TearDown() override {
        mix.reset();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitMenuFixture::TearDown();
    }
    // QB skill 900 needs 10 a level, SQB skill 901 20 a level.
    static void skillRows() {
        // Each pair is a skill id and its pattern, and a level costs ten times the pattern: 10 for
        // skill 900 and 20 for skill 901.
        unittest::addSkillsNeedingTenPerPattern({{kQbSkill, 1}, {kSqbSkill, 2}});
    }
    // Makes the scene without running it. Tests of plain reckoning stop here; others change the
    // yields or the target's state first and then call open, which takes over the scene made here.
    FakeMix* make() {
        mix = RefPtr<FakeMix>(new FakeMix());
        mix->yields[{10, kNormal}] = {100, 0, 10, 0, 0, 0};
        mix->yields[{10, kSkillUnit}] = {0, 5, 0, 7, 0, 0};
        mix->yields[{10, kCaution}] = {100, 0, 10, 0, 0, 0};
        mix->yields[{10, kRare}] = {100, 0, 10, 0, 0, 0};
        mix->yields[{22, kItem}] = {40, 0, 5, 0, 0, 0};
        return mix.get();
    }
    FakeMix* open() {
        // A scene made earlier is kept, together with the values a test has set on it. Making a
        // new one here would throw those values away.
        FakeMix* scene = mix ? mix.get() : make();
        runScene(scene);
        // Both conditions are needed: a scene may be initialized while the switch to it is still
        // running. The check is an EXPECT because GoogleTest's ASSERT macros can only be used in
        // functions that return nothing.
        EXPECT_TRUE(stepUntil([&] { return scene->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return scene;
    }
    // n units "1" .. of the unit id (user unit ids are numbers).
    static void units(int n, int unitId, int from = 1) {
        // The ids run on from the first number: units(4, kNormal, 10) adds "10" to "13". That lets
        // a test add further units beside "501" to "504" without using an id twice.
        for (int i = from; i < from + n; ++i) addUnit(std::to_string(i), unitId);
    }
    // The taps and swipes take a place in the list, and that place depends on the sorting, so the
    // tests look it up by user unit id each time. A unit that is not listed gives -1.
    int indexOf(const std::string& userUnitId) const {
        const auto& entries = mix->getUnitListEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries.at(i)->getUserUnitID() == userUnitId) return static_cast<int>(i);
        return -1;
    }
    // A stack of the fusion material item (use case 4).
    static UserItemInfo* addReinforcementItem(int count) {
        auto* material = new ElementItemMst();
        material->setItemID(kItem);
        // The flags are read by place, counted from 0: the 1 stands at place 4.
        material->setUseCase("0,0,0,0,1");
        ElementItemMstList::shared()->addObject(kItem, material);
        auto* stack = new UserItemInfo();
        stack->setItemKind(22);
        stack->setItemId(kItem);
        stack->setPossession(count, 99);
        UserItemInfoList::shared()->addObject(stack);
        // The record is handed back so that a test can change the stack later, as the test of one
        // and several does when it raises the count from 1 to 30.
        return stack;
    }
    // Counts entries, not pieces: one item used three times is one entry here, with a possession
    // count of 3.
    static int materialCount() { return UserMaterialInfoList::shared()->getCount(); }
    // The dialog on top, answered; its id, 10008 for the fusion confirmation, 0 when none.
    int answerTop(bool yes) {
        // A dialog is pushed once the screen's slides are done.
        stepUntil([&] { return running() != mix.get() && !SceneManager::getInstance()->isSwitching(); }, 120);
        settle();
        if (auto* c = dynamic_cast<ConfirmScene*>(running())) {
            // The id is read before the answer, because the answer may close the dialog.
            const int id = c->getDialogID();
            yes ? c->answerYes() : c->answerNo();
            settle();
            return id;
        }
        // The last screen of the chain is of another type and is given the constant's id here, so
        // a test can compare the whole chain as one list of numbers.
        if (auto* c = dynamic_cast<UnitListConfirmScene*>(running())) {
            yes ? c->answerYes() : c->answerNo();
            settle();
            return MixMaterialSelectBaseScene::CONFIRM_MIX;
        }
        // Reached when neither kind of dialog came up within the 120 frames of waiting or is on
        // top afterwards. The loop over the chain takes this 0 as its end.
        return 0;
    }

    // The one scene that make creates and that indexOf and answerTop read. It is null until make
    // or open has run, so neither of the two may be used before.
    RefPtr<FakeMix> mix;
};

// ---------------------------------------------------------------- the operation area and the grid

// The operation area is laid against the tall design's bottom, above its
// footer; the grid's window ends where it begins.
TEST_F(MixTest, OnTheTallDesignTheOperationAreaStandsAsLaidUnderTheGrid) {
    // Every number below is taken from the layout as written, which holds only at this height. If
    // the fixture's view changed, this line would say so before a row of puzzling failures.
    ASSERT_EQ(CommonUtils::getScreenHeight(), 1136);
    units(3, kNormal);
    FakeMix* scene = open();
    const LayoutCache* frame = scene->getCacheLayout("ope_info_frame");
    const LayoutCache* fuse = scene->getCacheLayout("select_btn");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(fuse, nullptr);
    EXPECT_FLOAT_EQ(frame->rect.origin.y, 900);
    EXPECT_FLOAT_EQ(fuse->rect.origin.y, 920);
    EXPECT_FLOAT_EQ(scene->getCacheLayout("unit_list_window")->rect.getMaxY(), 820) << "above the frame: as laid";
}

// On the short design the operation area comes up with the footer (by the
// designs' difference, 176), and the grid's window, clip, scroll area and
// bar are shortened to end above it, so that no row lies under it.
TEST_F(MixTest, OnTheShortDesignTheOperationAreaComesUpAndTheGridEndsAboveIt) {
    useView(640, 960);
    Screen::setWindowSize(0, 0);
    // The difference of the designs is 1136 - 960 = 176, the amount by which the controls are
    // expected to rise.
    ASSERT_EQ(CommonUtils::getScreenHeight(), 960);
    units(3, kNormal);
    FakeMix* scene = open();
    const LayoutCache* frame = scene->getCacheLayout("ope_info_frame");
    ASSERT_NE(frame, nullptr);
    const float top = frame->rect.origin.y;
    EXPECT_FLOAT_EQ(top, 900 - 176);
    EXPECT_FLOAT_EQ(scene->getCacheLayout("select_btn")->rect.origin.y, 920 - 176);
    EXPECT_FLOAT_EQ(scene->getCacheLayout("all_select_btn")->rect.origin.y, 1040 - 176);
    EXPECT_FLOAT_EQ(scene->getCacheLayout("sell_zod_value")->rect.origin.y, 920 - 176) << "the preview follows";
    // As laid, the window would end at 820, which is 96 below the new top of the frame at 724, so
    // the last rows would lie under the operation area.
    EXPECT_FLOAT_EQ(scene->getCacheLayout("unit_list_window")->rect.getMaxY(), top);
    // Shortened by one amount: the clip keeps its distance to the window's foot.
    EXPECT_FLOAT_EQ(scene->getCacheLayout("clip_area")->rect.getMaxY(), top - (820 - 700));
    EXPECT_LE(scene->getCacheLayout("scroll_area")->rect.getMaxY(), top);
    EXPECT_LE(scene->getCacheLayout("scroll_bar")->rect.getMaxY(), top);
    SpriteButton* button = scene->getCacheSpriteButton(MixMaterialSelectBaseScene::CACHE_KEY, "select_btn");
    ASSERT_NE(button, nullptr);
    // The layout record and the button drawn from it are two objects. This reads the sprite's own
    // place, so a record moved only after the button was made would be noticed.
    EXPECT_FLOAT_EQ(button->getPositionY(), 920 - 176) << "the FUSE button comes up with its control";
}

// A list laid for the tall design ends at the footer's top (the screen's
// height less the footer's 110) on the short one; a control ending above it
// or lying wholly under it is left as laid.
TEST_F(MixTest, OnTheShortDesignAListLaidForTheTallOneEndsAtTheFootersTop) {
    useView(640, 960);
    Screen::setWindowSize(0, 0);
    ASSERT_EQ(CommonUtils::getScreenHeight(), 960);
    float& footer = NormalFooter::statusRecord().height;
    // The footer's height sits in a shared record that outlives the test, so the old value is kept
    // here and put back at the end for the tests that follow.
    const float was = footer;
    footer = 110;
    FakeMix* scene = make();
    // One control for each case against the line at 960 - 110 = 850. The clip runs from 290 to 950
    // and crosses it, the scroll area ends at 690 above it, and the bar begins at 900, wholly
    // below it. Only the first is to change: its top stays at 290 and its height goes from 660 to
    // 560.
    for (const char* line : {"20,290,600,660,0,clip_area", "20,290,600,400,0,scroll_area", "20,900,600,40,0,scroll_bar"}) {
        auto control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
        scene->setCacheLayout(control.get());
    }
    EXPECT_FLOAT_EQ(footerTop(), 850);
    endControlsAt(*scene, footerTop(), {"clip_area", "scroll_area", "scroll_bar"});
    EXPECT_FLOAT_EQ(scene->getCacheLayout("clip_area")->rect.getMaxY(), 850);
    EXPECT_FLOAT_EQ(scene->getCacheLayout("clip_area")->rect.origin.y, 290);
    EXPECT_FLOAT_EQ(scene->getCacheLayout("scroll_area")->rect.getMaxY(), 690);
    EXPECT_FLOAT_EQ(scene->getCacheLayout("scroll_bar")->rect.getMaxY(), 940);
    footer = was;
}

// ---------------------------------------------------------------- previews

TEST_F(MixTest, TheLevelWalkStopsInsideALevelOrAtTheMaximum) {
    FakeMix* scene = make();
    // The surplus is the part of the gain left in the level reached. 30 exp stay in level 5, where
    // 50 + 30 = 80 of 100 leaves 20 to go. Of 300, level 5 takes 50 and level 6 takes 200, so 50
    // of 300 remain in level 7. 10000 goes past the 550 to the top, where surplus and next are
    // both -1 and the bar is full.
    const struct {
        int exp, level, surplus, next;
        float fill;
        bool max;
    } cases[] = {
        {30, 5, 30, 20, 80.0f, false},
        {300, 7, 50, 250, 50.0f / 3.0f, false},
        {10000, 8, -1, -1, 100.0f, true},
    };
    // The same record is filled again for each case, so a field that a call failed to set would
    // show the value of the case before.
    RefPtr<MixReachInfo> info = adoptRef(MixReachInfo::create());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        scene->checkReachLevel(info.get(), c.exp, 0, 0, 0);
        EXPECT_EQ(info->getReachLevel(), c.level);
        EXPECT_EQ(info->getSurplusExp(), c.surplus);
        EXPECT_EQ(info->getNextExp(), c.next);
        EXPECT_NEAR(info->getExpPer(), c.fill, 0.01f);
        EXPECT_EQ(info->getMaxLevelFlg(), c.max);
        EXPECT_EQ(info->getExp(), c.exp);
    }
}

TEST_F(MixTest, TheSkillWalkEntersTheSqbFromLevelOneAndStopsAtItsEnd) {
    FakeMix* scene = make();
    // The tables below rest on three rules. Gathered QB exp counts towards the next level but not
    // in the surplus: 4 + 3 gives 7 of 10, surplus 3. Reaching QB 10 gives SQB 1 at once: from
    // level 9 with 4 gathered, a gain of 10 spends 6 and leaves 4 of 20. A gain of 40 leaves 34
    // there, of which 20 buy SQB 2 and 14 remain.
    const struct {
        const char* what;
        int q, s, qbExp;
        bool exist, have;
        int gain;
        int qbLevel, sqbLevel, shown, next;
        float fill;
        bool end;
        int surplus;
    } cases[] = {
        {"inside a QB level, its exp counted", 3, 0, 4, false, false, 3, 3, 0, 3, 3, 70.0f, false, 3},
        {"past the last QB level into SQB 1", 9, 0, 4, true, false, 10, 10, 1, 1, 16, 20.0f, false, 4},
        {"on to SQB 2", 9, 0, 4, true, false, 40, 10, 2, 2, 6, 70.0f, false, 14},
        {"past the last QB level, no SQB", 9, 0, 4, false, false, 40, 10, 0, 10, -1, 100.0f, true, -1},
        {"at the SQB maximum", 10, 5, 0, true, true, 40, 10, 5, 5, -1, 100.0f, true, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No updateReachInfo is needed here, as checkReachSkillLevel asks the target's getters on
        // each call and takes the gain as its argument.
        scene->q = c.q;
        scene->s = c.s;
        scene->qbExp = c.qbExp;
        scene->existSqb = c.exist;
        scene->haveSqb = c.have;
        const MixReachInfo::SkillReachState st = scene->checkReachSkillLevel(c.gain);
        EXPECT_EQ(st.gainExp, c.gain);
        EXPECT_EQ(st.qbLevel, c.qbLevel);
        EXPECT_EQ(st.sqbLevel, c.sqbLevel);
        // The level to show is the SQB's as soon as there is one and the QB's before that. So the
        // second case shows 1, although its QB level is 10.
        EXPECT_EQ(st.shownLevel(), c.shown);
        EXPECT_EQ(st.nextExp, c.next);
        EXPECT_NEAR(st.expPer, c.fill, 0.01f);
        EXPECT_EQ(st.maxFlg, c.end);
        // The two ends differ. A walk that arrives at the top during the gain gives -1, while a
        // target already at the top spends nothing and keeps the whole 40.
        EXPECT_EQ(st.surplusExp, c.surplus);
    }
}

TEST_F(MixTest, AtTheMaximumLevelExpCostsNothingAndExpOnlyUnitsAreMasked) {
    units(3, kNormal);
    addUnit("505", kSkillUnit);
    FakeMix* scene = make();
    scene->lv = 8;
    scene->exp = 0;
    scene->updateReachInfo();
    RefPtr<MixReachInfo> info = adoptRef(MixReachInfo::create());
    // After the record come exp, skill exp, exp cost and skill cost. At the maximum level the exp
    // cost of 10 is dropped and the 7 for the skill stays.
    scene->checkReachLevel(info.get(), 100, 5, 10, 7);
    EXPECT_EQ(info->getMixCost(), 7) << "the skill part alone";
    EXPECT_TRUE(info->getMaxLevelFlg());
    UserUnitInfoList* list = UserUnitInfoList::shared();
    // Unit "1" yields exp only, which is of no use at the top, so its cell is masked. Unit "505"
    // yields 5 skill exp and the QB stands at 3 of 10, so it stays free.
    EXPECT_TRUE(scene->getMaskVisibleFlg(list->getObjectWithUserUnitID("1")));
    EXPECT_FALSE(scene->getMaskVisibleFlg(list->getObjectWithUserUnitID("505")));
    // Below the maximum both count.
    scene->lv = 5;
    scene->checkReachLevel(info.get(), 0, 0, 10, 7);
    // The 10 for exp counts again although this call gains no exp: the cost depends on whether the
    // level can still rise, not on the amount.
    EXPECT_EQ(info->getMixCost(), 17);
}

TEST_F(MixTest, StillUsefulItemsAreCountedUpwardsByTheLargerNeed) {
    FakeMix* scene = make();
    scene->updateReachInfo();
    EXPECT_EQ(scene->getNeedAllExp(), 100 + 200 + 300 - 50);
    // QB 3 to 10 at 10 a level, less the 4 gathered.
    scene->qbExp = 4;
    EXPECT_EQ(scene->getNeedAllSkillExp(), 70 - 4);
    RefPtr<UserItemInfo> item = adoptRef(new UserItemInfo());
    item->setItemId(kItem);
    // The division is rounded upwards: 13 items give 520 and fall short of 550, so 14 are useful.
    // Adding 39, one less than the yield, before the whole-number division does this.
    EXPECT_EQ(scene->getNeedItemMaxCnt(item.get()), (550 + 39) / 40);
    // With no exp in the yield only the skill counts: two items give 60 of the 66 needed, so a
    // third is still useful.
    scene->yields[{22, kItem}] = {0, 30, 0, 0, 0, 0};
    EXPECT_EQ(scene->getNeedItemMaxCnt(item.get()), 3) << "66 skill exp at 30 an item";
}

// ---------------------------------------------------------------- choices

TEST_F(MixTest, NinetyNineMaterialsMaskEveryOtherCellUntilOneLeaves) {
    units(110, kNormal);
    FakeMix* scene = open();
    // By the usual needs six units would reach the top and the others would be masked as useless.
    // With a million at level 7, 99 units of 100 exp remain far from it, so the mask seen below
    // can come only from the limit.
    scene->needs[7] = 1000000;  // the materials never reach the maximum
    for (int i = 1; i <= 99; ++i) scene->swipeUnitThum(indexOf(std::to_string(i)));
    ASSERT_EQ(scene->getUnitListEntries().size(), 110u);
    ASSERT_EQ(materialCount(), 99);
    UserUnitInfoList* list = UserUnitInfoList::shared();
    // The mask covers all cells, the 99 chosen ones included. It does not stop a tap on a chosen
    // unit, which is the only way to make room.
    for (int i = 1; i <= 110; ++i)
        EXPECT_TRUE(scene->getMaskVisibleFlg(list->getObjectWithUserUnitID(std::to_string(i)))) << i;
    scene->touchUnitThum(indexOf("105"));
    scene->swipeUnitThum(indexOf("106"));
    EXPECT_EQ(materialCount(), 99) << "a full list takes nothing";
    // Unit 7 is a material, so this tap takes it out. At 98 the units that were never chosen
    // become free as well, and number 105, refused a moment ago, can be added.
    scene->touchUnitThum(indexOf("7"));
    EXPECT_EQ(materialCount(), 98);
    EXPECT_FALSE(scene->getMaskVisibleFlg(list->getObjectWithUserUnitID("105")));
    EXPECT_FALSE(scene->getMaskVisibleFlg(list->getObjectWithUserUnitID("7")));
    scene->touchUnitThum(indexOf("105"));
    EXPECT_NE(scene->findMaterial(list->getObjectWithUserUnitID("105")), nullptr);
}

TEST_F(MixTest, AMaterialMadeAFavouriteOnItsDetailPageLeavesWhenTheListShowsAgain) {
    units(5, kNormal);
    FakeMix* scene = open();
    UserUnitInfo* u2 = UserUnitInfoList::shared()->getObjectWithUserUnitID("2");
    scene->touchUnitThum(indexOf("2"));
    scene->touchUnitThum(indexOf("3"));
    ASSERT_EQ(materialCount(), 2);
    // A long touch opens the unit's detail page above the list, and the list keeps its materials
    // meanwhile.
    scene->touchLongUnitThum(indexOf("2"));
    settle();
    ASSERT_NE(runningStep(), nullptr);
    // Set directly on the user's unit, in place of a tap on the page. The list has to notice the
    // change when it comes back, since nothing tells it here.
    u2->setFavorite(1);
    closeDetail(scene);
    EXPECT_EQ(materialCount(), 1);
    EXPECT_EQ(scene->findMaterial(u2), nullptr);
    // Two units gave 200 exp; the one that stays gives 100. A preview not reckoned again would
    // still hold 200.
    EXPECT_EQ(scene->getReachInfo()->getExp(), 100) << "the preview follows";
}

TEST_F(MixTest, MaximumChoiceStopsBeforeTheUnitThatAddsNothingAndSkipsCautionUnitsAndItems) {
    addUnit("502", kCaution);  // listed first (display order 1)
    units(10, kNormal);
    // Five items at 40 exp would help towards the 550, so their absence from the result shows a
    // rule and not a lack of use.
    addReinforcementItem(5);
    FakeMix* scene = open();
    ASSERT_EQ(scene->getItemList().size(), 1u) << "an item is listed and could be chosen";
    // Reading the cues also empties the record. Without this call, cues from opening the list
    // would mix into the comparison at the end.
    sounds();
    // After five units the gain is 500, so the sixth still helps, even though it overshoots the
    // 550 by 50.
    scene->allSelect();
    // 550 exp reach the maximum: six units of 100, the seventh would add nothing.
    EXPECT_EQ(materialCount(), 6);
    for (const UserMaterialInfo* m : *UserMaterialInfoList::shared()) {
        EXPECT_EQ(m->getCommonType(), 10);
        EXPECT_NE(m->getUserID(), "502");
    }
    EXPECT_TRUE(scene->getReachInfo()->getMaxLevelFlg());
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
}

TEST_F(MixTest, ACautionUnitTappedAloneAsksFirst) {
    addUnit("502", kCaution);
    units(3, kNormal);
    FakeMix* scene = open();
    // The tap alone adds nothing. The unit is kept as getCautionUnit while the dialog is open,
    // becomes a material on yes, and is then forgotten, which the last check confirms.
    scene->touchUnitThum(indexOf("502"));
    EXPECT_EQ(materialCount(), 0);
    EXPECT_EQ(answerTop(true), MixMaterialSelectBaseScene::CONFIRM_UNIT_CAUTION);
    EXPECT_EQ(materialCount(), 1);
    EXPECT_EQ(scene->getCautionUnit(), nullptr);
}

TEST_F(MixTest, TheItemCountAnswerRemovesRecountsOrAdds) {
    FakeMix* scene = make();
    // Each row gives the state before and the answer: whether the item is already a material (with
    // a count of 1), the count answered, and then the entries and the pieces expected. The count
    // replaces the old one and is not added to it: from 1, an answer of 3 gives 3.
    const struct {
        const char* what;
        bool material;
        int count;
        int entries, used;
    } cases[] = {
        {"material, 0: removed", true, 0, 0, 0},
        {"material, 3: re-counted", true, 3, 1, 3},
        {"not a material, 0: unchanged", false, 0, 0, 0},
        {"not a material, 2: added", false, 2, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserMaterialInfoList::shared()->removeAllObjects();
        // An item has no user unit id, so the third argument is empty and the item's id alone
        // identifies it.
        if (c.material) UserMaterialInfoList::shared()->addObj(22, kItem, "", 1);
        scene->updateReachInfo();
        scene->setItemNum(kItem, c.count);
        EXPECT_EQ(materialCount(), c.entries);
        UserMaterialInfo* m = scene->findItemMaterial(kItem);
        EXPECT_EQ(m ? m->getPossessionCnt() : 0, c.used);
        EXPECT_EQ(scene->getReachInfo()->getExp(), 40 * c.used);
        // A redraw is asked for in every case, also where 0 is answered for an item that was no
        // material.
        EXPECT_TRUE(scene->getIsRedraw());
    }
}

TEST_F(MixTest, AStackOfOneIsAddedAtOnceAndAStackOfSeveralAsksHowMany) {
    // With a single item there is nothing to ask, so the tap takes it at once and the list stays
    // on top. The same stack is raised to 30 further down for the other way.
    UserItemInfo* stack = addReinforcementItem(1);
    units(2, kNormal);
    FakeMix* scene = open();
    ASSERT_EQ(scene->getItemList().size(), 1u);
    GameLayer* list = LayerManager::getInstance()->get(UnitListBaseScene::LIST_LAYER);
    Node* owned = list->getChildByName(std::to_string(kItem) + "itemList:item_num");
    ASSERT_NE(owned, nullptr) << "the owned count on the item cell";
    EXPECT_TRUE(owned->isVisible());
    scene->touchItemThum(0);
    settle();
    EXPECT_EQ(running(), scene);
    // Looked up again, because the redraw after the tap may have replaced the cell and the old
    // pointer may no longer be valid.
    owned = list->getChildByName(std::to_string(kItem) + "itemList:item_num");
    ASSERT_NE(owned, nullptr);
    EXPECT_FALSE(owned->isVisible()) << "hidden while the item is a material";
    ASSERT_NE(scene->findItemMaterial(kItem), nullptr);
    EXPECT_EQ(scene->findItemMaterial(kItem)->getPossessionCnt(), 1);
    scene->touchItemThum(0);
    EXPECT_EQ(materialCount(), 0) << "a second tap takes it out";

    // 30 owned, 14 still useful (550 exp at 40).
    stack->setPossession(30, 99);
    // This tap does two things: it makes the item a material with a count of 1 and then brings up
    // the popup, whose answer decides the final count.
    scene->touchItemThum(0);
    UnitMixItemSelectScene* popup = nullptr;
    stepUntil([&] { return (popup = dynamic_cast<UnitMixItemSelectScene*>(running())) != nullptr; }, 60);
    ASSERT_NE(popup, nullptr);
    // The maximum is reckoned before the one item is added: 550 at 40 an item gives 14. Reckoned
    // afterwards it would be 510 at 40, that is 13.
    EXPECT_EQ(popup->getMaxValue(), 14);
    EXPECT_EQ(popup->getPossessionCount(), 30);
    EXPECT_EQ(popup->getBaseLayer(), MixMaterialSelectBaseScene::ITEM_POPUP_LAYER);
    settle();
    EXPECT_EQ(running(), popup) << "the popup waits for its answer";
    EXPECT_EQ(scene->findItemMaterial(kItem)->getPossessionCnt(), 1) << "the one the list added";
}

// ---------------------------------------------------------------- the fusion button

TEST_F(MixTest, TheChainAsksEachStageWhoseTestHoldsThenTheConfirmationScreen) {
    addUnit("501", kNormal);
    addUnit("502", kCaution);
    addUnit("503", kRare);
    addUnit("504", kNormal)->setSphereCnt(2);
    units(4, kNormal, 10);
    // 10002 asks about rare materials and 10003 about spheres; when both hold, the single question
    // 10004 takes their place. Next come 10006 for a QB level above its maximum (12 against 10),
    // 10005 for a caution unit and last 10008.
    const struct {
        const char* what;
        std::vector<std::string> materials;
        int q;
        std::vector<int> asked;
    } cases[] = {
        {"nothing to ask", {"501"}, 3, {10008}},
        {"rare", {"503"}, 3, {10002, 10008}},
        {"sphere", {"504"}, 3, {10003, 10008}},
        {"rare and sphere, over the QB maximum, caution", {"503", "504", "502"}, 12, {10004, 10006, 10005, 10008}},
    };
    FakeMix* scene = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserMaterialInfoList::shared()->removeAllObjects();
        // The scene serves all cases, so its counter and the shared materials are cleared for
        // each. Left alone, the second case would find the count of the first.
        scene->connects = 0;
        scene->q = c.q;
        for (const std::string& id : c.materials)
            UserMaterialInfoList::shared()->addObj(10, UserUnitInfoList::shared()->getObjectWithUserUnitID(id)->getUnitID(), id, 1);
        scene->updateReachInfo();
        ASSERT_TRUE(scene->isMix());
        std::vector<int> asked;
        // The longest chain here has four stages. The limit of six leaves room to see one question
        // too many, yet ends the loop should a dialog keep coming back.
        for (int i = 0; i < 6; ++i) {
            const int id = answerTop(true);
            if (id == 0) break;
            asked.push_back(id);
        }
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(scene->connects, 1) << "yes to the last goes to the request";
        EXPECT_EQ(scene->getMixCheckState(), 0);
    }
}

TEST_F(MixTest, ANoAnywhereInTheChainReturnsToTheStart) {
    addUnit("503", kRare);
    addUnit("502", kCaution);
    units(3, kNormal, 10);
    FakeMix* scene = open();
    // A rare unit and a caution unit give three stages: 10002, 10005 and the confirmation. Each
    // round says yes to the stages before refuseAt and no to that one, so each stage is refused
    // once.
    for (int refuseAt = 0; refuseAt < 3; ++refuseAt) {
        SCOPED_TRACE(refuseAt);
        UserMaterialInfoList::shared()->removeAllObjects();
        UserMaterialInfoList::shared()->addObj(10, kRare, "503", 1);
        UserMaterialInfoList::shared()->addObj(10, kCaution, "502", 1);
        scene->updateReachInfo();
        ASSERT_TRUE(scene->isMix());
        for (int i = 0; i < refuseAt; ++i) answerTop(true);
        // A result of 0 would mean that no dialog was on top, and then the checks below would pass
        // without anything having been refused.
        EXPECT_NE(answerTop(false), 0);
        EXPECT_EQ(scene->getMixCheckState(), 0);
        settle();
        EXPECT_EQ(running(), scene) << "nothing more is asked";
        EXPECT_EQ(scene->connects, 0);
        EXPECT_EQ(materialCount(), 2) << "the materials stay";
    }
}

TEST_F(MixTest, AFusionThatCannotStartSaysWhyInTheOrderOfTheTests) {
    units(3, kNormal);
    // The rows take the reasons away one at a time. The first has all three and must name the
    // missing material, the second has two and must name the Zod, the third has only the last.
    const struct {
        const char* what;
        bool material;
        int zod;
        bool atEnd;
        const char* text;
    } cases[] = {
        {"no material, short of Zod, at the end", false, 0, true, "Choose a material"},
        {"short of Zod, at the end", true, 0, true, "Not enough Zod"},
        {"at the end", true, 1000, true, "Nothing to raise"},
    };
    FakeMix* scene = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserMaterialInfoList::shared()->removeAllObjects();
        // Level 8 is the top and QB 10 the last, with no SQB defined, so neither part can rise.
        // All rows set this, so nothing has to be put back between them.
        if (c.atEnd) {
            scene->lv = 8;
            scene->q = 10;
        }
        UserPointInfoList::shared()->setZod(c.zod);
        if (c.material) UserMaterialInfoList::shared()->addObj(10, kNormal, "1", 1);
        scene->yields[{10, kNormal}].skillCost = 500;  // counted once the skill can rise; the refusal is not about it
        scene->updateReachInfo();
        // Written after updateReachInfo, which reckons the cost itself and would overwrite it. The
        // fixed 500 is more than the 0 Zod of the second row and less than the 1000 of the third.
        scene->getReachInfo()->setMixCost(500);
        EXPECT_FALSE(scene->isMix());
        stepUntil([&] { return running() != scene && !SceneManager::getInstance()->isSwitching(); }, 120);
        auto* notice = dynamic_cast<NoticeScene*>(running());
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getMessage(), c.text);
        EXPECT_EQ(scene->getMixCheckState(), 0);
        // The notice is closed and the list waited for, since the next row waits for another scene
        // to come up over the list and would otherwise find the old notice.
        notice->popScene();
        stepUntil([&] { return running() == scene; }, 120);
    }
}

// ---------------------------------------------------------------- the unit scenes

TEST_F(MixTest, ABaseIsAUnitOfKindZeroThatCanStillGainAndChoosingOneEmptiesTheSelection) {
    // The rows made here set the highest levels of the skills, 10 for 900 and 5 for 901, and the
    // choice compares a unit's skill levels with them.
    for (auto [id, max] : {std::pair{kQbSkill, 10}, {kSqbSkill, 5}}) {
        for (int l = 1; l <= max; ++l) {
            auto* row = new SkillLevelMst();
            row->setSkillID(id);
            row->setLv(l);
            SkillLevelMstList::shared()->addObject(row);
        }
    }
    // Unit 120 has both skills, 121 the QB alone, 122 none, and 123 is of kind 2 and so never a
    // base.
    unitRow(120, 0, 5)->setSkillInfo("900,901");
    unitRow(121, 0, 5)->setSkillInfo("900");
    unitRow(122, 0, 5);
    unitRow(123, 2, 5);
    // A unit of kind 0 passes as long as its level or a defined skill has room. At level 80 with
    // QB 10, an SQB at 0 is still room, while one at 5 is not. With only a QB defined, 10 ends it
    // and 4 does not. A unit without any skill passes even at level 80.
    const struct {
        const char* what;
        int unitId, level, qb, sqb;
        bool base;
    } cases[] = {
        {"material kind, level 1", 123, 1, 0, 0, false},
        {"below the maximum level", 120, 10, 10, 5, true},
        {"maximum level, SQB defined, level 0", 120, 80, 10, 0, true},
        {"maximum level, SQB at its maximum", 120, 80, 10, 5, false},
        {"maximum level, QB only at its maximum", 121, 80, 10, 0, false},
        {"maximum level, QB only below it", 121, 80, 4, 0, true},
        {"maximum level, no skill", 122, 80, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RefPtr<UserUnitInfo> unit = adoptRef(new UserUnitInfo());
        unit->setUnitID(c.unitId);
        unit->setUnitLv(c.level);
        unit->setQbSkillLv(c.qb);
        unit->setSqbSkillLv(c.sqb);
        EXPECT_EQ(UnitMixBaseSelectScene::selectCheck(unit.get()), c.base);
    }
    // The scenes have to be registered before a tap, as the choice of a base makes the next scene.
    registerUnitScenes();
    addUnit("506", 122)->setUnitLv(3);
    addUnit("507", 123);
    // An earlier selection to watch: the tap on the greyed unit must leave it, the tap on a usable
    // one must empty it.
    UserState::shared()->addSelectUserUnitIDList("old");
    RefPtr<UnitMixBaseSelectScene> base(UnitMixBaseSelectScene::create());
    base->createUnitList();
    const auto& entries = base->getUnitListEntries();
    // A lookup of its own, because the fixture's indexOf reads the fake list in mix, and this test
    // never makes one.
    const auto at = [&](const std::string& id) {
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries.at(i)->getUserUnitID() == id) return static_cast<int>(i);
        return -1;
    };
    EXPECT_TRUE(base->getMaskVisibleFlg(entries.at(static_cast<size_t>(at("507")))));
    base->touchUnitThum(at("507"));
    EXPECT_TRUE(UserState::shared()->existSelectUserUnitIDList("old")) << "a greyed unit ignores the tap";
    base->touchUnitThum(at("506"));
    EXPECT_EQ(UserState::shared()->getSelectUserUnitID(), "506");
    EXPECT_TRUE(UserState::shared()->getSelectUserUnitList().empty());
    // The next scene is only held by the current one at this point. It is not run, so its id is
    // all that can be checked here.
    ASSERT_NE(base->getChangecSceneInstance(), nullptr);
    EXPECT_EQ(base->getChangecSceneInstance()->getMySceneID(), UnitMixMaterialSelectScene::SCENE_ID);
    // Released here, while the world it was built on still stands, and not when the test body ends
    // with other objects in between.
    base.reset();
}

TEST_F(MixTest, TheUnitMaterialListAnswersForTheSelectedBaseAndNeverListsIt) {
    units(3, kNormal);
    UserUnitInfo* b = UserUnitInfoList::shared()->getObjectWithUserUnitID("2");
    b->setUnitLv(7);
    b->setQbSkillLv(4);
    // Two selections are kept apart in the user's state: "2" is the base, and "1" is in the list
    // of selected ids. The scene must take its target from the first.
    UserState::shared()->setSelectUserUnitID("2");
    UserState::shared()->removeSelectUserUnitIDList();
    UserState::shared()->addSelectUserUnitIDList("1");
    RefPtr<UnitMixMaterialSelectScene> scene(UnitMixMaterialSelectScene::create());
    EXPECT_EQ(scene->getTargetUserId(), "2");
    EXPECT_EQ(scene->getTargetId(), kNormal);
    EXPECT_EQ(scene->getCurrentLv(), 7);
    EXPECT_EQ(scene->getMaxLv(), 80);
    EXPECT_EQ(scene->getCurrentQBSkillLevel(), 4);
    EXPECT_FALSE(scene->isSummoner());
    // The base is kept out by its user unit id. Filtering by unit id would hide all three units
    // here, as they share unit 100.
    EXPECT_EQ(scene->getFilterUserUnitIdList(), std::vector<std::string>{"2"});
    scene->createUnitList();
    for (const UserUnitInfo* u : scene->getUnitListEntries()) EXPECT_NE(u->getUserUnitID(), "2");
    scene.reset();
}

TEST_F(MixTest, TheRequestSceneReturnsToTheBaseChoiceWhenItsNoticeCloses) {
    registerUnitScenes();
    RefPtr<UnitMixConnectScene> scene(UnitMixConnectScene::create());
    // No request has been sent. The answer to the notice is given directly, to see where the scene
    // would lead.
    scene->noticeOK(MessageState::NOTICE_BACK);
    ASSERT_NE(scene->getChangecSceneInstance(), nullptr);
    EXPECT_EQ(scene->getChangecSceneInstance()->getMySceneID(), UnitMixBaseSelectScene::SCENE_ID);
    scene.reset();
}

// ---------------------------------------------------------------- the road

// The fusion from the base choice to its result and back, the request
// answered by the loopback game server.
class MixRoadTest : public MixTest {
protected:
    void SetUp() override {
        MixTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(storage.open("tv2mixroad"));
        Talvessa2JNI::startUp();
        BaseRequest::setTutorialEndCheck(nullptr);
        ASSERT_TRUE(server.start());
        // The setting is replaced only after the server has started, because the address comes
        // from the server. It is held by a pointer so that TearDown can put the old value back at
        // a chosen moment.
        url = std::make_unique<ScopedSetting>("game.server_url", server.baseUrl());
    }
    void TearDown() override {
        // The connector and the client go first, so that neither is still talking to the server
        // when it stops. The shared result is cleared too, or the next test would find this
        // fusion's exp in it.
        HttpConnector::shared()->reset();
        network::HttpClient::destroyInstance();
        server.stop();
        url.reset();
        BaseRequest::setTutorialEndCheck(nullptr);
        Talvessa2JNI::unregisterNatives();
        storage.close();
        MixResult::shared()->clear();
        MixTest::TearDown();
    }
    // Gives -100 for a scene that is not a GameScene and so has no id. The value matches none of
    // the ids the tests wait for.
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(running());
        return game ? game->getMySceneID() : -100;
    }
    // Frames (with a short sleep, the reply comes over a socket) until done.
    bool pumpUntil(const std::function<bool()>& done, int frames = 3000) {
        // The condition is asked once before each frame and once more at the end. Conditions with
        // side effects, such as those below that note the scene or tap, therefore run about once a
        // frame. 3000 rounds with a sleep of at least a millisecond allow three seconds or more
        // for the reply.
        for (int i = 0; i < frames && !done(); ++i) {
            stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    tv2test::HostStorageDir storage;
    gameserver::GameServer server;
    std::unique_ptr<ScopedSetting> url;
};

TEST_F(MixRoadTest, TheFusionRunsFromTheBaseChoiceThroughTheRequestToItsResultAndBack) {
    registerUnitScenes();
    // The base "1" at level 5 of 80; the material "2" gives 300 exp.
    UnitMst* row = UnitMstList::shared()->getObject(kNormal);
    // Rarity 3 has a second effect: the material counts as rare, which is why the chain asks 10002
    // further down.
    row->setRare(3);
    row->setExpPatternID("1");
    for (int lv = 2; lv <= 80; ++lv) {
        auto* need = new UnitExpMst();
        need->setExpPatternID(1);
        need->setLv(lv);
        need->setNeedExp(100 * lv);
        UnitExpMstList::shared()->addObject(need);
    }
    // The yield row makes a unit material worth 300 for reward kind 71. The reply below names the
    // same "71:300", so the preview and the result agree.
    auto* yield = new MixInfoMst();
    yield->setMixInfoID(1);
    yield->setMixKind(10);
    yield->setMaterialType(10);
    yield->setConditionKind(1);
    yield->setConditionValue(3);
    yield->setRewardKind(71);
    yield->setBaseAmount(300);
    yield->setZodRate(100);
    yield->setRate(100);
    MixInfoMstList::shared()->addObject(yield);
    addUnit("1", kNormal, 5)->setBaseHp(100);
    addUnit("2", kNormal, 1);
    // The reply: the base at level 7 with more HP, the fusion's exp and a great success.
    server.reply("Mw08CIg2", SceneServerFixture::replyOf(R"({"request": "Mw08CIg2", "header": {"e2LPRjc8": "t"},
        "body": {"QaKs47oc": [{"edy7fq3L": "1", "D9wXQI2V": "7", "d96tuT2E": "40"}, {"edy7fq3L": "2", "J86NMx0n": "1"}],
                 "46FpT7Zt": [{"7Ze4FEwS": "71:300,72:0", "6hMI5xeF": 1}]}})"));

    std::vector<int> road;
    // The connect screen over 2340 is no step of the road.
    auto note = [&] {
        if (dynamic_cast<ConnectScene*>(running())) return;
        // A scene is written down only when it differs from the last one, so note can be called on
        // every frame and the road still holds each stop once.
        if (road.empty() || road.back() != runningId()) road.push_back(runningId());
    };
    RefPtr<UnitMixBaseSelectScene> base(UnitMixBaseSelectScene::create());
    runScene(base.get());
    ASSERT_TRUE(stepUntil([&] { return base->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
    note();
    const auto& entries = base->getUnitListEntries();
    int at = -1;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries.at(i)->getUserUnitID() == "1") at = static_cast<int>(i);
    ASSERT_GE(at, 0);
    base->touchUnitThum(at);
    // The switch has to be over as well: the id may already be the new one while the scenes are
    // still changing, and the next steps act on the new scene.
    ASSERT_TRUE(pumpUntil([&] {
        return runningId() == UnitMixMaterialSelectScene::SCENE_ID && !SceneManager::getInstance()->isSwitching();
    }));
    note();
    auto* materials = dynamic_cast<UnitMixMaterialSelectScene*>(running());
    ASSERT_NE(materials, nullptr);
    // The material is put in directly and not tapped, so the scene has to be told to reckon again.
    // Without updateReachInfo, isMix would judge the fusion by the empty selection.
    UserMaterialInfoList::shared()->addObj(10, kNormal, "2", 1);
    materials->updateReachInfo();
    ASSERT_TRUE(materials->isMix());
    // Any question of the chain before the confirmation is answered yes.
    std::vector<int> asked;
    // A dialog that has been answered can stay on top for some frames. Remembering it makes sure
    // that each one is answered and counted only once.
    ConfirmScene* answered = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        if (SceneManager::getInstance()->isSwitching()) return false;
        auto* question = dynamic_cast<ConfirmScene*>(running());
        if (question && question != answered) {
            answered = question;
            asked.push_back(question->getDialogID());
            question->answerYes();
        }
        return dynamic_cast<UnitListConfirmScene*>(running()) != nullptr;
    }));
    // This question is not part of the road checked at the end, since note is not called while the
    // chain is being answered.
    EXPECT_EQ(asked, std::vector<int>{10002}) << "a material of rarity 3 is asked about";
    note();
    dynamic_cast<UnitListConfirmScene*>(running())->answerYes();
    // note runs inside the wait because the request scene comes and goes within it; a single call
    // afterwards would miss 2340.
    ASSERT_TRUE(pumpUntil([&] { note(); return runningId() == UnitMixPlayScene::SCENE_ID; }));
    note();
    EXPECT_EQ(server.receivedCount(), 1u);
    EXPECT_EQ(MixResult::shared()->getExp(71), 300) << "the result shows what the reply said";
    auto* result = dynamic_cast<UnitMixPlayScene*>(running());
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return result->isInitialized(); }));
    const auto& records = result->getLevelStatusList();
    ASSERT_EQ(records.size(), 3u) << "levels 5, 6 and 7";
    EXPECT_EQ(records.front()->getLv(), 5);
    EXPECT_EQ(records.back()->getLv(), 7);
    // A tap whenever the result waits for one, until it leaves.
    ASSERT_TRUE(pumpUntil([&] {
        note();
        // The running scene is checked before the play state is read, because the result may
        // already be gone once another scene is on top.
        if (runningId() != UnitMixPlayScene::SCENE_ID) return true;
        const int s = result->getPlayState();
        if (s == 18 || s == 22 || s == 28 || s == 36 || s == 51 || s == 57 || s == 60) result->tap(false);
        return false;
    }, 6000));
    ASSERT_TRUE(pumpUntil([&] { note(); return !SceneManager::getInstance()->isSwitching(); }));
    note();
    // In order: the base choice, the material list, the confirmation screen, the request, the
    // result, and the base choice again. 2310 appears twice because the road only drops repeats
    // that follow each other.
    EXPECT_EQ(road, (std::vector<int>{2310, 2320, 2005, 2340, 2330, 2310}));
    base.reset();
}

}  // namespace

// ---------------------------------------------------------------- the item count popup

namespace {

// The popup's controls; the slider's bar runs from x 80 to 567 at y 500.
std::vector<std::string> itemNumLayout() {
    return {"20,200,600,700,0,window",          "40,220,80,80,0,item_thum",       "140,220,80,24,0,possession_cap",
            "230,220,80,24,0,possession_label", "140,250,400,24,0,item_name",     "140,280,440,60,20,item_desc",
            "80,500,487,40,0,slider",           "40,600,560,2,0,separate_bar1",   "60,610,0,0,0,mix_unit_info_offset",
            "120,820,64,32,0,ok_btn",           "400,820,64,32,0,no_btn"};
}

std::vector<std::string> itemNumFrames() {
    return {"txt_possessionnumber_s.png", "btn_middle1.png", "btn_middle2.png", "btn_middle_label_decicion.png",
            "btn_middle_label_return.png", "slider_bar_flame.png", "slider_btn.png", "slider_bar_charge.png",
            "slider_mark_minus.png", "slider_mark_plus.png", "txt_lv.png", "txt_lv_orange.png",
            "unit_status_next.png", "c_label_blue18_qb.png", "c_label_yellow18_sqb.png",
            "c_label_orange22_acquisition_exp.png", "c_label_orange22_acquisition_qbexp.png", "zod_icon_small.png"};
}

}  // namespace

class MixItemPopupTest : public MixTest {
protected:
    // Adds a second pack with the popup's layout and the two images of the exp bar to what the
    // list needs. The popup is opened from the real list, so both packs are needed.
    void SetUp() override {
        MixTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        world.pack("unitmixitem.cpk",
                   {{UnitMixItemSelectScene::LAYOUT, unittest::joinLines(itemNumLayout()), "", ""},
                    {"image/ui/window/unit_exp_line.png", tv2test::solidPNG(300, 10, tv2test::colors::kWhite), "", ""},
                    {"image/ui/window/unit_exp_line_active.png", tv2test::solidPNG(300, 10, tv2test::colors::kWhite),
                     "", ""}});
        FileManager::shared()->bindCpkAndWait("unitmixitem.cpk");
        addFrames(itemNumFrames());
    }
    // The list with n units, a stack of owned items and the popup opened on it.
    UnitMixItemSelectScene* openPopup(int owned, const Yield& itemYield = {40, 6, 5, 2, 0, 0}) {
        addReinforcementItem(owned);
        units(2, kNormal);
        // The item's yield is set between make and open, so the list already reckons with it when
        // it first shows. By default an item gives 40 exp and 6 skill exp at a cost of 5 and 2.
        make()->yields[{22, kItem}] = itemYield;
        FakeMix* scene = open();
        sounds();
        scene->touchItemThum(0);
        UnitMixItemSelectScene* popup = nullptr;
        stepUntil([&] { return (popup = dynamic_cast<UnitMixItemSelectScene*>(running())) != nullptr; }, 60);
        // The null goes back to the test, which has to assert on it; this function returns a value
        // and so cannot use ASSERT itself.
        if (!popup) return nullptr;
        stepUntil([&] { return popup->isInitialized() && !SceneManager::getInstance()->isSwitching(); });
        settle();
        return popup;
    }
    static std::string text(const StringLabel* label) { return label ? label->getString() : "<none>"; }
    // Moving the slider from code changes only its value. The explicit updateMixInfo brings the
    // preview up to date at once, without waiting for a frame.
    static void setValue(UnitMixItemSelectScene* popup, int value) {
        popup->getSlider()->setNowValue(static_cast<float>(value));
        popup->updateMixInfo();
    }
    // What the widget shows, against a record.
    static void expectShows(const DrawMixReach* view, const MixReachInfo* info) {
        const MixReachInfo::SkillReachState& skill = info->getSkillState();
        EXPECT_EQ(text(view->getLevelLabel()), std::to_string(info->getReachLevel()));
        EXPECT_FLOAT_EQ(view->getExpBar()->getPercent(), info->getExpPer());
        EXPECT_EQ(text(view->getNextLabel()),
                  info->getMaxLevelFlg() ? std::string("----") : std::to_string(info->getNextExp()));
        EXPECT_EQ(text(view->getSkillLabel()), std::to_string(skill.shownLevel()));
        EXPECT_FLOAT_EQ(view->getSkillBar()->getPercent(), skill.expPer);
        // The dashes cover two cases: a skill at its end, and a next value below 0 whatever the
        // flag says.
        EXPECT_EQ(text(view->getSkillNextLabel()),
                  skill.maxFlg || skill.nextExp < 0 ? std::string("----") : std::to_string(skill.nextExp));
        EXPECT_EQ(text(view->getExpNumber()), std::to_string(info->getExp()));
        EXPECT_EQ(text(view->getSkillExpNumber()), std::to_string(skill.gainExp));
        EXPECT_EQ(text(view->getZodNumber()), std::to_string(info->getMixCost()));
    }
};

TEST(MixItemPopup, TheOwnedCountShowsAtMost999AndTheExplanationShrinksAt100Bytes) {
    const struct {
        int owned;
        const char* shown;
    } owned[] = {{1200, "999+"}, {1000, "999+"}, {999, "999"}, {2, "2"}};
    for (const auto& c : owned) EXPECT_EQ(UnitMixItemSelectScene::possessionText(c.owned), c.shown) << c.owned;
    EXPECT_EQ(UnitMixItemSelectScene::descFontSize(std::string(99, 'a'), 20), 20);
    EXPECT_EQ(UnitMixItemSelectScene::descFontSize(std::string(100, 'a'), 20), 16);
    // 40 characters of three bytes each: 120 bytes.
    std::string wide;
    for (int i = 0; i < 40; ++i) wide += "\xE5\xBC\xB7";
    EXPECT_EQ(UnitMixItemSelectScene::descFontSize(wide, 20), 16) << "bytes, not characters";
}

TEST(MixItemPopup, TheNextValueIsANumberOnlyBelowTheTop) {
    EXPECT_EQ(DrawMixReach::nextText(90, false), "90");
    EXPECT_EQ(DrawMixReach::nextText(0, false), "0");
    EXPECT_EQ(DrawMixReach::nextText(90, true), "----");
    // A record holds -1 as its next value when there is no next level, as the level walk's last
    // case shows. The sign alone is enough, even with the flag off.
    EXPECT_EQ(DrawMixReach::nextText(-1, false), "----") << "nothing left to reach is no number";
}

TEST(MixItemPopup, TheGainRowsArePaddedToOneWidth) {
    const struct {
        float expCap, expNum, skillCap, skillNum, expSpacer, skillSpacer;
    } rows[] = {
        {120, 30, 130, 10, 4, 14},    // d = 10
        {120, 15, 130, 10, 9, 4},     // d = -5
        {120, 20, 130, 10, 4, 4},     // d = 0
        {120, 21, 130, 10, 4, 5},     // d = 1
        {120.9f, 30, 130, 10.5f, 4, 14},  // whole parts: 150 - 140
    };
    for (const auto& r : rows) {
        const auto spacers = DrawMixReach::rowSpacers(r.expCap, r.expNum, r.skillCap, r.skillNum);
        EXPECT_FLOAT_EQ(spacers.first, r.expSpacer) << r.expNum;
        EXPECT_FLOAT_EQ(spacers.second, r.skillSpacer) << r.expNum;
    }
}

TEST_F(MixItemPopupTest, ItOpensOverTheDimmedListWithItsLayersAndItsRange) {
    UnitMixItemSelectScene* popup = openPopup(1200);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMaskLayer(), 74);
    EXPECT_EQ(popup->getWindowLayer(), 75);
    EXPECT_EQ(popup->getContentLayer(), 76);
    EXPECT_EQ(popup->getEditLayer(), 77);
    EXPECT_EQ(popup->getStartValue(), 1);
    EXPECT_EQ(popup->getStepValue(), 1);
    // The 14 is the larger of two needs: 550 exp at 40 an item takes 14 and 70 skill exp at 6 an
    // item takes 12. The number owned matters only when it is smaller.
    EXPECT_EQ(popup->getMaxValue(), 14) << "min(1200 owned, 14 still useful)";
    LayerManager* layers = LayerManager::getInstance();
    // The mask's layer 74 is switched off together with the list's layers, so only the popup's own
    // three, 75 to 77, stay active.
    for (int n = 2; n <= 74; ++n) EXPECT_FALSE(layers->get(n)->isActive()) << n;
    for (int n = 75; n <= 77; ++n) EXPECT_TRUE(layers->get(n)->isActive()) << n;
    // With no parent given, the call serves as a lookup here: it hands back the mask that is
    // already there. After closing, the last test of the layers gets null from the same call.
    GameSprite* mask = layers->setMask(UnitMixItemSelectScene::MASK_NAME, 74, nullptr);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getParent(), layers->get(74));
    EXPECT_EQ(mask->getOpacity(), 180);
    auto* owned = dynamic_cast<StringLabel*>(layers->get(76)->getChildByName("possession_label"));
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->getString(), "999+");
    Slider* slider = popup->getSlider();
    ASSERT_NE(slider, nullptr);
    // The slider begins at 1, the count the list has already given the item as a material.
    EXPECT_FLOAT_EQ(slider->getNowValue(), 1);
    EXPECT_FLOAT_EQ(slider->getMaxValue(), 14);
    EXPECT_NE(slider->getMinusSign(), nullptr);
    EXPECT_NE(slider->getPlusSign(), nullptr);
    ASSERT_NE(slider->getEditBox(), nullptr);
    EXPECT_EQ(slider->getEditBox()->getMaxLength(), 2) << "as many digits as 14";
    EXPECT_NE(popup->getObjectByTag(76, UnitMixItemSelectScene::OK_TAG), nullptr);
    EXPECT_NE(popup->getObjectByTag(76, UnitMixItemSelectScene::RETURN_TAG), nullptr);
}

TEST_F(MixItemPopupTest, NineHundredNinetyNineOwnedShowsItsNumber) {
    UnitMixItemSelectScene* popup = openPopup(999);
    ASSERT_NE(popup, nullptr);
    auto* owned = dynamic_cast<StringLabel*>(LayerManager::getInstance()->get(76)->getChildByName("possession_label"));
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->getString(), "999");
}

TEST_F(MixItemPopupTest, AtTheStartValueThePreviewIsTheListsOwn) {
    UnitMixItemSelectScene* popup = openPopup(30);
    ASSERT_NE(popup, nullptr);
    // The list reckoned the popup's maximum before its one item: its record, for the same materials.
    mix->updateReachInfo();
    const MixReachInfo* list = mix->getReachInfo();
    const MixReachInfo* own = popup->getReachInfo();
    // Two records with equal values are wanted. If the popup shared the list's record, each move
    // of the slider would change the list's preview before OK.
    ASSERT_NE(own, list) << "the popup fills a record of its own";
    EXPECT_EQ(own->getReachLevel(), list->getReachLevel());
    EXPECT_FLOAT_EQ(own->getExpPer(), list->getExpPer());
    EXPECT_EQ(own->getNextExp(), list->getNextExp());
    EXPECT_EQ(own->getExp(), list->getExp());
    EXPECT_EQ(own->getMixCost(), list->getMixCost());
    EXPECT_EQ(own->getSkillState().shownLevel(), list->getSkillState().shownLevel());
    EXPECT_FLOAT_EQ(own->getSkillState().expPer, list->getSkillState().expPer);
    EXPECT_EQ(own->getSkillState().gainExp, list->getSkillState().gainExp);
    EXPECT_EQ(own->getSkillState().nextExp, list->getSkillState().nextExp);
    expectShows(popup->getReachView(), list);
    // One item of 40 over the 50 of level 5: 90 of 100.
    EXPECT_EQ(text(popup->getReachView()->getLevelLabel()), "5");
    EXPECT_EQ(text(popup->getReachView()->getNextLabel()), "10");
}

TEST_F(MixItemPopupTest, FourItemsAddThreeTimesTheYieldsAndWalkTheLevels) {
    UnitMixItemSelectScene* popup = openPopup(30);
    ASSERT_NE(popup, nullptr);
    // The list already holds one item, so the popup adds three more yields to it: 40 + 3 * 40 =
    // 160.
    setValue(popup, 4);
    const MixReachInfo* info = popup->getReachInfo();
    // 160 exp from 50 of 100 at level 5: level 6 with 110 of 200.
    EXPECT_EQ(info->getExp(), 160);
    EXPECT_EQ(info->getReachLevel(), 6);
    EXPECT_EQ(info->getNextExp(), 90);
    EXPECT_FLOAT_EQ(info->getExpPer(), 55);
    // Each item costs 5 for exp and 2 for the skill. Both parts count, as level and skill can
    // still rise, and the total is 28.
    EXPECT_EQ(info->getMixCost(), 4 * 5 + 4 * 2);
    // 24 skill exp from QB level 3 at 10 a level: level 5 with 4 of 10.
    const MixReachInfo::SkillReachState& skill = info->getSkillState();
    EXPECT_EQ(skill.gainExp, 24);
    EXPECT_EQ(skill.qbLevel, 5);
    EXPECT_EQ(skill.nextExp, 6);
    EXPECT_FALSE(skill.maxFlg);
    expectShows(popup->getReachView(), info);
    EXPECT_EQ(popup->getReachView()->getSkillIconFrame(), DrawMixReach::QB_ICON);
    EXPECT_EQ(text(popup->getReachView()->getSkillIconLabel()), "5");
    EXPECT_EQ(mix->findItemMaterial(kItem)->getPossessionCnt(), 1) << "the list is not changed before OK";
    // Reckons the list anew from its own materials. Had the popup put its three extra items among
    // them, this would give 160.
    mix->updateReachInfo();
    EXPECT_EQ(mix->getReachInfo()->getExp(), 40) << "the extras went into the popup's record only";
}

TEST_F(MixItemPopupTest, ACountThatReachesTheTopShowsNoNextAndTheOrangeLevel) {
    UnitMixItemSelectScene* popup = openPopup(30);
    ASSERT_NE(popup, nullptr);
    const DrawMixReach* view = popup->getReachView();
    EXPECT_EQ(view->getLevelCaptionFrame(), DrawMixReach::LEVEL_CAPTION);
    // 14 items give 560 exp against the 550 needed, while 13 would give 520 and stay below the
    // top.
    setValue(popup, 14);
    EXPECT_TRUE(popup->getReachInfo()->getMaxLevelFlg());
    EXPECT_EQ(text(view->getNextLabel()), "----");
    EXPECT_EQ(view->getLevelCaptionFrame(), DrawMixReach::LEVEL_CAPTION_MAX);
    ASSERT_NE(view->getLevelCaption(), nullptr);
    EXPECT_EQ(view->getLevelCaption()->getParent(), LayerManager::getInstance()->get(76));
    EXPECT_EQ(view->getLevelLabel()->getColor(), COLOR_LEVEL_ORANGE);
    EXPECT_EQ(text(view->getLevelLabel()), "8");
    // The way back is checked as well, as the same view is used again: caption, colour and next
    // value must all return and not keep the look of the maximum.
    setValue(popup, 2);
    EXPECT_EQ(view->getLevelCaptionFrame(), DrawMixReach::LEVEL_CAPTION) << "back below the top";
    EXPECT_EQ(view->getLevelLabel()->getColor(), COLOR_WHITE);
    EXPECT_NE(text(view->getNextLabel()), "----");
}

TEST_F(MixItemPopupTest, AnSqbAtLevelTwoShowsItsIconAndLevel) {
    addReinforcementItem(30);
    units(2, kNormal);
    FakeMix* scene = make();
    scene->yields[{22, kItem}] = {40, 6, 5, 2, 0, 0};
    // The skill state is set before open, so openPopup, which makes and opens the scene in one go,
    // does not fit here. The one item's 6 skill exp do not fill the 20 of SQB level 2, so both
    // labels stay at 2.
    scene->q = scene->maxQ = 10;
    scene->s = 2;
    scene->haveSqb = scene->existSqb = true;
    open();
    scene->touchItemThum(0);
    UnitMixItemSelectScene* popup = nullptr;
    stepUntil([&] { return (popup = dynamic_cast<UnitMixItemSelectScene*>(running())) != nullptr; }, 60);
    ASSERT_NE(popup, nullptr);
    stepUntil([&] { return popup->isInitialized() && !SceneManager::getInstance()->isSwitching(); });
    const DrawMixReach* view = popup->getReachView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getSkillIconFrame(), DrawMixReach::SQB_ICON);
    EXPECT_EQ(text(view->getSkillIconLabel()), "2");
    EXPECT_EQ(text(view->getSkillLabel()), "2");
}

TEST_F(MixItemPopupTest, OkWritesTheCountBackAndReturnTakesTheItemOut) {
    // Return does not go back to the count of 1 from before: it takes the item out altogether,
    // along with the one that the list added on the tap.
    const struct {
        bool ok;
        int cue;
        int count;  // 0: no material left
    } answers[] = {{true, kOkCue, 4}, {false, kCancelCue, 0}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.ok ? "ok" : "return");
        UnitMixItemSelectScene* popup = nullptr;
        // Only the first answer builds the scene. The second taps the same list again, which works
        // because the first case ends by taking the item out.
        if (!mix) {
            popup = openPopup(30);
        } else {
            sounds();
            mix->touchItemThum(0);
            stepUntil([&] { return (popup = dynamic_cast<UnitMixItemSelectScene*>(running())) != nullptr; }, 60);
            if (popup) stepUntil([&] { return popup->isInitialized() && !SceneManager::getInstance()->isSwitching(); });
        }
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(mix->findItemMaterial(kItem), nullptr) << "the list added one before the popup opened";
        // Drops the cues from opening the popup, so the answer's own cue stands alone in the
        // comparison.
        sounds();
        setValue(popup, 4);
        a.ok ? popup->touchOk() : popup->touchReturn();
        EXPECT_EQ(sounds(), std::vector<int>{a.cue});
        ASSERT_TRUE(stepUntil([&] { return running() == mix.get() && !SceneManager::getInstance()->isSwitching(); }));
        settle();
        UserMaterialInfo* material = mix->findItemMaterial(kItem);
        if (a.count == 0) {
            EXPECT_EQ(material, nullptr);
            EXPECT_EQ(mix->getReachInfo()->getExp(), 0);
        } else {
            ASSERT_NE(material, nullptr);
            EXPECT_EQ(material->getPossessionCnt(), a.count);
            EXPECT_EQ(mix->getReachInfo()->getExp(), 160);
            // Out again before the next answer.
            mix->touchItemThum(0);
            EXPECT_EQ(mix->findItemMaterial(kItem), nullptr);
        }
    }
}

TEST_F(MixItemPopupTest, TypingSetsTheSliderAndTheBoxFollowsTheSliderOtherwise) {
    UnitMixItemSelectScene* popup = openPopup(30);
    ASSERT_NE(popup, nullptr);
    CEditBox* box = popup->getSlider()->getEditBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getEditBox(), nullptr);
    box->editBoxEditingDidBegin(box->getEditBox());
    box->setText("7");
    // The box normally takes the slider's value on every frame. Three frames with the 7 still in
    // place show that this rests while someone is typing, and the slider keeps its 1 until the
    // editing ends.
    stepFrames(3);
    EXPECT_EQ(box->getText(), "7") << "not overwritten while typing";
    EXPECT_FLOAT_EQ(popup->getSlider()->getNowValue(), 1);
    box->editBoxEditingDidEnd(box->getEditBox());
    EXPECT_FLOAT_EQ(popup->getSlider()->getNowValue(), 7);
    // 280 exp from 50 of 100: level 6 with 230 of 200 past, so level 7 with 30 of 300.
    EXPECT_EQ(popup->getReachInfo()->getExp(), 280);
    EXPECT_EQ(text(popup->getReachView()->getExpNumber()), "280");
    // After the editing the slider leads again: the box shows 3 and the preview 3 * 40 = 120,
    // though nobody called updateMixInfo.
    popup->getSlider()->setNowValue(3);
    stepFrames(2);
    EXPECT_EQ(box->getText(), "3") << "the slider's value every frame";
    EXPECT_EQ(popup->getReachInfo()->getExp(), 120) << "a value changed without a touch still updates the preview";
}

TEST_F(MixItemPopupTest, AnUntakenTouchLeavesThePreviewAndADragMovesIt) {
    UnitMixItemSelectScene* popup = openPopup(30);
    ASSERT_NE(popup, nullptr);
    const int before = popup->getReachInfo()->getExp();
    // Far below the bar, away from the buttons.
    const Vec2 away = Vec2(300, 700);
    TouchInput::getInstance()->begin(away);
    TouchInput::getInstance()->move(away + Vec2(5, 0));
    TouchInput::getInstance()->end(away + Vec2(5, 0));
    stepFrames(2);
    EXPECT_FLOAT_EQ(popup->getSlider()->getNowValue(), 1);
    EXPECT_EQ(popup->getReachInfo()->getExp(), before);
    // A drag along the bar from its left to its right end.
    TouchObject* area = popup->getSlider()->getDragArea();
    ASSERT_NE(area, nullptr);
    const Vec2 from = Vec2(130, 500);
    const Vec2 to = Vec2(515, 500);
    TouchInput::getInstance()->begin(from);
    TouchInput::getInstance()->move(to);
    stepFrames(1);
    // Read while the finger is still down, to show that the value moves during the drag and not
    // only when the touch ends.
    const float value = popup->getSlider()->getNowValue();
    TouchInput::getInstance()->end(to);
    stepFrames(2);
    EXPECT_GT(value, 1);
    // The slider may stand between two whole numbers. The preview counts whole items, so the
    // fraction is cut off before the comparison.
    EXPECT_EQ(popup->getReachInfo()->getExp(), 40 * static_cast<int>(popup->getSlider()->getNowValue()));
}

TEST_F(MixItemPopupTest, ClosingClearsItsLayersAndWakesTheList) {
    UnitMixItemSelectScene* popup = openPopup(30);
    ASSERT_NE(popup, nullptr);
    // Keeps the popup alive past its closing, so the empty layers found below are the work of the
    // closing itself and not of the destructor.
    RefPtr<UnitMixItemSelectScene> held(popup);
    LayerManager* layers = LayerManager::getInstance();
    // Shows that the layer held something, without which the zeros after closing would prove
    // nothing.
    ASSERT_GT(layers->get(76)->getChildrenCount(), 0u);
    popup->touchOk();
    ASSERT_TRUE(stepUntil([&] { return running() == mix.get() && !SceneManager::getInstance()->isSwitching(); }));
    settle();
    for (int n = 74; n <= 77; ++n) EXPECT_EQ(layers->get(n)->getChildrenCount(), 0u) << n;
    for (int n = 2; n <= 74; ++n) EXPECT_TRUE(layers->get(n)->isActive()) << n;
    EXPECT_EQ(layers->setMask(UnitMixItemSelectScene::MASK_NAME, 74, nullptr), nullptr) << "the mask is gone";
}

TEST_F(MixItemPopupTest, AnArmsTargetTakesTheListsArmsYields) {
    addReinforcementItem(30);
    units(2, kNormal);
    // The arms row has the id 500 that the fake gives as its target once summoner is set, and the
    // image packed below carries the same number in its name.
    tv2test::addArmsRow({500, 1, 80});
    world.pack("unitmixarms.cpk", {{"weapon_thum_500.png", tv2test::solidPNG(98, 98, tv2test::colors::kWhite), "", ""}});
    FileManager::shared()->bindCpkAndWait("unitmixarms.cpk");
    FakeMix* scene = make();
    scene->summoner = true;
    scene->yields[{22, kItem}] = {25, 0, 3, 0, 0, 0};
    open();
    scene->touchItemThum(0);
    UnitMixItemSelectScene* popup = nullptr;
    stepUntil([&] { return (popup = dynamic_cast<UnitMixItemSelectScene*>(running())) != nullptr; }, 60);
    ASSERT_NE(popup, nullptr);
    stepUntil([&] { return popup->isInitialized() && !SceneManager::getInstance()->isSwitching(); });
    setValue(popup, 3);
    // Three items at 25 exp and a cost of 3 each, the entry set above. The yields still come
    // through the list's own getMixInfo, so the popup needs no rule of its own for arms.
    EXPECT_EQ(popup->getReachInfo()->getExp(), 75);
    EXPECT_EQ(popup->getReachInfo()->getMixCost(), 9);
    GameSprite* thumb = popup->getCacheSprite("mix_reach", "thum_sprite");
    ASSERT_NE(thumb, nullptr);
    ASSERT_NE(thumb->getTexture(), nullptr);
    // The textures are compared as objects, so this shows that the sprite uses the very image from
    // the pack and not merely one of the same size.
    EXPECT_EQ(thumb->getTexture(), CommonUtils::getTextureForCpk("weapon_thum_500.png")) << "the arms thumbnail";
}

TEST_F(MixItemPopupTest, AUnitTargetShowsTheUnitThumbnail) {
    UnitMixItemSelectScene* popup = openPopup(30);
    ASSERT_NE(popup, nullptr);
    const std::string path = GraphicUtils::getUnitThumbnailFilePath(100, 0);
    // For a unit the sprite is kept under its image path, for arms under the fixed name
    // "thum_sprite". The last check uses this to show that only one of the two was made.
    GameSprite* thumb = popup->getCacheSprite("mix_reach", path);
    ASSERT_NE(thumb, nullptr) << "the unit thumbnail " << path;
    ASSERT_NE(thumb->getTexture(), nullptr);
    EXPECT_EQ(thumb->getTexture(), CommonUtils::getTextureForCpk(path));
    EXPECT_EQ(popup->getCacheSprite("mix_reach", "thum_sprite"), nullptr) << "no arms thumbnail";
}
