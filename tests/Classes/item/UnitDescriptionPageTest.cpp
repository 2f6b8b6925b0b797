// The unit's dictionary page: its side buttons by the combos and forms the
// masters hold, the form switch, the swipe from an alternative form, the
// window's gender icon and the sub-header.
#include <gtest/gtest.h>

#include "scene/XqbListScene.h"
#include "lib/anime/EdgeAnime.h"

#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/Ref.h"
#include "item/UnitDescriptionScene.h"
#include "lib/anime/EdgeAnime.h"
#include "master/EffectMst.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitDisplayMst.h"
#include "master/XQBMst.h"
#include "player/UserFontSetting.h"
#include "player/UserSwitchInfo.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"

using engine::Vec2;

namespace {

// The same ids are written out in the combo and form strings below, such as "1:10011" and "10091",
// so a change here has to be made there too.
constexpr int kRina = 10011;
constexpr int kRinaAlt = 10091;
constexpr int kSol = 10030;
constexpr int kGrey = 10020;

// The dictionary bit also gives the display order, bit + 1, so the unit with bit 0 comes first.
// The string alts holds the ids of alternative records; left empty, the unit has no other form.
UnitMst* addUnit(int id, const std::string& name, int bit, const std::string& alts = "") {
    auto* unit = new UnitMst();
    unit->setUnitID(id);
    unit->setUnitName(name);
    unit->setRare(3);
    unit->setDispOrder(bit + 1);
    unit->setDictionaryBit(bit);
    unit->setAltSkillInfo(alts);
    UnitMstList::shared()->addObject(unit);
    return unit;
}

// The other form's unit id travels in the record's name text, as its first comma-separated field:
// "10091,x" leads to unit 10091. Kind 1 makes the record a form.
void addAlt(int id, int kind, const std::string& text) {
    auto* alt = new AltSkillMst();
    alt->setAltSkillID(id);
    alt->setAltType(kind);
    alt->setAltSkillName(text);
    AltSkillMstList::shared()->storeRecord(alt);
}

void addCombo(const std::string& condition) {
    auto* combo = new XQBMst();
    combo->setActivateCond(condition);
    XQBMstList::shared()->storeRecord(combo);
}

// Holds one page at a time. Tests add their masters, call open(), or build the page by hand when
// layouts must be there before it initialises, and then drive it by its tap and swipe methods.
class UnitDescriptionPageTest : public tv2test::GameLayersFixture {
protected:
    void SetUp() override {
        tv2test::GameLayersFixture::SetUp();
        // The shown unit's id is static and shared by the dictionary scenes, so it is cleared on
        // both sides of a test.
        UnitDictBaseScene::initStaticStatus();
        auto* got = new UserSwitchInfo();
        got->setGroupID(50);
        // Rina, Sol and Grey use these bits. Rina Alt has bit 5 and is not among them.
        got->setValue("E");  // bits 0, 1 and 2
        UserSwitchInfoList::shared()->addObject(50, got);
    }
    void TearDown() override {
        page.reset();
        UnitDictBaseScene::initStaticStatus();
        tv2test::GameLayersFixture::TearDown();
    }
    // The units must already be in the master list. The combo flag is set before initialize(),
    // which decides on the side buttons. The returned pointer lives only until the next open(),
    // which replaces the page.
    UnitDescriptionScene* open(const std::vector<int>& ids, int shown, bool xqb = true) {
        engine::RefVector<UnitMst> list;
        for (int id : ids) list.pushBack(UnitMstList::shared()->getObject(id));
        page = engine::RefPtr<UnitDescriptionScene>(new UnitDescriptionScene());
        page->setParams(list, UnitMstList::shared()->getObject(shown));
        page->setXqbBtnEnable(xqb);
        page->initialize();
        return page.get();
    }
    engine::RefPtr<UnitDescriptionScene> page;
};

TEST_F(UnitDescriptionPageTest, SetParamsShowsTheUnitAndSetsTheSharedId) {
    addUnit(kRina, "Rina", 0);
    open({}, kRina);
    EXPECT_EQ(kRina, UnitDictBaseScene::unitId);
    EXPECT_EQ(kRina, page->getUnitMst()->getUnitID());
    // The page reads its dictionary flags from this switch group, the one SetUp fills.
    EXPECT_EQ(50, page->getSwitchType());
}

TEST_F(UnitDescriptionPageTest, TheSideButtonsStandByTheCombosAndFormsTheMastersHold) {
    struct Case {
        const char* what;
        const char* combo;
        bool xqbEnabled;
        const char* alts;
        bool xqb;
        bool form;
        float formY;
    };
    // The form button stands at y 354 below a combo button and moves up to 262 when there is none.
    // In "1:10030,10011" the last entry has no second field, so it does not name unit 10011.
    // Record 501 is a form, 502 has the wrong kind, and 503 points to a unit that does not exist.
    const Case cases[] = {
        {"a combo and a form", "1:10011,1:10030", true, "501", true, true, 354},
        {"the opener disables the combo", "1:10011", false, "501", false, true, 262},
        {"no combo names her", "1:10030,10011", true, "501", false, true, 262},
        {"a kind-2 record is no form", "1:10011", true, "502", true, false, 0},
        {"no alternative at all", "", true, "", false, false, 0},
        {"the record names no unit", "", true, "503", false, false, 0},
    };
    for (const Case& c : cases) {
        // The masters are emptied in each round; a combo left from an earlier case would bring the
        // combo button back.
        UnitMstList::shared()->removeAllObjects();
        XQBMstList::shared()->removeAllObjects();
        AltSkillMstList::shared()->removeAllObjects();
        addUnit(kRina, "Rina", 0, c.alts);
        addUnit(kRinaAlt, "Rina Alt", 5);
        addUnit(kSol, "Sol", 1);
        addAlt(501, 1, "10091,x");
        addAlt(502, 2, "10091");
        addAlt(503, 1, "99999");
        // An empty condition means no combo record at all, not a record with an empty condition.
        if (*c.combo) addCombo(c.combo);
        open({}, kRina, c.xqbEnabled);
        EXPECT_EQ(c.xqb, page->hasXqbButton()) << c.what;
        EXPECT_EQ(c.form, page->hasFormButton()) << c.what;
        // The point is compared only where a button is expected; the 0 in the other rows is never
        // read.
        if (c.form) {
            EXPECT_EQ(Vec2(548, c.formY), page->getFormButtonPoint()) << c.what;
        }
    }
}

TEST_F(UnitDescriptionPageTest, TheComboButtonHidesTheFigureAndPushesTheUnitsComboList) {
    addUnit(kRina, "Rina", 0);
    addCombo("1:10011,1:10030");
    open({}, kRina);
    page->setUseLayer(4);
    ASSERT_TRUE(page->hasXqbButton());
    ASSERT_NE(nullptr, page->getEntryAnime());
    // Taken before the tap, because the check below is that this very figure is hidden and not
    // replaced.
    EdgeAnime* figure = page->getEntryAnime();
    // The tap hands back the new scene, which the test keeps alive without running it.
    engine::RefPtr<GameScene> pushed(page->tapXqbButton());
    auto* list = dynamic_cast<XqbUnitListScene*>(pushed.get());
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(kRina, list->getUnit()->getUnitID());
    // The list has to lie above the page: it takes the page's layer plus 15, here 19.
    EXPECT_EQ(4 + 15, list->getUseLayer());
    EXPECT_FALSE(figure->getIsVisible()) << "the figure is out of the list's way";
    // Back from the list: the page draws its figure again.
    page->onSceneVisible();
    // Fetched again, since the page may have made a new figure and the earlier pointer need not be
    // valid any more.
    ASSERT_NE(nullptr, page->getEntryAnime());
    EXPECT_TRUE(page->getEntryAnime()->getIsVisible());
}

TEST_F(UnitDescriptionPageTest, WithoutTheComboButtonNothingIsPushed) {
    addUnit(kRina, "Rina", 0);
    open({}, kRina, false);
    // The opener's flag is off here and no combo exists, so there is no button, and the tap
    // answers with null.
    EXPECT_EQ(nullptr, page->tapXqbButton());
}

TEST_F(UnitDescriptionPageTest, OneTapSwitchesTheFormOnceAndBackAgain) {
    addUnit(kRina, "Rina", 0, "501");
    addUnit(kRinaAlt, "Rina Alt", 5);
    addAlt(501, 1, "10091");
    open({}, kRina);
    page->tapFormButton();
    // The tap only asks for the switch; updateEvent carries it out and uses the request up. That
    // is why the second updateEvent below changes nothing.
    page->updateEvent();
    EXPECT_TRUE(page->isAltShown());
    EXPECT_EQ(kRinaAlt, UnitDictBaseScene::unitId);
    EXPECT_EQ(kRinaAlt, page->getUnitMst()->getUnitID());
    ASSERT_NE(nullptr, page->getBaseForm()) << "the base form is the unit that holds the record";
    EXPECT_EQ(kRina, page->getBaseForm()->getUnitID());
    EXPECT_TRUE(page->hasFormButton()) << "the alternative form always has its button";
    page->updateEvent();
    EXPECT_TRUE(page->isAltShown()) << "one tap, one switch";
    page->tapFormButton();
    page->updateEvent();
    EXPECT_FALSE(page->isAltShown());
    // The shared id follows the form shown, so it went from 10011 to 10091 and is back at 10011.
    EXPECT_EQ(kRina, UnitDictBaseScene::unitId);
}

TEST_F(UnitDescriptionPageTest, ASwipeFromTheAlternativeFormGoesOnFromTheBaseFormsPlace) {
    addUnit(kRina, "Rina", 0, "501");
    addUnit(kSol, "Sol", 1);
    addUnit(kGrey, "Grey", 2);
    addUnit(kRinaAlt, "Rina Alt", 5);
    addAlt(501, 1, "10091");
    // The alternative form is not in the swipe list, so the page has to look for its neighbours
    // from the base form's place.
    open({kRina, kSol, kGrey}, kRina);
    page->tapFormButton();
    page->updateEvent();
    ASSERT_TRUE(page->isAltShown());
    // A negative distance goes forward, from Rina to Sol, and also leaves the alternative form.
    // The two positive ones below go back from Sol to Rina and then round to Grey at the end of
    // the list.
    page->swipeChangeUnit(-100);
    EXPECT_EQ(kSol, UnitDictBaseScene::unitId) << "the neighbour of the base form";
    EXPECT_FALSE(page->isAltShown());
    // Without another form the tap must leave nothing pending that could switch the page later.
    page->tapFormButton();
    page->updateEvent();
    EXPECT_FALSE(page->isAltShown()) << "Sol has no other form";
    page->swipeChangeUnit(100);
    page->swipeChangeUnit(100);
    EXPECT_EQ(kGrey, UnitDictBaseScene::unitId) << "backward wraps from the first";
}

TEST_F(UnitDescriptionPageTest, ASwipeOverAnEmptyListKeepsTheUnit) {
    addUnit(kRina, "Rina", 0);
    open({}, kRina);
    // With no entries there is no neighbour to step to, so the swipe has to stop before it picks
    // an index.
    page->swipeChangeUnit(-100);
    EXPECT_EQ(kRina, UnitDictBaseScene::unitId);
}

TEST_F(UnitDescriptionPageTest, ComboConditionsNameTheUnitInTheirSecondField) {
    struct Case {
        const char* condition;
        int id;
        bool names;
    };
    // Entries are split at commas and their fields at colons, and the second field is compared as
    // a whole: "1:100110" does not name 10011 although it begins with it. One matching entry is
    // enough, and a third field is ignored.
    const Case cases[] = {{"1:10011", 10011, true},     {"1:10030,2:10011", 10011, true}, {"10011", 10011, false},
                          {"1:100110", 10011, false},   {"", 10011, false},               {"1:10011:5", 10011, true}};
    for (const Case& c : cases)
        EXPECT_EQ(c.names, DescriptionBaseScene::xqbNamesEntry(c.condition, c.id)) << c.condition;
}

TEST_F(UnitDescriptionPageTest, GenderIconsByGender) {
    EXPECT_EQ("library_icon_o.png", UnitDescriptionWindow::genderIcon(0));
    EXPECT_EQ("library_icon_m.png", UnitDescriptionWindow::genderIcon(1));
    EXPECT_EQ("library_icon_f.png", UnitDescriptionWindow::genderIcon(2));
    // A value outside 0 to 2 gives no icon name.
    EXPECT_EQ("", UnitDescriptionWindow::genderIcon(3));
}

TEST_F(UnitDescriptionPageTest, TheWindowShowsTheExplanationsTexts) {
    addUnit(kRina, "Rina", 0);
    auto* explain = new UnitExplainMst();
    explain->setUnitID(kRina);
    explain->setUnitDesc("Rina's story");
    // The strings do not follow the order of showing: Comment1, "third", is shown first, a tap
    // leads to Comment2, "first", and the next tap skips the empty Comment3 and comes round to
    // Comment1.
    explain->setComment1("third");
    explain->setComment2("first");
    explain->setComment3("");
    UnitExplainMstList::shared()->storeRecord(explain);
    page = engine::RefPtr<UnitDescriptionScene>(new UnitDescriptionScene());
    // Added before initialize(), when the window places its texts by it. For this reason the page
    // is built by hand, as open() initialises at once.
    page->getLayoutCacheList()->addLayout("unit_desc_text", engine::Rect(44, 690, 552, 270), 26);
    page->setParams({}, UnitMstList::shared()->getObject(kRina));
    page->initialize();
    DescriptionBaseWindow* window = page->getWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ("Rina's story", window->getStory());
    ASSERT_NE(nullptr, window->getWordLabel());
    EXPECT_EQ("third", window->getWordLabel()->getString()) << "word type 2 is the explanation's first words";
    page->tapWordTab();
    page->tapWordArea();
    EXPECT_EQ("first", window->getWordLabel()->getString());
    page->tapWordArea();
    EXPECT_EQ("third", window->getWordLabel()->getString()) << "the empty words are passed over";
}

TEST_F(UnitDescriptionPageTest, TheShortInformationIsDrawnInTheTextFontAndTheFontComesBack) {
    addUnit(kRina, "Rina", 0);
    auto* explain = new UnitExplainMst();
    explain->setUnitID(kRina);
    explain->setUnitDesc("Rina's story");
    explain->setShortInfo("A swordswoman of the coast");
    UnitExplainMstList::shared()->storeRecord(explain);
    // A font that differs from the window's own text font, so a label shows which of the two was
    // in force when it was made.
    UserFontSetting::shared()->setFontName("Before.ttf");
    page = engine::RefPtr<UnitDescriptionScene>(new UnitDescriptionScene());
    page->getLayoutCacheList()->addLayout("unit_desc_text", engine::Rect(44, 690, 552, 270), 26);
    page->getLayoutCacheList()->addLayout("unit_short_info_text", engine::Rect(180, 640, 400, 30), 20);
    page->setParams({}, UnitMstList::shared()->getObject(kRina));
    page->initialize();
    // Read and then reset before the first assertion, so that a failing ASSERT cannot leave this
    // font in the shared setting for later tests.
    const std::string after = UserFontSetting::shared()->getFontName();
    UserFontSetting::shared()->resetFont();
    StringLabelList* info = page->getCacheStringLabelList(DescriptionBaseWindow::CACHE_KEY_WORD, "unit_short_info");
    ASSERT_NE(nullptr, info);
    EXPECT_EQ("A swordswoman of the coast", info->getString());
    EXPECT_EQ(DescriptionBaseWindow::TEXT_FONT, info->getFontName());
    ASSERT_NE(nullptr, page->getWindow()->getStoryLabel());
    EXPECT_EQ("Before.ttf", page->getWindow()->getStoryLabel()->getFontName()) << "the unit's story keeps the font";
    EXPECT_EQ("Before.ttf", after) << "the font before comes back";
}

TEST_F(UnitDescriptionPageTest, TheSubHeaderNamesTheUnitWithItsStars) {
    addUnit(kRina, "Rina", 0);
    page = engine::RefPtr<UnitDescriptionScene>(new UnitDescriptionScene());
    LayoutCacheList* layouts = page->getLayoutCacheList();
    layouts->addLayout("unit_no_label", engine::Rect(20, 110, 120, 30), 22);
    layouts->addLayout("unit_name_label", engine::Rect(150, 104, 330, 40), 28);
    layouts->addLayout("unit_reality", engine::Rect(150, 146, 28, 28), 0);
    page->setParams({}, UnitMstList::shared()->getObject(kRina));
    page->initialize();
    page->initSubHeader();
    StringLabelList* no = page->getCacheStringLabelList("sub_header_dict", "no");
    ASSERT_NE(nullptr, no);
    EXPECT_EQ("No.1", no->getString());
    ASSERT_NE(nullptr, page->getCacheStringLabelList("sub_header_dict", "name"));
    EXPECT_EQ("Rina", page->getCacheStringLabelList("sub_header_dict", "name")->getString());
    // A rarity of 3 draws the stars rare0 to rare2, each 20 to the right of the one before: x 150,
    // 170 and 190. There is no rare3.
    for (int i = 0; i < 3; ++i) {
        GameSprite* star = page->getCacheSprite("sub_header_dict", "rare" + std::to_string(i));
        ASSERT_NE(nullptr, star) << i;
        EXPECT_FLOAT_EQ(150 + 20.0f * i, star->getPositionUI().x) << i;
    }
    EXPECT_EQ(nullptr, page->getCacheSprite("sub_header_dict", "rare3"));
    EXPECT_NE(nullptr, page->getCacheStringLabelList("sub_header_effect", "title"));
}

// Each switch plays its group over the new figure's box: 3000 from its
// top, 3002 from 0.7 of its height; the effects anchor at the box's corner.
TEST_F(UnitDescriptionPageTest, EachFormSwitchPlaysItsEffectGroupOverTheNewFigure) {
    // The order counts: the loop at the end switches to the alternative form in its first round
    // and back to the base form in its second.
    const struct {
        int group, effect;
    } groups[] = {{UnitDescriptionScene::EFFECT_TO_ALT, 7001}, {UnitDescriptionScene::EFFECT_TO_BASE, 7002}};
    for (const auto& g : groups) {
        auto* effect = new EffectMst();
        effect->setEffectID(g.effect);
        effect->setEffectType(1);
        effect->setEffectFile("fx.png,fx_cgg.csv,fx_cgs.csv");
        effect->setScale(100);
        EffectMstList::shared()->addObject(g.effect, effect);
        auto* row = new EffectGroupMst();
        row->setEffectGroupID(g.group);
        // The second field is the id of the effect that the group plays, 7001 or 7002.
        row->setEffectInfo("0:" + std::to_string(g.effect) + ":100:3:4:4:0:0");
        EffectGroupMstList::shared()->addObject(g.group, row);
    }
    addUnit(kRina, "Rina", 0, "501");
    addUnit(kRinaAlt, "Rina Alt", 5);
    addAlt(501, 1, "10091");
    open({}, kRina);
    // Looks through the shared list of animations for one made from this effect, and gives null
    // when none was played.
    auto played = [](int effect) -> EdgeAnime* {
        for (int i = 0; i < static_cast<int>(EdgeAnimeList::shared()->getCount()); ++i) {
            EdgeAnime* anime = EdgeAnimeList::shared()->getAnime(i);
            if (anime->getAnimeID() == effect) return anime;
        }
        return nullptr;
    };
    for (const auto& g : groups) {
        page->tapFormButton();
        page->updateEvent();
        EdgeAnime* shown = played(g.effect);
        ASSERT_NE(nullptr, shown) << g.group;
        EXPECT_EQ(UnitDescriptionScene::EFFECT_LAYER, shown->getLayerID());
        // Measured after the switch, as the effect is placed by the new figure and the two forms
        // need not be the same size.
        const engine::Size size = page->getEntryAnime()->getSize();
        // The figure stands centred on x 320 with its feet at y 550. For a figure 100 wide and 200
        // high, the effect starts at x 270, at y 350 on the way to the alternative form and at y
        // 410 on the way back.
        const float top = g.group == UnitDescriptionScene::EFFECT_TO_ALT ? 550 - size.height : 550 - 0.7f * size.height;
        EXPECT_FLOAT_EQ(320 - size.width / 2, shown->getPositionUI().x) << g.group;
        EXPECT_FLOAT_EQ(top, shown->getPositionUI().y) << g.group;
    }
    EXPECT_FALSE(page->isAltShown());
}

}  // namespace
