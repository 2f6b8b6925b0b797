// The repetition options drawn over a layout written here: the tabs and the
// town rule, the stop tab's rule, the condition windows with their
// all-select and decision, the reset; and the save slots (12101) with their
// names, save, load, rename and the way back.
#include <gtest/gtest.h>

#include <map>
#include <type_traits>
#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "GameSwitches.h"
#include "HostStorageDir.h"
#include "base/AutoreleasePool.h"
#include "common/ParamList.h"
#include "mission/MissionRepeatOptionSaveLoadScene.h"
#include "mission/MissionRepeatOptionScene.h"
#include "mission/MissionRepeatToggles.h"
#include "platform/UserDefault.h"
#include "player/LocalSaveData.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/UserSwitchInfo.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"
#include "ui/CEditBox.h"
#include "ui/EditBox.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"
#include "ui/TagString.h"
#include "ui/SceneSwitchFlags.h"

using namespace engine;

namespace {

// Makes setCacheLayout public, so that the fixture can hand the scene its layout controls
// directly.
class Options : public MissionRepeatOptionScene {
public:
    using GameScene::setCacheLayout;
};
// A group is enabled when all its buttons are.
bool groupEnabled(const RadioButtonGroup* group) {
    // One disabled button is enough to make the whole group count as disabled.
    for (const auto& button : group->getButtons())
        if (!button->isEnable()) return false;
    // A group without buttons counts as disabled, so a check for an enabled group cannot pass on
    // one that was never filled.
    return !group->getButtons().empty();
}

// Opens the same setter for the save slots. Being a type of its own also matters: layout()
// compares the scene type with Slots to choose the clip area.
class Slots : public MissionRepeatOptionSaveLoadScene {
public:
    using GameScene::setCacheLayout;
};

// The layout lines for both screens, each ending in the name its control is looked up by. The
// "_slots" suffix of the last entry exists only in this table and is cut off by layout() before
// the control is made.
const char* const kLayout[] = {
    "20,250,150,60,0,tab_1", "170,250,150,60,0,tab_2", "320,250,150,60,0,tab_3", "470,250,150,60,0,tab_4",
    "6,320,628,700,0,clip_area", "20,0,580,50,0,option_checkbox", "40,10,30,30,0,option_checkbox_box",
    "90,0,400,50,24,option_checkbox_text", "0,0,600,100,0,option_filter", "0,0,600,120,0,option_slider",
    "0,0,600,90,0,switch_btn_area", "100,10,150,60,0,switch_on_btn", "300,10,150,60,0,switch_off_btn",
    // the save slots
    "0,200,640,700,0,scroll_area", "10,200,620,110,0,plate", "40,220,300,40,24,setting_name",
    "440,230,80,60,0,save_btn", "530,230,80,60,0,load_btn", "350,225,30,30,0,input_mark",
    "0,0,640,122,0,margin", "30,215,340,50,0,btn_edit_name", "630,200,6,700,0,scroll_bar",
    "0,200,640,700,0,clip_area_slots"};

class MissionRepeatOptionScreenTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before it opens any storage.
        if (IsSkipped()) return;
        // A fatal failure inside open() would likewise end only open(); the macro ends SetUp too,
        // so that nothing below runs without storage.
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2repeatslots"));
        UserDefault::resetForTests();
        setUserDefaultsReady(true);
        MissionRepeatConfigInfo::shared()->init();
        // The slot names are cleared separately from init(), both here and in TearDown.
        MissionRepeatConfigInfo::shared()->setRepeatSettingName({});
        addFrames({{"tab_four1.png", 150, 60}, {"tab_four2.png", 150, 60}, {"btn_square_sub1.png", 80, 60},
                   {"btn_square_sub2.png", 80, 60}, {"btn_short1.png", 160, 50}, {"btn_middle1.png", 240, 60},
                   {"btn_short_red1.png", 160, 50}, {"sort_btn_large1.png", 150, 60},
                   {"sort_btn_large2.png", 150, 60}, {"sort_btn_square1.png", 60, 60},
                   {"sort_btn_square2.png", 60, 60}, {"sort_btn_middle1.png", 100, 60},
                   {"sort_btn_middle2.png", 100, 60}, {"check_box.png", 30, 30}, {"check_mark.png", 30, 30},
                   {"radiomark_off.png", 30, 30}, {"radiomark_on.png", 30, 30},
                   {MissionRepeatOptionWindow::ALL_CHOICE_LABEL, 100, 30},
                   {MissionRepeatOptionWindow::ALL_CLEAR_LABEL, 100, 30}, {"list_plate1.png", 620, 110},
                   {"feather_pen.png", 30, 30}});
    }
    void TearDown() override {
        // After a skip the storage was never opened and nothing was changed, so only the base
        // fixture is torn down.
        if (!IsSkipped()) {
            MissionRepeatOptionScene::setBackMissionCheckSceneID(MissionRepeatOptionScene::DEFAULT_CHECK_SCENE_ID);
            MissionRepeatConfigInfo::shared()->init();
            MissionRepeatConfigInfo::shared()->setRepeatSettingName({});
            UserSwitchInfoList::shared()->removeAllObjects();
            ParamList::shared()->clear();
            // Drains the autorelease pool while the storage and the base fixture still exist, so
            // that objects waiting there are released before either is taken down.
            AutoreleasePool::getInstance()->clear();
            UserDefault::resetForTests();
            _storage.close();
        }
        controlstest::ControlsFixture::TearDown();
    }
    template <class Scene>
    static void layout(Scene* scene) {
        // Gives the scene the table's controls before it draws. Both screens receive nearly the
        // same set, and only the clip area differs by scene type.
        for (const char* line : kLayout) {
            std::string text = line;
            // The slots' clip shares its name with the options' one.
            const bool slots = std::is_same_v<Scene, Slots>;
            if (text.find("clip_area") != std::string::npos) {
                // Skips the clip entry meant for the other screen. Options takes "clip_area" and
                // passes over "clip_area_slots"; Slots does the opposite, and its entry is then
                // renamed to "clip_area".
                if (slots != (text.find("_slots") != std::string::npos)) continue;
                if (slots) text.erase(text.find("_slots"));
            }
            // adoptRef takes over the reference that creation returned, so the control is released
            // at the end of the loop body unless the scene keeps its own.
            RefPtr<LayoutControl> control = adoptRef(LayoutControl::createFromScript(text, 0, 0, false));
            // A failure here returns from layout() only; the calling test carries on with the
            // controls set so far.
            ASSERT_TRUE(control) << line;
            scene->setCacheLayout(control.get());
        }
    }
    // Builds an options screen as far as its first drawing, without initialize(). The layers and
    // the layout controls have to be there before drawOptionInfo(), which builds the tabs and rows
    // from them.
    RefPtr<Options> drawn() {
        RefPtr<Options> options(new Options());
        openLayers(options.get());
        layout(options.get());
        options->drawOptionInfo();
        return options;
    }
    static void openTown() { tv2test::openSwitch("SWITCH_ID_OPEN_DURIVIZ", 40); }
    // Returns a marker text when the pending scene is missing or is not a notice, so a comparison
    // fails with a readable message instead of using a null pointer.
    static std::string noticeOf(GameScene* scene) {
        auto* notice = dynamic_cast<NoticeScene*>(scene->getChangecSceneInstance());
        return notice ? notice->getMessage() : std::string("(no notice)");
    }
    tv2test::HostStorageDir _storage;
};

// The sale tab and the save slots need the town: closed, a notice and no
// change; open, the tab is selected and the slots screen gets the copy.
TEST_F(MissionRepeatOptionScreenTest, TheSaleTabAndTheSlotsNeedTheTown) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "town open" : "town closed");
        // Starts each round with no switches, so the town is open only where openTown() is called.
        UserSwitchInfoList::shared()->removeAllObjects();
        if (open) openTown();
        RefPtr<Options> options = drawn();
        ASSERT_EQ(options->getSelectedTab(), MissionRepeatOptionScene::TAB_BASIC);
        options->changeTab(MissionRepeatOptionScene::TAB_SELL);
        EXPECT_EQ(options->getSelectedTab(), open ? MissionRepeatOptionScene::TAB_SELL : MissionRepeatOptionScene::TAB_BASIC);
        if (!open) EXPECT_EQ(noticeOf(options.get()), GameScene::getText("QUEST_REPEAT_DONT_OPEN_DURIVIZ"));
        // Each tab has a sprite for its selected and its unselected look, and selection only
        // changes which one is visible. With the town closed, the basic tab must therefore keep
        // its "on" sprite showing.
        ASSERT_TRUE(options->getTabSprite(MissionRepeatOptionScene::TAB_SELL, "name_tab_on"));
        EXPECT_EQ(options->getTabSprite(MissionRepeatOptionScene::TAB_SELL, "name_tab_on")->isVisible(), open);
        EXPECT_EQ(options->getTabSprite(MissionRepeatOptionScene::TAB_BASIC, "name_tab_on")->isVisible(), !open);
        EXPECT_EQ(options->getTabSprite(MissionRepeatOptionScene::TAB_BASIC, "name_tab_off")->isVisible(), open);
        // Uses a second screen, because the first one already has a notice pending in the closed
        // case and could not show what the slot button does.
        RefPtr<Options> again = drawn();
        again->option().repeatCount = 4;
        again->touchSaveSlots();
        auto* slots = dynamic_cast<MissionRepeatOptionSaveLoadScene*>(again->getChangecSceneInstance());
        EXPECT_EQ(slots != nullptr, open);
        if (slots) EXPECT_EQ(slots->getOption().repeatCount, 4);
        else EXPECT_EQ(noticeOf(again.get()), GameScene::getText("QUEST_REPEAT_DONT_OPEN_DURIVIZ"));
    }
}

// Each tab builds its own rows: the basic tab's switch, slider and helper
// radio group, the gem tab's slider and three check boxes, the stop tab's
// two check boxes and two radio groups, the sale tab's two radio groups.
TEST_F(MissionRepeatOptionScreenTest, EachTabBuildsItsRows) {
    // The last case selects the sale tab, which stays closed without the town.
    openTown();
    RefPtr<Options> options = drawn();
    const struct {
        int tab;
        size_t sliders, checkBoxes, radioGroups;
    } cases[] = {{MissionRepeatOptionScene::TAB_BASIC, 1, 0, 1}, {MissionRepeatOptionScene::TAB_DIA, 1, 3, 0},
                 {MissionRepeatOptionScene::TAB_STOP, 0, 2, 2}, {MissionRepeatOptionScene::TAB_SELL, 0, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        options->changeTab(c.tab);
        // The window is read again after each tab change, and its counts must be those of the
        // current tab alone: rows left over from the previous tab would make them too high.
        MissionRepeatOptionWindow* window = options->getMainWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->getSliders().size(), c.sliders);
        EXPECT_EQ(window->getCheckBoxes().size(), c.checkBoxes);
        EXPECT_EQ(window->getRadioGroups().size(), c.radioGroups);
    }
}

// Unticking stop on level max disables both level radio groups on the next
// frame; their selections stay.
TEST_F(MissionRepeatOptionScreenTest, TheLevelRadioGroupsFollowStopOnLevelMax) {
    RefPtr<Options> options = drawn();
    // The level flags are set before the tab is opened, so both radio groups are built enabled and
    // with selection 1.
    options->option().lvMaxStop = true;
    options->option().unitLvMaxStop = 1;
    options->option().qbLvMaxStop = 1;
    options->changeTab(MissionRepeatOptionScene::TAB_STOP);
    // Refers to the live window's own list, so it is valid only while the stop tab stays open; the
    // tab is not changed again in this test.
    const auto& groups = options->getMainWindow()->getRadioGroups();
    ASSERT_EQ(groups.size(), 2u);
    for (const auto& group : groups) EXPECT_TRUE(groupEnabled(group.first.get()));
    options->option().lvMaxStop = false;
    for (const auto& group : groups) EXPECT_TRUE(groupEnabled(group.first.get())) << "not before the next frame";
    // The groups are brought in line with the option here, in the frame update, and not when the
    // option itself changes.
    options->updateEvent();
    for (const auto& group : groups) {
        EXPECT_FALSE(groupEnabled(group.first.get()));
        EXPECT_EQ(group.first->getValue(), 1) << "the selection stays";
    }
    // Ticking the option again must enable the groups too, so the update has to work in both
    // directions.
    options->option().lvMaxStop = true;
    options->updateEvent();
    for (const auto& group : groups) EXPECT_TRUE(groupEnabled(group.first.get()));
}

// The condition windows: the all-select label, the filter rows, the
// decision button and the back key closing the window, and the sub-header
// back on the next frame.
TEST_F(MissionRepeatOptionScreenTest, TheConditionWindowsOpenAndClose) {
    openTown();
    // A true flag in a filter map means an unlit button. One such flag is enough for the label to
    // offer choosing all; with none set, it offers clearing all. The cases mix this with both
    // window types and both ways of closing.
    const struct {
        const char* name;
        bool units;
        bool oneUnlit;
        bool byBackKey;
        size_t filters;
        const char* label;
        const char* subHeader;
    } cases[] = {
        {"units, all lit", true, false, false, 16, MissionRepeatOptionWindow::ALL_CLEAR_LABEL,
         "QUEST_REPEAT_OPTION_SELL_UNIT_SUBHEADER"},
        {"units, one unlit", true, true, true, 16, MissionRepeatOptionWindow::ALL_CHOICE_LABEL,
         "QUEST_REPEAT_OPTION_SELL_UNIT_SUBHEADER"},
        {"items, all lit", false, false, true, 9, MissionRepeatOptionWindow::ALL_CLEAR_LABEL,
         "QUEST_REPEAT_OPTION_SELL_ITEM_SUBHEADER"},
        {"items, one unlit", false, true, false, 9, MissionRepeatOptionWindow::ALL_CHOICE_LABEL,
         "QUEST_REPEAT_OPTION_SELL_ITEM_SUBHEADER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Options> options = drawn();
        // Opened from the sale tab, which is why the town was opened first. The flag for id 8 is
        // then set before the window is shown, because the label is worked out from the map.
        options->changeTab(MissionRepeatOptionScene::TAB_SELL);
        (c.units ? options->option().sellUnitFilters : options->option().sellItemFilters)[8] = c.oneUnlit;
        if (c.units) options->showSellUnitConditionWindow();
        else options->showSellItemConditionWindow();
        EXPECT_TRUE(options->isConditionWindowOpen());
        EXPECT_FALSE(options->isChangeTabEnabled());
        EXPECT_EQ(options->getSubHeaderText(), c.subHeader);
        // The pointer is used again after the window has closed: the object stays and only its
        // rows are cleared.
        MissionRepeatOptionWindow* window = options->getConditionWindow();
        EXPECT_EQ(window->getFilters().size(), c.filters);
        EXPECT_EQ(window->getAllSelectLabelName(), c.label);
        ASSERT_TRUE(options->getAllSelectLabel());
        // With a condition window open, the back key is handled by closing it, and the options
        // screen stays. The same key leaves the screen when no such window is open.
        if (c.byBackKey) EXPECT_TRUE(options->touchBackPressed());
        else options->touchDecision(false);
        EXPECT_FALSE(options->isConditionWindowOpen());
        EXPECT_FALSE(options->isLeaving()) << "the back key only closes the window";
        EXPECT_TRUE(options->isChangeTabEnabled());
        EXPECT_EQ(options->getSubHeaderText(), c.subHeader) << "not before the next frame";
        // Closing frees the tabs at once, but the sub-header goes back to the screen's own text
        // only in this update.
        options->updateEvent();
        EXPECT_EQ(options->getSubHeaderText(), "QUEST_REPEAT_OPTION");
        EXPECT_TRUE(window->getFilters().empty()) << "the window is cleared";
    }
}

// An open condition window's mask takes the taps of the reset and slot
// buttons beneath it, while the window's own buttons still answer; closed,
// no mask is left and the slot button answers again.
TEST_F(MissionRepeatOptionScreenTest, AnOpenConditionWindowsMaskTakesTheTapsOfTheButtonsBeneathIt) {
    openTown();
    // Drawn without the scene manager, the screen's switch never ends on
    // its own and the buttons would refuse every touch: each tap lifts that.
    const bool switching = SceneSwitchFlags::isSwitching4TouchComponent();
    const auto tapAt = [](const Vec2& at) {
        SceneSwitchFlags::setSwitching4TouchComponent(false);
        input()->tap(at);
    };
    // The centres of the two buttons: each top-left corner plus half of an 80 by 60 button.
    const Vec2 slotButton(464 + 40, 170 + 30), resetButton(548 + 40, 170 + 30);
    RefPtr<Options> options = drawn();
    options->changeTab(MissionRepeatOptionScene::TAB_SELL);
    stepFrames(1);  // the buttons' first update registers their listeners
    options->showSellUnitConditionWindow();
    ASSERT_TRUE(options->isConditionWindowOpen());
    // Both taps land on real buttons whose listeners are already registered, so it is the mask
    // that stops them and not a missing listener.
    for (const Vec2& under : {slotButton, resetButton}) {
        tapAt(under);
        EXPECT_FALSE(options->isChangePending()) << "nothing opened from under the mask";
    }
    // The window's all-select button answers: its label flips.
    MissionRepeatOptionWindow* window = options->getConditionWindow();
    const std::string before = window->getAllSelectLabelName();
    // The label serves to find the all-select button on the screen, since a tap on the label's
    // centre lands on that button.
    GameSprite* label = options->getAllSelectLabel();
    ASSERT_TRUE(label);
    // Turns the centre of the label from its own coordinates into world coordinates and then into
    // the UI coordinates that tap() expects.
    const Vec2 labelCentre = Director::getInstance()->convertToUI(
        label->convertToWorldSpace(Vec2(label->getContentSize().width / 2, label->getContentSize().height / 2)));
    tapAt(labelCentre);
    EXPECT_NE(window->getAllSelectLabelName(), before) << "the window's own button";
    // Closes the window through its decision button; the update then completes the close before
    // the masks are counted.
    options->touchDecision(false);
    options->updateEvent();
    EXPECT_EQ(LayerManager::getInstance()->getMaskCount(), 0u) << "closed, the mask is gone";
    stepFrames(2);  // the closed window's rows leave with the frame
    // The same point that was blocked above now opens the slots, so it was the right spot and the
    // mask was the only obstacle.
    tapAt(slotButton);
    EXPECT_TRUE(dynamic_cast<MissionRepeatOptionSaveLoadScene*>(options->getChangecSceneInstance()))
        << "closed, the slot button opens the slots";
    SceneSwitchFlags::setSwitching4TouchComponent(switching);
}

// All-select clears every flag when any is set, else sets them all; the
// buttons and the label follow.
TEST_F(MissionRepeatOptionScreenTest, AllSelectFlipsTheWholeMap) {
    openTown();
    RefPtr<Options> options = drawn();
    // A single set flag decides the first press: it clears the whole map instead of setting the
    // rest. The second press then finds no flag set and sets them all.
    options->option().sellUnitFilters[3] = true;
    options->showSellUnitConditionWindow();
    MissionRepeatOptionWindow* window = options->getConditionWindow();
    options->touchAllSelect();
    for (const auto& [id, flag] : options->option().sellUnitFilters) EXPECT_FALSE(flag) << id;
    // The buttons show the opposite of the flags, so a cleared flag goes with a lit button whose
    // value is true.
    for (const auto& row : window->getFilters()) EXPECT_TRUE(row.button->getValue()) << "lit " << row.id;
    EXPECT_EQ(window->getAllSelectLabelName(), MissionRepeatOptionWindow::ALL_CLEAR_LABEL);
    options->touchAllSelect();
    for (const auto& [id, flag] : options->option().sellUnitFilters) EXPECT_TRUE(flag) << id;
    for (const auto& row : window->getFilters()) EXPECT_FALSE(row.button->getValue()) << "unlit " << row.id;
    EXPECT_EQ(window->getAllSelectLabelName(), MissionRepeatOptionWindow::ALL_CHOICE_LABEL);
    // The item map was empty from the start, so a press that worked on the wrong map would leave
    // entries in it.
    EXPECT_EQ(options->option().sellItemFilters.size(), 0u) << "the item map is not touched";
}

// The reset's yes restores the store's defaults and the copy, and draws the
// screen again on its first tab.
TEST_F(MissionRepeatOptionScreenTest, ResetRestoresTheDefaults) {
    RefPtr<Options> options = drawn();
    options->option().repeatCount = 3;
    options->option().sellUnitFilters[2] = true;
    // The store is changed along with the copy, so that the reset has to restore both of them.
    MissionRepeatConfigInfo::shared()->setRepeatCount(3);
    options->changeTab(MissionRepeatOptionScene::TAB_STOP);
    // Holds a reference to the old window, so that its parent can still be checked after the
    // redraw has replaced it.
    RefPtr<MissionRepeatOptionWindow> before(options->getMainWindow());
    // The no is tried first on the same screen, while the changed values are still there to be
    // lost.
    options->confirmAnswerNo(MissionRepeatOptionScene::RESET_DIALOG);
    EXPECT_EQ(options->getOption().repeatCount, 3) << "no changes nothing";
    options->confirmAnswerYes(MissionRepeatOptionScene::RESET_DIALOG);
    EXPECT_EQ(options->getOption().repeatCount, 1);
    // at() throws for a missing id, so this line also fails if the reset drops the entry instead
    // of clearing its flag.
    EXPECT_EQ(options->getOption().sellUnitFilters.at(2), false) << "the id kept, its flag cleared";
    EXPECT_EQ(MissionRepeatConfigInfo::shared()->getRepeatCount(), 1);
    EXPECT_EQ(options->getSelectedTab(), MissionRepeatOptionScene::TAB_BASIC);
    ASSERT_TRUE(options->getMainWindow());
    EXPECT_EQ(options->getMainWindow()->getSliders().size(), 1u);
    EXPECT_EQ(before->getParent(), nullptr) << "the old window has left the screen";
}

// ---------------------------------------------------------------- the save slots

// First use: default names 1 to 5, stored; stored names stay and the rest
// get the default name with their own number.
TEST_F(MissionRepeatOptionScreenTest, MissingSlotNamesGetTheDefaultNameAndAreStored) {
    // Takes the default name from the game's own text, so the expected names follow whatever that
    // text is.
    const std::string stem = GameScene::getText("QUEST_REPEAT_SAVE_DATA_DEFAULT_NAME");
    const struct {
        const char* name;
        std::vector<std::string> stored;
        std::vector<std::string> shown;
    } cases[] = {
        {"none stored", {}, {stem + "1", stem + "2", stem + "3", stem + "4", stem + "5"}},
        {"two stored", {"Farm", "Boss"}, {"Farm", "Boss", stem + "3", stem + "4", stem + "5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the case's names to the storage and then empties the ones in memory, so that
        // loadSetting() can find them only by reading the storage.
        MissionRepeatConfigInfo::shared()->setRepeatSettingName(c.stored);
        LocalSaveData::shared()->saveMissionRepeatNames();
        MissionRepeatConfigInfo::shared()->setRepeatSettingName({});
        RefPtr<Slots> slots(new Slots());
        slots->loadSetting();
        EXPECT_EQ(slots->getNames(), c.shown);
        // The same trick the other way round: memory is emptied and loaded again, so the names
        // compared are the ones loadSetting() wrote back. With "Farm" and "Boss" stored, the list
        // must come back as five names, the third ending in 3.
        MissionRepeatConfigInfo::shared()->setRepeatSettingName({});
        LocalSaveData::shared()->loadMissionRepeatNames();
        EXPECT_EQ(MissionRepeatConfigInfo::shared()->getRepeatSettingName(), c.shown) << "stored";
    }
}

// Save writes the copy (but its switch) to the live store and the slot;
// load brings every field but the switch, which stays off.
TEST_F(MissionRepeatOptionScreenTest, SaveAndLoadCarryEverythingButTheSwitch) {
    RefPtr<Slots> slots(new Slots());
    MissionRepeatOption copy;
    copy.reset();
    // Switched on in the copy on purpose, so that the check on the store below shows it was left
    // out of the save.
    copy.autoRepeat = true;
    copy.repeatCount = 1;
    copy.maxUseDiaCount = 40;
    copy.autoContinue = true;
    copy.sellItem = 2;
    copy.sellUnitFilters[13] = true;
    slots->setParam(copy);
    // The slot's index is added to the dialog id, so this yes saves to index 2, the third slot.
    slots->confirmAnswerYes(MissionRepeatOptionSaveLoadScene::SAVE_DIALOG + 2);
    MissionRepeatConfigInfo* store = MissionRepeatConfigInfo::shared();
    EXPECT_EQ(store->getMaxUseDiaCount(), 40);
    EXPECT_TRUE(store->getAutoContinueFlg());
    EXPECT_FALSE(store->getAutoRepeatFlg()) << "the switch is not saved";
    // Wipes the live settings, so the values checked after the load can come only from the slot.
    // The switch is then turned on to show that loading does not pick it up from the live store
    // either.
    store->init();
    store->setAutoRepeatFlg(true);
    RefPtr<Slots> other(new Slots());
    other->confirmAnswerYes(MissionRepeatOptionSaveLoadScene::LOAD_DIALOG + 2);
    EXPECT_EQ(other->getOption().maxUseDiaCount, 40);
    EXPECT_TRUE(other->getOption().autoContinue);
    EXPECT_EQ(other->getOption().sellItem, 2);
    // The id is looked for before at() is used, so a missing filter fails the comparison instead
    // of throwing.
    EXPECT_EQ(other->getOption().sellUnitFilters.count(13) ? other->getOption().sellUnitFilters.at(13) : false, true);
    EXPECT_FALSE(other->getOption().autoRepeat) << "the switch stays off";
    // Nothing was saved to index 4. The 40 found here comes from the live settings, which the load
    // of index 2 filled again after they had been wiped.
    RefPtr<Slots> empty(new Slots());
    empty->confirmAnswerYes(MissionRepeatOptionSaveLoadScene::LOAD_DIALOG + 4);
    EXPECT_EQ(empty->getOption().maxUseDiaCount, 40) << "an empty slot leaves the live settings";
}

// Back opens the options with the working copy; they return to the check
// screen they remember.
TEST_F(MissionRepeatOptionScreenTest, BackReturnsTheCopyToTheOptions) {
    // Sets the static id that the options scene reads when it is initialized.
    MissionRepeatOptionScene::setBackMissionCheckSceneID(12000);
    RefPtr<Slots> slots(new Slots());
    MissionRepeatOption copy;
    copy.reset();
    copy.sellUnit = 2;
    slots->setParam(copy);
    EXPECT_TRUE(slots->touchBackPressed());
    auto* options = dynamic_cast<MissionRepeatOptionScene*>(slots->getChangecSceneInstance());
    ASSERT_TRUE(options);
    EXPECT_EQ(options->getOption().sellUnit, 2);
    // The options scene built by the slots has no back screen yet and reports -1; initialize()
    // then fills in the remembered check screen.
    EXPECT_EQ(options->getBackSceneID(), -1);
    options->initialize();
    EXPECT_EQ(options->getBackSceneID(), 12000);
    EXPECT_EQ(options->getOption().sellUnit, 2) << "the store is not read";
}

// The list: five plates with names; a renamed slot shows its new name when
// the list is refreshed; names are shown and put in confirms as typed.
TEST_F(MissionRepeatOptionScreenTest, TheListShowsTheNamesAsTyped) {
    RefPtr<Slots> slots(new Slots());
    openLayers(slots.get());
    layout(slots.get());
    // The names have to be loaded before the list is drawn, since the plates show them.
    slots->loadSetting();
    slots->drawSettingList();
    for (int i = 0; i < MissionRepeatOptionSaveLoadScene::SLOT_COUNT; ++i)
        EXPECT_TRUE(slots->getCacheStringLabelList("slot_key", "slot_name" + std::to_string(i))) << i;
    // The name editor is a scene of its own and shares only the slot number and the stored names
    // with the list.
    RefPtr<MissionRepeatOptionNameEditScene> edit(new MissionRepeatOptionNameEditScene());
    edit->setSlotNo(1);
    EXPECT_EQ(edit->getDefaultText(), slots->getNames()[1]);
    // The typed "<b>,x" loses only its comma and is stored as "<b>x"; the angle brackets stay in
    // the name.
    edit->onTouchedOkButton("<b>,x");
    // The list holds its own copy of the names, so it reads them again first and then refreshes
    // the labels that are already drawn.
    slots->loadSetting();
    slots->updateSettingList();
    EXPECT_EQ(slots->getNames()[1], "<b>x") << "no \",\" in a name";
    StringLabelList* label = slots->getCacheStringLabelList("slot_key", "slot_name1");
    ASSERT_TRUE(label);
    // The label gets the escaped form, because it reads tags in its text and would otherwise take
    // "<b>" for one. The confirm's "name" parameter is escaped for the same reason.
    EXPECT_EQ(label->getTagString(), TagString::escapeText("<b>x"));
    slots->touchSave(1);
    EXPECT_EQ(ParamList::shared()->getValue("name"), TagString::escapeText("<b>x"));
    auto* confirm = dynamic_cast<ConfirmScene*>(slots->getChangecSceneInstance());
    ASSERT_TRUE(confirm);
    // As with saving and loading, the dialog id carries the slot's index, here 1, so that the
    // later answer knows its slot.
    EXPECT_EQ(confirm->getDialogID(), MissionRepeatOptionSaveLoadScene::SAVE_DIALOG + 1);
}

// A "," typed into the name field is taken out at once.
TEST_F(MissionRepeatOptionScreenTest, TheNameFieldTakesNoComma) {
    MissionRepeatConfigInfo::shared()->setRepeatSettingName({"Farm", "Boss"});
    RefPtr<MissionRepeatOptionNameEditScene> edit(new MissionRepeatOptionNameEditScene());
    // The layer and the slot number are set before the layers are opened and the field is built,
    // since the field starts with that slot's name.
    edit->setLayer(MissionRepeatOptionSaveLoadScene::NAME_EDIT_LAYER);
    edit->setSlotNo(1);
    openLayers(edit.get());
    for (const char* line : {"60,300,520,300,0,party_name_edit_window", "90,330,460,40,28,edit_text",
                             "90,400,460,60,0,edit_area", "80,500,200,80,0,ok_btn", "360,500,200,80,0,back_btn"}) {
        RefPtr<LayoutControl> control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
        ASSERT_TRUE(control) << line;
        edit->setLayoutControl(control.get());
    }
    CEditBox* field = edit->getTextField();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->getText(), "Boss");
    EXPECT_EQ(edit->getMaxLength(), 8);
    // Opens the keyboard on the inner edit box first, so that the typed text reaches the field
    // through its normal input path.
    ASSERT_TRUE(field->getEditBox()->openKeyboard());
    // Types a comma and a digit together: the comma is dropped and the digit kept, so "Boss"
    // becomes "Boss1" and the rest of the input is not lost.
    field->getEditBox()->testType(",1");
    EXPECT_EQ(field->getText(), "Boss1");
}

// acceptedName() is static and works on the text alone, so this test needs no fixture, layers or
// storage.
TEST(MissionRepeatOptionNameEdit, NoCommaInAName) {
    // Only commas are removed, wherever they stand. A name made of nothing else becomes empty, and
    // markup such as "<b>" passes unchanged because it is escaped when shown, not when accepted.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"Farm", "Farm"}, {"a,b", "ab"}, {",,,", ""}, {"<b>", "<b>"}};
    for (const auto& c : cases)
        EXPECT_EQ(MissionRepeatOptionNameEditScene::acceptedName(c.typed), c.kept) << c.typed;
}

}  // namespace
