/*
 * Loads the town, library, guide, notice icon and trophy tables and checks how rows are picked out
 * of them: by id, by parent or group, by screen, or by a fallback from one field to another. Small
 * helpers turn lists of records into lists of ids so that order and absence can be compared
 * directly. Whether a second load replaces the rows or merges with them depends on the table, and
 * both kinds appear here. The last test goes beyond single tables and runs the trophy tables
 * through registration, version entries and the full load.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "MasterFixture.h"
#include "master/LibraryMst.h"
#include "master/NoticeMst.h"
#include "master/TownMst.h"
#include "master/TrophyMst.h"

namespace {

// The town, facility, library, guide character, notice icon and trophy tables.
class TownLibraryTables : public MasterFixture {
protected:
    // Builds one guide row as a line of JSON from its id, its screen and the text that narrows the
    // screen. The text is put in without escaping, so it must not contain quotes or backslashes.
    static std::string navi(int id, int scene, const std::string& param) {
        return "{\"hYnFS67M\":\"" + std::to_string(id) + "\",\"1BMQW4Xh\":\"" + std::to_string(scene) +
               "\",\"DUksG72f\":\"" + param + "\"}\n";
    }
    // Turns a missing guide into -1, so a failed lookup shows as a wrong number and does not crash
    // the test.
    static int naviId(const NaviCharaMst* row) { return row ? row->getNaviId() : -1; }
    // Works with whatever list of story rows the table returns. It keeps their order and gives an
    // empty vector for no rows.
    template <class Rows>
    static std::vector<int> storyIds(const Rows& rows) {
        std::vector<int> ids;
        for (const StoryMst* r : rows) ids.push_back(r->getCategoryId());
        return ids;
    }
};

TEST_F(TownLibraryTables, TheFacilityTypeComesFromTheId) {
    struct Case {
        int id;
        int type;
    };
    // The hundreds choose the town and the rest the type, so 104 gives 4. Towns differ in range:
    // 106 gives 6 but 206 gives 0, since the second and third stop at 5. An id of 1104 or -104
    // also gives 0, so taking the remainder by 100 alone would not be enough.
    const Case cases[] = {{101, 1}, {104, 4}, {106, 6}, {107, 0}, {100, 0}, {201, 1}, {205, 5}, {206, 0},
                          {301, 1}, {305, 5}, {306, 0}, {401, 0}, {1, 0},   {0, 0},   {-104, 0}, {1104, 0}};
    for (const Case& c : cases) {
        TownFacilityMst facility;
        facility.setFacilityId(c.id);
        EXPECT_EQ(facility.getFacilityType(), c.type) << c.id;
    }
}

TEST_F(TownLibraryTables, AFacilityListKeepsItsOrderAndItsEmptyPieces) {
    struct Case {
        const char* text;
        std::vector<int> ids;
    };
    // An empty piece becomes 0 and holds its place: "201,,203" gives three ids, a closing comma
    // adds a 0 at the end, and an empty text is one empty piece, not an empty list.
    const Case cases[] = {
        {"104,101,103", {104, 101, 103}},
        {"201,,203", {201, 0, 203}},
        {"", {0}},
        {"105,", {105, 0}},
    };
    // Each load replaces the town table, so town 1 carries only the list of the current case.
    for (const Case& c : cases) {
        ASSERT_EQ(loadLines(TownMstList::shared(), std::string("{\"VIMC82Tf\":\"1\",\"Rve9T26a\":\"") + c.text + "\"}\n"),
                  MstDataLoader::kLoaded);
        ASSERT_NE(TownMstList::shared()->getObject(1), nullptr);
        EXPECT_EQ(TownMstList::shared()->getObject(1)->getFacilityIdList(), c.ids) << '"' << c.text << '"';
    }
}

TEST_F(TownLibraryTables, TheTownFilesLoadWithTheirPointsAndBoxes) {
    ASSERT_EQ(loadFromSource(TownMstList::shared(), "town_mst.src.jsonl"), MstDataLoader::kLoaded);
    ASSERT_EQ(loadFromSource(TownFacilityMstList::shared(), "town_facility_mst.src.jsonl"), MstDataLoader::kLoaded);
    const TownMst* korvan = TownMstList::shared()->getObject(1);
    ASSERT_NE(korvan, nullptr);
    // The position is one text in the file and is split into x and y.
    EXPECT_EQ(korvan->getDispPos(), engine::Vec2(320, 480));
    EXPECT_EQ(korvan->getFacilityIdList(), (std::vector<int>{101, 102, 103, 104, 105, 106}));
    EXPECT_EQ(TownMstList::shared()->getObject(2)->getDispPos(), engine::Vec2(0, 0)) << "an empty text keeps 0, 0";
    EXPECT_EQ(TownMstList::shared()->getObject(2)->getNeedSwitchInfo(), "20");
    const TownFacilityMst* shop = TownFacilityMstList::shared()->getObject(104);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getName(), "Shop");
    EXPECT_EQ(shop->getPosX(), 480);
    EXPECT_EQ(shop->getNameHeight(), 32);
    EXPECT_EQ(TownFacilityMstList::shared()->getObject(203)->getHideSwitchInfo(), "21");
    // A second load replaces the table.
    ASSERT_EQ(loadLines(TownFacilityMstList::shared(), "{\"y9ET7Aub\":\"301\"}\n"), MstDataLoader::kLoaded);
    // The file's facilities, 104 and 203 among them, are gone after the one-row load.
    EXPECT_EQ(TownFacilityMstList::shared()->getAllKeys(), std::vector<int>{301});
}

TEST_F(TownLibraryTables, TheLibraryListsItsCategoriesAndScenarios) {
    ASSERT_EQ(loadFromSource(StoryMstList::shared(), "story_mst.src.jsonl"), MstDataLoader::kLoaded);
    ASSERT_EQ(loadFromSource(LibraryScenarioMstList::shared(), "library_scenario_mst.src.jsonl"), MstDataLoader::kLoaded);
    const StoryMstList* stories = StoryMstList::shared();
    // Category 1 is the parent of 11 and 12. Category 11 has nothing below it and gives an empty
    // list, not an error.
    EXPECT_EQ(storyIds(stories->getLowerCategories(1)), (std::vector<int>{11, 12}));
    EXPECT_EQ(storyIds(stories->getLowerCategories(11)), std::vector<int>{});
    EXPECT_EQ(storyIds(stories->getStoryList()), (std::vector<int>{11, 12}));
    // A lookup by category id gives a list even when one row matches, while getObject gives the
    // row itself.
    EXPECT_EQ(storyIds(stories->getMstByCategoryId(12)), std::vector<int>{12});
    EXPECT_EQ(stories->getObject(12)->getBgmID(), 9);

    const LibraryScenarioMstList* scenarios = LibraryScenarioMstList::shared();
    std::vector<int> ids;
    for (const LibraryScenarioMst* r : scenarios->getMstByCategoryID(11)) ids.push_back(r->getScenarioId());
    // Only the scenarios of category 11 come back; 5101, which the table also holds, is not among
    // them.
    EXPECT_EQ(ids, (std::vector<int>{5001, 5002}));
    EXPECT_EQ(scenarios->getScriptFileName(5101), "lib_5101");
    EXPECT_EQ(scenarios->getScriptFileName(4999), "") << "an id not in the table";
    EXPECT_EQ(scenarios->getMstFromScenarioID(4999), nullptr);
    ASSERT_NE(scenarios->getMstFromScenarioID(5001), nullptr);
    EXPECT_EQ(scenarios->getMstFromScenarioID(5001)->getDescription(), "The first morning");
}

// The scenario table's file id is the one its table names; the readers'
// other spelling ("93dQbDfC") names no file the server sends.
TEST_F(TownLibraryTables, TheLibraryScenarioFileIsTheOneTheTableNames) {
    // The two spellings differ only in the fourth letter, so a slip between them is easy to miss.
    EXPECT_EQ(LibraryScenarioMstList::shared()->getMstFileName(), "93dBbDfC");
    EXPECT_EQ(LibraryScenarioMstList::shared()->getMstFileKey().size(), 8u);
}

TEST_F(TownLibraryTables, AGuideCharacterReadsItsPointsAndImages) {
    ASSERT_EQ(loadFromSource(NaviCharaMstList::shared(), "navi_chara_mst.src.jsonl"), MstDataLoader::kLoaded);
    const NaviCharaMst* mira = NaviCharaMstList::shared()->getObject(1);
    ASSERT_NE(mira, nullptr);
    // The second number is negative, so the sign has to survive the split of the text.
    EXPECT_EQ(mira->getPos(), engine::Vec2(12.0f, -30.0f));
    EXPECT_EQ(mira->getMsgPos(), engine::Vec2(200, 640));
    EXPECT_EQ(mira->getMessage(), "Welcome to Korvan!");
    const NaviCharaMst* shop = NaviCharaMstList::shared()->getObject(2);
    EXPECT_EQ(shop->getPos(), engine::Vec2(0, 0)) << "an empty text keeps 0, 0";
    // The image names stay one text with its comma; they are not split into a list as the facility
    // ids are.
    EXPECT_EQ(shop->getImageName(), "navi_mira.png,navi_mira_sign.png");
    EXPECT_EQ(shop->getBgmID(), 0);
    EXPECT_EQ(naviId(NaviCharaMstList::shared()->getMstBySceneAndParam(3000, "shop")), 2);
    EXPECT_EQ(naviId(NaviCharaMstList::shared()->getMstBySceneAndParam(3000, "")), 1);
    EXPECT_EQ(naviId(NaviCharaMstList::shared()->getMstBySceneAndParam(3000, "sho")), -1) << "the text matches whole";
    EXPECT_EQ(naviId(NaviCharaMstList::shared()->getMstByScene(4000)), 3);
    // A screen without a guide gives null, which naviId turns into -1.
    EXPECT_EQ(naviId(NaviCharaMstList::shared()->getMstByScene(5000)), -1);
}

// Whatever order the file lists a screen's entries in (and so whatever order
// the hash map keeps), the screen shows the entry of the lowest id.
TEST_F(TownLibraryTables, AScreenTakesItsGuideOfTheLowestIdWhateverTheFileOrder) {
    // These are all six orders of the three ids, so no single file order can make the test pass by
    // luck.
    const std::vector<std::vector<int>> orders = {{2, 9, 5}, {9, 5, 2}, {5, 2, 9}, {2, 5, 9}, {9, 2, 5}, {5, 9, 2}};
    for (const auto& order : orders) {
        // Guide 40 belongs to screen 3001 and must never be chosen for screen 3000.
        std::string lines = navi(40, 3001, "");  // another screen
        // Each id yields two rows for the screen, one with the text "x" and one, numbered 100
        // higher, with an empty text. Id 2 thus gives rows 2 and 102.
        for (int id : order) lines += navi(id, 3000, "x") + navi(id + 100, 3000, "");
        ASSERT_EQ(loadLines(NaviCharaMstList::shared(), lines), MstDataLoader::kLoaded);
        // This lookup ignores the text, so it picks the lowest of 2, 5, 9, 102, 105 and 109.
        EXPECT_EQ(naviId(NaviCharaMstList::shared()->getMstByScene(3000)), 2) << order[0] << order[1] << order[2];
        EXPECT_EQ(naviId(NaviCharaMstList::shared()->getMstBySceneAndParam(3000, "x")), 2);
        // An empty text matches only rows whose text is empty. If it matched anything, the answer
        // would be 2 and not 102.
        EXPECT_EQ(naviId(NaviCharaMstList::shared()->getMstBySceneAndParam(3000, "")), 102);
    }
}

TEST_F(TownLibraryTables, ANoticeTakesTheIconOfItsIdOrElseOfItsType) {
    ASSERT_EQ(loadFromSource(NoticeImgMstList::shared(), "notice_img_mst.src.jsonl"), MstDataLoader::kLoaded);
    struct Case {
        int imgId;
        int type;
        const char* icon;
    };
    // The icon id decides whenever it is not 0; the type is asked only when it is 0. Type 3 has no
    // icon, so the last case ends with an empty name.
    const Case cases[] = {
        {0, 4, "notice_icon_maint.png"},    // the type's icon
        {10, 4, "notice_icon_campaign.png"},  // its own icon wins
        {7, 1, ""},                          // an icon id not in the table: none, not the type's
        {0, 3, ""},
    };
    for (const Case& c : cases) {
        // adoptRef takes over the reference that create() hands out, so the notice is released at
        // the end of each pass.
        auto notice = engine::adoptRef(NoticeMst::create());
        notice->setNoticeImgId(c.imgId);
        notice->setNoticeType(c.type);
        EXPECT_EQ(NoticeImgMstList::shared()->getNoticeIconName(notice.get()), c.icon) << c.imgId << " " << c.type;
    }
    // A null notice is allowed and gives an empty name.
    EXPECT_EQ(NoticeImgMstList::shared()->getNoticeIconName(nullptr), "");
}

TEST_F(TownLibraryTables, ANoticeIconLoadKeepsTheIconsItDoesNotName) {
    ASSERT_EQ(loadFromSource(NoticeImgMstList::shared(), "notice_img_mst.src.jsonl"), MstDataLoader::kLoaded);
    // This load merges, unlike that of the facilities: it names icon 4 alone and must leave the
    // others in place.
    ASSERT_EQ(loadLines(NoticeImgMstList::shared(), "{\"so31XAuy\":\"4\",\"b5VveUd8\":\"new_maint.png\"}\n"),
              MstDataLoader::kLoaded);
    // Icon 4 is overwritten and not added again, so the count stays at 4.
    EXPECT_EQ(NoticeImgMstList::shared()->getCount(), 4);
    EXPECT_EQ(NoticeImgMstList::shared()->getObject(4)->getImageName(), "new_maint.png");
    EXPECT_EQ(NoticeImgMstList::shared()->getObject(1)->getImageName(), "notice_icon_info.png");
}

class TrophyTables : public MasterFixture {
protected:
    // Reads rows by size() and at(), which the returned lists offer. It serves trophies and grades
    // alike, since both have a trophy id.
    template <class Rows>
    static std::vector<int> trophyIds(const Rows& rows) {
        std::vector<int> ids;
        for (size_t i = 0; i < rows.size(); ++i) ids.push_back(rows.at(i)->getTrophyID());
        return ids;
    }
};

TEST_F(TrophyTables, TheListsOfAGroupAndOfATrophyFollowTheFile) {
    ASSERT_EQ(loadLines(TrophyMstList::shared(),
                        "{\"0xkdJSX7\":\"30\",\"x1evqVH6\":\"Walker\",\"b96suLJ4\":\"2\"}\n"
                        "{\"0xkdJSX7\":\"10\",\"b96suLJ4\":\"1\"}\n"
                        "{\"0xkdJSX7\":\"20\",\"b96suLJ4\":\"2\"}\n"),
              MstDataLoader::kLoaded);
    // Trophies 30 and 20 belong to group 2 and come in file order, not by id. Trophy 10 belongs to
    // group 1.
    EXPECT_EQ(trophyIds(TrophyMstList::shared()->getList(2)), (std::vector<int>{30, 20}));
    EXPECT_EQ(trophyIds(TrophyMstList::shared()->getList(2)), (std::vector<int>{30, 20})) << "asked twice";
    EXPECT_TRUE(TrophyMstList::shared()->getList(7).empty());
    EXPECT_EQ(TrophyMstList::shared()->getCount(), 3) << "the table is unchanged";
    {
        // The returned list keeps a reference to each of its rows. Emptying the table drops only
        // the table's references, so trophy 10 can still be read.
        const engine::RefVector<TrophyMst> held = TrophyMstList::shared()->getList(1);
        TrophyMstList::shared()->removeAllObjects();
        ASSERT_EQ(held.size(), 1u);
        EXPECT_EQ(held.at(0)->getTrophyID(), 10) << "the list holds its rows";
    }

    // With no grade rows there is nothing that is not zero, so the answer is true.
    EXPECT_TRUE(TrophyGradeMstList::shared()->isAllZero("")) << "an empty grade table";
    ASSERT_EQ(loadLines(TrophyGradeMstList::shared(),
                        "{\"ARn3u96q\":\"1\",\"0xkdJSX7\":\"10\",\"Moub12sU\":\"1\",\"nVI70ie2\":\"0\"}\n"
                        "{\"ARn3u96q\":\"2\",\"0xkdJSX7\":\"10\",\"Moub12sU\":\"2\",\"nVI70ie2\":\"0\"}\n"),
              MstDataLoader::kLoaded);
    // Both rows have 0 in the field that is looked at. The text passed in makes no difference to
    // the answer here.
    EXPECT_TRUE(TrophyGradeMstList::shared()->isAllZero("anything"));
    // A trophy has one row for each grade, so the same trophy id comes twice, with grade 2 at
    // position 1.
    EXPECT_EQ(trophyIds(TrophyGradeMstList::shared()->getList(10)), (std::vector<int>{10, 10}));
    EXPECT_EQ(TrophyGradeMstList::shared()->getList(10).at(1)->getGrade(), 2);
    ASSERT_EQ(loadLines(TrophyGradeMstList::shared(), "{\"ARn3u96q\":\"3\",\"0xkdJSX7\":\"10\",\"nVI70ie2\":\"5\"}\n"),
              MstDataLoader::kLoaded);
    // The loaded row has 5 in that field, which is enough to make the answer false.
    EXPECT_FALSE(TrophyGradeMstList::shared()->isAllZero(""));
}

TEST_F(TrophyTables, AGroupIsFoundByItsId) {
    ASSERT_EQ(loadLines(TrophyGroupMstList::shared(),
                        "{\"b96suLJ4\":\"5\",\"6u5BD9ZA\":\"Roads\",\"XuJL4pc5\":\"2\"}\n"
                        "{\"b96suLJ4\":\"3\",\"6u5BD9ZA\":\"Battles\",\"XuJL4pc5\":\"1\"}\n"),
              MstDataLoader::kLoaded);
    // Group 3 is the second row of the file and group 5 the first, so a lookup by position would
    // not find them by these numbers.
    ASSERT_NE(TrophyGroupMstList::shared()->getObjectAtTrophyGroupID(3), nullptr);
    EXPECT_EQ(TrophyGroupMstList::shared()->getObjectAtTrophyGroupID(3)->getName(), "Battles");
    EXPECT_EQ(TrophyGroupMstList::shared()->getObjectAtTrophyGroupID(5)->getDispOrder(), 2);
    EXPECT_EQ(TrophyGroupMstList::shared()->getObjectAtTrophyGroupID(4), nullptr);
}

// The records page lists the trophy tables, so the start-up registers them
// and the login loads them from their downloaded files like any table; a
// version whose file is missing fails the load.
TEST_F(TrophyTables, TheTrophyTablesAreRegisteredAndLoadedAtLogin) {
    MstDataLoader* trophies[] = {TrophyGroupMstList::shared(), TrophyMstList::shared(), TrophyGradeMstList::shared()};
    for (MstDataLoader* t : trophies) {
        const auto& table = DataMstManager::registrationTable();
        // Counts the entries with this table's name. Exactly one is wanted: none would leave the
        // table out of the load, and two would register it twice.
        EXPECT_EQ(std::count_if(table.begin(), table.end(),
                                [t](const DataMstManager::Entry& e) { return t->getMstName() == e.mstName; }),
                  1)
            << t->getMstName();
    }
    loadFullSet();
    for (MstDataLoader* t : trophies) {
        // The manager must hold the same shared object the tests read from, or the counts below
        // would look at a table it never filled.
        EXPECT_EQ(DataMstManager::shared()->findMstDataLoader(t->getMstName()), t) << t->getMstName();
        ASSERT_NE(VersionInfoList::shared()->getObject(t->getMstName()), nullptr) << t->getMstName();
        // The version entry and the table have to name the same file, since one says what was
        // downloaded and the other what is opened.
        EXPECT_EQ(VersionInfoList::shared()->getObject(t->getMstName())->getFileName(), t->getMstFileName());
    }
    EXPECT_EQ(TrophyGroupMstList::shared()->getCount(), 2);
    EXPECT_EQ(TrophyMstList::shared()->getCount(), 3);
    EXPECT_EQ(TrophyGradeMstList::shared()->getCount(), 4);
    ASSERT_NE(TrophyGroupMstList::shared()->getObjectAtTrophyGroupID(2), nullptr);
    EXPECT_EQ(TrophyGroupMstList::shared()->getObjectAtTrophyGroupID(2)->getName(), "Fortune");

    // Raises the version so that it points to a file that was never written. The load must then
    // report failure and mark this table as still to be downloaded.
    VersionInfoList::shared()->getObject("F_TROPHY_MST")->setVersion(7);  // no such file
    EXPECT_FALSE(DataMstManager::shared()->loadMsts());
    EXPECT_TRUE(DataMstManager::shared()->isNeedMstFileDownload("F_TROPHY_MST"));
}

}  // namespace
