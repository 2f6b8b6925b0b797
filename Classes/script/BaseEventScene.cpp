#include "script/BaseEventScene.h"

#include "base/Log.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "lib/cri/SoundUtils.h"
#include "protocol/BaseRequest.h"
#include "protocol/ConnectRequestList.h"
#include "rules/TutorialManager.h"
#include "scene/EventReturnCode.h"
#include "scene/SceneUtils.h"
#include "script/Script.h"
#include "script/ScriptResMng.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"

namespace {

const char* const kTag = "BaseEventScene";
constexpr int kCoverOpacity = 176;
constexpr float kSkipFadeTime = 0.2f;
constexpr float kRestartBgmFade = 0.06666667f;
// The system UI bits of the interpreter the menu mirrors.
constexpr uint32_t kUiMainButton = 0x1;
constexpr uint32_t kUiAutoFeed = 0x2;
constexpr uint32_t kUiFastForward = 0x4;
constexpr uint32_t kUiLetterbox = 0x8;
constexpr uint32_t kUiSkipItem = 0x10;
constexpr uint32_t kUiRestartItem = 0x20;

}  // namespace

// --- fades and letterbox ------------------------------------------------------------

GameSprite* BaseEventScene::makeScreenFill(int opacity) {
    const float w = static_cast<float>(CommonUtils::getScreenWidth());
    const float h = static_cast<float>(CommonUtils::getScreenHeight());
    const float canvasW = static_cast<float>(CommonUtils::getGameCanvasWidth());
    const float canvasH = static_cast<float>(CommonUtils::getGameCanvasHeight());
    return GraphicUtils::getFillSprite((canvasW - 1.5f * w) * 0.5f, (canvasH - h) * 0.5f, 1.5f * w, h,
                                       engine::Color3B(0, 0, 0), opacity);
}

void BaseEventScene::layCover(int layer, int opacity, int order) {
    GameSprite* cover = makeScreenFill(opacity);
    LayerManager* layers = LayerManager::getInstance();
    if (cover && layers->get(layer)) layers->addChild(layer, order, cover);
}

void BaseEventScene::CFade::startFadeOut(float time, int opacity) {
    term();
    _active = true;
    GameSprite* fill = makeScreenFill(opacity);
    LayerManager* layers = LayerManager::getInstance();
    if (!fill || !layers->get(LayerManager::LAYER_SCENE_TRANSITION)) {
        finish();
        return;
    }
    _fill = fill;
    layers->addChild(LayerManager::LAYER_SCENE_TRANSITION, fill);
    fill->runAction(engine::Sequence::create(engine::FadeTo::create(time, 255),
                                             engine::CallFunc::create([this] { finish(); })));
}

void BaseEventScene::CFade::finish() {
    _active = false;
    engine::RefPtr<engine::Node> fill = std::move(_fill);
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
    if (fill && fill->getParent()) fill->removeFromParentAndCleanup(true);
}

void BaseEventScene::CFade::term() {
    if (_fill) {
        _fill->stopAllActions();
        if (_fill->getParent()) _fill->removeFromParentAndCleanup(true);
        _fill.reset();
    }
    _active = false;
}

void BaseEventScene::CMaskBand::SetUp(int layer, int order) {
    term();
    GameSprite* top = CScriptResMng::MakeGameSpriteFromCache("script_letterbox_top.png");
    GameSprite* bottom = CScriptResMng::MakeGameSpriteFromCache("script_letterbox_bottom.png");
    LayerManager* layers = LayerManager::getInstance();
    const float canvasW = static_cast<float>(CommonUtils::getGameCanvasWidth());
    const float canvasH = static_cast<float>(CommonUtils::getGameCanvasHeight());
    for (GameSprite* band : {top, bottom}) {
        if (!band) continue;
        band->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        if (layers->get(layer)) layers->addChild(layer, order, band);
        const float w = band->getContentSize().width;
        const float y = band == top ? 0.0f : canvasH - band->getContentSize().height;
        band->setPositionUI((canvasW - w) * 0.5f, y);
    }
    _top = top;
    _bottom = bottom;
}

void BaseEventScene::CMaskBand::setVisible(bool show) {
    if (_top) _top->setVisible(show);
    if (_bottom) _bottom->setVisible(show);
}

bool BaseEventScene::CMaskBand::isVisible() const {
    return (_top && _top->isVisible()) || (_bottom && _bottom->isVisible());
}

void BaseEventScene::CMaskBand::term() {
    for (auto* band : {&_top, &_bottom}) {
        if (*band && (*band)->getParent()) (*band)->removeFromParentAndCleanup(true);
        band->reset();
    }
}

// --- life ----------------------------------------------------------------------------

BaseEventScene::BaseEventScene(const CParam& param) : _param(param), _script(new CScript()) {}

BaseEventScene::~BaseEventScene() {
    _fade.setCallback(nullptr);
    _fade.term();
    _maskBand.term();
    _script.reset();
    _requests.clear();
}

namespace {
BaseEventScene::AreaEventMaker& areaEventMaker() {
    static BaseEventScene::AreaEventMaker maker;
    return maker;
}
}  // namespace

void BaseEventScene::setAreaEventMaker(AreaEventMaker maker) { areaEventMaker() = std::move(maker); }

GameScene* BaseEventScene::makeAreaEvent(CParam& block) {
    return areaEventMaker() ? areaEventMaker()(block) : nullptr;
}

bool BaseEventScene::isExistScript(CParam& block) {
    ScenarioMstList* list = ScenarioMstList::shared();
    block.scenarioID = list->getScenarioID(block.scenarioType, block.scenarioKey, block.timing, block.fourthValue);
    block.scriptFile = list->getScriptFileName(block.scenarioID);
    if (const ScenarioMst* record = list->getMstFromScenarioID(block.scenarioID))
        block.value2 = record->getExtraInt1();
    return !block.scriptFile.empty();
}

std::string BaseEventScene::getScript() const {
    if (_param.scriptFile.empty()) return _param.scriptText;
    return FileManager::shared()->loadStringFromCpk(_param.scriptFile);
}

// --- stages ----------------------------------------------------------------------------

void BaseEventScene::initConnect() {
    // The scenario records name no download of their own here: the record is kept for its summary.
    if (_param.scenarioID >= 0) _scenario = ScenarioMstList::shared()->getMstFromScenarioID(_param.scenarioID);
}

void BaseEventScene::downloadFiles() {}

void BaseEventScene::loadFiles() {}

void BaseEventScene::onInitializeParams(InitializeParams& params) const {
    if (_param.keepHeaderFooter == 0) return;
    params.headerMode = 1;
    params.footerMode = 1;
    params.headerType = -2;
    params.footerType = -2;
}

void BaseEventScene::initialize() {
    loadSpriteFrame("mypage.plist", "mypage.png");
    loadSpriteFrame("sort.plist", "sort.png");
    if (_scriptText.empty()) _scriptText = getScript();
    _script->init(_param.layers[0], this);
    _script->clearWaits();
    _script->makeCmdList(_scriptText);
    _script->setSceneValue(_param.scenarioID);
    _lastSystemUI = -1;
    _script->ExcCmd(kFrameTime);
    if (_param.fadeIn) {
        StartFadeIn();
        if (_fadeInCover) {
            if (_fadeInCover->getParent()) _fadeInCover->removeFromParentAndCleanup(true);
            _fadeInCover.reset();
        }
    }
    if (_param.letterbox) _maskBand.SetUp(_param.layers[1], _param.letterboxOrder);
    if (_param.menu) initMenu();
}

void BaseEventScene::onSceneVisible() {
    if (!_visibleOnce) {
        _visibleOnce = true;
        if (_param.popAtEnd) clearScriptLayer();
        else clearWorkLayer();
        if (_param.fadeIn) {
            GameSprite* cover = makeScreenFill(255);
            LayerManager* layers = LayerManager::getInstance();
            if (cover && layers->get(_param.layers[0])) {
                layers->addChild(_param.layers[0], cover);
                _fadeInCover = cover;
            }
        }
    }
    if (_param.keepHeaderFooter == 0) {
        showHeader(-1, true);
        showFooter(-1, true);
    }
    if (_menu.isFromBegin()) {
        ENGINE_LOGI(kTag, "isFromBegin");
        layCover(_param.layers[0], kCoverOpacity, kCoverOrder);
    }
    if (_menu.isReqSkip()) {
        ENGINE_LOGI(kTag, "isReqSkip");
        const int layer = _param.layers[1];
        _fade.setCallback([layer] { layCover(layer, 255, kCoverOrder); });
        _fade.startFadeOut(kSkipFadeTime, kCoverOpacity);
    }
    GameScene::onSceneVisible();
}

void BaseEventScene::onSceneInvisible() { clearScriptLayer(); }

void BaseEventScene::clearScriptLayer() {
    for (int i = 0; i < 6; ++i) clearLayer(_param.layers[i]);
}

void BaseEventScene::StartFadeIn() {
    GameSprite* fill = makeScreenFill(255);
    LayerManager* layers = LayerManager::getInstance();
    if (!fill || !layers->get(LayerManager::LAYER_SCENE_TRANSITION)) return;
    layers->addChild(LayerManager::LAYER_SCENE_TRANSITION, fill);
    fill->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeTime), engine::RemoveSelf::create(true)));
}

// --- frames ----------------------------------------------------------------------------

bool BaseEventScene::checkNewData() {
    if (!_script->isScriptLoadRequested()) return false;
    const std::string file = _script->getLoadScriptFile();
    const std::string summary = _script->getLoadScriptSummary();
    _script->clearScriptLoadRequest();
    setNewData(file, summary);
    return true;
}

void BaseEventScene::setNewData(const std::string& file, const std::string& summary) {
    _param.scriptFile = file;
    if (!summary.empty()) {
        _param.summary = summary;
        _menu.setSummary(summary);
    }
    _scriptText = getScript();
    _script->StorScriptOpenSwitch();
    _script->init(_param.layers[0], this);
    _script->clearWaits();
    _script->makeCmdList(_scriptText);
    _script->ExcCmd(kFrameTime);
    StartFadeIn();
}

bool BaseEventScene::isScriptOver() const {
    // A script without commands (an empty or unreadable file) has nothing
    // to wait for; one idle in a trigger check waits for a trigger nothing arms.
    if (_script->getCmdList().empty()) return true;
    if (!_script->isEnd() && !_script->isTriggerIdle()) return false;
    return _script->getWaitTimer() == 0.0f && _script->getMsgMngs().isFinishDisp();
}

void BaseEventScene::updateEvent() {
    if (_fade.isActive()) return;
    if (checkNewData()) return;
    if (_exitKind != EXIT_NONE) {
        End_Proc();
        return;
    }
    _script->setMenuOpen(false);
    if (_menu.isEnabled()) {
        if (_menu.isOpen()) {
            _script->setMenuOpen(true);
            return;
        }
        if (_menu.isFromBegin()) {
            _menu.setFromBegin(false);
            SoundUtils::fadeOutBgm(kRestartBgmFade);
            _exitKind = EXIT_RESTART;
            _exitStep = STEP_START;
            return;
        }
        if (_menu.isReqSkip()) {
            setEnding(true);
            _menu.setReqSkip(false);
            const CScript::CmdList& loads = _script->getScriptLoadList();
            if (loads.empty()) {
                _exitKind = EXIT_SKIP;
                _exitStep = STEP_START;
                return;
            }
            std::vector<std::string> params = CScript::getParams(loads.front()->text);
            const std::string file = CScript::paramAt(params, 0);
            const std::string summary = CScript::paramAt(params, 1) == "0" ? std::string() : CScript::paramAt(params, 1);
            _fade.setCallback([this, file, summary] {
                setNewData(file, summary);
                setEnding(false);
                // The confirm left no group answering: back to the bare stage's.
                _menu.DspMainBtn();
                _menu.mainButton().set(true);
            });
            _fade.startFadeOut(kFadeTime, 0);
            return;
        }
        _script->setSpeed(_menu.getSpeed());
        if (_menu.isAutoFeed() != CScript::isAutofeed()) CScript::Autofeed(_menu.isAutoFeed());
    }
    _script->ExcCmd(getDeltaTime());
    if (isScriptOver()) {
        if (_script->getCmdList().empty()) ENGINE_LOGW(kTag, "a script without commands ends at once");
        if (_param.exitMask) _script->setExitSceneMask();
        if (_menu.isEnabled()) setEnding(true);
        _exitKind = EXIT_END;
        _exitStep = STEP_START;
    }
    if (_menu.isEnabled()) {
        const CButtonMng::Button held = _menu.getButtons().getHeld();
        if (held) {
            if (isEnding()) {
                if (held->cancel) held->cancel(&_menu.getButtons(), held);
            } else if (held->update) {
                held->update(&_menu.getButtons(), held, getDeltaTime());
            }
        }
    }
    MenuCtl();
}

void BaseEventScene::MenuCtl() {
    const uint32_t now = _script->getSystemUIFlags();
    const uint32_t changed = _lastSystemUI < 0 ? 0xFFFFFFFFu : now ^ static_cast<uint32_t>(_lastSystemUI);
    _lastSystemUI = now;
    if (!changed) return;
    auto show = [&](uint32_t bit, CScriptMenuMng::ButtonState& button) {
        if (changed & bit) button.set((now & bit) != 0);
    };
    if ((changed & kUiLetterbox) && _param.letterbox) _maskBand.setVisible((now & kUiLetterbox) != 0);
    show(kUiMainButton, _menu.mainButton());
    show(kUiAutoFeed, _menu.autoFeedButton());
    show(kUiFastForward, _menu.fastForwardButton());
    if (changed & kUiSkipItem) _menu.setSkipItemEnabled((now & kUiSkipItem) != 0);
    if (changed & kUiRestartItem) _menu.setRestartItemEnabled((now & kUiRestartItem) != 0);
}

void BaseEventScene::initMenu() {
    const int layers[5] = {_param.layers[1], _param.layers[2], _param.layers[3], _param.layers[4], _param.layers[5]};
    std::string summary = _param.summary;
    if (summary.empty() && _scenario) summary = _scenario->getExtraText2();
    _menu.set(this, layers, &_script->getResMng().getLogMsg(), summary);
    _menu.setupToggles();
    _menu.mkMenuBtn();
    _menu.mkMainMenu();
    _menu.mkSummary();
    _menu.mkBackLog(_menu.getButtons());
    _menu.initButon();
    _menu.setOpen(0);
}

// --- touches ----------------------------------------------------------------------------

bool BaseEventScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    // The movie and the choice dialog answer touches of their own.
    if (_script->isMoviePlaying() || _script->isChoiceOpen()) return true;
    if (_menu.isEnabled() && !_menu.getButtons().getHeld() && _menu.getButtons().onTouchBegan(touch)) return true;
    _script->SetTouch();
    return true;
}

void BaseEventScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchMoved(touch, event);
    if (_menu.isEnabled()) _menu.getButtons().onTouchMoved(touch);
}

void BaseEventScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    ENGINE_LOGI(kTag, "****************");
    ENGINE_LOGI(kTag, "onTouchEnded");
    ENGINE_LOGI(kTag, "****************");
    if (_menu.isEnabled()) _menu.getButtons().onTouchEnded(touch);
}

void BaseEventScene::onTouchAndroidBackKey() {
    if (isNeedConnect()) return;
    touchBackPressed();
}

bool BaseEventScene::touchBackPressed() {
    if (!(_script->getSystemUIFlags() & kUiMainButton)) return false;
    const uint32_t group = _menu.getActiveGroup();
    if (group == CScriptMenuMng::kGroupBackLog || group == CScriptMenuMng::kGroupSummary) {
        _menu.setOpen(1);
        _menu.setActiveGroup(CScriptMenuMng::kGroupMainMenu);
        _menu.openMainMenu(true);
        _menu.openPage(false);
    } else {
        _menu.DspMainBtn();
    }
    return true;
}

void BaseEventScene::confirmAnswerYes(int id) {
    if (id == 100) _menu.setReqSkip(true);
    else if (id == 200) _menu.setFromBegin(true);
    else return;
    _menu.openMainMenu(false);
    _menu.setOpen(0);
    _menu.setActiveGroup(CScriptMenuMng::kGroupNone);
}

// --- the exit ----------------------------------------------------------------------------

void BaseEventScene::End_Proc() {
    if (_exitStep == STEP_START) {
        if (_script->getWorkerCount() > 0) {
            _script->stepWorkers(getDeltaTime());
            return;
        }
        _exitStep = STEP_SENT;
        if (_exitKind != EXIT_RESTART) {
            _requestIndex = 0;
            _requestCount = 0;
            if (_exitCallback) _exitCallback(this, _exitKind);
            _script->setSendReq(true);
            ConnectRequestList* queued = ConnectRequestList::shared();
            for (int i = 0; i < queued->getCount(); ++i) _requests.emplace_back(queued->getObject(i));
            // The connector takes the place of the creator's reference when it sends; ours holds until then.
            queued->removeAllObjects();
            if (!_requests.empty()) {
                _requestCount = static_cast<int>(_requests.size());
                _requestIndex = 0;
                _exitStep = STEP_SENDING;
            }
        }
    }
    if (_exitStep == STEP_SENDING) {
        if (_requestIndex < _requestCount) {
            accessPhp(_requests[static_cast<size_t>(_requestIndex)].get());
            ++_requestIndex;
            return;
        }
        _requests.clear();
        _exitStep = STEP_SENT;
    }
    if (_exitStep != STEP_SENT) return;
    _exitStep = STEP_DONE;
    if (_script->isSceneChangeLatched()) return;
    if (_exitKind == EXIT_RESTART) {
        _fade.setCallback([this] { restartScript(); });
        _fade.startFadeOut(kFadeTime, 0);
        return;
    }
    if (_param.popAtEnd) {
        popScene();
        return;
    }
    if (!TutorialManager::shared()->isEndOpening()) {
        changeSceneWithFadeBlack(TutorialManager::shared()->getTutorialMainScene());
        return;
    }
    const char* message = "No Setting NextSceneB";
    if (_exitKind == EXIT_END) {
        // A normal end with nowhere to go would stand on its last frame: home, as a skip does.
        if (changeNextScene()) return;
        message = "No Setting NextScene";
    } else {
        if (_exitKind == EXIT_SKIP) {
            if (runFirstSceneChange()) return;
            message = "No Setting NextSceneA";
        }
        if (changeNextScene()) return;
    }
    ENGINE_LOGW(kTag, "%s", message);
    changeStepSceneWithFadeBlack(HOME_SCENE_ID);
}

bool BaseEventScene::runFirstSceneChange() {
    const CScript::CmdList& changes = _script->getSceneChangeList();
    if (changes.empty() || !_script->isSceneChangeAllowed() || _script->isSceneChangeLatched()) return false;
    _script->runCommandNow(changes.front().get());
    return true;
}

void BaseEventScene::restartScript() {
    if (_fadeInCover) {
        if (_fadeInCover->getParent()) _fadeInCover->removeFromParentAndCleanup(true);
        _fadeInCover.reset();
    }
    _exitKind = EXIT_NONE;
    _exitStep = STEP_START;
    _requests.clear();
    _requestIndex = 0;
    _requestCount = 0;
    setEnding(false);
    _script->init(_param.layers[0], nullptr);
    _script->init(_param.layers[0], this);
    _scriptText = getScript();
    _script->clearWaits();
    _script->makeCmdList(_scriptText);
    _menu.DspMainBtn();
    _menu.mainButton().set(true);
}

bool BaseEventScene::changeNextScene() {
    if (_param.popAtEnd) {
        popScene();
        return true;
    }
    GameScene* next = nullptr;
    if (_param.nextSceneID >= 0) next = SceneUtils::getGameScene(_param.nextSceneID);
    else if (!_param.sceneList.empty()) next = _param.sceneList.front().get();
    if (!next) return false;
    if (auto* receiver = dynamic_cast<CEventReturnCode*>(next)) {
        receiver->setReturnFromEvent(true);
        receiver->setEventReturnCode(_param.returnCode);
    }
    setWorkLayerSlideFlg(false);
    if (ConnectRequestList::shared()->getCount() > 0) changeStepScene(next);
    else changeScene(next);
    return true;
}
