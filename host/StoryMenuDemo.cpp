/*
 * Plays a short story script, taps the menu button once and logs the state of the menu that opens,
 * along with frame colours taken before and after. makeScene binds the story archive and registers
 * a home scene before it builds the story that names that scene as its next. afterFrame works in
 * two steps guarded by _pressed and _logged: the tap at PRESS_FRAME, then one report at least five
 * frames later. The stage colour has to be read before the tap, since the report compares it with
 * the dimmed stage.
 */
#include "StoryMenuDemo.h"

#include <cstdio>
#include <string>

#include "DemoServers.h"
#include "ViewTap.h"
#include "base/Log.h"
#include "core/Director.h"
#include "label/Label.h"
#include "image/Image.h"
#include "render/FrameCapture.h"
#include "scene/SceneUtils.h"
#include "script/BaseEventScene.h"

namespace host {

namespace {

const char* const kTag = "story-menu";
// UI points looked at: the stage between the letterbox and the panel, the panel's base.
const engine::Vec2 kStagePoint(320, 160);
// Both points are in UI coordinates with y counted down from the top, which colourAt scales to the
// size of the captured frame.
const engine::Vec2 kPanelPoint(40, 420);
// The story's end goes nowhere in this run.
class StoryMenuHome : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

// The colour of the frame at a UI point; false without a frame.
bool colourAt(engine::Image* frame, const engine::Vec2& ui, int rgb[3]) {
    // On false rgb is left untouched, so the caller's initial zeros stay.
    if (!frame || frame->getWidth() <= 0 || frame->getHeight() <= 0) return false;
    const engine::Size design = engine::Director::getInstance()->getWinSize();
    const int w = frame->getWidth(), h = frame->getHeight();
    // Scales from the design size to the frame's pixels: with a design 640 wide and a frame 1280
    // wide, x 320 reads column 640. The clamp below keeps a point on or past the edge inside the
    // pixel data.
    int x = static_cast<int>(ui.x * static_cast<float>(w) / design.width);
    int y = static_cast<int>(ui.y * static_cast<float>(h) / design.height);
    x = x < 0 ? 0 : x >= w ? w - 1 : x;
    y = y < 0 ? 0 : y >= h ? h - 1 : y;
    // Pixels are four bytes each in rows without padding; only the first three bytes are copied.
    // The cast widens the product before it is used as an offset.
    const uint8_t* p = frame->getData() + (static_cast<size_t>(y) * w + x) * 4;
    for (int i = 0; i < 3; ++i) rgb[i] = p[i];
    return true;
}

// A null node and a node that is not a Label both give "(none)", because the cast yields null for
// either.
std::string labelText(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label ? label->getString() : std::string("(none)");
}

}  // namespace

GameScene* StoryMenuDemoApplication::makeScene() {
    DemoServers::bindStoryArchive();
    // Registered under the same id that block.nextSceneID names below, so the story has a scene to
    // go to should it end.
    SceneUtils::registerGameScene(GameScene::HOME_SCENE_ID, [](int) -> GameScene* {
        auto* home = new StoryMenuHome();
        home->setName("StoryMenuHome");
        return home;
    });
    BaseEventScene::CParam block;
    block.scriptFile = SCRIPT;
    block.summary = "The road splits here.<br>Rina waits for an answer.";
    block.nextSceneID = GameScene::HOME_SCENE_ID;
    auto* scene = new BaseEventScene(block);
    scene->setName("StoryMenuDemoScene");
    return scene;
}

bool StoryMenuDemoApplication::afterFrame(int frame, engine::GLView* view, engine::GLContext* context) {
    auto* story = dynamic_cast<BaseEventScene*>(engine::Director::getInstance()->getRunningScene());
    if (!story) return true;
    CScriptMenuMng& menu = story->getMenu();
    // The press belongs to exactly this frame, and _pressed is set even if no button is found. The
    // report still follows in that case and shows the menu as it is.
    if (frame == PRESS_FRAME && !_pressed) {
        _pressed = true;
        if (context) colourAt(engine::captureFrame(context), kStagePoint, _stageBefore);
        const CButtonMng::Button& button = menu.getMenuButton();
        if (!button) {
            ENGINE_LOGW(kTag, "frame %d: no menu button to press", frame);
            return true;
        }
        ENGINE_LOGI(kTag, "frame %d: presses the menu button", frame);
        tapUiAt(view, StoryMenuDemoApplication::kMenuButtonCentreX, StoryMenuDemoApplication::kMenuButtonCentreY);
        return true;
    }
    // Leaves the menu five frames to react to the tap: with the press at frame 30, the report
    // comes at frame 35 or the first story frame after it.
    if (!_pressed || _logged || frame < PRESS_FRAME + 5) return true;
    _logged = true;
    CScriptMainMenu& main = menu.getMainMenu();
    int shown = 0;
    for (int i = 0; i < CScriptMainMenu::kItemCount; ++i) {
        const CButtonMng::Button& item = main.getItem(static_cast<CScriptMainMenu::Item>(i));
        engine::Node* base = item ? item->getBaseNode() : nullptr;
        // An item counts only if the panel is visible as well, since a node's own flag stays true
        // when another node above it is hidden.
        if (base && base->isVisible() && main.getPanel() && main.getPanel()->isVisible()) ++shown;
    }
    engine::Node* menuBase = menu.getMenuButton() ? menu.getMenuButton()->getBaseNode() : nullptr;
    ENGINE_LOGI(kTag, "menu open %d, group %u, main menu %s, menu button %s", menu.isOpen(), menu.getActiveGroup(),
                main.isOpen() ? "shown" : "hidden", menuBase && menuBase->isVisible() ? "shown" : "hidden");
    ENGINE_LOGI(kTag, "title \"%s\", caption \"%s\", %d items shown", labelText(main.getTitle()).c_str(),
                labelText(main.getCaption()).c_str(), shown);
    int stage[3] = {0, 0, 0}, panel[3] = {0, 0, 0}, place[3] = {0, 0, 0};
    engine::Image* shot = context ? engine::captureFrame(context) : nullptr;
    // The colours are logged only when all three points could be read. Without a context shot is
    // null, the first colourAt fails and both lines are left out.
    if (colourAt(shot, kStagePoint, stage) && colourAt(shot, kPanelPoint, panel) &&
        colourAt(shot, engine::Vec2(kMenuButtonCentreX, kMenuButtonCentreY), place)) {
        ENGINE_LOGI(kTag, "stage rgb %d %d %d before, %d %d %d under the dim", _stageBefore[0], _stageBefore[1],
                    _stageBefore[2], stage[0], stage[1], stage[2]);
        ENGINE_LOGI(kTag, "panel rgb %d %d %d, menu button's place rgb %d %d %d", panel[0], panel[1], panel[2],
                    place[0], place[1], place[2]);
    }
    return true;
}

}  // namespace host
