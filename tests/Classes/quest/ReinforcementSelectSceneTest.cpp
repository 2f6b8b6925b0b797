// The helper choice of a mission: the mini-game skip, the summoner filter,
// the grouping and de-duplication of the offers, what a choice (or none)
// stores and where it leads, the once-per-run empty notice, the 8-row text
// window, the sort buttons, the factory's remembered back id, the friend
// list's pages, and other players' names drawn as plain text.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "GameSwitches.h"
#include "ImageFixtures.h"
#include "master/AreaMst.h"
#include "master/ArmsMst.h"
#include "master/FriendPointMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "master/UnitMst.h"
#include "mission/MissionResultBaseScene.h"
#include "mission/MissionResultFriendRequestScene.h"
#include "mission/MissionResultStartScene.h"
#include "player/FriendInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UnitSortInfo.h"
#include "player/UserInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "protocol/BaseRequest.h"
#include "protocol/ConnectRequestList.h"
#include "lib/cri/FileManager.h"
#include "quest/MissionCheckScene.h"
#include "quest/QuestScenes.h"
#include "quest/ReinforcementMyFriendSelectScene.h"
#include "quest/ReinforcementSelectDimentionScene.h"
#include "quest/ReinforcementSelectScene.h"
#include "scene/NoticeScene.h"
#include "texture/Texture2D.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

// The two ids belong together: mission() puts its missions in kDungeon, and SetUp records both as
// the last visited ones.
constexpr int kMission = 9001;
constexpr int kDungeon = 901;
// Has to match the height of rein_frame in kListLayout, because kPitch, the distance from one
// row's top to the next, is built from it. Row n then stands at 260 + n * kPitch.
constexpr float kFrameHeight = 120;
constexpr float kPitch = kFrameHeight + ReinforcementListBaseScene::ROW_GAP;
using Ids = std::vector<std::string>;

// Each line gives x, y, width and height first and the part's name last. The y of rein_frame, 260,
// is the top of the first row that the position check of the repeated offer counts from.
const std::vector<std::string> kListLayout = {
    "20,260,600,120,0,rein_frame",        "30,270,90,90,0,unit_thum",           "140,270,300,24,22,handle_name",
    "140,270,24,24,0,favorite_icon",      "140,300,24,24,0,player_title_icon", "170,300,260,24,20,player_title_text",
    "460,270,40,20,0,rank_icon",          "500,270,100,24,0,rank_cap",          "140,330,30,30,0,sphere_icon1",
    "290,330,30,30,0,sphere_icon2",       "170,330,100,24,0,sphere_name1",      "320,330,100,24,0,sphere_name2",
    "460,330,24,24,0,friend_p_icon",      "500,330,100,24,0,friend_p_cap",      "20,375,600,4,0,rein_line",
    "0,250,640,600,0,clip_area",          "0,250,640,600,0,scroll_area",        "626,250,10,600,0,scroll_bar",
    "40,880,200,60,0,friend_unit_select_btn", "300,880,200,60,0,unit_select_btn",
};

const std::vector<std::string> kFriendLayout = {
    "20,260,600,100,0,friend_top_base", "0,0,600,100,0,friend_unit_list", "10,5,80,80,0,friend_thum",
    "100,5,40,20,0,friend_mark",        "460,5,40,20,0,user_rank_icon",    "500,5,90,24,0,user_rank",
    "100,30,24,24,0,favorite_star",     "100,30,300,24,22,user_name",      "100,60,24,24,0,user_title_icon",
    "130,60,300,24,20,user_title",      "0,96,600,4,0,line_short",         "0,250,640,600,0,clip_area",
    "0,250,640,600,0,scroll_area",      "626,250,10,600,0,scroll_bar",
};

// Cases fill the shared lists with the static helpers, open the list with enterList, act on it
// through list() and read the outcome from UserMissionInfo and next(). A loop that opens several
// lists calls settle() between rounds so that one round's scene change does not run into the next.
class HelperChoiceTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        registerStandIns({1000, 2612, 15300, 16504, 33100});
        TextManager::shared()->addLines({"NO_REINFORCEMENT,No helpers today", "REINFORCEMENT_SELECT_TITLE,Helpers"});
        packLayouts({{ReinforcementSelectScene::LAYOUT, kListLayout},
                     {"layout/friend/FriendReinList.csv", kFriendLayout}});
        registerQuestScenes();
        UserInfo::shared()->setUserID("me");
        UserState::shared()->setFunctionType(1);
        UserState::shared()->setLastMissionID(kMission);
        UserState::shared()->setLastDungeonID(kDungeon);
        // The notice for an empty list depends on this running count, so a value left by an
        // earlier case would hide the first notice.
        UserState::shared()->noReinforcementCount = 0;
        mission(kMission, 0);
        unit(100);
        // The remembered id is static and survives a scene, so it is set to a known value before
        // each case.
        ReinforcementSelectScene::setRememberedBackSceneID(15300);
    }
    void TearDown() override {
        // Drops the fixture's reference to the scene before the base class takes down what the
        // scene stands on.
        scene.reset();
        dialogtest::DialogFixture::TearDown();
    }

    static MissionMst* mission(int id, int miniGame) {
        auto* m = new MissionMst();
        m->setMissionID(id);
        m->setAreaID(kDungeon);
        m->setMiniGameType(miniGame);
        MissionMstList::shared()->addObject(m);
        return m;
    }
    // Unit 100 is the one SetUp adds and the default of offer(), so an offer made without a unit
    // id refers to an existing master row.
    static void unit(int id) {
        auto* row = new UnitMst();
        row->setUnitID(id);
        row->setMaxLv(80);
        UnitMstList::shared()->addObject(row);
    }
    // Appends without looking for an equal record: two calls with the same ids give two entries,
    // which the repeated-offer case relies on. The record is returned so that a case can change it
    // before the list opens.
    static ReinforcementInfo* offer(const std::string& userId, const std::string& userUnitId, int friendType = 0,
                                    int unitId = 100) {
        auto* r = new ReinforcementInfo();
        r->setUserID(userId);
        r->setUserUnitID(userUnitId);
        r->setUnitID(unitId);
        r->setUnitLv(1);
        r->setFriendType(friendType);
        r->setHandleName("Player " + userId);
        r->setTeamLv(12);
        ReinforcementInfoList::shared()->addObject(r);
        return r;
    }
    // The friend type is the same for each record made here; only the favourite flag differs. It
    // is separate from the friend type stored on an offer, so a case sets both where both count.
    static void friendOf(const std::string& userId, bool favourite) {
        auto* f = new FriendInfo();
        f->setUserID(userId);
        f->setFriendType(FriendInfo::kTypeFriend);
        f->setFavorite(favourite ? 1 : 0);
        FriendInfoList::shared()->addObject(f);
    }
    static void friendPoint(int id, int friendType, int points, int priority) {
        auto* row = new FriendPointMst();
        row->setFriendPointID(id);
        row->setFriendType(friendType);
        row->setPoint(points);
        row->setPriority(priority);
        FriendPointMstList::shared()->addObject(row);
    }
    // Adds one terms row for party 1 and one for party 2, which is what makes the mission a
    // two-party mission.
    static void twoParties(int missionId) {
        for (int party : {1, 2}) {
            auto* row = new MissionDeckTermsMst();
            row->setMissionID(missionId);
            row->setDeckNo(party);
            MissionDeckTermsMstList::shared()->addMissionDeckTermsMst(row);
        }
    }

    // Runs the first scene and replaces the running one afterwards. The wait ends as soon as the
    // scene is initialized or has already produced a next scene, since a list that is skipped may
    // go on at once. After 60 steps without either, the expectation fails but the scene is still
    // returned.
    template <class S>
    S* enter(S* built) {
        scene = built;
        if (running()) director()->replaceScene(scene.get());
        else runScene(scene.get());
        EXPECT_TRUE(stepUntil([&] { return scene->isInitialized() || next(); }, 60));
        return built;
    }
    ReinforcementSelectScene* enterList(int back = 15300, int party = 1) {
        return enter(ReinforcementSelectScene::Create(back, party));
    }
    // The cast is unchecked, so this is valid only after enterList; the friend list case keeps the
    // pointer returned by enter() instead.
    ReinforcementSelectScene* list() const { return static_cast<ReinforcementSelectScene*>(scene.get()); }
    // The scene that the entered scene has made to follow it, or null while it stays. It is asked
    // of the held scene and not of the director, so it can be read before the change takes place.
    GameScene* next() const { return scene ? scene->getChangecSceneInstance() : nullptr; }
    // Gives "u1/11" for user u1 with unit 11. The keys of drawn rows have another form,
    // "useru1_11_100", which adds the unit id; the two cannot be compared directly.
    static Ids keys(const ReinforcementListBaseScene::ReinList& list) {
        Ids out;
        for (ReinforcementInfo* r : list) out.push_back(r->getUserID() + "/" + r->getUserUnitID());
        return out;
    }

    // Holds a reference of its own, so the scene can still be questioned after the director has
    // moved on. The next enter() replaces it.
    RefPtr<GameScene> scene;
};

struct MiniGameCase {
    int kind;
    bool skipped;
};

TEST_F(HelperChoiceTest, AMiniGameOfKindOneOrTwoGoesOnWithoutTheListOrAHelper) {
    // Kinds 0 and 3 enclose the skipped pair, so a test for "not zero" or "one and above" in the
    // scene would fail here.
    const MiniGameCase cases[] = {{0, false}, {1, true}, {2, true}, {3, false}};
    offer("u1", "11", 1);
    for (const MiniGameCase& c : cases) {
        SCOPED_TRACE("mini-game kind " + std::to_string(c.kind));
        MissionMstList::shared()->getObjectWithMissionID(kMission)->setMiniGameType(c.kind);
        // The run's state is shared between rounds; clearing it makes the empty helper id below a
        // result of this round.
        UserMissionInfo::shared()->init();
        enterList();
        EXPECT_EQ(list()->isSkip(), c.skipped);
        EXPECT_EQ(UserMissionInfo::shared()->getReinUserID(1), "");
        if (c.skipped) {
            ASSERT_TRUE(dynamic_cast<MissionCheckScene*>(next()));
            // Although the list was passed over, the check scene still names the list as the scene
            // to go back to.
            EXPECT_EQ(next()->getBackSceneID(), ReinforcementSelectScene::SCENE_ID);
            EXPECT_TRUE(list()->getDrawnKeys().empty());
        } else {
            EXPECT_EQ(next(), nullptr);
            EXPECT_EQ(list()->getDrawnKeys().size(), 1u);
        }
        settle();
    }
}

struct SummonerCase {
    const char* name;
    int functionType;
    bool heroMeetsHeroine;
    bool heroineSide;
    // The keys, in the form of keys(), that the filter is expected to leave, in their original
    // order.
    Ids kept;
};

// The list stands on the map of the area the last dungeon lies in, dimmed by
// the mask above it, as the other dungeon screens do.
TEST_F(HelperChoiceTest, TheBackgroundIsTheLastDungeonsAreaMapDimmed) {
    // The map is recognised by the size of its loaded texture, which needs a graphics context.
    TV2_REQUIRE_GL();
    // The two pictures differ in size, 64 x 40 for the area and 32 x 20 for the dungeon, so the
    // size alone shows whose picture was taken.
    world.pack("areamaps.cpk", {{"area_map.png", tv2test::solidPNG(64, 40, Color4B(0, 0, 255, 255)), "", ""},
                                {"dungeon_own.png", tv2test::solidPNG(32, 20, Color4B(255, 0, 0, 255)), "", ""}});
    FileManager::shared()->bindCpkAndWait("areamaps.cpk");
    auto area = [](int id, int type, int parent, const std::string& images) {
        auto* a = new AreaMst();
        a->setAreaID(id);
        a->setAreaType(type);
        a->setParentAreaID(parent);
        a->setImg(images);
        AreaMstList::shared()->addObject(a);
    };
    // The dungeon names 110 as its parent, and the scene has to climb that one step. Both records
    // carry a picture, so taking the dungeon's own would show up as 32x20.
    area(110, AreaMst::AREA_TYPE_STORY, 100, "area_map.png");
    area(kDungeon, AreaMst::AREA_TYPE_DUNGEON, 110, "dungeon_own.png");
    offer("u1", "11");
    enterList();
    std::string map;
    int masks = 0;
    for (Node* child : LayerManager::getInstance()->get(LayerManager::LAYER_BACKGROUND)->getChildren()) {
        auto* sprite = dynamic_cast<Sprite*>(child);
        if (!sprite) continue;
        // The mask is known by its order and opacity: it lies at 1, above the map at 0, with
        // opacity 180. Both conditions are needed to keep it from being taken for the map.
        if (child->getLocalZOrder() == 1 && child->getOpacity() == 180) {
            ++masks;
        } else if (child->getLocalZOrder() == 0 && sprite->getTexture()) {
            map = std::to_string(sprite->getTexture()->getPixelsWide()) + "x" +
                  std::to_string(sprite->getTexture()->getPixelsHigh());
        }
    }
    EXPECT_EQ(map, "64x40");
    EXPECT_EQ(masks, 1);
}

TEST_F(HelperChoiceTest, TheSummonerFilterDropsTheOffersTheSideCannotTake) {
    // The unit ids -1, -2 and -3 stand for the special offers, and 10 for an ordinary one that is
    // kept in each case. With type 1 a closed switch drops -2 and -3; with type 2 the open heroine
    // side drops -1 and -3. Other types drop nothing. Each type's switch is shown in both
    // positions, so its effect is seen apart from the type's.
    const SummonerCase cases[] = {
        {"HeroHomeClosed", 1, false, false, {"a/10", "b/-1"}},
        {"HeroHomeOpen", 1, true, false, {"a/10", "b/-1", "c/-2", "d/-3"}},
        {"HeroineSideOpen", 2, false, true, {"a/10", "c/-2"}},
        {"HeroineSideClosed", 2, false, false, {"a/10", "b/-1", "c/-2", "d/-3"}},
        {"OtherType", 3, false, false, {"a/10", "b/-1", "c/-2", "d/-3"}},
    };
    for (const SummonerCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReinforcementInfoList::shared()->removeAllObjects();
        // Both switches are defined anew in each round, so the setting of the round before does
        // not carry over.
        tv2test::openSwitch("SWITCH_ID_HERO_MEET_HEROINE", 31);
        tv2test::defineSwitch(31, c.heroMeetsHeroine);
        tv2test::openSwitch("SWITCH_ID_OPEN_HEROINE_SIDE", 32);
        tv2test::defineSwitch(32, c.heroineSide);
        UserState::shared()->setFunctionType(c.functionType);
        ReinforcementListBaseScene::ReinList all;
        for (const char* id : {"a/10", "b/-1", "c/-2", "d/-3"}) {
            const std::string key = id;
            // Splits the key at fixed places: "b/-1" gives user "b" and unit "-1". This works only
            // while the user part is one character long.
            all.pushBack(offer(key.substr(0, 1), key.substr(2)));
        }
        EXPECT_EQ(keys(ReinforcementListBaseScene::filterSummoners(all)), c.kept);
    }
}

TEST_F(HelperChoiceTest, ARepeatedOfferIsDrawnOnceAndTheRowsBelowCloseUp) {
    offer("u1", "11");
    offer("u1", "11");
    offer("u2", "21");
    enterList();
    // The repeated offer stays in the list of offers and is left out only when rows are drawn.
    // Three entries therefore give two rows, and the row indexes 0 and 2 point back to the
    // entries.
    EXPECT_EQ(keys(list()->getReinforcementList()), (Ids{"u1/11", "u1/11", "u2/21"}));
    EXPECT_EQ(list()->getDrawnKeys(), (Ids{"useru1_11_100", "useru2_21_100"}));
    EXPECT_EQ(list()->getRowIndexes(), (std::vector<int>{0, 2}));
    GameSprite* second = list()->getCacheSprite("useru2_21_100", "plate");
    ASSERT_TRUE(second);
    EXPECT_FLOAT_EQ(second->getPositionUI().y, 260 + kPitch) << "the second offer takes the second row";
    // Position and tag count differently: the plate stands in drawn row 1, but its tag carries
    // entry index 2. A touch thus leads to the right offer even when rows above it were left out.
    EXPECT_EQ(second->getTag(), ReinforcementListBaseScene::PLATE_TAG_BASE + 2);
}

TEST_F(HelperChoiceTest, OnATwoPartyMissionTheHelperOfTheOtherPartyIsNotOffered) {
    twoParties(kMission);
    offer("u1", "11");
    offer("u2", "21");
    UserMissionInfo::shared()->AddPartyIndex(1);
    UserMissionInfo::shared()->AddPartyIndex(2);
    // Party 1 already has u1, and the list below is opened for party 2. Its offers must then leave
    // out u1 and keep u2.
    UserMissionInfo::shared()->setReinUserID("u1", 1);
    enterList(15300, 2);
    EXPECT_EQ(keys(list()->getReinforcementList()), (Ids{"u2/21"}));
}

TEST_F(HelperChoiceTest, SortKeyElevenDescendingListsStrangersFirstThenFavouritesThenFriends) {
    friendOf("fav", true);
    friendOf("pal", false);
    // The offers are added in an order that differs from the expected one, so an unsorted list
    // fails. "fav" and "pal" have the same friend type; what separates them is the favourite flag
    // in their friend records.
    offer("pal", "21", 1);
    offer("stranger", "31", 0);
    offer("fav", "11", 1);
    UnitStatusSortInfo::shared()->setSortState(11);
    UnitStatusSortInfo::shared()->setOrderFlg(1);
    UnitStatusSortInfo::shared()->setFlgWithSceneID(ReinforcementSelectScene::SCENE_ID);
    enterList();
    EXPECT_EQ(keys(list()->getReinforcementList()), (Ids{"stranger/31", "fav/11", "pal/21"}));
    // The favourite's star stands before the name, which moves right.
    EXPECT_TRUE(list()->getCacheSprite("userfav_11_100", "favorite"));
    EXPECT_FALSE(list()->getCacheSprite("userpal_21_100", "favorite"));
}

TEST_F(HelperChoiceTest, ChoosingStoresTheHelperAndTwiceItsFriendPoints) {
    // Two rules fit friend type 1. The one with priority 5 wins over the one with priority 1, so
    // its 25 points count, and the choice stores 2 * 25 = 50. The rule with 10 points would have
    // given 20.
    friendPoint(1, 1, 10, 1);
    friendPoint(2, 1, 25, 5);  // the best priority wins
    offer("u1", "11", 1);
    offer("u2", "21", 3);  // no rule for followers
    struct Case {
        int index;
        int back;
        std::string userId, userUnitId;
        int points;
        // The back id decides where a choice leads: from 15300 it goes on to the mission check,
        // from 2612 it returns to 2612. The helper and the points are stored in both cases.
        int nextId;
    } const cases[] = {
        {0, 15300, "u1", "11", 50, MissionCheckScene::SCENE_ID},
        {1, 15300, "u2", "21", 0, MissionCheckScene::SCENE_ID},
        {0, 2612, "u1", "11", 50, 2612},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("offer " + std::to_string(c.index) + " from " + std::to_string(c.back));
        UserMissionInfo::shared()->init();
        // The list is opened for party 2, so the choice has to be stored under that index and
        // party 1 has to stay empty.
        enterList(c.back, 2);
        list()->touchReinforcement(c.index);
        EXPECT_EQ(UserMissionInfo::shared()->getReinUserID(2), c.userId);
        EXPECT_EQ(UserMissionInfo::shared()->getReinUserUnitID(2), c.userUnitId);
        EXPECT_EQ(UserMissionInfo::shared()->getReinUserID(1), "") << "only the list's party";
        EXPECT_EQ(UserMissionInfo::shared()->getFriendPoint(), c.points);
        ASSERT_TRUE(next());
        EXPECT_EQ(next()->getMySceneID(), c.nextId);
        if (c.nextId == MissionCheckScene::SCENE_ID) EXPECT_EQ(next()->getBackSceneID(), 13000);
        settle();
    }
}

// The mission start keeps the chosen helper in the comma text; the results
// read it back to ask for the helper's friend record and offer the follow.
// Read as the key-value text it gave a helper without a user or friend id,
// and the offer never came.
TEST_F(HelperChoiceTest, AHelperChosenFromTheListIsOfferedAsAFriendAfterTheMission) {
    struct Case {
        int friendType;
        bool searched;  // friend types 0 and 3 are asked for and offered
    };
    const Case cases[] = {{0, true}, {3, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("friend type " + std::to_string(c.friendType));
        // These lists and the reward and mission records are shared. Without clearing them, a
        // friend record or a queued search for F7 from the round before could satisfy the checks
        // of this one.
        ReinforcementInfoList::shared()->removeAllObjects();
        FriendDetailInfoList::shared()->removeAllObjects();
        ConnectRequestList::shared()->removeAllObjects();
        MissionRewardInfo::shared()->init();
        UserMissionInfo::shared()->init();
        offer("u7", "71", c.friendType)->setFriendID("F7");
        enterList();
        ASSERT_EQ(list()->getEntryCount(), 1);
        list()->touchReinforcement(0);
        UserMissionInfo* run = UserMissionInfo::shared();
        ASSERT_EQ(run->getReinUserID(1), "u7");
        // Starting the run writes the chosen helper into the reinforcement text. This has to come
        // after the choice and before the results are prepared, since prepare() works from that
        // text.
        run->create(1, 1, kDungeon);
        ASSERT_FALSE(run->getReinforcementText().empty()) << "the start kept no helper";

        RefPtr<MissionResultStartScene> results(new MissionResultStartScene(MissionResultStartScene::MODE_PREPARE));
        // Fills the reward record with the helper's friend id and type and, for types 0 and 3,
        // queues the search that the loop below looks for.
        results->prepare();
        MissionRewardInfo* reward = MissionRewardInfo::shared();
        EXPECT_EQ(reward->getReinFriendIDs(), Ids{"F7"});
        EXPECT_EQ(reward->getReinFriendTypes(), std::vector<int>{c.friendType});
        EXPECT_EQ(reward->enableReinFriendRequest(), c.searched);
        bool asked = false;
        ConnectRequestList* queue = ConnectRequestList::shared();
        // Other requests may be in the queue too, so a match needs both the request id and F7 in
        // the body. Finding it in one entry is enough.
        for (int i = 0; i < queue->getCount(); ++i)
            if (queue->getObject(i)->getRequestID() == "umNt8M7i")
                asked = asked || queue->getObject(i)->getPlainBody().find("F7") != std::string::npos;
        EXPECT_EQ(asked, c.searched) << "the search for the helper's friend record";

        // For friend type 1 there is no search and so no answer to play; the round ends here.
        if (!c.searched) {
            settle();
            continue;
        }
        // The search's answer: the helper's friend record, of its kind.
        auto* record = new FriendDetailInfo();
        record->setFriendID("F7");
        record->setUserID("u7");
        record->setFriendType(c.friendType);
        FriendDetailInfoList::shared()->addObject(record);
        FriendInfo* offered = MissionResultFriendRequestScene::findHelperFriend();
        ASSERT_NE(offered, nullptr) << "the helper is not offered as a friend";
        EXPECT_EQ(offered->getUserID(), "u7");
        settle();
    }
    // The queue, the result slots and the reward record are shared, so they are emptied for the
    // cases that follow.
    ConnectRequestList::shared()->removeAllObjects();
    MissionResultBaseScene::clearResultSlots();
    MissionRewardInfo::shared()->init();
}

TEST_F(HelperChoiceTest, NoHelperClearsTheChoiceAlsoAfterAHelperHadBeenChosen) {
    offer("u1", "11");
    enterList();
    // A helper is chosen first on purpose: on a fresh run the ids are empty anyway, and the check
    // would pass without anything being cleared.
    list()->touchReinforcement(0);
    ASSERT_EQ(UserMissionInfo::shared()->getReinUserID(1), "u1");
    list()->onTouchNotReinforceBtn();
    EXPECT_EQ(UserMissionInfo::shared()->getReinUserID(1), "");
    EXPECT_EQ(UserMissionInfo::shared()->getReinUserUnitID(1), "");
    ASSERT_TRUE(dynamic_cast<MissionCheckScene*>(next()));
}

TEST_F(HelperChoiceTest, TheEmptyListNoticeShowsForTheFirstEmptyListOfTheRunOnly) {
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        enterList();
        EXPECT_EQ(list()->getEntryCount(), 0);
        // The notice may be at different stages when enterList returns: made by the list as its
        // next scene, waiting in the scene manager, or already running. Each place is asked, so
        // the check does not depend on the exact frame.
        const bool notice = dynamic_cast<NoticeScene*>(next()) || dynamic_cast<NoticeScene*>(running()) ||
                            dynamic_cast<NoticeScene*>(SceneManager::getInstance()->getPendingScene());
        EXPECT_EQ(notice, visit == 0);
        // The count grows on each empty visit, 1, 2, 3, also when no notice is shown; the notice
        // belongs to the visit that finds it at 0.
        EXPECT_EQ(UserState::shared()->noReinforcementCount, visit + 1);
        settle();
    }
}

TEST_F(HelperChoiceTest, OnlyTheEightRowWindowHasTextsAndAStillFrameCreatesNothing) {
    // User ids run from u100 to u119, so all have three digits and no offer repeats another; 20
    // entries give 20 rows, more than twice the window.
    for (int i = 0; i < 20; ++i) offer("u" + std::to_string(100 + i), std::to_string(i));
    enterList();
    stepFrames(2);
    GameLayer* rows = layer(ReinforcementListBaseScene::LIST_LAYER);
    // Collects the rows whose name label hangs on the list layer. A label that was taken off the
    // layer may still be in the cache, so its parent is checked as well as its existence.
    auto texted = [&] {
        std::vector<int> out;
        for (size_t row = 0; row < list()->getDrawnKeys().size(); ++row) {
            StringLabel* name = list()->getCacheStringLabel(list()->getDrawnKeys()[row], "handel_name");
            if (name && name->getParent() == rows) out.push_back(static_cast<int>(row));
        }
        return out;
    };
    EXPECT_EQ(list()->getFirstDrawnRow(), 0);
    EXPECT_EQ(texted(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    const int created = list()->getTextRowsCreated();
    EXPECT_EQ(created, 8);

    // Scrolling by five pitches and 3 units puts row 5 at the top edge. The window starts one row
    // earlier, at 5 - 1 = 4, and covers rows 4 to 11.
    rows->setScrollPosition(Vec2(0, kPitch * 5 + 3));
    stepFrames(1);
    EXPECT_EQ(list()->getReinforcementDispIndex(), 4);
    EXPECT_EQ(list()->getFirstDrawnRow(), 4);
    EXPECT_EQ(texted(), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
    // Rows 4 to 7 had their texts from the first window, so only rows 8 to 11 are new: 8 + 4 = 12
    // created in total.
    EXPECT_EQ(list()->getTextRowsCreated(), created + 4);

    stepFrames(3);
    EXPECT_EQ(list()->getTextRowsCreated(), created + 4) << "a frame without scrolling creates nothing";

    // Back at the top, rows 0 to 3 return to the layer with the labels they had before, so the
    // total stays at 12.
    rows->setScrollPosition(Vec2(0, 0));
    stepFrames(1);
    EXPECT_EQ(texted(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(list()->getTextRowsCreated(), created + 4) << "rows coming back are re-attached";
}

TEST_F(HelperChoiceTest, WithAFilterOnTheUsedSortButtonShowsAndTheDefaultHides) {
    for (bool filterOn : {false, true}) {
        SCOPED_TRACE(filterOn ? "filter on" : "no filter");
        // The filter is set before the list is entered, since the buttons are checked right after
        // entry and nothing refreshes them in between.
        UnitStatusSortInfo::shared()->setFilterState(1, filterOn);
        UnitStatusSortInfo::shared()->setFlgWithSceneID(ReinforcementSelectScene::SCENE_ID);
        enterList();
        SpriteButton* plain = list()->getCacheSpriteButton(ReinforcementListBaseScene::SORT_GROUP, "default");
        SpriteButton* used = list()->getCacheSpriteButton(ReinforcementListBaseScene::SORT_GROUP, "used");
        ASSERT_TRUE(plain && used);
        // Both buttons exist in either state and take opposite enabled flags, so exactly one of
        // them can be used. Their touch tags, 1 and 2, stay the same whichever is enabled.
        EXPECT_EQ(used->getIsEnable(), filterOn);
        EXPECT_EQ(plain->getIsEnable(), !filterOn);
        EXPECT_EQ(used->getTouchTag(), 2);
        EXPECT_EQ(plain->getTouchTag(), 1);
        settle();
    }
}

TEST_F(HelperChoiceTest, TheFactoryReusesTheRememberedBackIdAndClearsPartyOnesHelper) {
    RefPtr<ReinforcementSelectScene> first = ReinforcementSelectScene::Create(2612, 1);
    EXPECT_EQ(first->getBackSceneID(), 2612);
    // The helpers are stored after the first Create, so if party 1's ids are empty later, the
    // second Create cleared them. Party 2's helper shows that the clearing stops at party 1.
    UserMissionInfo::shared()->setReinUserID("u1", 1);
    UserMissionInfo::shared()->setReinUserUnitID("11", 1);
    UserMissionInfo::shared()->setReinUserID("u2", 2);
    // A back id of 0 asks for the remembered one, here 2612 from the call above.
    RefPtr<ReinforcementSelectScene> again = ReinforcementSelectScene::Create(0, 1);
    EXPECT_EQ(again->getBackSceneID(), 2612);
    EXPECT_EQ(UserMissionInfo::shared()->getReinUserID(1), "");
    EXPECT_EQ(UserMissionInfo::shared()->getReinUserUnitID(1), "");
    EXPECT_EQ(UserMissionInfo::shared()->getReinUserID(2), "u2");
    // The dimension list remembers its own and clears nothing.
    RefPtr<ReinforcementSelectDimentionScene> dim = ReinforcementSelectDimentionScene::Create(16504, 1);
    // Has to be stored again, because the second Create of the other list has just emptied it. Had
    // the dimension list cleared party 1 too, the last check would find an empty id.
    UserMissionInfo::shared()->setReinUserID("u1", 1);
    RefPtr<ReinforcementSelectDimentionScene> dimAgain = ReinforcementSelectDimentionScene::Create(0, 1);
    EXPECT_EQ(dimAgain->getBackSceneID(), 16504);
    EXPECT_EQ(UserMissionInfo::shared()->getReinUserID(1), "u1");
}

TEST_F(HelperChoiceTest, AnotherPlayersNameIsDrawnAsItsCharactersInTheDefaultColour) {
    // The name holds colour markup. If the label interpreted it, the text would shrink to "X" or
    // turn red; the full string and the white colour rule out both.
    offer("u1", "11")->setHandleName("<color=255:0:0>X</color>");
    enterList();
    stepFrames(1);
    StringLabel* name = list()->getCacheStringLabel("useru1_11_100", "handel_name");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getString(), "<color=255:0:0>X</color>");
    EXPECT_EQ(name->getColor(), Color3B(255, 255, 255));
}

// --- the friend list -----------------------------------------------------------------

TEST_F(HelperChoiceTest, TheFriendListOffersFriendsAndFollowsWithoutThePartiesHelpers) {
    struct Offer {
        const char* user;
        // f3 falls out by its type 3. f4 and f5 have a fitting type but are already the helpers of
        // parties 1 and 2, so only f1 and f2 remain.
        int type;
    } const offers[] = {{"f1", 1}, {"f2", 2}, {"f3", 3}, {"f4", 1}, {"f5", 1}};
    for (const Offer& o : offers) {
        // Each user gets the same kind of friend record, so the difference in the result comes
        // from the type on the reinforcement record.
        friendOf(o.user, false);
        auto* r = new FriendReinforcementInfo();
        r->setUserID(o.user);
        r->setUserUnitID("1");
        r->setUnitID(100);
        r->setFriendType(o.type);
        FriendReinforcementInfoList::shared()->addObject(r);
    }
    UserMissionInfo::shared()->setReinUserID("f4", 1);
    UserMissionInfo::shared()->setReinUserID("f5", 2);
    Ids users;
    for (FriendReinforcementInfo* r : ReinforcementMyFriendSelectScene::buildList()) users.push_back(r->getUserID());
    EXPECT_EQ(users, (Ids{"f1", "f2"}));
}

TEST_F(HelperChoiceTest, WithOneHundredAndFiftyFriendsEachPageShowsOnlyItsRows) {
    // 150 friends fill one page of 100 rows and leave 50 for the second, so both a full and a
    // partly filled page are covered.
    for (int i = 0; i < 150; ++i) {
        const std::string user = "f" + std::to_string(1000 + i);
        friendOf(user, false);
        auto* r = new FriendReinforcementInfo();
        r->setUserID(user);
        r->setUserUnitID("1");
        r->setUnitID(100);
        r->setFriendType(1);
        FriendReinforcementInfoList::shared()->addObject(r);
    }
    auto* friends = enter(ReinforcementMyFriendSelectScene::Create(33100, 1));
    ASSERT_EQ(friends->getList().size(), 150u);
    // Looks at all 150 rows and not just those of the current page, so rows of another page that
    // stayed visible are counted too.
    auto shown = [&] {
        std::vector<int> rows;
        for (int row = 0; row < 150; ++row)
            if (friends->isRowShown(row)) rows.push_back(row);
        return rows;
    };
    EXPECT_FALSE(friends->isDrawFinished());
    EXPECT_LT(shown().size(), 100u) << "a page is drawn six rows at a time over frames";
    // At six rows a time a full page takes 17 batches, as 16 * 6 = 96 falls short of 100; the
    // limit of 60 steps leaves room for that.
    ASSERT_TRUE(stepUntil([&] { return friends->isDrawFinished(); }, 60));
    std::vector<int> page0 = shown();
    ASSERT_EQ(page0.size(), 100u);
    EXPECT_EQ(page0.front(), 0);
    EXPECT_EQ(page0.back(), 99);

    friends->changePage(1);
    ASSERT_TRUE(stepUntil([&] { return friends->isDrawFinished(); }, 60));
    std::vector<int> page1 = shown();
    // Exactly 50 rows also proves that the 100 rows of the first page were hidden by the change.
    ASSERT_EQ(page1.size(), 50u);
    EXPECT_EQ(page1.front(), 100);
    EXPECT_EQ(page1.back(), 149);

    // The index counts through the whole list and not within the page: 120 is the 21st row of the
    // second page. The stored user is therefore compared with entry 120 of the full list.
    friends->chooseRow(120);
    EXPECT_EQ(UserMissionInfo::shared()->getReinUserID(1), friends->getList().at(120)->getUserID());
    ASSERT_TRUE(next());
    // The choice goes on to another scene than the back id 33100 that the list was created with.
    EXPECT_EQ(next()->getMySceneID(), 33300);
}

}  // namespace
