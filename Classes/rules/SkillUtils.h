#pragma once
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"

class ActivateCondMst;
class ArmsSkillMst;
class EffectProcessMst;
class LeaderSkillMst;
class PassiveSkillMst;
class SkillLevelMst;
class SkillMst;
class SphereItemMst;

// The skill description composer: the master rows of skills, leader skills,
// passive skills and groups, spheres, arms skills, pets and the normal
// attack turned into short lines for the screens. No state; main thread.
//
// A description text is entries joined by "," (runs of commas are one
// separator), each an optional icon id and ":" before its words; "<br>" is
// dropped. Skill level texts also hold tokens "<P:V>" or "<P:V,OpN>" naming
// value V of effect entry P of the level's process text.
class SkillUtils {
public:
    SkillUtils() = delete;

    // One line: its icon (0 none), display class (1, 2 or 4), text, and the
    // passive kind of the row it came from (0 unless a passive list set it).
    class SkillDescInfo : public engine::Ref {
    public:
        SkillDescInfo() = default;
        int passiveType = 0;
        int iconId = 0;
        int descType = 0;
        std::string text;
    };
    // Lines in display order. The list holds a reference to each line, so a
    // screen that keeps the list keeps its lines past the frame.
    using DescList = engine::RefVector<SkillDescInfo>;

    static constexpr const char* TEXT_TARGET = "<target>";
    static constexpr const char* TEXT_RANGE = "<range>";
    static constexpr const char* TEXT_ELEMENT = "<element>";
    static constexpr const char* TEXT_TURN = "<turn>";
    static constexpr const char* TEXT_DROP = "<drop>";
    static constexpr const char* TEXT_CONDITION = "<condition>";
    static constexpr const char* TEXT_STATUS = "<status>";
    // No composer replaces these two.
    static constexpr const char* TEXT_STATUS2 = "<status2>";
    static constexpr const char* TEXT_BAD_STATE = "<bad_state>";
    static constexpr const char* TEXT_STATUS_PER = "<status_percent>";
    static constexpr const char* TEXT_DROP_PER = "<drop_percent>";
    static constexpr const char* TEXT_DAMAGETYPE_PER = "<damagetype_percent>";
    static constexpr const char* TEXT_DAMAGE_TYPE = "<damage_type>";
    static constexpr const char* TEXT_CNT = "<cnt>";
    static constexpr const char* TEXT_CNT_MIN = "<cnt_min>";
    static constexpr const char* TEXT_CNT_MAX = "<cnt_max>";
    static constexpr const char* TEXT_PERCENT = "<percent>";
    static constexpr const char* TEXT_PERCENT_MIN = "<percent_min>";
    static constexpr const char* TEXT_PERCENT_MAX = "<percent_max>";

    // --- the line format -----------------------------------------------------
    // The entries of a text: "<br>" removed, the non-empty runs between
    // commas; "", " " and "," (or commas alone) give none.
    static std::vector<std::string> splitExplain(const std::string& text);
    // An entry's icon id (the first ":" piece as _drv::stoi reads it) and
    // text (the second); one piece is the text with icon 0; none, icon 0 and
    // an empty text.
    static std::pair<int, std::string> splitIconAndText(const std::string& entry);
    // One line per entry, in text order.
    static DescList createSkillDescInfoList(const std::string& text);
    // 1 for the icons 1, 2, 12, 13 and 14; 4 for every other.
    static int getDescType(int iconId);

    // --- parameter tokens ------------------------------------------------------
    // The tokens "<...>" of the text, brackets included, left to right; the
    // search for the next "<" starts at the previous token's ">".
    static std::vector<std::string> getExplainCmdList(const std::string& text);
    static std::vector<std::string> getSkillLevelMstExplainCmdList(const std::string& text);
    // The value changed by "+N", "-N", "*N" or "/N" (a zero N leaves it);
    // any other operation, or one without its N, leaves it. Worked in 64
    // bits and held at the int range, since both numbers come from masters.
    static int explainCalcParam(int value, const std::string& op);
    // "<br>" removed and every token replaced by the absolute value it names
    // (changed by its operation), or by nothing when it names no value. A
    // null row names none.
    static std::string setSkillExplainFromMstParam(const std::string& text, const SkillLevelMst* row);

    // --- description lists -------------------------------------------------------
    // The description of the nearest level at or below level that has one,
    // with the numbers of the level itself; empty for no skill.
    static DescList getSkillDescList(const SkillMst* skill, int level);
    // The row's own text when it has one, else its passive skills' lines;
    // empty for no row.
    static DescList getLeaderSkillInfoList(const LeaderSkillMst* leader);
    // Each passive skill's lines in order; ids without a row add nothing.
    static DescList getPassiveSkillDescList(const std::vector<int>& passiveIds);
    static DescList getPassiveGroupProcessDescList(int groupId);
    static DescList getPassiveGroupProcessDescList(const std::vector<int>& groupIds);
    // The sphere's short explanation when it has a non-empty one, else its
    // passive skills' lines.
    static DescList getSphereSkillInfoList(const SphereItemMst* sphere);
    static DescList getArmsSkillInfoList(const ArmsSkillMst* arms);
    // Always empty.
    static DescList getSkillInfoList(const SkillMst* skill, int level);

    // The in-battle buff list's forms: always the passive skills' lines,
    // never a row's own text.
    static DescList getLeaderSkillInfoListForBattle(const LeaderSkillMst* leader);
    static DescList getPassiveGroupProcessDescListForBattle(int groupId);
    static DescList getPassiveGroupProcessDescListForBattle(const std::vector<int>& groupIds);
    static DescList getPassiveSkillDescListForBattle(const std::vector<int>& passiveIds);
    static DescList getSphereSkillInfoListForBattle(const SphereItemMst* sphere);
    static DescList getArmsPassiveProcessDescListForBattle(int passiveId);
    static DescList getArmsPassiveProcessDescListForBattle(const std::vector<int>& passiveIds);
    static DescList getArmsSkillInfoListForBattle(const ArmsSkillMst* arms);

    // --- effect and passive categories ------------------------------------------
    // The categories the unit list filter and the arms skill filter sort skills
    // into. An effect is a skill level's process id with that entry's values; a
    // passive is a passive skill row's kind with its values. Value k of a test
    // is the k-th of the list, counted from 1; a list too short for it fails.
    // From AtkUp on, both orders are those of the filter's keys.
    enum class EffectCategory {
        AttackCmd, AddAttack,
        AtkUp, DefUp, MDefUp, QB, Critical, Spark, DamageUp, Element, HPRecover, AntiAilment, DamageReduce,
        DropUp, Ailment, Other,
        Count
    };
    enum class PassiveCategory {
        AtkUp, DefUp, MDefUp, HPUp, AllUp, QB, Critical, Spark, DamageUp, HPRecover, AilmentResist,
        DamageReduce, DropUp, ExpUp, Ailment, Other,
        Count
    };
    static bool isEffect(EffectCategory category, int id, const std::vector<int>& values);
    static bool isPassive(PassiveCategory category, int kind, const std::vector<int>& values);

    // Id 14 (the random attack) counts only when countRandom is set.
    static bool isAttackCmd(int id, bool countRandom);
    static bool isAttackCmd(int id) { return isAttackCmd(id, false); }
    static bool isAddAttack(int id);
    static bool isAddAtkUp(int id, std::vector<int> values);
    static bool isAddDefUp(int id, std::vector<int> values);
    static bool isAddMDefUp(int id, std::vector<int> values);
    static bool isAddQB(int id);
    static bool isAddCritical(int id, std::vector<int> values);
    static bool isAddSpark(int id);
    static bool isAddDamageUp(int id);
    static bool isAddElement(int id);
    static bool isAddHPRecover(int id);
    static bool isAddAntiAilment(int id);
    static bool isAddDamageReduce(int id);
    static bool isAddDropUp(int id, std::vector<int> values);
    static bool isAddAilment(int id);
    static bool isAddOther(int id);

    static bool isPassiveAtkUp(int kind, std::vector<int> values);
    static bool isPassiveDefUp(int kind, std::vector<int> values);
    static bool isPassiveMDefUp(int kind, std::vector<int> values);
    static bool isPassiveHPUp(int kind, std::vector<int> values);
    static bool isPassiveAllUp(int kind, std::vector<int> values);
    static bool isPassiveQB(int kind);
    static bool isPassiveCritical(int kind);
    static bool isPassiveSpark(int kind);
    static bool isPassiveDamageUp(int kind);
    static bool isPassiveHPRecover(int kind);
    static bool isPassiveAilmentResist(int kind);
    static bool isPassiveDamageReduce(int kind);
    static bool isPassiveDropUp(int kind, std::vector<int> values);
    static bool isPassiveExpUp(int kind);
    static bool isPassiveAilment(int kind);
    static bool isPassiveOther(int kind);

    // The skill icon of an effect process id 1 to 65 (else 0, no icon) and of
    // a passive kind 1 to 70 (else 19).
    static int getCmdIconIndex(int id);
    static int getPassiveIconIndex(int kind);
    static constexpr int kCmdIconCount = 65;
    static constexpr int kPassiveIconCount = 70;
    static const signed char kCmdIcons[kCmdIconCount];
    static const signed char kPassiveIcons[kPassiveIconCount];

    // --- fixed texts -----------------------------------------------------------
    static std::string getText(const std::string& key);
    // Every occurrence of the placeholder in the template replaced by value.
    static std::string replaceText(const std::string& text, const std::string& placeholder, const std::string& value);
    // 1 foes, 2 the party, 3 oneself; other kinds give "" without a lookup.
    static std::string getTargetText(int kind);
    // 1 one, 2 all, 3 a line; other kinds give "" without a lookup.
    static std::string getRangeText(int kind);
    // Elements 1 to 6; every other value (0 too) is "no element".
    static std::string getElementText(int element);
    // "" for one hit, else the count and the hit word.
    static std::string getDamageCountText(int count);
    // The items of the process's hit list: one more than its commas. No
    // process counts one hit.
    static int getDamageCnt(const EffectProcessMst* process);
    // The normal attack line of a process, an element and the attack
    // partition (physical and magical percent).
    static std::string getAttackDesc(int processId, int element, int physical, int magical);
    // The pet's level-up text with each "<n>" naming the pet skill whose id
    // is prefix's digits followed by n; "" without an affinity row.
    static std::string getPetAffinityLevelDescList(int prefix, int affinityId, int level);

    // --- effect and passive template texts ----------------------------------------
    // A template of the text table filled from a kind's parameters. An
    // operation given fewer parameters than it reads gives "".
    using ParamList = std::vector<std::string>;
    using EffectTextFn = std::string (*)(const SkillLevelMst* row, int index, int target, int range, ParamList& params);
    using PassiveTextFn = std::string (*)(ParamList& params);

#define TV2_SKILL_EFFECT_TEXTS(X)                                                                               \
    X(BadStateRecover) X(BadStateAdd) X(BadStateResist) X(SparkEffectAdd) X(DebuffRecover) X(DebuffResist)     \
    X(SparkEffectAddMyself) X(StatusConvert) X(Raise) X(RandomTarget) X(DrainHP) X(ElementDamageDec)           \
    X(DamageQBRecover) X(HitCntUp) X(ActElementAdd) X(ElementAdd) X(QBRecoverOther) X(QBDamageUp) X(BcRecover) \
    X(SparkQBRecover) X(GuardUp) X(DamageDec) X(HpRecover) X(HpRejene) X(QBRecover) X(Reraise) X(MaxHpUp)      \
    X(QBRejene) X(AttackStatus) X(StatusChange) X(ElemStatusChange) X(DebuffStatusChange)                     \
    X(StatusChangeMyself) X(DropUp)

#define TV2_SKILL_PASSIVE_TEXTS(X)                                                                             \
    X(BadStateResist) X(BadStateAdd) X(SomethingDec) X(QBEffectAdd) X(DebuffResist) X(StartTurnBuff) X(ExpUp) \
    X(LeaderSkillEffectAdd) X(QBRejene) X(HcRecover) X(BcRecover) X(HpRejene) X(QBDamageUp)                   \
    X(RandomDamageDec) X(HpRecoverEnd) X(QBRecoverEnd) X(DamageHpRecover) X(DamageQBRecover) X(AttackQBInc)   \
    X(SparkGaugeQBInc) X(RandomNotDie) X(Status) X(DropUp) X(ElementStatus) X(StatusUpHpCondition)            \
    X(StartStatusUp) X(SparkUp) X(StatusUpQBCondition) X(ElementNumStatus) X(ElementDamageDec)

    // The index is not read. The attack status text needs the row's skill
    // and the hit list of process 5001025; without either it is "".
#define TV2_DECLARE_EFFECT_TEXT(name) \
    static std::string getCommand##name(const SkillLevelMst* row, int index, int target, int range, ParamList& params);
    TV2_SKILL_EFFECT_TEXTS(TV2_DECLARE_EFFECT_TEXT)
#undef TV2_DECLARE_EFFECT_TEXT
#define TV2_DECLARE_PASSIVE_TEXT(name) static std::string getPassive##name(ParamList& params);
    TV2_SKILL_PASSIVE_TEXTS(TV2_DECLARE_PASSIVE_TEXT)
#undef TV2_DECLARE_PASSIVE_TEXT

    // The description when set, else the template of the passive's kind
    // ("" for a kind without one, and for no passive).
    static std::string getPassiveSkillText(const PassiveSkillMst* passive);
    // The passive kinds with a template and their operations, in kind order.
    static const std::vector<std::pair<int, PassiveTextFn>>& getPassiveTextTable();

    // The non-zero values grouped by equal value, ascending, each group
    // naming its stats in the fixed order.
    static std::string getStatusPercentText(int hp, int atk, int def, int mdef, int cri);
    static std::string getDropPercentText(int bc, int hc, int material, int zod);
    // The type is not read.
    static std::string getDamageTypePercentText(int type, int percent);
    // The elements whose argument is above 0, joined by the dot text.
    static std::string getElementMultiText(int fire, int water, int tree, int thunder, int light, int dark, int none);
    // moreOrLess "1" more (not at 100), "2" less.
    static std::string getConditionText(int hpPercent, const std::string& moreOrLess);
    static std::string getActivateCondText(const ActivateCondMst* cond);
    static std::string getActiveCondSphereEquip(const std::string& id);
    static std::string getActiveCondSphereCategoryEquip(const std::string& type);
    static std::string getActiveCondPartyUnit(const std::string& id);
    static std::string getActiveCondPartyUnitSeries(const std::string& series);
    // The description's lines ("<br>" kept) with the passive's kind and class.
    static DescList createPassiveSkillDescInfoList(const PassiveSkillMst* passive);
    // 2 for a negative value of the kinds 6, 7, 19, 29, 58 and 59, else getDescType.
    static int getPassiveDescType(int iconId, const PassiveSkillMst* passive);
    // The third and fourth parameters; 0 when absent.
    static int getTargetType(const ParamList& params);
    static int getRangeType(const ParamList& params);
};
