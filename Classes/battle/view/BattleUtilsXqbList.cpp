/*
 * Draws party combos as framed rows down a layer and returns where each row lies, with its member
 * thumbnails. A row is built from the top: name, then gauge and type icon or the catalogue block,
 * then explanation lines, then thumbnails. The explanation's height places the thumbnails, and
 * both heights size the window, so the window comes after them. Its width then decides whether the
 * thumbnails must close up, and the summed row steps become the scroll length.
 */
#include <string>
#include <vector>

#include "battle/view/BattleUtils.h"
#include "battle/view/XqbListExt.h"
#include "common/CommonUtils.h"
#include "constants/ColorPalette.h"
#include "master/ArmsMst.h"
#include "master/DefineMst.h"
#include "master/XQBMst.h"
#include "player/UserFontSetting.h"
#include "rules/GameUtils.h"
#include "scene/GameScene.h"
#include "ui/DrvString.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"
#include "ui/TouchObject.h"
#include "ui/WindowUtils.h"

using engine::Vec2;

namespace {

// Drawing order within a row: window 5, text, gauge and icons 10, thumbnails 11, hidden signs 15.
// The window is drawn after the rest, so it needs the lowest z to stay behind them.
constexpr int kZ = BattleUtils::XQB_LIST_Z;
constexpr int kThumZ = 11;
constexpr int kImproperZ = 15;
constexpr int kNameFontSize = 28;
constexpr int kExplainFontSize = 20;
constexpr int kAlignTopLeft = 1;
constexpr float kNameX = 22;
constexpr float kNameY = 14;
constexpr float kNameLineScale = 0.91f;
constexpr float kGaugeX = 461;
constexpr float kGaugeY = 7;
constexpr float kBarBackY = 27;
constexpr float kBarBackWidth = 100;
constexpr float kBarBackHeight = 14;
constexpr float kBarX = 465;
constexpr float kBarY = 30;
constexpr float kBarWidth = 93;
constexpr float kBarHeight = 8;
constexpr float kTypeIconX = 561;
constexpr float kExplainTop = 56;
constexpr float kExplainDividerRise = 10;
constexpr float kExplainDividerScale = 0.936f;
constexpr float kExplainIconX = 39;
constexpr float kExplainIconDrop = 10;
constexpr float kExplainTextX = 63;
constexpr float kExplainTextWidth = 535;
constexpr float kExplainTextHeight = 83;
constexpr int kExplainLineGap = 16;
constexpr int kThumStep = 97;
constexpr int kThumX = 16;
constexpr int kThumDrop = 45;
constexpr int kMemberUnit = 10;
constexpr int kMemberArms = 11;
constexpr float kWindowX = 10;
constexpr int kWindowCrop = 90;
constexpr int kWindowZ = 5;
constexpr int kWindowExtra = 51;
// A row's step exceeds its window's height by 67 - 51 = 16, which is the space left between two
// windows.
constexpr int kRowGap = 67;
constexpr int kNameAreaRight = 267;
constexpr int kTopRise = 8;
const char* const kBreak = "<br>";

int heightOf(const StringLabelList* label) { return label ? label->getStringHeight() : 0; }

// The second ","-field of the cost info; 0 without one.
int costOf(const XQBMst* combo) {
    // With "5,30" the cost is 30; the first field plays no part here.
    const std::vector<std::string> fields = CommonUtils::split(combo->getCostInfo(), ",");
    return fields.size() >= 2 ? _drv::stoi(fields[1]) : 0;
}

// The bar's length is the cost's share of the largest gauge: a cost of 25 with a largest gauge of
// 100 gives 93 * 25 / 100 = 23.25, and a cost above the largest stays at the full 93.
void drawCostGauge(int layer, float x, float w, const XQBMst* combo) {
    GraphicUtils::drawGameImage("c_label_yellow_17_consumptiongage.png", layer, false, x + kGaugeX, w + kGaugeY, kZ);
    // A table without the largest gauge shows an empty bar.
    const float percent = BattleUtils::getDispPercent(static_cast<float>(DefineMstList::shared()->getXQBMaxGauge()),
                                                      static_cast<float>(costOf(combo)));
    GraphicUtils::drawGameImage("unit_exp_line.png", layer, false, x + kGaugeX, w + kBarBackY, kBarBackWidth,
                                kBarBackHeight, kZ);
    GraphicUtils::drawGameImage("xqb_cost_bar_2.png", layer, false, x + kBarX, w + kBarY, kBarWidth * percent / 100,
                                kBarHeight, kZ);
}

void drawTypeIcon(int layer, float x, float w, const XQBMst* combo) {
    GameSprite* icon = BattleUtils::createXQBIcon(combo->getIconID());
    if (icon) LayerManager::getInstance()->addSprite(layer, icon, x + kTypeIconX, w + kGaugeY, kZ);
}

// The explanation lines from w + 56 down; their height with the gaps.
int drawExplanation(int layer, float x, float w, const XQBMst* combo) {
    const XQBExplainMst* explain = XQBExplainMstList::shared()->getObject(combo->getXqbID());
    if (!explain) return 0;
    // The face comes back on every way out, a skipped line's included.
    UserFontSetting::CSetting font(BattleUtils::XQB_EXPLAIN_FONT);
    int height = 0;
    const std::vector<std::string> lines = CommonUtils::split(explain->getExplainText2(), ",");
    for (size_t k = 0; k < lines.size(); ++k) {
        const BattleUtils::XqbExplainLine line = BattleUtils::readXqbExplainLine(lines[k]);
        const float y = w + kExplainTop + static_cast<float>(height);
        if (k > 0) GraphicUtils::drawWindowSmallLine(layer, x + kNameX, y - kExplainDividerRise, kZ, kExplainDividerScale);
        // The icon gets its final place after its anchor moves to the middle, so (x + 39, y + 10)
        // is its centre. A null icon leaves the text where it is.
        if (GameSprite* icon = BattleUtils::createSkillIcon(line.iconId, layer, kZ, x + kExplainIconX, y + kExplainIconDrop)) {
            icon->setAnchorPoint(Vec2(0.5f, 0.5f));
            icon->setPositionUI(x + kExplainIconX, y + kExplainIconDrop);
        }
        StringLabelList* text = GraphicUtils::drawString(layer, line.text, x + kExplainTextX, y, kExplainTextWidth,
                                                         kExplainTextHeight, COLOR_WHITE, kAlignTopLeft,
                                                         kExplainFontSize, 0, true, false, kZ);
        height += heightOf(text) + kExplainLineGap;
    }
    return height;
}

GameSprite* memberThum(int kind, int id, int appearanceA, int appearanceB) {
    if (kind == kMemberUnit) return GameUtils::createUnitXQBListThumWithFrame(id);
    if (kind == kMemberArms) {
        // An arms member's picture depends on the two appearance values as well as its id; a
        // missing image drops the member from the row.
        const ArmsImageMst* image = ArmsImageMstList::shared()->getObject(id, appearanceA, appearanceB);
        return image ? GameUtils::createSummonerListThumWithFrame(image) : nullptr;
    }
    return nullptr;  // no other kind has a picture
}

// A member's thumbnail and hidden sign in their slot of the row.
struct PlacedMember {
    // Index in the activation condition, not among the thumbnails drawn, so a skipped entry leaves
    // its place empty.
    size_t slot;
    GameSprite* thum;
    GameSprite* sign;
};

// The members' thumbnails in a row at ty, each with its hidden sign; the
// first one's height.
int drawMembers(GameScene* scene, int layer, float ty, int touchId, const XQBMst* combo, int appearanceA,
                int appearanceB, BattleUtils::frameInfo& info, std::vector<PlacedMember>& placed, size_t& slots) {
    int thumHeight = 0;
    bool first = true;
    const std::vector<std::string> members = CommonUtils::split(combo->getActivateCond(), ",");
    // Counts skipped entries too, since fitMembers() spreads the places and not just the pictures.
    slots = members.size();
    for (size_t j = 0; j < members.size(); ++j) {
        const std::vector<std::string> fields = CommonUtils::split(members[j], ":");
        if (fields.size() < 2) continue;
        const int kind = _drv::stoi(fields[0]);
        const int id = _drv::stoi(fields[1]);
        GameSprite* thum = memberThum(kind, id, appearanceA, appearanceB);
        if (!thum) continue;
        const float tx = static_cast<float>(static_cast<int>(j) * kThumStep + kThumX);
        LayerManager::getInstance()->addSprite(layer, thum, tx, ty, kThumZ);
        // Kind 11 and id 20 give "1120". If the same member is listed twice, the later thumbnail
        // stays under the key, though both are drawn.
        info.thums[std::to_string(kind) + std::to_string(id)] = thum;
        // The row's thumbnail height comes from the first member that has a picture, with its
        // scale applied; with no picture at all it is 0.
        if (first) thumHeight = static_cast<int>(thum->getContentSize().height * thum->getScaleY());
        first = false;
        GameSprite* sign = GameSprite::createWithSpriteFrameName(BattleUtils::XQB_IMPROPER_FRAME);
        if (sign) {
            // The sign shares the thumbnail's anchor and position so that it lies over it, and it
            // starts hidden. The scene gets it under the row's touch id and the member's id,
            // without the kind.
            sign->setAnchorPoint(thum->getAnchorPoint());
            LayerManager::getInstance()->addSprite(layer, sign, tx, ty, kImproperZ);
            sign->setVisible(false);
            if (scene) scene->setCacheSprite(std::to_string(touchId), std::to_string(id), sign);
        }
        placed.push_back({j, thum, sign});
    }
    return thumHeight;
}

// Members 97 apart while the last one ends inside the row's window, as far in
// from its right edge as the first starts from its left; a longer row (seven
// members) closes up evenly instead of running past the window.
void fitMembers(const std::vector<PlacedMember>& placed, size_t slots, float windowWidth) {
    // One slot would divide by zero below, and zero slots would wrap the unsigned slots - 1.
    if (slots < 2 || placed.empty() || windowWidth <= 0) return;
    const GameSprite* widest = placed.front().thum;
    for (const PlacedMember& m : placed)
        if (m.thum->getScaledWidth() > widest->getScaledWidth()) widest = m.thum;
    // A window 620 wide ends at 630, so right is 624. With thumbnails 90 wide the room is 624 - 16
    // - 90 = 518. Seven slots give a step of 86.3, below 97, so the row closes up and the last
    // thumbnail runs from 534 to 624; six slots give 103.6 and stay 97 apart.
    const float right = kWindowX + windowWidth - (kThumX - kWindowX);
    const float room = right - static_cast<float>(kThumX) - widest->getScaledWidth();
    const float step = room / static_cast<float>(slots - 1);
    if (step >= static_cast<float>(kThumStep)) return;
    for (const PlacedMember& m : placed) {
        const float tx = static_cast<float>(kThumX) + step * static_cast<float>(m.slot);
        // The height is read back from the thumbnail, so the move is sideways only and the sign
        // stays on its thumbnail.
        const float ty = m.thum->getPositionUI().y;
        m.thum->setPositionUI(tx, ty);
        if (m.sign) m.sign->setPositionUI(tx, ty);
    }
}

}  // namespace

// For example "12:Attack up" gives icon 12 with the text "Attack up", while "Attack up" alone is
// all text with icon 0.
BattleUtils::XqbExplainLine BattleUtils::readXqbExplainLine(const std::string& line) {
    XqbExplainLine out;
    const std::vector<std::string> fields = CommonUtils::split(line, ":");
    if (fields.size() < 2) {
        out.text = line;
        return out;
    }
    out.text = fields[1];
    // The break is taken to lead the field: four characters go from the front before the number is
    // read, so "<br>7" gives 7.
    const std::string& icon = fields[0];
    // "<br>" without digits after it reads as no icon.
    out.iconId = icon.find(kBreak) != std::string::npos ? _drv::stoi(icon.substr(std::min<size_t>(4, icon.size())))
                                                        : _drv::stoi(icon);
    return out;
}

std::vector<BattleUtils::frameInfo> BattleUtils::drawXQBList(const std::vector<XQBMst*>& combos, GameScene* scene,
                                                             int appearanceA, int appearanceB, float x, float y,
                                                             int layer, int scrollLayer, const LayoutCache* clipCache,
                                                             const LayoutCache* barCache, const LayoutCache* areaCache,
                                                             int touchIdBase, const XqbListExt* ext) {
    std::vector<frameInfo> rows;
    LayerManager* layers = LayerManager::getInstance();
    if (GameLayer* list = layers->get(layer)) list->setVisible(true);
    // Distance from y to the next row's top, and after the loop the scroll length, the gap below
    // the last row included.
    int running = 0;
    for (size_t i = 0; i < combos.size(); ++i) {
        const XQBMst* combo = combos[i];
        // A null combo takes no space and no entry in the result, but its touch id is passed over.
        // For combo, null, combo and base 100 the ids are 100 and 102 while the result has two
        // entries.
        if (!combo) continue;
        const int touchId = touchIdBase + static_cast<int>(i);
        const float w = y + static_cast<float>(running);
        StringLabelList* name = GraphicUtils::drawString(layer, combo->getXqbName(), x + kNameX, w + kNameY,
                                                         COLOR_WHITE, kAlignTopLeft, kNameFontSize, 0, false);
        // Above the row's window, which is drawn after it.
        if (name) name->setLocalZOrder(kZ);
        GraphicUtils::drawWindowLine(layer, x + kNameX, w + kNameY + static_cast<float>(heightOf(name)), kZ,
                                     kNameLineScale);
        if (ext && ext->isCatalog()) {
            ext->drawCatalog(layer, x + kGaugeX, w + kGaugeY, combo, kZ);
        } else {
            drawCostGauge(layer, x, w, combo);
            drawTypeIcon(layer, x, w, combo);
        }
        const int explainHeight = drawExplanation(layer, x, w, combo);
        frameInfo info;
        std::vector<PlacedMember> placed;
        size_t slots = 0;
        const int thumHeight = drawMembers(scene, layer, w + static_cast<float>(explainHeight + kThumDrop), touchId,
                                           combo, appearanceA, appearanceB, info, placed, slots);
        // An explanation of 92 and thumbnails of 90 give a window 92 + 90 + 51 = 233 high, and the
        // next row starts 92 + 90 + 67 = 249 below this one.
        const int height = explainHeight + thumHeight + kWindowExtra;
        const float width = WindowUtils::drawWindowXqb(scene, layer, kWindowX, w, static_cast<float>(height),
                                                       kWindowCrop, "", kWindowZ, false);
        // Has to wait for the width that drawWindowXqb() returns, so thumbnails already on the
        // layer are moved afterwards.
        fitMembers(placed, slots, width);
        TouchObject::setTouchPoint(layer, x, w, width, static_cast<float>(height), touchId);
        info.nameRightX = static_cast<int>(x) + kNameAreaRight;
        info.top = static_cast<int>(w) - kTopRise;
        info.x = static_cast<int>(x);
        info.y = static_cast<int>(w);
        info.width = static_cast<int>(width);
        info.height = height;
        rows.push_back(std::move(info));
        running += explainHeight + thumHeight + kRowGap;
    }
    // If one of the three areas is missing, the rows are still drawn and returned, but the layer
    // is not made to scroll.
    if (clipCache && barCache && areaCache) {
        LayerScrollCreater::Type type;
        type.kind = LayerScrollCreater::Type::TOP_AND_BOTTOM_SHADOW;
        LayerScrollCreater::CreateLayerScroll(layers->get(layer), layers->get(scrollLayer), areaCache->rect,
                                              barCache->rect, clipCache->rect, running, type);
    }
    return rows;
}
