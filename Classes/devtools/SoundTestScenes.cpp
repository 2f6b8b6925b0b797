/*
 * Builds a small sound menu and two long lists whose rows play a cue when a touch on them ends.
 * The base scene clears the layer, stops the music and calls build, which the top and the list
 * scene fill in differently. A list takes its id range and geometry from rows(), and drawing and
 * touch lookup share the same tags, so a row's tag leads back to its cue. Back from a list opens a
 * new top scene.
 */
#include "devtools/SoundTestScenes.h"

#include "base/Log.h"
#include "constants/ColorPalette.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/ScrollBar.h"
#include "ui/StringLabelList.h"

namespace {

constexpr char kTag[] = "SoundTest";
constexpr float kLabelX = 20;
constexpr float kBarX = 630;
constexpr float kBarY = 300;
constexpr float kBarWidth = 10;
constexpr float kBarHeight = 400;

}  // namespace

// ---------------------------------------------------------------- common

void SoundTestBaseScene::initialize() {
    clearWorkLayer();
    stopBgm();
    build();
}

void SoundTestBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, true);
    showFooter(0, true);
}

void SoundTestBaseScene::drawBox(float y, int tag, const std::string& label) {
    GameSprite* box = GraphicUtils::fillRect(WORK_LAYER, BOX_X, y, BOX_WIDTH, BOX_HEIGHT, COLOR_WHITE, 0, 255);
    // The box carries the tag, not the label, so touches are matched against the full white
    // rectangle.
    if (box) box->setTag(tag);
    StringLabelList* text = GraphicUtils::drawString(WORK_LAYER, label, kLabelX, y, BOX_WIDTH, BOX_HEIGHT,
                                                     COLOR_BLACK, 4, LABEL_FONT_SIZE, 0, true, false, 0);
    (void)text;
}

// ---------------------------------------------------------------- top

void SoundTestTopScene::build() {
    drawBox(300, TAG_SE, "SE再生");
    drawBox(410, TAG_JINGLE, "JINGLE再生");
}

void SoundTestTopScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (isTouchTag(touch, WORK_LAYER, TAG_SE)) {
        playOkSe();
        changeScene(new SoundTestSeScene());
    } else if (isTouchTag(touch, WORK_LAYER, TAG_JINGLE)) {
        playOkSe();
        changeScene(new SoundTestJingleScene());
    }
}

// ---------------------------------------------------------------- lists

void SoundTestListScene::build() {
    const Rows& r = rows();
    for (int id = r.first; id <= r.last; ++id)
        drawBox(rowY(id), TAG_BASE + id, std::to_string(id) + ":" + getSoundStr(id));
    // The visible area is set on the layer after the rows are drawn; most rows lie far below it
    // and are reached by scrolling.
    if (GameLayer* layer = LayerManager::getInstance()->get(WORK_LAYER)) {
        const engine::Rect view(0, 0, 640, 1136);
        layer->setClipArea(view);
        layer->setScrollArea(view);
    }
    ScrollBar::create(WORK_LAYER, BAR_LAYER, kBarX, kBarY, kBarWidth, kBarHeight, r.barRange, true);
}

int SoundTestListScene::findRow(engine::Touch* touch) {
    const Rows& r = rows();
    for (int id = r.first; id <= r.last; ++id)
        if (isTouchTag(touch, WORK_LAYER, TAG_BASE + id)) return id;
    // 0 stands for no row, so a list's ids must not include 0.
    return 0;
}

void SoundTestListScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    const int id = findRow(touch);
    if (id == 0) return;
    // Stops the effect still sounding, so that quick taps do not pile cues up. A touch outside the
    // rows has already returned and leaves the sound running.
    stopSe();
    play(id);
    _lastPlayed = id;
}

bool SoundTestListScene::touchBackPressed() {
    playCancelSe();
    changeScene(new SoundTestTopScene());
    return true;
}

const SoundTestListScene::Rows& SoundTestSeScene::rows() const {
    // The offset puts cue 7 at 110 * 7 - 470 = 300 and cue 507 at 55300; the bar range is the
    // 55000 between them. Changing the cue range means recomputing both numbers.
    static const Rows r{FIRST_CUE, LAST_CUE, -470, 55000};
    return r;
}

void SoundTestSeScene::play(int id) {
    ENGINE_LOGI(kTag, "SE cue %d", id);
    playSe(id, true);
}

const SoundTestListScene::Rows& SoundTestJingleScene::rows() const {
    // Cue 1 lands at 110 + 190 = 300 as well, and cue 101 at 11300, which gives the range of
    // 11000.
    static const Rows r{FIRST_CUE, LAST_CUE, 190, 11000};
    return r;
}

void SoundTestJingleScene::play(int id) {
    ENGINE_LOGI(kTag, "jingle %d", id);
    playSeJingle(id);
}
