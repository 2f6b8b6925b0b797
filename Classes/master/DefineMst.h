/*
 * Turns rows of named text into typed getters for the game's constants. Each macro list pairs a
 * getter with a constant's name, and DefineMstList expands the list with a matching TV2_X that
 * sends the getter to integerOr, floatOr, requiredInteger or requiredFloat. Those look the record
 * up and parse its text on every call, so a getter follows a newer load without any refresh. The
 * lists differ in what an absent name gives: 0, the listed default, or 0 with a logged warning. A
 * getter called before the table is loaded gets that same answer, which looks like a real value to
 * the caller.
 */
#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/MstRecord.h"

// One named game constant.
#define TV2_DEFINE_FIELDS(X)               \
    X(VAL, std::string, Name, "L5PdynB7")  \
    X(VAL, std::string, Title, "s35idar9") \
    X(VAL, std::string, Value, "Zty6Gi30")

// The value stays text in the record, and the getter decides how it is read: as an integer, as a
// float, as plain text or as a comma-separated list. Nothing in the record says which reading is
// meant, so a constant must stand in the list that suits its text.
class DefineMst : public engine::Ref {
    // The accessors come from the field list above. DefineMstList relies on two of them, getName
    // for the key and getValue for the readers, so renaming either field there breaks the lookups.
    TV2_MST_FIELDS(DefineMst, TV2_DEFINE_FIELDS)
};

// Constants read as a 64-bit integer and handed on as int: getter, name.
#define TV2_DEFINE_MST_INTEGERS(X)                                                 \
    X(getSwitchIDTutorialInitialDataCreate, "SWITCH_ID_TUTORIAL_INITIALDATACREATE") \
    X(getSwitchIDTutorial1BattleClear, "SWITCH_ID_TUTORIAL_1_BATTLE_CLEAR")         \
    X(getSwitchIDTutorial1EventClear, "SWITCH_ID_TUTORIAL_1_EVENT_CLEAR")           \
    X(getSwitchIDTutorial2BattleClear, "SWITCH_ID_TUTORIAL_2_BATTLE_CLEAR")         \
    X(getSwitchIDTutorial2EventAclear, "SWITCH_ID_TUTORIAL_2_EVENTA_CLEAR")         \
    X(getSwitchIDTutorial2EventBclear, "SWITCH_ID_TUTORIAL_2_EVENTB_CLEAR")         \
    X(getSwitchIDTutorialAppearanceDecision, "SWITCH_ID_TUTORIAL_APPEARANCE_DECISION") \
    X(getSwitchIDTutorial2EventCclear, "SWITCH_ID_TUTORIAL_2_EVENTC_CLEAR")         \
    X(getSwitchIDTutorialPartnerDecision, "SWITCH_ID_TUTORIAL_PARTNER_DECISION")    \
    X(getSwitchIDTutorial2EventDclear, "SWITCH_ID_TUTORIAL_2_EVENTD_CLEAR")         \
    X(getSwitchIDTutorialSummonEvent1Clear, "SWITCH_ID_TUTORIAL_SUMMON_EVENT1_CLEAR") \
    X(getSwitchIDTutorialSummonBattleClear, "SWITCH_ID_TUTORIAL_SUMMON_BATTLE_CLEAR") \
    X(getSwitchIDTutorialSummonEvent2Clear, "SWITCH_ID_TUTORIAL_SUMMON_EVENT2_CLEAR") \
    X(getSwitchIDTutorialSummonUnitDecision, "SWITCH_ID_TUTORIAL_SUMMON_UNIT_DECISION") \
    X(getSwitchIDTutorialSummonEventClear, "SWITCH_ID_TUTORIAL_SUMMON_EVENT3_CLEAR") \
    X(getSwitchIDTutorialReserve, "SWITCH_ID_TUTORIAL_RESERVE")                     \
    X(getSwitchIDTutorialOp2End, "SWITCH_ID_TUTORIAL_OP2_END")                      \
    X(getFriendInvateFlg, "FRIEND_INVITE_FLG")                                      \
    X(getMaxZod, "MAX_ZOD_CNT")                                                     \
    X(getMaxAchivementP, "MAX_ACHIEVEMENT_P_CNT")                                   \
    X(getMaxFriendP, "MAX_FRIEND_POINT_CNT")                                        \
    X(getMaxActionP, "MAX_ACTION_POINT_CNT")                                        \
    X(getMaxDiaCnt, "MAX_DIA_CNT")                                                  \
    X(getMaxSp, "MAX_SP_CNT")                                                       \
    X(getMaxItemCnt, "MAX_ITEM_CNT")                                                \
    X(getMaxMaterialItemCnt, "MAX_MATERIAL_ITEM_CNT")                               \
    X(getMaxImportantItemCnt, "MAX_IMPORTANT_ITEM_CNT")                             \
    X(getMaxSphereCnt, "MAX_SPHERE_CNT")                                            \
    X(getMaxTeamLv, "MAX_TEAM_LV")                                                  \
    X(getDefaultArenaOrbCnt, "DEFAULT_ARENA_ORB_CNT")                               \
    X(getMaxArenaOrbCnt, "MAX_ARENA_ORB_CNT")                                       \
    X(getDefaultQuelhunOrbCnt, "DEFAULT_QUELHUN_ORB_CNT")                           \
    X(getMaxQuelhunOrbCnt, "MAX_QUELHUN_ORB_CNT")                                   \
    X(getRecoverTimeAction, "RECOVERTIME_ACTION_POINT")                             \
    X(getRecoverTimeArenaOrb, "RECOVERTIME_ARENA_ORB")                              \
    X(getRecoverTimeQuelhunOrb, "RECOVERTIME_QUELHUN_ORB")                          \
    X(getContinuDiaCnt, "MISSION_CONTINUE_DIA")                                     \
    X(getRecoverActionPointDiaCnt, "RECOVER_ACTION_POINT_DIA")                      \
    X(getRecoverArenaOrbDiaCnt, "RECOVER_ARENA_ORB_DIA")                            \
    X(getRecoverQuelhunOrbDiaCnt, "RECOVER_QUELHUN_ORB_DIA")                        \
    X(getChangeSexDiaCnt, "CHANGE_SEX_DIA")                                         \
    X(getResetUnitStatusDiaCnt, "RESET_UNIT_STATUS_DIA")                            \
    X(getAddExtDiaCnt, "ADD_EXT_DIA")                                               \
    X(getAddExtBase, "ADD_EXT_BASE")                                                \
    X(getSwitchIDOpenHeroine, "SWITCH_ID_OPEN_HEROINE_SIDE")                        \
    X(getSwitchIDHeroMeetHiroine, "SWITCH_ID_HERO_MEET_HEROINE")                    \
    X(getSwitchIDOpenGate, "SWITCH_ID_OPEN_GATE")                                   \
    X(getSwitchIDOpenArena, "SWITCH_ID_OPEN_ARENA")                                 \
    X(getSwitchIDOpenLab, "SWITCH_ID_OPEN_LABO")                                    \
    X(getSwitchIDOpenDuriviz, "SWITCH_ID_OPEN_DURIVIZ")                             \
    X(getSwitchIDHomeTutorial, "SWITCH_ID_TUTORIAL_HOME_TAP")                       \
    X(getItemIDMetalKey, "ITEM_ID_METAL_KEY")                                       \
    X(getItemIDJewelKey, "ITEM_ID_JEWEL_KEY")                                       \
    X(getItemIDTicket3Key, "ITEM_ID_UNIT_TICKET_3")                                 \
    X(getItemIDTicket4Key, "ITEM_ID_UNIT_TICKET_4")                                 \
    X(getItemIDTicket5Key, "ITEM_ID_UNIT_TICKET_5")                                 \
    X(getArchiveIDFame, "ARCHIVE_COUNTER_ID_FAME")                                  \
    X(getArchiveIDQuelhunP, "ARCHIVE_COUNTER_ID_QUELHUN_P")                         \
    X(getDefaultMaxMissionRepeatCnt, "DEFAULT_MISSION_REPEAT_CNT")

// Integer constants with a default for an absent name: getter, name, default.
#define TV2_DEFINE_MST_INTEGERS_WITH_DEFAULT(X)  \
    X(getTurnDropBcCnt, "TURN_DROP_BC_CNT", 100)  \
    X(getTurnDropHcCnt, "TURN_DROP_HC_CNT", 20)   \
    X(getHcRecoverAmount, "HC_RECOVERY_AMOUNT", 5) \
    X(getBcDropPercent, "BC_DROP_PERCENT", 30)    \
    X(getHcDropPercent, "HC_DROP_PERCENT", 3)     \
    X(getZodDropPercent, "ZOD_DROP_PERCENT", 10)  \
    X(getTreasureBoxBcHcRate, "TREASUREBOX_BCHC_RATE", 50)

// Float constants with a default for an absent name: getter, name, default. With no
// "HC_RECOVER_MIN" record getHcRecoverMin gives 5.0; with one holding "6.5" it gives 6.5. The name
// strings are lookup keys and must match the data letter for letter: a changed spelling finds no
// record, and the getter then returns its default without any warning.
#define TV2_DEFINE_MST_FLOATS_WITH_DEFAULT(X)              \
    X(getHcRecoverMin, "HC_RECOVER_MIN", 5.0f)             \
    X(getHcRecoverMax, "HC_RECOVER_MAX", 8.0f)             \
    X(getSparkDamageRateMax, "SPARK_DAMGE_RATE_MAX", 4.0f) \
    X(getWeakDamageRateMax, "WEAK_DAMGE_RATE_MAX", 4.0f)

// Constants every downloaded table carries. Absent, they read as 0 (a
// warning names the constant once).
#define TV2_DEFINE_MST_REQUIRED_INTEGERS(X)                                       \
    X(getXQBMaxGauge, "XQB_MAX_GAUGE")                                            \
    X(getXQBGaugeUpTurnRate, "XQB_GAUGE_UP_TURN_RATE")                            \
    X(getXQBGaugeUpNormalAttackRate, "XQB_GAUGE_UP_NORMAL_ATTACK_RATE")           \
    X(getXQBGaugeUpQbRate, "XQB_GAUGE_UP_QB_RATE")                                \
    X(getXQBGaugeUpSqbRate, "XQB_GAUGE_UP_SQB_RATE")                              \
    X(getXQBGaugeUpGetBcRate, "XQB_GAUGE_UP_GET_BC_RATE")                         \
    X(getXQBGaugeUpGetBcMaxRate, "XQB_GAUGE_UP_GET_BC_MAX_RATE")                  \
    X(getXQBGaugeUpMemberDeadRate, "XQB_GAUGE_UP_MEMBER_DEAD_RATE")               \
    X(getInitPlayerTitleColorID, "INIT_PLAYER_TITLE_COLOR_ID")                    \
    X(getUnitAddHpCoeffi, "STATUS_P_BASE_HP")                                     \
    X(getUnitAddAtkCoeffi, "STATUS_P_BASE_ATK")                                   \
    X(getUnitAddDefCoeffi, "STATUS_P_BASE_DEF")                                   \
    X(getUnitAddMDefCoeffi, "STATUS_P_BASE_MDEF")                                 \
    X(getHeroDefaultHomeBgMissionID, "HERO_HOME_BG")                              \
    X(getHeroineDefaultHomeBgMissionID, "HEROINE_HOME_BG")                        \
    X(getHomeUpdateIntervalSecond, "HOME_UPDATE_INTERVAL")                        \
    X(getHomeNoticeIntervalSecond, "HOME_NOTICE_INTERVAL")                        \
    X(getFriendNumPerPage, "FRIEND_NUM_PER_PAGE")                                 \
    X(getFriendSuggestCount, "FRIEND_SUGGEST_COUNT")                              \
    X(getUpdateFriendReinforcementInfoSecond, "TRIAL_FRIEND_UPDATE_TIME")

// Float constants that are expected in the table: getter, name. There is no default column,
// because an absent one reads as 0.0 and is logged by required. The gauge-up rates in the list
// above are read as integers, while these two are floats; moving a row between the lists changes
// the getter's return type and how its text is parsed.
#define TV2_DEFINE_MST_REQUIRED_FLOATS(X)                    \
    X(getXQBGaugeDownMaxRate, "XQB_GAUGE_DOWN_MAX_RATE")     \
    X(getXQBGaugeDownRate, "XQB_GAUGE_DOWN_RATE")

// "F_DEFINE_MST": the named game constants, keyed by name. A load updates
// the table name by name and never empties it, so a constant a newer file
// leaves out keeps its value until the next start.
class DefineMstList : public MstMapTable<DefineMstList, std::string, DefineMst> {
    // Because a load does not empty the table, the defaults apply only while a name has no record.
    // If one load brings "BC_DROP_PERCENT" as 40 and the next file leaves it out, getBcDropPercent
    // still gives 40, not its default of 30. To bring a constant back to its default value, a file
    // has to carry the name with that value.
    TV2_MST_TABLE(DefineMstList, "F_DEFINE_MST", "n7WUbhv2")
    static constexpr bool kEmptiesOnLoad = false;
    // Records are filed under their Name text, the same text the getter lists pass to the lookup.
    // The match is exact, so a difference in case alone makes a constant count as absent.
    static std::string recordKey(const DefineMst& record) { return record.getName(); }

    // The value parsed as a 64-bit integer; 0 when absent or not a number.
    long long getDefineValue(const std::string& name) const;
    // The value text; empty when absent.
    std::string getDefineText(const std::string& name) const;

// The battle reads constants at every hit: each getter's name becomes a text
// once, in the getter's own kept key.
#define TV2_DEFINE_KEY(name) []() -> const std::string& { static const std::string text(name); return text; }()
// The row X(getMaxZod, "MAX_ZOD_CNT") becomes int getMaxZod() const, which calls integerOr with
// that name and 0. TV2_DEFINE_KEY makes a separate lambda at each use, so each getter has its own
// static text, built on its first call and then passed by reference; a plain literal would build a
// new std::string on every call. The key must stay a literal of the row: a name that varied
// between calls would be frozen at its first value.
#define TV2_X(getter, name) int getter() const { return integerOr(TV2_DEFINE_KEY(name), 0); }
    // Adding a constant takes only a new row in the list. The getter's name plays no part in the
    // lookup and may differ from the constant's: getSwitchIDTutorialSummonEventClear reads
    // "SWITCH_ID_TUTORIAL_SUMMON_EVENT3_CLEAR". An absent constant gives 0 here without a warning,
    // so a caller cannot tell it from a stored 0. Each TV2_X is undefined after its list because
    // the next one has a different body, and some take a third argument.
    TV2_DEFINE_MST_INTEGERS(TV2_X)
#undef TV2_X
#define TV2_X(getter, name, fallback) int getter() const { return integerOr(TV2_DEFINE_KEY(name), fallback); }
    TV2_DEFINE_MST_INTEGERS_WITH_DEFAULT(TV2_X)
#undef TV2_X
#define TV2_X(getter, name, fallback) float getter() const { return floatOr(TV2_DEFINE_KEY(name), fallback); }
    TV2_DEFINE_MST_FLOATS_WITH_DEFAULT(TV2_X)
#undef TV2_X
#define TV2_X(getter, name) int getter() const { return requiredInteger(TV2_DEFINE_KEY(name)); }
    TV2_DEFINE_MST_REQUIRED_INTEGERS(TV2_X)
#undef TV2_X
#define TV2_X(getter, name) float getter() const { return requiredFloat(TV2_DEFINE_KEY(name)); }
    TV2_DEFINE_MST_REQUIRED_FLOATS(TV2_X)
#undef TV2_X

    // "INITIAL_SELECT_UNIT" split at every ","; empty pieces stay.
    std::vector<std::string> getInitialSelectUnit() const;
    // "INIT_PLAYER_TITLE_ID" as text.
    std::string getInitPlayerTitleID() const;

private:
    // The value limited to the int range; fallback when absent.
    int integerOr(const std::string& name, int fallback) const;
    // The value parsed as a float; the fallback is returned only when the record is absent. A
    // value that is present is returned as parsed, with no limit applied here, so a rate maximum
    // such as getWeakDamageRateMax is whatever the table says, even above its default of 4.0.
    float floatOr(const std::string& name, float fallback) const;
    // Gives the same number as integerOr with a fallback of 0, but looks the record up through
    // required, so an absent constant leaves a trace in the log.
    int requiredInteger(const std::string& name) const;
    // The float form of requiredInteger: 0.0 when absent. A caller that divides by the result has
    // to allow for that 0, since the warning does not stop the call.
    float requiredFloat(const std::string& name) const;
    // The record, or null when absent, so callers must test it before reading the value. The
    // warning for a name is logged once per run, even if the name is missing again after a later
    // load. The lock is taken only on the absent path, so reading a constant that is present costs
    // no more than the lookup.
    const DefineMst* required(const std::string& name) const;
};
#undef TV2_DEFINE_KEY

using DefineMstResponse = DefineMstList::Reader;
