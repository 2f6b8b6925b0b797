// Effect and passive texts filled from the text table's templates, and
// their shared pieces: grouped percentages, element lists, HP conditions,
// activation conditions and the passive lines' display classes.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "RulesFixture.h"
#include "master/EffectProcessMst.h"
#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "rules/SkillUtils.h"
#include "ui/TextManager.h"

namespace {

using Params = SkillUtils::ParamList;

// Words short enough that an expected text reads as what it says.
class SkillTemplateTextsTest : public RulesFixture {
protected:
    void SetUp() override {
        // Has to come before the lines are added, since the base class prepares the world that
        // they are written into.
        RulesFixture::SetUp();
        // The joining marks all differ, so an expected text shows which one was used: ";" between
        // statuses, "." between elements and "~" in a range. Likewise "+" marks a status
        // percentage and "*" a drop percentage.
        TextManager::shared()->addLines({
            "SKILL_TARGET_ENEMY,Foes", "SKILL_RANGE_WHOLE,All", "ELEMENT_FIRE,Fire", "ELEMENT_WATER,Water",
            "ELEMENT_TREE,Tree", "ELEMENT_THUNDER,Thunder", "ELEMENT_DARK,Dark", "ELEMENT_NONE,None",
            "SKILL_PARAM_HP,HP", "SKILL_PARAM_ATK,ATK", "SKILL_PARAM_DEF,DEF", "SKILL_PARAM_MDEF,MDEF",
            "SKILL_PARAM_CRITICAL,CRI", "SKILL_PARAM_BC,BC", "SKILL_PARAM_HC,HC", "SKILL_PARAM_MATERIAL,MAT",
            "SKILL_PARAM_ZOD,ZOD", "SKILL_PARAM_COMMA,;", "SKILL_STATUS_PERCENT,<status>+<percent>",
            "SKILL_DROP_PERCENT,<drop>*<percent>", "SKILL_DAMAGETYPE_PERCENT,dt<percent>", "SKILL_ATTACK_CNT,hits",
            "SKILL_PARAM_DOT,.", "SKILL_PARAM_WAVE,~", "SKILL_PARAM_PERCENT,%", "SKILL_CONDITION_MAX,max",
            "SKILL_CONDITION_HALF,half", "SKILL_CONDITION_MORE,up", "SKILL_CONDITION_LESS,down",
        });
    }
    static void addTemplate(const std::string& key, const std::string& text) {
        // A line is the key, a comma and the text. The text may hold placeholders in angle
        // brackets, which stay as they are until an operation fills them.
        TextManager::shared()->addLines({key + "," + text});
    }
    // The kind is stored as the process id, which picks the text operation, and params is the
    // comma-separated value list as one string. An empty desc lets the template text through,
    // because a description replaces it.
    static PassiveSkillMst* addPassive(int id, int kind, const std::string& params, const std::string& desc = "") {
        auto* p = new PassiveSkillMst();
        p->setPassiveSkillID(id);
        p->setProcessID(kind);
        p->setProcessParamText(params);
        p->setDescription(desc);
        PassiveSkillMstList::shared()->storeRecord(p);
        return p;
    }
    // Skill 10 of element 4 and the attack hit list of three hits.
    static SkillLevelMst* addAttackRows(bool skill, bool process) {
        // Each flag leaves out one of the two rows that the attack status text looks up, so a test
        // can take them away one at a time.
        if (skill) {
            auto* s = new SkillMst();
            s->setSkillID(10);
            // Shows up as "Thunder" in the expected texts.
            s->setElement(4);
            SkillMstList::shared()->storeRecord(s);
        }
        if (process) {
            auto* e = new EffectProcessMst();
            e->setProcessID(5001025);
            // Only the number of entries reaches the text: three frames give "3hits".
            e->setDamageFrame("1,2,3");
            EffectProcessMstList::shared()->storeRecord(e);
        }
        // Written whatever the flags say, so an empty text in a test comes from the missing row
        // and not from a missing level row.
        auto* row = new SkillLevelMst();
        row->setSkillID(10);
        row->setLv(1);
        SkillLevelMstList::shared()->storeRecord(row);
        return row;
    }
};

// Each template holds the placeholders its operation fills, in fill order.
struct EffectCase {
    // The common signature of the effect operations, which lets one loop call them all with the
    // same arguments.
    SkillUtils::EffectTextFn fn;
    const char* key;
    const char* text;
    // The smallest number of parameters that gives a text; one fewer must give an empty string. 0
    // means that no shorter list is tried.
    size_t needs;
    // The text for the full parameter list of the test, not for a list of exactly the needed
    // length.
    const char* expected;
};

TEST_F(SkillTemplateTextsTest, EveryEffectFillsItsTemplateAndNeedsItsParameters) {
    // Both optional rows are present because the attack status case would otherwise give an empty
    // text.
    const SkillLevelMst* row = addAttackRows(true, true);
    using S = SkillUtils;
    // The numbers 99, 999 and 9999 do not occur in the parameters, so where they appear the
    // operation supplies them itself. The attack status percentage is 100 plus the first value,
    // here 101. The element status case reads Fire from the first value, ATK, DEF and MDEF from
    // the next three (10, 10, 20) and the turns from the sixth, 7. A placeholder that an operation
    // does not fill stays visible, such as <drop_percent> in that case and <element> in the drop
    // case.
    const EffectCase cases[] = {
        {S::getCommandBadStateRecover, "SKILL_COMMAND_BAD_STATE_RECOVER", "bsr", 0, "bsr"},
        {S::getCommandBadStateAdd, "SKILL_COMMAND_BAD_STATE_ADD", "bsa", 0, "bsa"},
        {S::getCommandBadStateResist, "SKILL_COMMAND_BAD_STATE_RESIST", "bsres", 0, "bsres"},
        {S::getCommandSparkEffectAdd, "SKILL_COMMAND_SPARK_EFFECT_ADD", "sea", 0, "sea"},
        {S::getCommandDebuffRecover, "SKILL_COMMAND_DEBUFF_RECOVER", "dr", 0, "dr"},
        {S::getCommandDebuffResist, "SKILL_COMMAND_DEBUFF_RESIST", "dres", 0, "dres"},
        {S::getCommandSparkEffectAddMyself, "SKILL_COMMAND_SPARK_EFFECT_ADD_MYSELF", "seam", 0, "seam"},
        {S::getCommandStatusConvert, "SKILL_COMMAND_STATUS_CONVERT", "sc:<target>/<range>", 0, "sc:Foes/All"},
        {S::getCommandRaise, "SKILL_COMMAND_ACT_RERAISE", "ar:<target>/<range>/<percent>/<percent_max>", 0,
         "ar:Foes/All/99/999"},
        {S::getCommandRandomTarget, "SKILL_COMMAND_RANDOM_TARGET", "rt:<cnt>/<percent>/<element>", 0, "rt:99/99/None"},
        {S::getCommandDrainHP, "SKILL_COMMAND_DRAIN_HP",
         "dh:<target>/<range>/<element>/<percent>/<cnt>/<percent_min>/<percent_max>", 0,
         "dh:Foes/All/None/99/99/99/999"},
        {S::getCommandElementDamageDec, "SKILL_COMMAND_ELEMENT_DAMAGE_DEC",
         "edd:<target>/<range>/<element>/<percent>/<turn>", 0, "edd:Foes/All/None/99/99"},
        {S::getCommandDamageQBRecover, "SKILL_COMMAND_DAMAGE_QB_RECOVER",
         "dqr:<target>/<range>/<turn>/<percent>/<cnt_min>/<cnt_max>", 0, "dqr:Foes/All/9999/99/99/999"},
        {S::getCommandHitCntUp, "SKILL_COMMAND_HIT_CNT_UP", "hcu:<target>/<range>/<turn>/<cnt>/<percent>", 0,
         "hcu:Foes/All/99/99/99"},
        {S::getCommandActElementAdd, "SKILL_COMMAND_ACT_ELEMENT_ADD",
         "aea:<target>/<range>/<element>/<cnt>/<percent>", 0, "aea:Foes/All/None/99/99"},
        {S::getCommandElementAdd, "SKILL_COMMAND_ELEMENT_ADD", "ea:<target>/<range>/<element>/<turn>", 0,
         "ea:Foes/All/None/99"},
        {S::getCommandQBRecoverOther, "SKILL_COMMAND_QB_RECOVER_OTHER_1", "qro:<cnt_min>/<cnt_max>", 0, "qro:99/999"},
        {S::getCommandQBDamageUp, "SKILL_COMMAND_QB_DAMAGE_UP", "qdu:<target>/<range>/<percent>/<turn>", 0,
         "qdu:Foes/All/99/99"},
        {S::getCommandBcRecover, "SKILL_COMMAND_BC_RECOVER", "bc:<target>/<range>/<percent>/<turn>", 0,
         "bc:Foes/All/99/99"},
        {S::getCommandSparkQBRecover, "SKILL_COMMAND_SPARK_QB_RECOVER",
         "sqr:<target>/<range>/<cnt_max>/<cnt_min>/<turn>", 0, "sqr:Foes/All/999/99/99"},
        {S::getCommandGuardUp, "SKILL_COMMAND_GURAD_UP", "gu:<target>/<range>/<percent>/<turn>", 0,
         "gu:Foes/All/99/99"},
        {S::getCommandDamageDec, "SKILL_COMMAND_DAMAGE_DEC", "dd:<target>/<range>/<damage_type>/<turn>", 0,
         "dd:Foes/All/dt99/99"},
        {S::getCommandHpRecover, "SKILL_COMMAND_HP_RECOVER_1", "hr:<target>/<range>/<cnt_min>/<cnt_max>", 2,
         "hr:Foes/All/1/10"},
        {S::getCommandHpRejene, "SKILL_COMMAND_HP_REJENE_1", "hrj:<target>/<range>/<cnt_min>/<cnt_max>/<turn>", 4,
         "hrj:Foes/All/1/10/20"},
        {S::getCommandQBRecover, "SKILL_COMMAND_QB_RECOVER_1", "qr:<target>/<range>/<cnt_min>/<cnt_max>", 2,
         "qr:Foes/All/1/10"},
        {S::getCommandReraise, "SKILL_COMMAND_RERAISE", "rr:<target>/<range>/<turn>/<percent>/<percent_max>", 4,
         "rr:Foes/All/20/99/999"},
        {S::getCommandMaxHpUp, "SKILL_COMMAND_MAX_HP_UP_2", "mhu:<target>/<range>/<turn>/<percent>", 4,
         "mhu:Foes/All/20/99"},
        {S::getCommandQBRejene, "SKILL_COMMAND_QB_REJENE", "qrj:<target>/<range>/<turn>/<cnt_min>/<cnt_max>", 2,
         "qrj:Foes/All/10/1/1"},
        {S::getCommandAttackStatus, "SKILL_COMMAND_ACT_STATUS_CHANGE",
         "asc:<target>/<range>/<element>/<cnt>/<percent>", 1, "asc:Foes/All/Thunder/3hits/101"},
        {S::getCommandStatusChange, "SKILL_COMMAND_STATUS_CHANGE", "stc:<target>/<range>/<turn>/<status_percent>", 0,
         "stc:Foes/All/0/ATK+5;DEF+6;MDEF+7"},
        {S::getCommandElemStatusChange, "SKILL_COMMAND_ELEMENT_STATUS_CHANGE",
         "esc:<target>/<range>/<element>/<turn>/<status_percent>/<drop_percent>", 6,
         "esc:Foes/All/Fire/7/ATK;DEF+10;MDEF+20/<drop_percent>"},
        {S::getCommandDebuffStatusChange, "SKILL_COMMAND_DEBUFF_STATUS_CHANGE",
         "dsc:<target>/<range>/<turn>/<status_percent>/<percent_max>", 4, "dsc:Foes/All/20/ATK+11;DEF+12;MDEF+13/99"},
        {S::getCommandStatusChangeMyself, "SKILL_COMMAND_STATUS_CHANGE_MYSELF",
         "scm:<target>/<range>/<status_percent>/<turn>", 0, "scm:Foes/All/HP;ATK;DEF;MDEF+99/99"},
        // Filled into the element status template (the element status row's text above).
        {S::getCommandDropUp, "SKILL_COMMAND_ELEMENT_STATUS_CHANGE",
         "esc:<target>/<range>/<element>/<turn>/<status_percent>/<drop_percent>", 4,
         "esc:Foes/All/<element>/20/<status_percent>/BC*1;HC;MAT*10"},
    };
    // Six values, as many as the most demanding case needs. The two equal tens make two names
    // share one percentage, as in "ATK;DEF+10", and the 0 makes an entry drop out.
    const Params full = {"1", "10", "10", "20", "0", "7"};
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.key);
        // Two cases use the same key, and both give it the same text, so it makes no difference
        // that the template is added twice.
        addTemplate(c.key, c.text);
        // The operations take a list that is not const, so each case works on its own copy and
        // full stays the same for the next one.
        Params params = full;
        EXPECT_EQ(c.fn(row, 0, 1, 2, params), c.expected);
        // With 0 the end of the shorter range would lie before its beginning, so such cases have
        // to be skipped.
        if (c.needs > 0) {
            // One value fewer than needed: a need of 4 leaves the first three, a need of 1 leaves
            // an empty list.
            Params shorter(full.begin(), full.begin() + static_cast<long>(c.needs) - 1);
            EXPECT_EQ(c.fn(row, 0, 1, 2, shorter), "");
        }
    }
}

TEST_F(SkillTemplateTextsTest, TheAttackStatusTextNeedsTheSkillAndTheHitList) {
    addTemplate("SKILL_COMMAND_ACT_STATUS_CHANGE", "<element>/<cnt>/<percent>");
    // The percentage is an addition to 100, so "20" appears as 120.
    Params params = {"20"};
    struct Case { bool skill, process; const char* expected; };
    for (const Case& c : {Case{true, true, "Thunder/3hits/120"}, Case{false, true, ""}, Case{true, false, ""}}) {
        // addAttackRows only adds, so the rows of the previous pass must go first; otherwise the
        // skill from the first case would still be found in the second.
        SkillMstList::shared()->removeAllObjects();
        EffectProcessMstList::shared()->removeAllObjects();
        const SkillLevelMst* row = addAttackRows(c.skill, c.process);
        EXPECT_EQ(SkillUtils::getCommandAttackStatus(row, 0, 1, 1, params), c.expected) << c.skill << c.process;
    }
    // Without a level row there is no skill to look up, and the result is an empty text.
    EXPECT_EQ(SkillUtils::getCommandAttackStatus(nullptr, 0, 1, 1, params), "");
}

struct PassiveCase {
    // Passive operations get nothing but the parameter list, so this test needs no master rows.
    SkillUtils::PassiveTextFn fn;
    const char* key;
    const char* text;
    // As in the effect table: the shortest list that still gives a text, with 0 for operations
    // that are tried with the full list only.
    size_t needs;
    const char* expected;
};

TEST_F(SkillTemplateTextsTest, EveryPassiveFillsItsTemplateAndNeedsItsParameters) {
    using S = SkillUtils;
    // The values are not read in the same order everywhere. The random damage case takes <percent>
    // from the second value and <percent_max> from the first, so it reads "10/1". The element
    // damage case treats the first six values as element flags: the fifth is 0 and is left out,
    // the sixth is 7 and gives Dark, and the seventh is the percentage, 30. The HP condition case
    // takes 20 from the fourth value, and the 0 in the fifth adds neither "up" nor "down".
    const PassiveCase cases[] = {
        {S::getPassiveBadStateResist, "SKILL_PASSIVE_BAD_STATE_RESIST", "bsr", 0, "bsr"},
        {S::getPassiveBadStateAdd, "SKILL_PASSIVE_BAD_STATE_ADD", "bsa", 0, "bsa"},
        {S::getPassiveSomethingDec, "SKILL_PASSIVE_SOMETHING_DEC", "sd", 0, "sd"},
        {S::getPassiveQBEffectAdd, "SKILL_PASSIVE_QB_EFFECT_ADD", "qea", 0, "qea"},
        {S::getPassiveDebuffResist, "SKILL_PASSIVE_DEBUFF_RESIST", "dres", 0, "dres"},
        {S::getPassiveStartTurnBuff, "SKILL_PASSIVE_START_TURN_BUFF", "stb", 0, "stb"},
        {S::getPassiveExpUp, "SKILL_PASSIVE_EXP_UP", "eu", 0, "eu"},
        {S::getPassiveLeaderSkillEffectAdd, "SKILL_PASSIVE_LEADER_SKILL_ADD", "lsa", 0, "lsa"},
        {S::getPassiveQBRejene, "SKILL_PASSIVE_QB_REJENE", "qrj:<cnt>", 1, "qrj:1"},
        {S::getPassiveHcRecover, "SKILL_PASSIVE_HEART_RECOVER", "hr:<percent>", 1, "hr:1"},
        {S::getPassiveBcRecover, "SKILL_PASSIVE_BC_RECOVER", "bcr:<percent>", 1, "bcr:1"},
        {S::getPassiveHpRejene, "SKILL_PASSIVE_HP_REJENE_1", "hrj:<cnt_min>/<cnt_max>", 2, "hrj:1/10"},
        {S::getPassiveQBDamageUp, "SKILL_PASSIVE_QB_DAMAGE_UP", "qdu:<percent>", 2, "qdu:1"},
        {S::getPassiveRandomDamageDec, "SKILL_PASSIVE_RANDOM_DAMAGE_DEC", "rdd:<percent>/<percent_max>", 2,
         "rdd:10/1"},
        {S::getPassiveHpRecoverEnd, "SKILL_PASSIVE_HP_RECOVER_END", "hre:<percent_min>/<percent_max>", 2, "hre:1/10"},
        {S::getPassiveQBRecoverEnd, "SKILL_PASSIVE_QB_RECOVER_END", "qre:<cnt_min>/<cnt_max>", 2, "qre:1/10"},
        {S::getPassiveDamageHpRecover, "SKILL_PASSIVE_DAMAGE_HP_RECOVER", "dhr:<percent_min>/<percent_max>/<percent>",
         3, "dhr:1/10/10"},
        {S::getPassiveDamageQBRecover, "SKILL_PASSIVE_DAMAGE_QB_RECOVER", "dqr:<cnt_min>/<cnt_max>/<percent>", 3,
         "dqr:1/10/10"},
        {S::getPassiveAttackQBInc, "SKILL_PASSIVE_ATTACK_QB_INC", "aqi:<cnt_min>/<cnt_max>/<percent>", 3,
         "aqi:1/10/10"},
        {S::getPassiveSparkGaugeQBInc, "SKILL_PASSIVE_SPARK_QB_INC", "sqi:<percent>/<cnt_min>/<cnt_max>", 3,
         "sqi:10/1/10"},
        {S::getPassiveRandomNotDie, "SKILL_PASSIVE_RANDOM_NOT_DIE", "rnd:<percent>/<cnt>", 4, "rnd:10~20/10"},
        {S::getPassiveStatus, "SKILL_PASSIVE_STATUS", "st:<status_percent>", 4, "st:ATK+1;DEF;MDEF+10;HP+20"},
        {S::getPassiveDropUp, "SKILL_PASSIVE_DROP_UP", "du:<drop_percent>", 4, "du:BC*1;HC;MAT*10;ZOD*20"},
        {S::getPassiveElementStatus, "SKILL_PASSIVE_ELEMENT_STATUS", "es:<element>/<status_percent>", 5,
         "es:Fire/ATK;DEF+10;MDEF+20"},
        {S::getPassiveStatusUpHpCondition, "SKILL_PASSIVE_STATUS_HP_CONDITION", "shc:<condition>/<status_percent>", 5,
         "shc:20%/ATK+1;DEF;MDEF+10"},
        {S::getPassiveStartStatusUp, "SKILL_PASSIVE_START_STATUS_UP", "ssu:<status_percent>/<turn>", 5,
         "ssu:ATK+1;DEF;MDEF+10;CRI+20/0"},
        {S::getPassiveSparkUp, "SKILL_PASSIVE_SPARK_UP", "su:<damagetype_percent>/<drop_percent>", 5,
         "su:dt1/BC;HC*10;MAT*20"},
        {S::getPassiveStatusUpQBCondition, "SKILL_PASSIVE_STATUS_QB_CONDITION", "sqc:<condition>/<status_percent>", 6,
         "sqc:0%/ATK+1;DEF;MDEF+10;CRI+20"},
        {S::getPassiveElementNumStatus, "SKILL_PASSIVE_ELEMENT_NUM_STATUS", "ens:<cnt>/<status_percent>", 6,
         "ens:1/HP+7;ATK;DEF+10;MDEF+20"},
        {S::getPassiveElementDamageDec, "SKILL_PASSIVE_ELEMENT_DAMAGE_DEC", "edd:<element>/<percent>", 7,
         "edd:Fire.Water.Tree.Thunder.Dark/30"},
    };
    // One value more than in the effect test, because the element damage text needs seven.
    const Params full = {"1", "10", "10", "20", "0", "7", "30"};
    for (const PassiveCase& c : cases) {
        SCOPED_TRACE(c.key);
        addTemplate(c.key, c.text);
        // A fresh copy for each case, since the operation receives the list by a reference it
        // could write through.
        Params params = full;
        EXPECT_EQ(c.fn(params), c.expected);
        if (c.needs > 0) {
            // Drops the last value that the operation needs, so a need of 7 is tried with six.
            Params shorter(full.begin(), full.begin() + static_cast<long>(c.needs) - 1);
            EXPECT_EQ(c.fn(shorter), "");
        }
    }
}

TEST_F(SkillTemplateTextsTest, ARandomNotDieRangeShowsOneNumberWhenItsEndsAreEqual) {
    addTemplate("SKILL_PASSIVE_RANDOM_NOT_DIE", "<percent>%/<cnt>");
    // The third and fourth values are the ends of the range and the second is the count. Ends of
    // 15 and 15 give "15", while 15 and 40 give "15~40"; the percent sign comes from the template.
    Params equal = {"0", "2", "15", "15"};
    Params unequal = {"0", "2", "15", "40"};
    EXPECT_EQ(SkillUtils::getPassiveRandomNotDie(equal), "15%/2");
    EXPECT_EQ(SkillUtils::getPassiveRandomNotDie(unequal), "15~40%/2");
}

TEST_F(SkillTemplateTextsTest, EveryKindOfTheDispatcherReachesItsOperation) {
    using S = SkillUtils;
    // Pairs each kind with the operation expected for it. The kinds have gaps: 7, for one, has no
    // operation and is covered by the next test.
    const std::pair<int, SkillUtils::PassiveTextFn> kinds[] = {
        {1, S::getPassiveStatus},           {2, S::getPassiveElementStatus},
        {3, S::getPassiveBadStateResist},   {4, S::getPassiveQBRejene},
        {5, S::getPassiveHcRecover},        {6, S::getPassiveStatusUpHpCondition},
        {9, S::getPassiveRandomDamageDec},  {11, S::getPassiveHpRecoverEnd},
        {13, S::getPassiveDropUp},          {14, S::getPassiveBadStateAdd},
        {15, S::getPassiveStartStatusUp},   {16, S::getPassiveQBRecoverEnd},
        {17, S::getPassiveDamageHpRecover}, {18, S::getPassiveDamageQBRecover},
        {19, S::getPassiveStatusUpQBCondition}, {20, S::getPassiveSparkUp},
        {21, S::getPassiveBcRecover},       {22, S::getPassiveHpRejene},
        {24, S::getPassiveAttackQBInc},     {26, S::getPassiveElementNumStatus},
        {30, S::getPassiveSparkGaugeQBInc}, {33, S::getPassiveSomethingDec},
        {36, S::getPassiveElementDamageDec}, {38, S::getPassiveQBDamageUp},
        {39, S::getPassiveQBEffectAdd},     {40, S::getPassiveRandomNotDie},
        {41, S::getPassiveDebuffResist},    {61, S::getPassiveLeaderSkillEffectAdd},
    };
    // The loop below sees only the kinds listed here, so this size check is what reveals an entry
    // added to the dispatcher without a pair in this list.
    EXPECT_EQ(SkillUtils::getPassiveTextTable().size(), std::size(kinds));
    // Every template names its own key, so a kind sent to another operation shows.
    for (const char* key :
         {"SKILL_PASSIVE_STATUS", "SKILL_PASSIVE_ELEMENT_STATUS", "SKILL_PASSIVE_BAD_STATE_RESIST",
          "SKILL_PASSIVE_QB_REJENE", "SKILL_PASSIVE_HEART_RECOVER", "SKILL_PASSIVE_STATUS_HP_CONDITION",
          "SKILL_PASSIVE_RANDOM_DAMAGE_DEC", "SKILL_PASSIVE_HP_RECOVER_END", "SKILL_PASSIVE_DROP_UP",
          "SKILL_PASSIVE_BAD_STATE_ADD", "SKILL_PASSIVE_START_STATUS_UP", "SKILL_PASSIVE_QB_RECOVER_END",
          "SKILL_PASSIVE_DAMAGE_HP_RECOVER", "SKILL_PASSIVE_DAMAGE_QB_RECOVER", "SKILL_PASSIVE_STATUS_QB_CONDITION",
          "SKILL_PASSIVE_SPARK_UP", "SKILL_PASSIVE_BC_RECOVER", "SKILL_PASSIVE_HP_REJENE_1",
          "SKILL_PASSIVE_ATTACK_QB_INC", "SKILL_PASSIVE_ELEMENT_NUM_STATUS", "SKILL_PASSIVE_SPARK_QB_INC",
          "SKILL_PASSIVE_SOMETHING_DEC", "SKILL_PASSIVE_ELEMENT_DAMAGE_DEC", "SKILL_PASSIVE_QB_DAMAGE_UP",
          "SKILL_PASSIVE_QB_EFFECT_ADD", "SKILL_PASSIVE_RANDOM_NOT_DIE", "SKILL_PASSIVE_DEBUFF_RESIST",
          "SKILL_PASSIVE_LEADER_SKILL_ADD"})
        addTemplate(key, std::string(key) + ":<percent>");
    // Seven values, enough for the operation with the greatest need, and none of them 0, so no
    // operation gives up because of its parameters.
    const std::string params = "3,4,5,6,7,8,9";
    int id = 1;
    for (const auto& [kind, fn] : kinds) {
        SCOPED_TRACE(kind);
        // The growing id gives every passive a record of its own in the shared list.
        const PassiveSkillMst* passive = addPassive(id++, kind, params);
        // The same values as params, already split, so the direct call and the dispatcher start
        // from equal input.
        Params list = {"3", "4", "5", "6", "7", "8", "9"};
        const std::string direct = fn(list);
        // Two empty texts would compare equal and prove nothing, so the direct text must have
        // content before it is compared.
        ASSERT_FALSE(direct.empty());
        EXPECT_EQ(SkillUtils::getPassiveSkillText(passive), direct);
    }
}

TEST_F(SkillTemplateTextsTest, TheDescriptionWinsAndKindsWithoutATemplateGiveNothing) {
    addTemplate("SKILL_PASSIVE_STATUS", "st:<status_percent>");
    // Kind 7 has no operation, so without a description nothing is left to show.
    EXPECT_EQ(SkillUtils::getPassiveSkillText(addPassive(1, 7, "10,20,30,40")), "");
    // The description is used even for a kind that has no operation, and in the next case it wins
    // over a template that could be filled.
    EXPECT_EQ(SkillUtils::getPassiveSkillText(addPassive(2, 7, "10", "Own words")), "Own words");
    EXPECT_EQ(SkillUtils::getPassiveSkillText(addPassive(3, 1, "10,20,30,40", "Status words")), "Status words");
    // A status passive reads four values: three give nothing.
    EXPECT_EQ(SkillUtils::getPassiveSkillText(addPassive(4, 1, "10,20,30")), "");
    // The fourth value is HP; it is 0 here, so HP is left out, but the value still has to be
    // present for the list to be long enough.
    EXPECT_EQ(SkillUtils::getPassiveSkillText(addPassive(5, 1, "10,20,30,0")), "st:ATK+10;DEF+20;MDEF+30");
    EXPECT_EQ(SkillUtils::getPassiveSkillText(nullptr), "");
}

TEST_F(SkillTemplateTextsTest, StatusAndDropPercentagesGroupByValue) {
    // The calls run while the array is being built, so the text lines must already be in place;
    // SetUp has added them by then.
    struct Case { std::string got, expected; };
    // The arguments stand for HP, ATK, DEF, MDEF and CRI. Zeros drop out, names with equal values
    // share one percentage, and the groups run from the smallest value up: 30, 0, 0, 10, 30 gives
    // "MDEF+10;HP;CRI+30". The drop text follows the same rule with BC, HC, MAT and ZOD, so 20, 0,
    // 20, 5 starts with ZOD.
    const Case cases[] = {
        {SkillUtils::getStatusPercentText(0, 10, 10, 20, 0), "ATK;DEF+10;MDEF+20"},
        {SkillUtils::getStatusPercentText(5, 5, 5, 5, 5), "HP;ATK;DEF;MDEF;CRI+5"},
        {SkillUtils::getStatusPercentText(30, 0, 0, 10, 30), "MDEF+10;HP;CRI+30"},
        {SkillUtils::getStatusPercentText(0, 0, 0, 0, 0), ""},
        {SkillUtils::getDropPercentText(20, 0, 20, 5), "ZOD*5;BC;MAT*20"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
    // Only the second argument shows, because the template has no placeholder for the first.
    EXPECT_EQ(SkillUtils::getDamageTypePercentText(3, 45), "dt45");
}

TEST_F(SkillTemplateTextsTest, ElementListsAndHpConditions) {
    // Each argument is a flag for one element in a fixed order, with Dark sixth and None seventh.
    // Any value above 0 switches its element on, so 2 works like 1, while -1 counts as off.
    EXPECT_EQ(SkillUtils::getElementMultiText(1, 0, 1, 0, 0, 0, 0), "Fire.Tree");
    EXPECT_EQ(SkillUtils::getElementMultiText(0, 0, 0, 0, 0, 2, 1), "Dark.None");
    EXPECT_EQ(SkillUtils::getElementMultiText(-1, 0, 0, 0, 0, 0, 0), "");
    struct Case { int hp; const char* moreOrLess; const char* expected; };
    // 100 and 50 have words of their own and other numbers are shown with a percent sign. "1" adds
    // "up" and "2" adds "down", with one exception: at 100 the "up" is left out, so "1" gives
    // plain "max" but "2" gives "maxdown". "0" and an empty string add nothing.
    const Case cases[] = {
        {100, "1", "max"}, {100, "2", "maxdown"}, {30, "1", "30%up"}, {50, "2", "halfdown"},
        {50, "1", "halfup"}, {30, "0", "30%"},    {75, "", "75%"},
    };
    for (const Case& c : cases) EXPECT_EQ(SkillUtils::getConditionText(c.hp, c.moreOrLess), c.expected) << c.hp;
}

TEST_F(SkillTemplateTextsTest, ActivationConditionsNameTheirSphereCategoryOrUnit) {
    // Added to the lines from SetUp, which has no condition templates for spheres or units.
    TextManager::shared()->addLines({"SKILL_CONDITION_SPHERE_EQUIP,wear <target>",
                                     "SKILL_CONDITION_SPHERE_CATEGORY,wear any <target>",
                                     "SKILL_CONDITION_UNIT_PARTY,with <target>", "SPHERE_TYPE_DROP,Drop"});
    auto* sphere = new SphereItemMst();
    sphere->setItemID(40);
    sphere->setName("Orb");
    // The key has to equal the item id set above, as the condition finds the sphere by the number
    // in its value.
    SphereItemMstList::shared()->addObject(40, sphere);
    auto* unit = new UnitMst();
    unit->setUnitID(100);
    unit->setUnitName("Vargas");
    UnitMstList::shared()->addObject(unit);
    struct Case { int kind; const char* value; const char* text; const char* expected; };
    // The kind decides how the value is read: 1 as a sphere id, 2 as a sphere category, 3 as a
    // unit id. Sphere 41 has no row, so the template is still used but its target is empty, which
    // leaves "wear " with the space at the end. Kinds 4 and 9 give nothing. A text on the
    // condition itself replaces the generated one, even when the sphere exists.
    const Case cases[] = {
        {1, "40", "", "wear Orb"},      {1, "41", "", "wear "},       {2, "3", "", "wear any Drop"},
        {3, "100", "", "with Vargas"},  {4, "7", "", ""},             {9, "40", "", ""},
        {1, "40", "Own condition", "Own condition"},
    };
    for (const Case& c : cases) {
        // The condition goes into no store, so the RefPtr is its only owner here and frees it at
        // the end of each pass; the lookup gets a plain pointer.
        auto cond = engine::adoptRef(new ActivateCondMst());
        cond->setCondType(c.kind);
        cond->setCondValue(c.value);
        cond->setCondText(c.text);
        EXPECT_EQ(SkillUtils::getActivateCondText(cond.get()), c.expected) << c.kind << "/" << c.value;
    }
    EXPECT_EQ(SkillUtils::getActivateCondText(nullptr), "");
}

TEST_F(SkillTemplateTextsTest, PassiveLinesKeepBreaksAndMarkNegativeValuesOfTheFallingKinds) {
    // The description packs several lines into one string: a comma separates the lines, a leading
    // "2:" gives the icon of its line, and "<br>" is not a separator but stays in the text.
    const PassiveSkillMst* falling = addPassive(1, 6, "10,-5", "2:Up<br>more,Plain");
    const SkillUtils::DescList lines = SkillUtils::createPassiveSkillDescInfoList(falling);
    // Stops the test before at(0) is used on a list that could be empty.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.at(0)->text, "Up<br>more");
    EXPECT_EQ(lines.at(0)->iconId, 2);
    // The type comes from the passive as a whole: its second parameter is -5, so both lines get
    // type 2, including the one without an icon prefix.
    for (const SkillUtils::SkillDescInfo* line : lines) {
        EXPECT_EQ(line->passiveType, 6);
        EXPECT_EQ(line->descType, 2);
    }
    struct Case { int kind; const char* params; int iconId; int descType; };
    // In the first five cases a negative value gives type 2 whatever the icon is, and in "0,-3"
    // the second value is enough. Kind 6 without a negative value falls back to the icon: 2 gives
    // type 1 and 3 gives type 4. Kind 1 is not one of the falling kinds, so its -10 is ignored and
    // the icon decides there too.
    const Case cases[] = {
        {7, "-1", 0, 2},  {19, "0,-3", 12, 2}, {29, "-1", 4, 2}, {58, "-2", 1, 2}, {59, "-9", 0, 2},
        {6, "10,5", 2, 1}, {6, "10,5", 3, 4},  {1, "-10", 2, 1}, {1, "-10", 3, 4},
    };
    // Starts at 10 to keep clear of passive 1, which the first half of the test has stored.
    int id = 10;
    for (const Case& c : cases) {
        const PassiveSkillMst* p = addPassive(id++, c.kind, c.params);
        EXPECT_EQ(SkillUtils::getPassiveDescType(c.iconId, p), c.descType) << c.kind << " " << c.params;
    }
    EXPECT_TRUE(SkillUtils::createPassiveSkillDescInfoList(nullptr).empty());
}

// Runs without the fixture, since both functions read only the list they are given. The nines are
// fillers that would show up if the wrong position were read. A list that ends before the wanted
// position gives 0, so three values are still too few for the range.
TEST(SkillTemplateParams, TargetAndRangeAreTheThirdAndFourthValues) {
    EXPECT_EQ(SkillUtils::getTargetType({"9", "9", "3", "2"}), 3);
    EXPECT_EQ(SkillUtils::getRangeType({"9", "9", "3", "2"}), 2);
    EXPECT_EQ(SkillUtils::getTargetType({"1", "2"}), 0);
    EXPECT_EQ(SkillUtils::getRangeType({"1", "2", "3"}), 0);
}

}  // namespace
