#pragma once
#include <functional>
#include <string>

#include "base/Ref.h"

// One queued sound: a BGM cue sheet by name (type 1), or an SE (2) or
// jingle (3) by cue id, played once its wait frames have passed.
class SoundRequest : public engine::Ref {
public:
    enum Type { TYPE_BGM = 1, TYPE_SE = 2, TYPE_JINGLE = 3 };

    // Autoreleased.
    static SoundRequest* create();

    const std::string& getFileName() const { return _fileName; }
    void setFileName(const std::string& name) { _fileName = name; }
    int getSoundID() const { return _soundId; }
    void setSoundID(int id) { _soundId = id; }
    int getWaitFrame() const { return _waitFrame; }
    void setWaitFrame(int frames) { _waitFrame = frames; }
    bool isLocal() const { return _isLocal; }
    void setIsLocal(bool local) { _isLocal = local; }
    int getSoundType() const { return _soundType; }
    void setSoundType(int type) { _soundType = type; }
    bool isBattle() const { return _battle; }
    void setIsBattle(bool battle) { _battle = battle; }
    bool getIsEnable() const { return _enabled; }
    void setLoop(bool loop) { _loop = loop; }
    bool isLoop() const { return _loop; }
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPause() const { return _paused; }

    // One frame: counts the wait down, and once due plays and disables itself.
    // A wait of 0 or 1 plays at the first call, n > 1 at the n-th.
    void process();

    // Told of every request as it plays (after the player was called); tests.
    using PlayObserver = std::function<void(const SoundRequest&)>;
    static void setPlayObserver(PlayObserver observer);

private:
    std::string _fileName;
    int _soundId = -1;
    int _waitFrame = 0;
    bool _isLocal = false;
    int _soundType = 0;
    bool _battle = false;
    bool _enabled = true;
    bool _loop = false;
    bool _paused = false;
};
