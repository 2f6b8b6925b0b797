#include "devtools/EditorBasePlayScene.h"

#include <utility>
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
constexpr float kButtonScale = 0.8f;
constexpr float kButtonY = 40;
constexpr int kAlignCentreMiddle = 5;

struct EffectButton {
    int tag;
    float x;
    const char* label;
    int fontSize;
};

// In touch order: the first hit wins.
const EffectButton kEffectButtons[] = {
    {EditorBaseEffectPlayScene::BACK_TAG, 0, "戻る", 28},
    {EditorBaseEffectPlayScene::PLAY_TAG, 180, "再生", 14},
    {EditorBaseEffectPlayScene::UPDATE_TAG, 360, "更新", 14},
    {EditorBaseEffectPlayScene::RELOAD_TAG, 480, "再取得", 14},
};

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
    return text_numbers::readWholeInt(_itemId, &value) ? value : -1;
}

void EditorBasePlayScene::initialize() { setLayerVisible(true); }

void EditorBasePlayScene::onSceneInvisible() {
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

void EditorBasePlayScene::stopAnime() {
    EdgeAnimeList::shared()->removeAllAnime();
    MWNodeManager::shared()->removeAll();
    SSAnimeList::shared()->removeAnime();
}

void EditorBasePlayScene::setLayerVisible(bool visible) { GameScene::setLayerVisible(FIRST_LAYER, LAST_LAYER, visible); }

void EditorBasePlayScene::reopen(bool reloadFiles) {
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
    request->setGettingType(GET_ONE);
    request->setTargetID(getItemId());
    request->setTargetType(targetType);
    accessPhp(request);
}

void EditorBaseEffectPlayScene::initialize() {
    EditorBasePlayScene::initialize();
    // The buttons overlap where their frame is wide: every label goes
    // above every button so that none is hidden by its neighbour.
    std::vector<std::pair<const EffectButton*, engine::Size>> made;
    for (const EffectButton& entry : kEffectButtons) {
        GameSprite* button = GameSprite::createWithSpriteFrameName(kButtonFrame);
        if (!button) continue;
        button->setPositionUI(engine::Vec2(entry.x, kButtonY));
        button->setScale(kButtonScale);
        button->setTag(entry.tag);
        LayerManager::getInstance()->addChild(BUTTON_LAYER, button);
        made.emplace_back(&entry, button->getContentSize());
    }
    for (const auto& [entry, size] : made)
        GraphicUtils::drawString(BUTTON_LAYER, entry->label, entry->x + size.width / 2, kButtonY + size.height / 2,
                                 COLOR_WHITE, kAlignCentreMiddle, entry->fontSize, 0, true);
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
        break;
    }
    return true;
}
