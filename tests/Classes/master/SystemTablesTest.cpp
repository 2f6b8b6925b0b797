/*
 * Writes fixture rows as encoded table files, loads them through the tables' own loaders and
 * checks the records, searches and sorted lists that result. Most lookups return pointers into the
 * shared tables, so identity as well as content can be compared, and a later load or emptying
 * changes what they find. Reference counts and captured log text show what happens to rows a table
 * refuses. Switch conditions are shared between tables and outlive a test, so they are cleared on
 * the way out. The last test covers lists that are filled by hand and emptied by their readers.
 */
#include <string>
#include <vector>

#include "MasterFixture.h"
#include "base/Log.h"
#include "master/ColorMst.h"
#include "master/MstConditions.h"
#include "master/SystemMst.h"

namespace {

// The team level, title, first-time explanation, general event, icon and
// link tables, each loaded from its readable fixture source.
class MasterSystemTables : public MasterFixture {
protected:
    // The title test installs switch conditions that would otherwise still filter lists in later
    // tests. They are cleared before the base class does its own clean-up.
    void TearDown() override {
        MstSwitchConditions::set(nullptr, nullptr);
        MasterFixture::TearDown();
    }

    // Reads a readable source from the "full" fixture folder, joins its lines and passes them to
    // loadLines, whose result it returns. The checks inside are EXPECTs, so a bad source is
    // reported but the load still goes on.
    int loadFromSource(MstDataLoader* list, const std::string& sourceName) {
        mstfixture::Source source;
        std::string error;
        EXPECT_TRUE(mstfixture::readSource(mstfixture::fixtureDir("full") + "/" + sourceName, &source, &error))
            << error;
        // The source names the file it stands for, so a fixture paired with the wrong table is
        // noticed here.
        EXPECT_EQ(source.fileId, list->getMstFileName());
        std::string plain;
        for (const std::string& line : source.lines) plain += line + "\n";
        return loadLines(list, plain);
    }
    // Encodes the text with the table's own key and stores it under the name the table looks for,
    // then lets loadMst read it back. A test therefore runs through decoding and parsing too. The
    // result is 0 when the load succeeds.
    int loadLines(MstDataLoader* list, const std::string& plain) {
        writeEncoded(list->getMstFileName() + ".dat", plain, list->getMstFileKey());
        return list->loadMst();
    }
};

// Calls one getter on each record and keeps the order, so a whole list can be compared with a
// literal. T is deduced from the getter's return type.
template <class T, class F>
std::vector<T> collect(const std::vector<F*>& records, T (F::*get)() const) {
    std::vector<T> out;
    for (const F* r : records) out.push_back((r->*get)());
    return out;
}

// Text getters return a const reference. In collect, T would then become a reference type, which a
// vector cannot hold, so these need a version that copies into plain strings.
template <class F>
std::vector<std::string> collectText(const std::vector<F*>& records, const std::string& (F::*get)() const) {
    std::vector<std::string> out;
    for (const F* r : records) out.push_back((r->*get)());
    return out;
}

TEST_F(MasterSystemTables, TheGreatestTeamLevelOfAShuffledFile) {
    ASSERT_EQ(loadFromSource(TeamLvMstList::shared(), "team_lv_mst.src.jsonl"), 0);
    TeamLvMstList* list = TeamLvMstList::shared();
    ASSERT_EQ(list->count(), 99u);
    ASSERT_NE(list->getMaxTeamLvMst(), nullptr);
    // The rows are shuffled, so the greatest level has to be found by comparing rows and not by
    // taking the last one.
    EXPECT_EQ(list->getMaxTeamLvMst()->getLv(), 99);
    const TeamLvMst* fifty = list->getObject(50);
    ASSERT_NE(fifty, nullptr);
    EXPECT_EQ(fifty->getExp(), 25000);
    EXPECT_EQ(fifty->getActionPoint(), 70);
    EXPECT_EQ(fifty->getUnitCnt(), 100);
    EXPECT_EQ(fifty->getUnitExtMax(), 200);
    EXPECT_EQ(fifty->getFriendCnt(), 70);
    EXPECT_EQ(fifty->getFriendExtMax(), 50);
    EXPECT_EQ(fifty->getArmsCnt(), 150);
    EXPECT_EQ(fifty->getArmsExtMax(), 300);
    EXPECT_EQ(fifty->getItemFrame(), 80);
    EXPECT_EQ(fifty->getItemFrameExtMax(), 40);
    EXPECT_EQ(fifty->getSphereCnt(), 90);
    EXPECT_EQ(fifty->getSphereExtMax(), 60);
    EXPECT_EQ(list->getObject(100), nullptr);

    // Once emptied, the table must answer null for its greatest level and not point to a row that
    // has been removed.
    list->removeAllObjects();
    EXPECT_EQ(list->getMaxTeamLvMst(), nullptr);
}

TEST_F(MasterSystemTables, TitleZeroIsNotKeptAndTitlesAreFoundById) {
    ASSERT_EQ(loadFromSource(TitleMstList::shared(), "title_mst.src.jsonl"), 0);
    TitleMstList* list = TitleMstList::shared();
    EXPECT_EQ(list->getCount(), 4);
    ASSERT_NE(list->getObjectAtIndex(5), nullptr);
    EXPECT_EQ(list->getObjectAtIndex(5)->getName(), "Rookie");
    EXPECT_EQ(list->getObjectAtIndex(5)->getDescription(), "first title");
    // The lookup goes by title id despite its name, so 0 means title 0, which was not kept, and
    // not the first row.
    EXPECT_EQ(list->getObjectAtIndex(0), nullptr);
    EXPECT_EQ(list->getObjectAtIndex(12)->getOpenSwitchInfo(), "20");

    // Added by hand: id 0 is let go, anything else appended.
    const long before = engine::Ref::liveObjectCount();
    // A new title has id 0 until one is set, so this one is refused.
    list->addObject(new TitleMst());
    // A refused object may be waiting in the autorelease pool. Clearing the pool before counting
    // lets the live count return to its earlier value if nothing leaked.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(engine::Ref::liveObjectCount(), before);
    EXPECT_EQ(list->getCount(), 4);
    auto* extra = new TitleMst();
    extra->setId(40);
    list->addObject(extra);
    EXPECT_EQ(list->getCount(), 5);
    // The list hands back the very object that was added, not a copy.
    EXPECT_EQ(list->getObjectAtIndex(40), extra);
}

TEST_F(MasterSystemTables, TitlesOnOfferFollowTheSwitchesAndTheLengthClass) {
    ASSERT_EQ(loadFromSource(TitleMstList::shared(), "title_mst.src.jsonl"), 0);
    TitleMstList* list = TitleMstList::shared();
    // Without the player's switches: only unconditioned titles.
    EXPECT_EQ(collect(list->getObjectListAtSwicth(), &TitleMst::getId), (std::vector<int>{5, 3, 8}));
    // Switch 20 set, switch 7 set: title 12 is offered, title 8 hidden.
    ColorMstList::setSwitchConditions([](const std::string& need) { return need.empty() || need == "20"; },
                                      [](const std::string& hide) { return hide == "7"; });
    // Title 12 needs switch 20 and now appears between 5 and 3, its place in the table and not at
    // the end. Title 8 is hidden by switch 7. The conditions were set through the colour table,
    // yet they steer the titles too.
    EXPECT_EQ(collect(list->getObjectListAtSwicth(), &TitleMst::getId), (std::vector<int>{5, 12, 3}));
    // The length class narrows the titles on offer: of 5, 12 and 3, class 2 has 12 and 3, and
    // class 1 has 5.
    EXPECT_EQ(collect(list->getObjectListWithLength(2), &TitleMst::getId), (std::vector<int>{12, 3}));
    EXPECT_EQ(collect(list->getObjectListWithLength(1), &TitleMst::getId), (std::vector<int>{5}));
    EXPECT_TRUE(list->getObjectListWithLength(3).empty());
}

TEST_F(MasterSystemTables, ExplanationsOfAScreenByPriorityEqualOnesInFileOrder) {
    ASSERT_EQ(loadFromSource(FirstDescMstList::shared(), "first_desc_mst.src.jsonl"), 0);
    FirstDescMstList* list = FirstDescMstList::shared();
    const auto sorted = list->createListBySceneIDSortedPriority(30);
    // The highest priority comes first. home_c and home_d both have 5 and stay in file order.
    EXPECT_EQ(collect(sorted, &FirstDescMst::getPriority), (std::vector<int>{9, 5, 5, 1}));
    EXPECT_EQ(collectText(sorted, &FirstDescMst::getFirstDescId),
              (std::vector<std::string>{"home_b", "home_c", "home_d", "home_a"}));
    EXPECT_TRUE(list->createListBySceneIDSortedPriority(99).empty());

    // The sort leaves the table in file order.
    EXPECT_EQ(list->getObjectBySceneID(30)->getFirstDescId(), "home_a");
    EXPECT_EQ(list->getObjectBySceneID(99), nullptr);
    // Sorted lists hold the table's own rows, so the pointers are equal.
    EXPECT_EQ(list->getObjectByKey("home_c"), sorted[1]);
    EXPECT_EQ(list->getObjectByKey("nothing"), nullptr);
}

TEST_F(MasterSystemTables, ManyEqualPrioritiesKeepTheirFileOrder) {
    // Enough rows that an unstable sort would move equal ones.
    std::string plain;
    std::vector<std::string> expected;
    // Each third row gets priority 7, so 20 rows of 7 are mixed with 40 rows of 2.
    for (int i = 0; i < 60; ++i) {
        const int priority = i % 3 == 0 ? 7 : 2;
        plain += "{\"5XI73nmh\":\"d" + std::to_string(i) + "\",\"1BMQW4Xh\":\"30\",\"yu18xScw\":\"" +
                 std::to_string(priority) + "\"}\n";
    }
    // The expected order is d0, d3 up to d57 for priority 7, followed by d1, d2, d4 and so on for
    // priority 2.
    for (int p : {7, 2})
        for (int i = 0; i < 60; ++i)
            if ((i % 3 == 0 ? 7 : 2) == p) expected.push_back("d" + std::to_string(i));
    ASSERT_EQ(loadLines(FirstDescMstList::shared(), plain), 0);
    EXPECT_EQ(collectText(FirstDescMstList::shared()->createListBySceneIDSortedPriority(30),
                          &FirstDescMst::getFirstDescId),
              expected);
}

TEST_F(MasterSystemTables, EveryExplanationFieldIsRead) {
    ASSERT_EQ(loadFromSource(FirstDescMstList::shared(), "first_desc_mst.src.jsonl"), 0);
    FirstDescMstList* list = FirstDescMstList::shared();
    const FirstDescMst* a = list->getObjectByKey("home_a");
    const FirstDescMst* b = list->getObjectByKey("home_b");
    const FirstDescMst* arena = list->getObjectByKey("arena_a");
    ASSERT_TRUE(a && b && arena);
    EXPECT_EQ(a->getFirstDescName(), "Home basics");
    // The file names are one text in the row, split here into one entry for each page.
    EXPECT_EQ(a->getFileNames(), (std::vector<std::string>{"home_1.png", "home_2.png"}));
    EXPECT_EQ(b->getFileNames(), (std::vector<std::string>{""}));  // an empty text is one empty page
    EXPECT_EQ(a->getFileType(), 2);
    EXPECT_EQ(arena->getFileType(), 1);  // not in the row: the default
    EXPECT_EQ(b->getSceneParam(), "2");
    EXPECT_EQ(a->getOpenSwitchInfo(), "3");
    EXPECT_EQ(arena->getNeedSwitchInfo(), "20");
    EXPECT_EQ(arena->getScheduleId(), 300);
    EXPECT_EQ(a->getDescription(), "How the home works");
    EXPECT_TRUE(a->isEnableHelpButton());
    EXPECT_FALSE(b->isEnableHelpButton());
    EXPECT_EQ(a->getTiming(), FirstDescMst::Timing::ON_VISIBLE);
    EXPECT_EQ(b->getTiming(), FirstDescMst::Timing::ON_INITIALIZE);

    // A record made by create() starts with the same default file type as a row that leaves it
    // out.
    FirstDescMst* made = FirstDescMst::create();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getFileType(), 1);
    EXPECT_EQ(made->getReferenceCount(), 1u);  // owned by the pool until retained
}

TEST_F(MasterSystemTables, TheSmallestPriorityWinsAndATieGoesToTheSmallestId) {
    ASSERT_EQ(loadFromSource(GeneralEventMstList::shared(), "general_event_mst.src.jsonl"), 0);
    GeneralEventMstList* list = GeneralEventMstList::shared();
    ASSERT_NE(list->searchHomeBgEvent(), nullptr);
    // Each named search looks only at events of its own type, so a background event never competes
    // with a music event.
    EXPECT_EQ(list->searchHomeBgEvent()->getEventId(), 2);
    EXPECT_EQ(list->searchHomeBgEvent()->getValue(), "102");
    EXPECT_EQ(list->searchHomeBgEvent()->getScheduleId(), 301);
    ASSERT_NE(list->searchHomeBgmEvent(), nullptr);
    EXPECT_EQ(list->searchHomeBgmEvent()->getEventId(), 4);  // events 9 and 4 tie at priority 1
    ASSERT_NE(list->searchMixGreatSuccessEvent(), nullptr);
    EXPECT_EQ(list->searchMixGreatSuccessEvent()->getEventId(), 20);
    // No event of type 5 is filed, and the search gives null.
    EXPECT_EQ(list->searchEvent(5), nullptr);

    // Ties of many events, whatever the order they were filed in.
    for (int first : {7, 3, 11}) {
        SCOPED_TRACE(first);
        // Without emptying, the ids of earlier passes would still compete: in the third pass the 3
        // of the second would beat 11.
        list->removeAllObjects();
        // With 7 the ids are 7, 93, 50 and 60, all at priority 4, so only the id can decide and 7
        // wins.
        for (int id : {first, 100 - first, 50, 60}) {
            auto* e = new GeneralEventMst();
            e->setEventId(id);
            e->setEventType(GeneralEventMst::HOME_BGM);
            e->setPriority(4);
            list->addObject(id, e);
        }
        EXPECT_EQ(list->searchHomeBgmEvent()->getEventId(), first);
    }
    // A row without a type is a home background.
    ASSERT_EQ(loadLines(list, "{\"v80VfcXr\":\"5\",\"yu18xScw\":\"0\"}\n"), 0);
    // The load has replaced the music events, and the single row names no type, so it is found
    // under the default one.
    ASSERT_NE(list->searchHomeBgEvent(), nullptr);
    EXPECT_EQ(list->searchHomeBgEvent()->getEventId(), 5);
}

TEST_F(MasterSystemTables, IconsById) {
    ASSERT_EQ(loadFromSource(IconMstList::shared(), "icon_mst.src.jsonl"), 0);
    IconMstList* list = IconMstList::shared();
    EXPECT_EQ(list->count(), 2u);
    ASSERT_NE(list->getObject(12), nullptr);
    EXPECT_EQ(list->getObject(12)->getImageName(), "icon_arena.png");
    EXPECT_EQ(list->getObject(1)->getTitle(), "potion");
    // The two icons have ids 1 and 12, so 2 is an unknown id even though the table holds two rows.
    EXPECT_EQ(list->getObject(2), nullptr);
}

TEST_F(MasterSystemTables, LinksWithoutAnAddressAreNotKept) {
    // Addresses are judged while the table loads, so the capture has to start before it.
    engine::LogCapture log;
    ASSERT_EQ(loadFromSource(UrlMstList::shared(), "url_mst.src.jsonl"), 0);
    UrlMstList* list = UrlMstList::shared();
    EXPECT_EQ(list->getCount(), 4);
    EXPECT_EQ(list->getMstByUrlKey("WEBVIEW_TITLE_HELP"), nullptr);
    // The named getter and the lookup by key agree that the help row was dropped.
    EXPECT_EQ(list->getHelp(), nullptr);
    ASSERT_NE(list->getOfficialHp(), nullptr);
    const UrlMst* hp = list->getOfficialHp();
    EXPECT_EQ(hp->getTitle(), "Official site");
    EXPECT_EQ(hp->getOpenType(), "2");
    EXPECT_EQ(hp->getUrl(), "http://example.test/");
    EXPECT_EQ(hp->getParamList(), (std::vector<std::string>{"lang", "os"}));
    EXPECT_EQ(hp->getEncodeType(), "1");
    // An empty piece between two commas stays as an empty parameter, so "code" keeps its place as
    // the third one.
    EXPECT_EQ(list->getFriendInvite()->getParamList(), (std::vector<std::string>{"user_id", "", "code"}));
    EXPECT_EQ(list->getTeamObServiceNormal()->getParamList(), (std::vector<std::string>{""}));

    // The refused scheme is named once, by its key and scheme only.
    EXPECT_TRUE(log.contains("BROWSER_TRANSFER_INFO"));
    EXPECT_TRUE(log.contains("\"intent\""));
    // The refused address carries a token after its scheme. The token must not reach the log,
    // although the row itself keeps the full address.
    EXPECT_FALSE(log.contains("secret"));
    EXPECT_FALSE(log.contains("WEBVIEW_FRIEND_INVITE"));  // relative: opened on the game server
    EXPECT_FALSE(log.contains("BROWSER_OFFICIAL_HP"));
    EXPECT_EQ(list->getTransferInfo()->getUrl(), "intent://transfer?token=secret");  // kept as given

    const long before = engine::Ref::liveObjectCount();
    // A link made by hand has no address and is refused as in a load. The pool is cleared before
    // the live objects are counted.
    list->addObject(new UrlMst());
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(engine::Ref::liveObjectCount(), before);
    EXPECT_EQ(list->getCount(), 4);
}

// Pairs a getter of the link table with the key it is expected to look up.
struct LinkGetter {
    UrlMst* (UrlMstList::*get)() const;
    const char* key;
};

TEST_F(MasterSystemTables, EachFixedLinkGetterLooksUpItsKey) {
    // The pairs are expanded from the macro that lists the links, so an added link enters the
    // check without a new line here. The count of 16 below then has to follow.
    const LinkGetter getters[] = {
#define TV2_LINK_ROW(name, key) {&UrlMstList::name, key},
        TV2_URL_MST_LINKS(TV2_LINK_ROW)
#undef TV2_LINK_ROW
    };
    ASSERT_EQ(sizeof(getters) / sizeof(getters[0]), 16u);
    std::string plain;
    // Each address ends in its own key, so a getter that looked up another link's key would return
    // a different address.
    for (const auto& g : getters)
        plain += std::string("{\"k8SZhQ0H\":\"") + g.key + "\",\"jsRoN50z\":\"https://x.test/" + g.key + "\"}\n";
    ASSERT_EQ(loadLines(UrlMstList::shared(), plain), 0);
    UrlMstList* list = UrlMstList::shared();
    for (const auto& g : getters) {
        SCOPED_TRACE(g.key);
        const UrlMst* link = (list->*g.get)();
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->getUrl(), std::string("https://x.test/") + g.key);
    }
    // The rows above are made from the macro's own keys. These literals pin the first, ninth and
    // last key to a fixed spelling and place.
    EXPECT_EQ(std::string(getters[0].key), "WEBVIEW_TITLE_TEAM_OF_SERVICE");
    EXPECT_EQ(std::string(getters[8].key), "WEBVIEW_ACCOUNT_VQ1_LINK");
    EXPECT_EQ(std::string(getters[15].key), "BROWSER_APPLI_DL_URL_ANDROID");
}

TEST_F(MasterSystemTables, ALoadReplacesTheTable) {
    ASSERT_EQ(loadFromSource(TitleMstList::shared(), "title_mst.src.jsonl"), 0);
    ASSERT_EQ(loadLines(TitleMstList::shared(), "{\"oebg75U2\":\"77\"}\n"), 0);
    // Four titles were loaded before, and only title 77 is left.
    EXPECT_EQ(TitleMstList::shared()->getCount(), 1);
    ASSERT_EQ(loadFromSource(FirstDescMstList::shared(), "first_desc_mst.src.jsonl"), 0);
    ASSERT_EQ(loadLines(FirstDescMstList::shared(), "{\"5XI73nmh\":\"x\"}\n"), 0);
    EXPECT_EQ(FirstDescMstList::shared()->getCount(), 1);
}

TEST_F(MasterSystemTables, TheScheduleListsAreEmptiedByTheirReadersAndNotRegistered) {
    // Each list gets one record by hand, so that there is something for its reader to remove.
    auto* s = new ScheduleMst();
    ScheduleMstList::shared()->addObject(s);
    auto* t = new ScheduleTableMst();
    ScheduleTableMstList::shared()->addObject(t);
    picojson::value group;
    picojson::parse(group, R"([{"a":"1"}])");
    auto* r1 = new ScheduleMstResponse();
    // The group holds a row, and parse succeeds, yet the counts below are 0: the old record is
    // removed and the new row is not filed.
    EXPECT_TRUE(r1->parse(group));
    r1->release();
    auto* r2 = new ScheduleTableMstResponse();
    EXPECT_TRUE(r2->parse(group));
    r2->release();
    EXPECT_EQ(ScheduleMstList::shared()->count(), 0u);
    EXPECT_EQ(ScheduleTableMstList::shared()->count(), 0u);
    for (const auto& entry : DataMstManager::registrationTable()) {
        // EXPECT_STRNE compares the characters. A plain comparison of the pointers would pass even
        // for equal names.
        EXPECT_STRNE(entry.mstName, "F_SCHEDULE_MST");
        EXPECT_STRNE(entry.mstName, "F_SCHEDULE_TABLE_MST");
    }
}

}  // namespace
