#include "app/GameResets.h"

#include <utility>

#include "app/AdjustUtils.h"
#include "app/NativeCallbackHandler.h"
#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleRewardList.h"
#include "battle/BattleState.h"
#include "battle/DamageList.h"
#include "battle/MonsterUnit.h"
#include "battle/StateDescLists.h"
#include "battle/view/BattleCutinData.h"
#include "battle/view/BattleEffectList.h"
#include "battle/view/BattlePlusDraw.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "battle/view/SSMonsterAnime.h"
#include "battle/view/BattleEffectList.h"
#include "battle/view/BattlePlusDraw.h"
#include "battle/view/BattleScorePanelDraw.h"
#include "common/GCHandler.h"
#include "common/LogUtils.h"
#include "common/ParamList.h"
#include "common/ResetRegistry.h"
#include "common/Screen.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/EffectCache.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/anime/ParticleAnime.h"
#include "lib/anime/ParticleAnimeList.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "lib/cri/CriFileInstaller.h"
#include "player/LocalSaveData.h"
#include "lib/cri/CriFileLoader.h"
#include "lib/cri/CriLibraryContextManager.h"
#include "lib/cri/FileLoader.h"
#include "lib/cri/FileManager.h"
#include "lib/cri/SoundRequestList.h"
#include "lib/cri/TextureLoader.h"
#include "master/DataMstManager.h"
#include "player/PlayerStores.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/GameResponseParser.h"
#include "protocol/HttpConnector.h"
#include "scene/CQVideoPlayer.h"
#include "scene/SceneManager.h"
#include "scene/SceneUtils.h"
#include "scene/ScreenFader.h"
#include "script/LayoutMng.h"
#include "script/PlayScenarioInfo.h"
#include "rules/TutorialManager.h"
#include "ui/FontInfo.h"
#include "ui/LayerManager.h"
#include "ui/StatusBar.h"
#include "ui/TextManager.h"
#include "ui/UICacheList.h"

// The singletons outside the master and player directories, top floor
// first: what runs on the layers goes before the layers, the layers before
// the files and textures they drew from.
void registerGameResets() {
    static const std::pair<const char*, void (*)()> singletons[] = {
        {"NativeCallbackHandler", [] { NativeCallbackHandler::sharedHandler()->resetForTests(); }},
        {"AdjustSdk", [] { AdjustSdk::resetForTests(); }},
        {"TutorialManager", [] { TutorialManager::resetForTests(); }},
        {"battle", [] {
             BattleState::shared()->resetForTests();
             BattleLog::shared()->clear();
             BuffDescList::shared()->clear();
             BadStateDescList::shared()->clear();
             ArenaBattleLog::shared()->clear();
             BattleScoreInfoList::shared()->removeAllObjects();
             BattleScoreSetting::shared()->clear();
             BattleRewardList::shared()->removeAllObjects();
             BattleRewardList::shared()->removeAllRewardObjects();
             BattleItemList::shared()->removeAllObjects();
             BattleTreasureList::shared()->removeAllObjects();
             BattlePlusDraw::shared()->init();
             DamageList::shared()->removeAllObjects();
             DamageList::shared()->setItemUseFlg(false);
             DamageLogList::shared()->removeAllObjects();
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
             GameResponseParser::shared()->shutdownAsyncWorker();
             HttpConnector::shared()->reset();
             ConnectRequestList::shared()->removeAllObjects();
         }},
        {"anime", [] {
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
             context->setConnectErrorFlg(false);
             if (context->hasContext()) context->restContext();
         }},
        {"files", [] {
             setUserDefaultsReady(false);
             TextureLoader_destroy();
             FileLoader::shared()->resetForTests();
             CriFileInstaller::shared()->resetForTests();
             FileManager::shared()->releaseLoader();
             CriUtilFileLoader::clearSavedPlists();
         }},
        {"sound", [] {
             SoundRequestList::shared()->removeAllObjects();
             AdxSoundPlayer::destroyInstance();
         }},
        {"GCHandler", [] { GCHandler::resetForTests(); }},
        {"ParamList", [] { ParamList::shared()->clear(); }},
        {"LogUtils", [] { LogUtils::clearErrDebugDialogList(); }},
    };
    for (const auto& [name, reset] : singletons) ResetRegistry::add(name, reset);
    DataMstManager::registerResets();
    registerPlayerResets();
}
