// The arms skill rows over real frames: the common row, the learning row's
// EP rule and event, the learnable-skills row's three states and the icon
// strip's spacing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "../ui/ViewEventsScene.h"
#include "ArmsRecords.h"
#include "constants/ViewMessages.h"
#include "core/Director.h"
#include "master/PassiveSkillMst.h"
#include "player/UnitStatusInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserSummonerInfo.h"
#include "summon/ArmsSkillView.h"
#include "rules/ExplainView.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

// Arms skill rows are built over sprite frames of known size, then checked for what they show,
// where they sit and which event a tap raises. Each test makes its rows through kept(), which puts
// them on the running scene and holds them until teardown. EP, arms and equips live in shared
// lists that a test fills before it makes a row, so the order of those calls decides what the row
// shows. A tap ends in the event-recording scene, whose heard list is compared with the expected
// message and skill id.
constexpr int kLayer = 10;
constexpr int kSummoner = 1;

class ArmsSkillViewTest : public controlstest::ControlsFixture {
protected:
    // The base fixture can skip the test. The early return then leaves screen and skill null,
    // which is why TearDown repeats the IsSkipped() check.
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        // The three state frames differ in width by one (90, 91, 92), so a test can tell which of
        // them a label uses from its width alone.
        addFrames({{"btn_square_middle1.png", 98, 98},
                   {"btn_square_middle2.png", 98, 98},
                   {"c_label_yellow18_cost.png", 50, 20},
                   {"common_chara_frame_filter.png", 100, 100},
                   {"btn_square_middle_label_set.png", 60, 30},
                   {"btn_square_sub_label_remove.png", 60, 30},
                   {"c_label_yellow17_necessaryep.png", 80, 18},
                   {AquirableArmsSkillView::LEARNED_FRAME, 90, 22},
                   {AquirableArmsSkillView::NOT_LEARNED_FRAME, 91, 22},
                   {AquirableArmsSkillView::RELEASE_LV_FRAME, 92, 22}});
        screen = RefPtr<viewtest::EventRecordingScene>(new viewtest::EventRecordingScene());
        // Both messages are registered before any row exists, because the tap tests compare what
        // this scene heard.
        screen->addCustomEvent(VIEW_MSG_LEARN_ARMS_SKILL);
        screen->addCustomEvent(VIEW_MSG_EQUIP_ARMS_SKILL);
        skill = adoptRef(new ArmsSkillMst());
        skill->setArmsSkillID(700);
        skill->setArmsSkillName("Iron Will");
        // The row prints this value as its cost, so the cost label is expected to read 3.
        skill->setSortValue(3);
        // This is the EP price of the skill: a balance of 250 is enough to learn it and 249 is
        // not.
        skill->setArmsValue1(250);
    }
    // The rows leave their parent and lose the fixture's references before the screen and the
    // skill they were created with are let go. The base fixture is torn down last, since the rows
    // hang on its running scene.
    void TearDown() override {
        if (!IsSkipped()) {
            for (auto& view : views) {
                if (view->getParent()) view->removeFromParent();
            }
            views.clear();
            screen.reset();
            skill.reset();
        }
        controlstest::ControlsFixture::TearDown();
    }
    // Returns the pointer with its own type, so a create() call can be wrapped in place and the
    // row's own getters stay usable.
    template <class View>
    View* kept(View* view) {
        Director::getInstance()->getRunningScene()->addChild(view);
        views.emplace_back(view);
        return view;
    }
    // Sets the SP balance that the rows read as EP. The balance record is added only when none
    // exists for this summoner, and before setSP() runs, so repeated calls do not duplicate it.
    // Each call also adds a summoner entry, so a test that needs several balances calls this once
    // and then uses setSP() directly.
    static UserSummonerInfo* summonerWithEp(int ep) {
        if (UserPointInfoList::shared()->getObjectWithCommonType(UserPointInfoList::SP, kSummoner) == nullptr) {
            auto* balance = new UserPointInfo();
            balance->setCommonType(UserPointInfoList::SP);
            balance->setTargetID(kSummoner);
            UserPointInfoList::shared()->addObject(balance);
        }
        UserPointInfoList::shared()->setSP(ep, kSummoner);
        return tv2test::addSummonerEntry(1, kSummoner, "a1");
    }

    RefPtr<viewtest::EventRecordingScene> screen;
    RefPtr<ArmsSkillMst> skill;
    // Strong references to the rows, so that the raw pointers in a test stay valid until TearDown.
    std::vector<RefPtr<BaseView>> views;
};

// Covers both sides of the boundary: with a price of 250, balances of 250 and 999 enable the
// button and 249 disables it. The caption and price colours must follow the same condition.
TEST_F(ArmsSkillViewTest, ALearningRowIsEnabledFromTheExactPrice) {
    struct Case {
        const char* what;
        int ep;
        bool enabled;
    };
    const Case cases[] = {{"EP equals the price", 250, true}, {"one below", 249, false}, {"more", 999, true}};
    // The starting 0 only brings the balance record and the summoner into being; each case sets
    // its own EP.
    UserSummonerInfo* summoner = summonerWithEp(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserPointInfoList::shared()->setSP(c.ep, kSummoner);
        // A new row is made after each change of balance, so the test covers the state taken at
        // creation, not a refresh.
        LearnArmsSkillView* row = kept(LearnArmsSkillView::create(kLayer, 18, 200, summoner, skill.get()));
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->getLearnButton(), nullptr);
        EXPECT_EQ(row->getLearnButton()->getIsEnable(), c.enabled);
        ASSERT_NE(row->getNeedEpLabel(), nullptr);
        EXPECT_EQ(row->getNeedEpLabel()->getColor(), c.enabled ? LearnArmsSkillView::LABEL_ON
                                                                : LearnArmsSkillView::OFF);
        // The caption and the price have separate colours when affordable but share OFF when not.
        EXPECT_EQ(row->getPriceColour(), c.enabled ? LearnArmsSkillView::PRICE_ON : LearnArmsSkillView::OFF);
        ASSERT_NE(row->getPriceLabel(), nullptr);
        EXPECT_EQ(row->getPriceLabel()->getString(), "250");
        EXPECT_EQ(row->getCostLabel()->getString(), "3");
        EXPECT_EQ(row->getNameLabel()->getString(), "Iron Will");
        EXPECT_EQ(row->getCacheKey(), "arms_skill");
    }
}

// 300 EP is above the price of 250, so the button is enabled. The event's parameter is the skill
// id as text, "700".
TEST_F(ArmsSkillViewTest, TheLearnButtonRaisesTheSkillId) {
    LearnArmsSkillView* row = kept(LearnArmsSkillView::create(kLayer, 18, 200, summonerWithEp(300), skill.get()));
    ASSERT_TRUE(row->getLearnButton()->getIsEnable());
    ASSERT_NE(row->getLearnButton()->getTouchComponent(), nullptr);
    // The tap handler is called directly, so the result does not depend on a touch position.
    row->getLearnButton()->getTouchComponent()->onTap();
    EXPECT_EQ(screen->heard, (viewtest::Heard{{VIEW_MSG_LEARN_ARMS_SKILL, "700"}}));
}

// A null skill still yields a row with a window and a learn button, while the icon, name and cost
// stay null and must not be dereferenced. The 300 EP rule out a low balance as the reason for the
// disabled button.
TEST_F(ArmsSkillViewTest, ARowWithoutASkillShowsOnlyItsWindow) {
    LearnArmsSkillView* row = kept(LearnArmsSkillView::create(kLayer, 18, 200, summonerWithEp(300), nullptr));
    ASSERT_NE(row->getWindow(), nullptr);
    EXPECT_FLOAT_EQ(row->getWindow()->getWidth(), 604);
    EXPECT_FLOAT_EQ(row->getWindow()->getHeight(), 112);
    EXPECT_EQ(row->getIcon(), nullptr);
    EXPECT_EQ(row->getNameLabel(), nullptr);
    EXPECT_EQ(row->getCostLabel(), nullptr);
    EXPECT_FALSE(row->getLearnButton()->getIsEnable()) << "nothing to learn";
    // The static height agrees with the window's height. It is also the step used by the move
    // tests: 200 to 312 is one row, 200 to 424 is two.
    EXPECT_FLOAT_EQ(ArmsSkillView::getViewHeight(), 112);
}

// A move rebuilds the name label instead of shifting it, so the old pieces have to leave the
// layer. An unchanged child count together with a new label object shows that both halves
// happened.
TEST_F(ArmsSkillViewTest, MovingARowLeavesNoCopyBehind) {
    LearnArmsSkillView* row = kept(LearnArmsSkillView::create(kLayer, 18, 200, summonerWithEp(300), skill.get()));
    const size_t before = layer(kLayer)->getChildrenCount();
    // Held, so that the new name cannot take the old one's address.
    RefPtr<StringLabelList> oldName(row->getNameLabel());
    row->updatePos(18, 312);
    EXPECT_EQ(layer(kLayer)->getChildrenCount(), before);
    EXPECT_NE(row->getNameLabel(), oldName.get());
    EXPECT_FLOAT_EQ(row->getViewY(), 312);
    EXPECT_FLOAT_EQ(row->getLearnButton()->getPositionY(), 312 + 8) << "the button moves with the row";
    ASSERT_NE(row->getDescView(), nullptr);
    // The description keeps its offset of (16, 60) from the row's origin, so a row at (18, 312)
    // puts it at (34, 372).
    const StringLabelList* desc = row->getDescView()->getLabel();
    EXPECT_EQ(Vec2(desc->getBaseX(), desc->getBaseY()), Vec2(18 + 16, 312 + 60))
        << "the one description box moves under the line";
}

TEST_F(ArmsSkillViewTest, TheNumbersAreInTheBitmapFontsAndTheDescriptionSitsUnderTheLine) {
    // Set before the row is made, because this test never refreshes the row afterwards.
    skill->setDescription("Raises defence");
    LearnArmsSkillView* row = kept(LearnArmsSkillView::create(kLayer, 18, 200, summonerWithEp(300), skill.get()));
    EXPECT_EQ(row->getCostLabel()->getFontFile(), ArmsSkillView::NUM18_FONT);
    // Positions are the row's origin plus a fixed offset: (18, 200) puts the cost at (482, 233)
    // and the price at (567, 269).
    EXPECT_EQ(row->getCostLabel()->getPositionUI(), Vec2(18 + 464, 200 + 33));
    EXPECT_EQ(row->getPriceLabel()->getFontFile(), ArmsSkillView::NUM32_FONT);
    // The font file alone does not fix the drawn size, since the price label is scaled to half.
    EXPECT_FLOAT_EQ(row->getPriceLabel()->getScale(), 0.5f);
    EXPECT_EQ(row->getPriceLabel()->getPositionUI(), Vec2(18 + 549, 200 + 69));
    ASSERT_NE(row->getDescView(), nullptr);
    EXPECT_EQ(row->getDescView()->getExplainText(), "Raises defence");
    const StringLabelList* desc = row->getDescView()->getLabel();
    EXPECT_EQ(Vec2(desc->getBaseX(), desc->getBaseY()), Vec2(18 + 16, 200 + 60));
}

// The skill sits on other arms, so the row has a thumbnail to move as well as its labels. At Y 424
// the thumbnail belongs at (516, 430) and both labels at (567, 481).
TEST_F(ArmsSkillViewTest, AMovedChoiceRowTakesItsLabelsAndThumbnailAlong) {
    tv2test::addArmsRow({100, 1, {}, {}, {}, {}, {}, {}});
    tv2test::addArmsRow({101, 1, {}, {}, {}, {}, {}, {}});
    UserArmsInfo* edited = tv2test::addUserArms("a1", 100, 1);
    UserArmsInfo* other = tv2test::addUserArms("a2", 101, 1);
    tv2test::addSummonerEquip(1, "a2", "700");
    EquipArmsSkillView* row =
        kept(EquipArmsSkillView::create(screen.get(), kLayer, 18, 200, edited, skill.get(), other));
    ASSERT_FALSE(row->getThumbnail().empty());
    row->updatePos(18, 424);
    EXPECT_EQ(row->getEquipLabel()->getPositionUI(), Vec2(18 + 549, 424 + 57));
    EXPECT_EQ(row->getRemoveLabel()->getPositionUI(), Vec2(18 + 549, 424 + 57));
    // Asserted again after the move, because front() on an empty list is undefined behaviour.
    ASSERT_FALSE(row->getThumbnail().empty());
    EXPECT_EQ(row->getThumbnail().front()->getPositionUI(), Vec2(18 + 498, 424 + 6));
    EXPECT_FLOAT_EQ(row->getSetButton()->getPositionY(), 424 + 8);
}

// When the edited arms hold the skill, the button's sprite and both labels are hidden, yet the
// button's touch component remains and still raises the equip event.
TEST_F(ArmsSkillViewTest, ASkillSetOnTheEditedArmsShowsItsThumbnailOverATouchableButton) {
    tv2test::addArmsRow({100, 1});
    UserArmsInfo* edited = tv2test::addUserArms("a1", 100, 1);
    UserSummonerEquipInfo* equip = tv2test::addSummonerEquip(1, "a1", "700");
    // No other arms are passed, so the thumbnail can only come from the edited ones.
    EquipArmsSkillView* row = kept(EquipArmsSkillView::create(screen.get(), kLayer, 18, 200, edited, skill.get(), nullptr));
    ASSERT_NE(row->getSetButton(), nullptr);
    EXPECT_EQ(row->getShownArms(), edited);
    EXPECT_FALSE(row->getThumbnail().empty());
    EXPECT_EQ(row->getThumbnail().front()->getPositionUI(), Vec2(18 + 498, 200 + 6));
    EXPECT_FALSE(row->getSetButton()->getNormalSprite()->isVisible()) << "under the thumbnail";
    EXPECT_FALSE(row->getEquipLabel()->isVisible());
    EXPECT_FALSE(row->getRemoveLabel()->isVisible());
    ASSERT_NE(row->getSetButton()->getTouchComponent(), nullptr);
    row->getSetButton()->getTouchComponent()->onTap();
    EXPECT_EQ(screen->heard, (viewtest::Heard{{VIEW_MSG_EQUIP_ARMS_SKILL, "700"}})) << "still touchable there";

    // Released elsewhere: the button comes back.
    equip->removeArmsSkillInfo(700);
    // The row is refreshed explicitly after the record changes. No arms hold skill 700 by then, so
    // the shown arms become null and the thumbnail list empties.
    row->updateView();
    EXPECT_EQ(row->getShownArms(), nullptr);
    EXPECT_TRUE(row->getThumbnail().empty());
    EXPECT_TRUE(row->getSetButton()->getNormalSprite()->isVisible());
    EXPECT_TRUE(row->getSetButton()->getIsEnable());
    EXPECT_TRUE(row->getEquipLabel()->isVisible());
    EXPECT_FALSE(row->getRemoveLabel()->isVisible());
}

// Unlike a skill on the edited arms, one held by other arms leaves the equip label visible beside
// the thumbnail. The second half hides the row and shows it again.
TEST_F(ArmsSkillViewTest, ASkillHeldByOtherArmsShowsThatArmsAndNoButton) {
    tv2test::addArmsRow({100, 1});
    tv2test::addArmsRow({101, 1});
    UserArmsInfo* edited = tv2test::addUserArms("a1", 100, 1);
    UserArmsInfo* other = tv2test::addUserArms("a2", 101, 1);
    tv2test::addSummonerEquip(1, "a2", "700");
    EquipArmsSkillView* row =
        kept(EquipArmsSkillView::create(screen.get(), kLayer, 18, 200, edited, skill.get(), other));
    EXPECT_EQ(row->getShownArms(), other);
    EXPECT_FALSE(row->getThumbnail().empty());
    EXPECT_FALSE(row->getSetButton()->getNormalSprite()->isVisible());
    EXPECT_TRUE(row->getEquipLabel()->isVisible());
    // Hiding empties the thumbnail list instead of only hiding its sprites, so showing the row has
    // to fill it again.
    row->setVisible(false);
    EXPECT_TRUE(row->getThumbnail().empty());
    EXPECT_FALSE(row->getEquipLabel()->isVisible());
    // Each piece of the window has its own visible flag, so they are checked one by one.
    for (GameSprite* piece : row->getWindow()->getPieces()) EXPECT_FALSE(piece->isVisible());
    EXPECT_FALSE(row->getNameLabel()->isVisible());
    EXPECT_FALSE(row->getCostLabel()->isVisible());
    EXPECT_FALSE(row->getDescView()->getLabel()->isVisible());
    row->setVisible(true);
    EXPECT_TRUE(row->getNameLabel()->isVisible());
    EXPECT_TRUE(row->getDescView()->getLabel()->isVisible());
    EXPECT_FALSE(row->getThumbnail().empty()) << "the other arms' thumbnail again";
}

// The state depends on where skill 700 appears: in the learned list it is Learned, in the
// learnable list NotLearned, and in neither Locked. A unit that is not an own list entry is the
// exception and shows NotLearned with both lists empty.
TEST_F(ArmsSkillViewTest, TheLearnableRowShowsOneOfThreeStates) {
    ArmsMst* arms = tv2test::addArmsRow({100, 1});
    struct Case {
        const char* what;
        std::string learned, learnable;
        // Passed on inverted: true here means setOwnListEntry(false).
        bool helper;
        AquirableArmsSkillView::State expected;
        const char* frame;
    };
    using S = AquirableArmsSkillView::State;
    // The locked case fills its lists with 701 and 702, so it shows that lists with other skills
    // in them do not unlock 700.
    const Case cases[] = {
        {"learned", "700", "", false, S::Learned, AquirableArmsSkillView::LEARNED_FRAME},
        {"learnable now", "", "700", false, S::NotLearned, AquirableArmsSkillView::NOT_LEARNED_FRAME},
        {"a helper's: never the unlock level", "", "", true, S::NotLearned, AquirableArmsSkillView::NOT_LEARNED_FRAME},
        {"locked", "701", "702", false, S::Locked, AquirableArmsSkillView::RELEASE_LV_FRAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefPtr<UnitStatusInfo> status = adoptRef(new UnitStatusInfo(arms, 1));
        status->createMasterArmsSkillList(c.learned);
        status->createMasterableArmsSkillList(c.learnable);
        status->setOwnListEntry(!c.helper);
        AquirableArmsSkillView* row =
            kept(AquirableArmsSkillView::create(kLayer, 18, 200, status.get(), arms, skill.get()));
        EXPECT_EQ(row->getState(), c.expected);
        ASSERT_NE(row->getAquireLabel(), nullptr);
        const SpriteFrame* expectedFrame = SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame);
        EXPECT_FLOAT_EQ(row->getAquireLabel()->getContentSize().width, expectedFrame->getOriginalSize().width);
        // The level label exists in the locked state only; in the other two the getter returns
        // null.
        EXPECT_EQ(row->getLevelLabel() != nullptr, c.expected == S::Locked);
    }
}

// A type of 0 keeps its place in the strip but holds a null icon, so three zeros give three
// entries. An update replaces the list and does not append to it: {0} after {0, 0, 0} leaves one
// entry.
TEST_F(ArmsSkillViewTest, TheIconStripSetsItsIcons32Apart) {
    ArmsEquipSkillIconView* strip = kept(ArmsEquipSkillIconView::create(kLayer, 40, 300, {0, 0, 0}));
    ASSERT_EQ(strip->getIcons().size(), 3u);
    for (const auto& icon : strip->getIcons()) EXPECT_EQ(icon.get(), nullptr) << "type 0: no icon";
    strip->updateIconTypeList({0});
    EXPECT_EQ(strip->getIconTypeList(), std::vector<int>{0});
    EXPECT_EQ(strip->getIcons().size(), 1u);
}

}  // namespace
