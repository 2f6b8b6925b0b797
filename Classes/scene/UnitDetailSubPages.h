#pragma once
#include <functional>

class ArmsMst;
class GameScene;
class UnitMst;
class UnitStatusInfo;
class UserArmsInfo;

// The pages a unit or arms detail page pushes that belong to the summon and
// item screens: a record's party combos, the arms skills an arms can learn,
// the skill choice of an arms slot, and the dictionary pages. Those screens
// install their makers (registerSummonScenes, registerItemScenes), so the
// unit screens reach them without including their floor-mates. Each maker
// returns a new page (autoreleased); make* is null while none is installed.
class UnitDetailSubPages {
public:
    UnitDetailSubPages() = delete;

    using XqbListMaker = std::function<GameScene*(int baseLayer, int unitId)>;
    using LearnableSkillsMaker = std::function<GameScene*(UnitStatusInfo* status)>;
    using SlotSkillChoiceMaker = std::function<GameScene*(UserArmsInfo* arms, int baseLayer)>;
    using UnitDictionaryMaker = std::function<GameScene*(UnitMst* unit, int useLayer)>;
    using ArmsDictionaryMaker = std::function<GameScene*(ArmsMst* arms, int useLayer)>;

    static void setXqbListMaker(XqbListMaker maker);
    static void setLearnableSkillsMaker(LearnableSkillsMaker maker);
    static void setSlotSkillChoiceMaker(SlotSkillChoiceMaker maker);
    static void setUnitDictionaryMaker(UnitDictionaryMaker maker);
    static void setArmsDictionaryMaker(ArmsDictionaryMaker maker);

    static GameScene* makeXqbList(int baseLayer, int unitId);
    static GameScene* makeLearnableSkills(UnitStatusInfo* status);
    static GameScene* makeSlotSkillChoice(UserArmsInfo* arms, int baseLayer);
    static GameScene* makeUnitDictionary(UnitMst* unit, int useLayer);
    static GameScene* makeArmsDictionary(ArmsMst* arms, int useLayer);
};
