// The records list over a test layout: groups in display order, the plate of
// the highest grade reached, the statistic of each trophy (by its text, else
// its id; an unknown key "0", 64-bit totals in full), the long-name font,
// the row steps, and the scroll only for a list taller than its frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "GLTestContext.h"
#include "home/HomeScenes.h"
#include "home/PlayerRecodeScene.h"
#include "master/TrophyMst.h"
#include "player/UserArchiveInfo.h"
#include "player/UserTrophyGradeInfo.h"
#include "ui/GameLayer.h"
#include "ui/ScrollBar.h"

using namespace engine;

namespace {

// The numbers expected below rest on these rows: the list starts at the 210 of trophy_name, whose
// 20 is the normal name font, and the list scrolls inside the 400 high scroll_area. Changing one
// here means changing the sums in the tests.
const std::vector<std::string> kLayout = {
    "20,200,600,400,0,frame_area",  "100,210,360,40,20,trophy_name", "30,215,60,30,0,trophy_img",
    "460,210,140,40,18,trophy_actual", "20,200,600,400,0,scroll_area", "610,200,10,400,0,scroll_bar",
    "20,200,600,400,0,clip_area"};

// The base list alone: nothing to send.
class RecordsPage : public PlayerRecodeBaseScene {
public:
    RecordsPage() { setMySceneID(7111); }
};

class PlayerRecodeTest : public dialogtest::DialogFixture {
protected:
    // The tables are cleared before a test as well as after it, so rows left by other tests in the
    // process cannot add groups or trophies to the page.
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        TV2_REQUIRE_GL();
        clearTables();
        packLayouts({{PlayerRecodeBaseScene::LAYOUT, kLayout}});
    }
    void TearDown() override {
        // The page is let go first, while the tables it was built from and the base fixture are
        // still in place.
        page.reset();
        clearTables();
        dialogtest::DialogFixture::TearDown();
    }
    // The archive is cleared along with the master tables, since a statistic left from another
    // test would show up as a trophy's value.
    static void clearTables() {
        TrophyGroupMstList::shared()->removeAllObjects();
        TrophyMstList::shared()->removeAllObjects();
        TrophyGradeMstList::shared()->removeAllObjects();
        UserTrophyGradeInfoList::shared()->removeAllObjects();
        UserTeamArchive::shared()->clear();
    }
    static void group(int id, const std::string& name, int order) {
        auto* row = new TrophyGroupMst();
        row->setTrophyGroupID(id);
        row->setName(name);
        row->setDispOrder(order);
        TrophyGroupMstList::shared()->addObject(row);
    }
    // The description doubles as the key of the statistic: "100010" makes the row show the login
    // count. An empty one leaves the choice to the trophy id.
    static void trophy(int id, int groupId, const std::string& name, const std::string& text) {
        auto* row = new TrophyMst();
        row->setTrophyID(id);
        row->setTrophyGroupID(groupId);
        row->setName(name);
        row->setDescription(text);
        TrophyMstList::shared()->addObject(row);
    }
    static void grade(int gradeId, int trophyId, int level, bool reached) {
        auto* row = new TrophyGradeMst();
        row->setTrophyGradeID(gradeId);
        row->setTrophyID(trophyId);
        row->setGrade(level);
        TrophyGradeMstList::shared()->addObject(row);
        // A grade exists in the master table whether reached or not; reaching it adds the user's
        // own row, filed under the grade id and not the trophy id.
        if (!reached) return;
        auto* held = new UserTrophyGradeInfo();
        held->setGradeID(gradeId);
        UserTrophyGradeInfoList::shared()->addObject(gradeId, held);
    }
    // Gives null when the page has not finished setting up within 60 steps, so a test must assert
    // the result before it reads any rows. The fixture keeps the page until TearDown.
    RecordsPage* open() {
        page = new RecordsPage();
        runScene(page.get());
        settle();
        return stepUntil([&] { return page->isInitialized(); }, 60) ? page.get() : nullptr;
    }
    // Null when no row has this trophy id; callers assert that before reading it.
    const PlayerRecodeBaseScene::Row* row(int trophyId) const {
        for (const auto& r : page->getRows())
            if (r.trophyId == trophyId) return &r;
        return nullptr;
    }
    RefPtr<RecordsPage> page;
};

TEST_F(PlayerRecodeTest, GroupsInOrderWithPlatesValuesAndFonts) {
    group(1, "Battles", 5);
    group(2, "Wealth", 1);
    trophy(11, 2, "Zod gained", "100030");
    trophy(12, 2, "Something else", "not a key");
    trophy(100020, 1, "Days in a row", "");
    // The two names sit on either side of the font limit: 41 characters keep size 20, 42 drop to
    // 11.
    trophy(14, 1, std::string(42, 'n'), "100010");
    trophy(15, 1, std::string(41, 'n'), "100010");
    // Trophy 11 has grades 1 and 3 reached but not 2, so the highest reached counts and not the
    // length of an unbroken run: its grade is 3. Trophy 15 has 2 and 4, giving 4, and gets no
    // plate at all; it does not fall back to the plate of grade 2.
    grade(101, 11, 1, true);
    grade(102, 11, 2, false);
    grade(103, 11, 3, true);
    grade(104, 12, 1, false);
    grade(105, 14, 1, true);
    grade(106, 15, 2, true);
    grade(107, 15, 4, true);
    // More than a signed 32-bit number can hold (2147483647), so a narrowing anywhere on the way
    // to the text would change the digits.
    UserTeamArchive::shared()->setZodGet(3000000000LL);
    UserTeamArchive::shared()->setLoginCnt(55);
    UserTeamArchive::shared()->setSerialLoginDay(9);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(page->getGroupNames(), (std::vector<std::string>{"Wealth", "Battles"}));
    ASSERT_EQ(page->getRows().size(), 5u);
    EXPECT_EQ(page->getRows().front().trophyId, 11) << "the first group's trophies first, in master order";

    struct Case {
        int trophyId;
        int grade;
        bool plate;
        Color3B colour;
        const char* actual;
        int font;
    } const cases[] = {
        {11, 3, true, Color3B(255, 255, 0), "3000000000", 20},
        {12, 0, false, Color3B(), "0", 20},
        {100020, 0, false, Color3B(), "9", 20},  // no text key: the id is the key
        {14, 1, true, Color3B(255, 165, 0), "55", 11},
        {15, 4, false, Color3B(), "55", 20},  // grades past 3 have no plate
    };
    for (const Case& c : cases) {
        const PlayerRecodeBaseScene::Row* r = row(c.trophyId);
        ASSERT_NE(r, nullptr) << c.trophyId;
        EXPECT_EQ(r->grade, c.grade) << c.trophyId;
        EXPECT_EQ(r->plate, c.plate) << c.trophyId;
        // Rows without a plate carry a default colour in the table just to fill the field, so the
        // colour is compared for plated rows alone.
        if (c.plate) EXPECT_EQ(r->plateColour, c.colour) << c.trophyId;
        EXPECT_EQ(r->actual, c.actual) << c.trophyId;
        EXPECT_EQ(r->nameFontSize, c.font) << c.trophyId;
    }
    // Rows: 20 under the first heading, 40 apart, 15 + 20 more across a group.
    const auto& rows = page->getRows();
    EXPECT_FLOAT_EQ(rows[0].top, 210 + 20);
    EXPECT_FLOAT_EQ(rows[1].top, 210 + 20 + 40);
    // The step across the group heading is 15 + 20 + 40 = 75, so the tops run 230, 270, 345, 385.
    EXPECT_FLOAT_EQ(rows[2].top, 210 + 20 + 40 + 15 + 20 + 40);
    EXPECT_FLOAT_EQ(rows[3].top, rows[2].top + 40);
    // This is 215, the distance from the list's start at 210 to the top of the last row at 425.
    // The last row's own 40 is not part of it, which is why the scroll range in the next test adds
    // 40 again. Even with it the list is far below the 400 of the frame.
    EXPECT_FLOAT_EQ(page->getListHeight(), 20 + 40 + 15 + 20 + 40 * 3);
    EXPECT_FALSE(page->isListScrolled()) << "shorter than the frame";
    GameLayer* list = layer(PlayerRecodeBaseScene::LIST_LAYER);
    EXPECT_EQ(list->getScrollBar(), nullptr);
}

TEST_F(PlayerRecodeTest, ALongListScrollsOverItsHeightLessTheScrollArea) {
    group(1, "Many", 1);
    for (int i = 0; i < 300; ++i) trophy(1000 + i, 1, "T" + std::to_string(i), "100010");
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(page->getRows().size(), 300u);
    EXPECT_TRUE(page->isListScrolled());
    GameLayer* list = layer(PlayerRecodeBaseScene::LIST_LAYER);
    ASSERT_NE(list->getScrollBar(), nullptr);
    // The first row lies 20 down and the 299 steps after it are 40 each, giving 11980 to the top
    // of the last row.
    const float height = 20 + 40 * 299;
    EXPECT_FLOAT_EQ(page->getListHeight(), height);
    // 11980 plus the last row's 40 less the visible 400 is 11620, the offset at which the bottom
    // of the last row meets the bottom of the scroll area.
    EXPECT_FLOAT_EQ(list->getScrollBar()->getMaxValue(), height + 40 - 400);
}

TEST_F(PlayerRecodeTest, TheStatisticKeyTableCoversItsKeysAndNothingElse) {
    UserTeamArchive* archive = UserTeamArchive::shared();
    archive->setKarmaUse(5000000000LL);
    archive->setQuestMimicCnt(7);
    archive->setTurnMaxUnitDamage(123);
    struct Case {
        const char* key;
        const char* actual;
    } const cases[] = {{"100080", "5000000000"}, {"200040", "7"}, {"100325", "123"}, {"100326", "0"},
                       {"", "0"},             {"100010 ", "0"}};
    for (const Case& c : cases) {
        TrophyMst trophy;
        // An id that is no statistic key itself, so the empty text, which falls back to the id,
        // also ends at "0". With a real key as the id that case would show a statistic instead.
        trophy.setTrophyID(999999);
        trophy.setDescription(c.key);
        EXPECT_EQ(PlayerRecodeBaseScene::getActual(trophy), c.actual) << "[" << c.key << "]";
    }
}

TEST_F(PlayerRecodeTest, TheFactoryBuildsTheRecordsPageThatLeadsHome) {
    // The scenes have to be registered before the factory is asked for one by id.
    registerHomeScenes();
    RefPtr<GameScene> scene(SceneUtils::getGameScene(PlayerRecodeScene::SCENE_ID));
    auto* records = dynamic_cast<PlayerRecodeScene*>(scene.get());
    // The cast checks that the id leads to the records page itself and not to some other game
    // scene.
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(records->getMySceneID(), 7110);
    EXPECT_EQ(records->getBackSceneID(), GameScene::SCENE_ID_NONE) << "the back key only sounds";
}

}  // namespace
