/*
 * Holds five page makers in one process-wide record and calls them for the unit screens. A set*
 * call moves a maker into the record, replacing the earlier one; the matching make* call reads it
 * back and passes its arguments on through run(). Registration has to come before use, since a
 * make* call on an empty slot yields null.
 */
#include "scene/UnitDetailSubPages.h"

#include <utility>

namespace {

struct Makers {
    UnitDetailSubPages::XqbListMaker xqbList;
    UnitDetailSubPages::LearnableSkillsMaker learnableSkills;
    UnitDetailSubPages::SlotSkillChoiceMaker slotSkillChoice;
    UnitDetailSubPages::UnitDictionaryMaker unitDictionary;
    UnitDetailSubPages::ArmsDictionaryMaker armsDictionary;
};

Makers& makers() {
    // Built on the first call, so a maker can be installed from another file's static initialiser
    // whatever the link order.
    static Makers installed;
    return installed;
}

template <class Maker, class... Args>
GameScene* run(const Maker& maker, Args... args) {
    // Calling an empty std::function throws std::bad_function_call; the test turns that case into
    // a null page.
    return maker ? maker(args...) : nullptr;
}

}  // namespace

void UnitDetailSubPages::setXqbListMaker(XqbListMaker maker) { makers().xqbList = std::move(maker); }
void UnitDetailSubPages::setLearnableSkillsMaker(LearnableSkillsMaker maker) {
    makers().learnableSkills = std::move(maker);
}
void UnitDetailSubPages::setSlotSkillChoiceMaker(SlotSkillChoiceMaker maker) {
    makers().slotSkillChoice = std::move(maker);
}
void UnitDetailSubPages::setUnitDictionaryMaker(UnitDictionaryMaker maker) {
    makers().unitDictionary = std::move(maker);
}
void UnitDetailSubPages::setArmsDictionaryMaker(ArmsDictionaryMaker maker) {
    makers().armsDictionary = std::move(maker);
}

GameScene* UnitDetailSubPages::makeXqbList(int baseLayer, int unitId) {
    return run(makers().xqbList, baseLayer, unitId);
}
GameScene* UnitDetailSubPages::makeLearnableSkills(UnitStatusInfo* status) {
    return run(makers().learnableSkills, status);
}
GameScene* UnitDetailSubPages::makeSlotSkillChoice(UserArmsInfo* arms, int baseLayer) {
    return run(makers().slotSkillChoice, arms, baseLayer);
}
GameScene* UnitDetailSubPages::makeUnitDictionary(UnitMst* unit, int useLayer) {
    return run(makers().unitDictionary, unit, useLayer);
}
GameScene* UnitDetailSubPages::makeArmsDictionary(ArmsMst* arms, int useLayer) {
    return run(makers().armsDictionary, arms, useLayer);
}
