/*
 * Collects sound requests during a frame and plays them when process() runs. The public play
 * methods all end in playSound(), which chooses a queue, drops a duplicate and stores a new
 * request. Requests disable themselves once played, and process() uses that flag to clear the
 * frame queue.
 */
#include "lib/cri/SoundRequestList.h"

#include <algorithm>

using engine::RefPtr;

SoundRequestList* SoundRequestList::shared() {
    static SoundRequestList* instance = new SoundRequestList();
    return instance;
}

bool SoundRequestList::isAddCheck(const std::vector<RefPtr<SoundRequest>>& queue, const std::string& fileName,
                                  int soundId, int soundType, int waitFrame, bool battle) {
    for (const auto& r : queue) {
        // Type and battle flag count too: a jingle is not its id's effect,
        // and a battle effect plays on another player than a screen's.
        if (r->getSoundType() != soundType || r->isBattle() != battle || r->getWaitFrame() != waitFrame) continue;
        if (soundType == SoundRequest::TYPE_BGM ? r->getFileName() == fileName : r->getSoundID() == soundId) {
            return false;
        }
    }
    return true;
}

void SoundRequestList::playSound(bool now, const std::string& fileName, int soundId, bool isLocal, int soundType,
                                 int waitFrame, bool loop, bool battle) {
    auto& queue = now ? _nowQueue : _frameQueue;
    // Loop and local flags are not compared, so a request that differs only in these is dropped as
    // well.
    if (!isAddCheck(queue, fileName, soundId, soundType, waitFrame, battle)) return;
    SoundRequest* request = SoundRequest::create();
    if (soundType == SoundRequest::TYPE_BGM) {
        request->setFileName(fileName);
    } else {
        request->setSoundID(soundId);
    }
    request->setWaitFrame(waitFrame);
    request->setIsLocal(isLocal);
    request->setSoundType(soundType);
    request->setIsBattle(battle);
    request->setLoop(loop);
    // The queue's RefPtr keeps the autoreleased request alive until it has played.
    queue.emplace_back(request);
}

void SoundRequestList::playBgm(const std::string& name, bool isLocal, int waitFrame, bool loop) {
    playSound(false, name, -1, isLocal, SoundRequest::TYPE_BGM, waitFrame, loop, false);
}

void SoundRequestList::playSeAlloc(int id, int waitFrame, bool, bool loop) {
    playSound(false, "", id, false, SoundRequest::TYPE_SE, waitFrame, loop, false);
}

void SoundRequestList::playSeAllocNow(int id, bool, bool loop) {
    // A wait of 0 becomes -1 at the first countdown, which is already due.
    playSound(true, "", id, false, SoundRequest::TYPE_SE, 0, loop, false);
}

void SoundRequestList::playSeAllocBattle(int id, int waitFrame, bool, bool loop) {
    playSound(false, "", id, false, SoundRequest::TYPE_SE, waitFrame, loop, true);
}

void SoundRequestList::playSeAllocNowBattle(int id, bool, bool loop) {
    playSound(true, "", id, false, SoundRequest::TYPE_SE, 0, loop, true);
}

void SoundRequestList::processNow() {
    // Taken first: a request played here may queue another for the next frame.
    std::vector<RefPtr<SoundRequest>> due;
    due.swap(_nowQueue);
    for (const auto& r : due) r->process();
}

void SoundRequestList::process() {
    processNow();
    // Works on a copy, so a request that queues another or clears the list while playing cannot
    // invalidate the loop. Requests added meanwhile start their countdown in the next frame.
    std::vector<RefPtr<SoundRequest>> queue = _frameQueue;
    for (const auto& r : queue) {
        if (!r->isPause()) r->process();
    }
    _frameQueue.erase(std::remove_if(_frameQueue.begin(), _frameQueue.end(),
                                     [](const RefPtr<SoundRequest>& r) { return !r->getIsEnable(); }),
                      _frameQueue.end());
}

void SoundRequestList::pause() {
    // Marks only requests already in the frame queue: one added later starts unpaused, and the
    // immediate queue keeps playing.
    for (const auto& r : _frameQueue) r->pause();
}

void SoundRequestList::resume() {
    for (const auto& r : _frameQueue) r->resume();
}

void SoundRequestList::removeAllObjects() {
    _frameQueue.clear();
    _nowQueue.clear();
}
