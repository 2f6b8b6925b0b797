#pragma once
#include <functional>
#include <string>

#include "SpriteStudio/Player.h"
#include "base/Types.h"

// One sprite-animation player with the resource key, animation name, loop,
// start frame and start delay it plays with; it starts on its first update
// after the delay, or drops out of SSAnimeList when its animation is missing.
class SSAnime : public ss::Player {
public:
    // Initialised over the default resource manager and the process-wide
    // manager; already handed to the deferred release. Null when the sprite
    // cannot be initialised.
    static SSAnime* createSSAnime();

    engine::Vec2 getPositionUI() const;
    void setPositionUI(float x, float y);
    void setPositionUI(const engine::Vec2& point) { setPositionUI(point.x, point.y); }

    bool isStart() const { return _started; }
    using ss::Player::isPlaying;
    // False once SSAnimeList is to drop the player.
    bool isValid() const { return _valid; }
    void setValid(bool valid) { _valid = valid; }
    // From the start again: the animation name with the loop, frame 0.
    void repeatPlay();
    // Per frame from SSAnimeList::update: the wait, then the start, then a step.
    void update(float dt) override;

    virtual int getWait() const { return _wait; }
    virtual void setWait(int wait) { _wait = wait; }
    virtual bool getEndFlg() const { return _end; }
    virtual void setEndFlg(bool end) { _end = end; }
    virtual const std::string& getAnimeName() const { return _animeName; }
    virtual void setAnimeName(const std::string& name) { _animeName = name; }
    // The loop count handed to the player when it starts (not the player's
    // running loop count).
    virtual int getLoop() const { return _loop; }
    virtual void setLoop(int loop) { _loop = loop; }
    virtual int getStartFrame() const { return _startFrame; }
    virtual void setStartFrame(int frame) { _startFrame = frame; }
    virtual const std::string& getKey() const { return _key; }
    virtual void setKey(const std::string& key) { _key = key; }

protected:
    SSAnime();
    bool initSSAnime();

private:
    bool _started = false;
    bool _valid = true;
    int _wait = 0;
    bool _end = false;
    std::string _animeName;
    int _loop = 0;
    int _startFrame = 0;
    std::string _key;
};

// A player that also answers its animation's user data ("PAUSE", and
// "JMP1:" with a label name) and can restart at its "loop" label when it ends.
class SSAnimeUd : public SSAnime {
public:
    using EndCallback = std::function<void(SSAnimeUd*)>;
    using UserDataCallback = std::function<void(SSAnimeUd*, const ss::UserData&)>;

    static SSAnimeUd* create();
    // Data by key, wait, animation name, start frame and loop; appended to
    // SSAnimeList (retained); key and name kept in the player's own copies.
    static void setup(SSAnimeUd* player, const std::string& key, const std::string& animeName, int loop, int wait,
                      int startFrame);

    void setEndCallback(EndCallback callback) { _endCallback = std::move(callback); }
    void setUdCallback(UserDataCallback callback) { _udCallback = std::move(callback); }
    void setEndLoopFlg(bool on) { _endLoop = on; }
    bool getEndLoopFlg() const { return _endLoop; }
    int getEndLoopCount() const { return _endLoopCount; }
    void setJumpFlg(bool on) { _jump = on; }
    bool getJumpFlg() const { return _jump; }
    int getJumpCount() const { return _jumpCount; }
    void setPauseTagFlg(bool on) { _pauseTag = on; }
    bool getPauseTagFlg() const { return _pauseTag; }
    const std::string& getUdKey() const { return _udKey; }
    const std::string& getUdAnimeName() const { return _udAnimeName; }

protected:
    SSAnimeUd();

private:
    void onUserData(const ss::UserData& data);
    void onPlayEnd();

    std::string _udKey;
    std::string _udAnimeName;
    EndCallback _endCallback;
    UserDataCallback _udCallback;
    int _endLoopCount = 0;
    bool _endLoop = false;
    bool _jump = false;
    int _jumpCount = 0;
    bool _pauseTag = false;
};
