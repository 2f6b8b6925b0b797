#pragma once
#include <deque>
#include <string>
#include <vector>

#include "Engine/MIRNEngine.h"
#include "lib/anime/GameAnimeNode.h"
#include "lib/cri/FilePath.h"
#include "render/RenderCommand.h"

// A node owning one playing instance of one effect file of the effects
// engine: it starts after a delay, feeds queued triggers one per update and
// draws the instance in a custom render command at its place in the tree.
// The engine is set up once, for 2D drawing, by the first node that needs it.
class GameAnimeMWNode : public GameAnimeNode {
public:
    enum State { Idle = 0, PlayRequested = 1, Playing = 2, Finished = 3 };

    // One reference owned by the caller (not handed to deferred release);
    // returned even when the file does not load (no instance then).
    static GameAnimeMWNode* create(const FilePath& path, int lowSpec);
    bool initWithFilepath(const FilePath& path);

    bool IsPlaying() const override;
    bool IsFinished() const override { return _state == Finished; }
    void Play(unsigned delayFrames) override;
    void Stop() override;
    void Pause() override;
    void resumeAnime();
    float GetPlaySpeedRatio() const override { return _speedRatio; }
    void SetPlaySpeedRatio(float ratio) override;
    void addTrigger(int trigger) { _triggers.push_back(trigger); }
    void KickTrigger(int trigger);
    void changeLowSpecMode(bool lowSpec);

    int getWaitFrames() const { return _waitFrames; }
    void setWaitFrames(int frames) { _waitFrames = frames; }
    int getState() const { return _state; }
    bool hasInstance() const { return liveInstance() != nullptr; }
    const std::string& getFilePath() const { return _filePath; }
    size_t getTriggerCount() const { return _triggers.size(); }

    // The host points the effect's binders follow: senders as their first
    // points, receivers as their second, each at its centre. Retained until
    // replaced or the node goes; binders made after the call see them.
    void setBinderPoints(const std::vector<engine::Node*>& senders, const std::vector<engine::Node*>& receivers);
    // A binder point's matrix in the effect's world (rows, translation last);
    // false for an unknown point.
    bool binderPointMatrix(uint32_t unique, float* out) const;

    void updateColor() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

    // The engine set up once (no-op when done, or when it failed before).
    static void Setup();
    // The once-per-frame engine step, before the nodes update.
    static void StartFrame(float dt);
    // Shuts the engine down when it had started.
    static void deleteInstance();
    static bool isEngineReady();
    static std::vector<std::string> getTextureNames(const FilePath& path);
    // Where the set-up stands, for tests: the record handed to the engine.
    static const MIRNEngine_InitializeParameters& getInitializeRecord();

    // The engine's load callbacks (public for tests).
    static bool onLoadBinary(const char* name, void** buffer, uint32_t* size);
    static bool onLoadTexture(const char* name, const char* folder, void* user, void** buffer, uint32_t* size);
    // A package another one names, from the folder of the one naming it.
    static bool onLoadReferenceVfx(const char* name, const char* folder, void* user, void** buffer, uint32_t* size);

protected:
    GameAnimeMWNode();
    ~GameAnimeMWNode() override;

private:
    // The instance while the engine that made it still runs, else null.
    MIRNEngine_Instance* liveInstance() const;

    static const MIRNEngine_InstanceCallbackParameters& binderCallbacks();
    void releaseBinderPoints();

    int _waitFrames = 0;
    bool _paused = false;
    std::vector<engine::RefPtr<engine::Node>> _binderSenders, _binderReceivers;
    std::deque<int> _triggers;
    MIRNEngine_Instance* _instance = nullptr;
    engine::CustomCommand _command;
    std::string _filePath;
    float _speedRatio = 1.0f;
    unsigned _playDelay = 0;
    int _state = Idle;
    unsigned _engineGeneration = 0;
};
