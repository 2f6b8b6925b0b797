/*
 * Lists the music tracks the player has unlocked and plays or stops one on a tap. Opening draws a
 * first batch of rows, and updateEvent adds more on later frames until the whole list is there,
 * which spreads the cost of building labels and sprites. Row sprites and labels are cached under
 * the track's sound id, while touch tags and positions come from the index in _tracks.
 * _playingIndex holds the one playing row, or a negative value for none, and doSound keeps music,
 * icons and animation in step with it.
 */
#include "item/SoundRoomScene.h"

#include <algorithm>
#include <string>

#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "master/SoundMst.h"
#include "player/UserSwitchInfo.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
const Color3B kSeparator(181, 140, 57);
constexpr int kDescriptionFontSize = 24;
constexpr float kAnimeInset = 7;

GameSprite* placeSprite(const std::string& frame, float x, float y, int layer, int z) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setPositionUI(x, y);
    LayerManager::getInstance()->addChild(layer, z, sprite);
    return sprite;
}

void setFrame(GameSprite* sprite, const std::string& frame) {
    if (sprite) sprite->setSpriteFrame(frame);
}

}  // namespace

SoundRoomScene::SoundRoomScene() {
    setName("SoundRoomScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

SoundRoomScene::~SoundRoomScene() {
    // Starts the leaving music in place of whatever track was playing, or of the silence after a
    // stop.
    playBgm(LEAVING_MUSIC);
    _tracks.clear();
}

std::string SoundRoomScene::rowKey(const SoundMst* track) { return std::to_string(track->getSoundID()); }

float SoundRoomScene::rowHeight() const {
    const LayoutCache* frame = getCacheLayout("sound_frame");
    return frame ? frame->rect.size.height : 0;
}

// Keeps tracks with a positive display order whose switch is valid. The sort is stable, so tracks
// sharing an order stay in the sequence in which the records were walked: orders 3, 1, 3 become 1,
// 3, 3 with the two 3s unswapped. Row indexes point into this list, so rebuilding it while a track
// plays could make _playingIndex name another row.
void SoundRoomScene::createData() {
    _tracks.clear();
    const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
    for (SoundMst* track : mstRecordsByKey(*SoundMstList::shared())) {
        if (!track || track->getDispOrder() <= 0) continue;
        if (!switches->isSwitchValid(track->getNeedSwitchID())) continue;
        _tracks.pushBack(track);
    }
    std::stable_sort(_tracks.begin(), _tracks.end(),
                     [](const SoundMst* a, const SoundMst* b) { return a->getDispOrder() < b->getDispOrder(); });
}

// Draws rows 0 up to count, limited to the number of tracks. Without redraw, a row whose play
// button is already cached is skipped, so calling this every frame with a growing count builds
// just the new rows. With redraw, icons and buttons are replaced but the text labels are kept, as
// a track's name and description stay the same.
void SoundRoomScene::setSoundList(int count, bool redraw) {
    if (_tracks.empty()) createData();
    const LayoutCache* frame = getCacheLayout("sound_frame");
    if (!frame) return;
    const float step = frame->rect.size.height + ROW_GAP;
    const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
    const int rows = std::min(count, static_cast<int>(_tracks.size()));
    for (int i = 0; i < rows; ++i) {
        SoundMst* track = _tracks.at(static_cast<size_t>(i));
        const std::string key = rowKey(track);
        // Vertical offset of this row from the layout's template row; each control below adds it
        // to its own y.
        const float d = step * static_cast<float>(i);
        if (!redraw && getCacheSprite(key, "playBtn")) continue;
        GraphicUtils::setListFrame(this, key, ROW_LAYER, FRAME_TAG_BASE + i, frame->rect.origin.x,
                                   frame->rect.origin.y + d, "list_plate1.png");
        if (const LayoutCache* state = getCacheLayout("play_state")) {
            // The old sprite is taken out before the new one is cached under the same key, so a
            // redraw does not stack two icons.
            removeCacheSprite(key, "icon");
            const bool open = switches->isSwitchValid(track->getNeedSwitchID());
            setCacheSprite(key, "icon", placeSprite(open ? ICON_PLAY : ICON_LOCKED, state->rect.origin.x,
                                                    state->rect.origin.y + d, ROW_LAYER, 1));
        }
        const LayoutCache* name = getCacheLayout("sound_name");
        if (name && !getCacheStringLabelList(key, "soundName")) {
            setCacheStringLabelList(key, "soundName",
                                    GraphicUtils::drawString(ROW_LAYER, track->getSoundName(), name->rect.origin.x + 1,
                                                             name->rect.origin.y + d, name->rect.size.width,
                                                             name->rect.size.height, kWhite, 4, name->id, 0, false,
                                                             false, 1));
        }
        if (const LayoutCache* button = getCacheLayout("play_btn")) {
            removeCacheSprite(key, "playBtn");
            setCacheSprite(key, "playBtn",
                           placeSprite(BUTTON_IDLE, button->rect.origin.x, button->rect.origin.y + d, ROW_LAYER, 1));
        }
        if (const LayoutCache* icon = getCacheLayout("btn_icon")) {
            removeCacheSprite(key, "btnIcon");
            setCacheSprite(key, "btnIcon",
                           placeSprite(BUTTON_ICON_PLAY, icon->rect.origin.x, icon->rect.origin.y + d, ROW_LAYER, 2));
        }
        if (const LayoutCache* bar = getCacheLayout("separate_bar"))
            GraphicUtils::fillRect(ROW_LAYER, bar->rect.origin.x, bar->rect.origin.y + d, bar->rect.size.width, 2,
                                   kSeparator, 1, 255);
        const LayoutCache* desc = getCacheLayout("sound_desc");
        if (desc && !getCacheStringLabelList(key, "soundDesc")) {
            setCacheStringLabelList(key, "soundDesc",
                                    GraphicUtils::drawString(ROW_LAYER, track->getDescription(), desc->rect.origin.x,
                                                             desc->rect.origin.y + d, desc->rect.size.width,
                                                             desc->rect.size.height, kWhite, 1, kDescriptionFontSize, 0,
                                                             true, false, 1));
        }
        // A redraw keeps the playing row's look.
        if (i == _playingIndex) {
            changePlayButton(key, true);
            if (GameSprite* stateIcon = getCacheSprite(key, "icon")) stateIcon->setVisible(false);
        }
        _drawnRows = std::max(_drawnRows, i + 1);
    }
}

void SoundRoomScene::setScrollArea() {
    const LayoutCache* scroll = getCacheLayout("scroll_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* clip = getCacheLayout("clip_area");
    // Sized for the full list, not for the rows drawn so far, so the scroll range stays right
    // while rows are still being added. Three tracks give three row heights and four gaps, one of
    // them above or below the rows.
    _contentHeight = ROW_GAP + (rowHeight() + ROW_GAP) * static_cast<float>(_tracks.size());
    GameLayer* rows = getLayer(ROW_LAYER);
    if (!rows || !scroll || !bar || !clip) return;
    // The clip takes its vertical extent from the layout but spans the whole canvas width.
    const Rect clipRect(getScreenStartX(), clip->rect.origin.y, getGameCanvasWidth(), clip->rect.size.height);
    LayerScrollCreater::CreateLayerScroll(rows, getLayer(BAR_LAYER), scroll->rect, bar->rect, clipRect,
                                          static_cast<int>(_contentHeight), LayerScrollCreater::Type());
    // Dragged only once every row is drawn.
    if (ScrollBar* scrollBar = rows->getScrollBar()) scrollBar->setTouchEnabled(!_growing);
}

// While a row plays, its still icon is hidden and an animation takes its place. Switching back
// only restores the icon; the animation must already have been removed by doSound, because
// _playingAnime holds a single one and would be overwritten here.
void SoundRoomScene::changePlayIcon(const std::string& key, int index, bool playing) {
    GameSprite* icon = getCacheSprite(key, "icon");
    if (!playing) {
        if (icon) {
            icon->setVisible(true);
            setFrame(icon, ICON_PLAY);
        }
        return;
    }
    if (icon) icon->setVisible(false);
    const LayoutCache* state = getCacheLayout("play_state");
    if (!state) return;
    // Centre of the icon area less the inset: an area at x 20 with width 40 gives 20 + 20 - 7 =
    // 33. The y works the same way, plus the row's offset.
    const float x = state->rect.origin.x + state->rect.size.width / 2 - kAnimeInset;
    const float y = state->rect.origin.y + state->rect.size.height / 2 - kAnimeInset +
                    static_cast<float>(index) * (rowHeight() + ROW_GAP);
    _playingAnime = GameUtils::createEffectSpriteStudio("library_music.ssbp", "music/anime", x, y, ROW_LAYER, 3, 0);
}

void SoundRoomScene::changePlayButton(const std::string& key, bool playing) {
    setFrame(getCacheSprite(key, "playBtn"), playing ? BUTTON_PLAYING : BUTTON_IDLE);
    setFrame(getCacheSprite(key, "btnIcon"), playing ? BUTTON_ICON_STOP : BUTTON_ICON_PLAY);
}

// Tapping a silent row plays it; tapping the playing row stops it. With row 2 playing, a tap on
// row 5 removes the animation, starts track 5 and resets row 2. A second tap on row 5 resets that
// row too and leaves no music running.
void SoundRoomScene::doSound(SoundMst* track, int index) {
    if (!track) return;
    stopBgm();
    // Removed before changePlayIcon can create the next animation, while the pointer still refers
    // to the old one.
    if (_playingAnime) {
        SSAnimeList::shared()->removeAnime(_playingAnime);
        _playingAnime = nullptr;
    }
    const std::string key = rowKey(track);
    if (index != _playingIndex) {
        playBgm(track->getSoundID());
        changePlayIcon(key, index, true);
        changePlayButton(key, true);
        if (_playingIndex >= 0 && _playingIndex < static_cast<int>(_tracks.size())) {
            const std::string before = rowKey(_tracks.at(static_cast<size_t>(_playingIndex)));
            changePlayIcon(before, _playingIndex, false);
            changePlayButton(before, false);
        }
        // Set only after the former row has been reset, since the old index is needed to find it.
        _playingIndex = index;
        return;
    }
    changePlayIcon(key, index, false);
    changePlayButton(key, false);
    _playingIndex = -1;
}

void SoundRoomScene::initialize() {
    clearWorkLayer();
    _rowsToDraw = FIRST_ROWS;
    // Has to be set before setScrollArea, which reads it to keep the scroll bar locked while rows
    // are missing.
    _growing = true;
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    loadLayout(LAYOUT, 0, 0);
    GameUtils::groupBindCpkAsync("library", false);
    // The library archive is bound asynchronously, so this waits for it before its sprite sheet is
    // loaded and the rows are drawn from it.
    GameUtils::groupBindWait();
    loadSpriteFrame("library.plist", "library.png");
    setSoundList(_rowsToDraw, false);
    setScrollArea();
}

void SoundRoomScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

void SoundRoomScene::initSubHeader() { setSubHeader(getText("DURIVIZ_SOUNDROOM_TITLE")); }

void SoundRoomScene::updateEvent() {
    if (!_growing) return;
    // No rows are added while the row layer is sliding; growth resumes on a later frame.
    if (LayerManager::getInstance()->isSlide(ROW_LAYER)) return;
    if (_tracks.empty()) createData();
    // The target has passed the end of the list, so this is the last pass. With 12 tracks and a
    // target of 15 it is cut to 12, the scroll bar is unlocked, and the call below draws what
    // remains. A target of exactly 12 draws all the rows first and finishes on the following pass.
    // An empty list ends growth in the same way.
    if (static_cast<int>(_tracks.size()) < _rowsToDraw) {
        _rowsToDraw = static_cast<int>(_tracks.size());
        _growing = false;
        if (GameLayer* rows = getLayer(ROW_LAYER))
            if (ScrollBar* bar = rows->getScrollBar()) bar->setTouchEnabled(true);
    }
    setSoundList(_rowsToDraw, false);
    _rowsToDraw += ROWS_PER_FRAME;
}

void SoundRoomScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch) return;
    const LayoutCache* area = getCacheLayout("scroll_area");
    // Touches outside the scroll area are dropped, so a row scrolled out of view cannot be
    // triggered.
    if (!area || !area->rect.containsPoint(touch->getLocationInView())) return;
    for (int i = 0; i < static_cast<int>(_tracks.size()); ++i) {
        // The tag is the one setSoundList gave the row's frame, so the offset from FRAME_TAG_BASE
        // is also the index into _tracks.
        if (isTouchTag(touch, ROW_LAYER, FRAME_TAG_BASE + i)) {
            doSound(_tracks.at(static_cast<size_t>(i)), i);
            return;
        }
    }
}
