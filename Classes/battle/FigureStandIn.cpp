/*
 * Builds and moves the box shown in place of a figure that has nothing to draw. dress removes the
 * old box, tests the figure and puts a new box on the figure's layer; follow then copies place,
 * visibility, opacity, layer and depth from the figure. The box is the parent of the inner frame,
 * thumbnail and name label, so moving or removing it takes them along.
 */
#include "battle/FigureStandIn.h"

#include <set>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "label/Label.h"
#include "lib/anime/EdgeAnime.h"
#include "player/UserFontSetting.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCheck.h"

namespace {
constexpr const char* kTag = "BattleUnit";
constexpr float kFrame = 3;
// The unit's name in the strip below the thumbnail's place, so that the
// boxes on the field (an enemy's is what a touch locks) tell apart.
constexpr float kNameSize = 12;
// 64 - 48 leaves a strip 16 high for the name.
constexpr float kNameStrip = FigureStandIn::kHeight - FigureStandIn::kWidth;

std::set<std::string>& logged() {
    static std::set<std::string> names;
    return names;
}

void setOpacityAll(engine::Node* node, int opacity) {
    // The value is clamped before the cast to eight bits, which would otherwise wrap: 300 becomes
    // 255 and not 44.
    node->setOpacity(static_cast<uint8_t>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity));
    for (engine::Node* child : node->getChildren()) setOpacityAll(child, opacity);
}
}  // namespace

bool FigureStandIn::lacksFile(const BattleAnime* figure) {
    const auto* edge = dynamic_cast<const EdgeAnime*>(figure);
    // Another kind of figure, and a null one, counts as having its file, so dress returns before
    // it reads the figure's name.
    if (!edge) return false;
    const EdgeAnimeCgs* idle = edge->getCgs(0);
    return edge->getPages().empty() || !edge->getCgg() || edge->getCgg()->getGroupCount() == 0 || !idle ||
           idle->getFrameCount() == 0;
}

void FigureStandIn::forgetLogged() { logged().clear(); }

void FigureStandIn::dress(BattleAnime* figure, const std::string& unitName, const std::string& thumbnail,
                          bool enemy) {
    drop();
    if (!lacksFile(figure)) return;
    const std::string& name = figure->getName();
    if (logged().insert(name).second) {
        if (unitName.empty() || unitName == name) ENGINE_LOGW(kTag, "figure \"%s\" has no file: a stand-in shows", name.c_str());
        else ENGINE_LOGW(kTag, "figure \"%s\" of %s has no file: a stand-in shows", name.c_str(), unitName.c_str());
    }

    const engine::Color3B side = enemy ? engine::Color3B(200, 60, 50) : engine::Color3B(60, 110, 210);
    GameSprite* box = GameSprite::createFill(kWidth, kHeight, side);
    if (!box) return;
    GameSprite* inner = GameSprite::createFill(kWidth - 2 * kFrame, kHeight - 2 * kFrame, engine::Color3B(30, 30, 40));
    if (inner) {
        inner->setAnchorPoint(engine::Vec2(0, 0));
        inner->setPosition(engine::Vec2(kFrame, kFrame));
        box->addChild(inner);
    }
    engine::Texture2D* texture =
        thumbnail.empty() || !CommonUtils::existsFile(thumbnail) ? nullptr : CommonUtils::getTextureForCpk(thumbnail);
    if (texture) {
        if (GameSprite* thum = GameSprite::initWithSize(texture, kWidth - 2 * kFrame, kWidth - 2 * kFrame)) {
            thum->setAnchorPoint(engine::Vec2(0, 0));
            // The thumbnail starts at 64 - 48 + 3 = 19 and is 42 high, so it ends at 61 and leaves
            // the 3 of the frame above it.
            thum->setPosition(engine::Vec2(kFrame, kHeight - kWidth + kFrame));
            box->addChild(thum);
        }
    }
    box->setAnchorPoint(engine::Vec2(0, 1));
    // The player sees a box where a figure should be: the layout check says so.
    box->addLayoutMarks(layout_marks::STAND_IN);
    // The box must be stored before showName, which does nothing without a node.
    _node = box;
    showName(unitName);
    LayerManager::getInstance()->addChild(figure->getLayerID(), figure->getZorder(), box);
}

void FigureStandIn::follow(const BattleAnime* figure, float x, float y) {
    if (!_node) return;
    auto* box = static_cast<GameSprite*>(_node.get());
    // The feet are at the middle of the bottom edge: for feet at (100, 200) the box is placed at
    // (76, 136).
    box->setPositionUI(engine::Vec2(x - kWidth / 2, y - kHeight));
    const bool shown = figure && figure->getIsEnable() && figure->getIsVisible();
    box->setVisible(shown);
    if (figure) {
        setOpacityAll(box, figure->getOpacity());
        // A figure lifted to another layer (over a status sheet's mask) takes its stand-in along.
        LayerManager* layers = LayerManager::getInstance();
        if (layers->findLayerId(box) != figure->getLayerID()) {
            engine::RefPtr<engine::Node> held(box);
            box->removeFromParentAndCleanup(false);
            layers->addChild(figure->getLayerID(), figure->getZorder(), box);
            box->setPositionUI(engine::Vec2(x - kWidth / 2, y - kHeight));
        }
        if (box->getLocalZOrder() != figure->getZorder()) box->setLocalZOrder(figure->getZorder());
    }
}

void FigureStandIn::showName(const std::string& unitName) {
    if (!_node || unitName == _name) return;
    _name = unitName;
    if (engine::Node* old = _node->getChildByName(kNameLabel)) old->removeFromParent();
    if (unitName.empty()) return;
    engine::Label* label =
        engine::Label::createWithSystemFont(unitName, UserFontSetting::shared()->getFontName(), kNameSize);
    if (!label) return;
    label->setName(kNameLabel);
    label->setColor(engine::Color3B(255, 255, 255));
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(engine::Vec2(kWidth / 2, kFrame + (kNameStrip - kFrame) / 2));
    const float room = kWidth - 2 * kFrame;
    const float width = label->getContentSize().width;
    // Long names shrink and short ones keep their size: a label 84 wide in the room of 42 is
    // scaled by 0.5.
    if (width > room) label->setScale(room / width);
    // A label made between two follow calls takes the box's present opacity, so it does not stand
    // out on a faded figure.
    label->setOpacity(_node->getOpacity());
    _node->addChild(label);
}

void FigureStandIn::drop() {
    // The stored name is cleared too; otherwise showName would take the same name on the next box
    // as already drawn.
    _name.clear();
    if (!_node) return;
    _node->removeFromParent();
    _node.reset();
}
