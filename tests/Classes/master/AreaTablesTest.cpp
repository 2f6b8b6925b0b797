/*
 * Checks how area rows are parsed, how the area tree is walked and which areas are offered to the
 * player. Most tests build a small tree by code, since an area names its parent by id and may be
 * added in any order. Switches and schedules are set up beside the areas and decide which of them
 * a list leaves out. Lists are compared as plain ids, so that both the choice and the order are
 * checked. The mask and gimmick tables are read from their source files at the end.
 */
#include <string>
#include <tuple>
#include <vector>

#include "GameSwitches.h"
#include "GameSchedules.h"
#include "MasterFixture.h"
#include "common/CommonUtils.h"
#include "master/AreaMst.h"
#include "master/GimmickMst.h"
#include "master/RewardMst.h"
#include "player/ScheduleInfo.h"

namespace {

using Arrow = AreaMst::AreaMstArrowInfo;

// The area, area mask and gimmick tables.
class MasterAreaTables : public MasterFixture {
protected:
    // The area is in the shared list when this returns. Callers set switches or a schedule on it
    // afterwards, and the lists still respect them.
    static AreaMst* area(int id, int type, int parent, int dispOrder = 0) {
        auto* a = new AreaMst();
        a->setAreaID(id);
        a->setAreaType(type);
        a->setParentAreaID(parent);
        a->setDispOrder(dispOrder);
        AreaMstList::shared()->addObject(a);
        return a;
    }
    static std::vector<int> idsOf(const engine::RefVector<AreaMst>& list) {
        std::vector<int> ids;
        for (const AreaMst* a : list) ids.push_back(a->getAreaID());
        return ids;
    }
    static void schedule(int id, bool open) { tv2test::addSchedule(id, open); }
    void loadAreas() { ASSERT_EQ(loadFromSource(AreaMstList::shared(), "area_mst.src.jsonl"), 0); }
};

TEST_F(MasterAreaTables, ArrowTextsGiveArrowsOrFallBackToLinkIds) {
    struct Case {
        const char* text;
        std::vector<Arrow> arrows;
        std::vector<int> links;
    };
    // An arrow "1:0@2" is read as start 1, middle value 0 and end 2. When the text falls back to
    // ids, each piece gives the number it starts with, so "1:0@2" becomes 1 and ":0@2" becomes 0.
    // An empty piece between two commas gives no id.
    const Case cases[] = {
        {"1:0@2,2:0@3", {{1, 0, 2}, {2, 0, 3}}, {}},
        {"5,6", {}, {5, 6}},
        {"", {}, {}},
        {"4:9@8", {{4, 9, 8}}, {}},
        {"1:0@2,7", {}, {1, 7}},  // one piece not an arrow: the whole text is ids
        {":0@2", {}, {0}},        // no start plate
        {"1:0", {}, {1}},         // no end plate
        {"1:0@2,,3", {}, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AreaMst a;
        a.setArrowInfo(c.text);
        EXPECT_EQ(a.getArrows(), c.arrows);
        EXPECT_EQ(a.getLinkAreaIDs(), c.links);
        // The vector starts with a foreign arrow to show that the parser replaces the content. On
        // a text that holds no arrows it returns false and leaves the vector empty, not as it was.
        std::vector<Arrow> parsed{{9, 9, 9}};
        EXPECT_EQ(AreaMst::ParseArrowInfo(parsed, c.text), !c.arrows.empty());
        EXPECT_EQ(parsed, c.arrows);
    }
    AreaMst twice;  // arrows are replaced, link ids appended
    twice.setArrowInfo("1:0@2,2:0@3");
    twice.setArrowInfo("3:1@4");
    twice.setArrowInfo("5");
    twice.setArrowInfo("6");
    // The arrow {3, 1, 4} is still there although "5" and "6" were set after it: a text of ids
    // adds links and does not touch the arrows.
    EXPECT_EQ(twice.getArrows(), (std::vector<Arrow>{{3, 1, 4}}));
    EXPECT_EQ(twice.getLinkAreaIDs(), (std::vector<int>{5, 6}));
}

TEST_F(MasterAreaTables, TermsAndPositionTextsChangeOnlyWhenWellFormed) {
    // One object goes through all the rows of both tables, so a row that changes nothing must show
    // the values of the row before it. Reordering the rows would change what they expect.
    AreaMst a;
    // The first piece is the type, the second a list parted by ':' in which the id follows the
    // '@'. From "1@10:1@0:1@12" the id 0 is dropped, leaving 10 and 12. In "1@7:8" the 8 has no
    // '@' and is passed over. "6,x" is well formed enough to set the type and to empty the old
    // ids.
    const struct {
        const char* terms;
        int type;
        std::vector<int> ids;
    } terms[] = {
        {"3,1@10:1@0:1@12", 3, {10, 12}},
        {"", 3, {10, 12}},   // empty: nothing changes
        {"4", 3, {10, 12}},  // one piece: nothing changes
        {"5,1@7:8", 5, {7}},
        {"6,x", 6, {}},
    };
    for (const auto& c : terms) {
        a.setTermsInfo(c.terms);
        EXPECT_EQ(a.getTermsType(), c.type) << c.terms;
        EXPECT_EQ(a.getTermsIDs(), c.ids) << c.terms;
    }
    // Coordinates are read as whole numbers: "12.7" gives 12. In ",5" the empty first piece still
    // counts as a piece, so x becomes 0 and y 5.
    const struct {
        const char* text;
        float x, y;
    } points[] = {{"120,340", 120, 340}, {"400", 120, 340}, {"", 120, 340}, {"12.7,-3", 12, -3}, {",5", 0, 5}};
    for (const auto& c : points) {
        a.setPos(c.text);
        EXPECT_EQ(a.getPos().x, c.x) << c.text;
        EXPECT_EQ(a.getPos().y, c.y) << c.text;
    }
}

TEST_F(MasterAreaTables, ImageNamesFollowTheAreaKindAndTheListLengths) {
    // Positions in the vector that the lambda below returns. They follow the order of the member
    // pointers in its loop, so a maker added or moved there shifts them.
    enum Name { STORY_TITLE = 6, KEY = 7 };
    const auto names = [](int id, int type, int dispType, const char* images, const char* banners) {
        AreaMst a;
        a.setAreaID(id);
        a.setAreaType(type);
        a.setDispType(dispType);
        a.setImg(images);
        a.setBannerImg(banners);
        std::vector<std::string> out;
        for (auto make : {&AreaMst::MakeDimentionTopBGImageName, &AreaMst::MakeDimentionTopBGSSPackName,
                          &AreaMst::MakeWorldVisionImageName, &AreaMst::MakeWorldLabelImageName,
                          &AreaMst::MakeBannerImageNameOfDimentionQuest,
                          &AreaMst::MakeBannerLabelImageNameOfDimentionStoryQuest,
                          &AreaMst::MakeWindowTitleImageNameOfStoryQuestCondition, &AreaMst::MakeKeyImageNameOfKeyQuest}) {
            // A maker may leave its argument alone or set it to an empty text. Starting from
            // "kept" tells the two apart, where an empty start would hide the difference.
            std::string name = "kept";
            (a.*make)(name);
            out.push_back(name);
        }
        return out;
    };
    EXPECT_EQ(names(2, 2, 0, "bg.png,ss", "v.png,l.png"),
              (std::vector<std::string>{"bg.png", "ss", "v.png", "l.png", "v.png", "l.png", "", ""}));
    // Not area 2: the top pictures are left as they were.
    EXPECT_EQ(names(3, 3, 2, "bg.png,ss", "b.png,t.png"),
              (std::vector<std::string>{"kept", "kept", "", "", "b.png", "t.png", "t.png", ""}));
    // Area 2 with one image; a key quest; one banner is not enough for a world.
    EXPECT_EQ(names(2, 2, 4, "bg.png", "v.png"),
              (std::vector<std::string>{"bg.png", "kept", "", "", "v.png", "", "", ""}));
    // The key picture is the second banner name.
    EXPECT_EQ(names(9, 100, 4, "", "k.png,key.png")[KEY], "key.png");
    // With one banner name there is no title picture, and the maker then clears the name instead
    // of keeping it.
    EXPECT_EQ(names(9, 3, 2, "", "k.png")[STORY_TITLE], "");
}

// Parent links come from downloaded rows: a chain that comes back on
// itself ends at the last area not seen before.
TEST_F(MasterAreaTables, TreeWalksEndOnLoopsAndMissingLinks) {
    area(100, 2, 1);      // world, its parent not in the table
    area(110, 3, 100);    // story area
    area(1101, 100, 110);  // dungeon
    // Areas 10 and 11 name each other as parent. A walk up from 10 reaches 11, whose parent 10 was
    // already seen, so it ends with 11. Started from 11 it ends with 10.
    area(10, 100, 11);
    area(11, 101, 10);
    area(20, 1, 20);  // its own parent
    const AreaMstList* list = AreaMstList::shared();
    const struct {
        int id, world, dungeonArea;
    } cases[] = {{1101, 100, 110}, {110, 100, 110}, {100, 100, -1}, {10, 11, -1}, {11, 10, -1}, {20, 20, -1},
                 {999, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A parent missing from the table ends the walk at the area itself, so 100 is its own
        // world though it names parent 1. An id that is not in the table gives 0.
        EXPECT_EQ(list->GetWorldIDByAreaID(c.id), c.world);
        const AreaMst* dungeonArea = list->GetDungeonAreaMst(c.id);
        // A null result is turned into -1, which is no area's id here. 110 is found both from the
        // dungeon below it and from itself.
        EXPECT_EQ(dungeonArea ? dungeonArea->getAreaID() : -1, c.dungeonArea);
    }
    engine::RefVector<AreaMst> dungeons;
    list->MakeActiveAreaMstListOfTypeMissionList(dungeons, 11);  // 11 holds 10, which holds 11 again
    EXPECT_EQ(idsOf(dungeons), (std::vector<int>{10}));
    list->MakeActiveAreaMstListOfTypeMissionList(dungeons, 20);
    EXPECT_EQ(idsOf(dungeons), (std::vector<int>{10}));  // appended nothing
}

TEST_F(MasterAreaTables, ListsOfferedAreasInAscendingIdAndStableDisplayOrder) {
    // A release switch must be on for its area to be offered, a hide switch must be off. 501 is
    // off and 502 on, so each of them removes the one area that names it.
    tv2test::defineSwitch(501, false);
    tv2test::defineSwitch(502, true);
    schedule(7, true);
    schedule(8, false);
    // Added out of id order on purpose, so that ascending ids in the results come from the lists
    // and not from the order of adding.
    for (auto [id, order] : {std::pair{305, 2}, {301, 1}, {304, 1}, {302, 2}, {303, 0}}) area(id, 3, 100, order);
    area(306, 3, 100, 0)->setReleaseSwitchText("501");  // not released
    area(307, 3, 100, 0)->setHideSwitchText("502");     // hidden
    area(308, 3, 100, 0)->setScheduleID(8);             // closed
    area(309, 3, 100, 5)->setScheduleID(7);
    area(310, 3, 200, 0);  // another world
    area(311, 6, 100, 1);
    area(312, 7, 100, 9);
    const AreaMstList* list = AreaMstList::shared();
    // This list does not look at the parent, so 310 of the other world is in it. The areas 306 to
    // 308 are left out here as well, by switch or schedule.
    EXPECT_EQ(idsOf(list->getListWithAreaType(3)), (std::vector<int>{301, 302, 303, 304, 305, 309, 310}));
    // Sorted by display order, then by id: 303 has order 0, 301 and 304 have 1, 302 and 305 have
    // 2, and 309 has 5.
    EXPECT_EQ(idsOf(list->getActiveList(3, 100)), (std::vector<int>{303, 301, 304, 302, 305, 309}));
    engine::RefVector<AreaMst> select;
    list->MakeActiveAreaMstListOfAreaSelect(select, 100);
    // The selection also takes the areas of types 6 and 7. 311 shares order 1 with 301 and 304 and
    // follows them by its id, and 312 with order 9 comes last.
    EXPECT_EQ(idsOf(select), (std::vector<int>{303, 301, 304, 311, 302, 305, 309, 312}));
    list->SortDispOrder(select, false);
    // Descending order is not the ascending list read backwards: 302 still stands before 305, and
    // 301, 304 and 311 keep their sequence, because areas of equal order are not swapped.
    EXPECT_EQ(idsOf(select), (std::vector<int>{312, 309, 302, 305, 301, 304, 311, 303}));

    // Sixty areas over three orders, added in no id order: each order's
    // areas come out by ascending id on every run.
    std::vector<int> expected;
    for (int order = 0; order < 3; ++order) {
        for (int id = 1001; id <= 1060; ++id) {
            if ((id * 7) % 3 == order) expected.push_back(id);
        }
    }
    for (int n = 0; n < 60; ++n) {
        // 37 and 60 have no common factor, so n * 37 % 60 meets each value from 0 to 59 once. The
        // ids start 1001, 1038, 1015, and all sixty are added without a duplicate.
        const int id = 1001 + (n * 37) % 60;
        area(id, 4, 900, (id * 7) % 3);
    }
    EXPECT_EQ(idsOf(list->getActiveList(4, 900)), expected);
}

TEST_F(MasterAreaTables, DungeonSearchWalksDepthFirstInDisplayOrder) {
    area(100, 2, 1);
    area(110, 3, 100, 2);
    area(120, 3, 100, 1);
    area(1101, 100, 110, 2);
    area(1102, 100, 110, 1);
    area(1201, 100, 120, 1);
    area(121, 101, 120, 2);
    area(1211, 100, 121, 1);
    engine::RefVector<AreaMst> out;
    AreaMstList::shared()->MakeActiveAreaMstListOfTypeMissionList(out, 100);
    // 120 has order 1 and so comes before 110. Under it 1201 is first, then 121 is entered and
    // gives 1211. Only then comes 110 with 1102 and 1101. The areas passed through on the way are
    // not in the result.
    EXPECT_EQ(idsOf(out), (std::vector<int>{1201, 1211, 1102, 1101}));
    // The search appends to the vector, so without this the four ids above would stand before the
    // next result.
    out.clear();
    // Started on a dungeon, the search gives that dungeon itself.
    AreaMstList::shared()->MakeActiveAreaMstListOfTypeMissionList(out, 1101);
    EXPECT_EQ(idsOf(out), (std::vector<int>{1101}));
}

TEST_F(MasterAreaTables, TheLastMainStoryDungeonLeavesOutDisplayType99) {
    loadAreas();  // 110 a story area holding 1101 (order 1), 1102 (2) and 1103 (3, display type 99)
    const AreaMstList* list = AreaMstList::shared();
    // 1102 has the highest display order once 1103 is left out, which makes it the last one of its
    // story area.
    EXPECT_TRUE(list->IsLastMainStoryDungeonQuest(list->getObject(1102)));
    EXPECT_FALSE(list->IsLastMainStoryDungeonQuest(list->getObject(1101)));
    EXPECT_FALSE(list->IsLastMainStoryDungeonQuest(list->getObject(110)));  // its parent is a world
    EXPECT_FALSE(list->IsLastMainStoryDungeonQuest(nullptr));
    EXPECT_EQ(list->GetBGMIDOfWorld(100), 11);
    EXPECT_EQ(list->GetBGMIDOfWorld(99), 0);
    EXPECT_TRUE(list->isExistQuelhun());  // 111, of display type 6, on schedule 0 (always open)
    // The area was offered through schedule 0. Moving it to a closed schedule is enough to make
    // the check fail, so the answer follows the schedule's state at the time of the call.
    schedule(8, false);
    list->getObject(111)->setScheduleID(8);
    EXPECT_FALSE(list->isExistQuelhun());
}

TEST_F(MasterAreaTables, WorldsBeforeHeroMeetsHeroineAreThoseTheSummonersRowsName) {
    for (auto [id, order] : {std::pair{100, 3}, {200, 1}, {300, 2}}) area(id, 2, 1, order);
    // One row ties an area to a summoner: the scene parameter holds the area id and the info
    // parameter the summoner's id, both as text and both with type 1.
    const auto quest = [](int id, const char* area, const char* summoner) {
        auto* r = new QuestExtMst();
        r->setQuestExtID(id);
        r->setSceneType(1);
        r->setSceneParam(area);
        r->setInfoType(1);
        r->setInfoParam(summoner);
        QuestExtMstList::shared()->addObject(id, r);
    };
    quest(1, "100", "1");
    quest(2, "300", "1");
    quest(3, "200", "2");
    engine::RefVector<AreaMst> worlds;
    const AreaMstList* list = AreaMstList::shared();
    list->MakeActiveAreaMstListOfWorld(worlds, 1);
    // The rows of summoner 1 name 100 and 300. They come out by display order, 300 with 2 before
    // 100 with 3, not in the order of the rows.
    EXPECT_EQ(idsOf(worlds), (std::vector<int>{300, 100}));
    list->MakeActiveAreaMstListOfWorld(worlds, 3);  // no rows: every world
    // The vector still held two worlds from the call before. They are not repeated, so this list
    // replaces the content, unlike the dungeon search, which appends.
    EXPECT_EQ(idsOf(worlds), (std::vector<int>{200, 300, 100}));
    // From here on the rows no longer limit the list: summoner 1 now gets 200 as well.
    tv2test::openHeroMeetsHeroine();
    list->MakeActiveAreaMstListOfWorld(worlds, 1);
    EXPECT_EQ(idsOf(worlds), (std::vector<int>{200, 300, 100}));
}

TEST_F(MasterAreaTables, MasksByAreaAndGimmicksById) {
    ASSERT_EQ(loadFromSource(AreaMaskMstList::shared(), "area_mask_mst.src.jsonl"), 0);
    const engine::RefVector<AreaMaskMst> masks = AreaMaskMstList::shared()->getListAtAreaID(110);
    ASSERT_EQ(masks.size(), 2u);
    EXPECT_EQ(masks.at(0)->getMaskID(), 1);
    EXPECT_EQ(masks.at(1)->getMaskID(), 3);
    EXPECT_EQ(masks.at(0)->getPos().x, 12);
    EXPECT_EQ(masks.at(0)->getPos().y, -4);
    EXPECT_EQ(masks.at(0)->getIdList(), (std::vector<int>{1101, 1102}));
    // The vector returned here is gone after this statement. The pointer stays usable because the
    // table itself still holds the mask.
    const AreaMaskMst* cloud = AreaMaskMstList::shared()->getListAtAreaID(100).front();
    EXPECT_EQ(cloud->getPos().x, 0);  // "12" has one piece
    // The id list of this mask is a single 0, not an empty list.
    EXPECT_EQ(cloud->getIdList(), (std::vector<int>{0}));
    EXPECT_TRUE(AreaMaskMstList::shared()->getListAtAreaID(7).empty());

    ASSERT_EQ(loadFromSource(GimmickMstList::shared(), "gimmick_mst.src.jsonl"), 0);
    GimmickMstList* gimmicks = GimmickMstList::shared();
    EXPECT_EQ(gimmicks->getCount(), 2);  // the row of id 0 is not kept
    // The argument is the gimmick's id and not a position: with two records, 2 still finds one and
    // 0 finds none.
    EXPECT_EQ(gimmicks->getObjectAtIndex(0), nullptr);
    ASSERT_NE(gimmicks->getObjectAtIndex(2), nullptr);
    // The parameter is kept as text. Read as a number it would lose its leading zero.
    EXPECT_EQ(gimmicks->getObjectAtIndex(2)->getGimmickParam2(), "0412");
    EXPECT_EQ(gimmicks->getObjectAtIndex(1)->getGimmickType(), 1);
    // A record with no id set is not kept either, so the count stays at 2.
    gimmicks->addObject(new GimmickMst());
    EXPECT_EQ(gimmicks->getCount(), 2);
}

}  // namespace
