// The detail pages through their step: which page each holder opens, the
// paging through a slide list and the step popping once the page closed,
// every push helper's values, the favourite request shared by every toggle,
// the bonus badge, the XQB button, the catalogue arms page without an
// image and the arms slot choice that keeps the scroll.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../protocol/RequestRows.h"
#include "ArmsRecords.h"
#include "UnitDetailFixture.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "item/ArmDescriptionScene.h"
#include "item/ItemScenes.h"
#include "item/UnitDescriptionScene.h"
#include "master/ArmsMst.h"
#include "master/MissionDeckMst.h"
#include "master/XQBMst.h"
#include "common/CommonUtils.h"
#include "player/NpcUnitInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserInfo.h"
#include "player/UserPartyDeck.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/UnitRequests.h"
#include "master/PassiveSkillMst.h"
#include "summon/AquirableArmsSkillScene.h"
#include "summon/CatalogXqbListScene.h"
#include "summon/ArmsSkillEquipSelectScene.h"
#include "summon/SummonScenes.h"
#include "ui/ArmsSlotPanel.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "player/UserState.h"
#include "unit/UnitBonusPointScene.h"
#include "unit/UnitDetailPages.h"

using namespace engine;

namespace {

using Variant = UnitDetailVariantScene::Variant;
using Push = std::function<UnitDetailStepScene*(GameScene* below)>;

// Opens pages the way the game does, through a UnitDetailStepScene, instead of the fixture's
// open(). The inherited page member therefore stays null here, and tests work with the running
// scene that shown() returns.
class UnitDetailPagesTest : public unittest::UnitDetailFixture {
protected:
    void SetUp() override {
        UnitDetailFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The pages under test open summon and item scenes on top of themselves, so those scenes
        // are registered before a test can press such a button.
        registerSummonScenes();
        registerItemScenes();
        // This id decides ownership: a helper of "me" counts as the player's own unit, one of
        // "rival" as somebody else's.
        UserInfo::shared()->setUserID("me");
        addFrames({"btn_short_label_possible_enchant.png", "btn_square_sub_label_switching.png"});
    }
    void TearDown() override {
        // The request list is shared by the whole process, so a favourite request left in it would
        // upset the counts in the next test.
        ConnectRequestList::shared()->removeAllObjects();
        UnitDetailFixture::TearDown();
    }

    void showBelow() {
        // Lets a test open several pages in turn over the same plain screen.
        if (below) return;
        below = RefPtr<unittest::DetailBelow>(new unittest::DetailBelow());
        runScene(below.get());
        ASSERT_TRUE(stepUntil([&] { return below->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
    }
    // Waits for a detail page other than the previous one. The two are compared by address, so the
    // caller must keep the previous page alive, or a new page could be given the same address and
    // never be recognised. With null, any detail page will do.
    bool pageSettled(UnitDetailScene* previous) {
        return stepUntil([&] {
            auto* shown = dynamic_cast<UnitDetailScene*>(running());
            return shown && shown != previous && shown->isInitialized() &&
                   !SceneManager::getInstance()->isSwitching() && shown->checkTouchEnable();
        });
    }
    // The page the push opens, settled; null when none opens.
    UnitDetailScene* openDetail(const Push& push) {
        showBelow();
        // The step is kept in the fixture, so a test can still question it after it has been
        // popped.
        step = push(below.get());
        // When nothing opens, this returns null only after stepUntil() has given up waiting.
        if (!pageSettled(nullptr)) return nullptr;
        settle();
        return shown();
    }
    // Null when something other than a detail page is running, such as the plain screen or a page
    // opened on top.
    UnitDetailScene* shown() const { return dynamic_cast<UnitDetailScene*>(running()); }
    // The cast is unchecked: it fits pages opened by a step here, but not the fixture's
    // TestDetailPage, which is no UnitDetailVariantScene.
    static Variant variantOf(UnitDetailScene* page) { return static_cast<UnitDetailVariantScene*>(page)->getVariant(); }
    // Back on the page: the step pops at once and the screen below shows.
    bool closeDetail() {
        // With no detail page showing there is nothing to press, and the call simply checks that
        // the plain screen is back. Cases that open nothing can therefore end the same way as the
        // others.
        if (UnitDetailScene* page = shown()) page->touchBackPressed();
        return stepUntil([&] { return running() == below.get() && !SceneManager::getInstance()->isSwitching(); });
    }
    // Builds the step by hand for holders that the push helpers used here do not take, such as a
    // party slot or an empty holder. The arguments after the base layer are hide flags, footer on
    // close, function type and animation.
    UnitDetailStepScene* pushHolder(GameScene* from, UnitDetailInfo* holder) {
        auto* s = new UnitDetailStepScene();
        s->setParams(from, kBase, 0, false, 1, true);
        s->setUnitDetailInfo(holder);
        from->pushScene(s, true);
        return s;
    }

    // The result is autoreleased, so a caller that steps frames before using it must hold a
    // reference of its own. A userUnitId of "-1" makes it the helper's summoner instead of a unit.
    static ReinforcementInfo* helper(const std::string& owner, const std::string& userUnitId, int level) {
        auto* h = new ReinforcementInfo();
        h->autorelease();
        h->setUserID(owner);
        h->setUserUnitID(userUnitId);
        h->setUnitID(100);
        h->setUnitLv(level);
        return h;
    }
    // A guest frame of mission deck 40 and its row.
    static UserPartyInfo* guestSlot() {
        // The slot itself carries no level. It points to deck 40, and the level 12 expected of the
        // guest page is found only in this deck row.
        auto* row = new MissionDeckMst();
        row->setDeckID(40);
        row->setPositionNo(1);
        row->setRole(1);
        row->setConditionType(1);
        row->setUnitID(100);
        row->setUnitLv(12);
        MissionDeckMstList::shared()->addObject(row);
        auto* slot = new UserPartyInfo();
        slot->autorelease();
        slot->setDispOrder(1);
        slot->setGuestID("100");
        slot->SetConditionedMissionDeckID(40);
        return slot;
    }
    static UserPartyInfo* closedSlot() {
        auto* slot = new UserPartyInfo();
        slot->autorelease();
        // The slot names a unit on purpose: it shows that the closed flag alone is enough for
        // UnitDetailInfo::create() to return null.
        slot->setUserUnitID("u1");
        slot->setFrameFlags(UserPartyInfo::kFrameClosed);
        return slot;
    }
    static void addXqbOf(int unitId) {
        auto* combo = new XQBMst();
        combo->setXqbID(1);
        // For unit 100 the condition reads "10:100,10:999", so the combo names the unit under test
        // along with a second one.
        combo->setActivateCond("10:" + std::to_string(unitId) + ",10:999");
        XQBMstList::shared()->storeRecord(combo);
    }
};

// Runs one push after another through the same checks: the kind of page, the level on its status
// and the step it belongs to. Cases without a page must still leave an opened step behind and the
// plain screen in front.
TEST_F(UnitDetailPagesTest, EachHolderOpensItsPageOrNothingAndTheStepPopsOnceThePageCloses) {
    // The store needs both: "u1" is what the helper owned by "me" resolves to, and the arms give
    // the summoner's unit a page to open.
    addUnit("u1");
    addHeroArms();
    struct Case {
        const char* name;
        Push push;
        std::optional<Variant> page;
        int level;  // of the page's status record, when a page opens
    };
    const Case cases[] = {
        {"another player's unit as a unit record",
         [](GameScene* b) {
             // The cast picks the overload for a plain unit. The same kind of object passed as a
             // helper, as in the "another player's unit" case further down, opens ReinforceUnit
             // instead of CatalogUnit.
             return b->pushUnitDetailScene(kBase, static_cast<UserUnitInfo*>(helper("rival", "r1", 33)), 1, true);
         },
         Variant::CatalogUnit, 33},
        {"a helper the player owns", [](GameScene* b) { return b->pushUnitDetailScene(kBase, helper("me", "u1", 1)); },
         Variant::UserUnit, 1},
        {"a party slot holding a mission guest",
         [this](GameScene* b) { return pushHolder(b, UnitDetailInfo::create(guestSlot(), 0, 1)); }, Variant::Guest, 12},
        {"the summoner's unit",
         [](GameScene* b) {
             // The id "-1" stands for the summoner, so the page shown is that of the arms worn,
             // and the expected level 10 is the arms' level.
             auto* hero = new UserUnitInfo();
             hero->autorelease();
             hero->setUserUnitID("-1");
             return b->pushUnitDetailScene(kBase, hero, 1, true);
         },
         Variant::UserArms, 10},
        {"a helper's summoner", [](GameScene* b) { return b->pushUnitDetailScene(kBase, helper("rival", "-1", 8)); },
         Variant::ReinforceArms, 8},
        {"another player's unit", [](GameScene* b) { return b->pushUnitDetailScene(kBase, helper("rival", "r3", 9)); },
         Variant::ReinforceUnit, 9},
        {"a unit record", [](GameScene* b) { return b->pushUnitDetailScene(kBase, UnitMstList::shared()->getObject(100), 4); },
         Variant::CatalogUnit, 4},
        {"another player's unit without a unit record",
         [](GameScene* b) {
             ReinforcementInfo* h = helper("rival", "r2", 5);
             // No unit record is stored under 4040, so there is nothing to build a page from.
             h->setUnitID(4040);
             return b->pushUnitDetailScene(kBase, static_cast<UserUnitInfo*>(h), 1, true);
         },
         std::nullopt, 0},
        {"a holder of nothing", [this](GameScene* b) { return pushHolder(b, adoptRef(new UnitDetailInfo()).get()); },
         std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitDetailScene* page = openDetail(c.push);
        // Compares presence with presence, so a page that opens unexpectedly fails the case just
        // as an absent one does.
        ASSERT_EQ(page != nullptr, c.page.has_value());
        if (page) {
            EXPECT_EQ(variantOf(page), *c.page);
            EXPECT_EQ(page->getStatusInfo()->getLv(), c.level);
            EXPECT_EQ(page->getStepScene(), step.get());
        }
        EXPECT_TRUE(closeDetail());
        // The step counts as opened even where no page came up, which is how it can leave instead
        // of trying again.
        EXPECT_TRUE(step->isOpened());
        step.reset();
    }
    EXPECT_EQ(UnitDetailInfo::create(closedSlot(), 0, 1), nullptr) << "a slot flagged empty has no holder";
    // The cast only tells the compiler which create() overload a bare null is meant for.
    EXPECT_EQ(UnitDetailInfo::create(static_cast<UserPartyInfo*>(nullptr), 0, 1), nullptr);
}

// The summoner with no arms on has no arms page: the step leaves at once
// rather than stay on screen with nothing to show.
TEST_F(UnitDetailPagesTest, TheSummonersUnitWithoutArmsOnOpensNothing) {
    // The same push as the summoner case above, but without addHeroArms(), so the unit has no arms
    // to show.
    UnitDetailScene* page = openDetail([](GameScene* b) {
        auto* hero = new UserUnitInfo();
        hero->autorelease();
        hero->setUserUnitID("-1");
        return b->pushUnitDetailScene(kBase, hero, 1, true);
    });
    EXPECT_EQ(page, nullptr);
    // Nothing is pressed here: the step has to take itself off the screen.
    EXPECT_TRUE(stepUntil([&] { return running() == below.get() && !SceneManager::getInstance()->isSwitching(); }));
    EXPECT_TRUE(step->isOpened());
}

// The index wraps at both ends: with three units, 2 + 1 comes round to 0 and 0 - 1 to 2. With a
// single unit, 0 + 1 is 0 again, and the same unit opens on a new page.
TEST_F(UnitDetailPagesTest, PagingWrapsRoundTheSlideListAndReopensWithoutTheSlideIn) {
    struct Case {
        const char* name;
        int count;
        int from;
        int direction;
        int to;
    };
    const Case cases[] = {{"forward from the last", 3, 2, 1, 0},
                          {"back from the first", 3, 0, -1, 2},
                          {"a list of one", 1, 0, 1, 0}};
    // The counter runs on across the cases, giving "p1" to "p7", so no unit id is used twice in
    // the shared store.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefVector<UserUnitInfo> units;
        for (int i = 0; i < c.count; ++i) units.pushBack(addUnit("p" + std::to_string(++n)));
        // Held by reference so that the first page keeps its address until pageSettled() has
        // compared it with the next one.
        RefPtr<UnitDetailScene> first(openDetail([&](GameScene* b) {
            UnitDetailStepScene* s = b->pushUnitDetailScene(kBase, units.at(c.from), 1, true);
            // The list is handed over straight after the push, before any frame runs, so the step
            // already knows it when it opens its page.
            s->createSlideList(c.from, units);
            return s;
        }));
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->getLayerSlideFlg());
        first->slideUnit(c.direction);
        ASSERT_TRUE(pageSettled(first.get()));
        UnitDetailScene* next = shown();
        EXPECT_EQ(next->getStatusInfo()->getUserUnitID(), units.at(c.to)->getUserUnitID());
        EXPECT_FALSE(next->getLayerSlideFlg()) << "a paged page does not slide in";
        EXPECT_EQ(step->getSlideIndex(), c.to);
        // The first page is let go before closing, so this test does not keep it alive beyond its
        // use.
        first.reset();
        EXPECT_TRUE(closeDetail());
        step.reset();
    }
}

TEST_F(UnitDetailPagesTest, MasterRecordsBeyondTheGivenLevelsShowAtLevelOne) {
    RefVector<UnitMst> masters;
    for (int id : {100, 101}) masters.pushBack(UnitMstList::shared()->getObject(id));
    ASSERT_EQ(masters.size(), 2u);
    UnitDetailScene* page = openDetail([&](GameScene* b) {
        UnitDetailStepScene* s = b->pushUnitDetailScene(kBase, masters.at(0), 7);
        // Two records but only one level: the first takes 7, the second has no entry and falls
        // back to 1.
        s->createSlideList(0, masters, {7});
        return s;
    });
    ASSERT_NE(page, nullptr);
    std::vector<int> levels;
    for (const UnitDetailInfo* h : step->getSlideList()) levels.push_back(h->getMstLevel());
    EXPECT_EQ(levels, (std::vector<int>{7, 1}));
    EXPECT_EQ(page->getStatusInfo()->getLv(), 7);
    // Held, so that the next page cannot take this one's address.
    const RefPtr<UnitDetailScene> before(page);
    page->slideUnit(1);
    ASSERT_TRUE(pageSettled(before.get()));
    EXPECT_EQ(variantOf(shown()), Variant::CatalogUnit);
    EXPECT_EQ(shown()->getStatusInfo()->getUnitID(), 101);
    EXPECT_EQ(shown()->getStatusInfo()->getLv(), 1);
    EXPECT_TRUE(closeDetail());
}

// Checks the overloads by the values that arrive in the step. Where a short form leaves an
// argument out, the table records the default that takes its place.
TEST_F(UnitDetailPagesTest, EachPushHelperHandsTheStepItsValues) {
    UserUnitInfo* unit = addUnit("u1");
    addHeroArms();
    UserArmsInfo* arms = UserArmsInfoList::shared()->getObjectAtUserArmsID("a500");
    // Held here: the frames between the rows drain the pool.
    RefPtr<ReinforcementInfo> rivalHeld(helper("rival", "r1", 3));
    RefPtr<FriendReinforcementInfo> friendHeld = adoptRef(new FriendReinforcementInfo());
    RefPtr<FollowerReinforcementInfo> followerHeld = adoptRef(new FollowerReinforcementInfo());
    RefPtr<NpcUnitInfo> npcHeld(NpcUnitInfo::create());
    ReinforcementInfo* rival = rivalHeld.get();
    FriendReinforcementInfo* friendHelper = friendHeld.get();
    FollowerReinforcementInfo* follower = followerHeld.get();
    NpcUnitInfo* npc = npcHeld.get();
    friendHelper->setUserID("friend");
    friendHelper->setUnitID(100);
    follower->setUnitID(100);
    npc->setUnitID(100);
    UnitMst* unitRow = UnitMstList::shared()->getObject(100);
    ArmsMst* armsRow = ArmsMstList::shared()->getObject(500);
    struct Case {
        const char* name;
        Push push;
        UnitDetailStepScene::Params values;  // parent and base layer aside
    };
    // Builds the expected values in the order of Params. The parent stays null because the plain
    // screen does not exist yet; the loop checks it separately against below.
    const auto v = [](int hide, bool footer, int function, bool animated) {
        return UnitDetailStepScene::Params{nullptr, kBase, hide, footer, function, animated};
    };
    // Watch the short forms: in "unit, short" the 4 is the function type, while the 2 in the full
    // form above it is the hide flags. Helpers and friends default to hide flags 3, the other
    // short forms to 0. The 9 given with the unit and arms records is a level and so does not turn
    // up in these values.
    const Case cases[] = {
        {"unit", [&](GameScene* b) { return b->pushUnitDetailScene(kBase, unit, 2, true, 4, false); }, v(2, true, 4, false)},
        {"unit, short", [&](GameScene* b) { return b->pushUnitDetailScene(kBase, unit, 4, true); }, v(0, false, 4, true)},
        {"arms", [&](GameScene* b) { return b->pushUnitDetailScene(kBase, arms, 1, true, 2, true); }, v(1, true, 2, true)},
        {"arms, short", [&](GameScene* b) { return b->pushUnitDetailScene(kBase, arms, 5); }, v(0, false, 1, true)},
        {"helper", [&](GameScene* b) { return b->pushUnitDetailScene(kBase, rival, 1, true); }, v(1, true, 1, true)},
        {"helper, short", [&](GameScene* b) { return b->pushUnitDetailScene(kBase, rival); }, v(3, false, 1, true)},
        {"friend", [&](GameScene* b) { return b->pushUnitDetailScene(kBase, friendHelper, 2, true); }, v(2, true, 1, true)},
        {"friend, short", [&](GameScene* b) { return b->pushUnitDetailScene(kBase, friendHelper); }, v(3, false, 1, true)},
        {"follower", [&](GameScene* b) { return b->pushUnitDetailScene(kBase, follower); }, v(0, false, 1, true)},
        {"NPC unit", [&](GameScene* b) { return b->pushUnitDetailScene(kBase, npc); }, v(0, false, 1, true)},
        {"unit record", [&](GameScene* b) { return b->pushUnitDetailScene(kBase, unitRow, 9); }, v(0, false, 1, true)},
        {"arms record", [&](GameScene* b) { return b->pushUnitDetailScene(kBase, armsRow, 9); }, v(0, false, 1, true)},
        {"slide footer", [&](GameScene* b) { return b->pushUnitDetailSlideFooterScene(kBase, unit, true, 3); },
         v(0, true, 3, true)},
        {"slide footer with flags", [&](GameScene* b) { return b->pushUnitDetailSlideFooterScene(kBase, unit, 2, true, 3); },
         v(2, true, 3, true)},
        {"slide footer, helper", [&](GameScene* b) { return b->pushUnitDetailSlideFooterScene(kBase, rival, true); },
         v(3, true, 1, true)},
        {"slide footer, friend", [&](GameScene* b) { return b->pushUnitDetailSlideFooterScene(kBase, friendHelper, true); },
         v(3, true, 1, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitDetailScene* page = openDetail(c.push);
        ASSERT_NE(page, nullptr);
        const UnitDetailStepScene::Params& got = step->getParams();
        EXPECT_EQ(got.parent, below.get());
        EXPECT_EQ(got.baseLayer, kBase);
        EXPECT_EQ(got.hideFlags, c.values.hideFlags);
        EXPECT_EQ(got.footerOnClose, c.values.footerOnClose);
        EXPECT_EQ(got.functionType, c.values.functionType);
        EXPECT_EQ(got.pushAnimated, c.values.pushAnimated);
        EXPECT_EQ(page->getBaseLayer(), kBase);
        EXPECT_TRUE(closeDetail());
        step.reset();
    }
}

TEST_F(UnitDetailPagesTest, FavouriteTogglesQueueOneRequestThatCarriesEveryKindChanged) {
    addUnit("u1");
    addHeroArms();
    // Gathers all matching requests instead of stopping at the first, so that a second one queued
    // by mistake would show in the count.
    const auto queued = [] {
        std::vector<BaseRequest*> found;
        ConnectRequestList* list = ConnectRequestList::shared();
        for (int i = 0; i < list->getCount(); ++i)
            if (list->getObject(i)->getRequestID() == "d1QasTL3") found.push_back(list->getObject(i));
        return found;
    };
    UnitDetailScene* page = openDetail([](GameScene* b) {
        return b->pushUnitDetailScene(kBase, UserUnitInfoList::shared()->getObjectWithUserUnitID("u1"), 1, true);
    });
    ASSERT_NE(page, nullptr);
    // On and off again: the status goes to 1 and back to 0, yet only one request may be waiting
    // afterwards.
    page->touchFavoriteBtn();
    EXPECT_EQ(page->getStatusInfo()->getFavorite(), 1);
    page->touchFavoriteBtn();
    EXPECT_EQ(page->getStatusInfo()->getFavorite(), 0);
    ASSERT_EQ(queued().size(), 1u);
    // Remembered so that the toggle on the arms page can be shown to reuse this very object, not
    // just to leave the count at one.
    BaseRequest* request = queued().front();
    ASSERT_TRUE(closeDetail());
    step.reset();

    page = openDetail([](GameScene* b) {
        return b->pushUnitDetailScene(kBase, UserArmsInfoList::shared()->getObjectAtUserArmsID("a500"), 1);
    });
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(variantOf(page), Variant::UserArms);
    page->touchFavoriteBtn();
    ASSERT_EQ(queued().size(), 1u);
    EXPECT_EQ(queued().front(), request);
    // Sent once: the units' and the arms' favourites both ride on it.
    const std::string body = decodedByServer(request);
    EXPECT_NE(body.find(R"("29MgiJIQ":"10","TdDHf59J":"u1")"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("29MgiJIQ":"11","TdDHf59J":"a500")"), std::string::npos) << body;
    EXPECT_TRUE(closeDetail());
}

TEST_F(UnitDetailPagesTest, AFavouriteToggleForAUnitTheStoreNoLongerHasDoesNothing) {
    UnitDetailScene* page = openDetail([](GameScene* b) { return b->pushUnitDetailScene(kBase, addUnit("u1"), 1, true); });
    ASSERT_NE(page, nullptr);
    // The page keeps its own status and stays open, but the lookup by unit id now finds nothing.
    // The toggle must then change neither the status nor the request list.
    UserUnitInfoList::shared()->removeAllObjects();
    page->touchFavoriteBtn();
    EXPECT_EQ(page->getStatusInfo()->getFavorite(), 0);
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
    EXPECT_TRUE(closeDetail());
}

// Unallocated means the points earned less those already spent: 10 - 2 - 1 leaves 7, and that
// number as text is also the badge's key in the sprite cache.
TEST_F(UnitDetailPagesTest, TheBonusBadgeShowsThePlayersUnallocatedPointsOnly) {
    struct Case {
        const char* name;
        bool helperPage;
        int hideFlags;
        bool badge;
    };
    const Case cases[] = {{"the player's unit", false, 0, true},
                          {"a helper's unit", true, 0, false},
                          {"hide flag bit 0", false, 1, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "b" + std::to_string(++n);
        UserUnitInfo* unit = c.helperPage ? helper("rival", id, 1) : addUnit(id);
        unit->setStatusPoint(10);
        unit->setAddHpStP(2);
        unit->setAddDefStP(1);
        // The helper goes through its own overload, so the page opens as a helper's page even
        // though both kinds of unit are held by the same base pointer.
        UnitDetailScene* page = openDetail([&](GameScene* b) {
            return c.helperPage ? b->pushUnitDetailScene(kBase, static_cast<ReinforcementInfo*>(unit), c.hideFlags, false)
                                : b->pushUnitDetailScene(kBase, unit, c.hideFlags, false, 1, true);
        });
        ASSERT_NE(page, nullptr);
        GameSprite* badge = page->getCacheSprite(UnitDetailVariantScene::BONUS_BADGE_GROUP, "7");
        // A badge that was never made and one that is hidden both count as no badge.
        EXPECT_EQ(badge != nullptr && badge->isVisible(), c.badge);
        if (badge) {
            EXPECT_EQ(badge->getParent(), page->getLayer(kBase + 4));
            // The spot is measured from the bonus button's corner at (24, 520) in the test layout:
            // 134 to the right and 4 down. Moving unit_bounus_btn there moves the expected place
            // too.
            const Vec2 at = CommonUtils::convertPosition(kBase + 4, 158, 524);
            EXPECT_FLOAT_EQ(badge->getPosition().x, at.x);
            EXPECT_FLOAT_EQ(badge->getPosition().y, at.y);
        }
        EXPECT_TRUE(closeDetail());
        step.reset();
    }
}

TEST_F(UnitDetailPagesTest, TheBadgeGoesOnceEveryPointIsSpent) {
    UserUnitInfo* unit = addUnit("u1");
    unit->setStatusPoint(4);
    UnitDetailScene* page = openDetail([&](GameScene* b) { return b->pushUnitDetailScene(kBase, unit, 1, true); });
    ASSERT_NE(page, nullptr);
    GameSprite* badge = page->getCacheSprite(UnitDetailVariantScene::BONUS_BADGE_GROUP, "4");
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->isVisible());
    // All four points are now spent, 4 - 4 = 0. The badge pointer is kept across the update, so
    // the page has to hide the existing sprite.
    unit->setAddAtkStP(4);
    page->updateUnitStatus();
    EXPECT_FALSE(badge->isVisible());
    EXPECT_TRUE(closeDetail());
}

TEST_F(UnitDetailPagesTest, ThePlayersUnitPageHasExactlyOneXqbButton) {
    // The combo must be stored before the page opens, or the page has no reason to make the
    // button.
    addXqbOf(100);
    UnitDetailScene* page = openDetail([](GameScene* b) { return b->pushUnitDetailScene(kBase, addUnit("u1"), 1, true); });
    ASSERT_NE(page, nullptr);
    SpriteButton* xqb = page->getCacheSpriteButton(UnitDetailScene::BUTTON_CACHE_KEY, "xqb");
    ASSERT_NE(xqb, nullptr);
    // Draws the page a second time, because a redraw is where a duplicate button would be added.
    page->drawUnitDetail();
    int atXqb = 0;
    // Counts by position, since a duplicate would lie exactly over the first and could not be
    // noticed on screen or through the cache, which hands back one button per key.
    for (Node* child : page->getLayer(kBase + 3)->getChildren()) {
        auto* button = dynamic_cast<SpriteButton*>(child);
        if (button && button->getPositionX() == xqb->getPositionX() && button->getPositionY() == xqb->getPositionY())
            ++atXqb;
    }
    EXPECT_EQ(atXqb, 1);
    EXPECT_TRUE(closeDetail());
}

TEST_F(UnitDetailPagesTest, ACatalogueArmsPageWithoutAnImageShowsNoIllustrationAndStillOpensItsSkills) {
    // The skill text lists 911 ahead of 910, against their numeric order, so the check further
    // down can tell text order from sorting by id.
    tv2test::addArmsRow({600, 2, 60})->setArmsSkillInfo("3:911:0,1:910:0");
    for (int id : {910, 911}) {
        auto* skill = new ArmsSkillMst();
        skill->setArmsSkillID(id);
        ArmsSkillMstList::shared()->addObject(id, skill);
    }
    UnitDetailScene* page =
        openDetail([](GameScene* b) { return b->pushUnitDetailScene(kBase, ArmsMstList::shared()->getObject(600), 5); });
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(variantOf(page), Variant::CatalogArms);
    EXPECT_EQ(page->getLayer(kBase + 2)->getChildrenCount(), 0u);
    EXPECT_FALSE(page->isDispXqbBtn());
    page->touchLearnEnchantBtn();
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<AquirableArmsSkillScene*>(running()) != nullptr; }));
    auto* skills = dynamic_cast<AquirableArmsSkillScene*>(running());
    // The same status object is handed on, not one with equal values.
    EXPECT_EQ(skills->getStatusInfo(), page->getStatusInfo());
    settle();
    std::vector<int> listed;
    for (const ArmsSkillMst* skill : skills->getShownSkills()) listed.push_back(skill->getArmsSkillID());
    EXPECT_EQ(listed, (std::vector<int>{911, 910})) << "the arms' skills, in its text's order";
    EXPECT_EQ(skills->getRows().size(), 2u);
    EXPECT_TRUE(skills->touchBackPressed()) << "back pops it";
    // Coming back must show the very same page, which the detail page's step kept while the skill
    // list was on top.
    ASSERT_TRUE(stepUntil([&] { return running() == page && !SceneManager::getInstance()->isSwitching(); }));
    settle();
    EXPECT_TRUE(closeDetail());
}

// An arms slot panel that records the skill it shows.
class SlotStandIn : public ArmsSlotPanel {
public:
    static SlotStandIn* create(ArmsSkillMst* skill) {
        auto* panel = new SlotStandIn();
        // Calls the plain view's init by name and so passes over any set-up an arms slot panel
        // would do for itself. The panel needs no pictures or layouts of its own this way.
        panel->BaseView::init();
        panel->autorelease();
        panel->skill = skill;
        return panel;
    }
    void updateView(ArmsSkillMst* now) override { skill = now; }
    // Three panels of 300 come to 900, far more than the 330 high scroll area, which gives the
    // test room to scroll by 250.
    int getViewHeight() const override { return 300; }
    void setCacheVisible(bool visible) override { shown = visible; }
    ArmsSkillMst* skill = nullptr;
    bool shown = true;
};

TEST_F(UnitDetailPagesTest, AnArmsSlotChangeShowsTheNewSkillWhereTheListWasScrolled) {
    // The maker has to be in place before the equipment tab is drawn, as that is when the page
    // asks for its panels. It passes on only the skill and ignores the rest.
    ArmsSlotPanel::setMaker([](int, float, float, int, UnitStatusInfo*, ArmsSkillMst* skill, WindowNodeHolder*)
                                -> ArmsSlotPanel* { return SlotStandIn::create(skill); });
    addHeroArms();
    // The number of slots on the arms record decides the number of panels: 3 here, matched by the
    // size check below.
    ArmsMstList::shared()->getObject(500)->setSkillSlotNum(3);
    auto* skill = new ArmsSkillMst();
    // The record must exist under 40, so that the equipped id "40" set later can be turned into a
    // skill to show.
    skill->setArmsSkillID(40);
    ArmsSkillMstList::shared()->addObject(40, skill);
    UserArmsInfo* arms = UserArmsInfoList::shared()->getObjectAtUserArmsID("a500");
    UnitDetailScene* page = openDetail([&](GameScene* b) { return b->pushUnitDetailScene(kBase, arms, 1); });
    ASSERT_NE(page, nullptr);
    page->touchTab(UnitDetailScene::TAB_EQUIP);
    ASSERT_EQ(page->getArmsSlotViews().size(), 3u);
    // Kept for the rest of the test: that this panel later shows the new skill proves it was
    // updated in place.
    auto* first = static_cast<SlotStandIn*>(page->getArmsSlotViews().at(0));
    EXPECT_EQ(first->skill, nullptr);
    GameLayer* slots = page->getLayer(kBase + 7);
    slots->setScrollPosition(Vec2(0, 250));
    // Taken from the layer after scrolling, so the later comparison uses the place the list really
    // reached.
    const Vec2 scrolled = slots->getPosition();

    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(ArmsSlotPanel::VIEW_MSG_EQUIP_ARMS_SLOT);
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ArmsSkillEquipSelectScene*>(running()) != nullptr; }));
    auto* choice = dynamic_cast<ArmsSkillEquipSelectScene*>(running());
    EXPECT_EQ(choice->getUserArms(), arms);
    EXPECT_EQ(choice->getBaseLayer(), kBase + 10);
    // The mark is set when the choice opens and cleared on the way back. It tells the page to
    // refresh its slots and keep the scroll.
    EXPECT_TRUE(static_cast<UserArmsDetailScene*>(page)->isArmsSlotChanged());
    settle();
    // The equipment changes while the page is covered, as it would through the choice scene, so
    // the page can learn of it only when it returns.
    tv2test::addSummonerEquip(1, "a500", "40");
    EXPECT_TRUE(choice->touchBackPressed()) << "back pops it";
    ASSERT_TRUE(stepUntil([&] { return running() == page && !SceneManager::getInstance()->isSwitching(); }));
    settle();
    EXPECT_EQ(first->skill, skill) << "the panel shows the new skill";
    EXPECT_EQ(slots->getPosition(), scrolled) << "the list stays where it was";
    EXPECT_FALSE(static_cast<UserArmsDetailScene*>(page)->isArmsSlotChanged());
    page->touchTab(UnitDetailScene::TAB_ATTACK);
    EXPECT_FALSE(first->shown) << "the slot panels leave with the equipment tab";
    EXPECT_TRUE(closeDetail());
    ArmsSlotPanel::setMaker(nullptr);
}

TEST_F(UnitDetailPagesTest, TheDictionaryButtonsOpenTheirRecordsPage) {
    addUnit("u1");
    addHeroArms();
    struct Case {
        const char* name;
        Push push;
        int record;
    };
    // The expected records differ from the ids used to open the pages: "u1" leads to unit record
    // 100 and "a500" to arms record 500.
    const Case cases[] = {
        {"unit",
         [](GameScene* b) {
             return b->pushUnitDetailScene(kBase, UserUnitInfoList::shared()->getObjectWithUserUnitID("u1"), 1, true);
         },
         100},
        {"arms",
         [](GameScene* b) {
             return b->pushUnitDetailScene(kBase, UserArmsInfoList::shared()->getObjectAtUserArmsID("a500"), 1);
         },
         500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitDetailScene* page = openDetail(c.push);
        ASSERT_NE(page, nullptr);
        page->touchDictionaryBtn();
        // Waits for the common base class, so one loop serves both kinds of dictionary page; the
        // casts below then find out which one came up.
        ASSERT_TRUE(stepUntil([&] { return dynamic_cast<DescriptionBaseScene*>(running()) != nullptr; }));
        auto* dictionary = dynamic_cast<DescriptionBaseScene*>(running());
        EXPECT_EQ(dictionary->getUseLayer(), kBase + 10);
        const auto* unitPage = dynamic_cast<UnitDescriptionScene*>(dictionary);
        const auto* armsPage = dynamic_cast<ArmDescriptionScene*>(dictionary);
        const int shownRecord = unitPage ? unitPage->getUnitMst()->getUnitID() : armsPage->getArmsMst()->getArmsID();
        EXPECT_EQ(shownRecord, c.record);
        settle();
        EXPECT_TRUE(dictionary->touchBackPressed()) << "back pops it";
        ASSERT_TRUE(stepUntil([&] { return running() == page && !SceneManager::getInstance()->isSwitching(); }));
        settle();
        EXPECT_TRUE(closeDetail());
        step.reset();
    }
}

// Follows one unit's reference count through the holder: one up when set, back down on clear(),
// and back down once more when the holder itself goes.
TEST_F(UnitDetailPagesTest, EverySetterRetainsWhatItHoldsAndTheHolderReleasesItOnce) {
    UserUnitInfo* unit = addUnit("u1");
    const unsigned before = unit->getReferenceCount();
    {
        // adoptRef() takes over the reference that new created, so the holder is destroyed at the
        // end of this block.
        RefPtr<UnitDetailInfo> holder = adoptRef(new UnitDetailInfo());
        holder->setUserUnitInfo(unit);
        EXPECT_EQ(unit->getReferenceCount(), before + 1);
        holder->clear();
        EXPECT_EQ(unit->getReferenceCount(), before);
        EXPECT_TRUE(holder->isEmpty());
        // Set a second time and not cleared, so that the holder's destructor has something to
        // release.
        holder->setUserUnitInfo(unit);
    }
    EXPECT_EQ(unit->getReferenceCount(), before);
}

// A catalogue page has no player's unit behind it, so the combo list has to be opened with the id
// of the unit record, 100.
TEST_F(UnitDetailPagesTest, AGuestOrCataloguePageAsksTheCombosOfItsUnitRecord) {
    addXqbOf(100);
    UnitDetailScene* page =
        openDetail([](GameScene* b) { return b->pushUnitDetailScene(kBase, UnitMstList::shared()->getObject(100), 1); });
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isDispXqbBtn());
    page->touchXqbBtn();
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<CatalogXqbListScene*>(running()) != nullptr; }));
    auto* combos = dynamic_cast<CatalogXqbListScene*>(running());
    EXPECT_EQ(combos->getBaseLayer(), kBase + 10);
    EXPECT_EQ(combos->getUnitId(), 100);
    settle();
    EXPECT_TRUE(combos->touchBackPressed()) << "back pops it";
    ASSERT_TRUE(stepUntil([&] { return running() == page && !SceneManager::getInstance()->isSwitching(); }));
    settle();
    EXPECT_TRUE(closeDetail());
}

// Both units have 5 points to spend. What decides whether the points page may be edited is whose
// unit it is.
TEST_F(UnitDetailPagesTest, TheBonusButtonOpensThePointsPageEditableOnlyForThePlayersUnit) {
    struct Case {
        const char* name;
        bool helperPage;
        bool editable;
    };
    const Case cases[] = {{"the player's unit", false, true}, {"a helper's unit", true, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "k" + std::to_string(++n);
        UserUnitInfo* unit = c.helperPage ? helper("rival", id, 1) : addUnit(id);
        unit->setStatusPoint(5);
        UnitDetailScene* page = openDetail([&](GameScene* b) {
            return c.helperPage ? b->pushUnitDetailScene(kBase, static_cast<ReinforcementInfo*>(unit), 0, false)
                                : b->pushUnitDetailScene(kBase, unit, 1, true);
        });
        ASSERT_NE(page, nullptr);
        page->touchBonusPointBtn();
        // Checked before any frame is stepped, so the badge has to go within the press itself.
        EXPECT_EQ(page->getLayer(kBase + 4)->getChildrenCount(), 0u) << "the badge goes with the page on top";
        ASSERT_TRUE(stepUntil([&] { return dynamic_cast<UnitBonusPointScene*>(running()) != nullptr; }));
        auto* points = dynamic_cast<UnitBonusPointScene*>(running());
        EXPECT_EQ(points->isChangeEnable(), c.editable);
        // For a helper's unit the points page works on the detail page's own status object.
        // Nothing is said here about the editable case.
        if (!c.editable) EXPECT_EQ(points->getStatusInfo(), page->getStatusInfo());
        settle();
        // Pops the scene directly, without going through its back button.
        points->popScene(true);
        ASSERT_TRUE(stepUntil([&] { return running() == page && !SceneManager::getInstance()->isSwitching(); }));
        settle();
        EXPECT_TRUE(closeDetail());
        step.reset();
    }
}

TEST_F(UnitDetailPagesTest, WhileTheWindowCoversTheStatusTheFavouriteAndDictionaryButtonsDoNothing) {
    UnitDetailScene* page = openDetail([](GameScene* b) { return b->pushUnitDetailScene(kBase, addUnit("u1"), 1, true); });
    ASSERT_NE(page, nullptr);
    // The finger goes from y 720 to 420, which carries the window's top up by 300, from 700
    // towards 400. The status area ends at 600, so the window now lies over it.
    drag({dragArea(700), dragArea(400)}, true);
    stepFrames(1);
    ASSERT_FALSE(page->isStatusVisible());
    page->touchFavoriteBtn();
    page->touchDictionaryBtn();
    // A few frames give a wrongly pushed page time to show up before the running scene is checked.
    stepFrames(5);
    EXPECT_EQ(page->getStatusInfo()->getFavorite(), 0);
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
    EXPECT_EQ(running(), page);
    EXPECT_TRUE(closeDetail());
}

TEST_F(UnitDetailPagesTest, AMaskedFooterStaysMaskedWhileTheStepLives) {
    // The condition runs first and fills step, so step.get() already names the new step when it is
    // read. A page that did not open leaves held empty.
    RefPtr<UnitDetailStepScene> held(openDetail([](GameScene* b) {
        // Put together by hand because the footer mask has to be set on the step before it is
        // pushed.
        auto* s = new UnitDetailStepScene();
        s->setParams(b, kBase, 0, false, 1, true);
        s->setUnitDetailInfo(UnitDetailInfo::create(addUnit("u1")));
        s->setFooterMask(true);
        b->pushScene(s, true);
        return s;
    }) ? step.get() : nullptr);
    ASSERT_TRUE(held);
    EXPECT_TRUE(UserState::shared()->getIsFooterMask());
    EXPECT_TRUE(closeDetail());
    // The mask lasts as long as the step does, so both references are dropped and the pool is
    // drained before the last check; one reference left would keep the footer masked.
    held.reset();
    step.reset();
    AutoreleasePool::getInstance()->clear();
    EXPECT_FALSE(UserState::shared()->getIsFooterMask());
}

TEST_F(UnitDetailPagesTest, TheIllustrationSwitchButtonStandsOnTheStatusLayer) {
    auto* page = static_cast<UserUnitDetailScene*>(
        openDetail([](GameScene* b) { return b->pushUnitDetailScene(kBase, addUnit("u1"), 1, true); }));
    ASSERT_NE(page, nullptr);
    // Finds the button by its place, (548, 446), on the layer that also holds the page's other
    // buttons. The count is taken before and after, which shows that the call adds exactly one.
    const auto buttonsAtTheSwitch = [&] {
        int count = 0;
        for (Node* child : page->getLayer(kBase + 3)->getChildren()) {
            auto* button = dynamic_cast<SpriteButton*>(child);
            if (button && button->getPositionX() == 548 && button->getPositionY() == 446) ++count;
        }
        return count;
    };
    EXPECT_EQ(buttonsAtTheSwitch(), 0) << "not part of the set-up";
    page->createIllustChangeBtn();
    EXPECT_EQ(buttonsAtTheSwitch(), 1);
    EXPECT_TRUE(closeDetail());
}

}  // namespace
