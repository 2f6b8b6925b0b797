/*
 * Runs one card of a deck from its entry through selection to the round's turn and its return to
 * the field. States cover entry and selection, while _battleStep counts the stages from being
 * chosen (1) to being back with its result (8), each stage ending in the last action of a
 * sequence. The host supplies the side, the row, the layer and the QB buttons. OnUpdate has to run
 * regularly, as it drives the state machine and carries the result labels along.
 */
#include "town/cardarena/Card.h"

#include <cmath>

#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "core/Actions.h"
#include "town/cardarena/CardArenaUtil.h"
#include "ui/GameLayer.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"
#include "ui/LayoutCheck.h"

using engine::Vec2;
using engine::Vec3;
using CardArenaUtil::GetImagePath;
using CardArenaUtil::kCardWidth;
using CardArenaUtil::kCardHeight;
using CardArenaUtil::kCandidateScale;
using CardArenaUtil::kRoundScale;
using CardArenaUtil::IMAGE_CARD_FACE;
using CardArenaUtil::IMAGE_CARD_BACK;
using CardArenaUtil::WaitEntryPlace;
using CardArenaUtil::RoundPlace;

namespace {

constexpr int kCardZ = 2;
// A moving card is raised above the resting ones, and the result words stay above both.
constexpr int kRaisedZ = 3;
constexpr int kLabelZ = 4;
const char* const kResultTexts[3] = {"WIN", "DRAW", "LOSE"};

}  // namespace

Card::Card(CardHost* host, int element) : _host(host), _element(element) {
    _machine = engine::adoptRef(new GCAStateMachine<Card>(this));
}

// The labels stand on the layer beside the card and go with it.
Card::~Card() {
    for (auto& label : _labels) {
        if (label) label->removeFromParent();
    }
}

Card* Card::create(CardHost* host, int element) {
    auto* card = new Card(host, element);
    card->autorelease();
    return card;
}

bool Card::Init(const Vec2& position, int tag) {
    engine::Texture2D* face = CommonUtils::getTextureForCpk(GetImagePath(IMAGE_CARD_FACE, _element));
    engine::Texture2D* back = CommonUtils::getTextureForCpk(GetImagePath(IMAGE_CARD_BACK, _element));
    // Both pictures are needed before anything is set up, since the states swap between them.
    if (!face || !back) return false;
    if (!initWithTexture(face)) return false;
    _face = face;
    _back = back;
    setContentSize(engine::Size(kCardWidth, kCardHeight));
    setLocalZOrder(kCardZ);
    placeAt(position);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTag(tag);
    const engine::Color3B colours[3] = {engine::Color3B(255, 0, 0), engine::Color3B(0, 255, 0),
                                        engine::Color3B(0, 0, 255)};
    const int layer = _host->GetLayerId();
    // The words are drawn on the layer and not as children, so the card's turns and scales do not
    // affect them. They stay hidden until VisibleBattleResultString picks one by index: 0 win, 1
    // draw, 2 lose.
    for (int i = 0; i < 3; ++i) {
        StringLabelList* label =
            GraphicUtils::drawString(layer, kResultTexts[i], position.x, position.y, colours[i], 5, 32, 0.0f, true);
        if (label) {
            label->setZOrder(kLabelZ);
            label->setVisible(false);
            // The round's result word stands on its card's centre.
            for (engine::Node* run : label->getChildren()) run->addLayoutMarks(layout_marks::ON_PURPOSE);
        }
        _labels[i] = label;
    }
    if (GameLayer* target = LayerManager::getInstance()->get(layer)) target->addChild(this, kCardZ);
    // Entering this state hides the card, shows its back and moves it to the waiting place, which
    // replaces the position set above.
    ChangeState(CardStateWaitEntry::getInstance());
    return true;
}

StringLabelList* Card::GetResultLabel(int i) const { return i >= 0 && i < 3 ? _labels[i].get() : nullptr; }

bool Card::IsSelectedAsBattleCard() const { return IsInState(CardStateBattleCard::getInstance()); }

Vec2 Card::GetPositionUI() const { return Coord::CCStoUI(getPosition()); }

void Card::placeAt(const Vec2& ui) { setPosition(Coord::UItoCCS(ui)); }

void Card::moveTo(float duration, const Vec2& ui) { runAction(engine::MoveTo::create(duration, Coord::UItoCCS(ui))); }

void Card::PrepareCardEntry(const Vec2& corner) {
    // Turns a top-left corner into a centre, because the anchor is the card's middle: for a card
    // 100 wide, a corner at x 30 would give 80.
    _targetPosition = Vec2(corner.x + kCardWidth / 2.0f, corner.y + kCardHeight / 2.0f);
}

void Card::BeginMoveCard(const Vec2& position) {
    setLocalZOrder(kRaisedZ);
    moveTo(0.5f, position);
}

void Card::OnUpdate(float dt) {
    _machine->update(dt);
    const Vec2 at = GetPositionUI();
    for (auto& label : _labels) {
        // Centres the word on the card: with the card at x 200, a word 60 wide starts at 170.
        if (label) label->setPosition(at.x - label->getStringWidth() / 2.0f, at.y);
    }
}

void Card::onEnterStateWaitEntry() {
    setVisible(false);
    setTexture(_back.get());
    const CardArenaUtil::Screen s = CardArenaUtil::Screen::current();
    placeAt(WaitEntryPlace(s, _host->IsPlayerDeck()));
}

void Card::onEnterStateEntry() {
    _entryFinished = false;
    setVisible(true);
    // Only the target's x is used; the height comes from the host's row.
    const Vec2 to = Coord::UItoCCS(Vec2(_targetPosition.x, _host->GetDeckRowY()));
    runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, to),
                                       engine::CallFunc::create([this] { _entryFinished = true; })));
}

void Card::onEnterStateIdle() {
    // The computer's cards keep the back they were given while waiting for entry, so its hand
    // stays hidden.
    if (_host->IsPlayerDeck()) setTexture(_face.get());
}

void Card::onEnterStateWaitSelectingBattleCard() { setLocalZOrder(kCardZ); }

void Card::onEnterStateCandidateBattleCard() {
    setLocalZOrder(kRaisedZ);
    const CardArenaUtil::Screen s = CardArenaUtil::Screen::current();
    runAction(engine::Sequence::create(
        engine::MoveTo::create(0.1f, Coord::UItoCCS(Vec2(s.centreX(), s.centreY()))),
        engine::ScaleTo::create(0.2f, kCandidateScale), engine::CallFunc::create([this] {
            // Asked for in the last step, so the buttons appear once the card has reached the
            // centre and its full size. The height is in engine space, taken straight from
            // getPosition.
            _host->ShowSelectBattleCardButtons(Vec2(0.0f, getPosition().y + kCandidateScale * 70.0f),
                                               _host->IsUsableQB());
        })));
}

void Card::onEnterStateBattleCard() {
    // Step 1 lasts while the card shrinks and travels to _targetPosition, which must be set before
    // this state is entered.
    _battleStep = 1;
    setLocalZOrder(kRaisedZ);
    runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.0f),
                                       engine::MoveTo::create(0.1f, Coord::UItoCCS(_targetPosition)),
                                       engine::CallFunc::create([this] {
                                           // The card is turned face down on arrival, so the
                                           // choice stays covered until BeginBattle.
                                           setTexture(_back.get());
                                           setLocalZOrder(kCardZ);
                                           // _useQB is read when the move ends, not when it
                                           // starts: 2 with QB, 3 without.
                                           _battleStep = _useQB ? 2 : 3;
                                       })));
}

void Card::CancelCandidateBattleCard() {
    setLocalZOrder(kRaisedZ);
    runAction(engine::Sequence::create(
        engine::MoveTo::create(0.1f, Coord::UItoCCS(_handPosition)), engine::ScaleTo::create(0.2f, 1.0f),
        engine::CallFunc::create([this] { ChangeState(CardStateWaitSelectingBattleCard::getInstance()); })));
}

void Card::BeginBattle() {
    // Clears the last round's result, so a word shows on return only if a new result has been set
    // by then.
    _roundResult = RESULT_NONE;
    _battleStep = 4;
    const bool player = _host->IsPlayerDeck();
    _targetPosition = RoundPlace(CardArenaUtil::Screen::current(), player);
    // Two turns of 90 degrees make a half turn, in opposite directions for the two sides.
    const float turn = player ? 90.0f : -90.0f;
    runAction(engine::Sequence::create(
        engine::RotateBy::create(0.5f, Vec3(0.0f, turn, 0.0f)), engine::CallFunc::create([this, player] {
            // After the first quarter turn the card stands edge on, so the change of picture,
            // place and scale is not seen as a jump.
            setTexture(_face.get());
            placeAt(_targetPosition);
            // Mirrored about the turning axis, so the second turn reads right
            // way round for the player and upside down for the computer.
            if (player) {
                setScaleX(-kRoundScale);
                setScaleY(kRoundScale);
            } else {
                setScaleX(kRoundScale);
                setScaleY(-kRoundScale);
            }
        }),
        engine::RotateBy::create(0.5f, Vec3(0.0f, turn, 0.0f)),
        engine::CallFunc::create([this] { _battleStep = _useQB ? 5 : 6; })));
}

void Card::BeginReturnFieldAfterBattleEnd(const Vec2& position) {
    _battleStep = 7;
    // Hidden before the card is moved, so that the word does not show at the old place; the last
    // step brings it back.
    InvisibleBattleResultString();
    _targetPosition = position;
    // Back to the card's own size and its upright face: the half turns left it
    // turned about the vertical axis, which at a plain scale of 1 shows the face
    // mirrored.
    runAction(engine::Sequence::create(engine::CallFunc::create([this] {
                                           setRotation3D(Vec3(0.0f, 0.0f, 0.0f));
                                           setScale(1.0f);
                                       }),
                                       engine::CallFunc::create([this] {
                                           placeAt(_targetPosition);
                                           VisibleBattleResultString();
                                           _battleStep = 8;
                                       })));
}

void Card::VisibleBattleResultString() {
    // Stays -1 when no result is set, which matches no label and hides all three. A win with QB
    // shares the plain win's word.
    int shown = -1;
    switch (_roundResult) {
    case RESULT_WIN:
    case RESULT_WIN_QB: shown = 0; break;
    case RESULT_DRAW: shown = 1; break;
    case RESULT_LOSE: shown = 2; break;
    default: break;
    }
    for (int i = 0; i < 3; ++i) {
        if (_labels[i]) _labels[i]->setVisible(i == shown);
    }
}

void Card::InvisibleBattleResultString() {
    for (auto& label : _labels) {
        if (label) label->setVisible(false);
    }
}
