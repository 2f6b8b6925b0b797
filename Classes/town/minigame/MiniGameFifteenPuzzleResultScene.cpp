/*
 * Shows a clear time and a list of name and value rows, taken from the shared MiniGameResultInfo.
 * setLabels creates all labels hidden and stores each one's resting position at the same index of
 * a second list; _timeCount splits both lists into the time group and the rows. updateEvent then
 * walks through states 1 to 9, sliding in one group after the other, waiting for a tap, sliding
 * the layers out and popping the scene. The button handler and the touch handler steer it only
 * through _state and _tapped.
 */
#include "town/minigame/MiniGameFifteenPuzzleResultScene.h"

#include "common/Coord.h"
#include "player/GimmickResultList.h"
#include "town/minigame/FifteenPuzzleBoard.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

namespace {

constexpr int kAlignMiddleLeft = 4;
constexpr int kAlignMiddleRight = 6;

// An empty text gives one empty entry, and empty parts between separators are kept.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(sep, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

}  // namespace

void MiniGameFifteenPuzzleResultScene::setLayer(int layer) {
    // A base of 10 gives layers 11 to 21, so getUseLayer(3) is 13. It has to run before
    // initialize, because the layers are all 0 until then.
    for (int i = 0; i < 11; ++i) _layers[i] = layer + 1 + i;
}

void MiniGameFifteenPuzzleResultScene::initialize() {
    MiniGameResultBaseScene::initialize();
    loadLayout("layout/mission/MissionResultCommonCampus.csv");
    loadLayout("layout/mission/MissionResultMinigameScore.csv");
    // The labels take their places from the cached layout, so both layouts must be loaded first.
    setLabels();
    for (int n : {10, 5, 6, 4}) slideInLayer(getUseLayer(n));
    // The button was created hidden and disabled; it is switched on here, just before its layer
    // starts to slide.
    if (SpriteButton* next = getNextResultBg()) {
        next->setVisible(true);
        next->setIsEnable(true);
    }
    // Layer 3 comes in from one screen width to the right, with its own slide; state 1 waits for
    // it to end.
    if (GameLayer* layer = getLayer(getUseLayer(3)))
        layer->startSlide(engine::Vec2(static_cast<float>(getScreenWidth()), 0), engine::Vec2(0, 0), SLIDE_SECONDS,
                          SLIDE_SECONDS, 0, 1.0f);
}

void MiniGameFifteenPuzzleResultScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    // Controls are cached whatever their name, as setLabels later looks some of them up that draw
    // nothing here.
    setCacheLayout(control);
    const engine::Rect& r = control->rect;
    if (control->name == "nine_window_left_top") {
        GraphicUtils::drawSystemWindow(getUseLayer(4), r.origin.x, r.origin.y, r.size.width, r.size.height, false);
    } else if (control->name == "next_result") {
        SpriteButton* next = SpriteButton::createWithSpriteFrameName(
            getUseLayer(3), r.origin.x, r.origin.y, "btn_middle1.png", "btn_middle_label_next.png", "btn_middle2.png",
            "btn_middle_label_next.png", [this] { pushNextResultButton(); });
        if (next) {
            next->setTag(NEXT_TAG);
            next->setVisible(false);
            next->setIsEnable(false);
        }
        setNextResultBg(next);
    }
}

void MiniGameFifteenPuzzleResultScene::setLabels() {
    MiniGameResultInfo* info = MiniGameResultInfo::shared();
    const engine::Color3B white(255, 255, 255);
    // Keeps _labels and _places the same length, so one index serves both. It must be called after
    // setPosition, because it records the current position as the resting place; a null node is
    // skipped in both lists.
    auto keep = [this](engine::Node* node) {
        if (!node) return;
        _labels.pushBack(node);
        _places.push_back(node->getPosition());
        node->setVisible(false);
    };
    // Without a positive clear time the first group stays empty, and states 1 and 2 pass over it
    // after their usual wait.
    if (info->getClearTimer() > 0) {
        _clearTime = FifteenPuzzleBoard::clockText(info->getClearTimer());
        if (const LayoutCache* at = getCacheLayout("clear_time")) {
            if (GameSprite* picture = GameSprite::createWithSpriteFrameName("c_label_orange26_acquisitionzod.png")) {
                picture->setAnchorPoint(engine::Vec2(0, 1));
                picture->setPosition(Coord::UItoCCS(at->rect.origin));
                LayerManager::getInstance()->addChild(getUseLayer(5), picture);
                keep(picture);
            }
        }
        if (const LayoutCache* num = getCacheLayout("clear_time_num")) {
            StringLabel* label = getCacheStringLabel(getUseLayer(5), "clear_time_num_key", "clear_time_num", _clearTime,
                                                     white, kAlignMiddleRight, num->id > 0 ? num->id : 24);
            if (label) label->setPosition(Coord::UItoCCS(num->rect.origin + engine::Vec2(num->rect.size.width, 0)));
            keep(label);
        }
    }
    // Taken between the two groups: labels below this index belong to the time, the rest to the
    // rows.
    _timeCount = _labels.size();
    const LayoutCache* key = getCacheLayout("clear_info");
    const LayoutCache* value = getCacheLayout("clear_info_num");
    const std::string& other = info->getOtherClearInfo();
    if (other.empty()) return;
    for (const std::string& entry : split(other, ',')) {
        const std::vector<std::string> parts = split(entry, ':');
        // An entry without a colon is skipped and leaves no gap, since the row number comes from
        // the rows accepted so far. "a:1,b,c:3" gives a in row 0 and c in row 1.
        if (parts.size() < 2) continue;
        const size_t row = _rows.size();
        _rows.emplace_back(parts[0], parts[1]);
        const std::string n = std::to_string(row + 1);
        // Rows are one label height plus 20 apart: with a height of 30, row 2 lies 100 below the
        // first. Values use the same step, so they line up with their names.
        const float down = key ? static_cast<float>(row) * (key->rect.size.height + 20) : 0;
        if (key) {
            StringLabel* label = getCacheStringLabel(getUseLayer(6), "clear_info_key", "clear_info_" + n, parts[0],
                                                     white, kAlignMiddleLeft, key->id > 0 ? key->id : 24);
            if (label) label->setPosition(Coord::UItoCCS(key->rect.origin + engine::Vec2(0, down)));
            keep(label);
        }
        if (value) {
            // The row number makes the name differ per row, as in clear_info_num_1 and
            // clear_info_num_2.
            StringLabel* label = getCacheStringLabel(getUseLayer(6), "clear_info_num_key", "clear_info_num_" + n,
                                                     parts[1], white, kAlignMiddleRight,
                                                     value->id > 0 ? value->id : 24);
            if (label)
                label->setPosition(
                    Coord::UItoCCS(value->rect.origin + engine::Vec2(value->rect.size.width, down)));
            keep(label);
        }
    }
}

// Works on the half-open range from first to last. Each node is put back on its resting place
// before the slide is started.
void MiniGameFifteenPuzzleResultScene::showGroup(size_t first, size_t last) {
    for (size_t i = first; i < last && i < _labels.size(); ++i) {
        engine::Node* node = _labels.at(i);
        node->setPosition(_places[i]);
        node->setVisible(true);
        moveNode(node, SLIDE_SECONDS, true, 0);
    }
}

// An empty range is not busy.
bool MiniGameFifteenPuzzleResultScene::groupBusy(size_t first, size_t last) const {
    for (size_t i = first; i < last && i < _labels.size(); ++i)
        if (_labels.at(i)->getNumberOfRunningActions() > 0) return true;
    return false;
}

// Takes at most one step per call. A state that must wait returns and is tried again on the next
// call.
void MiniGameFifteenPuzzleResultScene::updateEvent() {
    switch (_state) {
        case 1:
            if (isSlideLayer(getUseLayer(3))) return;
            showGroup(0, _timeCount);
            _wait = 0;
            _state = 2;
            break;
        case 2:
            // The wait counts only calls in which nothing in the group moves, because the busy
            // test comes first. The 20th such call goes on.
            if (groupBusy(0, _timeCount) || ++_wait < WAIT_FRAMES) return;
            _state = 3;
            break;
        case 3: _state = 4; break;
        case 4:
            showGroup(_timeCount, _labels.size());
            _wait = 0;
            _state = 5;
            break;
        case 5:
            if (groupBusy(_timeCount, _labels.size()) || ++_wait < WAIT_FRAMES) return;
            _state = 6;
            break;
        case 6:
            // Taps made while the labels were still coming in are forgotten, so state 7 needs a
            // fresh one.
            _tapped = false;
            _state = 7;
            break;
        case 7:
            if (_tapped) _state = 8;
            break;
        case 8:
            for (int n : {3, 4, 5, 6, 10}) slideOutLayer(getUseLayer(n));
            _state = 9;
            break;
        case 9:
            // _popped keeps later calls from popping a second scene.
            if (_popped || isSlideLayer()) return;
            _popped = true;
            popScene();
            break;
        default: break;
    }
}

void MiniGameFifteenPuzzleResultScene::pushNextResultButton() {
    playOkSe();
    // Outside states 1 to 5 a press only plays the sound: the labels already stand in place.
    if (_state < 1 || _state > 5) return;
    for (size_t i = 0; i < _labels.size(); ++i) {
        engine::Node* node = _labels.at(i);
        // Actions are stopped before the position is set, or a running slide would carry the label
        // away again. Labels of a group not yet started are shown too.
        node->stopAllActions();
        node->setPosition(_places[i]);
        node->setVisible(true);
    }
    _state = 6;
}

void MiniGameFifteenPuzzleResultScene::onSceneInvisible() {
    // The stored pointer is let go when the button hangs on this scene's own layer 3.
    if (getNextResultBg() && getNextResultBg()->getParent() == getLayer(getUseLayer(3))) setNextResultBg(nullptr);
}

bool MiniGameFifteenPuzzleResultScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Touches are refused while the button's layer is still sliding.
    if (isSlideLayer(getUseLayer(3))) return false;
    GameScene::onTouchBegan(touch, event);
    return true;
}

void MiniGameFifteenPuzzleResultScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    _tapped = true;
}
