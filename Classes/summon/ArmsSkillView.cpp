/*
 * Draws arms skill rows and a strip of skill type icons straight onto a LayerManager layer.
 * ArmsSkillView::init() stores position and skill and runs createView(), which takes the previous
 * drawing off, draws the common parts and calls the derived createButton(). Nodes passed through
 * keep() are dropped and remade on a redraw; buttons, the description and the equip row's labels
 * and thumbnail are held elsewhere and are moved or redrawn separately. The buttons change no data
 * themselves: they dispatch a message with the skill id, and updateView() reads the player's state
 * again. The pop-up row bypasses createView() and draws its own layout.
 */
#include "summon/ArmsSkillView.h"

#include "base/CreateHelpers.h"
#include "constants/ViewMessages.h"
#include "master/ArmsMst.h"
#include "master/PassiveSkillMst.h"
#include "player/UnitStatusInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserSummonerInfo.h"
#include "rules/ExplainView.h"
#include "rules/SkillUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
const Color3B kLineColour(92, 91, 77);
// Half of this is also subtracted from the icon's centre line to place the names.
constexpr int kNameFontSize = 24;
constexpr int kLeftAlign = 0;
constexpr float kWidth = 604;

// Returns null when the frame yields no sprite. Callers store the result unchecked, so later uses
// test the pointer.
GameSprite* frameOnLayer(int layer, const std::string& frame, float x, float y, const Vec2& anchor, int z = 0) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    LayerManager::getInstance()->addSprite(layer, sprite, x, y, z);
    return sprite;
}

StringLabelList* textOnLayer(int layer, const std::string& text, float x, float y, int align, int size) {
    return GraphicUtils::drawString(layer, text, x, y, kWhite, align, size, 0, true);
}

}  // namespace

// ---------------------------------------------------------------- ArmsSkillView

bool ArmsSkillView::init(int layer, float x, float y, ArmsSkillMst* skill) {
    if (!BaseView::init()) return false;
    _layer = layer;
    _x = x;
    _y = y;
    _skill = skill;
    // The virtual createButton() runs inside this call, so a derived create() has to set whatever
    // its createButton() reads before init(), and draw afterwards whatever depends on members set
    // later.
    createView();
    return true;
}

// The nodes are children of the layer, not of this view, so they have to be taken off by hand. The
// description label is not in _parts and is dropped on its own.
ArmsSkillView::~ArmsSkillView() {
    dropRow();
    if (_desc) drop(_desc->getLabel());
}

// The text is built from _skill on the first call only. Later calls ignore w and h and shift the
// existing box.
void ArmsSkillView::placeDesc(float x, float y, float w, float h) {
    if (_desc) {
        _desc->updateView(x, y);
        return;
    }
    _desc = ExplainView::create(_layer, x, y, w, h, SkillUtils::getArmsSkillInfoList(_skill.get()), 0,
                                DESC_FONT_SIZE);
}

// The number is already in _parts on return, so callers only store the pointer. Font and texture
// are chosen by the same flag because they belong together.
BitmapLabelEx* ArmsSkillView::numberOnLayer(const std::string& text, float x, float y, float scale,
                                            const Vec2& anchor, bool large) {
    return keep(BitmapLabelEx::createV3(_layer, 0, x, y, text, scale, large ? NUM32_FONT : NUM18_FONT,
                                        large ? NUM32_TEXTURE : NUM18_TEXTURE, anchor, true));
}

// A node the layer has already let go has no parent and is skipped, so repeated calls are
// harmless.
void ArmsSkillView::drop(Node* node) {
    if (node && node->getParent()) node->removeFromParent();
}

// Window pieces are not in _parts and need their own loop. Members such as _icon and _name still
// hold their nodes afterwards; createView() resets them.
void ArmsSkillView::dropRow() {
    if (_window) {
        for (GameSprite* piece : _window->getPieces()) drop(piece);
    }
    for (auto& part : _parts) drop(part.get());
    _parts.clear();
}

// Entries of _parts need no null test because keep() refuses null. EquipArmsSkillView extends this
// for its labels, thumbnail and button.
void ArmsSkillView::setVisible(bool visible) {
    BaseView::setVisible(visible);
    if (_window) {
        for (GameSprite* piece : _window->getPieces()) piece->setVisible(visible);
    }
    for (auto& part : _parts) part->setVisible(visible);
    if (_desc && _desc->getLabel()) _desc->getLabel()->setVisible(visible);
}

// The common parts are made anew rather than shifted, so pointers taken earlier from getters such
// as getIcon() have to be fetched again after a move.
void ArmsSkillView::updatePos(float x, float y) {
    _x = x;
    _y = y;
    createView();
}

void ArmsSkillView::createView() {
    // Has to come first: the new nodes are appended to _parts, and the old window is reachable
    // only until _window is replaced.
    dropRow();
    _window = GraphicUtils::drawSystemWindow(_layer, _x, _y, kWidth, getViewHeight(), false);
    // Comes before the skill test, so a row without a skill still gets its button and every
    // override must cope with a null _skill.
    createButton();
    // Cleared so that the getters return null for a row without a skill instead of nodes already
    // off the layer.
    _icon.reset();
    _name.reset();
    _cost.reset();
    if (!_skill) return;
    if ((_icon = keep(SummonerUnitUtils::getArmsSkillIcon(_skill.get())))) {
        _icon->setAnchorPoint(Vec2(0.5f, 0.5f));
        LayerManager::getInstance()->addSprite(_layer, _icon.get(), _x + 28, _y + 28, 0);
    }
    // At size 24 the top is _y + 28 - 12 = _y + 16, which centres the name on the icon's line at
    // _y + 28.
    _name = keep(textOnLayer(_layer, _skill->getArmsSkillName(), _x + 50, _y + 28 - kNameFontSize / 2.0f, kLeftAlign,
                        kNameFontSize));
    keep(frameOnLayer(_layer, "c_label_yellow18_cost.png", _x + 404, _y + 18, Vec2(0, 1)));
    // The number shown as the cost is the skill's sort value.
    _cost = numberOnLayer(std::to_string(_skill->getSortValue()), _x + 464, _y + 33, 1.0f, Vec2(0, 0.5f), false);
    keep(GraphicUtils::fillRect(_layer, _x + 16, _y + 50, 480, 2, kLineColour, 0, 255));
    // The box spans _y + 60 to _y + 100, inside the row's height of 112.
    placeDesc(_x + 16, _y + 60, 476, 40);
}

// ---------------------------------------------------------------- LearnArmsSkillView

const Color3B LearnArmsSkillView::LABEL_ON(205, 200, 8);
const Color3B LearnArmsSkillView::PRICE_ON(225, 255, 255);
const Color3B LearnArmsSkillView::OFF(128, 128, 128);

LearnArmsSkillView* LearnArmsSkillView::create(int layer, float x, float y, UserSummonerInfo* summoner,
                                               ArmsSkillMst* skill) {
    auto* view = new LearnArmsSkillView();
    view->_summoner = summoner;
    if (!autoreleasedIf(view, view->init(layer, x, y, skill))) return nullptr;
    // createButton() leaves the row enabled during init(), so the state that follows from the
    // summoner's points is applied before the view is handed out.
    view->updateView();
    return view;
}

LearnArmsSkillView::~LearnArmsSkillView() = default;

// Runs on every redraw. The button is made once and then only moved, while the label and the price
// went with dropRow() and are made again.
void LearnArmsSkillView::createButton() {
    if (!_button) {
        // Captured by value: the button keeps sending the id of the skill the row had when the
        // button was made, or 0 without one.
        const int id = _skill ? _skill->getArmsSkillID() : 0;
        _button = SpriteButton::createWithSpriteFrameName(_layer, _x + 500, _y + 8, "btn_square_middle1.png",
                                                          "btn_square_middle2.png", [this, id] {
                                                              dispatchEvent(VIEW_MSG_LEARN_ARMS_SKILL,
                                                                            std::to_string(id));
                                                          });
        if (_button) setCacheSpriteButton(CACHE_KEY, "learn_btn", _button);
    } else {
        _button->updatePosition(_x + 500, _y + 8);
    }
    _needEp = keep(frameOnLayer(_layer, "c_label_yellow17_necessaryep.png", _x + 549, _y + 45, Vec2(0.5f, 0.5f)));
    const int price = _skill ? _skill->getArmsValue1() : 0;
    _price = numberOnLayer(std::to_string(price), _x + 549, _y + 69, 0.5f, Vec2(0.5f, 0.5f), true);
    setButtonEnable(true);
}

void LearnArmsSkillView::updateView() {
    // A missing summoner counts as 0 points, which still enables a skill priced 0. At a price of
    // 30, 30 points enable the button and 29 do not; without a skill it is disabled.
    const int ep = _summoner ? UserPointInfoList::shared()->getSP(_summoner->getSummonerID()) : 0;
    setButtonEnable(_skill && ep >= _skill->getArmsValue1());
}

void LearnArmsSkillView::setButtonEnable(bool on) {
    if (_button) _button->setIsEnable(on);
    if (_needEp) _needEp->setColor(on ? LABEL_ON : OFF);
    // Remembered separately so the colour can be read even when no price label was made.
    _priceColour = on ? PRICE_ON : OFF;
    if (_price) _price->setColor(_priceColour);
}

// ---------------------------------------------------------------- EquipArmsSkillView

const Color3B EquipArmsSkillView::LABEL_ON(255, 255, 255);
const Color3B EquipArmsSkillView::LABEL_OFF(128, 128, 128);

EquipArmsSkillView* EquipArmsSkillView::create(GameScene* scene, int layer, float x, float y,
                                               UserArmsInfo* editedArms, ArmsSkillMst* skill,
                                               UserArmsInfo* shownArms) {
    auto* view = new EquipArmsSkillView();
    // createButton() runs in here while _scene, _edited and _shown are still null, so it uses only
    // position and skill. Everything that depends on the arms waits for drawOwnPart().
    if (!autoreleasedIf(view, view->init(layer, x, y, skill))) return nullptr;
    view->_scene = scene;
    view->_edited = editedArms;
    view->_shown = shownArms;
    view->drawOwnPart();
    return view;
}

// These sprites never go through keep(), so the base destructor would not find them.
EquipArmsSkillView::~EquipArmsSkillView() {
    removeThumbnail();
    drop(_equip.get());
    drop(_remove.get());
}

void EquipArmsSkillView::createButton() {
    if (_button) {
        _button->updatePosition(_x + 500, _y + 8);
        return;
    }
    const int id = _skill ? _skill->getArmsSkillID() : 0;
    _button = SpriteButton::createWithSpriteFrameName(_layer, _x + 500, _y + 8, "btn_square_middle1.png",
                                                      "btn_square_middle2.png", [this, id] {
                                                          dispatchEvent(VIEW_MSG_EQUIP_ARMS_SKILL, std::to_string(id));
                                                      });
    if (_button) setCacheSpriteButton(CACHE_KEY, "set_btn", _button);
}

void EquipArmsSkillView::updatePos(float x, float y) {
    // Also moves the button, through createButton(). The labels stay 49 right of and 49 below the
    // button's position: 500 + 49 = 549 and 8 + 49 = 57.
    ArmsSkillView::updatePos(x, y);
    for (GameSprite* label : {_equip.get(), _remove.get()}) {
        if (label) label->setPositionUI(x + 549, y + 57);
    }
    // The list is empty while the row is hidden, so a move does not bring a hidden thumbnail back.
    if (!_thumbnail.empty()) drawThumbnail();
}

void EquipArmsSkillView::drawOwnPart() {
    const Vec2 centre(0.5f, 0.5f);
    _equip = frameOnLayer(_layer, "btn_square_middle_label_set.png", _x + 549, _y + 57, centre, LABEL_Z);
    _remove = frameOnLayer(_layer, "btn_square_sub_label_remove.png", _x + 549, _y + 57, centre, LABEL_Z);
    for (GameSprite* label : {_equip.get(), _remove.get()}) {
        if (label) label->setVisible(false);
    }
    // Needed before updateView(), which draws the thumbnail only when _shown changes and would
    // miss the arms passed to create().
    if (_shown) drawThumbnail();
    updateView();
}

void EquipArmsSkillView::removeThumbnail() {
    for (auto& sprite : _thumbnail) drop(sprite.get());
    _thumbnail.clear();
}

// Removes the old sprites before any test, so with no shown arms it acts as a plain removal.
// updateView() relies on this after resetting _shown.
void EquipArmsSkillView::drawThumbnail() {
    removeThumbnail();
    if (!_shown || !_scene) return;
    // Skill 12 on arms 7 gives "12_7", so rows showing the same arms for different skills use
    // different keys.
    const std::string key = std::to_string(_skill ? _skill->getArmsSkillID() : 0) + "_" + _shown->getUserArmsId();
    const ArmsMst* arms = ArmsMstList::shared()->getObject(_shown->getArmsId());
    for (GameSprite* sprite : GraphicUtils::drawArmsThumbnail(_scene, _layer, 0, _x + 498, _y + 6, 98, 98, 0, key,
                                                              arms))
        _thumbnail.emplace_back(sprite);
}

// Derives _shown from the edited arms: a set skill makes it the edited arms, a released one clears
// it, and another arms that holds the skill is left in place.
void EquipArmsSkillView::updateView() {
    const bool set = SummonerUnitUtils::isEquipedSkill(1, _edited.get(), _skill.get());
    // Only for the comparison below. It must not be dereferenced there, since _shown may have
    // given up its reference by then.
    UserArmsInfo* before = _shown.get();
    if (set) {
        if (_equip) _equip->setVisible(false);
        if (_remove) _remove->setVisible(false);
        _shown = _edited;
    } else {
        if (_equip) _equip->setVisible(true);
        if (_remove) _remove->setVisible(false);
        if (_shown.get() == _edited.get()) _shown.reset();
    }
    if (_shown.get() != before) drawThumbnail();
    // Hidden under the edited arms' thumbnail the button keeps its touch.
    if (_button) _button->setIsVisible(!_shown);
    if (!set) {
        if (_button) _button->setIsEnable(true);
        int reason = 0;
        // The result only colours the labels. The button stays enabled, so a touch on a greyed row
        // still raises the message, and the reason is not used.
        const bool possible = _skill && SummonerUnitUtils::isPossibleEquipArmsSkill(_edited.get(), _skill.get(), reason);
        for (GameSprite* label : {_equip.get(), _remove.get()}) {
            if (label) label->setColor(possible ? LABEL_ON : LABEL_OFF);
        }
    }
}

void EquipArmsSkillView::setVisible(bool visible) {
    ArmsSkillView::setVisible(visible);
    if (visible) {
        // Hiding removed the sprites but left _shown set, so updateView() alone would see no
        // change and draw nothing.
        drawThumbnail();
        updateView();
    } else {
        removeThumbnail();
        for (GameSprite* label : {_equip.get(), _remove.get()}) {
            if (label) label->setVisible(false);
        }
        if (_button) _button->setIsVisible(false);
    }
}

// ---------------------------------------------------------------- AquirableArmsSkillView

AquirableArmsSkillView* AquirableArmsSkillView::create(int layer, float x, float y, UnitStatusInfo* status,
                                                       const ArmsMst* arms, ArmsSkillMst* skill) {
    auto* view = new AquirableArmsSkillView();
    // Calls the BaseView version to skip ArmsSkillView::init(), whose createView() would draw the
    // window and the standard layout.
    if (!autoreleasedIf(view, view->BaseView::init())) return nullptr;
    view->_layer = layer;
    view->_x = x;
    view->_y = y;
    view->_skill = skill;
    view->_status = status;
    view->_arms = arms;
    view->drawRow();
    return view;
}

AquirableArmsSkillView::~AquirableArmsSkillView() = default;

// The order decides: learned wins over the other tests, and a reinforcement status never gives
// Locked. A missing status reads as NotLearned.
AquirableArmsSkillView::State AquirableArmsSkillView::stateOf(const UnitStatusInfo* status, int skillId) {
    if (!status) return State::NotLearned;
    if (status->isMasterArmsSkill(skillId)) return State::Learned;
    if (status->isMasterableArmsSkill(skillId) || status->isReinforcement()) return State::NotLearned;
    return State::Locked;
}

void AquirableArmsSkillView::drawRow() {
    if (!_skill) return;
    if (GameSprite* icon = keep(SummonerUnitUtils::getArmsSkillIcon(_skill.get()))) {
        icon->setAnchorPoint(Vec2(0.5f, 0.5f));
        LayerManager::getInstance()->addSprite(_layer, icon, _x + 36, _y + 28, 0);
    }
    keep(textOnLayer(_layer, _skill->getArmsSkillName(), _x + 58, _y + 28 - kNameFontSize / 2.0f, kLeftAlign,
                     kNameFontSize));
    const int id = _skill->getArmsSkillID();
    _state = stateOf(_status.get(), id);
    const Vec2 centre(0.5f, 0.5f);
    switch (_state) {
    case State::Learned: _aquire = frameOnLayer(_layer, LEARNED_FRAME, _x + 460, _y + 28, centre); break;
    case State::NotLearned: _aquire = frameOnLayer(_layer, NOT_LEARNED_FRAME, _x + 460, _y + 28, centre); break;
    // The caption sits 18 further left than in the other cases, 442 instead of 460, to leave room
    // for the level number that starts at 488. Without arms the level shows as 0.
    case State::Locked:
        _aquire = frameOnLayer(_layer, RELEASE_LV_FRAME, _x + 442, _y + 28, centre);
        _level = numberOnLayer(std::to_string(_arms ? _arms->getMasterableSkillLv(id) : 0), _x + 488, _y + 28, 0.6f,
                               Vec2(0, 0.5f), true);
        break;
    }
    // Covers the sprite from whichever case ran; _level was already kept by numberOnLayer().
    keep(_aquire.get());
    keep(GraphicUtils::fillRect(_layer, _x + 24, _y + 50, 492, 2, kLineColour, 0, 255));
    placeDesc(_x + 26, _y + 60, 488, 40);
    keep(GraphicUtils::fillRect(_layer, _x + 24, _y + 112, 492, 1, kLineColour, 0, 255));
}

// ---------------------------------------------------------------- ArmsEquipSkillIconView

ArmsEquipSkillIconView* ArmsEquipSkillIconView::create(int layer, float x, float y,
                                                       const std::vector<int>& iconTypes) {
    auto* view = new ArmsEquipSkillIconView();
    if (!autoreleasedIf(view, view->init())) return nullptr;
    view->_layer = layer;
    view->_origin = Vec2(x, y);
    view->_iconTypes = iconTypes;
    view->createView();
    return view;
}

ArmsEquipSkillIconView::~ArmsEquipSkillIconView() { clearIcons(); }

void ArmsEquipSkillIconView::clearIcons() {
    for (auto& icon : _icons) {
        if (icon && icon->getParent()) icon->removeFromParent();
    }
    _icons.clear();
}

// Appends to _icons, so the list must be empty on entry. Types {3, 0, 5} starting at x 100 put
// icons at 100 and 164 and leave entry 1 null, so indices keep matching the type list.
void ArmsEquipSkillIconView::createView() {
    for (size_t i = 0; i < _iconTypes.size(); ++i) {
        GameSprite* icon = _iconTypes[i] != 0 ? SummonerUnitUtils::getArmsSkillIcon(_iconTypes[i]) : nullptr;
        if (icon) {
            icon->setAnchorPoint(Vec2(0, 1));
            LayerManager::getInstance()->addSprite(_layer, icon, _origin.x + ICON_STEP * static_cast<float>(i),
                                                   _origin.y, 0);
        }
        _icons.emplace_back(icon);
    }
}

// Rebuilds the whole strip even for an unchanged list, so icon pointers taken earlier have to be
// fetched again.
void ArmsEquipSkillIconView::updateIconTypeList(const std::vector<int>& iconTypes) {
    clearIcons();
    _iconTypes = iconTypes;
    createView();
}
