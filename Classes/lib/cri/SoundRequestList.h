#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "lib/cri/SoundRequest.h"

// The per-frame sound queue: battle code, scripts and effects queue sounds
// here instead of calling the players, often many times a frame for one
// sound. A request identical to one already waiting in its queue (same
// sound, type, wait and battle flag) is dropped; the frame queue counts
// waits down and can be paused with the battle; the immediate queue plays
// everything at the next process(). Main thread.
class SoundRequestList {
public:
    static SoundRequestList* shared();

    // The common entry: now selects the immediate queue.
    void playSound(bool now, const std::string& fileName, int soundId, bool isLocal, int soundType, int waitFrame,
                   bool loop, bool battle);
    // True (may add) unless the queue holds a request of the same type and
    // battle flag with the same wait and the same name (BGM) or id (others).
    static bool isAddCheck(const std::vector<engine::RefPtr<SoundRequest>>& queue, const std::string& fileName,
                           int soundId, int soundType, int waitFrame, bool battle);

    // The entry points; the flag before loop has no effect.
    void playBgm(const std::string& name, bool isLocal, int waitFrame, bool loop);
    void playSeAlloc(int id, int waitFrame, bool inert, bool loop);
    void playSeAllocNow(int id, bool inert, bool loop);
    void playSeAllocBattle(int id, int waitFrame, bool inert, bool loop);
    void playSeAllocNowBattle(int id, bool inert, bool loop);

    // Once per frame from the scene framework: the immediate queue, then the
    // frame queue's unpaused requests; played requests leave.
    void process();
    void processNow();
    void pause();
    void resume();
    void removeAllObjects();

    size_t getCount() const { return _frameQueue.size() + _nowQueue.size(); }
    const std::vector<engine::RefPtr<SoundRequest>>& getFrameQueue() const { return _frameQueue; }
    const std::vector<engine::RefPtr<SoundRequest>>& getNowQueue() const { return _nowQueue; }

private:
    SoundRequestList() = default;

    std::vector<engine::RefPtr<SoundRequest>> _frameQueue;
    std::vector<engine::RefPtr<SoundRequest>> _nowQueue;
};
