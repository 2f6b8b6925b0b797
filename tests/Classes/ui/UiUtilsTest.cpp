// The layout-driven builders: the bitmap font table, the gauge's frame and
// bar window, the three-piece window, the unit picture's fixed size, the
// battle face cut to a hexagon over its badge, and builders that make
// nothing without a screen or for a key the screen's layout cache lacks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "ControlsFixture.h"
#include "master/ArmsMst.h"
#include "lib/cri/FileManager.h"
#include "master/UnitMst.h"
#include "nodes/ProgressTimer.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameClippingNode.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/ProgressBar.h"
#include "ui/ScaleGameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/UiUtils.h"

using namespace engine;

namespace {

// Calls the UiUtils builders against a prepared screen and checks where their nodes stand, how
// large they are, in which order they come back and which layer holds them. SetUp supplies what
// the builders look up: layout entries on the screen, named sprite frames, packed image files and
// one unit row. A keyed builder takes its place from the layout entry's rectangle, and the keyed
// text builders take their font size from its id. Refusals are checked through the layer's child
// count as well as the result, so a half-built node left behind would show.
constexpr int kLayer = 18;
constexpr int kUnit = 10021;
// Folder prefix of the gauge images. The same string packs the files and looks up the bar's
// texture, so both uses must agree.
const std::string kWindow = "image/ui/window/";

class UiUtilsTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        // The constructor leaves the creation reference with the pool, so the RefPtr adds its own
        // and no release is needed here. That reference keeps the screen alive when a frame ends.
        screen = engine::RefPtr<GameScene>(new GameScene());  // handed to the pool by its constructor
        // The entry most tests use: corner (10, 20), size 200 x 150, id 22. Many expected numbers
        // below are worked out from it, so changing it means recomputing them.
        screen->getLayoutCacheList()->addLayout("cell", Rect(10, 20, 200, 150), 22);
        screen->getLayoutCacheList()->addLayout("badge", Rect(100, 300, 60, 60), 0);
        // These three entries serve as polygon corners: (0, 0), (300, 0) and (0, 300) make a
        // triangle.
        screen->getLayoutCacheList()->addLayout("corner_a", Rect(0, 0, 1, 1), 0);
        screen->getLayoutCacheList()->addLayout("corner_b", Rect(300, 0, 1, 1), 0);
        screen->getLayoutCacheList()->addLayout("corner_c", Rect(0, 300, 1, 1), 0);
        // The button frames have different widths on purpose: the button test tells which frame
        // landed in which slot by width alone.
        addFrames({{"battle_attribute_bg.png", 30, 30},
                   {"battle_attribute_4.png", 30, 30},
                   {"common_chara_frame_filter.png", 100, 100},
                   {"chara_frame_6.png", 100, 100},
                   {"btn_normal.png", 120, 40},
                   {"btn_pressed.png", 110, 36},
                   {"btn_label.png", 80, 20},
                   {"btn_label_pressed.png", 70, 18},
                   {"btn_square_sub1.png", 96, 96},
                   {"btn_square_sub2.png", 90, 90}});
        // A fatal assertion inside a helper leaves only that helper. This wrapper also ends SetUp,
        // so the rest of it doesn't run without its images.
        ASSERT_NO_FATAL_FAILURE(packFiles({{"font/num32_n_font.png", 64, 32},
                                           {kWindow + "common_gauge_1_left.png", 3, 20},
                                           {kWindow + "common_gauge_1_center.png", 10, 20},
                                           {kWindow + "common_gauge_1_right.png", 3, 20},
                                           {kWindow + "common_gauge_2.png", 256, 20},
                                           {"pane_top.png", 50, 40},
                                           {"pane_bottom.png", 50, 30},
                                           {"pane_center.png", 50, 10},
                                           {"unit.png", 120, 100},
                                           {"unit_ills_thum_10021.png", 64, 64},
                                           {"summoner_thum.png", 70, 70}}));
        auto* unit = new UnitMst();
        unit->setUnitID(kUnit);
        unit->setElement(4);
        UnitMstList::shared()->addObject(unit);
    }
    void TearDown() override {
        screen.reset();
        controlstest::ControlsFixture::TearDown();
    }
    // Children of the test layer. Tests compare this before and after a call to prove that a
    // refusing builder added nothing.
    size_t count() const { return layer(kLayer)->getChildrenCount(); }
    // The tests compare textures by pointer, so a name must give the same texture here as it gave
    // the builder.
    static Texture2D* file(const std::string& name) { return FileManager::shared()->getTextureFromCpk(name); }

    engine::RefPtr<GameScene> screen;
};

TEST_F(UiUtilsTest, TheFontTypeSelectsTheGlyphImageAndTableAndAnUnknownOneMakesNothing) {
    BitmapLabelEx* label = UiUtils::createBitMapLabel(screen.get(), kLayer, "cell", "123", 2, true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontFile(), "font/num32_n_font.fnt");
    EXPECT_EQ(label->getFontTexture(), file("font/num32_n_font.png"));
    EXPECT_EQ(label->getPositionUI(), Vec2(10, 20));
    EXPECT_EQ(label->getParent(), layer(kLayer));
    const size_t before = count();
    // One past the last known type and one below the first, so both ends of the range are refused.
    for (int type : {5, -1}) {
        EXPECT_EQ(UiUtils::createBitMapLabel(screen.get(), kLayer, "cell", "1", type, true), nullptr) << type;
    }
    EXPECT_EQ(count(), before);
    // Type 5 shows how an unknown type looks at this level: an empty stem, where the label builder
    // returns null.
    const struct {
        int type;
        const char* stem;
    } table[] = {{0, "font/num16_font"}, {1, "font/num32_font"}, {2, "font/num32_n_font"},
                 {3, "font/num64_font"}, {4, "font/item_number"}, {5, ""}};
    for (const auto& c : table) EXPECT_EQ(UiUtils::fontStem(c.type), c.stem);
}

TEST_F(UiUtilsTest, TheGaugeShowsItsBarThroughAWindowThreeInFromTheFrameAndStartsEmpty) {
    CProgressBar* gauge = UiUtils::createProgressBar(200, 20, "");
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->getParent(), nullptr) << "the caller places it";
    ASSERT_NE(gauge->getScale3Base(), nullptr);
    EXPECT_EQ(gauge->getScale3Base()->getSize(), Size(200, 20));
    ProgressTimer* bar = gauge->getBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getSprite()->getTexture(), file(kWindow + "common_gauge_2.png"));
    // The frame is 200 wide and the bar sits 3 in from either side, so the window is 200 - 2 * 3 =
    // 194 wide. It is cut from the 256 wide bar image, starting at column 1.
    EXPECT_EQ(bar->getSprite()->getTextureRect(), Rect(1, 0, 194, 20));
    EXPECT_EQ(bar->getPosition(), Vec2(3, 0));
    EXPECT_FLOAT_EQ(gauge->GetPercent(), 0);
}

TEST_F(UiUtilsTest, TheVariableWindowStacksTopCentreAndBottomToTheSize) {
    // The pieces come back as top, bottom, centre, not in the order they are stacked.
    UiUtils::SpriteList pieces = UiUtils::createVariableWindow(screen.get(), kLayer, "pane", Vec2(20, 50), Size(300, 400));
    ASSERT_EQ(pieces.size(), 3u);
    // Top and bottom keep their image heights of 40 and 30, and the centre fills the rest: 400 -
    // 40 - 30 = 330. The bottom starts at 50 + 400 - 30 = 420 and the centre at 50 + 40 = 90. The
    // 50 wide images are stretched to 300.
    const struct {
        const char* name;
        Vec2 corner;
        float height;
    } cases[] = {{"top", {20, 50}, 40}, {"bottom", {20, 420}, 30}, {"centre", {20, 90}, 330}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pieces[i]->getPositionUI(), cases[i].corner) << cases[i].name;
        EXPECT_NEAR(pieces[i]->getScaledHeight(), cases[i].height, 1e-3) << cases[i].name;
        EXPECT_NEAR(pieces[i]->getScaledWidth(), 300, 1e-3) << cases[i].name;
        EXPECT_EQ(pieces[i]->getParent(), layer(kLayer));
    }
}

TEST_F(UiUtilsTest, AUnitPictureIsAlways88SquareSixInFromTheCorner) {
    GameSprite* sprite = UiUtils::createSpriteUnit(screen.get(), kLayer, "cell", "unit.png", Vec2(4, 5), 3);
    ASSERT_NE(sprite, nullptr);
    // The entry's corner plus the offset plus 6 on both axes: 10 + 4 + 6 = 20 and 20 + 5 + 6 = 31.
    EXPECT_EQ(sprite->getPositionUI(), Vec2(20, 31));
    // The picture is 120 x 100, so the two axes are scaled by different factors to make a square.
    EXPECT_NEAR(sprite->getScaledWidth(), 88, 1e-3);
    EXPECT_NEAR(sprite->getScaledHeight(), 88, 1e-3);
    EXPECT_EQ(sprite->getLocalZOrder(), 3);
}

TEST_F(UiUtilsTest, TheBattleFaceIsAsHighAsItsBadgeAndCutToAHexagon) {
    UiUtils::SpriteList sprites = UiUtils::createBattleUnitThumbnail(screen.get(), kLayer, "badge", kUnit, 2);
    ASSERT_EQ(sprites.size(), 3u);
    GameSprite* face = sprites[2];
    // The badge image is 30 high and the scale argument is 2, so the 64 high face is shrunk to 60.
    EXPECT_NEAR(face->getScaledWidth(), 60, 1e-3);
    EXPECT_NEAR(face->getScaledHeight(), 60, 1e-3);
    // Half of 30 is 15, times 2 gives 30, so the centre is (100 + 30, 300 + 30).
    const Vec2 centre(130, 330);  // the badge's corner plus half its content size times the scale argument
    EXPECT_EQ(face->getPositionUI(), centre);
    // The hexagon cut comes from the parent: the face hangs under a clipping node, not directly on
    // the layer.
    EXPECT_NE(dynamic_cast<GameClippingNode*>(face->getParent()), nullptr);
    const std::vector<Vec2> points = UiUtils::getHexagonPoints(centre, 30);
    ASSERT_EQ(points.size(), 6u);
    // Points 0 and 3 are the right and left tips. They lie 30 * 0.97 = 29.1 from the centre, while
    // the height of point 1 uses 0.99, so the hexagon is slightly narrower than a regular one.
    EXPECT_NEAR(points[0].x - centre.x, 29.1f, 1e-4);
    EXPECT_NEAR(centre.x - points[3].x, 29.1f, 1e-4);
    EXPECT_NEAR(points[1].y - centre.y, 30 * 0.99f * std::sin(M_PI / 3), 1e-4);

    // The key resolves but unit 999 has no row, so the background is made and the parts that need
    // the unit are left out. A missing key gives an empty list instead.
    UiUtils::SpriteList alone = UiUtils::createBattleUnitThumbnail(screen.get(), kLayer, "badge", 999, 1);
    EXPECT_EQ(alone.size(), 1u) << "without the unit's row only the background";
}

TEST_F(UiUtilsTest, WithoutAScreenOrForAKeyTheCacheLacksNothingIsMade) {
    // Each entry wraps one builder so that true means something was made. The thumbnail builder's
    // entry returns a fixed false, so for it the layer's child count is the real check.
    const std::vector<std::function<bool(GameScene*, const std::string&)>> builders = {
        [](GameScene* s, const std::string& k) { return UiUtils::createSprite(s, kLayer, k, "x.png", Vec2(), 0); },
        [](GameScene* s, const std::string& k) { return UiUtils::createSpriteUnit(s, kLayer, k, "unit.png", Vec2(), 0); },
        [](GameScene* s, const std::string& k) {
            return UiUtils::createFillSprite(s, kLayer, k, Color3B(1, 2, 3), 255, Vec2());
        },
        [](GameScene* s, const std::string& k) { return UiUtils::createBitMapLabel(s, kLayer, k, "1", 2, true); },
        [](GameScene* s, const std::string& k) { return UiUtils::createTextLabel(s, kLayer, k, "text", Vec2(), 1); },
        [](GameScene* s, const std::string& k) {
            return !UiUtils::createBattleUnitThumbnail(s, kLayer, k, kUnit, 1).empty();
        },
        [](GameScene* s, const std::string& k) { return UiUtils::createClipSprite(s, kLayer, kUnit, k, {}, 1, false); },
        [](GameScene* s, const std::string& k) {
            UiUtils::createThumbnail(s, kLayer, k, 0, "thumb", 30, 0, Vec2());
            return false;
        },
        [](GameScene* s, const std::string& k) {
            return UiUtils::createButton(s, kLayer, k, Color3B(1, 1, 1), 255, 0, [] {});
        },
    };
    for (size_t i = 0; i < builders.size(); ++i) {
        // The key is missing in both passes, so the null pass also shows that a builder copes with
        // having no screen to ask for its layout cache.
        for (GameScene* s : {static_cast<GameScene*>(nullptr), screen.get()}) {
            const size_t before = count();
            EXPECT_FALSE(builders[i](s, "no-such-key")) << "builder " << i;
            EXPECT_EQ(count(), before) << "builder " << i;
        }
    }
    // Every key named here exists, so the refusal can only come from the missing unit row.
    EXPECT_EQ(UiUtils::createClipSprite(screen.get(), kLayer, 999, "cell", {"cell", "badge", "cell"}, 1, false),
              nullptr)
        << "a unit without its row";
    EXPECT_EQ(count(), 0u);
}

TEST_F(UiUtilsTest, AClipSpriteStandsAtTheEntryCutByThePolygonOfTheNamedCorners) {
    GameClippingNode* clip =
        UiUtils::createClipSprite(screen.get(), kLayer, file("unit.png"), "cell", {"corner_a", "corner_b", "corner_c"});
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), layer(kLayer));
    EXPECT_NE(clip->getStencil(), nullptr);
    // The picture is the clipping node's one child; the stencil is held apart and isn't counted.
    ASSERT_EQ(clip->getChildrenCount(), 1u);
    auto* sprite = dynamic_cast<GameSprite*>(clip->getChildren().at(0));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), file("unit.png"));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The sprite's centre is put on the entry's corner, with no half size added, so the picture
    // extends to all sides of (10, 20).
    EXPECT_EQ(sprite->getPositionUI(), Vec2(10, 20));
    // One corner the cache lacks: nothing, for either form.
    const size_t before = count();
    // The first corner resolves and the second doesn't, so the builder has to give up midway
    // without leaving a node on the layer.
    EXPECT_EQ(UiUtils::createClipSprite(screen.get(), kLayer, file("unit.png"), "cell", {"corner_a", "no-such-corner"}),
              nullptr);
    EXPECT_EQ(UiUtils::createClipSprite(screen.get(), kLayer, kUnit, "cell", {"corner_a", "no-such-corner"}, 1, false),
              nullptr);
    EXPECT_EQ(count(), before);
}

TEST_F(UiUtilsTest, ASummonerCardIsFilterPictureAndFrameOfTheWornArms) {
    constexpr int kArms = 300;
    constexpr int kSummoner = 2;
    constexpr int kFunctionType = 1;
    // The card needs a chain of rows: the arms, the user's copy named "worn", the image row for
    // the arms and the summoner's entry naming "worn". The last link is added later, to test the
    // gap first.
    tv2test::addArmsRow({kArms, kSummoner});
    tv2test::addUserArms("worn", kArms, 1);
    auto* image = new ArmsImageMst();
    image->setArmsID(kArms);
    image->setImgThum("summoner_thum.png");
    ArmsImageMstList::shared()->addObject(image);
    const size_t before = count();
    EXPECT_TRUE(UiUtils::createSummonerThumbnail(screen.get(), kLayer, "cell", kFunctionType, kSummoner).empty())
        << "the summoner wears nothing yet";
    EXPECT_EQ(count(), before);
    tv2test::addSummonerEntry(kFunctionType, kSummoner, "worn");
    // The rows are complete by now, so this refusal is due to the key alone.
    EXPECT_TRUE(UiUtils::createSummonerThumbnail(screen.get(), kLayer, "no-such-key", kFunctionType, kSummoner).empty());
    EXPECT_EQ(count(), before);

    UiUtils::SpriteList card = UiUtils::createSummonerThumbnail(screen.get(), kLayer, "cell", kFunctionType, kSummoner);
    ASSERT_EQ(card.size(), 3u);
    EXPECT_EQ(count() - before, 3u);
    // The cell is 200 x 150 over a 100 x 100 filter: scales 2 and 1.5.
    const struct {
        const char* what;
        Vec2 corner;
        Size shown;
        int z;
    } cases[] = {{"filter", {10, 20}, {200, 150}, 0}, {"picture", {22, 29}, {176, 132}, 1}, {"frame", {10, 20}, {200, 150}, 2}};
    for (size_t i = 0; i < card.size(); ++i) {
        EXPECT_EQ(card[i]->getPositionUI(), cases[i].corner) << cases[i].what;
        EXPECT_NEAR(card[i]->getScaledWidth(), cases[i].shown.width, 1e-3) << cases[i].what;
        EXPECT_NEAR(card[i]->getScaledHeight(), cases[i].shown.height, 1e-3) << cases[i].what;
        EXPECT_EQ(card[i]->getLocalZOrder(), cases[i].z) << cases[i].what;
        EXPECT_EQ(card[i]->getParent(), layer(kLayer)) << cases[i].what;
    }
    EXPECT_EQ(card[1]->getTexture(), file("summoner_thum.png"));
}

TEST_F(UiUtilsTest, TextLabelsTakeTheEntrysCornerAndItsIdAsFontSize) {
    StringLabelList* plain = UiUtils::createTextLabel(screen.get(), kLayer, "Hello", Vec2(30, 40), 18, 1);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getBaseFontSize(), 18);
    EXPECT_TRUE(plain->getShadowFlg());
    // This form reads no layout entry, yet it still refuses to build without a screen.
    EXPECT_EQ(UiUtils::createTextLabel(nullptr, kLayer, "Hello", Vec2(30, 40), 18, 1), nullptr);

    StringLabelList* keyed = UiUtils::createTextLabel(screen.get(), kLayer, "cell", "Hello", Vec2(5, 6), 1);
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(keyed->getBaseFontSize(), 22) << "the entry's id";
    EXPECT_FALSE(keyed->getShadowFlg()) << "the keyed form drops the shadow";
    // The entry's corner plus the offset: 10 + 5 = 15 and 20 + 6 = 26.
    EXPECT_EQ(Vec2(keyed->getBaseX(), keyed->getBaseY()), Vec2(15, 26));
    EXPECT_EQ(keyed->getBaseColor(), Color3B(255, 255, 255));

    // The indented form reads its place and font size from the entry like the keyed one, but keeps
    // the shadow and passes the alignment on.
    StringLabelList* indent = UiUtils::createIndentTextLabel(screen.get(), kLayer, "cell", "Hello there", Vec2(5, 6), 4);
    ASSERT_NE(indent, nullptr);
    EXPECT_EQ(indent->getBaseFontSize(), 22);
    EXPECT_TRUE(indent->getShadowFlg());
    EXPECT_EQ(indent->getBaseAlign(), 4);
    EXPECT_EQ(Vec2(indent->getBaseX(), indent->getBaseY()), Vec2(15, 26));
    EXPECT_EQ(UiUtils::createIndentTextLabel(screen.get(), kLayer, "no-such-key", "x", Vec2(), 1), nullptr);
}

TEST_F(UiUtilsTest, ButtonBuildersPutTheFramesInTheButtonsOrder) {
    // The keyed cases stand at (10 + 1, 20 + 2) and the debug button is given (11, 22) outright,
    // so one expected position fits the whole table.
    const struct {
        const char* what;
        std::function<SpriteButton*()> make;
        float normal, pressed, label, pressedLabel;  // content widths; 0 for none
    } cases[] = {
        {"two frames",
         [this] {
             return UiUtils::createButton(screen.get(), kLayer, "cell", "btn_normal.png", "btn_pressed.png", Vec2(1, 2),
                                          [] {});
         },
         120, 110, 0, 0},
        {"four frames",
         [this] {
             return UiUtils::createButton(screen.get(), kLayer, "cell", "btn_normal.png", "btn_pressed.png",
                                          "btn_label.png", "btn_label_pressed.png", Vec2(1, 2), [] {});
         },
         120, 110, 80, 70},
        {"debug", [this] { return UiUtils::createDebugButton(screen.get(), kLayer, Vec2(11, 22), [] {}); }, 96, 90, 0,
         0},
    };
    // A slot without a sprite counts as width 0, matching the zeros in the table for buttons that
    // have no label.
    auto width = [](GameSprite* s) { return s ? s->getContentSize().width : 0.0f; };
    for (const auto& c : cases) {
        SpriteButton* button = c.make();
        ASSERT_NE(button, nullptr) << c.what;
        EXPECT_EQ(Vec2(button->getPositionX(), button->getPositionY()), Vec2(11, 22)) << c.what;
        EXPECT_FLOAT_EQ(width(button->getNormalSprite()), c.normal) << c.what;
        EXPECT_FLOAT_EQ(width(button->getPressedSprite()), c.pressed) << c.what << ": the second frame while pressed";
        EXPECT_FLOAT_EQ(width(button->getLabelSprite()), c.label) << c.what;
        EXPECT_FLOAT_EQ(width(button->getPressedLabelSprite()), c.pressedLabel) << c.what;
    }
    EXPECT_EQ(UiUtils::createDebugButton(nullptr, kLayer, Vec2(), [] {}), nullptr);

    // This overload returns the fill sprite rather than the button. The 7 is the vertical shift,
    // which the expected centre below includes.
    GameSprite* fill = UiUtils::createButton(screen.get(), kLayer, "cell", Color3B(10, 20, 30), 128, 7, [] {});
    ASSERT_NE(fill, nullptr);
    // The button takes the fill as its image and centres it on the entry moved by dy.
    EXPECT_EQ(fill->getPositionUI(), Vec2(10 + 100, 20 + 7 + 75));
    EXPECT_NEAR(fill->getScaledWidth(), 200, 1e-3);
    EXPECT_NEAR(fill->getScaledHeight(), 150, 1e-3);
    EXPECT_EQ(fill->getOpacity(), 128);
    EXPECT_EQ(fill->getParent(), layer(kLayer));
}

}  // namespace
