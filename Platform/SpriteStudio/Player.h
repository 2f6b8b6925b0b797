#pragma once
// An engine sprite that plays one animation of a project: each part shown
// on the current frame is a sprite child with its cell, transform and alpha.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SpriteStudio/ProjectData.h"
#include "SpriteStudio/ResourceManager.h"
#include "nodes/Sprite.h"

namespace ss {

// A part's place on a frame, in the player's space (y up).
struct ResultState {
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    float scaledsize_X = 0, scaledsize_Y = 0;  // the cell's size times the scale
    int cell = -1;
    bool show = false;
};

class Player : public engine::Sprite {
public:
    using PlayEndCallback = std::function<void(Player*)>;
    using UserDataCallback = std::function<void(Player*, const UserData&)>;

    // Handed to the deferred release; the default resource manager when null.
    static Player* create(ResourceManager* manager = nullptr);
    bool init() override;

    void setResourceManager(ResourceManager* manager = nullptr);
    void setSS5Manager(SS5Manager* manager = nullptr);
    // The project under the key; false (and no data) when none is held.
    bool setData(const std::string& key);
    const std::string& getDataKey() const { return _dataKey; }
    bool existsAnime(const std::string& name) const;

    // loop 0: for ever; otherwise that many runs, then the play-end callback
    // once, the last frame staying shown.
    void play(const std::string& name, int loop = 0, int startFrame = 0);
    void stop();
    void animePause();
    void animeResume();
    bool isPlaying() const { return _playing; }
    bool isPausing() const { return _paused; }
    const std::string& getPlayAnimeName() const { return _animeName; }

    // Advances by dt × frame rate × step frames, delivering user data of every
    // frame passed (once per run).
    void update(float dt) override;
    void setStep(float step) { _step = step; }
    float getStep() const { return _step; }
    void setLoop(int loop) { _loop = loop; }
    int getLoop() const { return _loop; }
    int getLoopCount() const { return _loopsDone; }

    int getFrameNo() const;
    int getMaxFrame() const;
    int getFps() const;
    // -1 without the label (or without an animation).
    int getLabelToFrame(const std::string& label) const;
    // Taken at the next update, which then shows that frame instead of advancing.
    void ReqChangeFrameNo(int frame) { _requestedFrame = frame; }

    void setPlayEndCallback(PlayEndCallback callback) { _playEnd = std::move(callback); }
    void setUserDataCallback(UserDataCallback callback) { _userData = std::move(callback); }

    // frame -1: the current one. False for an unknown part.
    bool getPartState(ResultState& out, const char* partName, int frame = -1) const;
    // 0..255, multiplied into every part's opacity.
    void setAlpha(int alpha);
    int getAlpha() const { return _alpha; }

    // Test hooks: the sprite of a part in draw order.
    size_t getPartCount() const { return _parts.size(); }
    engine::Sprite* getPartSprite(size_t index) const { return index < _parts.size() ? _parts[index] : nullptr; }

protected:
    Player() = default;
    ~Player() override;

private:
    void buildParts();
    void clearParts();
    void showFrame();
    // False when a callback interrupted the walk (a new play, stop, pause).
    bool deliverTo(int frame);
    ResultState stateOf(const PartValues& v) const;

    ResourceManager* _manager = nullptr;
    SS5Manager* _ss5 = nullptr;
    std::string _dataKey;
    std::shared_ptr<ProjectEntry> _entry;
    const Animation* _anime = nullptr;
    std::string _animeName;
    std::vector<engine::Sprite*> _parts;  // children, retained by the tree
    float _frame = 0;
    int _deliveredTo = -1;
    int _requestedFrame = -1;
    int _loop = 0;
    int _loopsDone = 0;
    float _step = 1;
    int _alpha = 255;
    bool _playing = false;
    bool _paused = false;
    unsigned _generation = 0;
    PlayEndCallback _playEnd;
    UserDataCallback _userData;
};

}  // namespace ss
