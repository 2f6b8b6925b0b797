#pragma once
#include <functional>
#include <string>
#include "core/Node.h"

namespace engine::ui {

// A movie shown in a native player over the game. There is no decoder here:
// the player keeps its state and reports events as a platform player would;
// the host or a test ends playback with testFinishPlayback.
//
// States: stopped -> play() -> playing <-> paused (pause/resume) ->
// completed (end of the movie) or stopped (stop()). Each change reports one
// event, synchronously; asking for the state it is already in reports none.
// play() without a file name or URL does nothing.
class VideoPlayer : public Node {
public:
    enum class EventType { PLAYING, PAUSED, STOPPED, COMPLETED };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static VideoPlayer* create();
    bool init() override;

    // Setting a source stops what plays.
    void setFileName(const std::string& path);
    const std::string& getFileName() const { return _fileName; }
    void setURL(const std::string& url);
    const std::string& getURL() const { return _url; }

    void play();
    void pause() override;
    void resume() override;
    void stop();
    // Seconds from the start; kept for the host.
    void seekTo(float seconds) { _position = seconds < 0 ? 0 : seconds; }
    float getPosition() const { return _position; }

    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    bool isCompleted() const { return _completed; }

    void setFullScreenEnabled(bool enabled) { _fullScreen = enabled; }
    bool isFullScreenEnabled() const { return _fullScreen; }
    void setKeepAspectRatioEnabled(bool enabled) { _keepAspectRatio = enabled; }
    bool isKeepAspectRatioEnabled() const { return _keepAspectRatio; }
    void setUserInputEnabled(bool enabled) { _userInput = enabled; }
    bool isUserInputEnabled() const { return _userInput; }

    void addEventListener(EventCallback callback) { _callback = std::move(callback); }

    // --- test and host hook: the movie reached its end.
    void testFinishPlayback();

    // Leaving the stage stops the movie quietly, as the native view goes away.
    void onExit() override;

protected:
    VideoPlayer() = default;

private:
    enum class State { Stopped, Playing, Paused };
    void report(EventType type);

    std::string _fileName;
    std::string _url;
    State _state = State::Stopped;
    bool _completed = false;
    float _position = 0;
    bool _fullScreen = false;
    bool _keepAspectRatio = false;
    bool _userInput = true;
    EventCallback _callback;
};

}  // namespace engine::ui
