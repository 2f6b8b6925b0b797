/*
 * Plays an animation by moving a fractional frame number forward and copying the evaluated values
 * of each part onto a child sprite. setData chooses the project and must come before play, which
 * chooses the animation and builds the sprites; update then advances, hands out user data through
 * deliverTo and redraws with showFrame. Callbacks run in the middle of update and may call play,
 * stop or setData. Each of these raises _generation, and the interrupted code compares it with its
 * saved number to leave the new state alone.
 */
#include "SpriteStudio/Player.h"

#include <algorithm>
#include <cmath>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "texture/Texture2D.h"

namespace ss {

namespace {
// A frame step of a whole minute's worth at 1000 fps still ends.
constexpr int kMaxRunsPerUpdate = 4096;
}  // namespace

Player* Player::create(ResourceManager* manager) {
    auto* player = new Player();
    if (!player->init()) {
        delete player;
        return nullptr;
    }
    player->setResourceManager(manager);
    player->autorelease();
    return player;
}

bool Player::init() {
    if (!engine::Sprite::init()) return false;
    _manager = ResourceManager::getInstance();
    _ss5 = SS5Manager::getInstance();
    return true;
}

Player::~Player() = default;

void Player::setResourceManager(ResourceManager* manager) {
    _manager = manager ? manager : ResourceManager::getInstance();
}

void Player::setSS5Manager(SS5Manager* manager) { _ss5 = manager ? manager : SS5Manager::getInstance(); }

bool Player::setData(const std::string& key) {
    stop();
    clearParts();
    // Points into the project that _entry holds, so it can't outlive the change of _entry below.
    _anime = nullptr;
    _animeName.clear();
    _dataKey = key;
    _entry = _manager->getData(key);
    if (!_entry) engine::Log::writef(engine::LogLevel::Warning, "ss", "no project under the key %s", key.c_str());
    return _entry != nullptr;
}

bool Player::existsAnime(const std::string& name) const {
    return _entry && _entry->data->findAnimation(name) != nullptr;
}

void Player::play(const std::string& name, int loop, int startFrame) {
    const Animation* anime = _entry ? _entry->data->findAnimation(name) : nullptr;
    // Raised even when the name turns out unknown, since playback ends in that case too.
    ++_generation;
    if (!anime) {
        engine::Log::writef(engine::LogLevel::Warning, "ss", "no animation %s under %s", name.c_str(),
                            _dataKey.c_str());
        _playing = false;
        return;
    }
    // Replaying the same animation keeps its sprites. An unknown name has returned above, so the
    // old picture stays.
    if (anime != _anime) {
        clearParts();
        _anime = anime;
        buildParts();
    }
    _animeName = name;
    _loop = loop;
    _loopsDone = 0;
    // readProject accepts no animation of fewer than one frame, so the upper bound is at least 0.
    const int start = std::clamp(startFrame, 0, anime->frameCount - 1);
    _frame = float(start);
    // One below the start, so the first update also delivers the start frame's own user data:
    // starting at 5 stores 4, and the walk begins with 5.
    _deliveredTo = start - 1;
    _requestedFrame = -1;
    _playing = true;
    _paused = false;
    showFrame();
}

// Leaves _frame and the sprites alone, so the last picture stays on show.
void Player::stop() {
    ++_generation;
    _playing = false;
    _paused = false;
}

// Doesn't touch _generation; deliverTo tests _paused itself, and so can tell a pause from a new
// play.
void Player::animePause() { _paused = true; }
void Player::animeResume() { _paused = false; }

// Drawing uses this whole number too, so 7.8 shows frame 7 and nothing is blended between frames.
int Player::getFrameNo() const { return int(std::floor(_frame)); }
int Player::getMaxFrame() const { return _anime ? _anime->frameCount : 0; }
int Player::getFps() const { return _anime ? _anime->fps : 0; }

int Player::getLabelToFrame(const std::string& label) const {
    if (!_anime) return -1;
    auto it = _anime->labels.find(label);
    return it == _anime->labels.end() ? -1 : it->second;
}

// Visits each frame after _deliveredTo up to and including the given one. A frame is marked as
// delivered before its callbacks run, and frames passed without a callback set are marked as well.
bool Player::deliverTo(int frame) {
    if (!_anime) return false;
    const unsigned generation = _generation;
    while (_deliveredTo < frame) {
        const int f = ++_deliveredTo;
        if (!_userData) continue;
        // Index walk: a callback may play another animation of the same project.
        const Animation* anime = _anime;
        for (size_t i = 0; i < anime->userData.size(); ++i) {
            if (anime->userData[i].frame != f) continue;
            _userData(this, anime->userData[i]);
            if (generation != _generation || !_playing || _paused) {
                // Still the same playback, so it rests on the frame whose callback paused it.
                // After a new play, _frame belongs to that one and mustn't be overwritten.
                if (generation == _generation) _frame = float(f);
                return false;
            }
        }
    }
    return true;
}

void Player::update(float dt) {
    if (!_playing || _paused || !_anime) return;
    // Keeps the project alive should a callback drop its key.
    const std::shared_ptr<ProjectEntry> keep = _entry;
    const unsigned generation = _generation;
    if (_requestedFrame >= 0) {
        const int frame = std::clamp(_requestedFrame, 0, _anime->frameCount - 1);
        _requestedFrame = -1;
        _frame = float(frame);
        // Delivers the requested frame's data only; frames jumped over are left out.
        _deliveredTo = frame - 1;
        deliverTo(frame);
        if (generation == _generation) showFrame();
        return;
    }
    // With 60 frames at 30 fps, step 1 and dt 0.1, frame 58 gives the target 61. Frames up to 59
    // are delivered, one run is counted, the target becomes 1, and frames 0 and 1 follow. A
    // negative step adds nothing: the animation doesn't run backwards.
    float target = _frame + std::max(0.0f, dt * float(_anime->fps) * _step);
    for (int runs = 0;; ++runs) {
        const int count = _anime->frameCount;
        if (target < float(count)) {
            if (!deliverTo(int(std::floor(target)))) break;
            _frame = target;
            break;
        }
        if (!deliverTo(count - 1)) break;
        ++_loopsDone;
        // Tests for at least _loop, because setLoop may lower the number below the runs already
        // done.
        if (_loop > 0 && _loopsDone >= _loop) {
            _frame = float(count - 1);
            // Cleared before the callback, so a play() called in it can set the flag again; the
            // return below then leaves that new playback untouched.
            _playing = false;
            showFrame();
            if (_playEnd) {
                // A copy: the callback may replace or clear itself (a finished
                // animation handing over to its loop does).
                const PlayEndCallback end = _playEnd;
                end(this);
            }
            return;
        }
        target -= float(count);
        // Past the limit only the remainder is kept, so the next pass is the last for a finite
        // target. Runs dropped here aren't counted and deliver no user data.
        if (runs >= kMaxRunsPerUpdate) target = std::fmod(target, float(count));
        _deliveredTo = -1;
    }
    if (generation == _generation) showFrame();
}

void Player::setAlpha(int alpha) {
    _alpha = std::clamp(alpha, 0, 255);
    showFrame();
}

void Player::buildParts() {
    if (!_anime) return;
    for (size_t i = 0; i < _anime->parts.size(); ++i) {
        engine::Sprite* sprite = engine::Sprite::create();
        sprite->setName(_anime->parts[i].name);
        // What the player's owner says of the whole animation holds for each part.
        sprite->addLayoutMarks(getLayoutMarks());
        sprite->setVisible(false);
        // The part index serves as the child's order, and _parts keeps the same index so that
        // showFrame can pair sprites with evaluated values.
        addChild(sprite, int(i));
        _parts.push_back(sprite);
    }
}

void Player::clearParts() {
    for (engine::Sprite* sprite : _parts) removeChild(sprite, true);
    // These are plain pointers that the tree kept alive, so they must go together with the
    // children.
    _parts.clear();
}

// The alpha here is the part's own, without the player's setAlpha. The scaled size stays 0 without
// a cell: a cell 40 wide at scale 0.5 gives 20.
ResultState Player::stateOf(const PartValues& v) const {
    ResultState s;
    s.x = v.x;
    s.y = v.y;
    s.scaleX = v.scaleX;
    s.scaleY = v.scaleY;
    s.rotation = v.rotation;
    s.alpha = v.alpha;
    s.cell = v.cell;
    s.show = !v.hide && v.cell >= 0;
    if (v.cell >= 0 && size_t(v.cell) < _entry->data->cells.size()) {
        const Cell& c = _entry->data->cells[size_t(v.cell)];
        s.scaledsize_X = c.width * v.scaleX;
        s.scaledsize_Y = c.height * v.scaleY;
    }
    return s;
}

void Player::showFrame() {
    // setAlpha can get here before any play, with nothing to draw. Equal sizes also guarantee a
    // value for each sprite below.
    if (!_anime || !_entry || _parts.size() != _anime->parts.size()) return;
    const std::vector<PartValues> values = _entry->data->evaluate(*_anime, getFrameNo());
    for (size_t i = 0; i < _parts.size(); ++i) {
        engine::Sprite* sprite = _parts[i];
        const PartValues& v = values[i];
        engine::Texture2D* texture = nullptr;
        const Cell* cell = nullptr;
        if (v.cell >= 0 && size_t(v.cell) < _entry->data->cells.size()) {
            cell = &_entry->data->cells[size_t(v.cell)];
            texture = _entry->textureOf(cell->map);
        }
        if (v.hide || !cell || !texture) {
            sprite->setVisible(false);
            continue;
        }
        if (sprite->getTexture() != texture) sprite->setTexture(texture);
        const engine::Rect rect(cell->x, cell->y, cell->width, cell->height);
        if (!sprite->getTextureRect().equals(rect)) sprite->setTextureRect(rect);
        sprite->setAnchorPoint(engine::Vec2(cell->pivotX, cell->pivotY));
        sprite->setPosition(v.x, v.y);
        sprite->setRotation(v.rotation);
        sprite->setScale(v.scaleX, v.scaleY);
        // A part alpha of 0.5 with the player at 200 gives 100. The factors stay within 0..1 and
        // 0..255, so the product fits the byte.
        sprite->setOpacity(uint8_t(std::lround(v.alpha * float(_alpha))));
        sprite->setVisible(true);
    }
}

bool Player::getPartState(ResultState& out, const char* partName, int frame) const {
    if (!_anime || !_entry || !partName) return false;
    for (size_t i = 0; i < _anime->parts.size(); ++i) {
        // The reader allows parts of the same name; the first one answers.
        if (_anime->parts[i].name != partName) continue;
        const int f = frame < 0 ? getFrameNo() : std::min(frame, _anime->frameCount - 1);
        out = stateOf(_entry->data->evaluate(*_anime, f)[i]);
        return true;
    }
    return false;
}

}  // namespace ss
