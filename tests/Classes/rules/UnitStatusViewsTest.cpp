// The status record a panel reads (from a unit, an arms entry or a summoner,
// rows missing included), the two status panels' comparison colours, level
// colour and exp bar, and the explanation box's reduced text and font fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "RulesFixture.h"
#include "base/AutoreleasePool.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserSummonerInfo.h"
#include "player/UserUnitInfo.h"
#include "rules/ExplainView.h"
#include "rules/UnitStatusViews.h"
#include "rules/ViewUnitStatusInfo.h"
#include "ui/BitmapLabelEx.h"
#include "ui/ProgressBar.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// The panels and explanation boxes below are all created on this layer, and their nodes are looked
// for under it.
constexpr int kLayer = 12;

// ---------------------------------------------------------------- the record

class ViewUnitStatusInfoTest : public RulesFixture {
protected:
    // Element and maximum level differ from those of the arms row (4 and 60 against 2 and 80), so
    // a value taken from the wrong table shows up.
    static void addUnitRow(int id) {
        auto* row = new UnitMst();
        row->setUnitID(id);
        row->setUnitName("Rina");
        row->setElement(4);
        row->setMaxLv(60);
        UnitMstList::shared()->addObject(row);
    }
    // ArmsMstList is filled under an explicit key, which has to equal the row's own arms ID for a
    // lookup by that ID to find it.
    static void addArmsRow(int id) {
        auto* row = new ArmsMst();
        row->setArmsID(id);
        row->setName("Blade");
        row->setElement(2);
        row->setMaxLv(80);
        ArmsMstList::shared()->addObject(id, row);
    }
    // Two IDs are involved: userArmsId names the player's entry, armsId the master row behind it.
    // Level and exp belong to the entry, so they are there even when no row exists for armsId.
    static UserArmsInfo* ownArms(const std::string& userArmsId, int armsId) {
        auto* arms = new UserArmsInfo();
        arms->setUserArmsId(userArmsId);
        arms->setArmsId(armsId);
        arms->setLv(12);
        arms->setExp(340);
        UserArmsInfoList::shared()->addObject(arms);
        return arms;
    }
};

TEST_F(ViewUnitStatusInfoTest, AUnitGivesItsRowsNameElementAndMaximumAndItsOwnLevelAndExp) {
    addUnitRow(100);
    RefPtr<UserUnitInfo> unit = adoptRef(new UserUnitInfo());
    unit->setUnitID(100);
    unit->setUnitLv(7);
    unit->setExp(55);
    ViewUnitStatusInfo* info = ViewUnitStatusInfo::create(unit.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getName(), "Rina");
    EXPECT_EQ(info->getElement(), 4);
    EXPECT_EQ(info->getMaxLv(), 60);
    EXPECT_EQ(info->getLv(), 7);
    EXPECT_EQ(info->getNowExp(), 55);
    // Totals are compared with what the unit itself computes, so the test does not depend on the
    // growth formula.
    EXPECT_EQ(info->getHp(), unit->getTotalHp());
    EXPECT_EQ(info->getMdef(), unit->getTotalMDef());
}

TEST_F(ViewUnitStatusInfoTest, AMissingRowLeavesNameElementAndMaximumEmpty) {
    RefPtr<UserUnitInfo> unit = adoptRef(new UserUnitInfo());
    unit->setUnitID(999);
    unit->setUnitLv(3);
    ViewUnitStatusInfo* fromUnit = ViewUnitStatusInfo::create(unit.get());
    UserArmsInfo* arms = ownArms("a9", 998);
    // Neither 999 nor 998 has a row. A record is still made, and the level comes through because
    // it is read from the unit or the entry.
    ViewUnitStatusInfo* fromArms = ViewUnitStatusInfo::create(arms);
    for (ViewUnitStatusInfo* info : {fromUnit, fromArms}) {
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getName(), "");
        EXPECT_EQ(info->getElement(), 0);
        EXPECT_EQ(info->getMaxLv(), 0);
    }
    EXPECT_EQ(fromUnit->getLv(), 3);
    EXPECT_EQ(fromArms->getLv(), 12);
}

TEST_F(ViewUnitStatusInfoTest, ASummonerReadsTheArmsItsEntryNamesAndWithoutOneIsEmpty) {
    addArmsRow(101);
    ownArms("a1", 101);
    RefPtr<UserSummonerInfo> summoner = adoptRef(new UserSummonerInfo());
    // The lookup takes two steps: "a1" finds the player's entry with level 12 and exp 340, and
    // that entry's arms ID 101 finds the row with the name, element and maximum.
    summoner->setUserArmsID("a1");
    ViewUnitStatusInfo* info = ViewUnitStatusInfo::create(summoner.get());
    EXPECT_EQ(info->getName(), "Blade");
    EXPECT_EQ(info->getElement(), 2);
    EXPECT_EQ(info->getMaxLv(), 80);
    EXPECT_EQ(info->getLv(), 12);
    EXPECT_EQ(info->getNowExp(), 340);

    // An ID that matches no entry gives a record with empty values, not a null pointer, so a panel
    // can read it without a check of its own.
    summoner->setUserArmsID("not-owned");
    ViewUnitStatusInfo* none = ViewUnitStatusInfo::create(summoner.get());
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getName(), "");
    EXPECT_EQ(none->getLv(), 0);
    EXPECT_EQ(none->getHp(), 0);
    EXPECT_EQ(none->getNextExp(), 0);
    // The cast selects the summoner overload, since a bare nullptr would fit several pointer
    // types. A null summoner also yields a readable record.
    EXPECT_EQ(ViewUnitStatusInfo::create(static_cast<const UserSummonerInfo*>(nullptr))->getLv(), 0);
}

using UnitStatusAndExpBarPercent = RulesFixture;

// Below the maximum level the percentage is now * 100 / next, so 25 of 100 gives 25. At or above
// the maximum the exp values are ignored: level 12 of 10 with 3 of 100 still gives 100. A next
// value of 0 or -1 also counts as full.
TEST_F(UnitStatusAndExpBarPercent, FullAtTheMaximumAndWhenNoExpRowFollowsTheQuotientOtherwise) {
    const struct {
        int lv, maxLv, now, next;
        float percent;
    } cases[] = {
        {5, 10, 0, 100, 0},    {5, 10, 25, 100, 25}, {5, 10, 100, 100, 100},
        {10, 10, 3, 100, 100}, {12, 10, 3, 100, 100},
        // no exp row after the level: nothing to divide by
        {5, 10, 30, 0, 100},   {5, 10, 30, -1, 100},
    };
    for (const auto& c : cases) {
        RefPtr<ViewUnitStatusInfo> info = ViewUnitStatusInfo::create();
        info->setLv(c.lv);
        info->setMaxLv(c.maxLv);
        info->setNowExp(c.now);
        info->setNextExp(c.next);
        EXPECT_FLOAT_EQ(UnitStatusAndExpBarView::expPercent(info.get()), c.percent)
            << c.lv << "/" << c.maxLv << " " << c.now << "/" << c.next;
    }
}

// ---------------------------------------------------------------- the panels

// Digits 0 to 9 and "/", 8 wide.
std::string digitsTable() {
    // The header's count of 11 has to match the number of char lines that the loop writes.
    std::string t = "info face=\"d\" size=10\ncommon lineHeight=12 base=10 scaleW=128 scaleH=16 pages=1\n"
                    "page id=0 file=\"d.png\"\nchars count=11\n";
    // Character 47 is "/" and 48 to 57 are the digits, so i = 0 writes the slash at x 0 and i = 10
    // writes "9" at x 80. The last cell ends at 88, inside the 128 wide page.
    for (int i = 0; i < 11; ++i) {
        t += "char id=" + std::to_string(47 + i) + " x=" + std::to_string(8 * i) +
             " y=0 width=6 height=10 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15 letter=\"" +
             std::string(1, static_cast<char>(47 + i)) + "\"\n";
    }
    return t;
}

class UnitStatusViewsTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be tested here
        // before the layers and files are used.
        if (IsSkipped()) return;
        openLayers();
        addFrames({{"unit_party_status.png", 102, 39},
                   {"unit_weapon_status_bg.png", 102, 51},
                   {"weapon_attribute_mark3.png", 30, 30},
                   {"unit_status_lv.png", 26, 18},
                   {"unit_status_hp.png", 34, 18},
                   {"unit_status_attack.png", 34, 20},
                   {"unit_status_defense.png", 34, 20},
                   {"unit_status_defense_m.png", 36, 20}});
        // The macro also leaves SetUp when the helper fails fatally; a plain call would carry on
        // without the gauge image.
        ASSERT_NO_FATAL_FAILURE(packFiles({{"image/ui/window/common_gauge_2.png", 120, 14}}));
        const std::string page = tv2test::solidPNG(128, 16, tv2test::colors::kWhite);
        // Both font sizes share one table and one white page, so a number measures the same in
        // either font.
        ASSERT_NO_FATAL_FAILURE(world.pack("font.cpk", {{"font/common_num14_font.fnt", digitsTable(), "", ""},
                                                        {"font/common_num14_font.png", page, "", ""},
                                                        {"font/common_num16_font.fnt", digitsTable(), "", ""},
                                                        {"font/common_num16_font.png", page, "", ""}}));
        // The archive must be packed before it is bound, and bound before a test creates a panel
        // that takes its fonts from it.
        FileManager::shared()->bindCpkAndWait("font.cpk");
    }
    void TearDown() override {
        // The views member would otherwise live until the fixture's destructor, which runs after
        // the base TearDown. Clearing it first lets the views go while the fixture is still set
        // up.
        if (!IsSkipped()) views.clear();
        controlstest::ControlsFixture::TearDown();
    }
    // Exp is fixed at 10 of 40, so a bar below the maximum level stands at 25 percent.
    static RefPtr<ViewUnitStatusInfo> record(int lv, int maxLv, int hp, int atk, int def, int mdef) {
        RefPtr<ViewUnitStatusInfo> info = ViewUnitStatusInfo::create();
        info->setName("Rina");
        info->setElement(3);
        info->setLv(lv);
        info->setMaxLv(maxLv);
        info->setHp(hp);
        info->setAtk(atk);
        info->setDef(def);
        info->setMdef(mdef);
        info->setNowExp(10);
        info->setNextExp(40);
        return info;
    }
    // Both panels of the record against the comparison.
    std::vector<UnitStatusPanelView*> panels(ViewUnitStatusInfo* info, ViewUnitStatusInfo* compare) {
        // The party panel comes first and the one with the exp bar second; a test that picks index
        // 0 relies on this order. The returned pointers are plain and stay valid because views
        // holds a reference to each panel until TearDown.
        std::vector<UnitStatusPanelView*> out;
        out.push_back(UnitSimpleStatusView::create(kLayer, 20, 40, info, compare));
        out.push_back(UnitStatusAndExpBarView::create(kLayer, 20, 200, info, compare));
        for (UnitStatusPanelView* p : out) views.emplace_back(p);
        return out;
    }
    std::vector<RefPtr<UnitStatusPanelView>> views;
};

TEST_F(UnitStatusViewsTest, WithoutAComparisonEveryNumberIsWhite) {
    for (UnitStatusPanelView* panel : panels(record(5, 10, 100, 50, 30, 10).get(), nullptr)) {
        // The loop and cast rely on the Stat values running from 0 to STAT_COUNT - 1 without gaps.
        for (int s = 0; s < UnitStatusPanelView::STAT_COUNT; ++s) {
            BitmapLabelEx* label = panel->getStatLabel(static_cast<UnitStatusPanelView::Stat>(s));
            ASSERT_NE(label, nullptr) << s;
            EXPECT_EQ(label->getColor(), Color3B(255, 255, 255)) << s;
        }
    }
}

TEST_F(UnitStatusViewsTest, AgainstAComparisonGreaterIsGreenEqualWhiteSmallerRed) {
    RefPtr<ViewUnitStatusInfo> info = record(5, 10, 100, 50, 30, 10);
    RefPtr<ViewUnitStatusInfo> compare = record(5, 10, 90, 50, 40, 10);
    // In stat order: HP 100 against 90 is green, attack 50 against 50 white, defence 30 against 40
    // red, magic defence 10 against 10 white.
    const Color3B expected[] = {Color3B(10, 229, 94), Color3B(255, 255, 255), Color3B(255, 0, 0),
                                Color3B(255, 255, 255)};
    for (UnitStatusPanelView* panel : panels(info.get(), compare.get())) {
        for (int s = 0; s < UnitStatusPanelView::STAT_COUNT; ++s) {
            BitmapLabelEx* label = panel->getStatLabel(static_cast<UnitStatusPanelView::Stat>(s));
            ASSERT_NE(label, nullptr) << s;
            EXPECT_EQ(label->getColor(), expected[s]) << s;
            // The label shows the record's own value, not its difference from the comparison; only
            // the colour tells how they relate.
            EXPECT_EQ(label->getString(), std::to_string(s == 0 ? 100 : s == 1 ? 50 : s == 2 ? 30 : 10));
        }
    }
}

TEST_F(UnitStatusViewsTest, ARightAlignedNumberEndsAtItsPlace) {
    UnitStatusPanelView* panel = panels(record(5, 10, 1234, 50, 30, 10).get(), nullptr)[0];
    BitmapLabelEx* hp = panel->getStatLabel(UnitStatusPanelView::HP);
    ASSERT_NE(hp, nullptr);
    // A label of zero width could meet the position check below without having drawn a digit.
    EXPECT_GT(hp->getWidth(), 0);
    // The label's position is its left edge, so a longer number starts further left. The right
    // edge stays at 114: the panel's x of 20 plus 94.
    EXPECT_FLOAT_EQ(hp->getPositionX() + hp->getWidth(), 20 + 94);
}

TEST_F(UnitStatusViewsTest, AtTheMaximumLevelTheBarIsFullAndTheLevelOrange) {
    // Both records hold 10 of 40 exp. At level 10 of 10 that is ignored and the bar shows 100; at
    // level 5 it gives 10 * 100 / 40 = 25.
    const struct {
        int lv;
        Color3B level;
        float percent;
    } cases[] = {{10, Color3B(255, 165, 0), 100}, {5, Color3B(255, 255, 255), 25}};
    for (const auto& c : cases) {
        auto* view = UnitStatusAndExpBarView::create(kLayer, 0, 0, record(c.lv, 10, 1, 1, 1, 1).get(), nullptr);
        views.emplace_back(view);
        ASSERT_NE(view->getLevelLabel(), nullptr);
        EXPECT_EQ(view->getLevelLabel()->getColor(), c.level) << c.lv;
        ASSERT_NE(view->getExpBar(), nullptr);
        EXPECT_FLOAT_EQ(view->getExpBar()->GetPercent(), c.percent) << c.lv;
    }
}

TEST_F(UnitStatusViewsTest, ThePartyPanelShowsTheMaximumAfterTheLevelAndLeavesTheLayerWithTheView) {
    // This view is deliberately not added to views: an extra reference would keep it alive when
    // the pool is cleared below.
    auto* view = UnitSimpleStatusView::create(kLayer, 20, 40, record(5, 60, 1, 1, 1, 1).get(), nullptr);
    ASSERT_NE(view->getMaxLevelLabel(), nullptr);
    EXPECT_EQ(view->getMaxLevelLabel()->getString(), "/60");
    // The maximum starts where the level number ends, so its place moves with the number of digits
    // in the level.
    EXPECT_FLOAT_EQ(view->getMaxLevelLabel()->getPositionX(), 20 + 91 + view->getLevelLabel()->getWidth());
    // Copying the list into RefPtrs keeps the nodes readable after the view is gone. The view
    // pointer must not be used once the pool is cleared.
    std::vector<RefPtr<Node>> nodes(view->getNodeList().begin(), view->getNodeList().end());
    ASSERT_GE(nodes.size(), 12u) << "frame, icon, level title and number, maximum, four titles and four numbers";
    for (const RefPtr<Node>& node : nodes) EXPECT_EQ(node->getParent(), layer(kLayer));
    AutoreleasePool::getInstance()->clear();  // the view goes; the nodes stay held here
    // A null parent shows that the view took its nodes off the layer as it went; otherwise they
    // would stay on screen without an owner.
    for (const RefPtr<Node>& node : nodes) EXPECT_EQ(node->getParent(), nullptr);
}

// ---------------------------------------------------------------- explanation

TEST(ExplainViewText, PiecesGiveTheWordsAfterTheirTitle) {
    // Text is cut at each "<br>" and comma, every piece loses what stands up to its colon, and the
    // rest is joined with spaces. A piece without a colon is kept whole, and the empty piece
    // before a leading "<br>" adds no space.
    const struct {
        const char* text;
        const char* reduced;
    } cases[] = {
        {"A:first<br>B:second", "first second"},
        {"no title<br>B:second", "no title second"},
        {"A:one,B:two,C:three", "one two three"},
        {"<br>A:only", "only"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ExplainView::reduceText(c.text), c.reduced) << c.text;
}

TEST(ExplainViewFont, ALongTextShrinksStepByStepToTheLargestThatFitsNeverBelowOne) {
    const std::string longText(200, 'a');
    const struct {
        std::string text;
        float w, h;
        int start;
    } cases[] = {{"short", 300, 40, 20}, {longText, 200, 40, 20}, {longText, 120, 60, 24}};
    for (const auto& c : cases) {
        const int size = ExplainView::fitFontSize(c.text, c.w, c.h, c.start);
        // Room is counted in whole characters and lines. For 200 by 40 at size 20 that is 10
        // columns and 2 lines, 20 * 10 * 2 = 400 of text width.
        auto fits = [&](int s) {
            return CommonUtils::getStringWidth(c.text, s) <= s * static_cast<int>(c.w / s) * static_cast<int>(c.h / s);
        };
        EXPECT_GE(size, 1);
        EXPECT_LE(size, c.start);
        EXPECT_TRUE(fits(size)) << size;
        // Every larger size is tried because the room does not shrink evenly: in a 200 by 40 box
        // it is 585 at size 13, 392 at 14 and 400 at 20. Testing only size + 1 could miss a larger
        // one that fits.
        for (int larger = size + 1; larger <= c.start; ++larger) EXPECT_FALSE(fits(larger)) << larger;
    }
    EXPECT_LT(ExplainView::fitFontSize(longText, 200, 40, 20), 20) << "a long text does shrink";
    // At size 1 a 4 by 4 box has room for a width of only 16, so 5000 letters do not fit. The
    // search still stops at 1 and does not reach 0, by which the box could not be divided.
    EXPECT_EQ(ExplainView::fitFontSize(std::string(5000, 'a'), 4, 4, 20), 1) << "never below 1";
}

TEST_F(UnitStatusViewsTest, TheExplanationBoxShowsTheReducedTextAtTheFittedSize) {
    RefPtr<ExplainView> view(ExplainView::create(kLayer, Rect(10, 20, 300, 60), "A:first<br>B:second", 1, 20));
    ASSERT_NE(view->getLabel(), nullptr);
    EXPECT_EQ(view->getExplainText(), "first second");
    EXPECT_EQ(view->getLabel()->getBaseFontSize(), view->getFontSize());
    EXPECT_EQ(view->getLabel()->getParent(), layer(kLayer));
    // Moves the existing label from its first place at 10, 20, so the view need not be created
    // again.
    view->updateView(40, 80);
    EXPECT_FLOAT_EQ(view->getLabel()->getBaseX(), 40);
    EXPECT_FLOAT_EQ(view->getLabel()->getBaseY(), 80);

    SkillUtils::DescList lines = SkillUtils::createSkillDescInfoList("1:fire,2:ice");
    RefPtr<ExplainView> joined(ExplainView::create(kLayer, 10, 20, 300, 60, lines, 1, 20));
    // Each line loses its number and colon, and the comma between them stays, whereas the box made
    // from a plain text puts a space between its pieces.
    EXPECT_EQ(joined->getExplainText(), "fire,ice");
    view->clearCache();
    joined->clearCache();
}

}  // namespace
