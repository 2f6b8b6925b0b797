// The party deck part: its icons and skill rows, the list height and the
// window that opens downwards revealing the list from the top, the detail
// slides in an order of the part's own, and units two decks share.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../ui/BitmapFontFixture.h"
#include "../ui/ControlsFixture.h"
#include "base/AutoreleasePool.h"
#include "lib/cri/FileManager.h"
#include "master/MissionDeckMst.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitMst.h"
#include "nodes/ClippingNode.h"
#include "player/ReinforcementInfo.h"
#include "player/UserInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "quest/NodeVerticalScroll.h"
#include "quest/UIPartsPartyDeck.h"
#include "scene/GameScene.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScaleGameSprite.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr float kDeckW = 600, kDeckH = 240;
// The title height is used for both the leader label's rectangle and its picture. The helper
// label's rectangle is 22 high and its picture 24, which shows that the used height comes from the
// rectangle.
constexpr float kTitleH = 24, kSeparatorH = 6;
constexpr float kButtonX = 540, kButtonY = 200, kButtonW = 40, kButtonH = 30;
// Unit 100 carries the first skill and unit 200 the second, so the leader's text and the helper's
// can be set separately.
constexpr int kLeaderSkill = 70, kHelperSkill = 71;

// Positions are the top left corner with y counted down from the deck's top, so a control at y 10
// is expected at 240 - 10 = 230.
struct Control {
    const char* name;
    float x, y, w, h;
};

const Control kControls[] = {
    {"deck_bg", 0, 0, kDeckW, kDeckH},
    {"unit_icon_0", 10, 10, 90, 90},
    {"unit_icon_1", 105, 10, 90, 90},
    {"unit_icon_2", 200, 10, 90, 90},
    {"unit_icon_3", 295, 10, 90, 90},
    {"unit_icon_4", 390, 10, 90, 90},
    {"unit_icon_5", 490, 10, 90, 90},
    {"leader_skill_label", 10, 140, 150, kTitleH},
    {"leader_skill_explain", 170, 142, 400, 24},
    {"friend_skill_label", 10, 180, 150, 22},
    {"friend_skill_explain", 170, 182, 400, 24},
    {"open_window_btn", kButtonX, kButtonY, kButtonW, kButtonH},
    {"skill_line", 12, 170, 540, 4},
    // The unit icon's own frame.
    {"unit_thum_frame", 0, 0, 120, 120},
    {"unit_thum_frame_filter", 0, 0, 120, 120},
};

// The free slot frame is 121 wide, which no other picture here shares. That lets iconPictures
// recognise an empty slot by width alone.
const std::vector<controlstest::Picture> kPictures = {
    {"txt_leaderskill.png", 150, kTitleH}, {"txt_friendskill.png", 151, kTitleH},
    {"list_plate_line.png", 540, kSeparatorH}, {"unit_move_top.png", kButtonW, kButtonH},
    {"unit_frame_free.png", 121, 121},
};

// The window frame is built from separate files, not from registered frames, so SetUp packs all
// nine pieces together with the small line used between skill rows.
const char* const kWindowPieces[] = {
    "image/ui/window/sys_window_lt.png", "image/ui/window/sys_window_top.png",
    "image/ui/window/sys_window_rt.png", "image/ui/window/sys_window_ll.png",
    "image/ui/window/sys_window_base.png", "image/ui/window/sys_window_lr.png",
    "image/ui/window/sys_window_lb.png", "image/ui/window/sys_window_bottom.png",
    "image/ui/window/sys_window_rb.png"};

// A scene with an empty initialize, so it serves only as the owner of the layout cache that the
// parts read.
class DeckScene : public GameScene {
public:
    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
};

class UIPartsPartyDeckTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base SetUp does not end this function, so it has to be asked for again
        // here.
        if (IsSkipped()) return;
        addFrames(kPictures);
        std::vector<critest::Entry> entries;
        for (const char* piece : kWindowPieces)
            entries.push_back({piece, tv2test::solidPNG(16, 16, tv2test::colors::kWhite), "", ""});
        entries.push_back(
            {"image/ui/window/common_window_line_small.png", tv2test::solidPNG(8, 2, tv2test::colors::kWhite), "", ""});
        // The pack must be written before it is bound, and a failure inside the helper has to stop
        // SetUp as well.
        ASSERT_NO_FATAL_FAILURE(world.pack("deck.cpk", entries));
        FileManager::shared()->bindCpkAndWait("deck.cpk");
        scene = new DeckScene();
        for (const Control& c : kControls)
            scene->getLayoutCacheList()->addLayout(c.name, Rect(c.x, c.y, c.w, c.h), 0);
        // The same id is given to every member and to the helper in the "own helper" case; that
        // match is what lets a helper with friend type 0 show its rows.
        UserInfo::shared()->setUserID("p1");
        unitRow(100, kLeaderSkill);
        unitRow(200, kHelperSkill);
        // Both skills start without a description, so a deck lists titles only. A test that wants
        // rows calls skill() again with the same id and relies on the later record being the one
        // found.
        skill(kLeaderSkill, "Brave Heart", "");
        skill(kHelperSkill, "Kind Hand", "");
    }
    void TearDown() override {
        // The scene and then the pool are emptied before the base fixture ends. After a skip there
        // is nothing of this fixture's to release.
        if (!IsSkipped()) {
            scene.reset();
            AutoreleasePool::getInstance()->clear();
        }
        controlstest::ControlsFixture::TearDown();
    }
    static void unitRow(int id, int leaderSkill) {
        auto* row = new UnitMst();
        row->setUnitID(id);
        row->setRare(3);
        row->setMaxLv(80);
        // The leader skill is stored as text on the unit's master row, and this id is the link
        // from a unit to its skill record.
        row->setLeaderSkillInfo(std::to_string(leaderSkill));
        UnitMstList::shared()->addObject(row);
    }
    static void skill(int id, const std::string& name, const std::string& description) {
        auto* s = new LeaderSkillMst();
        s->setLeaderSkillID(id);
        s->setLeaderSkillName(name);
        s->setDescription(description);
        LeaderSkillMstList::shared()->addObject(s);
    }
    // Member n stands at display order n with its own unit "u<n>"; order 0 leads.
    static UserPartyInfo* member(int order, const std::string& unitId, int memberType = 1) {
        // A unit is added only once per id. Two decks that both name "u1" therefore share one
        // unit, and loops that rebuild a deck add no duplicates.
        if (!UserUnitInfoList::shared()->getObjectWithUserUnitID(unitId)) {
            auto* u = new UserUnitInfo();
            u->setUserUnitID(unitId);
            u->setUnitID(100);
            u->setUnitLv(10);
            UserUnitInfoList::shared()->addObject(u);
        }
        auto* m = new UserPartyInfo();
        // The pool owns the new member, so the caller must put it into a list that holds it before
        // the pool is next cleared.
        m->autorelease();
        m->setMemberType(memberType);
        m->setDispOrder(order);
        m->setUserID("p1");
        m->setUserUnitID(unitId);
        return m;
    }
    // Order 0 gets member type 0, which makes it the leader, and all others get type 1. Units are
    // named after their order, so "u3" stands at order 3.
    static UIPartsPartyDeck::PartyInfos fullDeck(int count) {
        UIPartsPartyDeck::PartyInfos members;
        for (int n = 0; n < count; ++n) members.pushBack(member(n, "u" + std::to_string(n), n == 0 ? 0 : 1));
        return members;
    }
    static ReinforcementInfo* helper(const std::string& owner, int friendType) {
        auto* r = new ReinforcementInfo();
        r->autorelease();
        r->setUserUnitID("h1");
        r->setUnitID(200);
        r->setUnitLv(30);
        // The cast selects the setter of the owner base, so the id set is that of the helper's
        // owner and not one reached through another base.
        static_cast<ReinforcementOwner*>(r)->setUserID(owner);
        r->setFriendType(friendType);
        return r;
    }
    // The number tells decks apart, as IsSamePartyDeckNum checks. The returned part is built
    // already, and is null if Create gave none.
    UIPartsPartyDeck* deck(const UIPartsPartyDeck::PartyInfos& members, UserUnitInfo* help, int number = 0) {
        UIPartsPartyDeck* part = UIPartsPartyDeck::Create(scene.get(), number, members, help, 1, 1);
        if (part) part->BuildUI();
        return part;
    }
    static std::vector<Node*> listRows(UIPartsPartyDeck* part) {
        std::vector<Node*> out;
        // A deck with no leader has no skill list, so the missing list gives no rows instead of a
        // crash.
        if (!part->getSkillList() || !part->getSkillList()->getList()) return out;
        for (Node* child : part->getSkillList()->getList()->getChildren()) out.push_back(child);
        return out;
    }
    static std::vector<std::string> rowNames(UIPartsPartyDeck* part) {
        std::vector<std::string> out;
        for (Node* row : listRows(part)) out.push_back(row->getName());
        return out;
    }
    // The icon's own pictures by width (121 is the empty slot).
    static std::vector<float> iconPictures(UIPartsUnitIcon* icon) {
        std::vector<float> out;
        for (Node* child : icon->getChildren()) {
            // The element layer is a child of the icon too, but it is not one of its pictures and
            // would add a width of its own.
            if (child != icon->getElementLayer()) out.push_back(child->getContentSize().width);
        }
        return out;
    }
    // Compares the upper edges, origin plus height. An open region from -24 with height 24 ends at
    // 0, so a region that is still growing must end at 0 too, whatever its height.
    static bool topOfClipIsTheOpenTop(UIPartsPartyDeck* part) {
        const Rect r = part->getSkillClip()->getClippingRegion();
        const Rect open = part->getOpenClipRect();
        return r.origin.y + r.size.height == open.origin.y + open.size.height;
    }
    void tap(UIPartsPartyDeck* part) {
        // The handler is called directly, without any hit test. A tap on a hidden part must
        // therefore be refused by the handler itself.
        TouchComponent* touch = ccsutil::node::getTouchComponent(part->getOpenButton());
        ASSERT_TRUE(touch && touch->onTap);
        touch->onTap();
    }

    RefPtr<DeckScene> scene;
};

TEST_F(UIPartsPartyDeckTest, AnEmptyDeckShowsThePlateFiveFreeSlotsAndTheHelperSlotOnly) {
    UIPartsPartyDeck* part = deck({}, nullptr);
    ASSERT_TRUE(part);
    EXPECT_TRUE(part->IsEmptyDeck());
    EXPECT_EQ(part->getContentSize(), Size(kDeckW, kDeckH));
    ASSERT_TRUE(part->getWindowPlate());
    EXPECT_EQ(part->getWindowPlate()->getSize(), Size(kDeckW, kDeckH));
    // The plate is placed at the deck's top edge, y 240, and opening the window changes its
    // height.
    EXPECT_EQ(part->getWindowPlate()->getPosition(), Vec2(0, kDeckH));
    // The helper's slot is order 5, so the loop covers five member icons and the helper's. Order 6
    // has no icon and gives null.
    for (int order = 0; order <= UIPartsPartyDeck::HELPER_SLOT; ++order) {
        UIPartsUnitIcon* icon = part->GetUIPartsUnitIconByDispOrder(order);
        ASSERT_TRUE(icon) << order;
        EXPECT_EQ(iconPictures(icon), std::vector<float>{121}) << order << ": unit_frame_free.png";
        EXPECT_EQ(icon->getParent(), part);
    }
    EXPECT_EQ(part->GetUIPartsUnitIconByDispOrder(0)->getPosition(), Vec2(10, kDeckH - 10));
    EXPECT_EQ(part->GetUIPartsUnitIconByDispOrder(5)->getPosition(), Vec2(490, kDeckH - 10));
    EXPECT_EQ(part->GetUIPartsUnitIconByDispOrder(6), nullptr);
    EXPECT_EQ(part->getLeaderNode(), nullptr);
    EXPECT_EQ(part->getSkillLine(), nullptr);
    EXPECT_EQ(part->getSkillList(), nullptr);
    // The open button, the skill list and the line all depend on a leader being present, so an
    // empty deck has none of them.
    EXPECT_EQ(part->getOpenButton(), nullptr) << "nothing to open";
}

TEST_F(UIPartsPartyDeckTest, ALeaderWithoutDescriptionsListsOnlyItsTitleNode) {
    UIPartsPartyDeck* part = deck(fullDeck(1), nullptr);
    ASSERT_TRUE(part);
    ASSERT_TRUE(part->getLeaderNode());
    EXPECT_EQ(part->getLeaderUnit(), UserUnitInfoList::shared()->getObjectWithUserUnitID("u0"));
    ASSERT_TRUE(part->getSkillLine());
    // The line takes only its x from the layout. Its y follows the title, 240 - 140 - 24 = 76,
    // where its own rectangle at 170 would give 70.
    EXPECT_EQ(part->getSkillLine()->getPosition(), Vec2(12, kDeckH - 140 - kTitleH));
    EXPECT_EQ(rowNames(part), std::vector<std::string>{"txt_leaderskill.png_row"}) << "no final separator";
    const float listHeight = static_cast<float>(part->getSkillList()->GetScrollListHeight());
    EXPECT_EQ(listHeight, kTitleH);
    // Used height is the part of the skill area the closed deck already shows: the title's 24 plus
    // the separator's 6, which is 30.
    EXPECT_EQ(part->getUsedHeight(), kTitleH + kSeparatorH);
    // The plate grows by the visible list height plus 12, less what is already used. Here that is
    // 24 + 12 - 30 = 6.
    EXPECT_EQ(part->getStretchHeight(), std::min(listHeight, 200.0f) + 12 - part->getUsedHeight());
    // The open region hangs down from 0 and is as high as the list. Its width is the separator
    // picture's 540 plus 40.
    EXPECT_EQ(part->getOpenClipRect(), Rect(0, -listHeight, 540 + 40, listHeight));
    // The clip starts at the title's own corner, so the first list row opens exactly where the
    // closed deck shows the title.
    EXPECT_EQ(part->getSkillClip()->getPosition(), Vec2(10, kDeckH - 140));
}

TEST_F(UIPartsPartyDeckTest, DescriptionsComeAsLineAndTextRowsWithAFinalSeparatorForTheLeader) {
    // Descriptions are separated by commas, and each has a number and a colon before its text.
    // Every one of them becomes two rows, a line and then the text.
    skill(kLeaderSkill, "Brave Heart", "1:Attack up,2:Defence up");
    skill(kHelperSkill, "Kind Hand", "3:Heal");
    UIPartsPartyDeck* part = deck(fullDeck(2), helper("p2", 1));
    ASSERT_TRUE(part);
    const std::string line = "image/ui/window/common_window_line_small.png";
    // The separator closes the leader's rows and the helper's title follows it. The helper's own
    // rows end without one.
    EXPECT_EQ(rowNames(part), (std::vector<std::string>{"txt_leaderskill.png_row", line, "skill_description", line,
                                                         "skill_description", "list_plate_line.png",
                                                         "txt_friendskill.png_row", line, "skill_description"}));
    // Each row hangs below the one before by its gap.
    const std::vector<Node*> rows = listRows(part);
    // The gap belongs to the kind of row: none above a title, 1 above a line, 4 above a text and 3
    // above the separator.
    const float gaps[] = {0, 1, 4, 1, 4, 3, 0, 1, 4};
    float bottom = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows hang downwards, so y is negative. After a title 24 high, the first line with its
        // gap of 1 stands at -25, and its own height then counts towards the next row.
        EXPECT_EQ(rows[i]->getPositionY(), -(bottom + gaps[i])) << i;
        bottom += gaps[i] + rows[i]->getContentSize().height;
    }
    ASSERT_TRUE(part->getHelperTitle());
    ASSERT_TRUE(part->getHelperName());
    EXPECT_EQ(part->getHelperTitle()->getPosition(), Vec2(10, kDeckH - 180));
    // The sum is 24 + 6 + 22 = 52. The helper's picture is 24 high, so the 22 can only come from
    // the layout.
    EXPECT_EQ(part->getUsedHeight(), kTitleH + kSeparatorH + 22) << "the helper adds its rectangle's height";
}

TEST_F(UIPartsPartyDeckTest, HelperRowsNeedAnOwnerAndAnOwnedOrLendingUnitThatDoesNotLead) {
    // Friend type 1 means the helper lends its skill. The player's own helper passes with type 0
    // because its owner matches the user id, while the same type from "p2" gives no rows.
    const struct {
        const char* name;
        const char* owner;
        int friendType;
        bool friendSlotLeads;
        bool rows;
    } cases[] = {
        {"a friend lending its skill", "p2", 1, false, true},
        {"the player's own helper", "p1", 0, false, true},
        {"a stranger that does not lend", "p2", 0, false, false},
        {"a helper without owner", "", 1, false, false},
        {"the friend slot leads", "p2", 1, true, false},
    };
    auto* row = new MissionDeckMst();
    // Id 41 links this row to the friend slot below. It is registered once for all cases but
    // affects only a member that carries that id.
    row->setDeckID(41);
    row->setPositionNo(5);
    row->setRole(1);
    row->setConditionType(2);
    MissionDeckMstList::shared()->addObject(row);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIPartsPartyDeck::PartyInfos members = fullDeck(2);
        ReinforcementInfo* help = helper(c.owner, c.friendType);
        if (c.friendSlotLeads) {
            // The usual leader is demoted first, so the friend slot is the only member of type 0.
            members.at(0)->setMemberType(1);
            UserPartyInfo* slot = member(5, "", 0);
            slot->SetConditionedMissionDeckID(41);
            members.pushBack(slot);
        }
        UIPartsPartyDeck* part = deck(members, help);
        ASSERT_TRUE(part);
        // The title node, the name node and the list row must appear or stay away together.
        EXPECT_EQ(part->getHelperTitle() != nullptr, c.rows);
        EXPECT_EQ(part->getHelperName() != nullptr, c.rows);
        const std::vector<std::string> names = rowNames(part);
        EXPECT_EQ(std::count(names.begin(), names.end(), "txt_friendskill.png_row"), c.rows ? 1 : 0);
        if (c.friendSlotLeads) {
            // When the friend slot leads, the helper's skill is the leader skill, so separate
            // helper rows would show it twice.
            EXPECT_EQ(part->getLeaderUnit(), help) << "the helper leads";
        }
    }
}

TEST_F(UIPartsPartyDeckTest, OpeningTurnsAndMovesTheButtonAndRevealsTheListFromTheTop) {
    openLayers(scene.get());
    skill(kLeaderSkill, "Brave Heart", "1:Attack up,2:Defence up");
    UIPartsPartyDeck* part = deck(fullDeck(3), nullptr);
    ASSERT_TRUE(part && part->getOpenButton());
    // The part is attached to an opened layer before the first tap, and stepFrames then drives its
    // animation there.
    layer(LayerManager::LAYER_WINDOW_FIRST)->addChild(part);
    GameSprite* button = part->getOpenButton();
    const Vec2 start = button->getPosition();
    // The button is placed by its centre: x is 540 + 20 = 560 and y is 240 - 200 - 15 = 25.
    // Turning it therefore does not shift it.
    EXPECT_EQ(start, Vec2(kButtonX + kButtonW / 2, kDeckH - kButtonY - kButtonH / 2));
    EXPECT_EQ(button->getRotation(), 180);
    EXPECT_FALSE(part->IsDispTypePopDownWindow());
    EXPECT_EQ(part->getSkillClip()->getClippingRegion().size.height, 0) << "closed: nothing of the list";
    EXPECT_TRUE(topOfClipIsTheOpenTop(part));
    // Read before the tap, so that the button's travel and the plate's growth are both measured
    // against the same value.
    const float stretch = part->getStretchHeight();

    tap(part);
    EXPECT_TRUE(part->IsDispTypePopDownWindow());
    EXPECT_EQ(part->getAnimeState(), UIPartsPartyDeck::ANIME_OPENING);
    // The button turns and the state changes at the tap itself. Only the movement and the reveal
    // take frames.
    EXPECT_EQ(button->getRotation(), 0);
    // The leader node is hidden at once because the list's first row shows the same title in the
    // same place.
    EXPECT_FALSE(part->getLeaderNode()->isVisible());
    stepFrames(9);
    // After nine frames more than the title row must show while the top edge stays put, so the
    // region has to grow downwards.
    const float midway = part->getSkillClip()->getClippingRegion().size.height;
    EXPECT_GT(midway, kTitleH);
    EXPECT_LT(midway, stretch + kTitleH);
    EXPECT_TRUE(topOfClipIsTheOpenTop(part)) << "revealed from the top";
    stepFrames(30);
    EXPECT_EQ(part->getAnimeState(), UIPartsPartyDeck::ANIME_IDLE);
    EXPECT_EQ(part->getSkillClip()->getClippingRegion(), part->getOpenClipRect());
    // The button travels 70 further than the plate grows. The comparisons allow a small difference
    // because both values are reached in float steps.
    EXPECT_NEAR(button->getPositionY(), start.y - (stretch + 70), 0.01f);
    EXPECT_EQ(button->getPositionX(), start.x);
    EXPECT_NEAR(part->getWindowPlate()->getSize().height, kDeckH + stretch, 0.01f);

    tap(part);
    EXPECT_FALSE(part->IsDispTypePopDownWindow());
    EXPECT_EQ(part->getAnimeState(), UIPartsPartyDeck::ANIME_CLOSING);
    EXPECT_EQ(button->getRotation(), 180);
    // Closing gets the same 39 frames that opening had. Only after it are the leader node and the
    // line required to be visible again.
    stepFrames(39);
    EXPECT_EQ(part->getAnimeState(), UIPartsPartyDeck::ANIME_IDLE);
    EXPECT_NEAR(button->getPositionY(), start.y, 0.01f);
    EXPECT_EQ(part->getSkillClip()->getClippingRegion().size.height, 0);
    EXPECT_TRUE(part->getLeaderNode()->isVisible());
    EXPECT_TRUE(part->getSkillLine()->isVisible());
    part->removeFromParent();
}

TEST_F(UIPartsPartyDeckTest, ATapWhileThePartOrAnAncestorIsHiddenDoesNothing) {
    openLayers(scene.get());
    UIPartsPartyDeck* part = deck(fullDeck(1), nullptr);
    ASSERT_TRUE(part && part->getOpenButton());
    GameNode* holder = GameNode::create();
    holder->addChild(part);
    layer(LayerManager::LAYER_WINDOW_FIRST)->addChild(holder);
    // The first pass hides the part itself and the second only its holder. A check of the part's
    // own flag would pass the first and fail the second.
    for (Node* hidden : std::vector<Node*>{part, holder}) {
        hidden->setVisible(false);
        tap(part);
        EXPECT_FALSE(part->IsDispTypePopDownWindow());
        EXPECT_EQ(part->getAnimeState(), UIPartsPartyDeck::ANIME_IDLE);
        EXPECT_EQ(part->getOpenButton()->getRotation(), 180);
        // Shown again before the next pass, so that each pass has just one hidden node and the
        // final tap has none.
        hidden->setVisible(true);
    }
    tap(part);
    EXPECT_TRUE(part->IsDispTypePopDownWindow()) << "shown again, the tap opens";
    stepFrames(30);
    // Unlike a tap, which toggles, this call only closes. The opening is given 30 frames to finish
    // first, and the second call on the closed window starts no animation.
    part->PopupSkillWindow();
    EXPECT_FALSE(part->IsDispTypePopDownWindow());
    stepFrames(30);
    part->PopupSkillWindow();  // closed already: nothing
    EXPECT_EQ(part->getAnimeState(), UIPartsPartyDeck::ANIME_IDLE);
    holder->removeFromParent();
}

TEST_F(UIPartsPartyDeckTest, ALongListIsClippedToTwoHundredAndScrolls) {
    const struct {
        const char* name;
        int descriptions;
        bool scrolls;
    } cases[] = {{"short", 1, false}, {"long", 12, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        for (int n = 0; n < c.descriptions; ++n) text += (n ? "," : "") + std::string("1:Line ") + std::to_string(n);
        skill(kLeaderSkill, "Brave Heart", text);
        UIPartsPartyDeck* part = deck(fullDeck(1), nullptr);
        ASSERT_TRUE(part && part->getSkillList());
        NodeVerticalScroll* list = part->getSkillList();
        const float listHeight = static_cast<float>(list->GetScrollListHeight());
        // The view keeps its height of 200 for short lists too; only the scroll bar and the
        // stretch depend on the length of the list.
        EXPECT_EQ(list->getViewSize(), Size(540 + 26, 200));
        EXPECT_EQ(list->IsNeedScrollBar(), c.scrolls);
        EXPECT_EQ(listHeight > 200, c.scrolls);
        // For the long list the cap applies: 200 + 12 - 30 = 182, however many rows are added.
        EXPECT_EQ(part->getStretchHeight(), std::min(listHeight, 200.0f) + 12 - part->getUsedHeight());
        EXPECT_EQ(list->getScrollBar()->isVisible(), c.scrolls);
    }
}

TEST_F(UIPartsPartyDeckTest, DetailSlidesRunHelperFirstThenMembersDownOnEveryRun) {
    // Handed in shuffled: the part sorts them itself.
    UIPartsPartyDeck::PartyInfos members;
    // None of the handed orders is in place, in either direction, except where chance puts it, so
    // the slide order must come from the part's own sorting.
    for (int n : {2, 0, 4, 1, 3}) members.pushBack(member(n, "u" + std::to_string(n), n == 0 ? 0 : 1));
    UIPartsPartyDeck* part = deck(members, helper("p2", 1));
    ASSERT_TRUE(part);
    // Turns a slide back into its display order. Unit 200 is the helper and counts as 5, a
    // member's order is the number after the "u", and -1 marks a slide that is neither.
    auto orderOf = [](UnitDetailInfo* detail) {
        if (UserUnitInfo* unit = detail->getUserUnitInfo()) {
            if (unit->getUnitID() == 200) return 5;
            return std::stoi(unit->getUserUnitID().substr(1));
        }
        // A helper's slide may carry only the master row and no user unit, so it is recognised by
        // the master's unit id.
        return detail->getUnitMst() && detail->getUnitMst()->getUnitID() == 200 ? 5 : -1;
    };
    // Repeated because a sort or reversal that changed the part's own list could give the right
    // order once and another the next time.
    for (int run = 0; run < 3; ++run) {
        int start = -1;
        UIPartsPartyDeck::DetailList slides;
        part->MakeParams4UnitDetaiScene(2, &start, &slides);
        std::vector<int> orders;
        for (UnitDetailInfo* d : slides) orders.push_back(orderOf(d));
        EXPECT_EQ(orders, (std::vector<int>{5, 4, 3, 2, 1, 0})) << run;
        // The slides run 5, 4, 3, 2, 1, 0, so order 2 stands at index 3.
        EXPECT_EQ(start, 3) << run;
    }
    int start = -1;
    UIPartsPartyDeck::DetailList slides;
    part->MakeParams4UnitDetaiScene(5, &start, &slides);
    EXPECT_EQ(start, 0);
    // The same list is passed again without being cleared here. Six slides afterwards, not twelve,
    // show that the call empties it.
    part->MakeParams4UnitDetaiScene(9, &start, &slides);
    EXPECT_EQ(start, 0) << "an order without a slide starts at the first";
    EXPECT_EQ(slides.size(), 6u) << "the list was emptied first";
}

TEST_F(UIPartsPartyDeckTest, ASlotWithoutAUnitGivesNoSlideRatherThanAnEmptyOne) {
    UIPartsPartyDeck::PartyInfos members = fullDeck(1);
    // Built by hand because member() would create the missing unit in the store.
    auto* ghost = new UserPartyInfo();
    ghost->autorelease();
    ghost->setMemberType(1);
    ghost->setDispOrder(1);
    ghost->setUserUnitID("gone");  // no such unit in the store
    members.pushBack(ghost);
    UIPartsPartyDeck* part = deck(members, nullptr);
    ASSERT_TRUE(part);
    int start = -1;
    UIPartsPartyDeck::DetailList slides;
    // The start is asked for at the very order that has no unit. The slide is left out, so the
    // start falls back to 0, where the leader is.
    part->MakeParams4UnitDetaiScene(1, &start, &slides);
    ASSERT_EQ(slides.size(), 1u);
    EXPECT_EQ(slides.at(0)->getUserUnitInfo(), UserUnitInfoList::shared()->getObjectWithUserUnitID("u0"));
    EXPECT_EQ(start, 0);
}

TEST_F(UIPartsPartyDeckTest, DuplicateUnitsAreListedByTheirOrdersInBothDecks) {
    UIPartsPartyDeck::PartyInfos a;
    // Unit "u1" stands at order 1 in this deck and at order 3 in the other, so mixing up the two
    // result lists would show.
    a.pushBack(member(0, "u0", 0));
    a.pushBack(member(1, "u1"));
    UIPartsPartyDeck::PartyInfos b;
    b.pushBack(member(0, "u9", 0));
    b.pushBack(member(3, "u1"));
    UIPartsPartyDeck* first = deck(a, nullptr, 0);
    UIPartsPartyDeck* second = deck(b, nullptr, 1);
    UIPartsPartyDeck* empty = deck({}, nullptr, 2);
    ASSERT_TRUE(first && second && empty);
    // Both lists start with a leftover value to prove that the call clears them even when it finds
    // no duplicate.
    std::vector<int> orders{7}, others{7};
    EXPECT_FALSE(first->IsDuplicateUnit(orders, others, empty));
    EXPECT_TRUE(orders.empty() && others.empty());
    // A null deck has nothing in common with this one and must give false, like the empty deck.
    EXPECT_FALSE(first->IsDuplicateUnit(orders, others, nullptr));
    EXPECT_TRUE(first->IsDuplicateUnit(orders, others, second));
    EXPECT_EQ(orders, std::vector<int>{1});
    EXPECT_EQ(others, std::vector<int>{3});
    EXPECT_TRUE(first->IsSamePartyDeckNum(0));
    EXPECT_FALSE(first->IsSamePartyDeckNum(1));
    // Compares pointers, so the part must hand back the very member it was given, not a copy.
    // Order 4 is free in this deck and gives null.
    EXPECT_EQ(first->GetUserPartyInfoByDispOrder(1), a.at(1));
    EXPECT_EQ(first->GetUserPartyInfoByDispOrder(4), nullptr);
}

}  // namespace
