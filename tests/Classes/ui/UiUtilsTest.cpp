// The layout-driven builders: the bitmap font table, the gauge's frame and
// bar window, the three-piece window, the unit picture's fixed size, the
// battle face cut to a hexagon over its badge, and builders that make
// nothing without a screen or for a key the screen's layout cache lacks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ControlsFixture.h"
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
#include "ui/UiUtils.h"

using namespace engine;

namespace {

constexpr int kLayer = 18;
constexpr int kUnit = 10021;
const std::string kWindow = "image/ui/window/";

class UiUtilsTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        screen = engine::adoptRef(new GameScene());
        screen->getLayoutCacheList()->addLayout("cell", Rect(10, 20, 200, 150), 22);
        screen->getLayoutCacheList()->addLayout("badge", Rect(100, 300, 60, 60), 0);
        addFrames({{"battle_attribute_bg.png", 30, 30}, {"battle_attribute_4.png", 30, 30}});
        ASSERT_NO_FATAL_FAILURE(packFiles({{"font/num32_n_font.png", 64, 32},
                                           {kWindow + "common_gauge_1_left.png", 3, 20},
                                           {kWindow + "common_gauge_1_center.png", 10, 20},
                                           {kWindow + "common_gauge_1_right.png", 3, 20},
                                           {kWindow + "common_gauge_2.png", 256, 20},
                                           {"pane_top.png", 50, 40},
                                           {"pane_bottom.png", 50, 30},
                                           {"pane_center.png", 50, 10},
                                           {"unit.png", 120, 100},
                                           {"unit_ills_thum_10021.png", 64, 64}}));
        auto* unit = new UnitMst();
        unit->setUnitID(kUnit);
        unit->setElement(4);
        UnitMstList::shared()->addObject(unit);
    }
    void TearDown() override {
        screen.reset();
        controlstest::ControlsFixture::TearDown();
    }
    size_t count() const { return layer(kLayer)->getChildrenCount(); }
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
    for (int type : {5, -1}) {
        EXPECT_EQ(UiUtils::createBitMapLabel(screen.get(), kLayer, "cell", "1", type, true), nullptr) << type;
    }
    EXPECT_EQ(count(), before);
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
    EXPECT_EQ(bar->getSprite()->getTextureRect(), Rect(1, 0, 194, 20));
    EXPECT_EQ(bar->getPosition(), Vec2(3, 0));
    EXPECT_FLOAT_EQ(gauge->GetPercent(), 0);
}

TEST_F(UiUtilsTest, TheVariableWindowStacksTopCentreAndBottomToTheSize) {
    UiUtils::SpriteList pieces = UiUtils::createVariableWindow(screen.get(), kLayer, "pane", Vec2(20, 50), Size(300, 400));
    ASSERT_EQ(pieces.size(), 3u);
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
    EXPECT_EQ(sprite->getPositionUI(), Vec2(20, 31));
    EXPECT_NEAR(sprite->getScaledWidth(), 88, 1e-3);
    EXPECT_NEAR(sprite->getScaledHeight(), 88, 1e-3);
    EXPECT_EQ(sprite->getLocalZOrder(), 3);
}

TEST_F(UiUtilsTest, TheBattleFaceIsAsHighAsItsBadgeAndCutToAHexagon) {
    UiUtils::SpriteList sprites = UiUtils::createBattleUnitThumbnail(screen.get(), kLayer, "badge", kUnit, 2);
    ASSERT_EQ(sprites.size(), 3u);
    GameSprite* face = sprites[2];
    EXPECT_NEAR(face->getScaledWidth(), 60, 1e-3);
    EXPECT_NEAR(face->getScaledHeight(), 60, 1e-3);
    const Vec2 centre(130, 330);  // the badge's corner plus half its content size times the scale argument
    EXPECT_EQ(face->getPositionUI(), centre);
    EXPECT_NE(dynamic_cast<GameClippingNode*>(face->getParent()), nullptr);
    const std::vector<Vec2> points = UiUtils::getHexagonPoints(centre, 30);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_NEAR(points[0].x - centre.x, 29.1f, 1e-4);
    EXPECT_NEAR(centre.x - points[3].x, 29.1f, 1e-4);
    EXPECT_NEAR(points[1].y - centre.y, 30 * 0.99f * std::sin(M_PI / 3), 1e-4);

    UiUtils::SpriteList alone = UiUtils::createBattleUnitThumbnail(screen.get(), kLayer, "badge", 999, 1);
    EXPECT_EQ(alone.size(), 1u) << "without the unit's row only the background";
}

TEST_F(UiUtilsTest, WithoutAScreenOrForAKeyTheCacheLacksNothingIsMade) {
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
        for (GameScene* s : {static_cast<GameScene*>(nullptr), screen.get()}) {
            const size_t before = count();
            EXPECT_FALSE(builders[i](s, "no-such-key")) << "builder " << i;
            EXPECT_EQ(count(), before) << "builder " << i;
        }
    }
    EXPECT_EQ(UiUtils::createClipSprite(screen.get(), kLayer, 999, "cell", {"cell", "badge", "cell"}, 1, false),
              nullptr)
        << "a unit without its row";
    EXPECT_EQ(count(), 0u);
}

}  // namespace
