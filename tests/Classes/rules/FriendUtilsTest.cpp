// The friend lists' order and filter and the helper lists of the mission
// preparation, over fixture players, offers, unit and arms rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameSwitches.h"
#include "RulesFixture.h"
#include "base/AutoreleasePool.h"
#include "common/CommonUtils.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "player/FriendInfo.h"
#include "player/FriendSortInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UnitSortInfo.h"
#include "player/UserInfo.h"
#include "rules/FriendUtils.h"
#include "ui/TextManager.h"

namespace {

using FriendList = FriendUtils::FriendList;
using ReinList = FriendUtils::ReinList;
using FriendReinList = FriendUtils::FriendReinList;
using Ids = std::vector<std::string>;

// The settings are shared singletons that outlive a test, so a flag or key left by one test would
// change the lists of the next. An empty filter map, key 0 and order 0 are the ground state from
// which each test starts.
void resetSettings(SortInfoBase* s) {
    s->setFilterState(std::map<int, bool>{});
    s->setSortState(0);
    s->setOrderFlg(0);
}

// Builds a new map from the given flags and replaces the whole state, so flags of an earlier call
// do not add up: {2} followed by {1} leaves 1 alone on. A flag that is on hides what it names; an
// empty list hides nothing.
void flagsOn(SortInfoBase* s, std::initializer_list<int> flags) {
    std::map<int, bool> state;
    for (int f : flags) state[f] = true;
    s->setFilterState(state);
}

// Base of all tests here. It puts the shared settings into a known state around each test and
// offers builders for players, offers, candidates and master rows. The builders fill plain
// defaults first and then run the test's edit, so a test spells out just the values it is about.
class FriendUtilsTest : public RulesFixture {
protected:
    // The base goes first, so that the settings are reset in a world already set up.
    void SetUp() override {
        RulesFixture::SetUp();
        for (SortInfoBase* s : settings()) resetSettings(s);
    }
    // Runs in the reverse order of SetUp: settings and autoreleased objects are dealt with while
    // the base fixture still stands, and the base is taken down last.
    void TearDown() override {
        for (SortInfoBase* s : settings()) resetSettings(s);
        engine::AutoreleasePool::getInstance()->clear();
        RulesFixture::TearDown();
    }
    // Three separate settings: FriendSortInfo drives the friend list, ReinforcementSortInfo the
    // helper sorts and filters called without key and order, and UnitStatusSortInfo the joined
    // lists of getReinforcementList and getFriendReinList. A test that sets the wrong one sees no
    // effect.
    static std::vector<SortInfoBase*> settings() {
        return {FriendSortInfo::shared(), ReinforcementSortInfo::shared(), UnitStatusSortInfo::shared()};
    }

    // A player of the friend list: friend type 1, friend id the user id's
    // number, level 10; not in any store.
    static engine::RefPtr<FriendInfo> player(const std::string& userId,
                                             const std::function<void(FriendInfo&)>& edit = {}) {
        engine::RefPtr<FriendInfo> f = engine::adoptRef(new FriendInfo());
        f->setUserID(userId);
        // "u7" gets friend id "7". The id must not be empty, since substr(1) would throw; names
        // such as "fav" give a friend id that is no number, which is fine where no tie comes down
        // to it.
        f->setFriendID(userId.substr(1));
        f->setFriendType(FriendInfo::kTypeFriend);
        f->setTeamLv(10);
        // Runs after the defaults so that it can override them. The test for emptiness is needed
        // because calling an empty std::function throws.
        if (edit) edit(*f);
        return f;
    }
    // The same held by FriendInfoList.
    static FriendInfo* storedPlayer(const std::string& userId, const std::function<void(FriendInfo&)>& edit = {}) {
        engine::RefPtr<FriendInfo> f = player(userId, edit);
        // The local RefPtr gives up its own count on return. This extra one stays behind for the
        // list and keeps the returned raw pointer usable.
        f->retain();
        FriendInfoList::shared()->addObject(f.get());
        return f.get();
    }
    // Tests pass temporaries whose RefPtrs are gone after the statement, so from then on the
    // players live by the references the returned list holds.
    static FriendList listOf(const std::vector<engine::RefPtr<FriendInfo>>& players) {
        FriendList list;
        for (const auto& p : players) list.pushBack(p.get());
        return list;
    }
    // Keeps the list's order, so one comparison checks both who is in the list and in which
    // sequence.
    static Ids userIds(const FriendList& list) {
        Ids out;
        for (FriendInfo* f : list) out.push_back(f->getUserID());
        return out;
    }

    // A helper at level 1 held by its store.
    template <class R, class Store>
    static R* addHelper(Store* store, const std::string& userId, const std::string& userUnitId, int unitId,
                        const std::function<void(R&)>& edit) {
        // No RefPtr owns the new object here, so unlike storedPlayer there is no count to add
        // before the store gets it.
        auto* r = new R();
        r->setUserID(userId);
        r->setUserUnitID(userUnitId);
        r->setUnitID(unitId);
        r->setUnitLv(1);
        if (edit) edit(*r);
        // Added after the edit, so the store gets the helper with its final values.
        store->addObject(r);
        return r;
    }
    // An offer of the friends' store.
    static FriendReinforcementInfo* offer(const std::string& userId, const std::string& userUnitId, int unitId,
                                          const std::function<void(FriendReinforcementInfo&)>& edit = {}) {
        // The user unit id decides what a helper is: "-1" is the hero and "-2" the heroine, whose
        // unit id then names an arms row; a positive one such as "7" is an ordinary unit with a
        // unit row.
        return addHelper(FriendReinforcementInfoList::shared(), userId, userUnitId, unitId, edit);
    }
    // A helper of the mission's store.
    static ReinforcementInfo* candidate(const std::string& userId, const std::string& userUnitId, int unitId,
                                        const std::function<void(ReinforcementInfo&)>& edit = {}) {
        return addHelper(ReinforcementInfoList::shared(), userId, userUnitId, unitId, edit);
    }
    // Kind 0, summoner 3 and maximum level 80 unless edited.
    static ArmsMst* arms(int id, const std::function<void(ArmsMst&)>& edit = {}) {
        auto* row = new ArmsMst();
        row->setArmsID(id);
        // The level limit that flags 23 and 24 compare a helper's level with.
        row->setMaxLv(80);
        // Any summoner other than 1 and 2 counts as sex 0 in the helper filter, whatever sex the
        // offer carries.
        row->setSummonerID(3);
        if (edit) edit(*row);
        // The row is filed under the id passed in, so an edit that changed the row's own arms id
        // would not move it.
        ArmsMstList::shared()->addObject(id, row);
        return row;
    }
    static UnitMst* unit(int id, const std::function<void(UnitMst&)>& edit = {}) {
        auto* row = new UnitMst();
        // The list is given no separate key below, so the row has to carry its id before it is
        // added.
        row->setUnitID(id);
        row->setMaxLv(80);
        if (edit) edit(*row);
        UnitMstList::shared()->addObject(row);
        return row;
    }
    template <class R>
    static Ids keys(const engine::RefVector<R>& list) {
        // Joins both ids, as in "pal/-1", because one user can offer several helpers and the user
        // id alone would not tell them apart.
        Ids out;
        for (R* r : list) out.push_back(r->getUserID() + "/" + r->getUserUnitID());
        return out;
    }
};

// --- friend order ---------------------------------------------------------------------

TEST_F(FriendUtilsTest, EachFriendKeyGivesItsValue) {
    // Each field gets a different number, so a key that read the wrong field would show up.
    const auto f = player("u7", [](FriendInfo& i) {
        i.setFriendType(2);
        i.setLastLoginDate(300);
        i.setFollowerNum(44);
        i.setTeamLv(55);
        i.setReqTime("2026-03-04 05:06:07");
    });
    // The expected value comes from the same converter, so it holds in any time zone. The
    // assertion after it matters for that reason: if the text failed to parse, both sides could
    // agree on an error value and the check would prove nothing.
    const int32_t requested = static_cast<int32_t>(CommonUtils::convertToTime("2026-03-04 05:06:07"));
    ASSERT_GT(requested, 0);
    // Key 1 gives the login value negated: 300 becomes -300, so that a smaller, more recent value
    // ranks higher. Keys outside 0 to 4 give 0, which makes all players equal.
    const std::map<int, int32_t> friendValues = {{0, 2}, {1, -300}, {2, 44}, {3, 55}, {4, requested}, {5, 0}, {-1, 0}};
    for (auto [key, value] : friendValues) EXPECT_EQ(FriendUtils::getSortFriendValue(key, f.get()), value) << key;
    // The random search has its own numbering: without the friend type its keys 0 to 2 match the
    // friend list's 1 to 3, and there is no request time, so 3 and 4 already give 0.
    const std::map<int, int32_t> searchValues = {{0, -300}, {1, 44}, {2, 55}, {3, 0}, {4, 0}};
    for (auto [key, value] : searchValues)
        EXPECT_EQ(FriendUtils::getSortRandomSearchFriendValue(key, f.get()), value) << key;
}

// Sorts by key 3, the team level, which is 10 for both players, so the tie rules alone decide.
// Each case makes the earlier rules equal and lets one rule speak.
TEST_F(FriendUtilsTest, FriendTiesGoToRecencyThenHelperLevelThenFriendIdAsANumber) {
    struct Case {
        const char* name;
        std::function<void(FriendInfo&)> a, b;
        // Level 0 stands for making no offer at all.
        int helperLvA, helperLvB;
        const char* first;
    };
    auto login = [](int seconds) { return [seconds](FriendInfo& i) { i.setLastLoginDate(seconds); }; };
    // The login value counts upward with age, so 10 beats 100. In the last case text order would
    // put "20" before "3"; compared as numbers, 3 is smaller and u2 comes first.
    const Case cases[] = {
        {"the more recent login", login(100), login(10), 0, 0, "u2"},
        {"the lower helper level", login(10), login(10), 30, 20, "u2"},
        {"no helper is level 0", login(10), login(10), 0, 5, "u1"},
        {"the smaller friend id as a number", [](FriendInfo& i) { i.setFriendID("20"); },
         [](FriendInfo& i) { i.setFriendID("3"); }, 0, 0, "u2"},
    };
    for (const Case& c : cases) {
        // Offers of the case before would still count: u1's level 30 would decide a case meant to
        // have no helpers.
        FriendReinforcementInfoList::shared()->removeAllObjects();
        if (c.helperLvA) offer("u1", "-1", 500, [&c](FriendReinforcementInfo& r) { r.setUnitLv(c.helperLvA); });
        if (c.helperLvB) offer("u2", "-1", 500, [&c](FriendReinforcementInfo& r) { r.setUnitLv(c.helperLvB); });
        const FriendList list = listOf({player("u1", c.a), player("u2", c.b)});
        // The order flag turns the primary value alone. The tie rules run the same way in both
        // directions, so the same player is first for 0 and 1.
        for (int order : {0, 1}) {
            const FriendList sorted = FriendUtils::sortFriendList(list, 3, order);
            ASSERT_EQ(sorted.size(), 2u);
            EXPECT_EQ(sorted.at(0)->getUserID(), c.first) << c.name << " order " << order;
        }
    }
}

// Order 1 is descending and gives levels 9, 5, 1; order 0 gives 1, 5, 9. Here the values differ,
// so no tie rule is reached.
TEST_F(FriendUtilsTest, ThePrimaryValueDecidesFirstInEitherDirection) {
    auto lv = [](int v) { return [v](FriendInfo& i) { i.setTeamLv(v); }; };
    // The most recent login loses to the value.
    const FriendList list = listOf({player("u1", lv(5)), player("u2", lv(9)), player("u3", [](FriendInfo& i) {
                                        i.setTeamLv(1);
                                        // The lowest value of the three and so the most recent
                                        // login; if recency were looked at first, u3 would lead in
                                        // both directions.
                                        i.setLastLoginDate(-50);
                                    })});
    EXPECT_EQ(userIds(FriendUtils::sortFriendList(list, 3, 1)), (Ids{"u2", "u1", "u3"}));
    EXPECT_EQ(userIds(FriendUtils::sortFriendList(list, 3, 0)), (Ids{"u3", "u1", "u2"}));
}

// The key is a signed number of seconds and an empty text gives -1, which is below the time of
// either dated request. Ascending therefore runs u2 with -1, u3 at the end of 2025, u1 in 2026;
// descending is the exact reverse.
TEST_F(FriendUtilsTest, RequestTimeOrdersAsUnixTimeAndAMissingTimeComesFirstAscending) {
    auto req = [](const char* t) { return [t](FriendInfo& i) { i.setReqTime(t); }; };
    const FriendList list = listOf({player("u1", req("2026-01-02 00:00:00")), player("u2", req("")),
                                    player("u3", req("2025-12-31 23:59:59"))});
    EXPECT_EQ(FriendUtils::getSortFriendValue(4, list.at(1)), -1);
    EXPECT_EQ(userIds(FriendUtils::sortFriendList(list, 4, 0)), (Ids{"u2", "u3", "u1"}));
    EXPECT_EQ(userIds(FriendUtils::sortFriendList(list, 4, 1)), (Ids{"u1", "u3", "u2"}));
}

TEST_F(FriendUtilsTest, RandomSearchOrderIgnoresRecencyAndIsNeverFiltered) {
    // Helper levels and logins point in opposite directions for these two: u1 has the more recent
    // login, 1 against 900, but the higher helper level, 40 against 20. With recency ignored, u2
    // must come before u1.
    offer("u1", "-1", 500, [](FriendReinforcementInfo& r) { r.setUnitLv(40); });
    offer("u2", "-1", 500, [](FriendReinforcementInfo& r) { r.setUnitLv(20); });
    arms(500);
    const FriendList list = listOf({player("u1", [](FriendInfo& i) { i.setLastLoginDate(1); }),
                                    player("u2", [](FriendInfo& i) { i.setLastLoginDate(900); }),
                                    player("u3", [](FriendInfo& i) { i.setFriendID("2"); }),
                                    player("u4", [](FriendInfo& i) { i.setTeamLv(99); })});
    // Key 2 is the team level: u4 apart; u3 without a helper (level 0),
    // then the lower helper level u2, then u1.
    EXPECT_EQ(userIds(FriendUtils::sortRandomSearchFriendList(list, 2, 1)), (Ids{"u4", "u3", "u2", "u1"}));
    EXPECT_EQ(userIds(FriendUtils::sortRandomSearchFriendList(list, 2, 0)), (Ids{"u3", "u2", "u1", "u4"}));
    // The form without key and order reads these settings and has to give the same result as the
    // explicit call with 2 and 0 above.
    FriendSortInfo::shared()->setSortState(2);
    FriendSortInfo::shared()->setOrderFlg(0);
    // Flag 40 hides helpers of players who are no favourites, here u1 and u2. The random search
    // pays no heed to it. In the friend list key 2 is the follower number, equal for all, so u3
    // and u4 end up in friend id order, 2 before 4.
    flagsOn(FriendSortInfo::shared(), {40});
    EXPECT_EQ(userIds(FriendUtils::sortRandomSearchFriendList(list)), (Ids{"u3", "u2", "u1", "u4"}));
    // The friend list's own form filters: only the players without a helper stay.
    EXPECT_EQ(userIds(FriendUtils::sortFriendList(list)), (Ids{"u3", "u4"}));
}

TEST_F(FriendUtilsTest, OrderFlagTwoKeepsTheListOrderInEverySort) {
    // Levels 10, 50 and 1 in this sequence are neither ascending nor descending, so a sort that
    // did run would be noticed.
    const FriendList friends = listOf({player("u3"), player("u1", [](FriendInfo& i) { i.setTeamLv(50); }),
                                       player("u2", [](FriendInfo& i) { i.setTeamLv(1); })});
    EXPECT_EQ(userIds(FriendUtils::sortFriendList(friends, 3, 2)), (Ids{"u3", "u1", "u2"}));
    EXPECT_EQ(userIds(FriendUtils::sortRandomSearchFriendList(friends, 2, 2)), (Ids{"u3", "u1", "u2"}));
    // The helper sorts leave out helpers without a master row, so the lists would come back empty
    // without this unit.
    unit(100);
    ReinList helpers;
    FriendReinList friendHelpers;
    for (const char* id : {"u3", "u1", "u2"}) {
        // The digit of the id is the level: "u3" gets 3. Input order is therefore levels 3, 1, 2,
        // again unsorted both ways.
        helpers.pushBack(candidate(id, "9", 100, [id](ReinforcementInfo& r) { r.setUnitLv(id[1] - '0'); }));
        friendHelpers.pushBack(offer(id, "9", 100, [id](FriendReinforcementInfo& r) { r.setUnitLv(id[1] - '0'); }));
    }
    EXPECT_EQ(keys(FriendUtils::sortReinforcementList(helpers, 2, 2)), (Ids{"u3/9", "u1/9", "u2/9"}));
    EXPECT_EQ(keys(FriendUtils::sortFriendReinList(friendHelpers, 2, 2)), (Ids{"u3/9", "u1/9", "u2/9"}));
    // The same lists with order 1 and 0 do get sorted, which shows that flag 2 and not some
    // equality of the levels kept the order above.
    EXPECT_EQ(keys(FriendUtils::sortReinforcementList(helpers, 2, 1)), (Ids{"u3/9", "u2/9", "u1/9"}));
    EXPECT_EQ(keys(FriendUtils::sortFriendReinList(friendHelpers, 2, 0)), (Ids{"u1/9", "u2/9", "u3/9"}));
}

TEST_F(FriendUtilsTest, LabelsNameTheKeys) {
    // The test brings its own texts as "key,text" lines, so the labels checked do not depend on
    // the game's text data. Keys 6 and -1 have no label and give an empty string.
    TextManager::shared()->addLines({"FRIEND_SORT_ENTRY,Entry", "FRIEND_SORT_LEVEL,Level", "FRIEND_SORT_ELEMENT,Element",
                                     "FRIEND_SORT_COMMENT,Comment", "FRIEND_SORT_TIME,Time",
                                     "FRIEND_SORT_FRIEND,Friend"});
    const std::map<int, std::string> cases = {{0, "Entry"}, {1, "Level"},  {2, "Element"}, {3, "Comment"},
                                              {4, "Time"},  {5, "Friend"}, {6, ""},        {-1, ""}};
    for (const auto& [key, text] : cases) EXPECT_EQ(FriendUtils::getSortLabelStr(key), text) << key;
    // Without an argument the label follows the stored sort key, here 4.
    FriendSortInfo::shared()->setSortState(4);
    EXPECT_EQ(FriendUtils::getSortLabelStr(), "Time");
}

// --- friend filter -------------------------------------------------------------------

TEST_F(FriendUtilsTest, EachFriendFlagHidesTheHelpersItNames) {
    // One row describes a single player u1 with one hero offer. The arms edit shapes the master
    // row, level and sex belong to the offer, and the favourite mark belongs to the player.
    struct Case {
        std::initializer_list<int> flags;
        std::function<void(ArmsMst&)> arms;
        int level;
        int sex;
        int favourite;
        bool shown;
    };
    auto element = [](int e) { return [e](ArmsMst& a) { a.setElement(e); }; };
    auto rare = [](int r) { return [r](ArmsMst& a) { a.setRare(r); }; };
    auto kind = [](int k) { return [k](ArmsMst& a) { a.setKind(k); }; };
    // An edit that changes nothing, for rows whose flag does not look at element, rarity or kind.
    const std::function<void(ArmsMst&)> plain = [](ArmsMst&) {};
    // Flags 1 to 5 each match one element, but 6 covers elements 6 and 7. Likewise 12 covers
    // rarity 5 and up, while 11 is rarity 4 alone. Kinds are crossed: 14 hides kind 2 and 15 hides
    // kind 1. Flag 23 hides a helper at the maximum level of 80, 24 one below it, so 79 and 80
    // test the border. The row without flags shows that nothing is hidden by default.
    const Case cases[] = {
        {{1}, element(1), 1, 0, 0, false},  {{5}, element(5), 1, 0, 0, false}, {{5}, element(4), 1, 0, 0, true},
        {{6}, element(6), 1, 0, 0, false},  {{6}, element(7), 1, 0, 0, false}, {{5}, element(7), 1, 0, 0, true},
        {{8}, rare(1), 1, 0, 0, false},     {{11}, rare(4), 1, 0, 0, false},   {{12}, rare(4), 1, 0, 0, true},
        {{12}, rare(5), 1, 0, 0, false},    {{12}, rare(7), 1, 0, 0, false},   {{11}, rare(7), 1, 0, 0, true},
        {{13}, kind(0), 1, 0, 0, false},    {{15}, kind(1), 1, 0, 0, false},   {{14}, kind(2), 1, 0, 0, false},
        {{14}, kind(1), 1, 0, 0, true},     {{15}, kind(2), 1, 0, 0, true},    {{16}, kind(3), 1, 0, 0, false},
        {{23}, plain, 80, 0, 0, false},     {{23}, plain, 79, 0, 0, true},     {{24}, plain, 79, 0, 0, false},
        {{24}, plain, 80, 0, 0, true},      {{39}, plain, 1, 0, 1, false},     {{39}, plain, 1, 0, 0, true},
        {{40}, plain, 1, 0, 0, false},      {{40}, plain, 1, 0, 1, true},      {{27}, plain, 1, 0, 0, false},
        {{28}, plain, 1, 1, 0, false},      {{29}, plain, 1, 2, 0, false},     {{28}, plain, 1, 2, 0, true},
        {{}, element(6), 80, 1, 1, true},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const Case& c = cases[i];
        // Each round uses arms id 500 and user u1 again, so the row and the offer of the round
        // before must go first.
        ArmsMstList::shared()->removeAllObjects();
        FriendReinforcementInfoList::shared()->removeAllObjects();
        arms(500, c.arms);
        offer("u1", "-1", 500, [&c](FriendReinforcementInfo& r) {
            r.setUnitLv(c.level);
            r.setSummonerSex(c.sex);
        });
        // The index printed on a failure is the only hint to the row of the table, counted from 0
        // in reading order.
        flagsOn(FriendSortInfo::shared(), c.flags);
        const FriendList list =
            listOf({player("u1", [&c](FriendInfo& f) { f.setFavorite(c.favourite); }), player("u2")});
        // u2 has no summoner helper and is never hidden.
        EXPECT_EQ(userIds(FriendUtils::filterFriendList(list)), c.shown ? (Ids{"u1", "u2"}) : (Ids{"u2"})) << i;
    }
}

TEST_F(FriendUtilsTest, FavouriteFlagsKeepOnlyFavouritesOrOnlyPlayersWithoutHelpers) {
    arms(500);
    for (const char* id : {"u1", "u2"}) offer(id, "-1", 500);
    // The four players cover every mix of favourite and helper: u1 has both, u2 a helper only, u3
    // neither, u4 the mark only.
    const FriendList list = listOf({player("u1", [](FriendInfo& f) { f.setFavorite(1); }), player("u2"),
                                    player("u3"), player("u4", [](FriendInfo& f) { f.setFavorite(1); })});
    flagsOn(FriendSortInfo::shared(), {40});
    EXPECT_EQ(userIds(FriendUtils::filterFriendList(list)), (Ids{"u1", "u3", "u4"}));
    // 39 hides u1 as a favourite and 40 hides u2 as none. Together they hide everyone with a hero
    // helper, and the mark no longer matters for u3 and u4, who have none.
    flagsOn(FriendSortInfo::shared(), {39, 40});
    EXPECT_EQ(userIds(FriendUtils::filterFriendList(list)), (Ids{"u3", "u4"}));
}

TEST_F(FriendUtilsTest, TheHeroOfferIsTheSummonerHelperElseTheHeroines) {
    arms(501, [](ArmsMst& a) { a.setElement(1); });
    arms(502, [](ArmsMst& a) { a.setElement(2); });
    // The heroine is added before the hero on purpose of the check: taking the first offer found
    // would give 502 for u1, while the rule that "-1" goes before "-2" gives 501.
    offer("u1", "-2", 502);
    offer("u1", "-1", 501);
    offer("u2", "-2", 502);
    // An ordinary unit does not count as a summoner helper, so u3 yields null and passes both
    // element filters below.
    offer("u3", "7", 501);
    EXPECT_EQ(FriendUtils::getSummonerHelper("u1")->getUnitID(), 501);
    EXPECT_EQ(FriendUtils::getSummonerHelper("u2")->getUnitID(), 502);
    EXPECT_EQ(FriendUtils::getSummonerHelper("u3"), nullptr);
    const FriendList list = listOf({player("u1"), player("u2"), player("u3")});
    // Shows that the filter judges the same offer that getSummonerHelper picks: flag 2 catches
    // u2's heroine of element 2 but not u1, whose heroine has that element too but stands behind
    // the hero.
    flagsOn(FriendSortInfo::shared(), {2});
    EXPECT_EQ(userIds(FriendUtils::filterFriendList(list)), (Ids{"u1", "u3"}));
    flagsOn(FriendSortInfo::shared(), {1});
    EXPECT_EQ(userIds(FriendUtils::filterFriendList(list)), (Ids{"u2", "u3"}));
}

// A helper whose arms id has no row: the flags that read the row pass it by,
// those that read the player or the offer still apply.
TEST_F(FriendUtilsTest, AHelperWithoutArmsRowIsJudgedOnlyByFavouriteAndSex) {
    offer("u1", "-1", 999, [](FriendReinforcementInfo& r) {
        r.setUnitLv(80);
        r.setSummonerSex(1);
    });
    const FriendList list = listOf({player("u1")});
    struct Case {
        std::initializer_list<int> flags;
        bool shown;
    };
    // With no row there is no element, rarity, kind or maximum level to compare, so even level 80
    // is hidden by neither 23 nor 24. The player is no favourite, which 40 catches, and the
    // offer's sex is 1, which 28 catches.
    const Case cases[] = {{{1, 2, 3, 4, 5, 6}, true}, {{8, 9, 10, 11, 12}, true}, {{13, 14, 15, 16}, true},
                          {{23, 24}, true},           {{39}, true},               {{40}, false},
                          {{27, 29}, true},           {{28}, false}};
    for (const Case& c : cases) {
        flagsOn(FriendSortInfo::shared(), c.flags);
        // The first flag labels a failure, so a case in this table must name at least one flag.
        EXPECT_EQ(FriendUtils::filterFriendList(list).size(), c.shown ? 1u : 0u) << *c.flags.begin();
    }
}

TEST_F(FriendUtilsTest, FriendListPutsFavouritesFirstEachPartSortedAndFiltered) {
    // Element 3 together with flag 3 below is what hides u6 and u7, the two players who have an
    // offer.
    arms(500, [](ArmsMst& a) { a.setElement(3); });
    auto lvFav = [](int lv, int fav) {
        return [lv, fav](FriendInfo& f) {
            f.setTeamLv(lv);
            f.setFavorite(fav);
        };
    };
    storedPlayer("u1", lvFav(5, 0));
    storedPlayer("u2", lvFav(7, 1));
    storedPlayer("u3", lvFav(9, 0));
    storedPlayer("u4", lvFav(3, 1));
    // The highest level of all, yet absent from every result, because the list takes players of
    // the friend type and u5 is one the user follows.
    storedPlayer("u5", [](FriendInfo& f) {
        f.setTeamLv(99);
        f.setFriendType(FriendInfo::kTypeFollow);
    });
    storedPlayer("u6", lvFav(8, 1));
    storedPlayer("u7", lvFav(1, 0));
    offer("u6", "-1", 500);
    offer("u7", "-1", 500);
    FriendSortInfo::shared()->setSortState(3);
    FriendSortInfo::shared()->setOrderFlg(1);
    flagsOn(FriendSortInfo::shared(), {3});
    // Favourites u2 and u4 have levels 7 and 3, the others u3 and u1 have 9 and 5. Level 9 stays
    // behind level 3, since each part is sorted by itself and the parts are then joined.
    EXPECT_EQ(userIds(FriendUtils::getFriendList()), (Ids{"u2", "u4", "u3", "u1"}));
    FriendSortInfo::shared()->setOrderFlg(0);
    // The order flag turns each part inside; the favourites stay in front.
    EXPECT_EQ(userIds(FriendUtils::getFriendList()), (Ids{"u4", "u2", "u1", "u3"}));

    // With no favourite in the store the result is just the second part. The offers are still
    // there, so u7 stays hidden, and 2 goes before 5.
    FriendInfoList::shared()->removeAllObjects();
    storedPlayer("u1", lvFav(5, 0));
    storedPlayer("u3", lvFav(2, 0));
    storedPlayer("u7", lvFav(1, 0));
    EXPECT_EQ(userIds(FriendUtils::getFriendList()), (Ids{"u3", "u1"}));
}

// --- helper lists of the mission preparation -------------------------------------------

class HelperListTest : public FriendUtilsTest {
protected:
    // Sets the scene both helper lists need: the user's own id, to recognise offers of their own,
    // two units of different elements, and a friend list with a favourite, a friend and a followed
    // player. The ids "gone" and "stranger" are left out of that list deliberately for the tests.
    void SetUp() override {
        FriendUtilsTest::SetUp();
        UserInfo::shared()->setUserID("me");
        unit(100, [](UnitMst& u) { u.setElement(1); });
        unit(200, [](UnitMst& u) { u.setElement(2); });
        storedPlayer("fav", [](FriendInfo& f) { f.setFavorite(1); });
        storedPlayer("pal");
        storedPlayer("fan", [](FriendInfo& f) { f.setFriendType(FriendInfo::kTypeFollow); });
    }
    // The mission's candidates: the player's own, a favourite friend, a
    // friend, and three others: a stranger, a friend-type offer whose player
    // the friend list no longer holds, and a followed player.
    static void candidates() {
        // The sequence is mixed so that no expected result equals the order of insertion.
        candidate("stranger", "31", 100, [](ReinforcementInfo& r) { r.setFriendType(0); });
        candidate("me", "1", 100);
        candidate("pal", "21", 100, [](ReinforcementInfo& r) { r.setFriendType(1); });
        candidate("gone", "41", 100, [](ReinforcementInfo& r) { r.setFriendType(1); });
        candidate("fav", "11", 200, [](ReinforcementInfo& r) { r.setFriendType(1); });
        candidate("fan", "51", 100, [](ReinforcementInfo& r) { r.setFriendType(2); });
    }
    // Writes the unit list's settings, which getReinforcementList and getFriendReinList read
    // instead of the reinforcement settings.
    static void unitListSort(int key, int order) {
        UnitStatusSortInfo::shared()->setSortState(key);
        UnitStatusSortInfo::shared()->setOrderFlg(order);
    }
};

TEST_F(HelperListTest, MissionHelpersDropTheOwnAndGroupFavouritesFriendsAndOthers) {
    candidates();
    // Key 1 is the level, equal for all: each group in user unit id order.
    unitListSort(1, 0);
    // "me" is dropped. "gone" carries friend type 1 but is not in the friend list, so it falls
    // among the others rather than the friends; the offer's type alone does not make a friend.
    EXPECT_EQ(keys(FriendUtils::getReinforcementList()),
              (Ids{"fav/11", "pal/21", "stranger/31", "gone/41", "fan/51"}));
    // All levels are equal, so a descending sort changes nothing: the tie rules do not turn with
    // the order flag.
    unitListSort(1, 1);
    EXPECT_EQ(keys(FriendUtils::getReinforcementList()),
              (Ids{"fav/11", "pal/21", "stranger/31", "gone/41", "fan/51"}));
    // Key 11 is the friend type (0 counting as 4): the others' group sorts by it.
    unitListSort(11, 0);
    EXPECT_EQ(keys(FriendUtils::getReinforcementList()),
              (Ids{"fav/11", "pal/21", "gone/41", "fan/51", "stranger/31"}));
    // Descending by friend type turns the groups as well. The others come first, sorted 4, 2, 1
    // for stranger, fan and gone, and the favourites and friends follow, still in that sequence.
    unitListSort(11, 1);
    EXPECT_EQ(keys(FriendUtils::getReinforcementList()),
              (Ids{"stranger/31", "fan/51", "gone/41", "fav/11", "pal/21"}));
}

TEST_F(HelperListTest, TheJoinedListPassesTheUnitListFilter) {
    candidates();
    // Flag 1 hides element 1, which is unit 100, and leaves fav with unit 200. Flag 2 does the
    // opposite, so the two results split the full list with no helper lost or shown twice.
    flagsOn(UnitStatusSortInfo::shared(), {1});
    EXPECT_EQ(keys(FriendUtils::getReinforcementList()), (Ids{"fav/11"}));
    flagsOn(UnitStatusSortInfo::shared(), {2});
    EXPECT_EQ(keys(FriendUtils::getReinforcementList()), (Ids{"pal/21", "stranger/31", "gone/41", "fan/51"}));
}

TEST_F(HelperListTest, FriendOffersWaitForTheHeroineAndDropFriendsNoLongerListed) {
    // The row for pal's hero and heroine; offers without a master row do not get through the sort.
    arms(600);
    offer("me", "1", 100);
    offer("pal", "-2", 600, [](FriendReinforcementInfo& r) { r.setFriendType(1); });
    offer("pal", "-1", 600, [](FriendReinforcementInfo& r) { r.setFriendType(1); });
    // Unlike in the mission list, where such a helper moves to the others, a friend-type offer
    // whose player is not in the friend list is dropped here. The stranger's type is 0, so that
    // test does not touch it.
    offer("gone", "41", 100, [](FriendReinforcementInfo& r) { r.setFriendType(1); });
    offer("stranger", "31", 100, [](FriendReinforcementInfo& r) { r.setFriendType(0); });
    offer("fav", "11", 200, [](FriendReinforcementInfo& r) { r.setFriendType(1); });
    EXPECT_EQ(keys(FriendUtils::getFriendReinList()), (Ids{"fav/11", "pal/-1", "stranger/31"}));
    // The heroine's offer "pal/-2" depends on this switch. The assertion after it separates a
    // switch that failed to open from a list that ignores it.
    tv2test::openHeroMeetsHeroine();
    ASSERT_TRUE(UserSwitchInfoList::shared()->isOpenHeroMeetHeroine());
    EXPECT_EQ(keys(FriendUtils::getFriendReinList()), (Ids{"fav/11", "pal/-1", "pal/-2", "stranger/31"}));
    // As in the mission list, descending by friend type brings the stranger, whose 0 counts as 4,
    // ahead of fav and pal.
    unitListSort(11, 1);
    EXPECT_EQ(keys(FriendUtils::getFriendReinList()), (Ids{"stranger/31", "fav/11", "pal/-1", "pal/-2"}));
}

// --- helper sort -----------------------------------------------------------------------

TEST_F(FriendUtilsTest, EachHelperKeyGivesItsValue) {
    // Unit and arms row differ in both element and rarity, so keys 1 and 3 reveal which of the two
    // tables was read.
    unit(100, [](UnitMst& u) {
        u.setElement(4);
        u.setRare(6);
    });
    arms(600, [](ArmsMst& a) {
        a.setElement(5);
        a.setRare(3);
    });
    // Takes the mission helper's type but serves the friends' offer as well, which converts to it;
    // both therefore get identical numbers.
    auto stats = [](ReinforcementInfo& r) {
        r.setFriendType(2);
        r.setUnitLv(33);
        r.setBaseHp(1000);
        r.setBaseAtk(200);
        r.setBaseDef(150);
        r.setBaseMDef(120);
    };
    ReinforcementInfo* byUnit = candidate("a", "1", 100, stats);
    ReinforcementInfo* byArms = candidate("a", "-1", 600, stats);
    // Id 999 is in neither table. Element and rarity then give 0, while level and the base values
    // come from the helper itself and stay as they are.
    ReinforcementInfo* none = candidate("a", "2", 999, stats);
    FriendReinforcementInfo* friendOffer = offer("a", "1", 100, stats);
    // Per key: the unit row's helper, the arms row's, the one of neither.
    const std::map<int, std::vector<int32_t>> cases = {
        {0, {2, 2, 2}},          {1, {4, 5, 0}},       {2, {33, 33, 33}},    {3, {6, 3, 0}}, {4, {1000, 1000, 1000}},
        {5, {200, 200, 200}},    {6, {150, 150, 150}}, {7, {120, 120, 120}}, {8, {0, 0, 0}}, {-1, {0, 0, 0}}};
    for (const auto& [key, values] : cases) {
        EXPECT_EQ(FriendUtils::getSortReinforcementValue(key, byUnit), values[0]) << key;
        EXPECT_EQ(FriendUtils::getSortReinforcementValue(key, byArms), values[1]) << key;
        EXPECT_EQ(FriendUtils::getSortReinforcementValue(key, none), values[2]) << key;
        // The friends' offer refers to unit 100, so it must match the first column for every key.
        EXPECT_EQ(FriendUtils::getSortFriendReinValue(key, friendOffer), values[0]) << key;
    }
}

TEST_F(FriendUtilsTest, EqualHelpersGoByUnitIdThenUserUnitIdAndHelpersWithoutRowsAreLeftOut) {
    unit(100);
    unit(90);
    arms(600);
    ReinList list;
    // Units 100, 100, 999, 600 and 90. Unit 90 would lead by id, but e's level 2 sets it apart, so
    // it shows that the key goes before the unit id.
    list.pushBack(candidate("a", "5", 100));
    list.pushBack(candidate("b", "10", 100));
    list.pushBack(candidate("c", "7", 999));
    list.pushBack(candidate("d", "-1", 600));
    list.pushBack(candidate("e", "9", 90, [](ReinforcementInfo& r) { r.setUnitLv(2); }));
    // Key 2 is the level: e apart; then unit 100 before 600, "10" before "5" in bytes.
    EXPECT_EQ(keys(FriendUtils::sortReinforcementList(list, 2, 1)), (Ids{"e/9", "b/10", "a/5", "d/-1"}));
    // Ascending moves e to the end and leaves the three equal helpers in the same sequence as
    // before.
    EXPECT_EQ(keys(FriendUtils::sortReinforcementList(list, 2, 0)), (Ids{"b/10", "a/5", "d/-1", "e/9"}));
    ReinforcementSortInfo::shared()->setSortState(2);
    ReinforcementSortInfo::shared()->setOrderFlg(1);
    EXPECT_EQ(keys(FriendUtils::sortReinforcementList(list)), (Ids{"e/9", "b/10", "a/5", "d/-1"}));
    // Every flag on: only the helper without rows is left to show.
    flagsOn(ReinforcementSortInfo::shared(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 23, 24, 34, 35, 36});
    // The filter keeps exactly what the sort leaves out: these flags compare values of a master
    // row, and c has none to compare.
    EXPECT_EQ(keys(FriendUtils::filterReinforcementList(list)), (Ids{"c/7"}));
}

TEST_F(FriendUtilsTest, UserIdHashReadsSignedBytesAndWrapsIn32Bits) {
    // The hash starts at 0 and multiplies by 31 before each byte is added: "ab" gives 97 * 31 + 98
    // = 3105. Byte 0xC3 counts as 195 - 256 = -61, also where plain char is unsigned.
    EXPECT_EQ(FriendUtils::userIdHash(""), 0);
    EXPECT_EQ(FriendUtils::userIdHash("ab"), 3105);
    EXPECT_EQ(FriendUtils::userIdHash("\xC3"), -61);
    // Long enough to wrap many times; the reference works modulo 2^32 in 64 bits.
    const std::string id = "\xE3\x81\x82user-0123456789-\xFF\x80zz";
    uint64_t h = 0;
    for (const unsigned char c : id) {
        // Turns a byte from 128 up into its negative value by arithmetic, independent of char's
        // sign on the platform: 0xE3 is 227 and becomes -29.
        const int64_t signedByte = c >= 128 ? static_cast<int64_t>(c) - 256 : c;
        // A negative byte wraps modulo 2^64 in the cast. Masking to the low 32 bits still gives
        // the right remainder, because 2^32 divides 2^64, and the product of a 32-bit value and 31
        // fits easily.
        h = (h * 31 + static_cast<uint64_t>(signedByte)) & 0xFFFFFFFFu;
    }
    EXPECT_EQ(FriendUtils::userIdHash(id), static_cast<int32_t>(static_cast<uint32_t>(h)));
}

TEST_F(FriendUtilsTest, EqualFriendHelpersGoByTheLargerUserIdHashFirst) {
    unit(100);
    FriendReinList list;
    // "b" hashes to 98, "ab" to 3105, "\xC3" to -61, whatever char's sign.
    list.pushBack(offer("\xC3", "1", 100));
    list.pushBack(offer("b", "1", 100));
    list.pushBack(offer("ab", "1", 100));
    // The same user a second time: the hashes are equal, so the user unit id decides and "0" goes
    // before "1".
    list.pushBack(offer("b", "0", 100));
    // "q" hashes to 113 and would stand between "ab" and "b" by hash. Level 9 sets it apart at the
    // end when ascending and at the front when descending, while the other four do not turn.
    list.pushBack(offer("q", "1", 100, [](FriendReinforcementInfo& r) { r.setUnitLv(9); }));
    EXPECT_EQ(keys(FriendUtils::sortFriendReinList(list, 2, 0)), (Ids{"ab/1", "b/0", "b/1", "\xC3/1", "q/1"}));
    EXPECT_EQ(keys(FriendUtils::sortFriendReinList(list, 2, 1)), (Ids{"q/1", "ab/1", "b/0", "b/1", "\xC3/1"}));
    // The form without arguments takes key and order from the reinforcement settings, which it
    // shares with the mission helpers' sort.
    ReinforcementSortInfo::shared()->setSortState(2);
    ReinforcementSortInfo::shared()->setOrderFlg(1);
    EXPECT_EQ(keys(FriendUtils::sortFriendReinList(list)), (Ids{"q/1", "ab/1", "b/0", "b/1", "\xC3/1"}));
}

// --- helper filter ---------------------------------------------------------------------

TEST_F(FriendUtilsTest, EachHelperFlagHidesTheHelpersItNames) {
    // The helpers here are ordinary units, so sex comes from the unit row too and a case needs no
    // value for the offer beyond its level.
    struct Case {
        std::initializer_list<int> flags;
        std::function<void(UnitMst&)> unit;
        int level;
        bool shown;
    };
    auto element = [](int e) { return [e](UnitMst& u) { u.setElement(e); }; };
    auto rare = [](int r) { return [r](UnitMst& u) { u.setRare(r); }; };
    auto kind = [](int k) { return [k](UnitMst& u) { u.setKind(k); }; };
    auto sex = [](int s) { return [s](UnitMst& u) { u.setSex(s); }; };
    const std::function<void(UnitMst&)> plain = [](UnitMst&) {};
    // Elements 6 and 7 have a flag each, unlike in the friend filter, where 6 covers both. Kinds
    // are crossed in the same way: 14 hides kind 2 and 15 kind 1. Flags 34 and 36 name sexes 0 and
    // 2, and 35 leaves sex 2 alone.
    const Case cases[] = {
        {{6}, element(6), 1, false}, {{7}, element(7), 1, false}, {{6}, element(7), 1, true},
        {{12}, rare(6), 1, false},   {{12}, rare(4), 1, true},    {{9}, rare(2), 1, false},
        {{13}, kind(0), 1, false},   {{15}, kind(1), 1, false},   {{14}, kind(2), 1, false},
        {{16}, kind(3), 1, false},   {{15}, kind(2), 1, true},    {{23}, plain, 80, false},
        {{24}, plain, 80, true},     {{24}, plain, 3, false},     {{34}, sex(0), 1, false},
        {{36}, sex(2), 1, false},    {{35}, sex(2), 1, true},     {{}, element(1), 80, true},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const Case& c = cases[i];
        // Unit 100 is made anew in each round, so the row of the round before has to go.
        UnitMstList::shared()->removeAllObjects();
        unit(100, c.unit);
        flagsOn(ReinforcementSortInfo::shared(), c.flags);
        ReinList helpers;
        helpers.pushBack(candidate("a", "1", 100, [&c](ReinforcementInfo& r) { r.setUnitLv(c.level); }));
        FriendReinList offers;
        offers.pushBack(offer("a", "1", 100, [&c](FriendReinforcementInfo& r) { r.setUnitLv(c.level); }));
        // One table serves both filters, since for ordinary units they follow the same rules and
        // read the same settings.
        EXPECT_EQ(FriendUtils::filterReinforcementList(helpers).size(), c.shown ? 1u : 0u) << i;
        EXPECT_EQ(FriendUtils::filterFriendReinList(offers).size(), c.shown ? 1u : 0u) << i;
    }
}

TEST_F(FriendUtilsTest, ASummonerHelpersSexFollowsItsArmsSummoner) {
    struct Case {
        int summoner;
        int summonerSex;
        std::initializer_list<int> flags;
        bool shown;
    };
    // Summoner 1 is of the offer's sex, 2 of none, any other of sex 0.
    const Case cases[] = {
        {2, 0, {34, 35, 36}, true}, {2, 1, {34, 35, 36}, true}, {1, 2, {36}, false}, {1, 2, {34, 35}, true},
        {3, 2, {34}, false},        {3, 2, {35, 36}, true},
    };
    for (const Case& c : cases) {
        // Arms id 600 is used in every round with another summoner, so the old row is removed
        // first.
        ArmsMstList::shared()->removeAllObjects();
        arms(600, [&c](ArmsMst& a) {
            a.setSummonerID(c.summoner);
            // Not looked at by the sex flags; it is for the rarity check after the loop, which
            // uses the row left by the last round.
            a.setRare(6);
        });
        flagsOn(ReinforcementSortInfo::shared(), c.flags);
        ReinList helpers;
        helpers.pushBack(candidate("a", "-1", 600, [&c](ReinforcementInfo& r) { r.setSummonerSex(c.summonerSex); }));
        FriendReinList offers;
        offers.pushBack(offer("a", "-1", 600, [&c](FriendReinforcementInfo& r) { r.setSummonerSex(c.summonerSex); }));
        EXPECT_EQ(FriendUtils::filterReinforcementList(helpers).size(), c.shown ? 1u : 0u) << c.summoner;
        EXPECT_EQ(FriendUtils::filterFriendReinList(offers).size(), c.shown ? 1u : 0u) << c.summoner;
    }
    // Rarity 6 falls under flag 12. The heroine "-2" is hidden as well, which shows that she is
    // judged by the arms row just like the hero.
    flagsOn(ReinforcementSortInfo::shared(), {12});
    ReinList helpers;
    helpers.pushBack(candidate("a", "-2", 600));
    EXPECT_TRUE(FriendUtils::filterReinforcementList(helpers).empty());
}

// The mission list judges every summoner ("-3" too) by its arms row; the
// friends' list only the hero and the heroine, the rest by a unit row.
TEST_F(FriendUtilsTest, EachHelperFilterChoosesItsRowByItsOwnSummonerTest) {
    // The same id 600 exists in both tables with different rarities. Flag 12 hides rarity 6 but
    // not 2, so a hidden helper was judged by its arms row and a shown one by its unit row.
    arms(600, [](ArmsMst& a) { a.setRare(6); });
    unit(600, [](UnitMst& u) { u.setRare(2); });
    flagsOn(ReinforcementSortInfo::shared(), {12});
    ReinList helpers;
    FriendReinList offers;
    for (const char* id : {"-1", "-3", "8"}) {
        helpers.pushBack(candidate("a", id, 600));
        offers.pushBack(offer("a", id, 600));
    }
    // "-1" and "-3" are both hidden here, while the friends' filter below hides "-1" alone and
    // looks "-3" up among the units.
    EXPECT_EQ(keys(FriendUtils::filterReinforcementList(helpers)), (Ids{"a/8"}));
    EXPECT_EQ(keys(FriendUtils::filterFriendReinList(offers)), (Ids{"a/-3", "a/8"}));
}

}  // namespace
