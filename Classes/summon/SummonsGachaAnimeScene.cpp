/*
 * Plays the gate between a gacha draw and its result, driven by _step. The waiting gate and its
 * fog start in initialize; releasing a touch moves the step on, and the next updateEvent creates
 * the opening animation. The end of that animation, or having no valid player for it, reaches
 * onOpenEnded, which changes to the result scene once.
 */
#include "summon/SummonsGachaAnimeScene.h"

#include "lib/anime/SSAnimeList.h"
#include "summon/SummonResultScene.h"
#include "lib/anime/SSAnime.h"
#include "rules/GameUtils.h"
#include "ui/LayerManager.h"

SummonsGachaAnimeScene::SummonsGachaAnimeScene() : GameScene(TOP_LAYER) { setName("SummonsGachaAnimeScene"); }

SummonsGachaAnimeScene::~SummonsGachaAnimeScene() {
    for (SSAnime* player : {_appear.get(), _fog.get(), _open.get()}) {
        if (!player) continue;
        // The opening's callback captures this, so it is cleared before the player is taken off
        // the scene.
        player->setPlayEndCallback(nullptr);
        SSAnimeList::shared()->removeAnime(player);
        player->removeFromParent();
    }
}

void SummonsGachaAnimeScene::initialize() {
    GameUtils::groupBindCpk("uiSS");
    clearWorkLayer();
    clearLayer(1);
    const summon_gate::Animes gate = getAnimes();
    _appear = GameUtils::createEffectSpriteStudio(gate.package, gate.doorIn, 320, 568, GATE_LAYER, 0, 1);
    if (_appear) {
        const std::string name = gate.doorIn;
        // The gate keeps moving while it waits: its tail again from "loop",
        // or the whole of it when it has no such label.
        _appear->setPlayEndCallback([name](ss::Player* player) {
            const int frame = player->getLabelToFrame("loop");
            player->play(name, 1, frame > 0 ? frame : 0);
        });
    }
    playSe(APPEAR_SE, true);
    _fog = GameUtils::createEffectSpriteStudio(gate.package, gate.fogs.front(), 320, 568, FOG_LAYER, 0, 1);
    _step = WAIT_TOUCH;
}

void SummonsGachaAnimeScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(-1, false);
    showFooter(-1, false);
}

void SummonsGachaAnimeScene::updateEvent() {
    if (_step == TOUCHED) {
        ++_openCount;
        const summon_gate::Animes gate = getAnimes();
        _open = GameUtils::createEffectSpriteStudio(gate.package, gate.doorOpen, 320, 568, GATE_LAYER, 0, 1);
        if (_open) _open->setPlayEndCallback([this](ss::Player*) { onOpenEnded(); });
        _step = OPENING;
    }
    // Without the package there is no gate to wait for.
    if (_step == OPENING && (!_open || !_open->isValid())) onOpenEnded();
    // The waiting gate is hidden in the same call that creates the opening one; hiding it earlier
    // would leave a moment with no gate.
    if (_step == OPENING && _appear && _appear->isVisible()) _appear->setVisible(false);
}

bool SummonsGachaAnimeScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    return true;
}

void SummonsGachaAnimeScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    // Only the first release counts: the step has left WAIT_TOUCH by the second one, so neither
    // the sound nor the opening repeats.
    if (_step != WAIT_TOUCH) return;
    _step = TOUCHED;
    playSe(TOUCH_SE, true);
}

void SummonsGachaAnimeScene::onOpenEnded() {
    // The player's callback and the check in updateEvent can both arrive here, and the flag lets
    // only the first through.
    if (_resultChanged) return;
    _resultChanged = true;
    changeResultScene();
}

void SummonsGachaAnimeScene::changeResultScene() { changeScene(SummonGachaResultScene::create()); }
