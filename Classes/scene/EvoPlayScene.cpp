/*
 * Runs the evolution play as a small step machine. Starting the play builds the effect, has the
 * subject drawn and sets the first step. The effect's end callback only moves the step on;
 * updateEvent reads the step and does the pushing, one stage per call. The effect's players are
 * held here until the scene is destroyed, so later stages can still hide them.
 */
#include "scene/EvoPlayScene.h"

#include "common/CommonUtils.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FileManager.h"
#include "rules/GameUtils.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {
// Registered once; the key is the file name without its extension.
std::string loadAnimeKey(const std::string& file) {
    SSAnimeList::shared()->addResource(FilePath(file));
    // With EFFECT_FILE this gives "unit_summons_confirmed", the key under which setup is asked for
    // the animation.
    return CommonUtils::getFileNameWithoutExt(file);
}
}  // namespace

// Scenes autorelease themselves when built.
EvoPlayScene::EvoPlayScene() : GameScene(SUB_HEADER_LAYER) {
    // The play shows no waiting screen of its own.
    setUseConnectScene(false);
    setDownloadFilesFlg(false);
    setLoadingFilesFlg(false);
}

EvoPlayScene::~EvoPlayScene() {
    for (const RefPtr<SSAnime>& player : _players) SSAnimeList::shared()->removeAnime(player.get());
}

void EvoPlayScene::loadFiles() {
    GameUtils::groupBindCpkAsync("unit", false);
    GameUtils::groupBindCpkAsync("item", false);
    // Both binds are started before the one wait, and the sheets are loaded only after it.
    GameUtils::groupBindWait();
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
}

void EvoPlayScene::initialize() { startPlay(); }

void EvoPlayScene::startPlay() {
    playEffect();
    drawBaseUnit(BASE_LAYER, BASE_X, BASE_Y);
    playSe(EFFECT_SE, false);
    _step = STEP_PLAYING;
}

void EvoPlayScene::initSubHeader() { clearLayer(SUB_HEADER_LAYER); }

void EvoPlayScene::onEndEffect() { _step = STEP_EFFECT_ENDED; }

void EvoPlayScene::playEffect() {
    SSAnimeUd* player = SSAnimeUd::create();
    if (!player) return;
    SSAnimeUd::setup(player, loadAnimeKey(EFFECT_FILE), EFFECT_ANIME, 1, 0, 0);
    player->setPositionUI(EFFECT_X, EFFECT_Y);
    LayerManager::getInstance()->addChild(EFFECT_LAYER, 0, player);
    // The callback captures this scene and only records the end; the next screen is pushed later,
    // from updateEvent.
    player->setEndCallback([this](SSAnimeUd*) { onEndEffect(); });
    _players.emplace_back(player);
}

void EvoPlayScene::invisibleEffect() {
    // Hides the players without dropping them: the destructor still needs the vector to take them
    // out of the shared list.
    for (const RefPtr<SSAnime>& player : _players) player->setVisible(false);
}

void EvoPlayScene::updateEvent() {
    switch (_step) {
        case STEP_EFFECT_ENDED:
            pushGetScene();
            _step = STEP_GET_SHOWN;
            removeBaseUnit();
            break;
        case STEP_GET_SHOWN:
            pushDetailScene();
            _step = STEP_DETAIL_SHOWN;
            invisibleEffect();
            break;
        case STEP_DETAIL_SHOWN:
            returnListScene();
            break;
        default:
            break;
    }
}

void EvoPlayScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(-1, false);
    showFooter(-1, false);
}
