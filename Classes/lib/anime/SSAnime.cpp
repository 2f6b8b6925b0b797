/*
 * Drives sprite animation players: update() counts down the wait, starts the named animation once,
 * then steps it. SSAnimeUd also acts on tags in the animation's user data and can replay at the
 * end, handing what it does not use itself to its callbacks.
 */
#include "lib/anime/SSAnime.h"

#include "common/LogUtils.h"
#include "lib/anime/SSAnimeList.h"
#include "common/CommonUtils.h"

namespace {
constexpr const char* kJumpTag = "JMP1:";
// Must equal the length of kJumpTag, as it both limits the comparison and cuts off the label.
constexpr size_t kJumpTagLength = 5;
}  // namespace

// Handed to deferred release at construction, so the create functions can return null after a
// failed init without deleting the player.
SSAnime::SSAnime() { autorelease(); }

bool SSAnime::initSSAnime() {
    if (!init()) return false;
    setResourceManager(nullptr);
    setSS5Manager();
    return true;
}

SSAnime* SSAnime::createSSAnime() {
    auto* player = new SSAnime();
    return player->initSSAnime() ? player : nullptr;
}

engine::Vec2 SSAnime::getPositionUI() const { return CommonUtils::convertPosition(getPosition()); }

void SSAnime::setPositionUI(float x, float y) { setPosition(CommonUtils::convertPosition(x, y)); }

void SSAnime::repeatPlay() { play(_animeName, _loop, 0); }

void SSAnime::update(float dt) {
    // A wait of 2 skips two updates, and the third starts the animation and steps it at once.
    if (_wait >= 1) {
        --_wait;
        return;
    }
    if (!_started) {
        if (!existsAnime(_animeName)) {
            _valid = false;
            LogUtils::errDebugDialogListAdd(std::string("ERROR[NULLANIME]<br>") + _animeName + "が存在しない");
            return;
        }
        _started = true;
        play(_animeName, _loop, _startFrame);
    }
    ss::Player::update(dt);
}

SSAnimeUd::SSAnimeUd() {
    setUserDataCallback([this](ss::Player*, const ss::UserData& data) { onUserData(data); });
    setPlayEndCallback([this](ss::Player*) { onPlayEnd(); });
}

SSAnimeUd* SSAnimeUd::create() {
    auto* player = new SSAnimeUd();
    return player->initSSAnime() ? player : nullptr;
}

void SSAnimeUd::setup(SSAnimeUd* player, const std::string& key, const std::string& animeName, int loop, int wait,
                      int startFrame) {
    if (!player) return;
    player->setData(key);
    player->setWait(wait);
    player->setAnimeName(animeName);
    player->setStartFrame(startFrame);
    player->setLoop(loop);
    SSAnimeList::shared()->appendPlayer(player);
    player->_udKey = key;
    player->_udAnimeName = animeName;
}

void SSAnimeUd::onUserData(const ss::UserData& data) {
    if (_pauseTag && data.text == "PAUSE") {
        if (!isPausing()) animePause();
        return;
    }
    if (_jump && data.text.compare(0, kJumpTagLength, kJumpTag) == 0) {
        // "JMP1:abc" looks up the label "abc". A result below 1 causes no jump, yet the tag is
        // still used up and does not reach _udCallback.
        const int frame = getLabelToFrame(data.text.substr(kJumpTagLength));
        if (frame >= 1) {
            ReqChangeFrameNo(frame);
            ++_jumpCount;
        }
        return;
    }
    if (_udCallback) _udCallback(this, data);
}

void SSAnimeUd::onPlayEnd() {
    if (_endLoop) {
        ++_endLoopCount;
        const int frame = getLabelToFrame("loop");
        if (frame >= 1) {
            // Plays a single pass from the label, so each end comes back here and is counted; the
            // end callback is not called while the label is found.
            play(getAnimeName(), 1, frame);
            return;
        }
    }
    if (_endCallback) _endCallback(this);
}
