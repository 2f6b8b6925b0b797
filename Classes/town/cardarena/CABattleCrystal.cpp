/*
 * Drives the crystal through three states: hidden at home, moving to a card, and waiting on it.
 * Init sets the home place and the first state, BeginMoveOnCard starts the trip, the move's last
 * action switches to waiting, and FinishUsingQBCrystal sends it home.
 */
#include "town/cardarena/CABattleCrystal.h"

#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "core/Actions.h"
#include "texture/Texture2D.h"
#include "town/cardarena/CardArenaUtil.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"

using engine::Vec2;

namespace {
constexpr int kCrystalZ = 6;
}

CABattleCrystal::CABattleCrystal(const CardDeck* deck) : _deck(deck) {
    _machine = engine::adoptRef(new GCAStateMachine<CABattleCrystal>(this));
}

CABattleCrystal::~CABattleCrystal() = default;

CABattleCrystal* CABattleCrystal::create(const CardDeck* deck) {
    auto* crystal = new CABattleCrystal(deck);
    crystal->autorelease();
    return crystal;
}

bool CABattleCrystal::Init(int layer, const Vec2& home) {
    engine::Texture2D* picture = CommonUtils::getTextureForCpk(
        CardArenaUtil::GetImagePath(CardArenaUtil::IMAGE_BATTLE_CRYSTAL, 0));
    // On failure the crystal is on no layer and in no state, so it must not be used.
    if (!picture || !initWithTexture(picture)) return false;
    setContentSize(engine::Size(CardArenaUtil::kCrystalSize, CardArenaUtil::kCrystalSize));
    setAnchorPoint(Vec2(0.0f, 1.0f));  // top-left in engine space
    _home = home;
    placeAt(home);
    if (GameLayer* target = LayerManager::getInstance()->get(layer)) target->addChild(this, kCrystalZ);
    ChangeState(CABattleCrystalStateIdle::getInstance());
    return true;
}

Vec2 CABattleCrystal::GetPositionUI() const { return Coord::CCStoUI(getPosition()); }

void CABattleCrystal::placeAt(const Vec2& ui) { setPosition(Coord::UItoCCS(ui)); }

void CABattleCrystal::BeginMoveOnCard(const Vec2& position) {
    // Stored before the state change, because entering the state builds the move from it.
    _target = position;
    ChangeState(CABattleCrystalStateMoveOnCard::getInstance());
}

bool CABattleCrystal::IsMovingOnCard() const { return IsInState(CABattleCrystalStateMoveOnCard::getInstance()); }

bool CABattleCrystal::IsPutOnCard() const { return IsInState(CABattleCrystalStateWaitingOnCard::getInstance()); }

void CABattleCrystal::FinishUsingQBCrystal() { ChangeState(CABattleCrystalStateIdle::getInstance()); }

void CABattleCrystal::onEnterStateIdle() {
    // A move cut short would otherwise run on, and its last step would switch the hidden crystal
    // to waiting.
    stopAllActions();
    setVisible(false);
    placeAt(_home);
}

void CABattleCrystal::onEnterStateMoveOnCard() {
    setVisible(true);
    runAction(engine::Sequence::create(
        engine::MoveTo::create(0.2f, Coord::UItoCCS(_target)),
        engine::CallFunc::create([this] { ChangeState(CABattleCrystalStateWaitingOnCard::getInstance()); })));
}
