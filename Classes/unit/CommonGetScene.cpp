/*
 * Plays a full-screen presentation as a chain of steps. initialize binds the resources, fills the
 * layers above the layer offset and starts a white flash; updateEvent then moves _step on through
 * caption, stars, optional banner and fade until Next is enabled. A first touch sets _skip, which
 * the later steps read to shorten themselves. Animation players are held in _players until the
 * destructor takes them out of the shared list.
 */
#include "unit/CommonGetScene.h"

#include <iterator>

#include "core/ActionInterval.h"
#include "core/Layer.h"
#include "common/CommonUtils.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FileManager.h"
#include "rules/GameUtils.h"
#include "rules/UnitIllustView.h"
#include "rules/UnitThumView.h"
#include "script/CommentView.h"
#include "ui/GameLayer.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {
// The caption shows long enough before the stars come.
constexpr int kCaptionFramesBeforeStars = 50;
constexpr int kFadeStep = 10;
constexpr float kFlashSeconds = 0.2f;
const Color4B kFlashColour(255, 255, 255, 255);
// The presentation's ground: a full screen of its own over the caller's,
// whose layers below the work layer it hides stay drawn.
const Color3B kGroundColour(10, 20, 50);
constexpr int kGroundOpacity = 235;

struct RarityBand {
    int upTo;  // highest rarity of the band
    CommonGetScene::RarityLook look;
};
// The last row also takes every rarity above it.
const RarityBand kRarityBands[] = {
    {2, {"silver", "1"}},
    {3, {"gold", "2"}},
    {4, {"red", "3"}},
    {5, {"rainbow", "4"}},
};

const char* const kResourceGroups[] = {"unit", "effectMW", "uiMW"};
const char* const kSheets[][2] = {{"unit.plist", "unit.png"}, {"unit2.plist", "unit2.png"}};

// Registered once; the key is the file name without its extension.
std::string loadAnimeKey(const std::string& file) {
    SSAnimeList::shared()->addResource(FilePath(file));
    return CommonUtils::getFileNameWithoutExt(file);
}

void showLayer(int id, bool visible) {
    if (GameLayer* layer = LayerManager::getInstance()->get(id)) layer->setVisible(visible);
}
}  // namespace

CommonGetScene::RarityLook CommonGetScene::getRarityLook(int rarity) {
    // The first match wins, so the rows must stay in ascending order of upTo: rarity 1 or 2 gives
    // silver, 3 gives gold, and 6 matches no row and drops out of the loop.
    for (const RarityBand& band : kRarityBands)
        if (rarity <= band.upTo) return band.look;
    return kRarityBands[std::size(kRarityBands) - 1].look;
}

// For rarity 3 the first star stands at 320 - 108 + 36 = 248, and the others follow at 320 and
// 392.
int CommonGetScene::getStarX(int rarity, int index) { return 320 - rarity * 36 + 36 + 72 * index; }

CommonGetScene::CommonGetScene() : GameScene(SUB_HEADER_LAYER) {}

CommonGetScene::~CommonGetScene() {
    // The list may already be gone at shutdown; then the players went with it.
    for (const RefPtr<SSAnime>& player : _players) SSAnimeList::shared()->removeAnime(player.get());
}

std::string CommonGetScene::getCaptionAnimeName() const {
    return std::string(getRarityLook(getRarity()).colour) + "/anime";
}

SSAnime* CommonGetScene::getCaptionPlayer() const { return _caption; }

SSAnime* CommonGetScene::addAnime(const std::string& file, const std::string& anime, const Vec2& at, int layer,
                                  int zorder, int loop, int wait) {
    SSAnime* player = SSAnimeList::shared()->addPlayer(loadAnimeKey(file), anime, layer, at, zorder, loop, wait, 0);
    if (!player) return nullptr;
    _players.emplace_back(player);
    return player;
}

void CommonGetScene::initialize() {
    for (const char* group : kResourceGroups) GameUtils::groupBindCpkAsync(group, false);
    // The groups are requested asynchronously and waited for together, so the sheets and views
    // below are not loaded while a bind is still pending.
    GameUtils::groupBindWait();
    for (const auto& sheet : kSheets) FileManager::shared()->loadSpriteFrames(sheet[0], sheet[1]);

    LayerManager* layers = LayerManager::getInstance();
    RefPtr<UnitIllustSettings> settings(UnitIllustSettings::create());
    settings->setDispAnchor(1);
    // A view made on a layer is placed already.
    Node* illust = getIllustView(_layerOffset + 3, Vec2(320, 870), settings.get());
    if (illust && !illust->getParent()) addChild(illust);

    UnitNameWithPlateView::create(_layerOffset + FADE_LAYER, 320, 290, getName(), getElement());
    const std::string comment = getComment();
    // Cascading lets the opacity that updateEvent sets on the layer reach the plate and the text
    // on it. Without a comment the layer is neither hidden nor made to cascade here.
    if (!comment.empty()) {
        CommentView::create(_layerOffset + FADE_LAYER, comment, Rect(99, 870, 442, 250), 0);
        showLayer(_layerOffset + FADE_LAYER, false);
        if (GameLayer* fade = layers->get(_layerOffset + FADE_LAYER)) fade->setCascadeOpacityEnabled(true);
    }

    GraphicUtils::fillRect(_layerOffset + 2, float(CommonUtils::getScreenStartX()), float(CommonUtils::getScreenStartY()),
                           float(CommonUtils::getScreenWidth()), float(CommonUtils::getScreenHeight()), kGroundColour,
                           -1, kGroundOpacity);
    const RarityLook look = getRarityLook(getRarity());
    addAnime("magic_circle_rotation.ssbp", std::string(look.colour) + "_back/anime", Vec2(320, 720),
             _layerOffset + 2, 0, 0, 0);
    GameUtils::createEffectMirnWisp(std::string("magic_circle_rotation.vfxb,") + look.trigger, 320, 832,
                                    _layerOffset + 5, 0, 1.0f);
    showLayer(LayerManager::LAYER_HEADER_MASK, false);

    auto* flash = LayerColor::create(kFlashColour, CommonUtils::getScreenWidth(), CommonUtils::getScreenHeight());
    flash->setPosition(float(CommonUtils::getScreenStartX()), float(CommonUtils::getScreenStartY()));
    layers->addChild(_layerOffset + 9, flash);
    // This action also times the start: updateEvent stays in step 0 until the flash has no running
    // actions.
    flash->runAction(FadeOut::create(kFlashSeconds));
    _flash = flash;

    _nextButton = SpriteButton::createWithSpriteFrameName(
        _layerOffset + 8, 218, 1000, "btn_middle1.png", "btn_middle_label_next.png", "btn_middle2.png",
        "btn_middle_label_next.png", [this] {
            changeNextScene();
            playOkSe();
        });
    // Stays disabled until step 7 has seen the fade finish.
    if (_nextButton) _nextButton->setIsEnable(false);

    _step = 0;
    _fadeLayer = layers->get(_layerOffset + FADE_LAYER);
}

SSAnimeUd* CommonGetScene::startCaption(int startFrame) {
    SSAnimeUd* player = SSAnimeUd::create();
    if (!player) return nullptr;
    SSAnimeUd::setup(player, loadAnimeKey(getCaptionAnimeFilePath()), getCaptionAnimeName(), 1, 0, startFrame);
    const Vec2 offset = getCaptionPosOffset();
    // With the default offset of (0, 32) the caption stands at 320, 522.
    player->setPositionUI(320 + offset.x, 490 + offset.y);
    LayerManager::getInstance()->addChild(_layerOffset + 7, 0, player);
    // Reaching the end sends the caption back to its "loop" label, so it keeps moving for as long
    // as the screen waits. Without such a label skipCaptionAnime does nothing.
    player->setEndCallback([this](SSAnimeUd*) { skipCaptionAnime(); });
    return player;
}

void CommonGetScene::setCaptionAnime() {
    // An empty path or name starts no caption; isCaptionMissing then answers true and updateEvent
    // goes straight on to the stars.
    if (getCaptionAnimeFilePath().empty() || getCaptionAnimeName().empty()) return;
    SSAnimeUd* player = startCaption(0);
    if (!player) return;
    // The entry in _players holds the reference that keeps the raw _caption pointer valid, and it
    // lets the destructor remove the caption with the other players.
    _players.emplace_back(player);
    _caption = player;
}

int CommonGetScene::getCaptionAnimeLoopFrame() const { return _caption ? _caption->getLabelToFrame("loop") : -1; }

int CommonGetScene::getCaptionFrameNo() const { return _caption ? _caption->getFrameNo() : -1; }

bool CommonGetScene::isCaptionMissing() const { return !_caption || !_caption->isValid(); }

void CommonGetScene::skipCaptionAnime() {
    const int frame = getCaptionAnimeLoopFrame();
    // A frame of 0 or below counts as having no loop label, and the caption is left as it is.
    if (!_caption || frame <= 0) return;
    _caption->play(getCaptionAnimeName(), 1, frame);
}

void CommonGetScene::setRarityAnime() {
    const int rarity = getRarity();
    // Star i gets a wait of i, so three stars wait 0, 1 and 2 and come one after another; after a
    // skip they all wait 0. A rarity of 0 adds none.
    for (int i = 0; i < rarity; ++i)
        addAnime("unit_evolution.ssbp", "unit_evo_raritystar/anime", Vec2(float(getStarX(rarity, i)), 226),
                 _layerOffset + 7, 1, 1, _skip ? 0 : i);
}

void CommonGetScene::setSqbOpenAnime() {
    addAnime("unit_animation.ssbp", "unit_sqb_open/anime", Vec2(320, 566), _layerOffset + 7, 0, 1, 0);
}

// Three steps can hold the chain up: 0 waits for the flash, 2 for the caption and 6 for the fade.
// The others pass on within the same call.
void CommonGetScene::updateEvent() {
    // The steps fall through as far as they can; the caption's start ends a frame.
    if (_step == 0 && (!_flash || _flash->getNumberOfRunningActions() == 0)) _step = 1;
    if (_step == 1) {
        setCaptionAnime();
        _step = 2;
        playAnimeStartSe();
        // _step is already 2, so the new caption's validity and frame number are first looked at
        // in the next call.
        return;
    }
    if (_step == 2) {
        if (_skip) skipCaptionAnime();
        // Without a caption to wait for (its package or animation missing)
        // the stars come at once rather than never.
        if (isCaptionMissing() || getCaptionFrameNo() > kCaptionFramesBeforeStars) _step = 3;
    }
    if (_step == 3) {
        setRarityAnime();
        _step = 4;
    }
    if (_step == 4) {
        if (isSQBOpen()) setSqbOpenAnime();
        _step = 5;
    }
    if (_step == 5) {
        if (_fadeLayer) {
            // Opacity is cleared before the layer is shown, so a layer hidden by initialize does
            // not appear at full strength first.
            _fadeLayer->setOpacity(0);
            _fadeLayer->setVisible(true);
        }
        _fadeAlpha = 0;
        _step = 6;
    }
    if (_step == 6) {
        // Each call adds 10: the 25th reaches 250, and the 26th gives 260, which is cut to 255 and
        // ends the step. Without that cut the cast to uint8_t below would wrap 260 round to 4. A
        // skip gets to 255 in one call.
        _fadeAlpha = _skip ? 255 : _fadeAlpha + kFadeStep;
        if (_fadeAlpha > 254) {
            _fadeAlpha = 255;
            _step = 7;
        }
        if (_fadeLayer) _fadeLayer->setOpacity(uint8_t(_fadeAlpha));
    }
    if (_step == 7) {
        if (_nextButton) _nextButton->setIsEnable(true);
        // No branch tests for this step, so further calls do nothing until the player leaves.
        _step = STEP_WAIT_PLAYER;
    }
}

void CommonGetScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(-1, true);
    showFooter(-1, true);
    // The caller's work layer and the header are hidden while the presentation shows;
    // onSceneInvisible shows both again.
    showLayer(_layerOffset - 1, false);
    showLayer(LayerManager::LAYER_HEADER, false);
}

void CommonGetScene::onSceneInvisible() {
    LayerManager* layers = LayerManager::getInstance();
    // The range runs from the ground at offset + 2 to the flash at offset + 9. Anything newly
    // drawn outside it would be left behind when the scene goes.
    for (int id = _layerOffset + 2; id <= _layerOffset + 9; ++id) layers->clear(id, true);
    // The layer itself stays with the manager after being cleared, so the cascading turned on for
    // a comment has to be taken back.
    if (GameLayer* fade = layers->get(_layerOffset + FADE_LAYER)) fade->setCascadeOpacityEnabled(false);
    showLayer(_layerOffset - 1, true);
    showLayer(LayerManager::LAYER_HEADER, true);
}

bool CommonGetScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    // The base's answer is dropped and the touch is claimed in every case, as onTouchEnded has to
    // hear it.
    return true;
}

void CommonGetScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    // The first touch only sets _skip, which sends a waiting caption to its loop part, drops the
    // waits of stars not yet added and completes the fade at once. Later touches go on to the next
    // scene without looking at _step.
    if (!_skip) {
        _skip = true;
        return;
    }
    changeNextScene();
}
