/*
 * Sets up a 640 by 1136 design area and runs one scene made wholly in code: drawn shapes, a moving
 * square and, where a GL context exists, sprites, a timer, a clipped picture and text. The
 * application object prepares the view first, because DemoScene::init() lays everything out from
 * the Director's window size. After that the repeating actions do all the moving, and the scene's
 * own update only counts frames and logs where the square is.
 */
#include "DemoApplication.h"

#include <cmath>
#include <vector>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "core/ActionInterval.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "core/Layer.h"
#include "core/Scene.h"
#include "gl/GLContext.h"
#include "label/Label.h"
#include "nodes/ClippingNode.h"
#include "nodes/DrawNode.h"
#include "nodes/ProgressTimer.h"
#include "nodes/Sprite.h"
#include "texture/Texture2D.h"

using namespace engine;

namespace host {

namespace {

// A 64x64 emblem drawn in code (premultiplied): a ring with a warm centre,
// so a sprite has something to show without asset files.
Texture2D* makeEmblemTexture() {
    constexpr int kSize = 64;
    std::vector<uint8_t> px(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Maps the pixel's centre to the range -1 to 1, so x 0 gives about -0.98 and x 63
            // about 0.98. The distance r then passes 1 in the corners, which end up clear.
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Opaque up to 0.95, then fading to nothing at 1 for a soft edge: r = 0.975 gives an
            // alpha of 0.5.
            float a = r < 0.95f ? 1.0f : (r < 1.0f ? (1.0f - r) / 0.05f : 0.0f);
            float cr = 1.0f, cg = 0.55f + 0.45f * (1 - r), cb = 0.2f;
            if (r > 0.7f && r < 0.85f) cr = 0.95f, cg = 0.95f, cb = 1.0f;  // the ring
            // Runs after the ring so that the cross darkens it too. The limit of 0.08 takes in the
            // six middle columns and rows, 29 to 34.
            if (std::fabs(dx) < 0.08f || std::fabs(dy) < 0.08f) cr *= 0.6f, cg *= 0.3f, cb *= 0.3f;  // a cross
            uint8_t* p = &px[static_cast<size_t>(y * kSize + x) * 4];
            // Colours are scaled by alpha before storing. None of the factors leaves the range 0
            // to 1 where alpha is above zero, so the results fit a byte.
            p[0] = static_cast<uint8_t>(cr * a * 255);
            p[1] = static_cast<uint8_t>(cg * a * 255);
            p[2] = static_cast<uint8_t>(cb * a * 255);
            p[3] = static_cast<uint8_t>(a * 255);
        }
    }
    auto* t = new Texture2D();
    return autoreleasedIf(t, t->initWithData(px.data(), px.size(), PixelFormat::RGBA8888, kSize, kSize, true));
}

class DemoScene : public Scene {
public:
    static DemoScene* create() {
        auto* s = new DemoScene();
        return autoreleasedIf(s, s->init());
    }

    bool init() override {
        if (!Scene::init()) return false;
        setName("DemoScene");
        const Size win = Director::getInstance()->getWinSize();
        // Both fills sit at z -1, behind everything added later without a z. The second is about
        // 250 units high, 22 percent of 1136.
        addChild(LayerColor::create(Color4B(24, 32, 64, 255)), -1);
        addChild(LayerColor::create(Color4B(40, 90, 160, 255), win.width, win.height * 0.22f), -1);
        _mover = LayerColor::create(Color4B(240, 200, 40, 255), 64, 64);
        _mover->setPosition(win.width / 4, win.height / 2);
        addChild(_mover);
        // Moves from x 160 to 480 in one second and back in the next. The reverse undoes the same
        // offset, so the endless loop does not drift.
        auto* there = MoveBy::create(1.0f, Vec2(win.width / 2, 0));
        _mover->runAction(RepeatForever::create(Sequence::create(there, there->reverse())));
        addShapes(win);
        // Textures need a GL context; logic-only runs get the shapes only.
        if (GLContext::current()) {
            addTexturedNodes(win);
            addLabels(win);
        }
        // Without this call update() would not run and the counter would stay at zero.
        scheduleUpdate();
        return true;
    }

    void addShapes(const Size& win) {
        DrawNode* shapes = DrawNode::create();
        const float cx = win.width / 2, cy = win.height * 0.33f;
        std::vector<Vec2> star;
        // Ten corners 36 degrees apart, starting straight up, with radius 110 for even ones and 50
        // for odd ones. The first lies at about (320, 485).
        for (int i = 0; i < 10; ++i) {
            const float a = 3.14159265f / 2 + i * 3.14159265f / 5;
            const float r = (i % 2 == 0) ? 110.f : 50.f;
            star.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
        }
        // A star is not convex: a fan from its centre fills it correctly.
        for (size_t i = 0; i < star.size(); ++i)
            shapes->drawTriangle(Vec2(cx, cy), star[i], star[(i + 1) % star.size()], Color4F(0.95f, 0.35f, 0.45f, 1));
        // Drawn after the fill so that the outline lies on top. The modulo joins corner 9 back to
        // corner 0.
        for (size_t i = 0; i < star.size(); ++i)
            shapes->drawSegment(star[i], star[(i + 1) % star.size()], 2.5f, Color4F(1, 1, 1, 1));
        // And one-pixel lines: a frame around the whole design area.
        shapes->drawRect(Vec2(1, 1), Vec2(win.width - 1, win.height - 1), Color4F(1, 1, 1, 0.6f));
        const Vec2 box[4] = {Vec2(40, 40), Vec2(200, 40), Vec2(200, 180), Vec2(40, 180)};
        shapes->drawPolygon(box, 4, Color4F(0.2f, 0.75f, 0.4f, 1), 4, Color4F(1, 1, 1, 1));
        shapes->drawSegment(Vec2(260, 60), Vec2(600, 160), 10, Color4F(1, 0.85f, 0.2f, 1));
        // Five dots from x 300 to 540, their radius growing from 8 to 20 and their red from 0.5 to
        // 0.9.
        for (int i = 0; i < 5; ++i)
            shapes->drawDot(Vec2(300 + i * 60.f, 220), 8 + i * 3.f, Color4F(0.5f + i * 0.1f, 0.8f, 1, 1));
        addChild(shapes);
    }

    void addTexturedNodes(const Size& win) {
        Texture2D* emblem = makeEmblemTexture();
        // Leaves out everything below, including the clipped stripes, which do not use the texture
        // themselves.
        if (!emblem) return;
        Sprite* sprite = Sprite::createWithTexture(emblem);
        sprite->setScale(3);
        sprite->setPosition(win.width / 2, win.height * 0.72f);
        sprite->runAction(RepeatForever::create(RotateBy::create(4.0f, 360)));
        addChild(sprite);

        // Tinted copies in per-corner colours along the bottom.
        for (int i = 0; i < 4; ++i) {
            Sprite* s = Sprite::createWithTexture(emblem);
            s->setPosition(100 + i * 145.f, win.height * 0.11f);
            s->setScale(1.5f);
            s->setVertexColors(Color4B(255, 80, 80, 255), Color4B(80, 255, 80, 255), Color4B(80, 80, 255, 255),
                               Color4B(255, 255, 255, 255));
            // The second and fourth copies, at x 245 and 535, add their light to what is behind
            // them.
            if (i % 2) s->setBlendFunc(BlendFunc::ADDITIVE);
            addChild(s);
        }

        // A radial timer filling up over and over.
        Sprite* ringSprite = Sprite::createWithTexture(emblem);
        // The sprite only lends the timer its picture and is not added to the scene itself.
        ProgressTimer* timer = ProgressTimer::create(ringSprite);
        timer->setType(ProgressTimer::Type::RADIAL);
        timer->setScale(1.5f);
        timer->setPosition(win.width - 110, win.height * 0.5f);
        // Names its start value, so every two-second round begins again at 0; going only to 100
        // would leave the timer full after the first.
        timer->runAction(RepeatForever::create(ProgressFromTo::create(2.0f, 0, 100)));
        addChild(timer);

        // Stripes seen through a circle.
        DrawNode* circle = DrawNode::create();
        // The circle is the clip's stencil and is centred on its origin, so placing the clip moves
        // the hole and the stripes together.
        circle->drawDot(Vec2(0, 0), 70, Color4F(1, 1, 1, 1));
        ClippingNode* clip = ClippingNode::create(circle);
        clip->setPosition(110, win.height * 0.5f);
        DrawNode* stripes = DrawNode::create();
        // Thirteen slanted stripes, 24 apart. They reach 90 up and down, past the circle's radius
        // of 70, so their ends stay hidden. For negative odd i the remainder is -1, which still
        // counts as true, so the colours alternate across zero.
        for (int i = -6; i <= 6; ++i)
            stripes->drawSegment(Vec2(i * 24.f - 80, -90), Vec2(i * 24.f + 80, 90), 6,
                                 i % 2 ? Color4F(1, 0.6f, 0.1f, 1) : Color4F(0.1f, 0.8f, 0.9f, 1));
        clip->addChild(stripes);
        addChild(clip);
    }

    void addLabels(const Size& win) {
        // Each label is added only if it could be created, so a failure costs that line of text
        // and not the scene.
        if (Label* title = Label::createWithSystemFont("talvessa2", "HiraKakuProN-W6", 64)) {
            title->setPosition(win.width / 2, win.height * 0.92f);
            title->enableOutline(Color4B(0, 0, 0, 255), 3);
            addChild(title);
        }
        if (Label* sub = Label::createWithSystemFont("エンジン デモ", "HiraKakuProN-W6", 40)) {
            sub->setPosition(win.width / 2, win.height * 0.86f);
            sub->setTextColor(Color4B(255, 220, 120, 255));
            addChild(sub);
        }
    }

    void update(float) override {
        ++_frames;
        // Logs on frames 60, 120 and so on, about once a second at the interval the application
        // sets.
        if (_frames % 60 == 0) {
            ENGINE_LOGI("demo", "counter %d: moving node at (%.1f, %.1f)", _frames, _mover->getPositionX(),
                        _mover->getPositionY());
        }
    }

private:
    // A plain pointer to a child that the scene itself holds. It stays good as long as the square
    // is not removed, and update() uses it without a test.
    Node* _mover = nullptr;
    int _frames = 0;
};

}  // namespace

// Keeps a view that is already set and creates one only if there is none. The design size has to
// be set before DemoScene::create(), whose layout is worked out once and not redone. SHOW_ALL
// keeps the whole area visible in its own proportions.
bool DemoApplication::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    if (!director->getOpenGLView()) director->setOpenGLView(GLView::create("talvessa2"));
    director->setAnimationInterval(1.0 / 60.0);
    director->getOpenGLView()->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
    director->runWithScene(DemoScene::create());
    return true;
}

// Stops the frame loop while in the background; applicationWillEnterForeground() has to start it
// again.
void DemoApplication::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void DemoApplication::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }

void DemoApplication::initGLContextAttrs() { GLView::setGLContextAttrs(GLContextAttrs{}); }

}  // namespace host
