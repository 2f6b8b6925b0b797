// System windows from archive images on GL ES: the nine-piece frames' size
// floors and the titled frame's base (never negative), the three-piece frames,
// the XQB crop and its highlight in the scene's cache, the dialog grid, the
// frame as one node and the fading name plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "ArchiveSceneFixture.h"
#include "GameWorld.h"
#include "core/Scene.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "lib/cri/TextureLoader.h"
#include "texture/SpriteFrameCache.h"
#include "ui/SystemWindow.h"
#include "ui/UICacheList.h"
#include "texture/TextureCache.h"
#include "ui/WindowUtils.h"

using namespace engine;

namespace {

// Packs one-colour images into an archive, builds window frames from them on UI layers and reads
// back where the pieces landed. SetUp clears the texture cache, binds the archive and opens the
// layers before a test builds a frame. The expected numbers follow from the picture sizes in
// kImages: a 68 unit title piece over a 20 unit corner gives the titled frame its floor of 88.
// Positions are mostly compared in UI units, where y grows downward from the top of the view,
// while node boxes and child positions have y growing upward.
constexpr int kLayer = 6;

// One picture to pack. The name is only the stem: window_top is stored as
// image/ui/window/window_top.png. The sizes are not free choices, since the expectations below add
// and subtract them.
struct Image {
    const char* name;
    int width, height;
};
// Corners and edges 20 units, the title pieces 68 high.
const Image kImages[] = {
    {"sys_window_base", 4, 4},       {"sys_window_ll", 20, 20},       {"sys_window_lr", 20, 20},
    {"sys_window_top", 20, 20},      {"sys_window_bottom", 20, 20},   {"sys_window_lt", 20, 20},
    {"sys_window_lb", 20, 20},       {"sys_window_rt", 20, 20},       {"sys_window_rb", 20, 20},
    {"sys_window_title_top", 20, 68}, {"sys_window_title_lt", 20, 68}, {"sys_window_title_rt", 20, 68},
    {"sys_window_basic_base", 4, 4}, {"sys_window_basic_line_left", 18, 18}, {"sys_window_basic_line_right", 18, 18},
    {"sys_window_basic_line_top", 18, 18}, {"sys_window_basic_line_bottom", 18, 18},
    {"sys_window_basic_comer_lt", 18, 18}, {"sys_window_basic_comer_lb", 18, 18},
    {"sys_window_basic_comer_rt", 18, 18}, {"sys_window_basic_comer_rb", 18, 18},
    {"window_top", 300, 30},         {"window_center", 300, 8},       {"window_bottom", 300, 30},
    {"xqb_detail_frame_top", 100, 80}, {"xqb_detail_frame_center", 100, 8}, {"xqb_detail_frame_bottom", 100, 80},
    {"battle_balloon_l", 10, 20},    {"battle_balloon_c", 6, 20},     {"battle_balloon_r", 10, 20},
};

class SystemWindowTest : public uitest::ArchiveSceneFixture {
protected:
    void SetUp() override {
        uitest::ArchiveSceneFixture::SetUp();
        // A skip raised in the base SetUp ends only that function, so it has to be tested here
        // before the archive is touched.
        if (IsSkipped()) return;
        Screen::setWindowSize(0, 0);
        // Pictures of the same paths that an earlier suite loaded must not stand in for these.
        TextureCache::getInstance()->removeAllTextures();
        // A fatal assertion inside open() returns from open() alone; the wrapper makes SetUp stop
        // as well.
        ASSERT_NO_FATAL_FAILURE(world.open());
        std::vector<critest::Entry> entries;
        for (const Image& image : kImages) {
            entries.push_back({std::string("image/ui/window/") + image.name + ".png",
                               tv2test::solidPNG(image.width, image.height, Color4B(200, 100, 50, 255)), "", ""});
        }
        world.pack("window.cpk", entries);
        FileManager::shared()->bindCpkAndWait("window.cpk");
        tv2test::GameWorld::openLayers();
    }
    // The union of the pieces' boxes, in UI units (width, height), and the UI top.
    template <class List>
    static Rect bounds(const List& pieces) {
        // The minimums start at the largest float and the maximums at its negative, so the first
        // piece replaces all four. The list must hold at least one piece, or these extremes would
        // be the result.
        float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
        for (Node* p : pieces) {
            const Rect box = p->getBoundingBox();
            minX = std::min(minX, box.origin.x);
            minY = std::min(minY, box.origin.y);
            maxX = std::max(maxX, box.origin.x + box.size.width);
            maxY = std::max(maxY, box.origin.y + box.size.height);
        }
        // Node boxes grow upward, so the frame's top is maxY; the view height less maxY is its
        // distance from the top.
        return Rect(minX, Screen::UIViewHeight() - maxY, maxX - minX, maxY - minY);
    }
    static GameLayer* layer() { return LayerManager::getInstance()->get(kLayer); }
};

TEST_F(SystemWindowTest, NinePieceFramesKeepTheirFloorsAndNeverFlip) {
    // frameW and frameH are the outer size after the floors. baseTop is measured from the frame's
    // own top, and baseH is what the top and bottom rows leave: 200 - 68 - 20 = 112 for the tall
    // titled frame.
    struct Case {
        const char* name;
        float width, height;
        bool title;
        float frameW, frameH, baseTop, baseH;
    };
    const Case cases[] = {
        {"small", 10, 30, false, 40, 40, 20, 0},
        {"titled 200", 100, 200, true, 100, 200, 68, 112},
        // Under 88 high the titled base would be negative and drawn flipped.
        {"titled 50", 60, 50, true, 60, 88, 68, 0},
    };
    for (const Case& c : cases) {
        // The small frame asks for 10 by 30, but two 20 unit corners need 40 each way, so it
        // becomes 40 by 40 with a base of no height.
        SystemWindow2* window = SystemWindow2::init(kLayer, 10, 12, c.width, c.height, c.title);
        ASSERT_EQ(window->getPieces().size(), 9u);
        const Rect frame = bounds(window->getPieces());
        EXPECT_EQ(frame.size, Size(c.frameW, c.frameH)) << c.name;
        EXPECT_EQ(frame.origin, Vec2(10, 12)) << c.name;
        GameSprite* base = window->getPieces().at(SystemWindow2::BASE);
        EXPECT_EQ(base->getPositionUI().y - 12, c.baseTop) << c.name;
        EXPECT_EQ(base->getScaledHeight(), c.baseH) << c.name;
        // A negative scale mirrors a piece, which the size of the whole frame need not reveal, so
        // the scales are checked one by one.
        for (GameSprite* p : window->getPieces()) {
            EXPECT_GE(p->getScaleX(), 0.0f) << c.name;
            EXPECT_GE(p->getScaleY(), 0.0f) << c.name;
        }
        window->drawFrame();
        EXPECT_EQ(base->getParent(), layer());
    }
    // The corners are 18 here, so 20 by 20 is raised to 36 by 36 and nothing is left for the base.
    SystemWindowBasic* basic = SystemWindowBasic::init(kLayer, 0, 0, 20, 20);
    EXPECT_EQ(bounds(basic->getPieces()).size, Size(36, 36));
    EXPECT_EQ(basic->getPieces().at(0)->getScaledWidth(), 0.0f);
    EXPECT_EQ(basic->getPieces().at(0)->getScaledHeight(), 0.0f);
}

TEST_F(SystemWindowTest, AFrameGrownInPlaceKeepsItsPiecesAndMatchesAFreshOne) {
    SystemWindow2* window = SystemWindow2::init(kLayer, 10, 12, 200, 100, false);
    window->drawFrame();
    // The pointers are copied before the update, because the list alone could not tell kept pieces
    // from replaced ones.
    std::vector<GameSprite*> before(window->getPieces().begin(), window->getPieces().end());
    window->setY(30);
    window->setHeight(260);
    window->updateFrame();
    ASSERT_EQ(window->getPieces().size(), 9u);
    // Built with the final y and height from the start, this frame is the reference. It is never
    // drawn, as only its layout is read.
    SystemWindow2* fresh = SystemWindow2::init(kLayer, 10, 30, 200, 260, false);
    for (size_t i = 0; i < 9; ++i) {
        GameSprite* piece = window->getPieces().at(i);
        EXPECT_EQ(piece, before[i]) << "piece " << i << " made again";
        EXPECT_EQ(piece->getParent(), layer()) << i;
        EXPECT_EQ(piece->getPositionUI(), fresh->getPieces().at(i)->getPositionUI()) << i;
        EXPECT_EQ(piece->getScaledHeight(), fresh->getPieces().at(i)->getScaledHeight()) << i;
    }
    EXPECT_EQ(bounds(window->getPieces()), Rect(10, 30, 200, 260));
}

TEST_F(SystemWindowTest, ThreePieceFramesAndTheirCentres) {
    SystemWindow* window = SystemWindow::init(kLayer, 5, 10, 200, 40, 3);
    ASSERT_EQ(window->getPieces().size(), 3u);
    // The pieces run top, centre, bottom. The ends need 60, more than the 40 asked for, so the
    // centre is held at 0 and the bottom starts at 10 + 30 = 40.
    EXPECT_EQ(window->getPieces().at(1)->getScaledHeight(), 0.0f) << "40 high under 30 + 30 of ends";
    EXPECT_EQ(window->getPieces().at(2)->getPositionUI(), Vec2(5, 40));
    EXPECT_EQ(window->getPieces().at(0)->getScaledWidth(), 200.0f);
    window->drawWindow();
    EXPECT_EQ(window->getPieces().at(0)->getLocalZOrder(), 3);
    window->setIsVisible(false);
    EXPECT_FALSE(window->getPieces().at(2)->isVisible());

    GameSprite* a = window->getPieces().at(1);  // 8 high
    GameSprite* b = GameSprite::create();
    b->setContentSize(Size(3, 8));
    // Piece a is scaled to height 0 by now, yet its picture height of 8 still counts: 10 - 8 - 8 =
    // -6, held at 0. For the width, 310 - 300 - 3 = 7.
    EXPECT_EQ(WindowUtils::getWindowMidHeight(10, a, b), 0.0f);
    EXPECT_EQ(WindowUtils::getWindowCenterWidth(310, a, b), 7.0f);

    GameLayer* other = LayerManager::getInstance()->get(kLayer + 1);
    // The result is the window's lower edge, 100 + 200 = 300.
    EXPECT_EQ(WindowUtils::drawWindow(nullptr, kLayer + 1, 100, 200), 300.0f);
    ASSERT_EQ(other->getChildrenCount(), 3u);
    Node* bottom = other->getChildren().at(2);
    EXPECT_EQ(bottom->getAnchorPoint(), Vec2(0.5f, 1));
    // The bottom hangs from its top edge, so its y is the window's 100 plus the 30 high top and a
    // centre of 200 - 30 - 30 = 140.
    EXPECT_EQ(Screen::UIViewHeight() - bottom->getPositionY(), 100 + 30 + 140.0f);
    EXPECT_EQ(bottom->getPositionX(), 320.0f) << "centred on the 640-wide canvas";
}

TEST_F(SystemWindowTest, TheXqbFrameCropsBothEndsAndKeepsItsHighlight) {
    auto* scene = new GameScene();  // handed to the deferred release by the scene base
    // The ends are 80 high and are cropped to 60, half of the 120 passed in. Two ends of 60
    // overlap inside a frame 100 high, so the centre gets no height and the bottom starts at 6 +
    // 100 - 60 = 46.
    EXPECT_EQ(WindowUtils::drawWindowXqb(scene, kLayer, 4, 6, 100, 120, "row1", 5, false), 100.0f);
    ASSERT_EQ(layer()->getChildrenCount(), 5u);
    // In z order: the background (0), the highlight (4), then top, centre, bottom (5).
    auto* background = static_cast<GameSprite*>(layer()->getChildren().at(0));
    auto* top = static_cast<GameSprite*>(layer()->getChildren().at(2));
    auto* center = static_cast<GameSprite*>(layer()->getChildren().at(3));
    auto* bottom = static_cast<GameSprite*>(layer()->getChildren().at(4));
    EXPECT_EQ(background->getContentSize(), Size(100, 100));
    EXPECT_EQ(background->getLocalZOrder(), 0);
    EXPECT_EQ(top->getContentSize(), Size(100, 60));
    EXPECT_EQ(bottom->getContentSize(), Size(100, 60));
    EXPECT_EQ(bottom->getTextureRect(), Rect(0, 20, 100, 60)) << "the lower 60 of the bottom image";
    EXPECT_EQ(bottom->getPositionUI(), Vec2(4, 46));
    EXPECT_EQ(center->getScaledHeight(), 0.0f);
    EXPECT_EQ(top->getLocalZOrder(), 5);
    Node* flash = scene->getCacheSprite(WindowUtils::CACHE_KEY_WINDOW_XQB_FLASH, "row1");
    ASSERT_NE(flash, nullptr) << "kept in the scene's cache";
    EXPECT_EQ(flash->getParent(), layer());
    EXPECT_EQ(flash->getLocalZOrder(), 4);
    EXPECT_EQ(flash->getOpacity(), 0);
    EXPECT_EQ(flash->getContentSize(), Size(100, 100));
    // Emptying the cache here also prepares the last check: exist() can then be false only if the
    // call without a key added no highlight.
    WindowUtils::windowRemoveCache(scene);
    EXPECT_EQ(scene->getCacheSprite(WindowUtils::CACHE_KEY_WINDOW_XQB_FLASH, "row1"), nullptr);

    WindowUtils::drawWindowXqb(scene, kLayer + 1, 4, 6, 100, 60, 5, false);
    GameLayer* other = LayerManager::getInstance()->get(kLayer + 1);
    ASSERT_EQ(other->getChildrenCount(), 4u) << "no highlight without a key";
    auto* uncropped = static_cast<GameSprite*>(other->getChildren().at(1));
    EXPECT_EQ(uncropped->getContentSize(), Size(100, 80)) << "a limit under the height crops nothing";
    EXPECT_FALSE(scene->getUICacheList()->exist(WindowUtils::CACHE_KEY_WINDOW_XQB_FLASH));
}

TEST_F(SystemWindowTest, TheDialogGridTheFrameNodeAndTheNamePlate) {
    // The layer may already have children, so the indices count from here: 4 more is the base, 8
    // more the right bottom corner.
    const size_t before = layer()->getChildrenCount();
    EXPECT_EQ(WindowUtils::drawWindowDialog(kLayer, 10, 20, 100, 200), 20.0f);
    ASSERT_EQ(layer()->getChildrenCount(), before + 9);
    auto* base = static_cast<GameSprite*>(layer()->getChildren().at(before + 4));
    EXPECT_EQ(base->getPositionUI(), Vec2(30, 88));
    EXPECT_EQ(base->getScaledWidth(), 60.0f) << "100 less the corner and the top edge image";
    EXPECT_EQ(base->getScaledHeight(), 112.0f) << "200 less the 68 and 20 high left corners";
    auto* rb = static_cast<GameSprite*>(layer()->getChildren().at(before + 8));
    // The corner begins where the base ends: 30 + 60 = 90 across and 88 + 112 = 200 down.
    EXPECT_EQ(rb->getPositionUI(), Vec2(90, 200));

    SystemWindow2::CGameNode* node = SystemWindow2::CGameNode::create(50, 60, 100, 80, false);
    ASSERT_EQ(node->getChildrenCount(), 9u);
    EXPECT_EQ(node->getPositionUI(), Vec2(50, 60));
    EXPECT_TRUE(node->isCascadeOpacityEnabled());
    Node* nodeBase = node->getChildren().at(0);
    EXPECT_EQ(nodeBase->getPosition(), Vec2(20, -20)) << "hanging down from the node's top-left corner";

    GameSprite* plate = WindowUtils::drawSkillNameWindow(kLayer, 100, 30, 60, true);
    // The x is 100 less 5, half the width of the left picture.
    EXPECT_EQ(plate->getPositionUI(), Vec2(95, 30));
    ASSERT_EQ(plate->getChildrenCount(), 2u);
    Node* center = plate->getChildren().at(0);
    Node* right = plate->getChildren().at(1);
    EXPECT_EQ(center->getPosition(), Vec2(10, 20));
    // Multiplying by the picture's width of 6 turns the scale back into units: 60 - 10 - 6 = 44.
    // The right piece then starts at 10 + 44 = 54.
    EXPECT_EQ(center->getScaleX() * 6, 44.0f) << "60 less the left and centre widths";
    EXPECT_EQ(right->getPosition(), Vec2(54, 20));
    EXPECT_EQ(plate->getOpacity(), 0);
    EXPECT_EQ(plate->getNumberOfRunningActions(), 1u);
    // The right piece runs an action of its own besides the one on its parent.
    EXPECT_EQ(right->getNumberOfRunningActions(), 1u);
}

}  // namespace
