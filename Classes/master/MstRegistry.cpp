/*
 * Builds the fixed table that pairs a master file name with a function returning that list's
 * loader, and registers the callbacks that empty master data on a reset. The table holds functions
 * rather than list pointers, so building it asks no list for its shared instance. The first reset
 * callback walks the table and empties each list through its loader. The further callbacks cover
 * lists without a row, the manager's loader registry, and the version and download state. The
 * callbacks capture nothing: they reach the shared instances and the table when they run, not when
 * they are registered.
 */
#include "master/DataMstManager.h"

#include <utility>

#include "common/ResetRegistry.h"
#include "master/AIMst.h"
#include "master/AreaMst.h"
#include "master/ArchiveMst.h"
#include "master/ArenaMst.h"
#include "master/ArmsMst.h"
#include "master/BannerMst.h"
#include "master/BattleGroupMst.h"
#include "master/BookMst.h"
#include "master/ColorMst.h"
#include "master/CounterMst.h"
#include "master/DefineMst.h"
#include "master/DownloadMstFile.h"
#include "master/DungeonKeyMst.h"
#include "master/EffectMst.h"
#include "master/EffectProcessMst.h"
#include "master/ExchangeShopItemMst.h"
#include "master/FriendPointMst.h"
#include "master/GachaMst.h"
#include "master/GimmickMst.h"
#include "master/HelpMst.h"
#include "master/InitialMst.h"
#include "master/ItemMst.h"
#include "master/LibraryMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "master/MixInfoMst.h"
#include "master/MonsterMst.h"
#include "master/NoticeMst.h"
#include "master/PassiveSkillMst.h"
#include "master/PetMst.h"
#include "master/PointExchangeMst.h"
#include "master/RecipeMst.h"
#include "master/ResourceMst.h"
#include "master/ResourceVersionMstList.h"
#include "master/RewardMst.h"
#include "master/ScenarioMstList.h"
#include "master/SkillMst.h"
#include "master/SoundMst.h"
#include "master/SummonerMst.h"
#include "master/SwitchMst.h"
#include "master/SystemMst.h"
#include "master/TownMst.h"
#include "master/TrophyMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "master/UnitShopMst.h"
#include "master/VersionInfo.h"
#include "master/XQBMst.h"

namespace {

// Gives lists of different types one common function signature, so they fit in one table column.
// For example, loaderOf<UnitMstList> and loaderOf<ArmsMstList> are both plain functions that take
// nothing and return MstDataLoader*. A list qualifies if it has a static shared() whose result
// converts implicitly to MstDataLoader*; any other type fails to compile at its row.
template <class List>
MstDataLoader* loaderOf() {
    // The conversion to the loader base happens here, so the compiler must see the full definition
    // of List and not just a forward declaration. This is why a list added to the table needs its
    // header included above. The caller gets a plain pointer to the shared list and must not
    // delete it.
    return List::shared();
}

}  // namespace

// Every file-backed master table in the order the start-up registers them.
// Each table names its list on its own line, so the order never has to be
// worked out again; every row names one. The trophy tables come last: the
// records screen lists them, so they download and load with the rest.
const std::vector<DataMstManager::Entry>& DataMstManager::registrationTable() {
    // Built on the first call and kept from then on; the language makes this first initialisation
    // happen once even if threads race to it. The rows keep the order written here, from
    // F_RESOURCE_MST to F_TROPHY_GRADE_MST, and the reset walk below follows it too. The compiler
    // checks that the list in a row converts to a loader, but it does not compare the file name
    // with the list, so the two must be matched by hand.
    static const std::vector<Entry> table = {
        {"F_RESOURCE_MST", &loaderOf<ResourceMstList>},
        {"F_UNIT_MST", &loaderOf<UnitMstList>},
        {"F_UNIT_EXPLAIN_MST", &loaderOf<UnitExplainMstList>},
        {"F_UNIT_CLASS_UP_MST", &loaderOf<UnitClassUpMstList>},
        {"F_UNIT_EXP_MST", &loaderOf<UnitExpMstList>},
        {"F_UNIT_GROW_MST", &loaderOf<UnitGrowMstList>},
        {"F_UNIT_LV_STATUS_P_MST", &loaderOf<UnitLvStatusPointMstList>},
        {"F_UNIT_BATTLE_CNT_STATUS_P_MST", &loaderOf<UnitBattleCntStatusPointMstList>},
        {"F_UNIT_TYPE_MST", &loaderOf<UnitTypeMstList>},
        {"F_UNIT_DISP_POS_MST", &loaderOf<UnitDispPosMstList>},
        {"F_UNIT_OTHER_IMG_MST", &loaderOf<UnitOtherImgMstList>},
        {"F_SUMMONER_MST", &loaderOf<SummonerMstList>},
        {"F_ARMS_MST", &loaderOf<ArmsMstList>},
        {"F_ARMS_EXPLAIN_MST", &loaderOf<ArmsExplainMstList>},
        {"F_ARMS_CLASS_UP_MST", &loaderOf<ArmsClassUpMstList>},
        {"F_ARMS_GROW_MST", &loaderOf<ArmsGrowMstList>},
        {"F_ARMS_EXP_MST", &loaderOf<ArmsExpMstList>},
        {"F_ARMS_IMG_MST", &loaderOf<ArmsImageMstList>},
        {"F_ARMS_TYPE_MST", &loaderOf<ArmsTypeMstList>},
        {"F_ARMS_IMG_DISP_POS_MST", &loaderOf<ArmsImgDispPosMstList>},
        {"F_PET_MST", &loaderOf<PetMstList>},
        {"F_PET_CLASS_UP_MST", &loaderOf<PetClassUpMstList>},
        {"F_PET_AFFINITY_MST", &loaderOf<PetAffinityMstList>},
        {"F_PET_FEED_MST", &loaderOf<PetFeedMstList>},
        {"F_PET_SKILL_MST", &loaderOf<PetSkillMstList>},
        {"F_PET_PASSIVE_SKILL_MST", &loaderOf<PetPassiveSkillMstList>},
        {"F_SKILL_MST", &loaderOf<SkillMstList>},
        {"F_SKILL_LEVEL_MST", &loaderOf<SkillLevelMstList>},
        {"F_SKILL_EXPLAIN_MST", &loaderOf<SkillExplainMstList>},
        {"F_SKILL_EXP_MST", &loaderOf<SkillExpMstList>},
        {"F_ALT_SKILL_MST", &loaderOf<AltSkillMstList>},
        {"F_ALT_SKILL_EXPLAIN_MST", &loaderOf<AltSkillExplainMstList>},
        {"F_XQB_MST", &loaderOf<XQBMstList>},
        {"F_XQB_PROCESS_MST", &loaderOf<XQBProcessMstList>},
        {"F_XQB_INCIDENTAL_MST", &loaderOf<XQBIncidentalMstList>},
        {"F_XQB_EXPLAIN_MST", &loaderOf<XQBExplainMstList>},
        {"F_PASSIVE_SKILL_MST", &loaderOf<PassiveSkillMstList>},
        {"F_PASSIVE_SKILL_GROUP_MST", &loaderOf<PassiveSkillGroupMstList>},
        {"F_ACTIVATE_COND_MST", &loaderOf<ActivateCondMstList>},
        {"F_LEADER_SKILL_MST", &loaderOf<LeaderSkillMstList>},
        {"F_ARMS_SKILL_MST", &loaderOf<ArmsSkillMstList>},
        {"F_EFFECT_MST", &loaderOf<EffectMstList>},
        {"F_EFFECT_GROUP_MST", &loaderOf<EffectGroupMstList>},
        {"F_EFFECT_PROCESS_MST", &loaderOf<EffectProcessMstList>},
        {"F_SOUND_EFFECT_MST", &loaderOf<SoundEffectMstList>},
        {"F_VIBRATOR_EFFECT_MST", &loaderOf<VibratorEffectMstList>},
        {"F_ITEM_MST", &loaderOf<ItemMstList>},
        {"F_IMPORTANT_ITEM_MST", &loaderOf<ImportantItemMstList>},
        {"F_ELEMENT_ITEM_MST", &loaderOf<ElementItemMstList>},
        {"F_SPHERE_ITEM_MST", &loaderOf<SphereItemMstList>},
        {"F_ITEM_EXPLAIN_MST", &loaderOf<ItemExplainMstList>},
        {"F_IMPORTANT_ITEM_EXPLAIN_MST", &loaderOf<ImportantItemExplainMstList>},
        {"F_ELEMENT_ITEM_EXPLAIN_MST", &loaderOf<ElementItemExplainMstList>},
        {"F_SPHERE_ITEM_EXPLAIN_MST", &loaderOf<SphereItemExplainMstList>},
        {"F_RECIPE_MST", &loaderOf<RecipeMstList>},
        {"F_AREA_MST", &loaderOf<AreaMstList>},
        {"F_AREA_MASK_MST", &loaderOf<AreaMaskMstList>},
        {"F_MISSION_MST", &loaderOf<MissionMstList>},
        {"F_MISSION_CHALLENGE_MST", &loaderOf<MissionChallengeMstList>},
        {"F_MISSION_TERMS_MST", &loaderOf<MissionTermsMstList>},
        {"F_MISSION_ENTRY_TERMS_MST", &loaderOf<MissionEntryTermsMstList>},
        {"F_MISSION_DECK_MST", &loaderOf<MissionDeckMstList>},
        {"F_MISSION_SCRIPT_MST", &loaderOf<MissionScriptMstList>},
        {"F_QUEST_EXT_MST", &loaderOf<QuestExtMstList>},
        {"F_QUEST_BONUS_MST", &loaderOf<QuestBonusMstList>},
        {"F_REWARD_MST", &loaderOf<RewardMstList>},
        {"F_REWARD_LIMIT_MST", &loaderOf<RewardLimitMstList>},
        {"F_MISSION_DECK_TERMS_MST", &loaderOf<MissionDeckTermsMstList>},
        {"F_SUMMON_PAGE_MST", &loaderOf<SummonPageMstList>},
        {"F_SUMMON_PAGE_DETAIL_MST", &loaderOf<SummonPageDetailMstList>},
        {"F_UNIT_SHOP_MST", &loaderOf<UnitShopMstList>},
        {"F_UNIT_SHOP_ITEM_MST", &loaderOf<UnitShopItemMstList>},
        {"F_UNIT_SHOP_UNIT_GROUP_MST", &loaderOf<UnitShopUnitGroupMstList>},
        {"F_UNIT_SHOP_UNIT_GROUP_DETAIL_MST", &loaderOf<UnitShopUnitGroupDetailMstList>},
        {"F_UNIT_SHOP_PRICE_GROUP_MST", &loaderOf<UnitShopPriceGroupMstList>},
        {"F_UNIT_SHOP_PRICE_GROUP_DETAIL_MST", &loaderOf<UnitShopPriceGroupDetailMstList>},
        {"F_GACHA_MST", &loaderOf<GachaMstList>},
        {"F_GACHA_DETAIL_MST", &loaderOf<GachaDetailMstList>},
        {"F_GACHA_GROUP_MST", &loaderOf<GachaGroupMstList>},
        {"F_GACHA_GROUP_DETAIL_MST", &loaderOf<GachaGroupDetailMstList>},
        {"F_GACHA_EFFECT_BLOCK_MST", &loaderOf<GachaEffectBlockMstList>},
        {"F_GACHA_EFFECT_MST", &loaderOf<GachaEffectMstList>},
        {"F_GIMMICK_MST", &loaderOf<GimmickMstList>},
        {"F_TOWN_MST", &loaderOf<TownMstList>},
        {"F_TOWN_FACILITY_MST", &loaderOf<TownFacilityMstList>},
        {"F_EXCHANGE_SHOP_ITEM_MST", &loaderOf<ExchangeShopItemMstList>},
        {"F_NAVI_CHARA_MST", &loaderOf<NaviCharaMstList>},
        {"F_STORY_MST", &loaderOf<StoryMstList>},
        {"F_BG_MST", &loaderOf<BgMstList>},
        {"F_AI_MST", &loaderOf<AIMstList>},
        {"F_MONSTER_SKILL_SET_MST", &loaderOf<MonsterSkillSetMstList>},
        {"F_BATTLE_BG_MST", &loaderOf<BattleBGMstList>},
        {"F_BATTLE_MONSTER_GROUP_PARTS_MST", &loaderOf<BattleMonsterGroupPartsMstList>},
        {"F_BATTLE_SP_INFO_MST", &loaderOf<BattleSpInfoMstList>},
        {"F_BOOK_MST", &loaderOf<BookMstList>},
        {"F_BOOK_TYPE_MST", &loaderOf<BookTypeMstList>},
        {"F_BOOK_CHALLENGE_MST", &loaderOf<BookChallengeMstList>},
        {"F_ARCHIVE_MST", &loaderOf<ArchiveMstList>},
        {"F_ARCHIVE_TYPE_MST", &loaderOf<ArchiveTypeMstList>},
        {"F_SCENARIO_MST", &loaderOf<ScenarioMstList>},
        {"F_SCENARIO_CATEGORY_MST", &loaderOf<ScenarioCategoryMstList>},
        {"F_LIBRARY_SCENARIO_MST", &loaderOf<LibraryScenarioMstList>},
        {"F_DEFINE_MST", &loaderOf<DefineMstList>},
        {"F_MIX_INFO_MST", &loaderOf<MixInfoMstList>},
        {"F_POINT_EXCHANGE_MST", &loaderOf<PointExchangeMstList>},
        {"F_INITIAL_MST", &loaderOf<InitialMstList>},
        {"F_TEAM_LV_MST", &loaderOf<TeamLvMstList>},
        {"F_FIRST_DESC_MST", &loaderOf<FirstDescMstList>},
        {"F_TITLE_MST", &loaderOf<TitleMstList>},
        {"F_COLOR_MST", &loaderOf<ColorMstList>},
        {"F_FRIEND_POINT_MST", &loaderOf<FriendPointMstList>},
        {"F_BANNER_MST", &loaderOf<BannerMstList>},
        {"F_SOUND_MST", &loaderOf<SoundMstList>},
        {"F_ICON_MST", &loaderOf<IconMstList>},
        {"F_COUNTER_MST", &loaderOf<CounterMstList>},
        {"F_SWITCH_MST", &loaderOf<SwitchMstList>},
        {"F_SWITCH_TYPE_MST", &loaderOf<SwitchTypeMstList>},
        {"F_URL_MST", &loaderOf<UrlMstList>},
        {"F_NOTICE_IMG_MST", &loaderOf<NoticeImgMstList>},
        {"F_GENERAL_EVENT_MST", &loaderOf<GeneralEventMstList>},
        {"F_TROPHY_GROUP_MST", &loaderOf<TrophyGroupMstList>},
        {"F_TROPHY_MST", &loaderOf<TrophyMstList>},
        {"F_TROPHY_GRADE_MST", &loaderOf<TrophyGradeMstList>},
    };
    // Handed out by const reference without a copy. The vector is not changed after it is built,
    // so references to its rows stay valid between calls.
    return table;
}

// The tables of the registration table empty through their loader; the
// rest of the master directory's lists and queues are named here, so a
// new list outside the table joins on one line.
void DataMstManager::registerResets() {
    // This callback reads the fixed table and not the manager's registered loaders. It therefore
    // reaches the same lists whether the "master registry" entry below, which removes those
    // loaders, has run before it or not.
    ResetRegistry::add("master tables", [] {
        for (const Entry& entry : registrationTable()) {
            // The rows above all carry a function, so the test matters only for a row added with a
            // null one, where the call would be undefined behaviour. Only the records go; the
            // table itself is const and serves the next reset unchanged.
            if (entry.loader) entry.loader()->removeAllRecords();
        }
        // What a list holds beside its records.
        ResourceMstList::shared()->clear();  // the bind and download groups
        // This list and ResourceMstList also have rows in the table, so the loop has already
        // emptied their records. These calls deal with the remainder, and a table list that gains
        // storage of its own beside its records needs a similar line here.
        SkillLevelMstList::shared()->removeAllObjectsTemporary();
    });
    // Each row becomes a registry entry of its own through the loop at the end. The second column
    // is a plain function pointer, to which only a lambda without captures converts, so a row has
    // to reach its lists through shared() or static functions.
    static const std::pair<const char*, void (*)()> others[] = {
        {"master lists", [] {
             // None of the twelve lists in this entry has a row in the registration table, so the
             // loader loop above does not reach them. If one of them gets a row there, the loop
             // will empty its records as well.
             MonsterMstList::shared()->removeAllObjects();  // filled by replies only
             ReloadFileMstList::shared()->removeAllObjects();
             ScheduleMstList::shared()->removeAllObjects();
             ScheduleTableMstList::shared()->removeAllObjects();
             // A different list from MissionChallengeMstList, which has a table row and is emptied
             // by the loop.
             MissionChallengeCompleteRewardMstList::shared()->removeAllObjects();
             HelpMstList::shared()->removeAllObjects();  // not registered: no file fills them yet
             HelpSubMstList::shared()->removeAllObjects();
             HelpDetailMstList::shared()->removeAllObjects();
             ShopMstList::shared()->removeAllObjects();  // never filled
             BattleGroupMstList::shared()->removeAllObjects();  // filled by replies only
             // Not to be confused with BattleMonsterGroupPartsMstList, which is emptied through
             // its row F_BATTLE_MONSTER_GROUP_PARTS_MST.
             BattleMonsterGroupMstList::shared()->removeAllObjects();
             DungeonKeyMstList::shared()->removeAllObjects();  // never filled
         }},
        {"arena tables", [] {
             // The five arena lists have no table row either, and they are emptied with clear()
             // where the group above uses removeAllObjects().
             ArenaExtraRuleMstList::shared()->clear();
             ArenaRankMstList::shared()->clear();
             ArenaRewardMstList::shared()->clear();
             ArenaStormDeckMstList::shared()->clear();
             ArenaStormUnitMstList::shared()->clear();
         }},
        {"master registry", [] { DataMstManager::shared()->removeAllMstDataLoaders(); }},
        {"master versions", [] {
             VersionInfoList::clear();
             AppVersionInfo* app = AppVersionInfo::shared();
             // Zero and the empty texts replace the stored values first, and clear() follows. In
             // the opposite order the setters would raise the mark again after it was cleared, and
             // the reset would end with a version-up still flagged.
             app->setAppVersion(0);
             app->setMessage("");
             app->setUrl("");
             app->clear();  // after the setters, which raise the version-up mark
             DownloadMstFileList::shared()->reset();
         }},
        {"resource versions", [] {
             ResourceVersionMstList::shared()->removeAllObjects();
             // The parent version has a setter of its own, so it is put back to 0 in a separate
             // step from removing the version records.
             ResourceVersionMstList::shared()->setParentResourceVersion(0);
             DownloadResourceList::shared()->removeAllObjects();
             ResourceVersionCheckList::shared()->clearResourceId();
         }},
    };
    // Adds the five rows in the order written, after "master tables", which makes six entries for
    // one call of registerResets(). The function keeps no note of an earlier call, so a second
    // call would pass all six to the registry again.
    for (const auto& [name, reset] : others) ResetRegistry::add(name, reset);
}
