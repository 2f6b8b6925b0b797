/*
 * Gives the side games their common frame: parameters, a state counter, a result holder and the
 * ways of ending. The holder's a and b carry the outcome; initializeMiniGameResultInfo turns them
 * into the report and the mission end state, so they have to be written before it is called. A
 * give-up either goes through giveUp or arrives from the menu, which fills the holder before
 * menuClosed reads it.
 */
#include "scene/MiniGameBaseScene.h"


#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "player/GimmickResultList.h"
#include "player/UserMissionInfo.h"
#include "rules/GameUtils.h"
#include "common/TextNumbers.h"

MiniGameBaseScene::MiniGameBaseScene() : GameScene(LayerManager::LAYER_SUB_HEADER), _result(&_ownResult) {}

MiniGameBaseScene::~MiniGameBaseScene() = default;

MiniGameBaseScene::Outcome MiniGameBaseScene::outcomeOf(int holderState) {
    switch (holderState) {
        // Holder states and report texts differ: state 5 is sent as "3" and shares mission end
        // state 3 with state 3.
        case 2: return {"1", 2};
        case 3: return {"2", 3};
        case 5: return {"3", 3};
        default: return {"0", 0};
    }
}

int MiniGameBaseScene::valueAt(const std::vector<int>& values, size_t index) {
    return index < values.size() ? values[index] : -1;
}

std::vector<int> MiniGameBaseScene::parseValues(const std::string& text) {
    std::vector<int> out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(':', start);
        // Empty parts are kept, so "3::7" gives 3, 0, 7, and an empty text gives a single 0
        // instead of an empty list.
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        out.push_back(text_numbers::readInt(part));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

void MiniGameBaseScene::setMiniGameParam(int gimmickId, const std::string& imagePrefix,
                                         const std::string& parameterText) {
    _gimmickId = gimmickId;
    _imagePrefix = imagePrefix;
    _parameterText = parameterText;
}

void MiniGameBaseScene::setLayer(int layer) {
    // With layer 40 the games get 41 to 48, and getUseLayer(1) returns 41.
    for (int i = 0; i < 8; ++i) _layers[i] = layer + 1 + i;
}

void MiniGameBaseScene::changeNextState() {
    if (_state >= STATE_READY_INIT && _state < STATE_RESULT_END) ++_state;
}

void MiniGameBaseScene::initializeMiniGameResultInfo(bool doResult) {
    const Outcome outcome = outcomeOf(_result->a);
    MiniGameResultInfo::Ending ending;
    ending.gimmickID = _gimmickId;
    ending.doResult = doResult;
    ending.clearTimer = _elapsed;
    ending.result = _result->b;
    ending.state = outcome.stateText;
    MiniGameResultInfo::report(ending);
    UserMissionInfo::shared()->setMissionResultKind(outcome.missionEndState);
}

void MiniGameBaseScene::giveUp() {
    _result->a = 5;
    _result->b = valueAt(_giveUpValues, 0);
    initializeMiniGameResultInfo(true);
    popScene();
}

void MiniGameBaseScene::stopSsbpAnime(SSAnime* anime) {
    if (!anime) return;
    anime->stop();
    // Without its callback the stopped player cannot call back into the scene.
    anime->setPlayEndCallback(nullptr);
    anime->setVisible(false);
    SSAnimeList::shared()->removeAnime(anime);
    anime->removeFromParent();
}

void MiniGameBaseScene::loadFiles() {
    for (const char* sheet : {"battle", "quest", "mypage"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
}

void MiniGameBaseScene::initialize() { GameUtils::groupBindCpk("uiSS"); }

void MiniGameBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // The scene can become visible again after a dialog or the menu; the header and footer are
    // hidden only the first time.
    if (_shown) return;
    _shown = true;
    showHeader(-1, false);
    showFooter(-1, false);
}

bool MiniGameBaseScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    return true;
}

void MiniGameBaseScene::openGiveUpConfirm() {
    playOkSe();
    changeConfirmScene(CONFIRM_GIVE_UP, getText("DO_GIVE_UP"));
}

void MiniGameBaseScene::pushMenuButton(int) {}

void MiniGameBaseScene::menuClosed() {
    if (!_menuOpen) return;
    // Cleared first, so a second call does not record the result or pop again.
    _menuOpen = false;
    if (_result->a == 5) {
        initializeMiniGameResultInfo(true);
        popScene();
    }
}
