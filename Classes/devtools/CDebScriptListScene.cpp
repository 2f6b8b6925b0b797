/*
 * Builds a scrolling list of buttons, one for the built-in script and one for each scenario
 * record, and turns a press into a parameter block for a DebBaseEventScene. startDiag() and
 * startScenario() fill in their part of baseParam() and hand it to start(), which picks the way of
 * leaving the list. That choice depends on m_sceneTransition, a static shared with the second
 * script list, so it outlives any one scene. Two fixed buttons above the list flip this switch and
 * open the change notes.
 */
#include "devtools/CDebScriptListScene.h"

#include "common/CommonUtils.h"
#include "constants/ColorPalette.h"
#include "devtools/CDebRevisionScene.h"
#include "master/ScenarioMstList.h"
#include "player/UserState.h"
#include "script/CUIFeedArrow2.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/StringLabel.h"

int CDebScriptListScene::m_sceneTransition = -1;

namespace {

constexpr int kFirstWorld = 101;
constexpr int kFirstArea = 10101;
constexpr int kFirstDungeon = 1010101;

// Kept byte for byte: the two rows opening with "," are part of it.
const char kDiagScript[] =
    "\n"
    "\n"
    "\n"
    "*,type=SYSST_00,param=0:0:0:0:0:0:0:0:0:0:0,#\n"
    "*,type=CMD_STOP,param=0:0:0:0:0:0:0:0:0:0:0,#\n"
    "*,type=SYSST_01,param=0:0:0:0:0:0:0:0:0:0:0,#\n"
    "\n"
    "*,type=FADEIN_000,param=0.5:00&00&255:0:0:0:0:0:0:0:0:0,#\n"
    "*,type=PICT_0000,param=bg1:battle_bg_001_01.jpg:0:bg:0:0:0:0:0:0:0,#\n"
    "*,type=STOP,param=0:0:0:0:0:0:0:0:0:0:0,#\n"
    "\n"
    "\n"
    "*,type=BGM_0000,param=41:0:10:0:0:0:0:0:0:0:0,#\n"
    "*,type=BGM_0001,param=1:20:0:0:0:0:0:0:0:0:0,#\n"
    "*,type=WAIT_0000,param=40:0:0:0:0:0:0:0:0:0:0,#\n"
    "\n"
    ",type=BGM_0001,param=3:0:0:0:0:0:0:0:0:0:0,#\n"
    ",type=WAIT_0000,param=40:0:0:0:0:0:0:0:0:0:0,#\n"
    "\n"
    "\n"
    "\n";

StringLabel* whiteLabel(const std::string& text, int fontSize) {
    return StringLabel::init(text, COLOR_WHITE, fontSize);
}

}  // namespace

CDebScriptListScene* createCDebScriptListScene() { return new CDebScriptListScene(); }

// Replaces only the unset value. A list created after a script keeps the mode chosen earlier, and
// from here on the value is 0 or 1, which the XOR in the switch button relies on.
CDebScriptListScene::CDebScriptListScene() {
    if (m_sceneTransition == -1) m_sceneTransition = 1;
}

const std::string& CDebScriptListScene::diagnosticScript() {
    // The length leaves out the terminating NUL that sizeof counts.
    static const std::string text(kDiagScript, sizeof(kDiagScript) - 1);
    return text;
}

std::string CDebScriptListScene::transitionLabel() {
    return m_sceneTransition == 1 ? "画面遷移:許可" : "画面遷移:禁止";
}

// The three IDs are checked one by one, so a valid area is kept even when the world has to be
// filled in.
bool CDebScriptListScene::setDefaultPosition() {
    UserState* state = UserState::shared();
    bool changed = false;
    if (state->getLastWorldID() <= 0) {
        state->setLastWorldID(kFirstWorld);
        changed = true;
    }
    if (state->getLastAreaID() < 1) {
        state->setLastAreaID(kFirstArea);
        changed = true;
    }
    if (state->getLastDungeonID() < 1) {
        state->setLastDungeonID(kFirstDungeon);
        changed = true;
    }
    return changed;
}

// Adding 1 makes room for the built-in entry: k = -1 gives y = 310, k = 0 gives 370 and k = 2
// gives 490. A height of 56 in steps of 60 leaves a gap of 4.
engine::Rect CDebScriptListScene::entryRect(int k) {
    return engine::Rect(30, ENTRY_TOP + ENTRY_STEP * static_cast<float>(k + 1), 580, 56);
}

void CDebScriptListScene::onInitializeParams(InitializeParams& params) const {
    params.headerType = 0;
    params.footerType = 0;
}

void CDebScriptListScene::onVisible(bool again) {
    if (again) setLayerVisible(0, 4, true);
}

void CDebScriptListScene::initialize() {
    clearWorkLayer();
    // The arrow's layer is cleared by its own call, before a new arrow is added to it.
    clearLayer(ARROW_LAYER);
    if (CUIFeedArrow* arrow = CUIFeedArrow::create()) {
        arrow->setAnchorPoint(engine::Vec2(0, 1));
        arrow->setPosition(CommonUtils::convertPosition(ARROW_LAYER, 300, 300));
        LayerManager::getInstance()->addChild(ARROW_LAYER, arrow);
    }

    // Kept as a member so that the callback below can rewrite the text after each flip.
    _modeLabel = whiteLabel(transitionLabel(), 52);
    _buttons.setDebButton(BUTTON_LAYER, _modeLabel, engine::Rect(30, 210, 350, 52), [this] {
        // Flips between 1 and 0; the new mode applies from the next start.
        m_sceneTransition ^= 1;
        if (_modeLabel) _modeLabel->changeString(transitionLabel());
    });

    // The quest sprite frames are loaded only when a default position had to be set.
    if (setDefaultPosition()) loadSpriteFrame("quest.plist", "quest.png");

    _buttons.setDebButton(BUTTON_LAYER, whiteLabel("更新履歴", 52), engine::Rect(400, 210, 350, 52),
                          [this] { changeScene(new CDebRevisionScene()); });

    ScenarioMstList* scenarios = ScenarioMstList::shared();
    const std::vector<int> keys = scenarios->getAllKeys();
    CSetVScrollLayer scroll;
    scroll.area = engine::Rect(20, 300, 600, 700);
    scroll.layerId = LIST_LAYER;
    scroll.scrollBarLayerId = BAR_LAYER;
    // One step per key plus 120 spare, which covers the extra first entry: 10 keys give 720. Keys
    // without a record are counted too, so the height may exceed the rows drawn.
    scroll.contentHeight = static_cast<float>(keys.size()) * ENTRY_STEP + 120;
    scroll.setup();

    _buttons.setDebButton(LIST_LAYER, whiteLabel("Diag ", 56), entryRect(-1), [this] { startDiag(); });
    // k advances only for rows that are drawn, so a skipped record leaves no hole in the list.
    int k = 0;
    for (int key : keys) {
        const ScenarioMst* scenario = scenarios->getObject(key);
        if (!scenario) continue;
        _buttons.setDebButton(LIST_LAYER, whiteLabel(scenario->getScriptFileName(), 56), entryRect(k++),
                              [this, key] {
                                  // The key is captured, not the record's pointer, and looked up
                                  // again on the press; if the record is gone by then, nothing
                                  // starts.
                                  if (const ScenarioMst* row = ScenarioMstList::shared()->getObject(key))
                                      startScenario(*row);
                              });
    }
}

void CDebScriptListScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    _buttons.onTouchEnded(touch);
}

BaseEventScene::CParam CDebScriptListScene::baseParam() {
    BaseEventScene::CParam block;
    // Six consecutive layers, 41 to 46.
    for (int i = 0; i < 6; ++i) block.layers[i] = STORY_FIRST_LAYER + i;
    block.fadeIn = 1;
    block.nextSceneID = -1;
    return block;
}

void CDebScriptListScene::startDiag() {
    BaseEventScene::CParam block = baseParam();
    block.scriptText = diagnosticScript();
    block.text = "デバック";
    block.summary = "調査中";
    start(std::move(block), true);
}

void CDebScriptListScene::startScenario(const ScenarioMst& scenario) {
    BaseEventScene::CParam block = baseParam();
    block.scriptFile = scenario.getScriptFileName();
    block.text = scenario.getName();
    block.summary = scenario.getExtraText2();
    start(std::move(block), false);
}

// Takes the block by value because it is altered here to suit the mode. In both modes the scene
// list is reduced to one fresh list scene.
void CDebScriptListScene::start(BaseEventScene::CParam block, bool diag) {
    block.sceneList.clear();
    block.sceneList.emplace_back(createCDebScriptListScene());
    if (m_sceneTransition == 1) {
        // Stored before the scene change, so getLastParam() matches what the story scene receives.
        _lastParam = block;
        changeScene(new DebBaseEventScene(block));
        return;
    }
    // The list stays underneath in this mode, so the script's end must pop back to it.
    block.popAtEnd = true;
    if (diag) {
        block.scriptFile.clear();
        // Pushed over the list, the built-in script gets all six layers set to 41 and runs without
        // menu, fade-in or letterbox. In the replacing mode it keeps the values from baseParam().
        for (int& layer : block.layers) layer = STORY_FIRST_LAYER;
        block.keepHeaderFooter = 1;
        block.menu = false;
        block.fadeIn = 0;
        block.letterbox = false;
        block.letterboxOrder = 0;
        block.exitMask = 0;
        block.scriptText = diagnosticScript();
    }
    _lastParam = block;
    pushScene(new DebBaseEventScene(block), true, false);
}
