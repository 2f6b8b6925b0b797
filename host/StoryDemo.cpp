#include "StoryDemo.h"

#include "DemoServers.h"
#include "base/Log.h"
#include "core/Director.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "script/BaseEventScene.h"

namespace host {

namespace {

const char* const kTag = "story";

// Where the story goes when it ends: the home screen's id, nothing of its own.
class StoryDemoHome : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

}  // namespace

GameScene* StoryDemoApplication::makeScene() {
    // The script, the story's picture and the script sheet (the letterbox)
    // lie beside the base archives.
    DemoServers::bindStoryArchive();
    SceneUtils::registerGameScene(GameScene::HOME_SCENE_ID, [](int) -> GameScene* {
        auto* home = new StoryDemoHome();
        home->setName("StoryDemoHome");
        return home;
    });
    _reader = std::make_unique<StoryReader>(shotDir());
    BaseEventScene::CParam block;
    block.scriptFile = SCRIPT;
    block.nextSceneID = GameScene::HOME_SCENE_ID;
    auto* scene = new BaseEventScene(block);
    scene->setName("StoryDemoScene");
    return scene;
}

bool StoryDemoApplication::afterFrame(int frame, engine::GLView* view, engine::GLContext* context) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (auto* story = dynamic_cast<BaseEventScene*>(running)) {
        _storySeen = true;
        return _reader->afterFrame(frame, story, view, context);
    }
    auto* game = dynamic_cast<GameScene*>(running);
    if (_storySeen && game && !dynamic_cast<StepScene*>(game) && _leftFor == -2) {
        _leftFor = game->getMySceneID();
        ENGINE_LOGI(kTag, "frame %d: the story scene left for scene %d after %d tap(s)", frame, _leftFor,
                    _reader->taps());
    }
    return true;
}

}  // namespace host
