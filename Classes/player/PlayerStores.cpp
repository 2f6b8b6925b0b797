/*
 * Connects the player stores to the master tables and to the reset registry. One function hands
 * the master tables callbacks through which they ask about switches, team level and summoner
 * appearance. The other hands ResetRegistry a table of names and reset functions, and a store is
 * emptied only when its function is called, not when it is registered. The lambdas capture nothing
 * and reach their stores through shared(), so neither function needs the other to have run first.
 */
#include "player/PlayerStores.h"

#include <initializer_list>
#include <utility>

#include "common/ResetRegistry.h"
#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/MstConditions.h"
#include "master/NoticeMst.h"
#include "player/ArenaInfo.h"
#include "player/ArenaOppositionInfo.h"
#include "player/ArmsResultInfo.h"
#include "player/UnitOpeResults.h"
#include "player/ArmsSortInfo.h"
#include "player/BannerLinkInfo.h"
#include "player/BattleEquipItemInfo.h"
#include "player/CampaignCodeInfo.h"
#include "player/ErrorInfo.h"
#include "player/FriendInfo.h"
#include "player/FriendSortInfo.h"
#include "player/GachaInfo.h"
#include "player/GameState.h"
#include "player/GimmickResultList.h"
#include "player/HomeCustomizeInfo.h"
#include "player/ImgPageInfo.h"
#include "player/InformationParameter.h"
#include "player/ItemCreateInfo.h"
#include "player/ItemSortInfo.h"
#include "player/LocalSaveData.h"
#include "player/MessageState.h"
#include "player/MissionLogInfo.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/MissionDropInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/QuelhunInfo.h"
#include "player/NoticeCounterInfo.h"
#include "player/OpeTargetInfo.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/ReplayScenarioInfo.h"
#include "player/ScheduleInfo.h"
#include "player/ShopInfo.h"
#include "player/SortInfoBase.h"
#include "player/SphereSortInfo.h"
#include "player/UnitFavoriteList.h"
#include "player/UnitSortInfo.h"
#include "player/UpdateInfo.h"
#include "player/UserAccountInfo.h"
#include "player/UserActionPointInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaBattleUnitInfo.h"
#include "player/UserArchiveInfo.h"
#include "player/UserArenaRuleInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserArmsSkillInfo.h"
#include "player/UserBookInfo.h"
#include "player/UserCarryItemInfo.h"
#include "player/UserConfigInfo.h"
#include "player/UserCounterInfo.h"
#include "player/UserDebugInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserFavoriteInfoList.h"
#include "player/UserFontSetting.h"
#include "player/UserInfo.h"
#include "player/UserItemDictionary.h"
#include "player/UserItemInfo.h"
#include "player/UserMailInfo.h"
#include "player/DimentionInfo.h"
#include "player/UserMaterialInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserNoticeInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserPartyInfoList.h"
#include "player/UserPetInfoList.h"
#include "player/UserPointInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserSummonerInfo.h"
#include "player/UserState.h"
#include "player/UserSoundInfo.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserTrophyGradeInfo.h"
#include "player/UserUnitDictionary.h"
#include "player/UserUnitEquipInfo.h"
#include "player/UserUnitInfoList.h"

// No store is read here, because shared() is called inside the lambdas. Installing the callbacks
// therefore does not depend on player data having arrived.
void registerPlayerStores() {
    // The first callback answers whether a release condition holds, the second whether a hide
    // condition holds. Both lambdas take one string, so their position is what tells them apart;
    // exchanged, they would show what should be hidden and the reverse.
    MstSwitchConditions::set(
        [](const std::string& need) { return UserSwitchInfoList::shared()->isSwitchValid(need); },
        [](const std::string& hide) { return UserSwitchInfoList::shared()->isHideSwitchValid(hide); });
    // A callback and not a number: the level is read again on each call, so neither a level-up nor
    // a reset of UserTeamInfo calls for a second installation.
    ItemMst::setTeamLevelSource([] { return UserTeamInfo::shared()->getLv(); });
    // Sex and hair are read together in one call, so the pair comes from the same moment. The
    // braces fill Appearance by position, sex first and hair second, and have to follow the order
    // it declares.
    ArmsImageMstList::setAppearanceSource([] {
        const UserTeamInfo* team = UserTeamInfo::shared();
        return ArmsImageMstList::Appearance{team->getSummonerSex(), team->getSummonerHair()};
    });
}

namespace {

// A sort setting back to no tab, key 0, order 0 and no filters.
void resetSortInfo(SortInfoBase* info) {
    // Works on the shared base, so one function serves every kind of sort setting. Values beyond
    // these four, such as a tab number, stay as they are and are put back by the "sort settings"
    // row itself.
    info->setSelectTab(false);
    info->setSortState(0);
    info->setOrderFlg(0);
    // A default-built state replaces the whole filter at once, so a filter added later is covered
    // too, as long as its default means off.
    info->setFilterState(SortInfoBase::FilterState());
}

}  // namespace

// One row per store: its name and what empties it.
void registerPlayerResets() {
    // Static, so the table is built once, on the first call. A lambda without captures converts to
    // the plain function pointer held here; one with a capture would not compile. A store that
    // gets no row keeps its data when the registry's resets run, so a new store needs a row of its
    // own or a place in one of the shared rows.
    static const std::pair<const char*, void (*)()> stores[] = {
        {"ArmsEvoResultInfo", [] { ArmsEvoResultInfo::shared()->clear(); }},
        {"ArmsOpeResultInfo", [] { ArmsOpeResultInfo::shared()->clear(); }},
        {"BannerLinkInfoList", [] { BannerLinkInfoList::shared()->removeAllObjects(); }},
        {"BattleEquipItemInfoList", [] { BattleEquipItemInfoList::shared()->removeAllObjects(); }},
        {"CampaignCodeInfo", [] { CampaignCodeInfo::shared()->clear(); }},
        {"ErrorInfo", [] { ErrorInfo::shared()->setResponseErrorCnt(0); }},
        {"EvoResult", [] { EvoResult::shared()->clear(); }},
        {"FriendInfoList", [] { FriendInfoList::shared()->removeAllObjects(); }},
        {"GameState", [] { GameState::shared()->clear(); }},
        {"GimmickResultList", [] { GimmickResultList::shared()->removeAllObjects(); }},
        {"MiniGameResultInfo", [] { MiniGameResultInfo::shared()->clear(); }},
        {"MixResult", [] { MixResult::shared()->clear(); }},
        {"HomeCustomizeInfo", [] {
             HomeCustomizeInfo::shared()->clear();
             // The friend id hash is put back through its own setter; the row does not count on
             // clear() to cover it.
             HomeCustomizeInfo::shared()->setFriendIdHash(0);
         }},
        {"LocalSaveData", [] { LocalSaveData::shared()->clear(); }},
        {"MessageState", [] {
             MessageState* message = MessageState::shared();
             message->clear();  // keeps the type and the delete flag
             // Needed because clear() leaves these two alone: without them the message type and
             // the delete flag set before the reset would still be in force after it.
             message->setType(0);
             message->setUserDataDeleteFlg(false);
         }},
        {"MissionRepeatConfigInfo", [] {
             MissionRepeatConfigInfo::shared()->init();
             // The setting name gets its empty value here, whatever init() does with it.
             MissionRepeatConfigInfo::shared()->setRepeatSettingName({});
         }},
        {"MissionRewardInfo", [] { *MissionRewardInfo::shared() = MissionRewardInfo(); }},
        {"NewUserUnitlList", [] { NewUserUnitlList::shared()->clear(); }},
        {"OpeUpdateSwitchInfo", [] { OpeUpdateSwitchInfo::shared()->clear(); }},
        {"ScheduleInfoList", [] {
             ScheduleInfoList::shared()->removeAllObjects();
             // The receive time belongs to the schedules just removed. Back at 0, it no longer
             // dates a list that is empty.
             ScheduleInfoList::shared()->setReceivedAt(0);
         }},
        {"UnitFavoriteList", [] { UnitFavoriteList::shared()->removeAllObjects(); }},
        {"UnitOpeResult", [] { UnitOpeResult::shared()->init(); }},
        {"UpdateInfo", [] { UpdateInfo::shared()->clear(); }},
        {"sort settings", [] {
             // The element type is spelled out because the pointers are of different classes: a
             // bare braced list could not deduce one type, while here each converts to the common
             // base. A new sort setting has to be added to this list to be reset.
             for (SortInfoBase* info : std::initializer_list<SortInfoBase*>{
                      UnitSortInfo::shared(), UnitStatusSortInfo::shared(), UserUnitDictSortInfo::shared(),
                      XqbDictSortInfo::shared(), TitleSortInfo::shared(), ItemSortInfo::shared(),
                      UserItemDictSortInfo::shared(), SphereSortInfo::shared(), SphereDictSortInfo::shared(),
                      ArmsSortInfo::shared(), ArmsSkillSortInfo::shared(), UserArmsDictSortInfo::shared(),
                      FriendSortInfo::shared(), ReinforcementSortInfo::shared()})
                 resetSortInfo(info);
             // These three values are not among what resetSortInfo() puts back, so each is zeroed
             // through its own class.
             UnitStatusSortInfo::shared()->setTabNo(0);
             ItemSortInfo::shared()->setTabNo(0);
             SphereSortInfo::shared()->setHomeTypeHeroine(0);
         }},
        {"UserAccountInfo", [] { UserAccountInfo::shared()->clear(); }},
        {"UserActionPointInfoList", [] { UserActionPointInfoList::shared()->removeAllObjects(); }},
        {"UserActualInfoList", [] { UserActualInfoList::shared()->removeAllObjects(); }},
        {"UserArenaBattleInfoList", [] { UserArenaBattleInfoList::shared()->clear(); }},
        {"UserArenaRuleInfo", [] { UserArenaRuleInfo::shared()->clear(); }},
        {"arena stores", [] {
             // Five stores under one name, so the registry resets them together.
             // UserArenaBattleInfoList and UserArenaRuleInfo are not among them; they have rows of
             // their own above.
             ArenaInfo::shared()->clear();
             ArenaBattleResult::shared()->clear();
             UserArenaInfo::shared()->clear();
             ArenaOppositionInfoList::shared()->removeAllObjects();
             UserArenaBattleUnitInfoList::shared()->removeAllObjects();
         }},
        {"UserArmsInfoList", [] { UserArmsInfoList::shared()->removeAllObjects(); }},
        {"UserArmsSkillInfoList", [] { UserArmsSkillInfoList::shared()->removeAllObjects(); }},
        {"UserCarryItemInfoList", [] { UserCarryItemInfoList::shared()->removeAllObjects(); }},
        {"UserConfigInfo", [] { UserConfigInfo::shared()->clear(); }},
        {"UserCounterInfoList", [] { UserCounterInfoList::shared()->removeAllObjects(); }},
        {"UserDebugInfo", [] { UserDebugInfo::shared()->clear(); }},
        {"UserDiamondInfoList", [] {
             UserDiamondInfoList::shared()->removeAllObjects();
             // This value is set apart from the records, so emptying the list is not relied on to
             // bring it back to 0.
             UserDiamondInfoList::shared()->setDispDia(0);
         }},
        {"UserDravoAccountInfo", [] { UserDravoAccountInfo::shared()->clear(); }},
        {"UserFavoriteInfoList", [] { UserFavoriteInfoList::shared()->removeAllObjects(); }},
        {"UserFontSetting", [] { UserFontSetting::shared()->resetFont(); }},
        {"UserInfo", [] { UserInfo::shared()->clear(); }},
        {"NewUserInfo", [] { NewUserInfo::shared()->clear(); }},
        {"UserItemDictionaryList", [] { UserItemDictionaryList::shared()->removeAllObjects(); }},
        {"UserItemInfoList", [] { UserItemInfoList::shared()->removeAllObjects(); }},
        {"UserMailInfoList", [] { UserMailInfoList::shared()->removeAllObjects(); }},
        {"UserMaterialInfoList", [] { UserMaterialInfoList::shared()->removeAllObjects(); }},
        {"UserMissionInfo", [] { *UserMissionInfo::shared() = UserMissionInfo(); }},
        {"UserNoticeInfoList", [] { UserNoticeInfoList::shared()->removeAllObjects(); }},
        {"NoticeMstNewList", [] { NoticeMstNewList::shared()->removeAllObjects(); }},
        {"AnnounceMst", [] { AnnounceMst::shared()->init(); }},
        {"NoticeMstOldList", [] { NoticeMstOldList::shared()->removeAllObjects(); }},
        {"NoticeMstOpenList", [] { NoticeMstOpenList::shared()->removeAllObjects(); }},
        {"NoticeMstOpenYetList", [] { NoticeMstOpenYetList::shared()->removeAllObjects(); }},
        {"DimentionInfo", [] { DimentionInfo::shared()->Init(); }},
        {"UserPartyDeckList", [] { UserPartyDeckList::shared()->removeAllObjects(); }},
        {"UserPetInfoList", [] { UserPetInfoList::shared()->removeAllObjects(); }},
        {"UserPointInfoList", [] { UserPointInfoList::shared()->removeAllObjects(); }},
        {"UserSphereInfoList", [] { UserSphereInfoList::shared()->removeAllObjects(); }},
        {"UserState", [] { UserState::shared()->reset(); }},
        {"UserSummonerEquipInfoList", [] { UserSummonerEquipInfoList::shared()->removeAllObjects(); }},
        {"UserSummonerInfoList", [] { UserSummonerInfoList::shared()->removeAllObjects(); }},
        {"UserSwitchInfoList", [] { UserSwitchInfoList::shared()->removeAllObjects(); }},
        {"UserTeamInfo", [] { UserTeamInfo::shared()->reset(); }},
        {"UserUnitDictionaryList", [] { UserUnitDictionaryList::shared()->reset(); }},
        {"UserUnitDictionaryReferenceList", [] { UserUnitDictionaryReferenceList::shared()->removeAllObjects(); }},
        {"UserUnitEquipInfoList", [] { UserUnitEquipInfoList::shared()->removeAllObjects(); }},
        {"UserUnitInfoList", [] { UserUnitInfoList::shared()->removeAllObjects(); }},
        {"notice and replay stores", [] {
             // NoticeCounterInfo and NoticeInfo are put back through one setter each, not by a
             // general clear. A field added to either class has to be put back here as well.
             NoticeCounterInfo::shared()->setCounterNew(0);
             NoticeInfo::shared()->setNoticeId(0);
             ReplayScenarioInfo::shared()->clear();
         }},
        {"archives and books", [] {
             UserTeamArchive::shared()->clear();
             UserArchiveInfoList::shared()->removeAllObjects();
             UserBookChallengeInfoList::shared()->removeAllObjects();
             // Puts back this one value of BookConfigInfo and leaves the rest of the object alone.
             BookConfigInfo::shared()->setBookCompleteEffectList("");
         }},
        {"summon and crafting stores", [] {
             // What was executed and what came out of it are two singletons, and clearing one
             // leaves the other, so both are named. The same goes for the item creation costs and
             // results below.
             GachaExeInfo::shared()->clear();
             GachaResultInfo::shared()->clear();
             ItemCreateCostInfoList::shared()->removeAllObjects();
             ItemCreateResultInfoList::shared()->removeAllObjects();
         }},
        {"follower, detail and search lists", [] {
             // These lists are separate from FriendInfoList, whose own row empties only that one.
             FollowerInfoList::shared()->removeAllObjects();
             FriendDetailInfoList::shared()->removeAllObjects();
             RandomSearchFriendInfoList::shared()->removeAllObjects();
         }},
        // The view holds the members of the deck it last showed.
        {"UserPartyInfoList", [] { UserPartyInfoList::shared()->removeAllObjects(); }},
        {"reinforcement lists", [] {
             ReinforcementInfoList::shared()->removeAllObjects();
             FriendReinforcementInfoList::shared()->removeAllObjects();
             // FriendReinforcementInfoList::isNeedUpdate() measures the wait from this stamp. At 0
             // the wait is the whole Unix time, well over a billion seconds, so the next check
             // asks for an update unless the configured interval is longer still. If the old stamp
             // stayed, the emptied list would pass for up to date until the interval had run out.
             FriendReinforcementInfoList::shared()->setLastUpdateTime(0);
             FollowerReinforcementInfoList::shared()->removeAllObjects();
             FriendDetailReinforcementInfoList::shared()->removeAllObjects();
         }},
        {"mission run state", [] {
             // The parts of a mission run go back in one row, so that a score, a drop list or a
             // hunt state does not outlast the rest of its run.
             MissionScoreResult::shared()->clear();
             MissionBreakInfo::shared()->clear();
             MissionDropInfoList::shared()->removeAllObjects();
             // Unlike its neighbours this one is destroyed, not emptied, so a pointer to the
             // instance must not be kept across a reset; fetch it again instead.
             MissionBoostItemInfo::destroyInstance();  // built again from the item master
             MissionInfo::shared()->clearAll();
             UserClearMissionInfoList::shared()->removeAllObjects();
             UserMissionScoreInfoList::shared()->removeAllObjects();
             // The hunt state goes back to 1, not to 0, because clear() assigns a newly built
             // object. Calling setHuntState(0) would not do the same: it turns any value outside 1
             // to 3 into 3.
             QuelhunInfo::shared()->clear();
         }},
        {"mission logs", [] {
             // The logs are lists of their own, which the run state row above does not touch.
             MissionSerifLogInfoList::shared()->removeAllObjects();
             MissionSkillLogInfoList::shared()->removeAllObjects();
         }},
        {"shop, sound and trophy stores", [] {
             ShopUnitInfoList::shared()->removeAllObjects();
             ShopUseInfo* use = ShopUseInfo::shared();
             // init() runs before the three setters, so the summon page and scene values end at 0
             // whatever init() writes to them.
             use->init();
             use->setSummonPageID(0);
             use->setSummonPageIndex(0);
             use->setSummonSceneType(0);
             UserSoundInfoList::shared()->removeAllObjects();
             UserTrophyGradeInfoList::shared()->removeAllObjects();
         }},
        {"InformationParameter", [] { InformationParameter::shared()->reset(); }},
        {"image page and operation targets", [] {
             ImgPageInfo::shared()->clear();
             // Both target classes have private constructors, so this row cannot assign a fresh
             // object as the MissionRewardInfo row does; their clear() makes that assignment
             // inside the class.
             OpeEvoTargetInfo::shared()->clear();
             OpeUserTargetInfo::shared()->clear();
         }},
    };
    // Rows are handed over from top to bottom. The names are string literals and the resets plain
    // functions, so both stay valid until the program ends. A second call of
    // registerPlayerResets() would not rebuild the table but would pass every row to the registry
    // again.
    for (const auto& [name, reset] : stores) ResetRegistry::add(name, reset);
}
