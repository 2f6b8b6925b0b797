/*
 * Keeps the state of a movie played elsewhere and tells a single listener about its changes.
 * Methods that report an event first bring the fields up to date and call report last, so a
 * listener that queries the player or calls back into it meets the new state.
 */
#include "ui/VideoPlayer.h"

#include "base/CreateHelpers.h"

namespace engine::ui {

VideoPlayer* VideoPlayer::create() {
    auto* player = new VideoPlayer();
    return autoreleasedIf(player, player->init());
}

bool VideoPlayer::init() { return Node::init(); }

void VideoPlayer::report(EventType type) {
    RefPtr<VideoPlayer> keep(this);  // the listener may drop the player
    // Called through a copy, because the listener may set another listener and so destroy the
    // stored one while it runs.
    EventCallback callback = _callback;
    if (callback) callback(this, type);
}

void VideoPlayer::setFileName(const std::string& path) {
    // Stopped before the names change, so a STOPPED listener still reads the old source.
    stop();
    _fileName = path;
    _url.clear();
}

void VideoPlayer::setURL(const std::string& url) {
    stop();
    _url = url;
    _fileName.clear();
}

void VideoPlayer::play() {
    if (_fileName.empty() && _url.empty()) return;
    // A paused player passes this check and goes on from its kept position, as with resume().
    if (_state == State::Playing) return;
    _state = State::Playing;
    _completed = false;
    report(EventType::PLAYING);
}

void VideoPlayer::pause() {
    if (_state != State::Playing) return;
    _state = State::Paused;
    report(EventType::PAUSED);
}

void VideoPlayer::resume() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    report(EventType::PLAYING);
}

void VideoPlayer::stop() {
    if (_state == State::Stopped) return;
    _state = State::Stopped;
    _position = 0;
    report(EventType::STOPPED);
}

void VideoPlayer::testFinishPlayback() {
    if (_state == State::Stopped) return;
    // Set here and not through stop(), which would report STOPPED as well.
    _state = State::Stopped;
    _completed = true;
    _position = 0;
    report(EventType::COMPLETED);
}

void VideoPlayer::onExit() {
    _state = State::Stopped;
    _position = 0;
    Node::onExit();
}

}  // namespace engine::ui
