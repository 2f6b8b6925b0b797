/*
 * Draws small status panels by creating sprites, labels and an exp bar directly on a layer of
 * LayerManager, not under a common parent node. A panel's create runs init, which stores the point
 * and the records, and then createView, which hands a fixed layout table to drawCommon and adds
 * what only that panel shows. The table positions are UI offsets from the panel's point. Nodes put
 * on the layer are also recorded in _nodes, which the destructor uses to take them off again, so a
 * node left out of that list would stay on screen after the panel is gone.
 */
#include "rules/UnitStatusViews.h"

#include "base/CreateHelpers.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "rules/GameUtils.h"
#include "rules/ViewUnitStatusInfo.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/ProgressBar.h"
#include "ui/StringLabelList.h"
#include "ui/UiUtils.h"

using engine::Color3B;
using engine::Node;
using engine::Vec2;

namespace {
constexpr const char* kFont14 = "font/common_num14_font";
constexpr const char* kFont16 = "font/common_num16_font";
constexpr const char* kLevelTitle = "unit_status_lv.png";
constexpr float kLevelTitleW = 26, kLevelTitleH = 18;
constexpr float kElementSize = 24;
constexpr float kFull = 100;
constexpr float kExpBarW = 112, kExpBarH = 14;

// Needs a non-null record. Whatever is not HP, ATK or DEF falls to magic defence, so a further
// Stat value needs its own case here or it shows getMdef().
int statOf(const ViewUnitStatusInfo* info, int stat) {
    switch (stat) {
        case UnitStatusPanelView::HP: return info->getHp();
        case UnitStatusPanelView::ATK: return info->getAtk();
        case UnitStatusPanelView::DEF: return info->getDef();
        default: return info->getMdef();
    }
}
}  // namespace

const Color3B UnitStatusPanelView::COLOR_GREATER(10, 229, 94);
const Color3B UnitStatusPanelView::COLOR_EQUAL(255, 255, 255);
const Color3B UnitStatusPanelView::COLOR_SMALLER(255, 0, 0);
const Color3B UnitStatusPanelView::COLOR_MAX_LEVEL(255, 165, 0);

// The panel's own value comes first and the comparison second: (120, 100) gives green, (100, 120)
// red. Swapped arguments would swap the two colours.
Color3B UnitStatusPanelView::compareColor(int value, int compared) {
    if (value > compared) return COLOR_GREATER;
    if (value < compared) return COLOR_SMALLER;
    return COLOR_EQUAL;
}

UnitStatusPanelView::~UnitStatusPanelView() {
    for (Node* node : _nodes) {
        // A node may already have been detached elsewhere, so only those that still have a parent
        // are removed.
        if (node->getParent()) node->removeFromParent();
    }
}

// Has to succeed before anything is drawn: the place helpers read _layer, _x and _y, and
// drawCommon reads _info without a null test.
bool UnitStatusPanelView::init(int layer, float x, float y, ViewUnitStatusInfo* info, ViewUnitStatusInfo* compare) {
    if (!BaseView::init()) return false;
    _layer = layer;
    _x = x;
    _y = y;
    // An absent record draws as zeros rather than not at all.
    _info = info ? info : ViewUnitStatusInfo::create();
    // May stay null, which drawCommon takes as "no comparison".
    _compare = compare;
    return true;
}

// A null node is passed through without touching the layer or the list, so a failed creation needs
// no extra test by the caller. The offsets are added in UI coordinates, before the conversion to
// engine coordinates.
Node* UnitStatusPanelView::place(Node* node, float x, float y) {
    if (!node) return nullptr;
    node->setPosition(Coord::UItoCCS(Vec2(_x + x, _y + y)));
    LayerManager::getInstance()->addChild(_layer, node);
    _nodes.pushBack(node);
    return node;
}

Node* UnitStatusPanelView::placeFrame(const std::string& frame, float x, float y, float w, float h) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    const engine::Size size = sprite->getContentSize();
    // The scale is the wanted size over the picture's own: a 68 by 36 picture asked for as 34 by
    // 18 is scaled by 0.5 both ways. A picture without a size stays unscaled, as the division
    // would be by zero.
    if (size.width > 0 && size.height > 0) {
        sprite->setScaleX(w / size.width);
        sprite->setScaleY(h / size.height);
    }
    return place(sprite, x, y);
}

// The label gets its layer at creation and therefore skips place(); it is only recorded in _nodes.
// The font stem names both the table and the texture, so the two files must share it.
BitmapLabelEx* UnitStatusPanelView::placeNumber(int value, float x, float y, const char* font, bool rightAligned) {
    const std::string stem(font);
    BitmapLabelEx* label = BitmapLabelEx::createV3(_layer, 0, _x + x, _y + y, std::to_string(value), 1.0f,
                                                   stem + ".fnt", stem + ".png", Vec2(0, 1), true);
    if (!label) return nullptr;
    // The width is known only once the label exists, hence the second positioning: with x 94 and a
    // width of 20 the label starts at 74 and ends at 94.
    if (rightAligned) label->setPositionUI(_x + x - label->getWidth(), _y + y);
    _nodes.pushBack(label);
    return label;
}

void UnitStatusPanelView::drawCommon(const Layout& layout) {
    // The background goes on the layer before the parts that lie over it; place() passes no z
    // order, so the order of these calls matters.
    placeFrame(layout.frame, 0, 0, layout.frameW, layout.frameH);
    if (GameSprite* icon = GameUtils::getSmallElementIcon(_info->getElement(), kElementSize, kElementSize)) {
        icon->setAnchorPoint(Vec2(0, 1));
        place(icon, layout.elementX, layout.elementY);
    }
    placeFrame(kLevelTitle, layout.levelTitleX, layout.levelTitleY, kLevelTitleW, kLevelTitleH);
    // Kept for the createView methods, which read its width or set its colour after this call. It
    // is null when the label could not be made.
    _level = placeNumber(_info->getLv(), layout.levelX, layout.levelY, layout.levelFont, false);
    for (int stat = 0; stat < STAT_COUNT; ++stat) {
        // The index picks the row, the value and the slot in _stats alike, so layout rows must
        // stand in the order of Stat.
        const StatRow& row = layout.rows[stat];
        placeFrame(row.frame, row.tx, row.ty, row.w, row.h);
        BitmapLabelEx* number = placeNumber(statOf(_info.get(), stat), row.vx, row.vy, kFont14, true);
        if (!number) continue;
        number->setColor(_compare ? compareColor(statOf(_info.get(), stat), statOf(_compare.get(), stat))
                                  : COLOR_EQUAL);
        _stats[stat] = number;
    }
}

// ---------------------------------------------------------------- party panel

UnitSimpleStatusView* UnitSimpleStatusView::create(int layer, float x, float y, ViewUnitStatusInfo* info,
                                                   ViewUnitStatusInfo* compare) {
    auto* view = new UnitSimpleStatusView();
    const bool ok = view->init(layer, x, y, info, compare);
    // Runs only after a successful init, so a failed view has put nothing on the layer.
    if (ok) view->createView();
    return engine::autoreleasedIf(view, ok);
}

void UnitSimpleStatusView::createView() {
    // Values follow the fields of Layout: a 204 by 78 frame, the element at (9, 3), the level
    // title at (63, 5), the level number at (91, 5) and its font, then one row per Stat.
    static const Layout kLayout = {"unit_party_status.png",
                                   204, 78, 9, 3, 63, 5, 91, 5, kFont16,
                                   {{"unit_status_hp.png", 34, 18, 10, 30, 94, 31},
                                    {"unit_status_attack.png", 34, 20, 10, 55, 94, 56},
                                    {"unit_status_defense.png", 34, 20, 107, 30, 191, 31},
                                    {"unit_status_defense_m.png", 36, 20, 107, 55, 191, 56}}};
    drawCommon(kLayout);
    // The maximum starts where the level number ends: at x offset 91 with a level 20 wide it
    // begins at 111. Without a level label it begins at 91 itself.
    const float levelWidth = _level ? _level->getWidth() : 0;
    _maxLevel = BitmapLabelEx::createV3(_layer, 0, _x + kLayout.levelX + levelWidth, _y + 6,
                                        "/" + std::to_string(_info->getMaxLv()), 1.0f, std::string(kFont14) + ".fnt",
                                        std::string(kFont14) + ".png", Vec2(0, 1), true);
    if (_maxLevel) _nodes.pushBack(_maxLevel);
}

// ---------------------------------------------------------------- arms panel

UnitStatusAndExpBarView* UnitStatusAndExpBarView::create(int layer, float x, float y, ViewUnitStatusInfo* info,
                                                         ViewUnitStatusInfo* compare) {
    auto* view = new UnitStatusAndExpBarView();
    const bool ok = view->init(layer, x, y, info, compare);
    if (ok) view->createView();
    return engine::autoreleasedIf(view, ok);
}

float UnitStatusAndExpBarView::expPercent(const ViewUnitStatusInfo* info) {
    // The order of the tests matters: a missing record is empty, the maximum level is full
    // whatever the exp fields hold, and only a positive next exp reaches getPercent, as the whole
    // before the part. With next exp 200 and current exp 50 it is asked for 50 out of 200.
    if (!info) return 0;
    if (info->getLv() >= info->getMaxLv()) return kFull;
    // 0 or -1 means no exp row follows the level: nothing more to fill.
    if (info->getNextExp() <= 0) return kFull;
    return CommonUtils::getPercent(static_cast<float>(info->getNextExp()), static_cast<float>(info->getNowExp()));
}

void UnitStatusAndExpBarView::createView() {
    static const Layout kLayout = {"unit_weapon_status_bg.png",
                                   204, 102, 13, 2, 10, 28, 36, 29, kFont14,
                                   {{"unit_status_hp.png", 34, 18, 10, 53, 100, 54},
                                    {"unit_status_attack.png", 34, 20, 10, 78, 100, 80},
                                    {"unit_status_defense.png", 34, 20, 107, 53, 198, 54},
                                    {"unit_status_defense_m.png", 36, 20, 107, 78, 198, 80}}};
    drawCommon(kLayout);
    // The level's colour depends on its own maximum, never on the comparison record.
    if (_level) _level->setColor(_info->getLv() >= _info->getMaxLv() ? COLOR_MAX_LEVEL : COLOR_EQUAL);
    _name = GraphicUtils::drawString(_layer, _info->getName(), _x + 42, _y + 7, Color3B(255, 255, 255), 1, 14, 0, true);
    if (_name) _nodes.pushBack(_name);
    // Stored before the bar is made, so getExpPercent() answers even when there is no bar.
    _expPercent = expPercent(_info.get());
    _expBar = UiUtils::createProgressBar(kExpBarW, kExpBarH, "");
    if (_expBar) {
        _expBar->SetPercent(_expPercent);
        // Unlike the labels, the bar is created without a layer, so place() has to add and record
        // it.
        place(_expBar, 84, 31);
    }
}
