#pragma once
#include <string>

// Full-screen video playback on the Java side, and whether the last video
// has finished (the Java side's report arrives through the callback handler).
class CQVideoPlayer {
public:
    static CQVideoPlayer* sharedVideoPlayer();
    bool init() { return true; }

    // Asks the activity to play name + "." + extension; not finished until it reports.
    void playVideo(const std::string& name, const std::string& extension);
    // Posts "VideoPlaybackFinished" and marks the video finished. Main thread.
    void videoFinishedCallback();
    bool isFinished() const { return _finished; }

    void resetForTests() { _finished = false; }

private:
    CQVideoPlayer() = default;
    bool _finished = false;
};
