/*
 * Builds and updates three pieces of the arena's screen: the group of battle card buttons, a
 * deck's text panel and the picture of the final result. An object comes autoreleased from create
 * and is usable once its Init has returned true, since Init makes the buttons, labels or textures
 * that the other methods work on. Places are worked out in UI points, y down, and turned into node
 * coordinates with Coord::UItoCCS where a panel sets its own position. Later calls reuse what Init
 * made: the buttons move by stored offsets, the labels take new text and are placed again, and the
 * result picture swaps between textures already loaded.
 */
#include "town/cardarena/CardArenaPanels.h"

#include <algorithm>
#include <cstdio>

#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/TextManager.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCheck.h"

using engine::Vec2;

// ---------------------------------------------------------------- buttons

BattleCardSelectionBtnGroup* BattleCardSelectionBtnGroup::create() {
    auto* group = new BattleCardSelectionBtnGroup();
    group->autorelease();
    return group;
}

// The x of the buttons comes from the screen's width and not from the given position; only
// position.y reaches SelectionButtonPlaces. A false return can leave the first buttons made and
// the rest null, which is why the other methods test the pointers.
bool BattleCardSelectionBtnGroup::Init(int layer, const Vec2& position) {
    setPosition(position);
    const int tags[3] = {TAG_BATTLE, TAG_CANCEL, TAG_QB};
    for (int i = 0; i < 3; ++i) {
        _buttons[i] = SpriteButton::createWithSpriteFrameName(layer, position.x, position.y, tags[i],
                                                              "btn_large1.png", "btn_large2.png");
        if (!_buttons[i]) return false;
        // Narrowed so that the pair below the raised card stands clear of
        // the player's name and wins at the left.
        _buttons[i]->fitWidth(BUTTON_WIDTH);
    }
    // Measured after fitWidth, so the places follow the size a button is shown at and not the raw
    // picture's. The first button stands for the three, as they share the same pictures.
    const GameSprite* normal = _buttons[0]->getNormalSprite();
    const engine::Size size(normal->getScaledWidth(), normal->getScaledHeight());
    const auto places = CardArenaUtil::SelectionButtonPlaces(CardArenaUtil::Screen::current(), size.width,
                                                             size.height, position.y);
    const Vec2 at[3] = {places.battle, places.second, places.qb};
    for (int i = 0; i < 3; ++i) {
        // Kept relative to the group, so that UpdatePosition can move the buttons without asking
        // for the screen again. With buttons 80 high the y offsets are 0, 0 and 80: the QB button
        // sits one height further down than the pair.
        _offsets[i] = Vec2(at[i].x - position.x, at[i].y - position.y);
        _buttons[i]->updatePosition(at[i].x, at[i].y);
    }
    return true;
}

SpriteButton* BattleCardSelectionBtnGroup::GetButton(int i) const {
    return i >= 0 && i < 3 ? _buttons[i].get() : nullptr;
}

// Keeps the layout Init worked out: a change of the group's x shifts the buttons by the same
// amount and does not centre them again.
void BattleCardSelectionBtnGroup::UpdatePosition(const Vec2& position) {
    setPosition(position);
    for (int i = 0; i < 3; ++i) {
        if (_buttons[i]) _buttons[i]->updatePosition(position.x + _offsets[i].x, position.y + _offsets[i].y);
    }
}

void BattleCardSelectionBtnGroup::ActiveBtn(SpriteButton* button) {
    if (!button) return;
    button->setVisible(true);
    button->setIsVisible(true);
    button->setIsEnable(true);
}

void BattleCardSelectionBtnGroup::UnactiveBtn(SpriteButton* button) {
    if (!button) return;
    // The node's own flag alone leaves its pictures on the layer.
    button->setVisible(false);
    button->setIsVisible(false);
    button->setIsEnable(false);
}

// Switches the three on first and then takes QB away, so the outcome does not depend on what an
// earlier ShowBtns or HideBtns left behind.
void BattleCardSelectionBtnGroup::ShowBtns(bool showQB) {
    for (auto& button : _buttons) ActiveBtn(button.get());
    if (!showQB) UnactiveBtn(_buttons[2].get());
}

void BattleCardSelectionBtnGroup::HideBtns() {
    for (auto& button : _buttons) UnactiveBtn(button.get());
}

// ---------------------------------------------------------------- deck panel

CardDeckInfoUI* CardDeckInfoUI::create() {
    auto* panel = new CardDeckInfoUI();
    panel->autorelease();
    return panel;
}

std::string CardDeckInfoUI::MakeStringWin(int points) {
    // The longest int has 11 characters with its sign, so the text needs at most 18 bytes with its
    // end mark.
    char text[32];
    std::snprintf(text, sizeof text, "Win : %d", points);
    return text;
}

std::string CardDeckInfoUI::MakeStringBC(int crystals) {
    char text[32];
    std::snprintf(text, sizeof text, "BC : %d", crystals);
    return text;
}

// Both panels once read the player's name, the computer's too.
std::string CardDeckInfoUI::MakeStringName(CardArenaUtil::DECK_OWNER owner) {
    TextManager* texts = TextManager::shared();
    // Any owner but the computer, DECK_OWNER_NONE included, gets the player's name.
    if (owner != CardArenaUtil::DECK_OWNER_COM) return texts->getText(PLAYER_NAME_KEY);
    const std::string name = texts->getText(COM_NAME_KEY);
    return name.empty() ? texts->getText(COM_NAME_FALLBACK_KEY) : name;
}

// Needs the score only for the first texts: the pointer is not kept, so later changes show after
// UpdateBattleResult has been called with the score.
bool CardDeckInfoUI::Init(int layer, const Vec2& position, const CardArenaUtil::CardDeckParam* param,
                          CardArenaUtil::DECK_OWNER owner) {
    if (!param) return false;
    setAnchorPoint(Vec2(0.0f, 1.0f));
    setPosition(Coord::UItoCCS(position));
    const std::string name = MakeStringName(owner);
    _labels[0] = StringLabel::init(name, 0, 0, engine::Color3B(255, 255, 255), 1, 24);
    _labels[1] = StringLabel::init(MakeStringWin(param->points), 0, 24, engine::Color3B(255, 0, 0), 4, 24);
    _labels[2] = StringLabel::init(MakeStringBC(param->battleCrystals), 200, 24, engine::Color3B(0, 0, 255), 4, 24);
    // The crystal count lies under the card in its round and under the QB
    // button, as the table places them; it shows between rounds.
    if (_labels[2]) _labels[2]->addLayoutMarks(layout_marks::ON_PURPOSE);
    // The three labels are made before this loop because placeLabel reads the height of label 0 to
    // place the other two.
    for (int i = 0; i < 3; ++i) {
        if (!_labels[i]) return false;
        placeLabel(i);
        addChild(_labels[i].get());
    }
    if (GameLayer* target = LayerManager::getInstance()->get(layer)) target->addChild(this);
    return true;
}

// A label's place is the panel's own (from its top-left corner, y down), not
// the screen's it was made with: it goes with the panel. Its alignment sets
// where its centre lies, so a new text is placed again.
// The numbers' row is centred on its line: set 24 below the name's top, its
// upper half lay over the name, so the row starts under the name instead.
void CardDeckInfoUI::placeLabel(int i) {
    // The same x values the labels were made with in Init; the two have to change together.
    static const float kX[3] = {0, 0, 200};
    if (i < 0 || i >= 3 || !_labels[i]) return;
    float y = 0;
    if (i > 0) {
        // With a name 30 high and numbers 28 high, y is 30 + 14 = 44, so the row's top edge
        // touches the name's bottom. A name lower than 24 still counts as 24.
        const float nameHeight = _labels[0] ? _labels[0]->getContentSize().height : 24.0f;
        y = std::max(24.0f, nameHeight) + _labels[i]->getContentSize().height / 2.0f;
    }
    const Vec2 centre = _labels[i]->getAlignPosition(kX[i], y);
    // The panel's children have y pointing up, so a distance down from its top-left corner becomes
    // negative.
    _labels[i]->setPosition(Vec2(centre.x, -centre.y));
}

StringLabel* CardDeckInfoUI::GetLabel(int i) const { return i >= 0 && i < 3 ? _labels[i].get() : nullptr; }

void CardDeckInfoUI::UpdateBattleResult(const CardArenaUtil::CardDeckParam* param) {
    if (!param) return;
    if (_labels[1]) _labels[1]->setString(MakeStringWin(param->points));
    if (_labels[2]) _labels[2]->setString(MakeStringBC(param->battleCrystals));
    placeLabel(1);
    placeLabel(2);
}

// ---------------------------------------------------------------- result panel

CardArenaBattleResultUI* CardArenaBattleResultUI::create() {
    auto* panel = new CardArenaBattleResultUI();
    panel->autorelease();
    return panel;
}

// Loads the three pictures up front, so a missing one shows here and not at the end of a battle.
// The sprite starts with the win picture until ChangeResultUI picks another.
bool CardArenaBattleResultUI::Init() {
    using CardArenaUtil::GetImagePath;
    _win = CommonUtils::getTextureForCpk(GetImagePath(CardArenaUtil::IMAGE_RESULT_WIN, 0));
    _lose = CommonUtils::getTextureForCpk(GetImagePath(CardArenaUtil::IMAGE_RESULT_LOSE, 0));
    _draw = CommonUtils::getTextureForCpk(GetImagePath(CardArenaUtil::IMAGE_RESULT_DRAW, 0));
    if (!_win || !_lose || !_draw) return false;
    if (!initWithTexture(_win.get())) return false;
    setAnchorPoint(Vec2(0.0f, 1.0f));
    setPosition(Coord::UItoCCS(Vec2(0, 0)));
    return true;
}

// BTL_RESULT_NONE and unknown values give null, which ChangeResultUI takes as a sign to leave the
// picture as it is. The texture stays owned by the panel.
engine::Texture2D* CardArenaBattleResultUI::GetResultTexture(CardArenaUtil::BTL_RESULT result) const {
    switch (result) {
    case CardArenaUtil::BTL_RESULT_WIN: return _win.get();
    case CardArenaUtil::BTL_RESULT_LOSE: return _lose.get();
    case CardArenaUtil::BTL_RESULT_DRAW: return _draw.get();
    default: return nullptr;
    }
}

Vec2 CardArenaBattleResultUI::GetPositionUI() const { return Coord::CCStoUI(getPosition()); }

void CardArenaBattleResultUI::ChangeResultUI(const CardArenaUtil::BTL_RESULT& result) {
    engine::Texture2D* picture = GetResultTexture(result);
    if (!picture) return;
    const engine::Size size = picture->getContentSize();
    setTexture(picture);
    // The rectangle is set along with the texture because the pictures may differ in size; the old
    // one could cut or overrun the new picture.
    setTextureRect(engine::Rect(0, 0, size.width, size.height));
    // The anchor is the top-left corner, so the corner has to be worked out again from the new
    // size. On a 720 x 1280 screen with origin 0, a 400 x 200 picture goes to (160, 540).
    setPosition(Coord::UItoCCS(CardArenaUtil::CentredCorner(CardArenaUtil::Screen::current(), size.width, size.height)));
}
