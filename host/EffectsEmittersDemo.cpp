/*
 * Builds a labelled screen and plays one effects package on it, all in initialize, then logs once
 * whether it still plays. The package comes from the bound archives, so its archive has to be
 * bound before the scene initializes. When it is not found or does not load, the labels stay, an
 * error is logged and _node stays null.
 */
#include "EffectsEmittersDemo.h"

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "core/Director.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/cri/FilePath.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "effects-emitters";
constexpr const char* kPackage = "effects_emitters.vfxb";
constexpr int kEffectLayer = 10;

class EffectsEmittersScene : public GameScene {
public:
    EffectsEmittersScene() { setName("EffectsEmittersScene"); }

    void initializeResource() override {}

    void initialize() override {
        const float height = Director::getInstance()->getWinSize().height;
        addHostFill(1, 0, 0, 640, height, Color3B(12, 14, 30));
        addHostText(2, "model emitters", 40, 60, 44);
        addHostText(2, "sphere        box        cone", 90, 380, 30);
        const FilePath path(kPackage, FilePath::ArchiveCpk);
        // Tested apart from the load, so the log tells an absent package from one that cannot be
        // loaded.
        if (!path.exists()) {
            ENGINE_LOGE(kTag, "\"%s\" is in no bound archive", kPackage);
            return;
        }
        RefPtr<GameAnimeMWNode> node = adoptRef(GameAnimeMWNode::create(path, 0));
        if (!node->hasInstance()) {
            ENGINE_LOGE(kTag, "cannot load \"%s\"", kPackage);
            return;
        }
        LayerManager* layers = LayerManager::getInstance();
        node->setPosition(CommonUtils::convertPosition(layers->get(kEffectLayer), 320, 560));
        // The node is registered with the manager and placed on its layer before Play starts it.
        MWNodeManager::shared()->addAnime(node.get());
        layers->addChild(kEffectLayer, node.get());
        node->Play(0);
        _node = node;
        ENGINE_LOGI(kTag, "playing \"%s\"", kPackage);
    }

    void updateEvent() override {
        // The count runs on without a node; the line is logged at update 60 only.
        if (++_frames == 60 && _node) ENGINE_LOGI(kTag, "frame 60: playing %d", _node->IsPlaying() ? 1 : 0);
    }

private:
    RefPtr<GameAnimeMWNode> _node;
    int _frames = 0;
};

}  // namespace

GameScene* EffectsEmittersDemoApplication::makeScene() { return new EffectsEmittersScene(); }

}  // namespace host
