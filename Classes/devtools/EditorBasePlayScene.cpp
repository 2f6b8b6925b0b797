/*
 * Shows one item in a scene pushed over the list, and can ask that list to open it again. The list
 * and item id arrive through setParams, loadFiles binds the pack groups, and leaving the scene
 * stops the animations and empties its layers. Reopening pops this scene and sets flags on the
 * list, which pushes the play scene from its own updateEvent. The effect variant adds a row of
 * buttons, with one table driving both their layout and their touches.
 */
#include "devtools/EditorBasePlayScene.h"

#include <iterator>
#include <vector>

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "constants/ColorPalette.h"
#include "devtools/EditorBaseListScene.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/anime/SSAnimeList.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"

namespace {

constexpr const char* kButtonFrame = "btn_middle1.png";
constexpr float kButtonY = 40;
// The four buttons share the canvas's width in one row, this far apart and
// from its edges.
constexpr float kButtonGap = 16;
constexpr int kAlignCentreMiddle = 5;

// An entry added to the table is drawn and hit-tested without further work, but its tag needs its
// own case in onTouchBegan, or it falls to the default and reloads.
struct EffectButton {
    int tag;
    const char* label;
    int fontSize;
};

// In touch order: the first hit wins.
const EffectButton kEffectButtons[] = {
    {EditorBaseEffectPlayScene::BACK_TAG, "戻る", 28},
    {EditorBaseEffectPlayScene::PLAY_TAG, "再生", 14},
    {EditorBaseEffectPlayScene::UPDATE_TAG, "更新", 14},
    {EditorBaseEffectPlayScene::RELOAD_TAG, "再取得", 14},
};
constexpr int kButtonCount = static_cast<int>(std::size(kEffectButtons));

}  // namespace

const std::vector<std::string>& EditorBasePlayScene::packGroups() {
    static const std::vector<std::string> groups{"effectMW", "effectSS", "xqb", "dungeon"};
    return groups;
}

void EditorBasePlayScene::setParams(EditorBaseListScene* list, const std::string& id, bool reloadFiles) {
    _list = list;
    _itemId = id;
    _reloadFiles = reloadFiles;
}

int EditorBasePlayScene::getItemKey() const {
    int value = -1;
    // An id of "305" gives 305. When the read fails, -1 is returned outright, whatever was left in
    // value.
    return text_numbers::readWholeInt(_itemId, &value) ? value : -1;
}

void EditorBasePlayScene::initialize() { setLayerVisible(true); }

void EditorBasePlayScene::onSceneInvisible() {
    // Animations stop before the layers are emptied, so none is left running on nodes that
    // clearLayer removes.
    stopAnime();
    clearLayer(FIRST_LAYER, LAST_LAYER);
}

void EditorBasePlayScene::loadFiles() {
    setLoadingFilesFlg(false);
    bindGroups(packGroups());
}

void EditorBasePlayScene::bindGroups(const std::vector<std::string>& groups) {
    for (const std::string& group : groups) GameUtils::groupBindCpk(group);
}

// These lists are shared, so this ends animations started elsewhere too, not just the ones this
// scene began.
void EditorBasePlayScene::stopAnime() {
    EdgeAnimeList::shared()->removeAllAnime();
    MWNodeManager::shared()->removeAll();
    SSAnimeList::shared()->removeAnime();
}

void EditorBasePlayScene::setLayerVisible(bool visible) { GameScene::setLayerVisible(FIRST_LAYER, LAST_LAYER, visible); }

void EditorBasePlayScene::reopen(bool reloadFiles) {
    // The list pointer is copied before the pop, because this scene may no longer exist afterwards
    // and its members must not be read. Without a list the scene is simply popped.
    EditorBaseListScene* list = _list;
    popScene();
    if (!list) return;
    if (reloadFiles)
        list->reloadFiles();
    else
        list->replay();
}

void EditorBaseEffectPlayScene::sendRequest(int targetType) {
    setUseConnectScene(true);
    auto* request = new EffectEditorRequest();
    // The id goes out as its original string, not through getItemKey, so an id that is not a
    // number is sent unchanged.
    request->setGettingType(GET_ONE);
    request->setTargetID(getItemId());
    request->setTargetType(targetType);
    accessPhp(request);
}

engine::Rect EditorBaseEffectPlayScene::buttonRect(int index) {
    // On a canvas 640 wide the five gaps take 80, leaving 140 for each button. Index 0 starts at
    // 16, index 1 at 172 and index 3 at 484, which ends at 624 and leaves the last gap of 16.
    const float width = (static_cast<float>(CommonUtils::getGameCanvasWidth()) - kButtonGap * (kButtonCount + 1)) /
                        static_cast<float>(kButtonCount);
    return engine::Rect(kButtonGap + (width + kButtonGap) * static_cast<float>(index), kButtonY, width, 0);
}

void EditorBaseEffectPlayScene::initialize() {
    EditorBasePlayScene::initialize();
    // Each frame is scaled to its share of the row, keeping its shape, and
    // its label centred on what is drawn.
    for (int i = 0; i < kButtonCount; ++i) {
        const EffectButton& entry = kEffectButtons[i];
        GameSprite* button = GameSprite::createWithSpriteFrameName(kButtonFrame);
        // A missing frame drops that button and its label; the others keep their places, which
        // depend only on the index.
        if (!button) continue;
        const engine::Size frame = button->getContentSize();
        const engine::Rect place = buttonRect(i);
        // A frame 200 wide in a place of 140 is scaled by 0.7. A zero width would divide by zero,
        // so it keeps scale 1.
        const float scale = frame.width > 0 ? place.size.width / frame.width : 1.0f;
        button->setPositionUI(place.origin);
        button->setScale(scale);
        button->setTag(entry.tag);
        LayerManager::getInstance()->addChild(BUTTON_LAYER, button);
        // The place has no height of its own, so the vertical centre comes from the scaled frame:
        // 80 high at 0.7 is 56, which puts the label at 40 + 28 = 68.
        GraphicUtils::drawString(BUTTON_LAYER, entry.label, place.origin.x + place.size.width / 2,
                                 place.origin.y + frame.height * scale / 2, COLOR_WHITE, kAlignCentreMiddle,
                                 entry.fontSize, 0, true);
    }
    playEffect();
}

bool EditorBaseEffectPlayScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    if (!touch) return true;
    for (const EffectButton& entry : kEffectButtons) {
        if (!isTouchTag(touch, BUTTON_LAYER, entry.tag)) continue;
        switch (entry.tag) {
        case BACK_TAG:
            popScene();
            break;
        case PLAY_TAG:
            playEffect();
            break;
        case UPDATE_TAG:
            updateMsts();
            break;
        default:
            reloadFiles();
            break;
        }
        // One touch triggers one action. Leaving the loop here also means no further tag is tested
        // after an action that may have popped this scene.
        break;
    }
    return true;
}
