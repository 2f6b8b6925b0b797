// The script windows of image pieces: nine-piece frames with tails, three
// pieces, one image, the balloons cut from one image, their opening, the
// standard balloon of other screens, and the frame hidden under a tail.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GameWorld.h"
#include "ScriptFixtures.h"
#include "base/AutoreleasePool.h"
#include "common/Coord.h"
#include "common/Screen.h"
#include "core/ActionManager.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "lib/cri/FileManager.h"
#include "nodes/ClippingNode.h"
#include "nodes/Sprite.h"
#include "script/LayoutMng.h"
#include "script/MesRect.h"
#include "script/ScriptResMng.h"
#include "script/ScriptWindows.h"
#include "script/TagMessage.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"
#include "ui/UiUtils.h"

using tv2test::rgbNear;

namespace {

const char* const kFolder = "image/ui/script/window/";
const char* const kNinePieces =
    "script_comer_lt.png:script_line_top.png:script_comer_rt.png:script_line_left.png:script_base.png:"
    "script_line_right.png:script_comer_lb.png:script_line_bottom.png:script_comer_rb.png";

// The script archive (with the window pictures) bound, drawing through GL.
class ScriptBalloons : public tv2test::GameRenderTestFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderTestFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(scripttest::openScriptArchive(world));
        scene = runScene();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
            engine::AutoreleasePool::getInstance()->clear();
            world.close();
        }
        tv2test::GameRenderTestFixture::TearDown();
    }
    // The script layout entry of a kind over the fixture pictures.
    static CScrWindowLayout layoutOf(const std::string& kind, const std::string& pieces, int mx, int my) {
        CScrWindowLayout layout;
        layout.adddata({"win", "kind", kind});
        layout.adddata({"win", "path", kFolder});
        for (const std::string& piece : string_split(pieces, ":")) layout.adddata({"win", "wnd", piece});
        layout.adddata({"win", "tail", "script_word_1.png"});
        layout.adddata({"win", "tail", "script_word_2.png"});
        layout.adddata({"win", "tail_ofs", "0"});
        layout.adddata({"win", "text_ofs", std::to_string(mx) + "&" + std::to_string(my)});
        return layout;
    }
    static void stepActions(float dt) { engine::Director::getInstance()->getActionManager()->update(dt); }

    critest::CriWorld world;
    engine::Scene* scene = nullptr;
};

TEST_F(ScriptBalloons, TheStandardBalloonIsSlidInAndItsTailLimitedToTheTopEdge) {
    CTex9Window* window = createFukidasi(engine::Size(300, 100), 0, 0, 250, 1, true);
    ASSERT_NE(dynamic_cast<CTex9Window2*>(window), nullptr);
    ASSERT_EQ(window->getPieceCount(), 9u);
    EXPECT_EQ(window->getPiece(4)->getContentSize(), engine::Size(260, 100)) << "300 less 40";
    EXPECT_EQ(window->getPiece(4)->getPosition(), engine::Vec2(20, -20)) << "slid by (20, -20)";
    EXPECT_EQ(window->getPiece(8)->getPosition(), engine::Vec2(280, -120));
    ASSERT_EQ(window->getTailSpriteCount(), 1u);
    engine::Sprite* tail = window->getTailSprite(0);
    EXPECT_TRUE(tail->isFlippedX()) << "flip 1 mirrors the tail";
    EXPECT_TRUE(tail->isFlippedY());
    EXPECT_FLOAT_EQ(tail->getRotation(), 0.0f);
    // 250 limited to 260 - 20 before the slide, then moved with the frame.
    EXPECT_EQ(tail->getPosition(), engine::Vec2(240 + 20, -20));
    EXPECT_EQ(window->getStencilSprite(0)->getPosition(), tail->getPosition()) << "the stencil follows";
    EXPECT_TRUE(window->getStencilSprite(0)->isVisible());
    EXPECT_FALSE(window->getStencilSprite(1)->isVisible()) << "one tail only";
    EXPECT_TRUE(window->getClipper()->isInverted());

    CTex9Window* plain = createFukidasi(engine::Size(300, 100), -1, 0, 250, 1, false);
    EXPECT_EQ(plain->getPiece(4)->getContentSize(), engine::Size(300, 100));
    EXPECT_EQ(plain->getTailSpriteCount(), 0u);
    EXPECT_EQ(plain->getOpenPoint(), engine::Vec2(150, 50)) << "no tail: half the base";
}

TEST_F(ScriptBalloons, NineResizeClampsNegativeSizesAndTailsStayOnTheirEdge) {
    CScrWindowLayout layout = layoutOf("Tex9", kNinePieces, 0, 0);
    auto* window = dynamic_cast<CTex9Window2*>(createCTex9Window(&layout, nullptr));
    ASSERT_NE(window, nullptr);
    window->ReSize(-10, 50);
    EXPECT_FLOAT_EQ(window->getPiece(1)->getContentSize().width, 0.0f) << "top edge";
    EXPECT_FLOAT_EQ(window->getPiece(7)->getContentSize().width, 0.0f) << "bottom edge";
    EXPECT_FLOAT_EQ(window->getPiece(1)->getContentSize().height, 20.0f) << "own height kept";
    EXPECT_FLOAT_EQ(window->getPiece(3)->getContentSize().height, 50.0f);

    // Side, offset, expected position on a 200 x 100 base of a 40 x 20 tail.
    struct Case {
        int side, offset;
        engine::Vec2 at;
        float rotation;
    };
    const Case cases[] = {
        {0, 5, {20, 0}, 0},       // limited to half the tail width
        {0, 100, {100, 0}, 0},    // inside: as given
        {2, 5, {180, -100}, 180},  // 200 - 5 limited to 200 - 20
        {1, 50, {200, -50}, 90},
        {1, 0, {200, -10}, 90},   // limited to half the tail's own height
        {3, 0, {0, -90}, 270},    // 0 - 100 limited to -(100 - 10)
    };
    for (const Case& c : cases) {
        auto* tailed = dynamic_cast<CTex9Window2*>(createCTex9Window(&layout, nullptr));
        tailed->_setNode(0, c.side, 0, c.offset);
        tailed->ReSize(200, 100);
        ASSERT_EQ(tailed->getTailSpriteCount(), 1u);
        EXPECT_EQ(tailed->getTailSprite(0)->getPosition(), c.at) << "side " << c.side << " offset " << c.offset;
        EXPECT_FLOAT_EQ(tailed->getTailSprite(0)->getRotation(), c.rotation);
    }

    auto* missing = dynamic_cast<CTex9Window2*>(createCTex9Window(&layout, nullptr));
    missing->_setNode(7, 0, 0, 5);
    ASSERT_EQ(missing->getTails().size(), 1u);
    EXPECT_EQ(missing->getTails()[0].index, -1) << "no such tail image";
    EXPECT_EQ(missing->getTailSpriteCount(), 0u);
}

// The nine-piece maker draws without margins but leaves the shared layout
// entry's text offset as read: a later window of the entry gets the same
// margins whichever maker ran first.
TEST_F(ScriptBalloons, ANineWindowHasNoMarginsAndLeavesItsLayoutEntryAsRead) {
    CScrWindowLayout layout = layoutOf("Tex9", kNinePieces, 6, 7);
    CScrWindowLayout::CForm form;
    form.size = engine::Size(200, 100);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        CFukiDashiIf* plain = createCTex9Window(&layout, &form);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(plain->getTextRect(), engine::Rect(0, 0, 200, 100));
        EXPECT_EQ(layout.getTextOffset(), engine::Vec2(6, 7));
        CFukiDashiIf* offset = createCTex9Window2(&layout, &form);
        ASSERT_NE(offset, nullptr);
        EXPECT_EQ(offset->getTextRect().origin, engine::Vec2(6, 7));
    }
}

TEST_F(ScriptBalloons, ThreePiecesTakeTheHeightOnlyAndOneImageKeepsItsSize) {
    CScrWindowLayout layout = layoutOf("TexV3", "script_comer_lt.png:script_line_left.png:script_comer_lb.png", 2, 3);
    CScrWindowLayout::CForm form;
    form.size = engine::Size(500, 120);
    form.tails[0] = {0, 0, 10, 0};
    auto* window = dynamic_cast<CTexV3Window*>(createCTexV3Window(&layout, &form));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getPiece(1)->getContentSize(), engine::Size(20, 120)) << "the form's height";
    window->ReSize(300, 999);
    EXPECT_EQ(window->getPiece(1)->getContentSize(), engine::Size(20, 300)) << "the middle image's width";
    EXPECT_EQ(window->getPiece(2)->getPosition(), engine::Vec2(0, -300));
    EXPECT_EQ(window->getTextRect(), engine::Rect(2, 3, 16, 294));
    ASSERT_EQ(window->getTailSpriteCount(), 1u);
    EXPECT_EQ(window->getTailSprite(0)->getPosition(), engine::Vec2(10, 20)) << "top: (f, top height)";
    EXPECT_EQ(window->getOpenPoint(), engine::Vec2(10, -20));

    CScrWindowLayout single = layoutOf("Tex1", "script_comer_rt.png", 4, 5);
    auto* one = dynamic_cast<CTex1Window*>(createCTex1Window(&single, nullptr));
    ASSERT_NE(one, nullptr);
    one->ReSize(300, 300);
    EXPECT_EQ(one->getTextRect(), engine::Rect(4, 5, 20, 20));
    EXPECT_EQ(one->getOpenPoint(), engine::Vec2(10, 10));
}

TEST_F(ScriptBalloons, TheMessageRectangleBuildsEachImageKind) {
    CMesRect03 rect;
    struct Case {
        const char* kind;
        bool (*is)(CFukiDashiIf*);
    };
    const Case cases[] = {
        {"Tex9", [](CFukiDashiIf* w) { return dynamic_cast<CTex9Window2*>(w) != nullptr; }},
        {"TexV3", [](CFukiDashiIf* w) { return dynamic_cast<CTexV3Window*>(w) != nullptr; }},
        {"Tex1", [](CFukiDashiIf* w) { return dynamic_cast<CTex1Window*>(w) != nullptr; }},
    };
    for (const Case& c : cases) {
        CScrWindowLayout layout = layoutOf(c.kind, "script_base.png", 0, 0);
        rect.create_window(c.kind, &layout, nullptr);
        EXPECT_TRUE(c.is(rect.current())) << c.kind;
    }
}

TEST_F(ScriptBalloons, InsetWindowNineFitsTheFrameIntoTheRequestedSize) {
    CTex9Window* window = createSysWindow(engine::Size(300, 200), true);
    EXPECT_EQ(window->getPiece(4)->getContentSize(), engine::Size(268, 168));
    EXPECT_EQ(window->getPiece(4)->getPosition(), engine::Vec2(16, -16));
    // The frame's outer corners: the top-left corner's left edge and the
    // bottom-right corner's far edge.
    EXPECT_FLOAT_EQ(window->getPiece(0)->getPosition().x - 16, 0.0f);
    const engine::Sprite* far = window->getPiece(8);
    EXPECT_FLOAT_EQ(far->getPosition().x + far->getContentSize().width, 300.0f);
    EXPECT_FLOAT_EQ(far->getPosition().y - far->getContentSize().height, -200.0f);

    CTex9Window* full = createMessWindow(engine::Size(300, 200), false);
    EXPECT_EQ(full->getPiece(4)->getContentSize(), engine::Size(300, 200));
}

TEST_F(ScriptBalloons, TheCellBalloonCutsQuartersAndStretchesItsMiddle) {
    CFukiDashi9n* balloon = createCFukiDashi9n("image/ui/script/balloon.png", kFolder + std::string("script_word_1.png"));
    EXPECT_EQ(balloon->getCellWidth(), 32);
    EXPECT_EQ(balloon->getCellHeight(), 32);
    ASSERT_NE(balloon->getCell(4), nullptr);
    EXPECT_EQ(balloon->getCell(4)->getContentSize(), engine::Size(64, 64)) << "the middle cut is 2 x 2 cells";
    balloon->ReSize(200, 100);
    EXPECT_FLOAT_EQ(balloon->getCellRect(4).size.width, 175.0f);
    EXPECT_FLOAT_EQ(balloon->getCellRect(4).size.height, 75.0f);
    EXPECT_EQ(balloon->getCell(4)->getPosition(), engine::Vec2(14, -14)) << "(cw - mx, -(ch - my))";
    EXPECT_FLOAT_EQ(balloon->getCell(4)->getScaleX(), 175.0f / 64.0f);
    EXPECT_EQ(balloon->getTextRect(), engine::Rect(0, 100, 200, 100)) << "y moved by the height";
    EXPECT_EQ(balloon->getTail()->getPosition(), engine::Vec2(64, 18 - 35)) << "the default top tail";
}

TEST_F(ScriptBalloons, TheDoubleBalloonKeepsScaleOneOnAnAxisOfNoDesignSize) {
    struct Case {
        engine::Size design;
        float frontX, frontY;
    };
    const Case cases[] = {{{100, 100}, 2.0f, 0.5f}, {{0, 100}, 1.0f, 0.5f}, {{100, 0}, 2.0f, 1.0f}};
    for (const Case& c : cases) {
        CFukiDashiDouble* balloon = createCFukiDashiDouble("image/ui/script/balloon.png", "", {25, 25}, c.design, 2);
        balloon->ReSize(200, 50);
        EXPECT_FLOAT_EQ(balloon->getFront()->getScaleX(), c.frontX) << c.design.width;
        EXPECT_FLOAT_EQ(balloon->getFront()->getScaleY(), c.frontY) << c.design.height;
        EXPECT_TRUE(std::isfinite(balloon->getBack()->getScaleX()));
        EXPECT_TRUE(std::isfinite(balloon->getBack()->getScaleY()));
        EXPECT_TRUE(std::isfinite(balloon->getFront()->getPosition().x));
    }
}

TEST_F(ScriptBalloons, OpeningGrowsOutOfTheOpenPoint) {
    CTex9Window* window = createFukidasi(engine::Size(300, 100), 0, 0, 250, 1, true);
    scene->addChild(window);
    window->setPositionUI(100, 200);
    const engine::Vec2 open = window->getOpenPoint();
    EXPECT_EQ(open, engine::Vec2(250, -20)) << "the top tail's outside point (offset, -top height)";
    window->SetOpenAnm(0, 0, 1.0f, 0.2f);
    EXPECT_EQ(window->getPositionUI(), engine::Vec2(100, 200) + open);
    EXPECT_FLOAT_EQ(window->getScale(), 0.0f);
    stepActions(0.0f);
    stepActions(0.2f);
    EXPECT_NEAR(window->getPositionUI().x, 100.0f, 1e-3);
    EXPECT_NEAR(window->getPositionUI().y, 200.0f, 1e-3);
    EXPECT_FLOAT_EQ(window->getScale(), 1.0f);
}

TEST_F(ScriptBalloons, TheTailReplacesTheFrameBeneathIt) {
    // 40 x 8 text area at engine (22, 30): the top edge spans x 22..62, y 30..50.
    CScrWindowLayout layout = layoutOf("Tex9", kNinePieces, 0, 0);
    auto* window = dynamic_cast<CTex9Window2*>(createCTex9Window(&layout, nullptr));
    window->_setNode(0, 0, 0, 20);
    window->ReSize(20, 8);
    window->setAnchorPoint(engine::Vec2(0, 0));
    window->setPosition(engine::Vec2(22, 30));
    scene->addChild(window);
    renderFrame();
    // The half-transparent tail over nothing, not over the red top edge.
    EXPECT_TRUE(rgbNear(pixel(32, 40), engine::Color4B(0, 128, 0, 255), 4)) << "the tail";
    EXPECT_TRUE(rgbNear(pixel(52, 40), engine::Color4B(0, 128, 0, 255), 4)) << "the tail over the top-right corner";
    EXPECT_TRUE(rgbNear(pixel(12, 26), engine::Color4B(255, 0, 0, 255))) << "the left edge";
    EXPECT_TRUE(rgbNear(pixel(32, 26), engine::Color4B(255, 255, 255, 255))) << "the base";
}

TEST_F(ScriptBalloons, TheUiBalloonFollowsTheRunsOfItsText) {
    tv2test::GameWorld::openLayers(scene);
    auto made = UiUtils::createBalloon(30, "one<br>two<br>three", 5, engine::Vec2(0, 0));
    ASSERT_NE(made.first, nullptr);
    ASSERT_NE(made.second, nullptr);
    EXPECT_EQ(made.second->getCountLines(), 3);
    EXPECT_EQ(made.first->getPositionUI(), engine::Vec2(30, 810));
    // 580 wide: inset by 20 on each side of a 540 base, the 20-wide corners outside it.
    CTex9Window* balloon = made.first;
    EXPECT_EQ(balloon->getPiece(4)->getContentSize(), engine::Size(540, 78));
    const engine::Sprite* far = balloon->getPiece(8);
    EXPECT_FLOAT_EQ(far->getPosition().x + far->getContentSize().width, 580.0f);
    EXPECT_FLOAT_EQ(made.second->getBaseX(), 54.0f);
    EXPECT_FLOAT_EQ(made.second->getBaseY(), 834.0f);
    EXPECT_EQ(balloon->getParent(), LayerManager::getInstance()->get(30));
    tv2test::GameWorld::closeLayers();
}

// The frame of a window placed at a UI point starts at that point (the
// inset kinds) or one corner outside it, never a base height below it.
TEST_F(ScriptBalloons, AWindowsFrameIsDrawnWhereItsUiPointIs) {
    Screen::setWindowSize(0, 0);  // UI space is the 64 x 64 frame
    auto ui = [](int x, int y) { return pixel(x, kSize - 1 - y); };
    const engine::Color4B red(255, 0, 0, 255), white(255, 255, 255, 255);
    struct Case {
        const char* name;
        CTex9Window* (*make)();
        int corner;  // the frame's outer corner left of and above the point
        int edge;    // the frame's thickness
        engine::Color4B base;
    };
    const Case cases[] = {
        {"balloon", [] { return createFukidasi(engine::Size(30, 20), -1, 0, 0, 0, false); }, 20, 20, white},
        {"inset balloon", [] { return createFukidasi(engine::Size(70, 20), -1, 0, 0, 0, true); }, 0, 20, white},
        {"inset system window", [] { return createSysWindow(engine::Size(60, 52), true); }, 0, 16, red},
        {"message window", [] { return createMessWindow(engine::Size(30, 20), false); }, 20, 20, white},
    };
    const int x = 24, y = 24;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTex9Window* window = c.make();
        window->setPositionUI(static_cast<float>(x), static_cast<float>(y));
        scene->addChild(window);
        renderFrame();
        const int left = x - c.corner, top = y - c.corner, inside = left + c.edge;
        EXPECT_TRUE(rgbNear(ui(left + 1, top + 1), red)) << "the top-left corner";
        EXPECT_TRUE(rgbNear(ui(inside + 2, top + 1), red)) << "the top edge";
        EXPECT_TRUE(rgbNear(ui(left + 1, inside + 2), red)) << "the left edge";
        EXPECT_TRUE(rgbNear(ui(inside + 1, inside + 1), c.base)) << "the base at the corner's inner point";
        if (left > 0) {
            EXPECT_FALSE(rgbNear(ui(left - 1, top + 1), red)) << "nothing left of the frame";
            EXPECT_FALSE(rgbNear(ui(left + 1, top - 1), red)) << "nothing above the frame";
        }
        window->removeFromParent();
    }
}

// createBalloon at (0, 0): the frame stands at UI (30, 810) to (610, 928)
// around the base (50, 830)..(590, 908), and the three runs of text start
// at (54, 834), one under the other, 26 apart.
TEST_F(ScriptBalloons, TheUiBalloonsFrameSurroundsItsTextWhereDesigned) {
    tv2test::GameWorld::openLayersOnView(scene);
    constexpr int kLayer = 30;
    auto made = UiUtils::createBalloon(kLayer, "WWW<br>WWW<br>WWW", 5, engine::Vec2(0, 0));
    ASSERT_NE(made.first, nullptr);
    ASSERT_NE(made.second, nullptr);
    ASSERT_EQ(made.second->getCountLines(), 3);
    GameLayer* layer = LayerManager::getInstance()->get(kLayer);
    ASSERT_NE(layer, nullptr);
    // Moves the layer so that the UI square from `corner` fills the frame.
    auto look = [&](int cornerX, int cornerY) {
        const engine::Vec2 world = layer->convertToWorldSpace(
            Coord::UItoCCS(engine::Vec2(static_cast<float>(cornerX), static_cast<float>(cornerY))));
        layer->setPosition(layer->getPosition() + engine::Vec2(0, static_cast<float>(kSize)) - world);
        renderFrame();
    };
    // The GL pixel under the layer's UI pixel (x, y).
    auto at = [&](int x, int y) {
        const engine::Vec2 world = layer->convertToWorldSpace(
            Coord::UItoCCS(engine::Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)));
        return pixel(static_cast<int>(std::floor(world.x)), static_cast<int>(std::floor(world.y)));
    };
    auto dark = [](const engine::Color4B& c) { return c.r < 128 && c.g < 128 && c.b < 128; };
    // Dark (text) pixels of a UI rectangle on the base.
    auto inked = [&](int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += dark(at(x, y)) ? 1 : 0;
        return count;
    };
    const engine::Color4B red(255, 0, 0, 255), white(255, 255, 255, 255);

    // The rows of the text's left part where a run's letters begin (an
    // inked row under a blank one), the square's first row left out.
    auto runTops = [&](int y0, int y1) {
        std::vector<int> tops;
        for (int y = y0 + 1; y < y1; ++y)
            if (inked(54, y, 84, y + 1) > 0 && inked(54, y - 1, 84, y) == 0) tops.push_back(y);
        return tops;
    };

    look(20, 800);  // the top-left: UI (20, 800)..(84, 864)
    EXPECT_TRUE(rgbNear(at(31, 811), red)) << "the top-left corner at (30, 810)";
    EXPECT_TRUE(rgbNear(at(70, 811), red)) << "the top edge";
    EXPECT_TRUE(rgbNear(at(31, 850), red)) << "the left edge";
    EXPECT_FALSE(rgbNear(at(29, 811), red)) << "nothing left of x 30";
    EXPECT_FALSE(rgbNear(at(31, 809), red)) << "nothing above y 810";
    EXPECT_TRUE(rgbNear(at(50, 830), white)) << "the base from (50, 830)";
    EXPECT_EQ(inked(50, 830, 84, 832), 0) << "no text in the base's top rows";
    EXPECT_EQ(inked(50, 830, 54, 864), 0) << "no text left of x 54";
    EXPECT_GT(inked(54, 834, 60, 852), 0) << "the first letter starts at x 54";
    const std::vector<int> upper = runTops(800, 864);
    ASSERT_EQ(upper.size(), 2u) << "the first two runs";
    // The letters' tops stand a unit or two off their run's top (the font's
    // own ascent); the runs themselves are 26 apart.
    const int first = upper[0];
    EXPECT_GE(first, 832);
    EXPECT_LE(first, 837);
    EXPECT_EQ(upper[1], first + 26) << "the second run under the first";

    look(20, 870);  // the bottom-left: UI (20, 870)..(84, 934)
    EXPECT_EQ(inked(50, 870, 54, 908), 0) << "no text left of x 54";
    EXPECT_EQ(runTops(870, 908), std::vector<int>{first + 52}) << "the third run under the second";
    EXPECT_TRUE(rgbNear(at(31, 926), red)) << "the bottom-left corner down to y 928";
    EXPECT_TRUE(rgbNear(at(70, 926), red)) << "the bottom edge";
    EXPECT_FALSE(rgbNear(at(31, 929), red)) << "nothing below y 928";
    EXPECT_TRUE(rgbNear(at(50, 907), white)) << "the base down to y 908";

    look(560, 800);  // the top-right: UI (560, 800)..(624, 864)
    EXPECT_TRUE(rgbNear(at(608, 811), red)) << "the top-right corner up to x 610";
    EXPECT_TRUE(rgbNear(at(608, 850), red)) << "the right edge";
    EXPECT_FALSE(rgbNear(at(611, 850), red)) << "nothing right of x 610";
    EXPECT_TRUE(rgbNear(at(589, 850), white)) << "the base up to x 590";
    EXPECT_EQ(inked(570, 830, 590, 864), 0) << "the short runs end far left";
    tv2test::GameWorld::closeLayers();
}

// A script message window of the layout table, placed by its rectangle: the
// frame stands at the UI point and the letters typed into it on its base.
TEST_F(ScriptBalloons, AScriptMessageWindowHoldsItsTextOnItsBase) {
    Screen::setWindowSize(0, 0);
    auto ui = [](int x, int y) { return pixel(x, kSize - 1 - y); };
    const engine::Color4B red(255, 0, 0, 255), white(255, 255, 255, 255);
    CScrWindowLayout layout = layoutOf("Tex9", kNinePieces, 0, 0);
    CScrWindowLayout::CForm form;
    form.size = engine::Size(40, 30);
    auto rect = std::make_shared<CMesRect03>();
    rect->create_window("w", &layout, &form);
    ASSERT_NE(dynamic_cast<CTex9Window2*>(rect->current()), nullptr);
    rect->setPosition(24, 22);  // the base (24, 22)..(64, 52), the frame 20 round it
    rect->setLayer(scene, 0);
    CTagMesMng mng;
    mng.init();
    mng.setMesRect(rect);
    mng.add("<color=0000ff><size=16>WW");
    mng.update(kFrame);
    mng.disp(1);
    renderFrame();
    EXPECT_TRUE(rgbNear(ui(5, 3), red)) << "the top-left corner from (4, 2)";
    EXPECT_TRUE(rgbNear(ui(30, 3), red)) << "the top edge";
    EXPECT_TRUE(rgbNear(ui(5, 40), red)) << "the left edge";
    EXPECT_TRUE(rgbNear(ui(5, 55), red)) << "the bottom-left corner";
    EXPECT_TRUE(rgbNear(ui(25, 51), white)) << "the base down to y 52";
    int onBase = 0, elsewhere = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const engine::Color4B c = ui(x, y);
            if (c.b < 128 || c.r > 128 || c.g > 128) continue;  // not the blue letters
            (x >= 24 && y >= 22 && y < 52 ? onBase : elsewhere)++;
        }
    EXPECT_GT(onBase, 10) << "the letters on the base";
    EXPECT_EQ(elsewhere, 0) << "and nowhere else";
    mng.Release(-1);
    rect->clr();
}

}  // namespace
