#include "DemoApplication.h"

#include "base/Log.h"
#include "core/ActionInterval.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "core/Layer.h"
#include "core/Scene.h"

using namespace engine;

namespace host {

namespace {

class DemoScene : public Scene {
public:
    static DemoScene* create() {
        auto* s = new DemoScene();
        if (!s->init()) {
            delete s;
            return nullptr;
        }
        s->autorelease();
        return s;
    }

    bool init() override {
        if (!Scene::init()) return false;
        setName("DemoScene");
        const Size win = Director::getInstance()->getWinSize();
        addChild(LayerColor::create(Color4B(24, 32, 64, 255)), -1);
        _mover = LayerColor::create(Color4B(240, 200, 40, 255), 64, 64);
        _mover->setPosition(win.width / 4, win.height / 2);
        addChild(_mover);
        auto* there = MoveBy::create(1.0f, Vec2(win.width / 2, 0));
        _mover->runAction(RepeatForever::create(Sequence::create(there, there->reverse())));
        scheduleUpdate();
        return true;
    }

    void update(float) override {
        ++_frames;
        if (_frames % 60 == 0) {
            ENGINE_LOGI("demo", "counter %d: moving node at (%.1f, %.1f)", _frames, _mover->getPositionX(),
                        _mover->getPositionY());
        }
    }

private:
    Node* _mover = nullptr;
    int _frames = 0;
};

}  // namespace

bool DemoApplication::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    if (!director->getOpenGLView()) director->setOpenGLView(GLView::create("talvessa2"));
    director->setAnimationInterval(1.0 / 60.0);
    director->getOpenGLView()->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
    director->runWithScene(DemoScene::create());
    return true;
}

void DemoApplication::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void DemoApplication::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }

void DemoApplication::initGLContextAttrs() { GLView::setGLContextAttrs(GLContextAttrs{}); }

}  // namespace host
