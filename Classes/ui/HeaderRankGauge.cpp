/*
 * Draws the level orb from separate sprites placed straight on the given layer, and drives the
 * ring and the orbs from one percentage. The gauge node keeps references to the pieces and takes
 * them off the layer when it is destroyed. setExp() works out the percentage from the level table
 * and update() applies it, so a repeated update() changes nothing.
 */
#include "ui/HeaderRankGauge.h"

#include <algorithm>

#include "common/Coord.h"
#include "master/SystemMst.h"
#include "nodes/ProgressTimer.h"
#include "player/UserTeamInfo.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"

using engine::ProgressTimer;
using engine::RefPtr;

namespace {
const char* const kOrbFrames[4] = {"orb_blue.png", "orb_green.png", "orb_yellow.png", "orb_orange.png"};

void addTo(GameLayer* layer, engine::Node* node, int z) {
    if (layer && node) layer->addChild(node, z);
}
}  // namespace

HeaderRankGauge* HeaderRankGauge::create(float x, float y, GameLayer* layer, int z) {
    auto* gauge = new HeaderRankGauge();
    gauge->autorelease();
    gauge->init(x, y, layer, z);
    addTo(layer, gauge, z);
    return gauge;
}

HeaderRankGauge::~HeaderRankGauge() {
    // The pieces are the layer's children, not the gauge's.
    if (_ring) _ring->removeFromParent();
    if (_base) _base->removeFromParent();
    for (auto& orb : _orbs)
        if (orb) orb->removeFromParent();
}

void HeaderRankGauge::init(float x, float y, GameLayer* layer, int z) {
    _base = GameSprite::createWithSpriteFrameName("orb_baes.png");
    _base->setPositionUI(x, y);
    addTo(layer, _base.get(), z);

    GameSprite* ringSprite = GameSprite::createWithSpriteFrameName("orb_ring_gauge.png");
    _ring = ProgressTimer::create(ringSprite);
    if (_ring) {
        _ring->setType(ProgressTimer::Type::RADIAL);
        const engine::Size size = _base->getContentSize();
        // The base's centre, in engine space of the layer.
        const engine::Vec2 centre = Coord::UItoCCS(
            engine::Vec2(x + static_cast<int>(size.width) / 2, y + static_cast<int>(size.height) / 2));
        _ring->setPosition(centre);
        _ring->setPercentage(0);
        // The ring lies above the base at z and below the orbs at z + 3.
        addTo(layer, _ring.get(), z + 1);
    }
    for (int i = 0; i < 4; ++i) {
        _orbs[i] = GameSprite::createWithSpriteFrameName(kOrbFrames[i]);
        _orbs[i]->setPositionUI(x, y);
        addTo(layer, _orbs[i].get(), z + 3);
    }
    // The percentage is still 0 here, so blue is opaque and the other three orbs are clear until
    // setExp().
    update();
}

void HeaderRankGauge::setExp(int exp) {
    _exp = exp;
    // The team level is read on each call, so a level change needs a new call. With 50 of 200
    // points the share is 25 %.
    const TeamLvMst* next = TeamLvMstList::shared()->getObject(UserTeamInfo::shared()->getLv() + 1);
    if (next && next->getExp() != 0) {
        _percentage = std::min(static_cast<float>(exp) / static_cast<float>(next->getExp()) * 100.0f, 100.0f);
    } else {
        _percentage = 100.0f;
    }
    update();
}

// Blue keeps 255. Green is full at 25 %, yellow rises from 25 to 75 % and orange from 75 to 100 %.
// At 50 % green computes 510 and is clamped to 255, yellow gives 127, and orange falls below zero
// and gives 0.
int HeaderRankGauge::orbOpacity(int index, float p) {
    float value = 255.0f;
    switch (index) {
        case 1: value = p * 2.55f * 4.0f; break;
        case 2: value = (p - 25.0f) * 2.55f * 2.0f; break;
        case 3: value = (p - 75.0f) * 2.55f * 4.0f; break;
        default: break;
    }
    return static_cast<int>(std::clamp(value, 0.0f, 255.0f));
}

void HeaderRankGauge::update() {
    if (_ring) _ring->setPercentage(_percentage);
    for (int i = 0; i < 4; ++i)
        if (_orbs[i]) _orbs[i]->setOpacity(static_cast<uint8_t>(orbOpacity(i, _percentage)));
}

GameSprite* HeaderRankGauge::getOrb(int index) const {
    return index >= 0 && index < 4 ? _orbs[index].get() : nullptr;
}
