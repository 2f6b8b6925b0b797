/*
 * Shows a partner as an animated figure and as a compact status panel. ViewPetStatusInfo::create()
 * turns the player's record and the master tables into plain display values, and PetStatusView
 * draws those values once, at creation. A level at or above the maximum switches the level colour,
 * the remaining text and the gauge together. Whatever the panel puts on the layer is also recorded
 * in _nodes, which the destructor uses to take it off again.
 */
#include "summon/PetViews.h"

#include <string>

#include "base/CreateHelpers.h"
#include "common/Coord.h"
#include "constants/ColorPalette.h"
#include "lib/anime/EdgeAnime.h"
#include "master/PetMst.h"
#include "player/UserPetInfoList.h"
#include "rules/GameUtils.h"
#include "summon/PetGrowViews.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/ProgressBar.h"
#include "ui/StringLabelList.h"
#include "ui/UiUtils.h"

using namespace engine;

namespace {
constexpr const char* kFont14 = "font/common_num14_font";
constexpr const char* kFont16 = "font/common_num16_font";
constexpr float kFull = 100.0f;
}  // namespace

// ---------------------------------------------------------------- PetDotView

PetDotView* PetDotView::create(int layer, const Rect& rect, const PetMst* pet, float scale, bool flipX) {
    auto* view = new PetDotView();
    return autoreleasedIf(view, view->init(layer, rect, pet, scale, flipX));
}

bool PetDotView::init(int layer, const Rect& rect, const PetMst* pet, float scale, bool flipX) {
    // Without a pet the base class still gets its init() call, with a null animation, and its
    // result decides whether the view exists.
    EdgeAnime* anime = pet ? GameUtils::getPetAnime(layer, pet->getPetId()) : nullptr;
    return CommonDotView::init(layer, rect, anime, scale, flipX);
}

// ---------------------------------------------------------------- ViewPetStatusInfo

ViewPetStatusInfo* ViewPetStatusInfo::create() {
    auto* info = new ViewPetStatusInfo();
    info->autorelease();
    return info;
}

ViewPetStatusInfo* ViewPetStatusInfo::create(const UserPetInfo* pet) {
    ViewPetStatusInfo* info = create();
    // No record gives the blank info: empty name and all numbers 0.
    if (!pet) return info;
    const PetMst* mst = PetMstList::shared()->getObject(pet->getPetID());
    // The nickname wins when it is set, and also, even if empty, when there is no master row to
    // take a name from.
    info->setName(!pet->getNickname().empty() || !mst ? pet->getNickname() : mst->getName());
    info->setLv(pet->getPetLv());
    // A missing master row gives max level 0, so the code below treats the pet as being at its top
    // level.
    info->setMaxLv(mst ? mst->getMaxLv() : 0);
    const PetAffinityMstList* table = PetAffinityMstList::shared();
    const int summoner = pet->getSummonerID();
    // The table holds running totals, so the level's own progress is a difference. With 350
    // gathered, 300 needed for this level and 450 for the next, exp becomes 50 and next exp 150.
    const long long need = table->getNeedTotalAffinity(summoner, pet->getPetLv());
    info->setExp(static_cast<int>(static_cast<long long>(pet->getAffinity()) - need));
    // Only below the top is the next level's total looked up; at the top the need is 0.
    if (info->getLv() < info->getMaxLv()) {
        info->setNextExp(static_cast<int>(table->getNeedTotalAffinity(summoner, pet->getPetLv() + 1) - need));
    } else {
        info->setNextExp(0);
    }
    return info;
}

// ---------------------------------------------------------------- PetStatusView

PetStatusView* PetStatusView::create(int layer, const Vec2& position, ViewPetStatusInfo* info) {
    auto* view = new PetStatusView();
    if (!autoreleasedIf(view, view->init())) return nullptr;
    view->_layer = layer;
    view->_position = position;
    // A missing info becomes a blank one, so createView() can read _info without a check. Level 0
    // of 0 then counts as the top level: full gauge and the dashes.
    view->_info = info ? info : ViewPetStatusInfo::create();
    view->createView();
    return view;
}

PetStatusView::~PetStatusView() {
    // The nodes are children of the layer, so destroying the view alone would leave them there. A
    // node already detached is skipped.
    for (Node* node : _nodes) {
        if (node->getParent()) node->removeFromParent();
    }
}

float PetStatusView::gaugePercent(const ViewPetStatusInfo* info) {
    if (!info) return 0;
    // Tested before the share is worked out, because the need is 0 at the top level.
    if (info->getLv() >= info->getMaxLv()) return kFull;
    return PetGrowStatusView::gaugePercent(static_cast<float>(info->getNextExp()),
                                           static_cast<float>(info->getExp()));
}

Node* PetStatusView::place(Node* node, float dx, float dy) {
    if (!node) return nullptr;
    // Offsets count from the panel's corner in UI coordinates and are converted to the engine's
    // own here. The node goes on the layer and into _nodes in one step, so the destructor finds
    // it.
    node->setPosition(Coord::UItoCCS(Vec2(_position.x + dx, _position.y + dy)));
    LayerManager::getInstance()->addChild(_layer, node);
    _nodes.pushBack(node);
    return node;
}

BitmapLabelEx* PetStatusView::addNumLabel(const std::string& text, float dx, float dy, const Color3B& colour, int align,
                                          int fontKind) {
    const std::string stem = fontKind == 2 ? kFont16 : kFont14;
    const float x = _position.x + dx, y = _position.y + dy;
    BitmapLabelEx* label =
        BitmapLabelEx::createV3(_layer, 0, x, y, text, 1.0f, stem + ".fnt", stem + ".png", Vec2(0, 1), true);
    if (!label) return nullptr;
    // The width is known only once the label exists, so right alignment moves it afterwards: at x
    // 148 a label 30 wide starts at 118.
    if (align == 2) label->setPositionUI(x - label->getWidth(), y);
    label->setColor(colour);
    _nodes.pushBack(label);
    return label;
}

void PetStatusView::createView() {
    if (GameSprite* bg = GameSprite::createWithSpriteFrameName(BACKGROUND)) {
        const Size size = bg->getContentSize();
        // The frame is stretched to 156 x 96 whatever its own size, so a 78 wide picture gets
        // scale 2. An empty size would divide by zero and keeps its scale.
        if (size.width > 0 && size.height > 0) {
            bg->setScaleX(156 / size.width);
            bg->setScaleY(96 / size.height);
        }
        bg->setAnchorPoint(Vec2(0, 1));
        place(bg, 0, 0);
    }
    const float x = _position.x, y = _position.y;
    if (StringLabelList* name = GraphicUtils::drawString(_layer, _info->getName(), x + 5, y + 7, COLOR_WHITE, 1, 16,
                                                         0, true)) {
        _nodes.pushBack(name);
    }
    const bool top = _info->getLv() >= _info->getMaxLv();
    // Measured first: the pair is centred on x + 111.
    _level = addNumLabel(std::to_string(_info->getLv()), 0, 30, top ? COLOR_LEVEL_ORANGE : COLOR_WHITE, 1, 2);
    _max = addNumLabel("/" + std::to_string(_info->getMaxLv()), 0, 31, COLOR_WHITE, 1, 1);
    const float wl = _level ? _level->getWidth() : 0, wm = _max ? _max->getWidth() : 0;
    // With widths 20 and 30 and x at 0, c is 111 - 25 = 86; the level covers 86 to 106 and the
    // maximum 106 to 136, which is centred on 111. A missing label counts as width 0.
    const float c = x + 111 - (wl + wm) / 2;
    if (_level) _level->setPositionUI(c, y + 30);
    if (_max) _max->setPositionUI(c + wl, y + 31);
    // What is still missing, not what was gathered: 50 of 150 prints "100".
    const std::string next = top ? MAX_TEXT : std::to_string(_info->getNextExp() - _info->getExp());
    _next = addNumLabel(next, 148, 56, COLOR_WHITE, 2, 1);
    // The bar is 140 wide and starts at 8, which leaves 8 on both sides of the 156 wide panel.
    if ((_gauge = UiUtils::createProgressBar(140, 14, ""))) {
        _gauge->SetPercent(gaugePercent(_info.get()));
        place(_gauge, 8, 74);
    }
}
