/*
 * Declares the calls by which a playable animation is started, stopped, paused and sped up
 * whatever plays it, and stores one finish callback for the concrete class to call.
 */
#pragma once
#include <functional>
#include <string>

#include "core/Node.h"
#include "ui/GameNodeBase.h"

// The game's interface of a playable animation node.
class GameAnimeNode : public GameNodeBase<engine::Node> {
public:
    using FinishCallback = std::function<void(GameAnimeNode*)>;

    virtual bool IsPlaying() const = 0;
    virtual bool IsFinished() const = 0;
    virtual void Play(unsigned delayFrames) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual float GetPlaySpeedRatio() const = 0;
    virtual void SetPlaySpeedRatio(float ratio) = 0;
    // Does nothing by default, so a node without labels need not override it.
    virtual void JumpToLabel(const std::string&) {}

    // Called once when the effect has stopped playing.
    void setFinishCallback(FinishCallback callback) { _finishCallback = std::move(callback); }
    const FinishCallback& getFinishCallback() const { return _finishCallback; }

protected:
    GameAnimeNode() = default;

    FinishCallback _finishCallback;
};
