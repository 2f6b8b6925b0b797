// GameScene: layouts, the layout cache, labels, sprites, texts, textures,
// the sound shortcuts and the scene's BGM fades.
#include "base/Log.h"
#include "common/Screen.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "nodes/SpriteBatchNode.h"
#include "player/UserConfigInfo.h"
#include "player/UserState.h"
#include "lib/cri/FileManager.h"
#include "scene/GameScene.h"
#include "scene/FooterFit.h"
#include "ui/LayerManager.h"
#include "lib/cri/SoundUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/NormalFooter.h"
#include "ui/StringLabel.h"
#include "ui/TextManager.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

constexpr const char* kTag = "GameScene";
// Both fades count their steps in ticks of this length, so scheduleFadeInBgm and
// scheduleFadeOutBgm have to run at this interval for a fade to last its duration.
constexpr float kFadeTick = GameScene::BGM_FADE_INTERVAL;

AdxSoundPlayer* sound() { return AdxSoundPlayer::shared(); }

}  // namespace

// ---------------------------------------------------------------- layouts

void GameScene::loadLayout(const std::string& path, float offsetX, float offsetY) {
    for (const std::string& line : CommonUtils::getCsvListForResource(path)) {
        // The reference lasts for one pass of the loop. A setLayoutControl override that needs the
        // control's data later has to store it, as HeaderWindowScene does with setCacheLayout.
        auto control = engine::adoptRef(LayoutControl::createFromScript(line, offsetX, offsetY, false));
        if (control) setLayoutControl(control.get());
    }
}

void GameScene::loadLayoutSetOffset(const std::string& path, const std::string& controlName) {
    const LayoutCache* cached = getCacheLayout(controlName);
    if (!cached) {
        // The caller loads the control first; without it the layout stays where it is.
        ENGINE_LOGW(kTag, "loadLayoutSetOffset: no cached control of that name; loaded without offset");
        loadLayout(path, 0, 0);
        return;
    }
    // The cached control's origin becomes the offset of every control in the file: an origin of
    // (20, 300) passes 20 and 300 to each of them.
    loadLayout(path, cached->rect.origin.x, cached->rect.origin.y);
}

void GameScene::loadLayoutCommon(const std::string& base) { loadLayout(base + "_Common.csv"); }

std::string GameScene::getLayoutFileWithAspectType(const std::string& base, int aspectType) {
    // Types 3 and 17 take the tall layout and any other value, known or not, the 960 one: "shop"
    // with type 3 gives "shop_640x1136.csv".
    return base + (aspectType == 3 || aspectType == 17 ? "_640x1136.csv" : "_640x960.csv");
}

void GameScene::loadLayoutWithAspectType(const std::string& base) {
    loadLayout(getLayoutFileWithAspectType(base, UserState::shared()->getDeviceAspectType()));
}

// The y where the footer begins, or 0 when it has no height or would fill the view. With a view of
// 1136 and a footer of 100 this is 1036. endControlsAt reads 0 as "nothing to cut".
float footerTop() {
    const float footer = NormalFooter::statusRecord().height;
    return footer > 0 && Screen::UIViewHeight() > footer ? Screen::UIViewHeight() - footer : 0;
}

// Cuts a copy of the rect at the footer's top edge and leaves its origin alone. With the edge at
// 1036, a rect at y 900 of height 200 comes back 136 high. A rect that starts on or below the edge
// is returned as it came, so the cut never gives a zero or negative height.
engine::Rect endAtFooter(engine::Rect rect) {
    const float top = Screen::UIViewHeight() - NormalFooter::statusRecord().height;
    if (rect.getMaxY() > top && top > rect.origin.y) rect.size.height = top - rect.origin.y;
    return rect;
}

// Shortens the cached controls in place, so later readers of the cache get the new height. Call it
// after the layout is loaded and before anything is drawn from these entries. Names that are not
// cached are skipped, as are controls that do not cross the floor.
void endControlsAt(GameScene& scene, float floor, std::initializer_list<const char*> names) {
    if (floor <= 0) return;
    for (const char* name : names) {
        LayoutCache* control = scene.getCacheLayout(name);
        if (control && control->rect.origin.y < floor && control->rect.getMaxY() > floor)
            control->rect.size.height = floor - control->rect.origin.y;
    }
}

void GameScene::setCacheLayout(LayoutControl* control) {
    if (control) _layoutCache->addLayout(control);
}

// Hands out the cache's own entry, not a copy: a change made through the pointer is seen by the
// next caller. Null when the name is not cached.
LayoutCache* GameScene::getCacheLayout(const std::string& name) const { return _layoutCache->getObject(name); }

bool GameScene::existsCacheLayout(const std::string& name) const { return getCacheLayout(name) != nullptr; }

// ---------------------------------------------------------------- labels, sprites, texts, textures

StringLabel* GameScene::setStringLabel(int layer, const std::string& text, float x, float y, const Color3B& colour,
                                       int align, int fontSize, int z) {
    StringLabel* label = StringLabel::init(layer, text, x, y, colour, align, fontSize);
    if (label) LayerManager::getInstance()->addChild(layer, z, label);
    return label;
}

StringLabel* GameScene::getCacheStringLabel(int layer, const std::string& group, const std::string& name,
                                            const std::string& text, const Color3B& colour, int align,
                                            int fontSize) {
    // The first call for a group and name creates the label and puts it on the layer; later calls
    // only recolour it and change its text. Layer, alignment and font size therefore count on the
    // first call alone.
    StringLabel* label = getUICacheList()->getStringLabel(group, name);
    if (!label) {
        label = StringLabel::init(std::string(), colour, align, fontSize);
        // Nothing is cached on failure, so the next call tries again.
        if (!label) return nullptr;
        getUICacheList()->setStringLabel(group, name, label);
        LayerManager::getInstance()->addChild(layer, label);
    }
    label->setColor(colour);
    label->changeString(text);
    return label;
}

GameSprite* GameScene::setSprite(SpriteBatchNode* batch, float x, float y, int z, const Rect& rect) {
    if (!batch) return nullptr;
    // A batch node draws its children with a single texture, so the sprite has to use the batch's
    // own.
    GameSprite* sprite = GameSprite::createWithTexture(batch->getTexture());
    if (!sprite) return nullptr;
    sprite->setTextureRect(rect);
    // The anchor is the top left corner, so x and y name that corner and not the sprite's middle.
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setPosition(CommonUtils::convertPosition(batch, x, y));
    // A negative z means "no z given" and leaves the order to the batch's default.
    if (z >= 0) {
        batch->addChild(sprite, z);
    } else {
        batch->addChild(sprite);
    }
    return sprite;
}

std::string GameScene::getText(const std::string& key) { return TextManager::shared()->getText(key); }

Texture2D* GameScene::getTextureForCpk(const std::string& path) { return CommonUtils::getTextureForCpk(path); }
Texture2D* GameScene::getTextureForResource(const std::string& path) { return CommonUtils::getTextureForCpk(path); }
Texture2D* GameScene::getTextureForLocal(const std::string& path) { return CommonUtils::getTextureForCpk(path); }

void GameScene::loadSpriteFrame(const std::string& plist, const std::string& png) {
    FileManager::shared()->loadSpriteFrames(plist, png);
}

// ---------------------------------------------------------------- sound

void GameScene::playOkSe() { sound()->playOk(); }
void GameScene::playCancelSe() { sound()->playCancel(); }
void GameScene::playReelSe() { sound()->playSlide(); }

void GameScene::playSe(int id, bool common) {
    if (common) {
        sound()->playCommonSe(id);
    } else {
        sound()->playBuiltInSe(id);
    }
}

void GameScene::playSeJingle(int id) { sound()->playJingle(id); }
void GameScene::playSeAlloc(int id, bool jingle, bool battle) { sound()->playSeAlloc(id, jingle, battle); }
void GameScene::playSeAllocBattle(int id, bool jingle) { sound()->playSeAllocBattle(id, jingle); }
void GameScene::playBgm(int id) { SoundUtils::playBgm(id); }

void GameScene::playBgm(const std::string& name, bool local) {
    // Set before the track starts, because an earlier fade may have left the volume low. The
    // overload that takes an id does not do this here.
    sound()->setBgmVolume(getOptionBgmVolume());
    if (local) {
        sound()->playLocalBgm(name);
    } else {
        sound()->playResourceBgm(name);
    }
}

void GameScene::stopSe() { sound()->stopSe(); }

void GameScene::stopBgm() {
    sound()->stopBgm(true);
    // Ends a running fade too, so the scheduled functions stop changing the volume.
    _bgmFadeState = 0;
}

std::string GameScene::getBgmPath() { return sound()->getPlayBgmPath(); }
float GameScene::getBgmVolume() { return sound()->getBgmVolume(); }
void GameScene::setBgmVolume(float volume) { sound()->setBgmVolume(volume); }
float GameScene::getOptionBgmVolume() { return UserConfigInfo::shared()->getBgmVolPer(); }

// ---------------------------------------------------------------- BGM fades

void GameScene::fadeInBgm(float duration) {
    // The fade starts from silence and climbs to the option volume. It does not start a track;
    // that is left to the caller.
    setBgmVolume(0);
    _bgmFadeState = 1;
    // A duration of 0 counts as one tick, which avoids a division by zero and finishes the fade on
    // the first tick.
    const float seconds = duration == 0 ? kFadeTick : duration;
    // An option volume of 0.8 over ten ticks gives a step of 0.08.
    _bgmFadeStep = getOptionBgmVolume() / (seconds / kFadeTick);
}

void GameScene::fadeOutBgm(float duration, float floor) {
    _bgmFadeState = 2;
    const float seconds = duration == 0 ? kFadeTick : duration;
    // The step comes from the volume of the moment, so a fade-out begun halfway through a fade-in
    // still takes the full duration.
    _bgmFadeStep = getBgmVolume() / (seconds / kFadeTick);
    _bgmFadeFloor = floor;
}

void GameScene::scheduleFadeInBgm(float) {
    if (_bgmFadeState != 1) return;
    const float option = getOptionBgmVolume();
    float volume = getBgmVolume() + _bgmFadeStep;
    // The last step is held to the option volume: 0.76 plus 0.08 becomes 0.8, and the fade ends.
    if (volume >= option) {
        volume = option;
        _bgmFadeState = 0;
    }
    setBgmVolume(volume);
}

void GameScene::scheduleFadeOutBgm(float) {
    if (_bgmFadeState != 2) return;
    float volume = getBgmVolume() - _bgmFadeStep;
    // In floats ten steps of a tenth do not end on exactly 0: a remainder
    // below half a step counts as the end.
    if (volume < _bgmFadeStep * 0.5f) volume = 0;
    // With a floor above 0 the volume never reaches 0: the track plays on at the floor, and the
    // state stays 2 until stopBgm or fadeInBgm changes it.
    if (volume < _bgmFadeFloor) volume = _bgmFadeFloor;
    setBgmVolume(volume);
    // The exact comparison works because the end of the fade was assigned as 0 above, not reached
    // by subtraction.
    if (volume == 0) {
        stopBgm();
        // The volume goes back up only after the stop; the other way round, the faded track would
        // be heard again at full volume.
        setBgmVolume(getOptionBgmVolume());
        _bgmFadeState = 0;
    }
}
