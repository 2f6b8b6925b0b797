/*
 * Draws a window panel for one arms on a layer and, for arms the player owns, adds the level, the
 * skill type icons and a "cost / limit" display. Drawing happens in two steps: ArmsView::init()
 * draws the window, thumbnail, name and dividing line, then SlotArmsView::create() runs the
 * derived createView() for the rest. After a skill is set or released, updateView() refreshes only
 * the icons and the current cost; the limit and the layout stay as first drawn. The destructors
 * take the nodes off the layer again.
 */
#include "summon/ArmsView.h"

#include "base/CreateHelpers.h"
#include "master/ArmsMst.h"
#include "master/PassiveSkillMst.h"
#include "player/UserArmsInfo.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitUtils.h"
#include "scene/GameScene.h"
#include "summon/ArmsSkillView.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
const Color3B kLineColour(92, 91, 77);
constexpr int kNameFontSize = 24;
// The thumbnail ends at 14 + 102 = 116, left of the name at 122, and at 6 + 102 = 108, inside the
// panel height of 112.
constexpr float kThumX = 14;
constexpr float kThumY = 6;
constexpr float kThumSize = 102;
// The cost's right edge and top, and the caption's top.
constexpr float kCostRight = 594;
constexpr float kCostTop = 74;
constexpr float kCaptionTop = 70;
constexpr float kCaptionGap = 4;

void takeOff(Node* node) {
    if (node && node->getParent()) node->removeFromParent();
}

}  // namespace

// ---------------------------------------------------------------- ArmsView

bool ArmsView::init(GameScene* scene, int layer, float x, float y, const ArmsMst* arms) {
    if (!BaseView::init()) return false;
    _scene = scene;
    _layer = layer;
    _x = x;
    _y = y;
    _arms = arms;
    // The qualified call keeps the override from running here. SlotArmsView::createView() does not
    // call the base version, so each half is drawn once.
    ArmsView::createView();
    return true;
}

// The nodes hang on the layer, not on the panel, and would stay there if only the references were
// released.
ArmsView::~ArmsView() {
    if (_window) {
        for (GameSprite* piece : _window->getPieces()) takeOff(piece);
    }
    for (auto& part : _parts) takeOff(part.get());
    for (auto& sprite : _thumbnail) takeOff(sprite.get());
    takeOff(_divLine);
}

void ArmsView::createView() {
    _window = GraphicUtils::drawSystemWindow(_layer, _x, _y, WIDTH, HEIGHT, false);
    if (_scene && _arms) {
        // Arms id 205 gives the key "11_205".
        const std::string key = std::string(CACHE_KEY) + "_" + std::to_string(_arms->getArmsID());
        for (GameSprite* sprite : GraphicUtils::drawArmsThumbnail(_scene, _layer, 0, _x + kThumX, _y + kThumY,
                                                                  kThumSize, kThumSize, 0, key, _arms))
            _thumbnail.emplace_back(sprite);
    }
    if (_arms)
        _name = keep(GraphicUtils::drawString(_layer, _arms->getName(), _x + 122, _y + 16, kWhite, 0, kNameFontSize,
                                              0, true));
    // Drawn once: a second drawing keeps the cached line.
    if (!(_divLine = getCacheSprite(CACHE_KEY, "div_line"))) {
        // 120 + 474 = 594, so the line ends at the same x as the cost display's right edge.
        _divLine = GraphicUtils::fillRect(_layer, _x + 120, _y + 56, 474, 2, kLineColour, 0, 255);
        if (_divLine) setCacheSprite(CACHE_KEY, "div_line", _divLine);
    }
}

// ---------------------------------------------------------------- SlotArmsView

const Color3B SlotArmsView::COST_AT_LIMIT(110, 230, 110);
const Color3B SlotArmsView::COST_BELOW_LIMIT(255, 255, 255);

SlotArmsView* SlotArmsView::create(GameScene* scene, int layer, float x, float y, UserArmsInfo* arms) {
    auto* view = new SlotArmsView();
    // The derived createView() needs this member. With null arms the master row is null too, and
    // only the window and the dividing line are drawn.
    view->_userArms = arms;
    const ArmsMst* row = arms ? ArmsMstList::shared()->getObject(arms->getArmsId()) : nullptr;
    if (!autoreleasedIf(view, view->init(scene, layer, x, y, row))) return nullptr;
    view->createView();
    return view;
}

SlotArmsView::~SlotArmsView() {
    // These nodes were not passed to keep(), so the base destructor does not know them; the icon
    // strip takes off its own sprites. The list type is spelled out because the pointers have
    // different types.
    for (Node* node : std::initializer_list<Node*>{_limit.get(), _slash.get(), _cost.get(), _costCaption.get(),
                                                   _slotCaption.get()})
        takeOff(node);
}

std::vector<int> SlotArmsView::getEquipSkillTypeList() const {
    return SummonerUnitUtils::getEquipSkillTypeListMaxFrame(1, _userArms.get());
}

void SlotArmsView::createView() {
    // Leaves the icons and labels null, which updateView() tests for, so calling it on such a
    // panel does nothing.
    if (!_userArms) return;
    // Uses the same rectangle as the thumbnail from the base drawing, so the two coincide.
    UnitUtils::setLvIconNoneBatch(_scene, _userArms->getUserArmsId(), _layer, _userArms->getArmsId(),
                                  _userArms->getLv(), _x + kThumX, _y + kThumY, kThumSize, kThumSize, true, true);
    if ((_slotCaption = GameSprite::createWithSpriteFrameName("c_label_yellow18_slot.png"))) {
        _slotCaption->setAnchorPoint(Vec2(0, 1));
        LayerManager::getInstance()->addSprite(_layer, _slotCaption.get(), _x + 122, _y + 69, 0);
    }
    _icons = ArmsEquipSkillIconView::create(_layer, _x + 202, _y + 68, getEquipSkillTypeList());

    // "cost / limit" right-aligned at the panel's edge; the current cost has
    // a limit's width of room, the caption stands left of that room.
    const int limit = _arms ? _arms->getCost() : 0;
    const float right = _x + kCostRight;
    const float top = _y + kCostTop;
    // Laid out from right to left, since each x needs the width of the label before it. With _x =
    // 0, a limit 20 wide and a slash 8 wide, the right edges are 594 for the limit, 574 for the
    // slash, 566 for the cost and 566 - 20 - 4 = 542 for the caption.
    _limit = BitmapLabelEx::createV3(_layer, 0, right, top, std::to_string(limit), 1.0f, NUM_FONT, NUM_TEXTURE,
                                     Vec2(1, 1), true);
    const float limitWidth = _limit ? _limit->getWidth() : 0;
    const float slashRight = right - limitWidth;
    _slash = BitmapLabelEx::createV3(_layer, 0, slashRight, top, "/", 1.0f, NUM_FONT, NUM_TEXTURE, Vec2(1, 1), true);
    const float costRight = slashRight - (_slash ? _slash->getWidth() : 0);
    // The "0" is a placeholder that updateView() replaces at the end of this method.
    _cost = BitmapLabelEx::createV3(_layer, 0, costRight, top, "0", 1.0f, NUM_FONT, NUM_TEXTURE, Vec2(1, 1), true);
    if ((_costCaption = GameSprite::createWithSpriteFrameName("c_label_yellow18_cost.png"))) {
        _costCaption->setAnchorPoint(Vec2(1, 1));
        LayerManager::getInstance()->addSprite(_layer, _costCaption.get(), costRight - limitWidth - kCaptionGap,
                                               _y + kCaptionTop, 0);
    }
    updateView();
}

void SlotArmsView::updateView() {
    if (_icons) _icons->updateIconTypeList(getEquipSkillTypeList());
    if (!_cost) return;
    const int cost = SummonerUnitUtils::getEquipSkillCost(_userArms.get());
    _cost->updateStringV3(std::to_string(cost));
    const int limit = _arms ? _arms->getCost() : 0;
    // Only an exact match gets the limit colour: with a limit of 5, a cost of 5 does and 4 does
    // not. Without a master row the limit counts as 0.
    _cost->setColor(cost == limit ? COST_AT_LIMIT : COST_BELOW_LIMIT);
}
