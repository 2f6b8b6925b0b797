// The unit evolution detail page: the refusal rules, the material check and
// choice, the needed Zod, the material rows and the touches, and the way
// to it from a unit that cannot evolve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitEvoFixture.h"
#include "base/Log.h"
#include "player/MessageState.h"
#include "player/UserUnitInfoList.h"
#include "rules/UnitUtils.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "GameSwitches.h"
#include "ui/GameSprite.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "master/UnitDisplayMst.h"
#include "master/ItemMst.h"
#include "scene/UnitDetailStepScene.h"
#include "unit/EvoElemDetailScene.h"
#include "unit/UnitEvoScene.h"
#include "unit/UnitScenes.h"

using namespace engine;

namespace {

class UnitEvoDetailTest : public unittest::UnitEvoFixture {
protected:
    // The page run on the test scene manager until it has drawn.
    UnitEvoDetailScene* open(UserUnitInfo* unit) {
        // The member keeps the page alive after another scene has taken over, which lets a test
        // still read its rows then.
        page = detailOf(unit);
        runScene(page.get());
        EXPECT_TRUE(stepUntil([&] { return page->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        settle();
        // Touches reach the page once its layers have slid in.
        EXPECT_TRUE(stepUntil([&] { return !page->isSlideInRunning(); }, 240));
        return page.get();
    }
    // The page is released before the fixture takes down the shared lists and selection it was
    // built from.
    void TearDown() override {
        page.reset();
        unittest::UnitEvoFixture::TearDown();
    }
    // The Evolve button is the 64 x 32 picture from its control's corner.
    static Vec2 evolveCentre() { return Vec2(220 + kFrameWidth / 2, 860 + kFrameHeight / 2); }

    RefPtr<UnitEvoDetailScene> page;
};

// ---------------------------------------------------------------- rules

TEST_F(UnitEvoDetailTest, TheNeededZodIsTheValueOfTheFirstZodPairOfTheCostText) {
    // The cost text is read as pairs of a kind and a value, where kind 30 is Zod. In "20,1,30,800"
    // the second pair gives 800. In "1,30,30,4" the first 30 is a value, not a kind, so the answer
    // is 4. "30,7,30,9" stops at the first match with 7. A pair without a value, or with one that
    // is no number, gives 0.
    const struct {
        const char* cost;
        int zod;
    } cases[] = {
        {"30,5000", 5000}, {"20,1,30,800", 800}, {"10,5", 0},   {"10,5,30", 0},
        {"", 0},           {"30,7,30,9", 7},     {"1,30,30,4", 4}, {"30,x", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cost);
        EXPECT_EQ(UnitEvoDetailScene::readNeedZod(c.cost), c.zod);
    }
}

// The rules are tried in a fixed order and the first that fails gives the code: level, then Zod,
// then materials. The first case breaks both the level and the Zod rule and must still report 1.
TEST_F(UnitEvoDetailTest, EachRefusalHasItsCodeLabelAndNoticeText) {
    // Level, Zod and materials chosen to cause each refusal in turn.
    const struct {
        const char* what;
        // The limits are tested right at their edge: the maximum level is 40, so 39 fails, and 800
        // Zod are needed, so 799 fails while exactly 800 is enough.
        int level, zod;
        // Two materials are needed. One free unit alone is short (3); a favourite beside it gives
        // 4 and a party member beside it gives 6, because the player could free that unit.
        int favorite, party, free;  // material units of id 202 besides the subject
        // 0 stands for an allowed evolution, which has no row in the refusal table and so no
        // label.
        int code;
        const char* label;
    } cases[] = {
        {"one level below, every material, too little Zod too", 39, 100, 0, 0, 2, 1, "unit_nolevel_label.png"},
        {"too little Zod", 40, 799, 0, 0, 2, 2, "unit_nozod_label.png"},
        {"a material missing", 40, 10000, 0, 0, 1, 3, "unit_nomaterial_label.png"},
        {"enough only with favourites", 40, 10000, 1, 0, 1, 4, "unit_nomaterial_label.png"},
        {"enough only with party members", 40, 10000, 0, 1, 1, 6, "unit_nomaterial_label.png"},
        {"allowed", 40, 800, 0, 0, 2, 0, nullptr},
    };
    // The recipe and its cost hold for every case, so this stays outside the loop; only units,
    // decks and Zod are set anew.
    classUp("10:202:2", "30,800");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Units and decks left from the case before would count as materials, or as party members,
        // in this one.
        UserUnitInfoList::shared()->removeAllObjects();
        UserPartyDeckList::shared()->removeAllObjects();
        UserPointInfoList::shared()->setZod(c.zod);
        UserUnitInfo* unit = subject(c.level);
        // One counter runs through all three loops, so no two materials share an id: a case with
        // one favourite and one free unit gets f0 and m1.
        int n = 0;
        std::vector<std::string> party;
        for (int i = 0; i < c.favorite; ++i) addUnit("f" + std::to_string(n++), kMaterial)->setFavorite(1);
        for (int i = 0; i < c.party; ++i) {
            party.push_back("p" + std::to_string(n));
            addUnit("p" + std::to_string(n++), kMaterial);
        }
        for (int i = 0; i < c.free; ++i) addUnit("m" + std::to_string(n++), kMaterial);
        // A deck is made only for the case with party members; in the others no unit is kept from
        // use by a party.
        if (!party.empty()) {
            addDeck(0, party);
            setActiveDeck(0);
        }
        RefPtr<UnitEvoDetailScene> scene = detailOf(unit);
        // The check both returns the verdict and stores the code, so it has to run before
        // getRefusalCode is read.
        EXPECT_EQ(scene->checkPermitEvo(), c.code == 0);
        EXPECT_EQ(scene->getRefusalCode(), c.code);
        const EvoDetailBaseScene::Refusal* row = EvoDetailBaseScene::findRefusal(c.code);
        if (!c.label) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->label, c.label);
        // The favourite marks are taken off before the next case. The allowed case leaves the loop
        // body earlier, but it has no favourite. The cast is there because the loop sees the units
        // as const.
        for (const UserUnitInfo* u : UserUnitInfoList::shared()->get())
            if (u->getFavorite() == 1) const_cast<UserUnitInfo*>(u)->setFavorite(0);
    }
    EXPECT_STREQ(EvoDetailBaseScene::findRefusal(1)->textKey, "UNIT_EVO_NOT_REACHING_LV");
    EXPECT_STREQ(EvoDetailBaseScene::findRefusal(2)->textKey, "UNIT_EVO_SHORTAGE_ZOD");
    EXPECT_STREQ(EvoDetailBaseScene::findRefusal(3)->textKey, "UNIT_EVO_NOT_ELEM");
    EXPECT_STREQ(EvoDetailBaseScene::findRefusal(4)->textKey, "UNIT_EVO_FAVORITE_NG");
    EXPECT_STREQ(EvoDetailBaseScene::findRefusal(6)->textKey, "UNIT_EVO_PARTY_NG");
}

// The recipe asks for two units of the subject's own id. Besides the subject there are a
// favourite, a party member and one free unit, so if the subject counted, the check would wrongly
// pass.
TEST_F(UnitEvoDetailTest, FavouritesAndPartyMembersAreNoMaterialsAndTheSubjectNeverIsOne) {
    classUp("10:202:2");
    // The subject has the material's own unit id here.
    UnitClassUpMstList::shared()->getObjectAtUnitID(kBefore)->setElemInfo("10:200:2");
    UserUnitInfo* unit = subject();
    UserUnitInfo* favourite = addUnit("a", kBefore);
    favourite->setFavorite(1);
    addUnit("b", kBefore);
    addUnit("c", kBefore);
    addDeck(0, {"b"});
    setActiveDeck(0);
    // One unit is free and two are needed. Adding the favourite would make two, which is why the
    // answer names favourites and not a plain shortage.
    EXPECT_EQ(UnitEvoDetailScene::checkElem(UnitClassUpMstList::shared()->getObjectAtUnitID(kBefore), unit),
              EvoDetailBaseScene::ELEM_FAVORITE_ONLY);
    RefPtr<UnitEvoDetailScene> scene = detailOf(unit);
    scene->checkPermitEvo();
    EXPECT_EQ(scene->getRefusalCode(), 4) << "one favourite, one in a party, one free";
    favourite->setFavorite(0);
    EXPECT_TRUE(scene->checkPermitEvo()) << "the favourite made free";
    scene->setAllElem();
    // With its mark gone, "a" joins "c". The party member "b" between them is passed over, and the
    // subject is not in the list.
    EXPECT_EQ(UserState::shared()->getSelectUserUnitList(), (std::vector<std::string>{"a", "c"}));
    favourite->setFavorite(0);
}

// A recipe naming one unit id in two entries needs two units of it: one
// unit never stands for both.
TEST_F(UnitEvoDetailTest, TwoEntriesOfOneUnitIdTakeTwoDifferentUnits) {
    // Both entries name id 202 with a count of 1. Checked one by one against a single owned unit,
    // both would pass, so the units taken for the first entry must be held back from the second.
    classUp("10:202:1,10:202:1");
    UserUnitInfo* unit = subject();
    addUnit("m1", kMaterial);
    const UnitClassUpMst* record = UnitClassUpMstList::shared()->getObjectAtUnitID(kBefore);
    EXPECT_EQ(UnitEvoDetailScene::checkElem(record, unit), EvoDetailBaseScene::ELEM_SHORT) << "one unit for two";
    // The choice does not refuse a short recipe: it returns the units it could find, so checkElem
    // has to be asked first whether they are enough.
    EXPECT_EQ(UnitEvoDetailScene::chooseElemUnits(record, unit), (std::vector<std::string>{"m1"}));
    addUnit("m2", kMaterial);
    EXPECT_EQ(UnitEvoDetailScene::checkElem(record, unit), EvoDetailBaseScene::ELEM_FREE);
    EXPECT_EQ(UnitEvoDetailScene::chooseElemUnits(record, unit), (std::vector<std::string>{"m1", "m2"}));
}

// One material is owned only as a party member and the other only as a favourite. Both fall short,
// and the later entry sets the code, so swapping the two entries swaps 4 and 6.
TEST_F(UnitEvoDetailTest, TheLastShortMaterialDecidesBetweenFavouritesAndPartyMembers) {
    UserUnitInfo* unit = subject();
    addUnit("p", kMaterial);
    addUnit("f", kNormal)->setFavorite(1);
    addDeck(0, {"p"});
    setActiveDeck(0);
    const struct {
        const char* elems;
        int code;
    } cases[] = {
        {"10:202:1,10:100:1", 4},  // party first, favourites last
        {"10:100:1,10:202:1", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elems);
        // The recipe of the pass before is removed, so that the lookup by unit id finds the new
        // one.
        UnitClassUpMstList::shared()->removeAllObjects();
        classUp(c.elems);
        RefPtr<UnitEvoDetailScene> scene = detailOf(unit);
        EXPECT_FALSE(scene->checkPermitEvo());
        EXPECT_EQ(scene->getRefusalCode(), c.code);
    }
    UserUnitInfoList::shared()->getObjectWithUserUnitID("f")->setFavorite(0);
}

TEST_F(UnitEvoDetailTest, ItemsCountOnlyTheCurrentSummonersUntilTheHeroHasMetTheHeroine) {
    // Three of item 5 are needed. The current summoner has 2 and the other one 5, so the first
    // check is short and the shared count of 7 is enough. The 9 items of kind 20 must not help, or
    // the first check would pass.
    classUp("22:5:3");
    UserUnitInfo* unit = subject();
    addItem(22, kElement, 2, 1);
    addItem(22, kElement, 5, 2);
    // Another table's item of the same id is another item.
    addItem(20, kElement, 9, 1);
    const UnitClassUpMst* record = UnitClassUpMstList::shared()->getObjectAtUnitID(kBefore);
    EXPECT_EQ(UnitEvoDetailScene::checkElem(record, unit), EvoDetailBaseScene::ELEM_SHORT);
    // From this point of the story on the items of both summoners count together; nothing else
    // changes between the two checks.
    tv2test::openHeroMeetsHeroine();
    EXPECT_EQ(UnitEvoDetailScene::checkElem(record, unit), EvoDetailBaseScene::ELEM_FREE);
}

// m1 is a favourite and m2 is in the party, so the choice starts at m3. It stops after m4, as two
// units are enough, and leaves m5 alone.
TEST_F(UnitEvoDetailTest, TheChoiceTakesFreeUnitsInListOrderAndOneEntryPerItem) {
    classUp("10:202:2,22:5:4,23:6:1");
    UserUnitInfo* unit = subject();
    addUnit("m1", kMaterial)->setFavorite(1);
    addUnit("m2", kMaterial);
    addUnit("m3", kMaterial);
    addUnit("m4", kMaterial);
    addUnit("m5", kMaterial);
    addDeck(0, {"m2"});
    setActiveDeck(0);
    // Put into the shared selection before the page is made, to show that making the page empties
    // it. Otherwise an old choice would be sent along with the new one.
    UserState::shared()->addSelectUserUnitIDList("stale");
    RefPtr<UnitEvoDetailScene> scene = detailOf(unit);
    EXPECT_TRUE(UserState::shared()->getSelectUserUnitList().empty()) << "a new page starts a new choice";
    scene->setAllElem();
    EXPECT_EQ(UserState::shared()->getSelectUserUnitList(), (std::vector<std::string>{"m3", "m4"}));
    const auto items = UserState::shared()->getSelectUserItemDataList();
    // The item list holds one entry per recipe entry with the count inside it: four of item 5 make
    // one entry with count 4, not four entries.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, 5);
    EXPECT_EQ(items[0].elementType, 22);
    EXPECT_EQ(items[0].count, 4);
    EXPECT_EQ(items[1].id, 6);
    EXPECT_EQ(items[1].elementType, 23);
    EXPECT_EQ(items[1].count, 1);
    UserUnitInfoList::shared()->getObjectWithUserUnitID("m1")->setFavorite(0);
}

// The values shown for the evolved unit are worked out at level 40, the highest level of the unit
// before, although the evolved unit itself can reach 60.
TEST_F(UnitEvoDetailTest, TheAfterSideIsTheAfterMasterAtTheBeforeMastersMaximumLevel) {
    classUp("10:202:1");
    UnitMst* after = UnitMstList::shared()->getObject(kAfter);
    after->setElement(0);
    RefPtr<UnitEvoDetailScene> scene = detailOf(subject());
    EXPECT_EQ(scene->getBeforeMaxLv(), 40);
    EXPECT_EQ(scene->getAfterMaxLv(), 60);
    EXPECT_EQ(scene->getAfterHp(), UnitUtils::getUnitBaseHp(after, 40));
    EXPECT_EQ(scene->getAfterAtk(), UnitUtils::getUnitBaseAtk(after, 40));
    EXPECT_EQ(scene->getAfterDef(), UnitUtils::getUnitBaseDef(after, 40));
    EXPECT_EQ(scene->getAfterMdef(), UnitUtils::getUnitBaseMdef(after, 40));
    EXPECT_EQ(scene->getAfterRare(), 5);
    // The frame number is not the rarity: rarity 5 uses frame 3, while rarity 1 uses frame 1.
    EXPECT_EQ(UnitEvoDetailScene::baseFrameOf(scene->getAfterRare()), "unit_base_unit_3.png");
    EXPECT_EQ(UnitEvoDetailScene::baseFrameOf(1), "unit_base_unit_1.png");
    // Element 0 has its picture under number 7, the others under their own number. 7 itself is no
    // element, so it must give an empty name and not the picture of element 0.
    EXPECT_EQ(UnitEvoDetailScene::elementMarkOf(0), "weapon_attribute_mark7.png");
    EXPECT_EQ(UnitEvoDetailScene::elementMarkOf(3), "weapon_attribute_mark3.png");
    EXPECT_EQ(UnitEvoDetailScene::elementMarkOf(7), "");
    // The recipe has a single entry, so index 1 is already outside it and must give -1 instead of
    // reading past the list.
    EXPECT_EQ(scene->getElemType(1), -1) << "past the end";
}

// ---------------------------------------------------------------- the page

TEST_F(UnitEvoDetailTest, MaterialRowsShowEveryOwnedUnitAndGreyOnlyShortConsumedMaterials) {
    // Rows 0 and 1 are short (2 of 3 and 1 of 2). Row 2 is a material that is kept, so owning none
    // does not grey it. Rows 3 to 5 ask for one of the same item as row 1, and each row compares
    // the whole owned count with its own need.
    classUp("10:200:3,22:5:2,23:6:1,22:5:1,22:5:1,22:5:1");
    UserUnitInfo* unit = subject();
    addUnit("a", kBefore)->setFavorite(1);
    addItem(22, kElement, 1);
    UnitEvoDetailScene* scene = open(unit);
    const auto& rows = scene->getElemRows();
    // Asserted, not just expected, because the rows are read by index below.
    ASSERT_EQ(rows.size(), 6u) << "a sixth material is drawn";
    // The owned number on a row is wider than what may be used: the subject and the favourite are
    // counted here although neither can be a material.
    EXPECT_EQ(rows[0].owned, 2) << "the favourite and the subject count as owned";
    EXPECT_TRUE(rows[0].grayout && rows[0].shortage);
    EXPECT_EQ(rows[1].owned, 1);
    EXPECT_TRUE(rows[1].grayout && rows[1].shortage);
    EXPECT_EQ(rows[2].owned, 0);
    EXPECT_FALSE(rows[2].grayout || rows[2].shortage) << "kept, never short";
    ASSERT_TRUE(rows[2].notConsumed);
    EXPECT_EQ(rows[3].owned, 1);
    EXPECT_FALSE(rows[3].grayout || rows[3].shortage);
    EXPECT_EQ(scene->getRefusalCode(), 3);
    ASSERT_TRUE(scene->getRefusalLabel());
    EXPECT_TRUE(scene->getRefusalLabel()->isVisible());
    ASSERT_TRUE(scene->getEvoButton());
    UserUnitInfoList::shared()->getObjectWithUserUnitID("a")->setFavorite(0);
}

// The material is there and the level is one short. The button must still take the touch, since
// the notice is the way the player learns the reason.
TEST_F(UnitEvoDetailTest, ARefusedEvolveButtonStaysTouchableAndSaysWhy) {
    classUp("10:202:1");
    addUnit("m", kMaterial);
    UnitEvoDetailScene* scene = open(subject(39));
    ASSERT_EQ(scene->getRefusalCode(), 1);
    ASSERT_TRUE(scene->getEvoButton());
    // Reading the sounds also empties the record, so this call drops the cues of the opening and
    // the next read holds those of the tap alone.
    sounds();
    // A real touch at (252, 876), the middle of the picture, so the test also covers that the
    // button can be hit there.
    tap(evolveCentre());
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<NoticeScene*>(running()) != nullptr; }, 120));
    auto* notice = dynamic_cast<NoticeScene*>(running());
    EXPECT_EQ(notice->getDialogID(), EvoDetailBaseScene::NOTICE_REFUSAL);
    EXPECT_EQ(notice->getMessage(), "Not at its maximum level");
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    // A refused tap must not leave materials in the shared selection, from which the request would
    // take them.
    EXPECT_TRUE(UserState::shared()->getSelectUserUnitList().empty());
}

// The tap has to fill the whole shared selection (subject, material units, items and class-up
// record) before it moves on, because the next scene is handed nothing else here.
TEST_F(UnitEvoDetailTest, AnAllowedEvolutionFillsTheSelectionAndMovesToTheRequest) {
    registerUnitScenes();
    classUp("10:202:1,22:5:1");
    addUnit("m", kMaterial);
    addItem(22, kElement, 1);
    UnitEvoDetailScene* scene = open(subject());
    ASSERT_EQ(scene->getRefusalCode(), 0);
    // Either form is fine for an allowed evolution: no label at all, or one that is hidden.
    EXPECT_FALSE(scene->getRefusalLabel() && scene->getRefusalLabel()->isVisible());
    sounds();
    tap(evolveCentre());
    // An allowed tap plays its own cue in place of the OK cue that a refusal plays.
    EXPECT_EQ(sounds(), std::vector<int>{kMixCue});
    EXPECT_EQ(UserState::shared()->getSelectUserUnitID(), "e");
    EXPECT_EQ(UserState::shared()->getSelectUserUnitList(), std::vector<std::string>{"m"});
    ASSERT_EQ(UserState::shared()->getSelectUserItemDataList().size(), 1u);
    ASSERT_TRUE(UserState::shared()->unitEvoClassUpMst);
    EXPECT_EQ(UserState::shared()->unitEvoClassUpMst->getClassUpUnitID(), kAfter);
    ASSERT_NE(scene->getChangecSceneInstance(), nullptr);
    EXPECT_EQ(scene->getChangecSceneInstance()->getMySceneID(), 2420);
}

TEST_F(UnitEvoDetailTest, MaterialTouchesOpenTheGuideOrTheItemDetailAndTheAfterSideItsPage) {
    // The three entries take the three ways a touch can go: entry 0 is a unit and opens the guide,
    // entry 1 is an element item and opens the item detail, and entry 2 is an ordinary item and
    // does nothing.
    classUp("10:202:1,22:5:1,20:6:1");
    // The element item needs its master record, so it is entered before the page opens.
    auto* element = new ElementItemMst();
    element->setItemID(kElement);
    ElementItemMstList::shared()->addObject(kElement, element);
    UnitEvoDetailScene* scene = open(subject());
    // The guide: set up for the page, the unit of the material, on layer 5.
    std::vector<int> asked;
    // The maker reads this by reference, so one maker first fails and later succeeds without being
    // set again.
    bool setupSucceeds = false;
    RefPtr<GameScene> guide;
    EvoDetailBaseScene::setHowToGetMaker([&](GameScene* parent, int baseLayer, UnitMst* unit) -> GameScene* {
        EXPECT_EQ(parent, scene);
        EXPECT_EQ(baseLayer, EvoDetailBaseScene::PUSH_LAYER);
        asked.push_back(unit->getUnitID());
        if (!setupSucceeds) return nullptr;
        // Any screen stands in for the guide.
        auto* popup = EvoElemDetailScene::create();
        popup->setParam(EvoDetailBaseScene::PUSH_LAYER, 10, unit->getUnitID());
        guide = RefPtr<GameScene>(popup);
        return guide.get();
    });
    sounds();
    scene->touchElem(0);
    EXPECT_EQ(asked, std::vector<int>{kMaterial});
    // A null from the maker means that its setup failed. The touch has still been answered with a
    // sound, but no scene change may be waiting.
    EXPECT_FALSE(scene->isChangePending()) << "a guide whose setup failed is not pushed";
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    // Tried before the element item, so that an empty request list proves the ordinary item asked
    // for nothing.
    scene->touchElem(2);
    EXPECT_TRUE(sounds().empty()) << "an ordinary item takes no touch";
    EXPECT_TRUE(scene->getItemDetailRequests().empty());
    scene->touchElem(1);
    ASSERT_EQ(scene->getItemDetailRequests().size(), 1u);
    EXPECT_EQ(scene->getItemDetailRequests()[0].itemId, kElement);
    EXPECT_EQ(scene->getItemDetailRequests()[0].layer, EvoDetailBaseScene::PUSH_LAYER);
    setupSucceeds = true;
    scene->touchElem(0);
    ASSERT_TRUE(stepUntil([&] { return running() == guide.get() && !SceneManager::getInstance()->isSwitching(); }));
    // The maker refers to local variables of this test, so it is taken off before they go out of
    // scope and a later page could call it.
    EvoDetailBaseScene::setHowToGetMaker(nullptr);
    guide->popScene();
    ASSERT_TRUE(stepUntil([&] { return running() == scene && !SceneManager::getInstance()->isSwitching(); }));
    // The after side's page: its master at the before master's maximum level.
    scene->pushEvoUnitDetailScene();
    // Set inside the waiting condition below, so it holds the step scene as soon as the wait
    // succeeds.
    UnitDetailStepScene* step = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (step = runningStep()) != nullptr; }, 240));
    ASSERT_NE(step->getUnitDetailInfo(), nullptr);
    EXPECT_EQ(step->getUnitDetailInfo()->getUnitMst()->getUnitID(), kAfter);
    // The same level as in the shown values: the detail page of the evolved unit must agree with
    // the after side it was opened from.
    EXPECT_EQ(step->getUnitDetailInfo()->getMstLevel(), 40);
    guide.reset();
}

// ---------------------------------------------------------------- the material pop-up

TEST_F(UnitEvoDetailTest, TheMaterialPopUpIsAsHighAsItsTextsAndItsOkButtonPopsIt) {
    // The two text heights add to a fixed part of 156: 156 + 30 + 60 = 246. The window is centred
    // on a height of 1136, so its top is at (1136 - 246) / 2 = 445.
    EXPECT_EQ(EvoElemDetailScene::windowHeight(30, 60), 246);
    EXPECT_EQ(EvoElemDetailScene::windowTop(246), (1136 - 246) / 2);
    UnitMstList::shared()->getObject(kMaterial)->setUnitName("Sol");
    auto* explain = new UnitExplainMst();
    explain->setUnitID(kMaterial);
    explain->setExplainText5("A power-up unit.");
    UnitExplainMstList::shared()->addObject(kMaterial, explain);
    const EvoElemDetailScene::Texts unit = EvoElemDetailScene::textsOf(10, kMaterial);
    EXPECT_EQ(unit.name, "Sol");
    EXPECT_EQ(unit.text, "A power-up unit.");
    // An id without a record must give empty texts and not fail, since the pop-up asks for them
    // with whatever the recipe names.
    EXPECT_EQ(EvoElemDetailScene::textsOf(22, 999).name, "") << "a missing item reads nothing";
    // The unit id exists, but kind 30 is not a kind the pop-up has texts for, so the id alone must
    // not find the unit.
    EXPECT_EQ(EvoElemDetailScene::textsOf(30, kMaterial).name, "") << "no other kind";

    classUp("10:202:1");
    UnitEvoDetailScene* scene = open(subject());
    RefPtr<EvoElemDetailScene> popup(EvoElemDetailScene::create());
    // The parameters are set before the push, because the height of the window depends on the
    // texts of this material.
    popup->setParam(3, 10, kMaterial);
    scene->pushScene(popup.get());
    ASSERT_TRUE(stepUntil([&] { return running() == popup.get() && popup->isInitialized() &&
                                       !SceneManager::getInstance()->isSwitching(); }));
    EXPECT_GT(popup->getWindowHeight(), 156.0f) << "the two texts add to the window";
    EXPECT_FLOAT_EQ(popup->getWindowTop(), (1136 - popup->getWindowHeight()) / 2);
    ASSERT_NE(popup->getOkButton(), nullptr);
    // The pop-up takes itself away; the evolution page below must be the running scene again, not
    // a new one.
    popup->touchOk();
    ASSERT_TRUE(stepUntil([&] { return running() == scene && !SceneManager::getInstance()->isSwitching(); }));
    popup.reset();
}

// ---------------------------------------------------------------- the way in

TEST_F(UnitEvoDetailTest, TheFactoryOpensTheSelectedUnitsPageOrTheList) {
    // The scenes are registered first, as both pages are asked for by their id. The same id gives
    // two different scenes, depending on whether the selected unit can be found.
    registerUnitScenes();
    classUp("10:202:1");
    subject();
    // No unit has this id, so there is nothing to show in detail and the factory falls back to the
    // list.
    UserState::shared()->setSelectUserUnitID("nobody");
    RefPtr<GameScene> list(SceneUtils::getGameScene(UnitEvoDetailScene::SCENE_ID));
    ASSERT_TRUE(list);
    EXPECT_NE(dynamic_cast<UnitEvoScene*>(list.get()), nullptr);
    UserState::shared()->setSelectUserUnitID("e");
    RefPtr<GameScene> detail(SceneUtils::getGameScene(UnitEvoDetailScene::SCENE_ID));
    auto* page = dynamic_cast<UnitEvoDetailScene*>(detail.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getUnit()->getUserUnitID(), "e");
    EXPECT_EQ(page->getClassUpMst()->getClassUpUnitID(), kAfter);
    // The shared selection and the page must hold the very same record, so that the request
    // follows the recipe the player was shown.
    EXPECT_EQ(UserState::shared()->unitEvoClassUpMst.get(), page->getClassUpMst());
}

TEST_F(UnitEvoDetailTest, AUnitWithoutAClassUpRecordGoesBackToTheListWithALogLine) {
    registerUnitScenes();
    // This unit has no class-up record, so no recipe, cost or evolved unit exists for the page to
    // show.
    UserUnitInfo* unit = addUnit("x", kNormal, 80);
    // The capture starts before the page is made, so the line is caught whether it is written
    // while the page is made or once it runs.
    LogCapture log;
    page = detailOf(unit);
    runScene(page.get());
    // Waits for any scene other than the page, so that a wrong target shows up in the check below
    // and not as a timeout.
    ASSERT_TRUE(stepUntil([&] { return running() != page.get() && !SceneManager::getInstance()->isSwitching(); }));
    auto* list = dynamic_cast<UnitEvoScene*>(running());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(log.contains("no class-up record for unit x"));
    // The page is no longer running but is still held by the fixture, so its rows can be read.
    EXPECT_TRUE(page->getElemRows().empty()) << "nothing drawn from nothing";
}

}  // namespace
