/*
 * Starts a video through the Java bridge and tracks its end: playVideo clears the finished flag,
 * videoFinishedCallback posts the notification and then sets it.
 */
#include "scene/CQVideoPlayer.h"

#include "core/NotificationCenter.h"
#include "common/Talvessa2JNI.h"

CQVideoPlayer* CQVideoPlayer::sharedVideoPlayer() {
    static CQVideoPlayer* instance = new CQVideoPlayer();
    return instance;
}

void CQVideoPlayer::playVideo(const std::string& name, const std::string& extension) {
    callPlayVideo(name + "." + extension);
    _finished = false;
}

void CQVideoPlayer::videoFinishedCallback() {
    engine::NotificationCenter::getInstance()->postNotification("VideoPlaybackFinished");
    _finished = true;
}
