/*
 * Builds the records with private constructors and autoreleases them, so a caller keeping one
 * beyond the pool's drain must retain it.
 */
#include "battle/DamageParam.h"

DamageParam* DamageParam::create(int damage) {
    auto* param = new DamageParam();
    param->_damage = damage;
    param->autorelease();
    return param;
}

DamageParam* DamageParam::create(int physical, int magic) {
    auto* param = new DamageParam();
    // Only the parts are filled; _damage stays 0 until setDamage.
    param->_physicalDamage = static_cast<float>(physical);
    param->_magicDamage = static_cast<float>(magic);
    param->autorelease();
    return param;
}

DamageParam::~DamageParam() = default;

DamageDivData* DamageDivData::create() {
    auto* hit = new DamageDivData();
    hit->autorelease();
    return hit;
}

DamageDivData::~DamageDivData() = default;
