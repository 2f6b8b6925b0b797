// The two forms of a skill cut-in and their pieces: the illustrations and
// their slide, the element's effects and the flying name.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/BattleUnit.h"
#include "battle/BattleUnitSkill.h"
#include "battle/PetUnit.h"
#include "battle/SummonerUnit.h"
#include "battle/view/BattleCutinData.h"
#include "common/CommonUtils.h"
#include "core/ActionEase.h"
#include "core/ActionInterval.h"
#include "lib/cri/SoundRequestList.h"
#include "master/PassiveSkillMst.h"
#include "master/PetMst.h"
#include "rules/GameUtils.h"
#include "rules/PetIllustView.h"
#include "rules/SummonerIllustView.h"
#include "rules/UnitIllustView.h"
#include "ui/GameMoveTo.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/LayoutCheck.h"

using namespace engine;

namespace {

// Offsets from the cut-in's z base, with the effect behind at the base itself. All stay below
// Z_STEP, so a later cut-in lies wholly above an earlier one: with base 50 the back effect is at
// 50, the illustration at 55, the effect at 60 and the name at 70.
constexpr int kEffectZ = 10;
constexpr int kNameZ = 20;
constexpr int kIllustZ = 5;
constexpr float kEffectDrop = 80;
constexpr float kShortNameDrop = 32;
constexpr float kShortEffectScale = 0.6f;
constexpr float kSlideIn = 0.2f, kDrift = 1.0f, kSlideOut = 0.1f, kSlideRate = 1.5f;
constexpr float kDriftWidth = 64;
constexpr float kNameStop = 8, kNameDrift = 100, kNameGap = 64;
constexpr float kShortNameDrift = 12, kShortNameGap = 28;

// What the cut-in announces: a chosen unique skill wins over the selected skill.
struct Announced {
    std::string name;
    bool extra = false;
    bool unique = false;
};

// With neither skill selected the name stays empty and both flags false. A unique skill leaves
// extra false, so it gets no effect behind.
Announced announcedOf(const BattleUnit* unit) {
    Announced a;
    if (const AltSkillMst* alt = unit->getSelectAlt()) {
        a.name = alt->getAltSkillName();
        a.unique = true;
    } else if (const BattleUnitSkill* skill = unit->getSelectSkill()) {
        a.name = skill->getSkillName();
        a.extra = skill->isExtra();
    }
    return a;
}

Rect rectOf(const LayoutCache* place) { return place ? place->rect : Rect(); }

// The place with its drop and the offset are cut to whole numbers separately. With y 100.7, drop
// 80 and offset 10.6 this gives 180 + 10 = 190, not the 191 that cutting the sum would give.
float placeY(const LayoutCache* place, float drop, float yOffset) {
    return float(int(rectOf(place).origin.y + drop) + int(yOffset));
}

void requestCutinSound() { SoundRequestList::shared()->playSeAllocNowBattle(BattleCutinUtil::SE_CUTIN, false, false); }

// The element's effect of the announced skill, once, owned by the unit.
SSAnime* playEffect(const BattleUnit* unit, const std::string& animation, bool unique, float x, float y, int layer,
                    int z, float scale) {
    // The result may be null, and callers pass it on as it is: the entry then counts as made
    // without an effect.
    SSAnime* effect =
        GameUtils::createEffectSpriteStudio(BattleCutinUtil::getResourceName(unit->getElement(), unique), animation, x,
                                            y, layer, z, 1, 0, scale, unit->getUserUnitID());
    // The element's band is the skill name's plate, swept over the battle
    // for the moment the cut-in plays.
    if (effect) {
        effect->addLayoutMarks(layout_marks::ON_PURPOSE);
        for (engine::Node* part : effect->getChildren()) part->addLayoutMarks(layout_marks::ON_PURPOSE);
    }
    return effect;
}

FiniteTimeAction* slideTo(float x, float y) {
    return EaseIn::create(GameMoveTo::createWithPositionUI(kSlideIn, Vec2(x, y)), kSlideRate);
}

// Pets take the type of their master.
int slideTypeOf(BattleUnit* unit) {
    if (auto* pet = dynamic_cast<PetUnit*>(unit)) return pet->getMasterUnitType();
    return unit->getType();
}

// A view without a sprite adds nothing, so the list can be empty even for a unit that qualifies.
void addTo(std::vector<GameSprite*>& sprites, GameSprite* sprite, int z) {
    if (!sprite) return;
    sprite->setLocalZOrder(z);
    sprites.push_back(sprite);
}

}  // namespace

// --- pieces

std::vector<GameSprite*> BattleCutinUtil::createCutinSprite(BattleUnit* unit, int layer, int z) {
    std::vector<GameSprite*> sprites;
    if (!unit || unit->getUnitID() == 0) return sprites;
    const int type = unit->getType();
    // Among enemies only those of enemy type 2 have an illustration to show; the others leave with
    // an empty list.
    const bool rival = type == BattleUnit::TYPE_ENEMY && unit->getEnemyType() == 2;
    if (type != BattleUnit::TYPE_PLAYER && type != BattleUnit::TYPE_PET && !rival) return sprites;
    RefPtr<UnitIllustSettings> settings = UnitIllustSettings::create();
    settings->setDispAnchor(0);
    // Pets are handled before the display mode is set, so their view gets the settings with only
    // the anchor changed. A pet without master data shows nothing.
    if (auto* pet = dynamic_cast<PetUnit*>(unit)) {
        const PetMst* mst = pet->getpetMst();
        if (!mst) return sprites;
        addTo(sprites, PetIllustView::create(layer, mst, mst->getCutInImgPos(), settings.get())->getSprite(), z);
        return sprites;
    }
    settings->setDispMode(1);
    // Tested before the general case, since a summoner's picture comes from its own image data and
    // not from the unit master.
    if (auto* summoner = dynamic_cast<SummonerUnit*>(unit)) {
        SummonerIllustView* view =
            SummonerIllustView::create(layer, summoner->getSummonerImageMst(), Vec2(0, 0), settings.get(), 0);
        addTo(sprites, view->getSprite(), z);
        return sprites;
    }
    addTo(sprites, UnitIllustView::create(layer, unit->getUnitMst(), Vec2(0, 0), settings.get())->getSprite(), z);
    return sprites;
}

// Player units enter from the right and leave to the left; every other type is mirrored. On a
// screen 640 wide with x 100, a player's sprite starts at 640, stops at 100 and drifts to 36. A
// rival's sprite 400 wide starts at -640, stops at 640 - 100 - 400 = 140, drifts to 204 and leaves
// at 640.
Action* BattleCutinUtil::createCutInAct(GameSprite* sprite, int unitType, float x, float y, float yOffset) {
    if (!sprite) return nullptr;
    const float screen = float(CommonUtils::getScreenWidth());
    const float width = sprite->getContentSize().width;
    const float yy = std::trunc(y + yOffset);
    const bool player = unitType == BattleUnit::TYPE_PLAYER;
    float startX = screen, targetX = x, drift = -kDriftWidth;
    // The exit must hide the whole picture, so it goes left by the sprite's scaled width and by
    // the distance of the screen's start from 0.
    float exitX = -(float(std::abs(CommonUtils::getScreenStartX())) + width * sprite->getScaleX());
    if (!player) {
        sprite->setFlippedX(true);
        startX = -screen;
        // x is a left edge, so mirroring takes off the sprite's width as well; otherwise the
        // picture would stand one width too far right.
        targetX = screen - x - width;
        drift = kDriftWidth;
        exitX = screen;
    }
    // Set here and not by the action, so the sprite is already at its start before the first step
    // runs.
    sprite->setPositionUI(startX, yy);
    return Sequence::create(slideTo(targetX, yy), MoveBy::create(kDrift, Vec2(drift, 0)), slideTo(exitX, yy));
}

StringLabelList* BattleCutinUtil::createCutinSkillNameAction(const std::string& name, int layer, float x, float y,
                                                             int z, int size) {
    StringLabelList* label =
        GraphicUtils::drawString(layer, name, x, y, Color3B(255, 255, 255), 1, size, 0, false);
    if (!label) return nullptr;
    label->setZOrder(z);
    // Twice the screen width, so the text ends well past the right edge. On a screen 640 wide the
    // name stops at 8, drifts to 108 in one second and then goes to 1280.
    const float far = 2.0f * float(CommonUtils::getScreenWidth());
    label->runStringAction(Sequence::create(GameMoveTo::createWithPositionUI(kSlideIn, Vec2(kNameStop, y)),
                                            MoveBy::create(kDrift, Vec2(kNameDrift, 0)),
                                            GameMoveTo::createWithPositionUI(kSlideOut, Vec2(far, y))));
    return label;
}

// --- the two forms

void BattleCutinUtil::skillCutinAdd(BattleUnit* unit, const LayoutCache* illustrationPlace,
                                    const LayoutCache* effectPlace, const LayoutCache* namePlace, int layer,
                                    float yOffset) {
    if (unit) {
        BattleCutinDataList* list = BattleCutinDataList::shared();
        // Read once for all pieces of this cut-in. The base is raised only after the entry is
        // listed, so the pieces share one band of z values.
        const int z = list->getBackZorder();
        const Rect illust = rectOf(illustrationPlace);
        std::vector<Node*> shown;
        for (GameSprite* sprite : createCutinSprite(unit, layer, z + kIllustZ)) {
            // The view has already placed the sprite, and that position is its own offset to the
            // layout place. It has to be read before createCutInAct moves the sprite.
            const Vec2 ui = CommonUtils::convertPosition(sprite->getPosition());
            const float x = float(int(ui.x + illust.origin.x));
            const float y = float(int(ui.y + illust.origin.y));
            sprite->setScale(1.0f);
            // The top left anchor makes x the left edge, which the targets in createCutInAct count
            // on.
            sprite->setAnchorPoint(Vec2(0, 1));
            // The slide also sets how long the entry lives: skillCutinUpdate keeps it while a
            // sprite still runs an action.
            if (Action* slide = createCutInAct(sprite, slideTypeOf(unit), x, y, yOffset)) sprite->runAction(slide);
            shown.push_back(sprite);
        }

        const Announced a = announcedOf(unit);
        const Rect place = rectOf(effectPlace);
        // The effect is placed by its middle: a place at x 0 and 640 wide gives 320. Its y lies 80
        // below the place's top.
        const float ex = place.origin.x + place.size.width / 2;
        const float ey = placeY(effectPlace, kEffectDrop, yOffset);
        const int element = unit->getElement();
        SSAnime* effect = playEffect(unit, getAnimeName(element, a.extra, a.unique), a.unique, ex, ey, layer,
                                     z + kEffectZ, 1.0f);
        // Only an extra skill gets the second effect. It sits at the z base, under the
        // illustration and the main effect.
        SSAnime* back = a.extra ? playEffect(unit, getAnimeBackName(element, true, a.unique), a.unique, ex, ey,
                                             layer, z, 1.0f)
                                : nullptr;

        // Starts wholly left of the screen, by the text's width and a gap: a name 200 wide starts
        // at -264.
        const float nameX = -float(CommonUtils::getStringWidth(a.name, NAME_FONT_SIZE) + kNameGap);
        StringLabelList* label = createCutinSkillNameAction(a.name, layer, nameX, placeY(namePlace, 0, yOffset),
                                                            z + kNameZ, NAME_FONT_SIZE);
        // Listed even if the effect or the label could not be made, since the sprites still need
        // the list to take them down.
        list->addObject(BattleCutinData::create(effect, label, shown, back));
        list->setBackZorder(z + BattleCutinDataList::Z_STEP);
    }
    requestCutinSound();
}

void BattleCutinUtil::skillOffCutinSet(BattleUnit* unit, const LayoutCache* effectPlace, const LayoutCache* namePlace,
                                       int layer, float yOffset) {
    // Tests the unit's own type, so a pet qualifies whoever its master is.
    if (unit && (unit->getType() == BattleUnit::TYPE_PLAYER || unit->getType() == BattleUnit::TYPE_PET)) {
        BattleCutinDataList* list = BattleCutinDataList::shared();
        const int z = list->getBackZorder();
        const Announced a = announcedOf(unit);
        // The extra flag still picks the animation's name here, but this form adds no effect
        // behind.
        SSAnime* effect = playEffect(unit, getAnimeName(unit->getElement(), a.extra, a.unique), a.unique, 0,
                                     placeY(effectPlace, kEffectDrop, yOffset), layer, z + kEffectZ,
                                     kShortEffectScale);
        // After one second the effect is squeezed flat, its height going to 0 in 0.2 seconds. The
        // entry's end hangs on the animation's playback and not on this action, which is stopped
        // when the player is taken off.
        if (effect) effect->runAction(Sequence::create(DelayTime::create(1.0f), ScaleTo::create(0.2f, 0.5f, 0.0f)));

        const float nameX = -float(CommonUtils::getStringWidth(a.name, SHORT_NAME_FONT_SIZE) + kShortNameGap);
        const float nameY = placeY(namePlace, kShortNameDrop, yOffset);
        StringLabelList* label = GraphicUtils::drawString(layer, a.name, nameX, nameY, Color3B(255, 255, 255), 1,
                                                          SHORT_NAME_FONT_SIZE, 0, false);
        if (label) {
            label->setZOrder(z + kNameZ);
            // Slides to the left edge, drifts 12 in 0.6 seconds and fades: 0.2 + 0.6 + 0.2 makes
            // one second in all.
            label->runStringAction(Sequence::create(GameMoveTo::createWithPositionUI(kSlideIn, Vec2(0, nameY)),
                                                    MoveBy::create(0.6f, Vec2(kShortNameDrift, 0)),
                                                    FadeOut::create(0.2f)));
        }
        // With no sprites listed, the entry is finished as soon as its effect is, or at the next
        // update if there is no effect.
        list->addObject(BattleCutinData::create(effect, label, {}, nullptr));
        list->setBackZorder(z + BattleCutinDataList::Z_STEP);
    }
    requestCutinSound();
}
