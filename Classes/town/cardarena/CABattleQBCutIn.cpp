/*
 * Plays a cut-in made of a unit picture, a skill name and an animated plate. StartCutin looks up
 * the data, builds the three as children and enters the playing state, whose entry hook starts the
 * slides. Their last steps raise two flags, and the update hook returns the node to idle once both
 * are up and the plate has stopped. Init must run first, since StartCutin works only from idle.
 */
#include "town/cardarena/CABattleQBCutIn.h"

#include <cmath>

#include "battle/view/BattleCutinData.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "core/Actions.h"
#include "lib/anime/SSAnime.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "nodes/Sprite.h"
#include "rules/GameUtils.h"
#include "town/cardarena/CardArenaUtil.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabel.h"
#include "ui/LayoutCheck.h"

using engine::Vec2;

namespace {
constexpr int kNameFontSize = 40;
constexpr float kNameMargin = 64.0f;
}  // namespace

CABattleQBCutIn::CABattleQBCutIn(LayoutCacheList* layouts, UnitMstList* units, SkillMstList* skills)
    : _units(units), _skills(skills) {
    // Without layouts both places stay null, and StartCutin then returns at once.
    if (layouts) {
        _base = layouts->getObject("unit_cutin_base");
        _plate = layouts->getObject("skill_name_plate");
    }
    _machine = engine::adoptRef(new GCAStateMachine<CABattleQBCutIn>(this));
}

CABattleQBCutIn::~CABattleQBCutIn() = default;

CABattleQBCutIn* CABattleQBCutIn::create(LayoutCacheList* layouts, UnitMstList* units, SkillMstList* skills) {
    auto* cutIn = new CABattleQBCutIn(layouts, units, skills);
    cutIn->autorelease();
    return cutIn;
}

void CABattleQBCutIn::Init(int layer, const Vec2& position, const float& z, bool mirrored) {
    setAnchorPoint(Vec2(0.0f, 1.0f));
    setPosition(Coord::UItoCCS(position));
    // The children build on this value: the picture takes z, the plate z + 1 and the name z + 2.
    setGlobalZOrder(z);
    _mirrored = mirrored;
    if (GameLayer* target = LayerManager::getInstance()->get(layer)) target->addChild(this);
    ChangeState(CABattleQBCutInStateIdle::getInstance());
}

Vec2 CABattleQBCutIn::GetPositionUI() const { return Coord::CCStoUI(getPosition()); }

bool CABattleQBCutIn::IsInStateIdle() const { return IsInState(CABattleQBCutInStateIdle::getInstance()); }

void CABattleQBCutIn::clearChildren() {
    if (_namePlate) _namePlate->removeFromParent();
    removeAllChildren();
    // The references go too, so that a part which fails to build next time counts as missing and
    // not as the old one.
    _picture.reset();
    _nameLabel.reset();
    _namePlate.reset();
}

void CABattleQBCutIn::StartCutin(int unitId) {
    if (!_base || !_plate || !_units || !_skills || !IsInStateIdle()) return;
    // Without the unit or its QB skill there is nothing to draw: staying
    // idle lets the flow go on as after a finished cut-in.
    const UnitMst* unit = _units->getObject(unitId);
    if (!unit) return;
    const SkillMst* skill = _skills->getObject(unit->getQbSkillID());
    if (!skill) return;
    engine::Texture2D* image = CommonUtils::getTextureForCpk(GameUtils::getUnitCutinImage(unitId, 0));
    if (!image) return;
    // Reached only after every lookup that can end the call, so a refused start leaves the node as
    // it was.
    clearChildren();
    _unitId = unitId;
    const float z = getGlobalZOrder();
    const float width = CardArenaUtil::Screen::current().width;

    engine::Sprite* picture = engine::Sprite::createWithTexture(image);
    const float scale = unit->getCutInImgScale();
    picture->setAnchorPoint(Vec2(0.0f, 1.0f));
    picture->setScale(scale);
    picture->setGlobalZOrder(z);
    const engine::Rect& base = _base->rect;
    const Vec2 unitBase = unit->getBaseImgPos();
    const Vec2 unitCutIn = unit->getCutInImgPos();
    // Shifts the picture so that the unit's own offset, scaled, falls on the layout's origin. With
    // origin x 100, offsets 20.5 and 10 and scale 2, the sum 30.5 is cut to 30 and x is 100 - 60 =
    // 40. The y value is negated because layouts count downwards and the node's children upwards.
    const float x = std::trunc(base.origin.x) - std::trunc(unitBase.x + unitCutIn.x) * scale;
    const float y = -(std::trunc(base.origin.y) - std::trunc(unitBase.y + unitCutIn.y) * scale);
    _picturePlace = Vec2(x, y);
    picture->setPosition(_picturePlace);
    if (_mirrored) picture->setFlippedX(true);
    addChild(picture);
    _picture = picture;

    const engine::Rect& plate = _plate->rect;
    StringLabel* label = StringLabel::init(skill->getSkillName(), engine::Color3B(255, 255, 255), kNameFontSize);
    if (label) {
        label->setAnchorPoint(Vec2(0.0f, 1.0f));
        label->setPosition(Vec2(std::trunc(plate.origin.x), -std::trunc(plate.origin.y)));
        label->setGlobalZOrder(z + 2);
        // The skill's name sweeps in over its band and the cards, drifts and
        // leaves across the screen's edge.
        label->addLayoutMarks(layout_marks::ON_PURPOSE);
        // Starts out of view: a name 200 wide begins at -264, which leaves its right end 64 short
        // of the node's origin. The mirrored one begins 64 past the screen's width.
        _labelStartX = _mirrored ? width + kNameMargin : -(label->getContentSize().width + kNameMargin);
        addChild(label);
        _nameLabel = label;
    }

    const int element = unit->getElement();
    SSAnime* namePlate =
        GameUtils::createEffectSpriteStudio(BattleCutinUtil::getResourceName(element, false),
                                            BattleCutinUtil::getAnimeName(element, false, false), 0, 0, 1, 1, 1);
    if (namePlate) {
        // Holds the plate while it changes parents, since removeFromParent may drop the last other
        // reference.
        engine::RefPtr<SSAnime> keep = namePlate;
        namePlate->removeFromParent();
        namePlate->setPosition(Vec2(plate.origin.x + plate.size.width / 2.0f, -(plate.origin.y + 80.0f)));
        namePlate->setGlobalZOrder(z + 1);
        addChild(namePlate);
        _namePlate = namePlate;
    }
    // Comes last, because the entry hook reads the picture, the label and the start position set
    // above.
    ChangeState(CABattleQBCutInStatePlaying::getInstance());
}

void CABattleQBCutIn::onEnterStatePlaying() {
    setVisible(true);
    _labelFinished = false;
    _pictureFinished = false;
    const float width = CardArenaUtil::Screen::current().width;
    const float nodeX = getPosition().x;
    if (_nameLabel) {
        const float y = _nameLabel->getPosition().y;
        const float textWidth = _nameLabel->getContentSize().width;
        // The name stops 8 from the screen's edge; taking off nodeX turns the screen position into
        // a child position. On a screen 640 wide, a mirrored name 200 wide stops at 432 less
        // nodeX.
        const float arrive = (_mirrored ? width - textWidth - 8.0f : 8.0f) - nodeX;
        _nameLabel->setPosition(Vec2(_labelStartX, y));
        _nameLabel->runAction(engine::Sequence::create(
            engine::MoveTo::create(0.2f, Vec2(arrive, y)), engine::MoveBy::create(1.0f, Vec2(100.0f, 0.0f)),
            engine::MoveTo::create(0.1f, Vec2(2.0f * width - nodeX, y)),
            engine::CallFunc::create([this] { _labelFinished = true; })));
    } else {
        // A missing part counts as finished, or the node would never get back to idle.
        _labelFinished = true;
    }
    if (_picture) {
        const float pictureWidth = _picture->getContentSize().width * _picture->getScaleX();
        // Mirroring keeps the same gap from the opposite edge: on a width of 640, a picture 300
        // wide placed at 40 moves to 640 - 40 - 300 = 300.
        const Vec2 place = _mirrored ? Vec2(width - _picturePlace.x - pictureWidth, _picturePlace.y) : _picturePlace;
        const float away = _mirrored ? -1.0f : 1.0f;  // the side it comes from
        // It starts one screen width off, slides in, drifts 32 further the same way and leaves by
        // its own width. The three moves last 1.3 seconds, as long as the name's.
        _picture->setPosition(Vec2(place.x + away * width, place.y));
        _picture->runAction(engine::Sequence::create(
            engine::MoveTo::create(0.2f, place), engine::MoveBy::create(1.0f, Vec2(-away * 32.0f, 0.0f)),
            engine::EaseIn::create(engine::MoveBy::create(0.1f, Vec2(-away * pictureWidth, 0.0f)), 1.5f),
            engine::CallFunc::create([this] { _pictureFinished = true; })));
    } else {
        _pictureFinished = true;
    }
}

void CABattleQBCutIn::onUpdateEventStatePlaying(const float&) {
    // A plate that was not created does not hold up the end.
    const bool plateRunning = _namePlate && _namePlate->isPlaying();
    if (!plateRunning && _labelFinished && _pictureFinished) ChangeState(CABattleQBCutInStateIdle::getInstance());
}
