// The party-combo list over real pictures: each row's frame record and touch
// area, the members' thumbnails and their hidden signs, the cost gauge, the
// explanation lines with their icons and face, the catalogue variant.
// Pictures are told apart by their sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "GameWorld.h"
#include "ImageFixtures.h"
#include "BattleHarness.h"
#include "battle/BattleBaseScene.h"
#include "battle/view/BattleUtils.h"
#include "battle/view/XqbListExt.h"
#include "image/Image.h"
#include "lib/cri/TextureLoader.h"
#include "master/DefineMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "player/UserFontSetting.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"
#include "ui/TextManager.h"
#include "ui/TouchObject.h"

using namespace engine;

namespace {

constexpr int kLayer = 20;
constexpr int kScrollLayer = 21;
// Row i's touch object is tagged kTouchBase + i. The same number as text is the first key of that
// row's hidden signs, so row 1 uses 100001 for both.
constexpr int kTouchBase = 100000;
constexpr int kUnit = 5001;
constexpr int kElement = 2;
// Height of the element frame. A row without explanation lines is this plus 51, so 141, and the
// next row starts 90 + 67 = 157 lower, which leaves a gap of 16.
constexpr float kThumHeight = 90;
constexpr float kWindowWidth = 620;
constexpr float kListX = 0;
constexpr float kListY = 200;
// Cells of the skill icon sheet, 8 a row.
constexpr int kSheetWidth = 256;

// Packs white pictures of chosen sizes, draws the list onto kLayer and lets the tests find nodes
// there by type, width, text or tag. Combos are added first and draw() then makes one row for
// each, in the order they were added.
class XqbListTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be asked for
        // here before touching a world that was not built.
        if (IsSkipped()) return;
        openLayers();
        // The widths here are all different, because spritesOfWidth() has nothing else to go by.
        // They also stay clear of 32, the width of a skill icon cell, and of 80, the thumbnail's
        // picture.
        addFrames({{"c_label_yellow_17_consumptiongage.png", 70, 20},
                   {"unit_exp_line.png", 50, 10},
                   {"xqb_cost_bar_2.png", 40, 4},
                   {"xqb_icon_sword.png", 33, 33},
                   {"battle_xqb_icon_improper.png", 31, 31},
                   {"battle_xqb_icon_" + std::to_string(kElement) + ".png", 88, kThumHeight},
                   {"quest_frame_bg.png", 10, 10}});
        std::vector<critest::Entry> files;
        for (const char* name : {"top", "center", "bottom"}) {
            files.push_back({std::string("image/ui/window/xqb_detail_frame_") + name + ".png",
                             tv2test::solidPNG(static_cast<int>(kWindowWidth), 30, tv2test::colors::kWhite), "", ""});
        }
        for (const char* name : {"common_window_line", "common_window_line_small"}) {
            files.push_back({std::string("image/ui/window/") + name + ".png",
                             tv2test::solidPNG(500, 4, tv2test::colors::kWhite), "", ""});
        }
        files.push_back({"unit_ills_thum_" + std::to_string(kUnit) + ".png",
                         tv2test::solidPNG(80, 80, tv2test::colors::kWhite), "", ""});
        ASSERT_NO_FATAL_FAILURE(world.pack("xqb_list.cpk", files));
        FileManager::shared()->bindCpkAndWait("xqb_list.cpk");
        // Four bytes a pixel: 256 x 64 x 4 = 65536, all set to 200. The sheet goes to the loader
        // straight from memory under its name, so no archive entry is needed for it.
        std::vector<uint8_t> rgba(static_cast<size_t>(kSheetWidth * 64 * 4), 200);
        Image sheet;
        ASSERT_TRUE(sheet.initWithRawData(rgba.data(), rgba.size(), kSheetWidth, 64, PixelFormat::RGBA8888));
        ASSERT_TRUE(TextureLoader::shared()->loadStart(&sheet, BattleUtils::SKILL_ICON_SHEET));

        auto* unit = new UnitMst();
        unit->setUnitID(kUnit);
        // The element has to agree with the number in the battle_xqb_icon_ frame name registered
        // above, which is built from the same constant.
        unit->setElement(kElement);
        UnitMstList::shared()->storeRecord(unit);
        // With a largest gauge of 200, the usual cost of 50 fills a quarter of the bar.
        setMaxGauge("200");
        scene = RefPtr<BattleBaseScene>(new battleharness::HostScene());
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // Combos and scene are let go while the base fixture's world still stands. After a
            // skip there is nothing to release.
            combos.clear();
            scene.reset();
        }
        controlstest::ControlsFixture::TearDown();
    }
    // May be called again within a test: the cost bar cases count on the latest value being the
    // one the list reads.
    static void setMaxGauge(const std::string& value) {
        auto* define = new DefineMst();
        define->setName("XQB_MAX_GAUGE");
        define->setValue(value);
        DefineMstList::shared()->storeRecord(define);
    }
    // The second number of cost is the one the gauge shows, as 50 in "1,50". members is a comma
    // list of kind:id pairs, such as "10:5001". The returned pointer is borrowed: combos holds the
    // reference and clearing it ends the pointer's use.
    XQBMst* addCombo(int id, const std::string& cost, const std::string& members) {
        RefPtr<XQBMst> combo = adoptRef(new XQBMst());
        combo->setXqbID(id);
        combo->setXqbName("Combo " + std::to_string(id));
        combo->setCostInfo(cost);
        combo->setActivateCond(members);
        combo->setIconID(1);
        combos.push_back(combo);
        return combo.get();
    }
    // The record belongs to the combo with the same id. Commas in the text part it into separate
    // lines, so a line cannot hold one itself.
    static void addExplain(int id, const std::string& text) {
        auto* explain = new XQBExplainMst();
        explain->setXqbID(id);
        explain->setExplainText2(text);
        XQBExplainMstList::shared()->storeRecord(explain);
    }
    // The list gets bare pointers, which combos keeps alive during the call. A null ext draws the
    // ordinary variant and a null area leaves the list without a clip. One area serves for all
    // three area arguments.
    std::vector<BattleUtils::frameInfo> draw(const XqbListExt* ext = nullptr, const LayoutCache* area = nullptr) {
        std::vector<XQBMst*> list;
        for (const RefPtr<XQBMst>& c : combos) list.push_back(c.get());
        return BattleUtils::drawXQBList(list, scene.get(), 0, 0, kListX, kListY, kLayer, kScrollLayer, area, area,
                                        area, kTouchBase, ext);
    }
    // Looks at direct children alone and keeps their order on the layer, which the icon test
    // relies on to match icons to lines.
    template <class T>
    static std::vector<T*> onLayer() {
        std::vector<T*> out;
        for (Node* child : layer(kLayer)->getChildren()) {
            if (T* t = dynamic_cast<T*>(child)) out.push_back(t);
        }
        return out;
    }
    // The layer's sprites of a frame size, by their frames' widths.
    static std::vector<GameSprite*> spritesOfWidth(float width) {
        std::vector<GameSprite*> out;
        for (GameSprite* s : onLayer<GameSprite>()) {
            // Compares the unscaled size, so the bar picture of 40 is still found when it is
            // stretched to 93. Exact comparison works because the widths are small whole numbers.
            if (s->getContentSize().width == width) out.push_back(s);
        }
        return out;
    }
    static StringLabelList* labelOf(const std::string& text) {
        for (StringLabelList* l : onLayer<StringLabelList>()) {
            if (l->getString() == text) return l;
        }
        return nullptr;
    }

    std::vector<RefPtr<XQBMst>> combos;
    RefPtr<BattleBaseScene> scene;
};

// Row 0 lists three members, but 12:9 has no picture and the last one has no id, so both rows end
// up with the same single thumbnail.
TEST_F(XqbListTest, EachRowGetsItsTouchIdFrameRecordAndMemberThumbnails) {
    addCombo(1, "1,50", "10:" + std::to_string(kUnit) + ",12:9,10");
    addCombo(2, "1,50", "10:" + std::to_string(kUnit));
    const std::vector<BattleUtils::frameInfo> rows = draw();
    ASSERT_EQ(rows.size(), 2u);
    const int rowHeight = static_cast<int>(kThumHeight) + 51;
    for (int i = 0; i < 2; ++i) {
        const BattleUtils::frameInfo& row = rows[static_cast<size_t>(i)];
        // Row 0 is at 200 and row 1 at 200 + 157 = 357.
        const int rowY = static_cast<int>(kListY) + i * (static_cast<int>(kThumHeight) + 67);
        EXPECT_EQ(row.nameRightX, static_cast<int>(kListX) + 267) << i;
        EXPECT_EQ(row.top, rowY - 8) << i;
        EXPECT_EQ(row.x, static_cast<int>(kListX)) << i;
        EXPECT_EQ(row.y, rowY) << i;
        EXPECT_EQ(row.width, static_cast<int>(kWindowWidth)) << i;
        EXPECT_EQ(row.height, rowHeight) << i << ": no explanation record";
        auto* touch = dynamic_cast<TouchObject*>(layer(kLayer)->getChildByTag(kTouchBase + i));
        ASSERT_NE(touch, nullptr) << i;
        EXPECT_EQ(touch->getWidth(), row.width);
        EXPECT_EQ(touch->getHeight(), row.height);
        ASSERT_EQ(row.thums.size(), 1u) << "only the unit member has a picture";
        // The key is the member's kind and id run together: "10" and "5001".
        ASSERT_EQ(row.thums.count("105001"), 1u);
        const GameSprite* thum = row.thums.at("105001").get();
        EXPECT_EQ(thum->getParent(), layer(kLayer));
        EXPECT_FLOAT_EQ(thum->getPositionUI().x, 16);
        EXPECT_FLOAT_EQ(thum->getPositionUI().y, static_cast<float>(rowY + 45));
        // The sign is looked up by the row's touch id and then the unit's id, so the same unit in
        // two rows has a sign in each. It is made with the row but stays hidden.
        GameSprite* sign = scene->getCacheSprite(std::to_string(kTouchBase + i), std::to_string(kUnit));
        ASSERT_NE(sign, nullptr) << i;
        EXPECT_FALSE(sign->isVisible());
        EXPECT_EQ(sign->getPositionUI(), thum->getPositionUI());
    }
    // A copy holds its own references to the thumbnails.
    const GameSprite* thum = rows[0].thums.at("105001").get();
    const unsigned before = thum->getReferenceCount();
    {
        // The inner block ends the copy's life, so the count must go up by one inside it and come
        // back after it. Otherwise a copied row would leak its thumbnails or release them too
        // early.
        const BattleUtils::frameInfo copy = rows[0];
        EXPECT_EQ(thum->getReferenceCount(), before + 1);
    }
    EXPECT_EQ(thum->getReferenceCount(), before);
}

// Three rows run from 200 to 200 + 2 x 157 + 141 = 655, which is 455 tall: too much for a clip of
// 150 and well inside one of 900.
TEST_F(XqbListTest, AListTallerThanItsClipScrollsInsideIt) {
    for (int id = 1; id <= 3; ++id) addCombo(id, "1,50", "10:" + std::to_string(kUnit));
    RefPtr<LayoutCache> area = adoptRef(new LayoutCache(Rect(0, kListY, 600, 150), 0));
    draw(nullptr, area.get());
    EXPECT_NE(layer(kLayer)->getScrollBar(), nullptr);
    EXPECT_FLOAT_EQ(layer(kLayer)->getClipRect().size.height, 150);

    // Empties the layer so that the second draw is judged alone. The combos stay, so the same
    // three rows are drawn again.
    LayerManager::getInstance()->clear(kLayer, false);
    RefPtr<LayoutCache> tall = adoptRef(new LayoutCache(Rect(0, kListY, 600, 900), 0));
    draw(nullptr, tall.get());
    EXPECT_EQ(layer(kLayer)->getScrollBar(), nullptr) << "three rows fit";
}

// Thumbnails are kept by kind and id, so two equal members share one key and the second takes the
// first one's place. The survivor stands in the second slot, at 16 + 97 = 113.
TEST_F(XqbListTest, ASecondMemberOfTheSameKindAndIdKeepsTheLaterThumbnail) {
    const std::string unit = "10:" + std::to_string(kUnit);
    addCombo(1, "1,50", unit + "," + unit);
    const std::vector<BattleUtils::frameInfo> rows = draw();
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].thums.size(), 1u);
    EXPECT_FLOAT_EQ(rows[0].thums.at("105001")->getPositionUI().x, 97 + 16);
}

TEST_F(XqbListTest, SevenMembersCloseUpInsideTheRowsWindowWhileSixKeepTheirStep) {
    std::vector<critest::Entry> files;
    // Starts at 1 because SetUp has already stored unit 5001 and packed its picture.
    for (int k = 1; k < 7; ++k) {
        auto* unit = new UnitMst();
        unit->setUnitID(kUnit + k);
        unit->setElement(kElement);
        UnitMstList::shared()->storeRecord(unit);
        files.push_back({"unit_ills_thum_" + std::to_string(kUnit + k) + ".png",
                         tv2test::solidPNG(80, 80, tv2test::colors::kWhite), "", ""});
    }
    ASSERT_NO_FATAL_FAILURE(world.pack("xqb_members.cpk", files));
    FileManager::shared()->bindCpkAndWait("xqb_members.cpk");
    // members(3) gives "10:5001,10:5002,10:5003".
    auto members = [](int count) {
        std::string text;
        for (int k = 0; k < count; ++k) text += (k ? ",10:" : "10:") + std::to_string(kUnit + k);
        return text;
    };
    addCombo(1, "1,50", members(6));
    addCombo(2, "1,50", members(7));
    const std::vector<BattleUtils::frameInfo> rows = draw();
    ASSERT_EQ(rows.size(), 2u);
    // Gives null for a missing key, where at() would throw, so the assertions can name the member
    // that is absent.
    auto thumOf = [&](size_t row, int k) -> GameSprite* {
        auto at = rows[row].thums.find("10" + std::to_string(kUnit + k));
        return at == rows[row].thums.end() ? nullptr : at->second.get();
    };
    // The sixth starts at 16 + 5 x 97 = 501. A seventh at the same step would start at 598 and, if
    // wider than 32, pass the window's edge at 630.
    for (int k = 0; k < 6; ++k) {
        ASSERT_NE(thumOf(0, k), nullptr) << k;
        EXPECT_FLOAT_EQ(thumOf(0, k)->getPositionUI().x, static_cast<float>(16 + 97 * k)) << "six keep the step";
    }
    // Seven: the first where it was, the last as far in from the window's
    // right edge (10 + 620) as the first is from its left, the rest evenly.
    const float width = thumOf(1, 6) ? thumOf(1, 6)->getScaledWidth() : 0;
    // The 6 is the first thumbnail's distance from the window's left edge, 16 - 10. A width of 80
    // would give (630 - 6 - 16 - 80) / 6 = 88. If the seventh is missing, width is 0 and the step
    // becomes 101.3, so the next assertion stops the test.
    const float step = (10 + kWindowWidth - 6 - 16 - width) / 6;
    ASSERT_LT(step, 97.0f);
    for (int k = 0; k < 7; ++k) {
        GameSprite* thum = thumOf(1, k);
        ASSERT_NE(thum, nullptr) << k;
        EXPECT_NEAR(thum->getPositionUI().x, 16 + step * static_cast<float>(k), 0.01f) << k;
        EXPECT_LE(thum->getPositionUI().x + thum->getScaledWidth(), 10 + kWindowWidth) << k << " runs past the window";
        GameSprite* sign = scene->getCacheSprite(std::to_string(kTouchBase + 1), std::to_string(kUnit + k));
        ASSERT_NE(sign, nullptr) << k;
        EXPECT_EQ(sign->getPositionUI(), thum->getPositionUI()) << "the hidden sign follows its thumbnail";
    }
}

// A full bar is 93 wide. 50 of 200 gives 93 / 4 = 23.25, a cost of 150 over a gauge of 100 stops
// at 93, and a gauge of 0 or a cost without its second number gives 0.
TEST_F(XqbListTest, TheCostBarIsItsShareOfTheLargestGauge) {
    struct Case {
        const char* maxGauge;
        const char* cost;
        float width;
    } cases[] = {{"200", "1,50", 23.25f}, {"0", "1,50", 0}, {"100", "1,150", 93}, {"200", "50", 0}};
    for (const Case& c : cases) {
        // Without clearing both the layer and the combos, the bars of earlier cases would be found
        // again and the count of one would fail.
        LayerManager::getInstance()->clear(kLayer, false);
        combos.clear();
        setMaxGauge(c.maxGauge);
        addCombo(1, c.cost, "");
        draw();
        const std::vector<GameSprite*> bars = spritesOfWidth(40);
        ASSERT_EQ(bars.size(), 1u) << c.cost;
        EXPECT_FLOAT_EQ(bars[0]->getScaledWidth(), c.width) << c.maxGauge << " " << c.cost;
        EXPECT_FLOAT_EQ(bars[0]->getScaledHeight(), 8);
        // The bar sits 4 right of and 3 below its background's corner. At its full 93 x 8 that
        // leaves 3 at the right and 3 below inside the 100 x 14 background.
        EXPECT_EQ(bars[0]->getPositionUI(), Vec2(kListX + 465, kListY + 30));
        const std::vector<GameSprite*> backs = spritesOfWidth(50);
        ASSERT_EQ(backs.size(), 1u);
        EXPECT_FLOAT_EQ(backs[0]->getScaledWidth(), 100);
        EXPECT_FLOAT_EQ(backs[0]->getScaledHeight(), 14);
        EXPECT_EQ(backs[0]->getPositionUI(), Vec2(kListX + 461, kListY + 27));
        EXPECT_EQ(spritesOfWidth(33).size(), 1u) << "the type icon";
    }
}

TEST_F(XqbListTest, TheCatalogueDrawsItsBlockInsteadOfTheGaugeAndTheTypeIcon) {
    // A text line is its key, a comma and the words to show. The combo below has no members, so
    // unit 5001 is not in it and this notice is due.
    TextManager::shared()->addLines({"SUMMONS_XQB_NOTICE,Not in this combo"});
    addCombo(1, "1,50", "");
    RefPtr<XqbListExt> ext = XqbListExt::create();
    ext->setUnitID(kUnit);
    ext->setCatalogFlg(true);
    draw(ext.get());
    // These are the widths of the gauge's label, its background, its bar and the type icon, as
    // registered in SetUp.
    for (float width : {70.0f, 50.0f, 40.0f, 33.0f}) EXPECT_TRUE(spritesOfWidth(width).empty()) << width;
    StringLabelList* notice = labelOf("Not in this combo");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getRect().origin, Vec2(kListX + 461 - 8, kListY + 7 + 8));
}

// A leading <br> is dropped, the number before the first colon is the icon, and the text runs to
// the next colon, so "7:a:b" loses its "b". Without a colon the whole line is text and the icon is
// 0, as it is when the number is empty.
TEST_F(XqbListTest, ExplanationLinesTakeTheirIconsAndStackByTheirHeights) {
    struct Case {
        const char* line;
        int icon;
        const char* text;
    } cases[] = {{"3:Attack up", 3, "Attack up"}, {"No colon", 0, "No colon"}, {"<br>12:Next", 12, "Next"},
                 {"<br>:Bare", 0, "Bare"},       {"7:a:b", 7, "a"}};
    for (const Case& c : cases) {
        const BattleUtils::XqbExplainLine line = BattleUtils::readXqbExplainLine(c.line);
        EXPECT_EQ(line.iconId, c.icon) << c.line;
        EXPECT_EQ(line.text, c.text) << c.line;
    }

    addExplain(1, "3:Attack up,No colon");
    addCombo(1, "1,50", "");
    const std::vector<BattleUtils::frameInfo> rows = draw();
    StringLabelList* first = labelOf("Attack up");
    StringLabelList* second = labelOf("No colon");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const float w = kListY;
    EXPECT_EQ(first->getRect().origin, Vec2(kListX + 63, w + 56));
    // Each line takes its own text height plus 16, so the second moves down if the first one wraps
    // to more height.
    EXPECT_FLOAT_EQ(second->getRect().origin.y, w + 56 + first->getStringHeight() + 16);
    EXPECT_EQ(first->getFontName(), BattleUtils::XQB_EXPLAIN_FONT);
    EXPECT_NE(labelOf("Combo 1")->getFontName(), BattleUtils::XQB_EXPLAIN_FONT);
    EXPECT_EQ(UserFontSetting::shared()->getFontName(), UserFontSetting::shared()->getDefaultFontName())
        << "the face is back after the lines";
    // Two lines with 16 each make the 32. The row then adds the same 51 as a row that is sized by
    // its thumbnails.
    const int explainHeight = first->getStringHeight() + second->getStringHeight() + 32;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].height, explainHeight + 51) << "no members, no thumbnail";

    // The skill icons by their cells, centred 10 below each line's top.
    std::vector<float> cells;
    // A cell is 256 / 8 = 32 wide, so icon 3 starts at 96. The line without a number still draws
    // an icon, cell 0, and comes second because children keep their order.
    for (GameSprite* s : spritesOfWidth(32)) {
        cells.push_back(s->getTextureRect().origin.x);
        EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    }
    EXPECT_EQ(cells, (std::vector<float>{3 * 32.0f, 0}));
}

}  // namespace
