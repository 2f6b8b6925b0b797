/*
 * Puts the game's process-wide state back so that it can be launched or tested afresh. It has two
 * independent halves. registerGameResets hands ResetRegistry a named function for each singleton
 * or group of them and resets nothing itself. uninstallGameHooks acts at once: it returns
 * remembered values to their defaults and detaches the callbacks that the launch, the feature
 * directories or a test case installed. A new singleton belongs in the first half, a new hook in
 * the second.
 */
#include "app/GameResets.h"

#include <utility>

#include "SpriteStudio/ResourceManager.h"
#include "app/AdjustUtils.h"
#include "app/NativeCallbackHandler.h"
#include "arena/ArenaTopScene.h"
#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewardList.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleState.h"
#include "battle/DamageList.h"
#include "battle/MonsterUnit.h"
#include "battle/StateDescLists.h"
#include "battle/minigame/BattledefActionBaseScene.h"
#include "battle/minigame/BattledefActionCardScene.h"
#include "battle/minigame/DefenceGames.h"
#include "battle/view/BattleCutinData.h"
#include "battle/view/BattleEffectList.h"
#include "battle/view/BattlePlusDraw.h"
#include "battle/view/BattleScorePanelDraw.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "battle/view/SSMonsterAnime.h"
#include "common/CommonUtils.h"
#include "common/GCHandler.h"
#include "common/LogUtils.h"
#include "common/ParamList.h"
#include "common/ResetRegistry.h"
#include "common/Screen.h"
#include "common/Talvessa2JNI.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/EffectCache.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/anime/ParticleAnime.h"
#include "lib/anime/ParticleAnimeList.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "lib/cri/CriFileInstaller.h"
#include "lib/cri/CriFileLoader.h"
#include "lib/cri/CriLibraryContextManager.h"
#include "lib/cri/FileLoader.h"
#include "lib/cri/FileManager.h"
#include "lib/cri/SoundRequest.h"
#include "lib/cri/SoundRequestList.h"
#include "lib/cri/TextureLoader.h"
#include "master/ArmsMst.h"
#include "master/DataMstManager.h"
#include "master/ItemMst.h"
#include "master/MstConditions.h"
#include "master/MstFixedTexts.h"
#include "mission/MissionRepeatOptionScene.h"
#include "mission/MissionResultBaseScene.h"
#include "mission/MissionResultRepeatCheckScene.h"
#include "player/LocalSaveData.h"
#include "player/PlayerStores.h"
#include "protocol/BaseRequest.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/GameResponseParser.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/ArmsRequests.h"
#include "protocol/request/MissionRequests.h"
#include "protocol/request/UnitRequests.h"
#include "protocol/response/ScenarioResponses.h"
#include "quest/MissionCheckScene.h"
#include "quest/ReinforcementMyFriendSelectScene.h"
#include "quest/ReinforcementSelectDimentionScene.h"
#include "quest/ReinforcementSelectScene.h"
#include "quest/WorldSelectGateUI.h"
#include "quest/WorldSelectScene.h"
#include "rules/ExplainWithIconView.h"
#include "rules/GameUtils.h"
#include "rules/TutorialManager.h"
#include "scene/CQVideoPlayer.h"
#include "scene/FirstDescScene.h"
#include "scene/MiniGameBaseScene.h"
#include "scene/SceneManager.h"
#include "scene/SceneUtils.h"
#include "scene/ScreenFader.h"
#include "scene/ProfilePages.h"
#include "ui/TextInputUtils.h"
#include "scene/SpherePages.h"
#include "scene/UnitDetailStepScene.h"
#include "scene/UnitDetailSubPages.h"
#include "scene/MissionCheckPartyEditParam.h"
#include "scene/UnitGetScreens.h"
#include "script/BaseEventScene.h"
#include "script/BtlScript.h"
#include "script/LayoutMng.h"
#include "script/MissionExitEventScene.h"
#include "script/PlayScenarioInfo.h"
#include "script/Script.h"
#include "ui/ArmsSlotPanel.h"
#include "ui/BgView.h"
#include "ui/FontInfo.h"
#include "ui/HomeHeader.h"
#include "ui/LayerManager.h"
#include "ui/NormalFooter.h"
#include "ui/SceneSwitchFlags.h"
#include "ui/StatusBar.h"
#include "ui/TextManager.h"
#include "ui/UICacheList.h"

// The singletons outside the master and player directories, top floor
// first: what runs on the layers goes before the layers, the layers before
// the files and textures they drew from.
void registerGameResets() {
    // The lambdas capture nothing, which is what lets them convert to plain function pointers;
    // each looks its singleton up when it runs. The row order is the order of registration, so a
    // new entry goes above those it depends on.
    static const std::pair<const char*, void (*)()> singletons[] = {
        {"NativeCallbackHandler", [] { NativeCallbackHandler::sharedHandler()->resetForTests(); }},
        {"AdjustSdk", [] { AdjustSdk::resetForTests(); }},
        {"TutorialManager", [] { TutorialManager::resetForTests(); }},
        {"battle", [] {
             // Battle state is spread over many singletons, and they share one entry so that a
             // reset never leaves some of them from the old battle and others new.
             BattleState::shared()->resetForTests();
             BattleLog::shared()->clear();
             BuffDescList::shared()->clear();
             BadStateDescList::shared()->clear();
             ArenaBattleLog::shared()->clear();
             BattleScoreInfoList::shared()->removeAllObjects();
             BattleScoreSetting::shared()->clear();
             // The reward list has two separate removal calls, and both are needed to leave it
             // empty.
             BattleRewardList::shared()->removeAllObjects();
             BattleRewardList::shared()->removeAllRewardObjects();
             BattleItemList::shared()->removeAllObjects();
             BattleTreasureList::shared()->removeAllObjects();
             BattlePlusDraw::shared()->init();
             DamageList::shared()->removeAllObjects();
             // The item flag is put back by a call of its own, next to the removal of the entries.
             DamageList::shared()->setItemUseFlg(false);
             DamageLogList::shared()->removeAllObjects();
             // The effects are removed before the list is resumed, so leaving a pause cannot set
             // old effects going again. The counts start over last.
             BattleEffectList::shared()->removeAllObjects();
             BattleEffectList::shared()->resume();
             BattleEffectList::shared()->resetCounts();
             BattleCutinDataList::shared()->removeAllObjects();
             SSMonsterAnimeList::shared()->removeAllAnime();
             BossMonsterInfo::shared()->clear();
             BattleScorePanelDraw::shared()->init();
             BattlePlusDraw::shared()->init();
             BattleXqbScriptEngineList::shared()->removeAllObjects();
         }},
        {"SceneManager", [] { SceneManager::getInstance()->resetForTests(); }},
        {"ScreenFader", [] { ScreenFader::getInstance()->resetForTests(); }},
        {"CQVideoPlayer", [] { CQVideoPlayer::sharedVideoPlayer()->resetForTests(); }},
        {"scene registry", [] { SceneUtils::clearRegistry(); }},
        {"script", [] {
             CLayoutMng::ClearLayout();
             PlayScenarioInfo::shared()->clear();
         }},
        {"protocol", [] {
             // The parser's worker is shut down first, so it is not still busy with a response
             // while the connector is reset and the request list emptied.
             GameResponseParser::shared()->shutdownAsyncWorker();
             HttpConnector::shared()->reset();
             ConnectRequestList::shared()->removeAllObjects();
         }},
        {"anime", [] {
             // The lists of playing animations go before the caches behind them, as with
             // EdgeAnimeList and EdgeAnimeCache, so that nothing still playing looks for data
             // already dropped.
             SSAnimeList::destroy();
             EdgeAnimeList::shared()->removeAllAnime();
             EdgeAnimeCache::shared()->removeAllObjects();
             ParticleAnimeList::shared()->removeAllAnime();
             ParticleRequestList::shared()->removeAllObjects();
             EffectCache::shared()->clear();
             MWNodeManager::shared()->removeAll();
         }},
        {"StatusBar", [] { StatusBar::shared()->resetForTests(); }},
        {"ui caches", [] {
             UICacheList::shared()->removeAllObjects();
             FontInfoCache::shared()->removeAll();
             TextManager::shared()->clear();
         }},
        {"layers", [] { LayerManager::getInstance()->init(0); }},
        {"Screen", [] { Screen::resetWindowSize(); }},
        {"CriLibraryContextManager", [] {
             // The arena flag stays: setting it writes the key-value store.
             CriLibraryContextManager* context = CriLibraryContextManager::shared();
             // The error flag is cleared in either case, but restContext runs only where a context
             // exists, so a test that never set up the library passes through this entry without
             // touching it.
             context->setConnectErrorFlg(false);
             if (context->hasContext()) context->restContext();
         }},
        {"files", [] {
             // The launch sets this flag to true. It is lowered before the loaders are reset, so
             // code that checks it sees the game as not ready while they go.
             setUserDefaultsReady(false);
             TextureLoader_destroy();
             FileLoader::shared()->resetForTests();
             CriFileInstaller::shared()->resetForTests();
             FileManager::shared()->releaseLoader();
             CriUtilFileLoader::clearSavedPlists();
         }},
        {"sound", [] {
             // Waiting requests are removed before the player is destroyed, so none is left that
             // would need it.
             SoundRequestList::shared()->removeAllObjects();
             AdxSoundPlayer::destroyInstance();
         }},
        {"GCHandler", [] { GCHandler::resetForTests(); }},
        {"ParamList", [] { ParamList::shared()->clear(); }},
        {"LogUtils", [] { LogUtils::clearErrDebugDialogList(); }},
        {"TextInputUtils", [] { TextInputUtils::resetNgWords(); }},
    };
    // The names are string literals and live as long as the program, so the registry may keep the
    // pointers.
    for (const auto& [name, reset] : singletons) ResetRegistry::add(name, reset);
    // The master and player directories register their own resets. They come after the whole
    // table, because the battle, scenes and interface above work on their data and have to let go
    // of it first.
    DataMstManager::registerResets();
    registerPlayerResets();
}

// Not part of the reset registry, so whoever resets the game has to call it separately. Afterwards
// the screens lack their makers and sources until the launch registrations run again. A hook added
// anywhere in the launch needs a matching line here, or it outlives the reset and may call into
// state that is gone.
void uninstallGameHooks() {
    // What the scenes remember from one visit to the next.
    ReinforcementSelectScene::setRememberedBackSceneID(ReinforcementSelectScene::MISSION_SELECT_SCENE_ID);
    ReinforcementSelectDimentionScene::setRememberedBackSceneID(
        ReinforcementSelectDimentionScene::DIMENTION_LIST_SCENE_ID);
    ReinforcementMyFriendSelectScene::setRememberedBackSceneID(
        ReinforcementMyFriendSelectScene::DEFAULT_BACK_SCENE_ID);
    WorldSelectScene::setSelectedWorldAreaID(-1);
    MissionCheckScene::setRememberedBackSceneID(0);
    MissionRepeatOptionScene::setBackMissionCheckSceneID(MissionRepeatOptionScene::DEFAULT_CHECK_SCENE_ID);
    MissionResultBaseScene::clearResultSlots();
    // A scene change cut off midway could leave these flags raised. They are set separately, so
    // both have to be lowered.
    SceneSwitchFlags::setSwitching(false);
    SceneSwitchFlags::setSwitching4TouchComponent(false);
    // The launch's own (registerPlayerStores, registerLaunchHooks).
    MstSwitchConditions::set(nullptr, nullptr);
    // From here down, passing nullptr takes a callback out; it does not call it or destroy
    // anything it made earlier.
    ItemMst::setTeamLevelSource(nullptr);
    ArmsImageMstList::setAppearanceSource(nullptr);
    ArenaTopScene::setSphereListMaker(nullptr);
    MissionCheckScene::setItemPageMaker(nullptr);
    // These three take an object instead of a pointer, so empty braces pass a default-constructed
    // one, the counterpart of nullptr in the lines around them.
    setBattleRecordSource({});
    setUnitPriceRules({});
    setArmsPriceRules({});
    MstFixedTexts::setSource(nullptr);
    BaseRequest::setTutorialEndCheck(nullptr);
    PlayScenarioSink::install(nullptr);
    MissionExitEventScene::setBattleRelease(nullptr);
    TutorialManager::setHomeArrivalHook(nullptr);
    HomeHeader::setTitleSource(nullptr);
    HomeHeader::setEffectStarter(nullptr);
    GameUtils::setCommentBalloonMaker(nullptr);
    ExplainWithIconView::setSkillIconMaker(nullptr);
    BgView::setEffectHooks({});
    // This hook sits in the SpriteStudio player and not in a class of the game, so it is easily
    // overlooked when hooks are traced through the game's own directories.
    ss::ResourceManager::setImageLoader(nullptr);
    // The launch installs a function here that calls restContext when the app exits. Once it is
    // cleared, the exit no longer does so, and the CRI entry of the reset table is what remains to
    // do it.
    CommonUtils::setAppExitPreparation(nullptr);
    // This and the next line undo the two lambdas that applicationDidFinishLaunching installs
    // directly, not through a register function, so their setters are found there.
    MissionResultRepeatCheckScene::setMissionStartMaker(nullptr);
    MissionRepeatOptionScene::setRepeatBoundsSource(nullptr);
    // The feature directories' scene makers (their register* functions).
    FirstDescScene::setStoryMaker(nullptr);
    CScript::setMissionStartMaker(nullptr);
    BaseEventScene::setAreaEventMaker(nullptr);
    TutorialManager::setBattleScreenMaker(nullptr);
    TutorialManager::installTutorialMainSceneMaker(nullptr);
    // The step actions are replaced as a whole by an empty set, so steps added later are cleared
    // without a change here.
    TutorialManager::setStepActions({});
    // Makers are kept per first-time screen and cleared one by one. A further FirstTimeScreen
    // value needs its own line, unlike the counted loop below.
    TutorialManager::setFirstTimeScreenMaker(TutorialManager::FirstTimeScreen::Appearance, nullptr);
    TutorialManager::setFirstTimeScreenMaker(TutorialManager::FirstTimeScreen::PartnerName, nullptr);
    TutorialManager::setFirstUnitAnimeMaker(nullptr);
    NormalFooter::setFriendSummonIdSource(nullptr);
    UnitDetailSubPages::setXqbListMaker(nullptr);
    UnitDetailSubPages::setLearnableSkillsMaker(nullptr);
    UnitDetailSubPages::setSlotSkillChoiceMaker(nullptr);
    UnitDetailSubPages::setUnitDictionaryMaker(nullptr);
    UnitDetailSubPages::setArmsDictionaryMaker(nullptr);
    // Runs over the kinds from 0 up to KIND_COUNT minus one, so each cast gives a kind below the
    // count, and a kind added before KIND_COUNT is cleared without touching this loop.
    for (int kind = 0; kind < UnitGetScreens::KIND_COUNT; ++kind)
        UnitGetScreens::setMaker(static_cast<UnitGetScreens::Kind>(kind), nullptr);
    UnitDetailStepScene::setPageMaker(nullptr);
    MissionCheckPartyEditParam::setSceneMaker(nullptr);
    SpherePages::setDetailMaker(nullptr);
    SpherePages::setSortMaker(nullptr);
    ProfilePages::setAppearanceMaker(nullptr);
    ProfilePages::setPartnerNameMaker(nullptr);
    ProfilePages::setHelperArmsMaker(nullptr);
    ProfilePages::setUnitDictSortMaker(nullptr);
    ProfilePages::setArmsDictSortMaker(nullptr);
    ArmsSlotPanel::setMaker(nullptr);
    GameUtils::setShakeMaker(nullptr);
    BattleManager::setOverlayPresenter(nullptr);
    // The defence games are taken out by their own function, the counterpart of
    // registerDefenceGames in the launch, so what they installed is known only in their directory.
    unregisterDefenceGames();
    BattleTreasureList::setSelectedBoxHooks({});
    // Those only a case installs: clocks, draws and observers.
    BattleManager::setTimerClock(nullptr);
    // The timer and touch clocks of the battle are set separately, so a test that replaces both
    // needs both cleared. A clock left behind would carry one case's time into the next.
    BattleManager::setTouchClock(nullptr);
    BattledefActionBaseScene::setTimerClock(nullptr);
    BattledefActionCardScene::setCalendarClock(nullptr);
    MiniGameBaseScene::setMaker(nullptr);
    CBtlScript::setEffectPlayer(nullptr);
    CScript::setSwitchQuery(nullptr);
    // An observer left in place would go on being called for sounds of later cases, possibly after
    // the objects it reports to are gone.
    SoundRequest::setPlayObserver(nullptr);
    // The source consists of two arguments, cleared in one call so that half of a pair never stays
    // installed.
    WorldSelectGateUI::setRandomSource(nullptr, nullptr);
    Talvessa2JNI::setFocusReturnedCallback(nullptr);
}
