// The road's walk after home: the unit menu, the summon and back, then the
// whole road's way home after its battle.
#include "GameRoad.h"

#include "ViewTap.h"

#include <iterator>

#include "base/Log.h"
#include "core/GLView.h"
#include "mission/MissionScene.h"
#include "ui/SpriteButton.h"
#include "mission/MissionGameOverScene.h"
#include "home/HomeScene.h"
#include "home/HomeScrlObj.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/HomeHeader.h"
#include "unit/CommonGetScene.h"
#include "unit/UnitDetailScene.h"
#include "ui/GameButton.h"
#include "ui/NormalFooter.h"
#include "summon/SummonsTopScene.h"
#include "summon/GachaSliderView.h"
#include "summon/SummonsGachaAnimeScene.h"
#include "summon/SummonsGachaScenes.h"
#include "scene/ConfirmScene.h"

namespace host {

namespace {
const char* kTag = "road";

// The walk after home: on each screen, a tap at a point of the 640-wide UI
// (the middles of the buttons the demo layouts place), repeated every few
// frames until another screen is entered, since a screen still setting up
// or switching takes none.
struct WalkStep {
    int sceneId;
    const char* what;
    // The node to tap, found on the screen: the buttons stand where the view
    // puts them, not always at their layout rows' points. Null while the
    // screen takes no tap yet.
    engine::Node* (*find)(GameScene* scene);
    // For screens without an id of their own: which of them the step is on.
    bool (*isScreen)(GameScene* scene) = nullptr;
    // A step of the draw, which a panel that can draw nothing leaves out.
    bool draw = false;
};
engine::Node* footerUnitButton(GameScene*) {
    NormalFooter* footer = NormalFooter::current();
    return footer ? footer->getButton(NormalFooter::UNIT) : nullptr;
}
engine::Node* unitListButton(GameScene* scene) {
    SpriteButton* button = scene->getCacheSpriteButton("unit_tab", "1");
    return button ? button->getNormalSprite() : nullptr;
}
engine::Node* backButton(GameScene* scene) {
    SpriteButton* button = scene->getBackBtn();
    return button ? button->getNormalSprite() : nullptr;
}
engine::Node* footerSummonButton(GameScene*) {
    NormalFooter* footer = NormalFooter::current();
    return footer ? footer->getButton(NormalFooter::SUMMON) : nullptr;
}
// The summon top's first banner of the friend-point gacha.
engine::Node* gachaBanner(GameScene* scene) {
    auto* top = dynamic_cast<SummonsTopScene*>(scene);
    if (!top) return nullptr;
    const auto& details = top->getPageDetailList();
    const auto& banners = top->getBannerViews();
    for (size_t i = 0; i < details.size() && i < banners.size(); ++i) {
        if (details.at(i)->getSceneType() == SummonsTopScene::SCENE_TYPE_GACHA) return banners.at(i)->getBannerSprite();
    }
    return nullptr;
}
// The gacha top's draw panel: its summon button, once enabled.
engine::Node* drawSummonButton(GameScene* scene) {
    auto* top = dynamic_cast<SummonsGachaTopScene*>(scene);
    GachaSliderView* panel = top ? top->getSliderView() : nullptr;
    SpriteButton* button = panel ? panel->getSummonButton() : nullptr;
    return button && button->getIsEnable() && panel->isSummonEnabled() ? button->getNormalSprite() : nullptr;
}
// A panel that stands but can draw nothing (a player without the friend
// points of one draw): its button stays disabled.
bool drawRefused(GameScene* scene) {
    auto* top = dynamic_cast<SummonsGachaTopScene*>(scene);
    GachaSliderView* panel = top ? top->getSliderView() : nullptr;
    return panel && !panel->isSummonEnabled();
}
engine::Node* confirmYesButton(GameScene* scene) {
    auto* confirm = dynamic_cast<ConfirmScene*>(scene);
    SpriteButton* yes = confirm ? confirm->getYesButton() : nullptr;
    return yes ? yes->getNormalSprite() : nullptr;
}
bool isGate(GameScene* scene) { return dynamic_cast<SummonsGachaAnimeScene*>(scene) != nullptr; }
// The gate takes a touch anywhere once it stands: its middle.
engine::Node* waitingGate(GameScene* scene) {
    auto* gate = dynamic_cast<SummonsGachaAnimeScene*>(scene);
    return gate && gate->getStep() == SummonsGachaAnimeScene::WAIT_TOUCH ? gate->getAppearPlayer() : nullptr;
}
bool isPresentation(GameScene* scene) { return dynamic_cast<CommonGetScene*>(scene) != nullptr; }
// A presentation takes a touch anywhere once it waits for the player (a
// touch finishes what still plays, the next leaves): its next button, or
// its caption.
engine::Node* waitingPresentation(GameScene* scene) {
    auto* get = dynamic_cast<CommonGetScene*>(scene);
    if (!get || get->getStep() != CommonGetScene::STEP_WAIT_PLAYER) return nullptr;
    if (SpriteButton* next = get->getNextButton()) return next->getNormalSprite();
    return get->getCaptionPlayer();
}
// One draw's unit shows its detail page after its presentation: its back button.
bool isUnitDetail(GameScene* scene) { return dynamic_cast<UnitDetailScene*>(scene) != nullptr; }
const WalkStep kWalk[] = {
    {GameRoad::HOME_SCENE_ID, "the footer's unit button", footerUnitButton},
    {2000, "the unit list button", unitListButton},
    {2100, "the back button", backButton},
    {2000, "the back button", backButton},
    {GameRoad::HOME_SCENE_ID, "the footer's summon button", footerSummonButton},
    {4000, "the gacha banner", gachaBanner},
    {4100, "the draw panel's summon button", drawSummonButton, nullptr, true},
    {ConfirmScene::SCENE_ID, "the confirmation's yes button", confirmYesButton, nullptr, true},
    {GameScene::SCENE_ID_NONE, "the gate", waitingGate, isGate, true},
    {GameScene::SCENE_ID_NONE, "the new unit's presentation", waitingPresentation, isPresentation, true},
    {GameScene::SCENE_ID_NONE, "the unit detail's back button", backButton, isUnitDetail, true},
    {4100, "the back button", backButton},
    {4000, "the back button", backButton},
};
// The whole road's step after the walk: the quest mode of home's reel, once the reel stands still.
engine::Node* homeQuestButton(GameScene* scene) {
    auto* home = dynamic_cast<HomeScene*>(scene);
    HomeScrlObjList* reel = home ? home->getReel() : nullptr;
    if (!reel || !reel->isStill()) return nullptr;
    for (int i = 0; i < reel->getCount(); ++i) {
        HomeScrlObj* item = reel->getItem(i);
        GameSprite* image = item ? item->getImage() : nullptr;
        // Only the reel's front items take a touch.
        if (image && item->getTag() == HomeScene::MODE_QUEST && image->getOpacity() == 255) return image;
    }
    return nullptr;
}
const WalkStep kQuestStep = {GameRoad::HOME_SCENE_ID, "home's quest button", homeQuestButton};
// The result chain's last step: after it the whole road goes home by the
// footer's home button (or the back buttons where a screen has no footer).
constexpr int kLastResultStep = 11700;
engine::Node* footerHomeButton(GameScene*) {
    NormalFooter* footer = NormalFooter::current();
    return footer ? footer->getButton(NormalFooter::HOME) : nullptr;
}
const WalkStep& walkStep(size_t index) { return index < std::size(kWalk) ? kWalk[index] : kQuestStep; }
bool onScreen(const WalkStep& step, int id, GameScene* scene) {
    return id == step.sceneId && (!step.isScreen || (scene && step.isScreen(scene)));
}

}  // namespace

size_t GameRoad::walkLength() const { return std::size(kWalk) + (_whole ? 1 : 0); }

void GameRoad::walk(int id, GameScene* scene, engine::GLView* view) {
    if (_walkStep < walkLength() && _walkTapped && !onScreen(walkStep(_walkStep), id, scene)) {
        ++_walkStep;
        _walkTapped = false;
    }
    if (_walkStep == walkLength()) {
        _walkDone = id == HOME_SCENE_ID && _sceneFrames >= HOME_FRAMES;
        if (_walkDone && _whole) {
            ENGINE_LOGI(kTag, "the whole road is back home");
            // The balance the battle's end brought, as the header shows it.
            BitmapLabelEx* zod = scene->getHeader() ? scene->getHeader()->getZodLabel() : nullptr;
            ENGINE_LOGI(kTag, "home's header shows %s Zod", zod ? zod->getString().c_str() : "no");
        }
        if (!_whole || !view) return;
        if (id == kLastResultStep) _resultShown = true;
        if (id == MissionGameOverScene::SCENE_ID && !_lost) {
            _lost = true;
            ENGINE_LOGI(kTag, "the party lost: the game over scene ends the battle");
        }
        // A lost battle given up (the touches answer the offer with no): its
        // confirmation taken, the road goes home as after a result chain.
        if (_lost && !_resultShown && id == ConfirmScene::SCENE_ID && _sceneFrames >= LEG_FRAMES &&
            (_sceneFrames - LEG_FRAMES) % TAP_EVERY == 0) {
            if (engine::Node* yes = confirmYesButton(scene); yes && yes->getParent()) {
                const engine::Rect box = yes->getBoundingBox();
                const engine::Vec2 world =
                    yes->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
                tapDesignAt(view, world);
                ++_touchesGiven;
                ENGINE_LOGI(kTag, "tap on the confirmation's yes button at (%.0f, %.0f) of scene id %d", world.x,
                            world.y, id);
            }
        }
        if (_lost && id != MissionScene::SCENE_ID && id != MissionGameOverScene::SCENE_ID &&
            id != ConfirmScene::SCENE_ID && id > 0)
            _resultShown = true;
        if (!_resultShown) {
            playTouches(id, view);
            return;
        }
        if (id == HOME_SCENE_ID || _sceneFrames < LEG_FRAMES || (_sceneFrames - LEG_FRAMES) % TAP_EVERY != 0) return;
        const char* what = "the footer's home button";
        engine::Node* node = id == kLastResultStep ? nullptr : footerHomeButton(scene);
        if (!node && id != kLastResultStep) {
            what = "the back button";
            node = backButton(scene);
        }
        if (!node || !node->getParent() || !node->isVisible()) return;
        const engine::Rect box = node->getBoundingBox();
        const engine::Vec2 world = node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
        tapDesignAt(view, world);
        ++_touchesGiven;
        ENGINE_LOGI(kTag, "tap on %s at (%.0f, %.0f) of scene id %d", what, world.x, world.y, id);
        return;
    }
    const WalkStep& step = walkStep(_walkStep);
    // The detail page is left once its own shot (60 frames in) is taken.
    const int first = step.sceneId == HOME_SCENE_ID ? HOME_FRAMES : step.isScreen == isUnitDetail ? 70 : LEG_FRAMES;
    if (!onScreen(step, id, scene) || !view || _sceneFrames < first || (_sceneFrames - first) % TAP_EVERY != 0)
        return;
    if (step.draw && step.find == drawSummonButton && drawRefused(scene)) {
        ENGINE_LOGI(kTag, "the walk leaves out the draw: the panel can draw nothing");
        while (_walkStep < walkLength() && walkStep(_walkStep).draw) ++_walkStep;
        return;
    }
    engine::Node* node = step.find(scene);
    if (!node || !node->getParent()) return;
    const engine::Rect box = node->getBoundingBox();
    const engine::Vec2 world = node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    tapDesignAt(view, world);
    ++_touchesGiven;
    _walkTapped = true;
    ENGINE_LOGI(kTag, "tap on %s at (%.0f, %.0f) of scene id %d", step.what, world.x, world.y, id);
}

}  // namespace host
