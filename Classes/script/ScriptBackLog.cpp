/*
 * Builds and shows the backlog page of the story menu. set() must come first: it stores the record
 * and the three layer numbers, puts the dim, plates and close button on the frame layer and leaves
 * the page closed. Open() then switches visibility, and each opening lays the scroll area out
 * afresh around the record's own node, which is borrowed and never owned by the layer.
 */
#include "script/ScriptBackLog.h"

#include "core/Node.h"
#include "script/LogMsg.h"
#include "script/ScriptMainMenu.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"

namespace {

constexpr float kCanvasWidth = 640;
constexpr float kRecordX = 60;
// The record's base sits this far above the layer's origin less the content height.
constexpr float kRecordTop = 962;
const engine::Vec2 kClosePosition(220, 160);

struct Plate {
    const char* image;
    float y;
};
const Plate kPlates[] = {
    {"c_label_orange26_talklog.png", 100},
    {"scrollarea_shadow_top.png", 150},
    {"scrollarea_shadow_bottom.png", 950},
};

void setLayerVisible(int layer, bool visible) {
    if (GameLayer* node = LayerManager::getInstance()->get(layer)) node->setVisible(visible);
}

}  // namespace

CScriptBackLog::~CScriptBackLog() {
    // The list's references keep each node valid even if its layer was cleared earlier; such a
    // node has no parent and is only released.
    for (auto& node : _nodes)
        if (node->getParent()) node->removeFromParentAndCleanup(true);
    _nodes.clear();
    _close.reset();
}

void CScriptBackLog::set(CLogMsg* record, int frameLayer, int scrollLayer, int barLayer, CButtonMng& buttons) {
    _record = record;
    _buttons = &buttons;
    _frameLayer = frameLayer;
    _scrollLayer = scrollLayer;
    _barLayer = barLayer;
    LayerManager* layers = LayerManager::getInstance();
    layers->clear(scrollLayer, true);
    layers->clear(barLayer, true);
    _frameNode = layers->get(frameLayer);
    _scrollNode = layers->get(scrollLayer);
    _barNode = layers->get(barLayer);
    if (GameSprite* dim = addMenuDim(frameLayer, 0, kDimOpacity)) _nodes.emplace_back(dim);
    if (_frameNode) {
        for (const Plate& plate : kPlates) {
            GameSprite* sprite = CButtonMng::createGameSprite(plate.image);
            if (!sprite) continue;
            sprite->setAnchorPoint(engine::Vec2(0, 0.5f));
            layers->addChild(frameLayer, sprite);
            // The cast cuts the centred x to a whole number: a plate 333 wide gives 153.5, placed
            // at 153.
            const float x = static_cast<float>(static_cast<int>((kCanvasWidth - sprite->getContentSize().width) * 0.5f));
            sprite->setPositionUI(x, plate.y);
            _nodes.emplace_back(sprite);
        }
        _close = CButtonMng::createSpriteMidButtonNode(_frameNode, kClosePosition, "btn_middle_label_return.png", nullptr);
        buttons.set(_close);
    }
    Open(false);
}

void CScriptBackLog::Open(bool open) {
    _open = open ? 1 : 0;
    setLayerVisible(_scrollLayer, open);
    setLayerVisible(_barLayer, open);
    if (_close)
        for (auto& node : _close->display) node->setVisible(open);
    // Only the page's own nodes are switched on the frame layer, so other content there is not
    // affected.
    for (auto& node : _nodes) node->setVisible(open);
    // Entries may have been added while the page was closed, so the height is taken anew.
    if (open) setUpScroll();
}

void CScriptBackLog::setUpScroll() {
    engine::Node* base = _record ? _record->getBaseNode() : nullptr;
    // Kept alive across the clearing: the record owns it, the layer only shows it.
    engine::RefPtr<engine::Node> keep(base);
    // Detached before the clearing and without cleanup, so the record's node keeps its actions and
    // can be shown again.
    if (base && base->getParent()) base->removeFromParentAndCleanup(false);
    LayerManager* layers = LayerManager::getInstance();
    layers->clear(_scrollLayer, true);
    layers->clear(_barLayer, true);
    const float height = (_record ? _record->getHeight() : 0.0f) + kBottomMargin;
    _contentHeight = height;
    CSetVScrollLayer area;
    area.drawBackground = false;
    area.area = engine::Rect(0, kViewTop, kCanvasWidth, kViewHeight);
    area.contentHeight = height;
    area.layerId = _scrollLayer;
    area.scrollBarLayerId = _barLayer;
    area.setup();
    GameLayer* scroll = layers->get(_scrollLayer);
    if (!scroll) return;
    scroll->setScrollPosition(engine::Vec2(0, height));
    if (!base) return;
    scroll->addChild(base);
    // A record 1000 high makes the height 1012 and puts the base at y = 962 - 1012 = -50.
    base->setPosition(engine::Vec2(kRecordX, kRecordTop - height));
}
