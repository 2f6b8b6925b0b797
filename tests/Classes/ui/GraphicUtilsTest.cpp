// Graphic drawing functions on GL ES: icon cells of the stock sheets, image
// placement and fitting, the index plate, cached filter buttons, touch frames
// and swinging arrows, fades, the nested outlines of GlDrawRect and a sprite
// clipped by a triangle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveSceneFixture.h"
#include "GameWorld.h"
#include "core/Scene.h"
#include "nodes/DrawNode.h"
#include "lib/anime/SSAnime.h"
#include "rules/GameUtils.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "ui/GameClippingNode.h"
#include "ui/GameLayer.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "lib/cri/TextureLoader.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameSprite.h"
#include "ui/GlDrawRect.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/SystemWindow.h"
#include "ui/UICacheList.h"

using namespace engine;
using namespace tv2test::colors;
using tv2test::rgbNear;
using tv2test::solidPNG;

namespace {

constexpr int kLayer = 10;

// The archive and the scene come from the base fixture. This one adds the stock images, a set of
// named frames and open layers, so functions that draw by layer number find their target.
class GraphicUtilsTest : public uitest::ArchiveSceneFixture {
protected:
    void SetUp() override {
        uitest::ArchiveSceneFixture::SetUp();
        if (IsSkipped()) return;
        Screen::setWindowSize(0, 0);  // the 64x64 window
        ASSERT_NO_FATAL_FAILURE(world.open());
        // The sizes matter to the tests: 320 across is ten cells of 32, and the index plate's ends
        // are 6 and 8 wide with a centre of 2. The plain colours tell apart what was drawn.
        world.pack("ui.cpk", {{"skill_icon.png", solidPNG(320, 320, kRed), "", ""},
                              {"sphere_icon.png", solidPNG(320, 96, kGreen), "", ""},
                              {"image/ui/window/summon_index_l.png", solidPNG(6, 20, kRed), "", ""},
                              {"image/ui/window/summon_index_r.png", solidPNG(8, 20, kRed), "", ""},
                              {"image/ui/window/summon_index_c.png", solidPNG(2, 20, kRed), "", ""},
                              {"image/ui/window/common_window_line.png", solidPNG(40, 2, kWhite), "", ""},
                              {"image/ui/common/remove_filter_1.png", solidPNG(30, 30, kWhite), "", ""},
                              {SpriteButton::PROXY_TEXTURE, solidPNG(8, 8, kWhite), "", ""}});
        FileManager::shared()->bindCpkAndWait("ui.cpk");
        // The layers are opened before left is read below, since the offset is taken from the
        // layer's position.
        tv2test::GameWorld::openLayers(scene);
        game = RefPtr<GameScene>(new GameScene());
        // The layer's x is negated, so that a UI x of left + n lands on window pixel n.
        left = -layer()->getPosition().x;
        Texture2D* blue = solidTexture(16, 8, kBlue);
        SpriteFrameCache* frames = SpriteFrameCache::getInstance();
        // The frames share one blue 16x8 texture. The tests look at places, sizes and caching, for
        // which the picture itself does not matter.
        for (const char* name : {"btn_square_sub1.png", "btn_square_sub_label_filterrelease.png",
                                 "btn_square_sub2.png", "arrow_l.png", "frame.png"}) {
            frames->addSpriteFrame(SpriteFrame::createWithTexture(blue, Rect(0, 0, 16, 8)), name);
        }
    }
    void TearDown() override {
        // The scene object is let go before the base fixture closes down what it was built on.
        // After a skip it was not made.
        if (!IsSkipped()) game.reset();
        uitest::ArchiveSceneFixture::TearDown();
    }
    static GameLayer* layer() { return LayerManager::getInstance()->get(kLayer); }
    // GL pixel of a UI point of the window.
    static Color4B ui(int x, int y) { return pixel(x, kSize - 1 - y); }

    RefPtr<GameScene> game;
    float left = 0;  // UI x of the window's left edge
};

TEST_F(GraphicUtilsTest, IconCellsAreColumnIdModTenAndRowIdOverTen) {
    struct Case {
        int id;
        Rect cell;
    };
    // For id 23 the column is 3 and the row 2, so the cell starts at (96, 64). 9 and 10 check the
    // change of row, 99 the last cell of the sheet.
    const Case cases[] = {{0, Rect(0, 0, 32, 32)}, {9, Rect(288, 0, 32, 32)}, {10, Rect(0, 32, 32, 32)},
                          {23, Rect(96, 64, 32, 32)}, {99, Rect(288, 288, 32, 32)}};
    // The sheet is fetched once through the function that loads archive textures. Comparing
    // pointers below then shows that the icons share it instead of loading copies.
    Texture2D* sheet = CommonUtils::getTextureForResourceCpk(GraphicUtils::getSkillTexturePath());
    ASSERT_NE(sheet, nullptr);
    for (const Case& c : cases) {
        GameSprite* icon = GraphicUtils::getSkillIcon(c.id, nullptr);
        ASSERT_NE(icon, nullptr) << c.id;
        EXPECT_EQ(icon->getTextureRect(), c.cell) << c.id;
        EXPECT_EQ(icon->getTexture(), sheet) << "the stock sheet of the archive";
        EXPECT_EQ(icon->getAnchorPoint(), Vec2(0, 1)) << "the skill icon is anchored top-left";
    }
    Texture2D* own = solidTexture(320, 64, kBlue);
    GameSprite* sphere = GraphicUtils::getSphereIcon(12, own);
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->getTexture(), own) << "a given texture is used";
    // Id 12 is column 2, row 1. The cell size stays 32, although this sheet has two rows and the
    // stock one three.
    EXPECT_EQ(sphere->getTextureRect(), Rect(64, 32, 32, 32));
    EXPECT_EQ(GraphicUtils::getSphereIcon(1, nullptr)->getTextureRect(), Rect(32, 0, 32, 32));
}

TEST_F(GraphicUtilsTest, UnitThumbnailNamesCarryTheKindOnlyWhenNotZero) {
    EXPECT_EQ(GameUtils::getUnitThumImage(10011, 0), "unit_ills_thum_10011.png");
    EXPECT_EQ(GameUtils::getUnitThumImage(10011, 2), "unit_ills_thum_10011_2.png");
    EXPECT_EQ(GraphicUtils::getUnitThumbnailFilePath(7, 1), "unit_ills_thum_7_1.png");
    // A missing thumbnail gives null and not an empty sprite, so callers have to check the result
    // before they use it.
    EXPECT_EQ(GraphicUtils::getUnitThumbnail(7, 1), nullptr) << "no such image in the local archive";
}

TEST_F(GraphicUtilsTest, GameSpritesKeepTheirSizeForMinusOneAndFitOtherwise) {
    Texture2D* texture = solidTexture(20, 10, kRed);
    // The width of -1 switches off fitting on both axes: the height of 30 is ignored and the
    // sprite keeps its 20 x 10.
    GameSprite* natural = GraphicUtils::drawGameSprite(kLayer, texture, 5, 6, -1, 30, 2);
    ASSERT_NE(natural, nullptr);
    EXPECT_EQ(natural->getScaledWidth(), 20);
    EXPECT_EQ(natural->getScaledHeight(), 10);
    EXPECT_EQ(natural->getPositionUI(), Vec2(5, 6));
    EXPECT_EQ(natural->getParent(), layer());
    EXPECT_EQ(natural->getLocalZOrder(), 2);
    GameSprite* fitted = GraphicUtils::drawGameSprite(kLayer, texture, 5, 6, 40, 30, 0);
    EXPECT_EQ(fitted->getScaledWidth(), 40);
    EXPECT_EQ(fitted->getScaledHeight(), 30);

    const LayoutCache rect(Rect(10, 20, 16, 4), 0);
    GameSprite* frame = GraphicUtils::drawGameSprite(kLayer, "frame.png", &rect, Vec2(1, 2), 0);
    ASSERT_NE(frame, nullptr);
    // The offset is added to the layout's corner, 10 + 1 and 20 + 2, while the size comes from the
    // layout: the frame of height 8 is squeezed to 4.
    EXPECT_EQ(frame->getPositionUI(), Vec2(11, 22));
    EXPECT_EQ(frame->getScaledHeight(), 4);
    // A missing layout entry gives null and so does an unknown frame name on the next line, so
    // neither leaves an empty sprite on the layer.
    EXPECT_EQ(GraphicUtils::drawGameSprite(kLayer, "frame.png", nullptr, Vec2(), 0), nullptr);
    EXPECT_EQ(GraphicUtils::drawGameImage("missing.png", kLayer, false, 0, 0, 0), nullptr);
    GameSprite* centred = GraphicUtils::drawGameImage("frame.png", kLayer, true, 30, 30, 0);
    EXPECT_EQ(centred->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(GraphicUtilsTest, TheIndexPlateStretchesItsCentreBetweenItsEnds) {
    Node* plate = GraphicUtils::drawIDFrame(10, 20, 100, 30);
    ASSERT_EQ(plate->getChildrenCount(), 3u);
    // The children come in the order left, right, centre, and the indices here rely on it.
    auto* l = static_cast<GameSprite*>(plate->getChildren().at(0));
    auto* r = static_cast<GameSprite*>(plate->getChildren().at(1));
    auto* c = static_cast<GameSprite*>(plate->getChildren().at(2));
    EXPECT_EQ(l->getPositionUI(), Vec2(10, 20));
    // The right end starts at 10 + 100 - 8 = 102. The centre begins behind the left end at 10 + 6
    // = 16 and fills 100 - 6 - 8 = 86.
    EXPECT_EQ(r->getPositionUI(), Vec2(102, 20));
    EXPECT_EQ(c->getPositionUI(), Vec2(16, 20));
    EXPECT_FLOAT_EQ(c->getScaledWidth(), 86);
    for (GameSprite* piece : {l, r, c}) EXPECT_FLOAT_EQ(piece->getScaledHeight(), 30);
    // The caller has to attach the plate, and until then no layer holds it.
    EXPECT_EQ(plate->getParent(), nullptr) << "returned, not on a layer";
}

TEST_F(GraphicUtilsTest, AFilterButtonIsCachedAndMovedOnTheSecondCall) {
    // The pair of names at the end is the cache key. The first call makes the button and stores it
    // under that pair in the scene's UI cache.
    SpriteButton* first = GraphicUtils::drawFilterRemoveSpBtn(game.get(), kLayer, 5, 100, 200, "key", "filter");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getDecoratSprite(), nullptr);
    EXPECT_EQ(game->getUICacheList()->getSpriteButton("key", "filter"), first);
    // The position is kept by value, because the second call moves this same button. Its place is
    // compared as a difference, so the image's inner offset does not matter.
    const Vec2 before = first->getNormalSprite()->getPositionUI();
    SpriteButton* second = GraphicUtils::drawFilterRemoveSpBtn(game.get(), kLayer, 5, 130, 250, "key", "filter");
    EXPECT_EQ(second, first) << "one button";
    EXPECT_EQ(first->getNormalSprite()->getPositionUI(), before + Vec2(30, 50)) << "moved to the second place";

    GameSprite* remove = GraphicUtils::drawFilterRemoveBtn(game.get(), kLayer, 9, 1, 2, "key", "remove");
    EXPECT_EQ(remove->getParent(), layer());
    // A cached sprite gets its tag renewed along with its position, 9 becoming 10. Touch code that
    // goes by the tag thus sees the latest call.
    EXPECT_EQ(GraphicUtils::drawFilterRemoveBtn(game.get(), kLayer, 10, 3, 4, "key", "remove"), remove);
    EXPECT_EQ(remove->getPositionUI(), Vec2(3, 4));
    EXPECT_EQ(remove->getTag(), 10);
}

TEST_F(GraphicUtilsTest, ATouchFrameIsTenUnitsLargerAndCarriesTheArrowAtItsCentre) {
    // A tag other than 0 makes the function return the touch frame and not the arrow, which
    // becomes the frame's child.
    GameSprite* frame = GraphicUtils::drawArrowLeftIcon(kLayer, 50, 60, 77, 3, false, "arrow_l.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTag(), 77);
    EXPECT_EQ(frame->getOpacity(), 0);
    // The frame reaches 10 units past the arrow on each side: it starts at 50 - 10 and 60 - 10 and
    // measures 16 + 20 = 36 by 8 + 20 = 28.
    EXPECT_EQ(frame->getPositionUI(), Vec2(40, 50));
    EXPECT_FLOAT_EQ(frame->getScaledWidth(), 36);
    EXPECT_FLOAT_EQ(frame->getScaledHeight(), 28);
    ASSERT_EQ(frame->getChildrenCount(), 1u);
    Node* arrow = frame->getChildren().at(0);
    EXPECT_EQ(arrow->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The child's position is in the frame's own unscaled units, so the centre is half the content
    // size and not half of 36 by 28.
    EXPECT_EQ(arrow->getPosition(), Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
    EXPECT_EQ(frame->getParent(), layer());

    GameSprite* plain = GraphicUtils::drawArrowRightIcon(kLayer, 50, 60, 0, 3, false, "arrow_l.png");
    EXPECT_EQ(plain->getParent(), layer()) << "no frame without a touch tag";
    EXPECT_EQ(plain->getLocalZOrder(), 3);
}

TEST_F(GraphicUtilsTest, ASwingingArrowGoesTenUnitsRightAndBack) {
    // The tag is 0, so the returned sprite is the arrow itself and its own position can be
    // followed.
    GameSprite* arrow = GraphicUtils::drawArrowLeftIcon(kLayer, 50, 60, 0, 0, true, "arrow_l.png");
    const float x = arrow->getPositionX();
    // 42 frames of 1/60 s are the 0.7 s of one way, and the same number again covers the way back.
    stepFrames(42);  // 0.7 s
    EXPECT_NEAR(arrow->getPositionX(), x + 10, 0.01f);
    stepFrames(42);
    EXPECT_NEAR(arrow->getPositionX(), x, 0.01f);
    EXPECT_GT(arrow->getNumberOfRunningActions(), 0u) << "still swinging";
}

TEST_F(GraphicUtilsTest, FadesRunAfterTheirDelay) {
    // The first 0.5 s is the delay and the second the fade, 30 frames each. The cover starts
    // transparent and ends at the given 128, not at full opacity.
    GameSprite* cover = GraphicUtils::animFadeOut(kLayer, 4, 128, 0.5f, 0.5f);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getOpacity(), 0);
    EXPECT_EQ(cover->getColor(), Color3B(0, 0, 0));
    stepFrames(30);
    EXPECT_EQ(cover->getOpacity(), 0) << "still in the delay";
    // One frame more than the 30 of the fade makes sure that its last step has been taken.
    stepFrames(31);
    EXPECT_EQ(cover->getOpacity(), 128);

    GameSprite* sprite = GraphicUtils::drawGameSprite(kLayer, solidTexture(4, 4, kRed), 0, 0, 0);
    int called = 0;
    // Go by the effect and not by the name: the sprite ends at opacity 0. Delay and fade take 0.5
    // s together, so 32 frames are enough for the callback too.
    GraphicUtils::animFadeIn(sprite, [&] { ++called; }, 0.25f, 0.25f);
    stepFrames(32);
    EXPECT_EQ(sprite->getOpacity(), 0) << "faded out";
    EXPECT_EQ(called, 1);
    // With a null sprite the call does nothing, and the callback is not run either. Code that
    // waits for it must not pass null.
    GraphicUtils::animFadeIn(nullptr, [&] { ++called; }, 0, 0);
    EXPECT_EQ(called, 1);
}

TEST_F(GraphicUtilsTest, GlDrawRectNestsItsOutlinesHalfAUnitInside) {
    RefPtr<GlDrawRect> rect = new GlDrawRect(10, 20, 30, 40, 3, Color3B(255, 0, 0));
    rect->drawRect();
    const std::vector<V3F_C4B_T2F>& lines = rect->getLineVertices();
    ASSERT_EQ(lines.size(), 3u * 4u * 2u) << "three outlines of four segments";
    // The rectangle's y counts from the top of the view, the vertices from the bottom, so the top
    // edge lies at the view height less 20.
    const float top = Screen::UIViewHeight() - 20;
    for (int i = 0; i < 3; ++i) {
        // An outline takes 4 segments x 2 points = 8 vertices, so outline i starts at i * 8.
        // Segments run top then right, which makes the vertex at + 3 the lower right corner.
        const V3F_C4B_T2F& start = lines[i * 8];
        EXPECT_FLOAT_EQ(start.vertices.x, 10 + 0.5f * i) << i;
        EXPECT_FLOAT_EQ(start.vertices.y, top - 0.5f * i) << i;
        const V3F_C4B_T2F& corner = lines[i * 8 + 3];  // end of the right edge
        // The inset is half a unit a side, so the width shrinks by a whole unit: outline 2 starts
        // at x 11, is 28 wide and ends at 39, where outline 0 ends at 40.
        EXPECT_FLOAT_EQ(corner.vertices.x, 10 + 0.5f * i + 30 - i) << i;
        EXPECT_FLOAT_EQ(corner.vertices.y, top - 0.5f * i - (40 - i)) << i;
        EXPECT_EQ(start.colors, Color4B(255, 0, 0, 255));
    }
    rect->setLineCount(1);
    rect->drawRect();
    // One outline is 8 vertices. Had the earlier 24 been kept, there would be 32.
    EXPECT_EQ(rect->getLineVertices().size(), 8u) << "rebuilt, not added to";
}

TEST_F(GraphicUtilsTest, ASpriteClippedByATriangleShowsOnlyInside) {
    GameSprite* sprite = GameSprite::init(solidTexture(40, 40, kGreen));
    // The sprite and the triangle both add left, so the pixels can be read in plain window
    // coordinates.
    sprite->setPositionUI(left + 10, 10);
    // The lower-left half of the square (10..50, 10..50).
    GameClippingNode* clip = GraphicUtils::clipSpriteWithTriangle(kLayer, 0, sprite, Vec2(left + 10, 10),
                                                                  Vec2(left + 10, 50), Vec2(left + 50, 50));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), layer());
    EXPECT_EQ(sprite->getParent(), clip);
    EXPECT_FALSE(clip->isInverted());
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 1);
    stepFrames(1);
    renderFrame();
    // The slanted side runs from (10, 10) to (50, 50), so points with y greater than x are inside:
    // (14, 45) is, (45, 14) is not although the sprite covers it.
    EXPECT_TRUE(rgbNear(ui(14, 45), kGreen)) << "inside the triangle";
    EXPECT_TRUE(rgbNear(ui(45, 14), kBlack)) << "outside the triangle";
    EXPECT_TRUE(rgbNear(ui(5, 5), kBlack)) << "outside the sprite";
}

}  // namespace

namespace {

TEST_F(GraphicUtilsTest, AClippedAnimationHangsFromItsParentAndTakesItsOpacity) {
    Node* parent = Node::create();
    SSAnime* anime = SSAnime::createSSAnime();
    // The one z-order of 3 goes to both nodes, to the clip under its parent and to the animation
    // under the clip.
    GameClippingNode* clip = GraphicUtils::createClipAnimeWithPolygonFromParent(
        parent, 3, anime, GraphicUtils::getQuadrangleNode(Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), parent);
    EXPECT_EQ(clip->getLocalZOrder(), 3);
    EXPECT_EQ(anime->getParent(), clip);
    EXPECT_EQ(anime->getLocalZOrder(), 3);
    // Without cascading, an opacity set on the clip would not reach the animation below it.
    EXPECT_TRUE(clip->isCascadeOpacityEnabled());
    ASSERT_NE(clip->getStencil(), nullptr);
    // The mask needs filled area: a node without triangles would let nothing of the animation
    // through.
    EXPECT_FALSE(static_cast<DrawNode*>(clip->getStencil())->getTriangleVertices().empty()) << "a filled stencil";
}

TEST_F(GraphicUtilsTest, WindowsAndSeparatorLinesGoOnTheLayer) {
    GameSprite* line = GraphicUtils::drawWindowLine(kLayer, 12, 34, 6, 2.5f);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getContentSize(), Size(40, 2)) << "the archive image";
    // The factor of 2.5 stretches the 40 units of the image to 100, while the content size above
    // stays that of the image.
    EXPECT_FLOAT_EQ(line->getScaledWidth(), 100);
    EXPECT_EQ(line->getPositionUI(), Vec2(12, 34));
    EXPECT_EQ(line->getLocalZOrder(), 6);
    EXPECT_EQ(line->getParent(), layer());

    SystemWindow2* frame = GraphicUtils::drawSystemWindow(kLayer, 5, 6, 100, 80, false);
    ASSERT_NE(frame, nullptr);
    // Nine pieces are four corners, four edges and a middle. They hang on the layer directly, one
    // by one, and not under a common node.
    EXPECT_EQ(frame->getPieces().size(), 9u);
    for (GameSprite* piece : frame->getPieces()) EXPECT_EQ(piece->getParent(), layer()) << "the frame is drawn";
    const LayoutCache rect(Rect(10, 20, 120, 90), 0);
    SystemWindow2* fromRect = GraphicUtils::drawSystemWindow(kLayer, &rect, Vec2(1, 2), false);
    // The offset is added to the layout's corner, 10 + 1 and 20 + 2, and the size is taken over
    // unchanged.
    EXPECT_EQ(fromRect->getX(), 11);
    EXPECT_EQ(fromRect->getY(), 22);
    EXPECT_EQ(fromRect->getWidth(), 120);
    EXPECT_EQ(GraphicUtils::drawSystemWindow(kLayer, nullptr, Vec2(), false), nullptr);

    SystemWindow* tab = GraphicUtils::drawTabWindow(kLayer, 0, 0, 200, 100, 4);
    // The assertion guards the at() calls below. A tab window has three pieces, and the z-order of
    // 4 is handed on to them, as the first one shows.
    ASSERT_EQ(tab->getPieces().size(), 3u);
    EXPECT_EQ(tab->getPieces().at(0)->getParent(), layer());
    EXPECT_EQ(tab->getPieces().at(0)->getLocalZOrder(), 4);
    SystemWindow* basic = GraphicUtils::drawSystemWindowBasic(kLayer, 0, 0, 200, 100);
    EXPECT_EQ(basic->getPieces().at(1)->getParent(), layer());
}

}  // namespace
