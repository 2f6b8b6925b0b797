#pragma once
#include <cstdint>
#include <string>

#include "Cri/CriAtom.h"
#include "base/Ref.h"

// One sound player: cue sheets, cues by id or name, volume, a fader.
class AdxPlayer : public engine::Ref {
public:
    static constexpr const char* kAcfName = "tv2_sound.acf";

    AdxPlayer();
    ~AdxPlayer() override;

    virtual CriAtomExPlayerHn getPlayer() const { return _player; }
    virtual bool getIsAttachedFader() const { return _fader; }

    // Null when the cue sheet cannot be loaded.
    static CriAtomExAcbHn addAcb(const std::string& path);
    static void releaseAcb(CriAtomExAcbHn acb);

    CriAtomExPlaybackId play(CriAtomExAcbHn acb, CriAtomExCueId id);
    CriAtomExPlaybackId play(CriAtomExAcbHn acb, const std::string& cueName);
    // Loads the sheet and plays its cue 0; the player keeps that sheet until
    // its next such play or its end.
    CriAtomExPlaybackId play(const std::string& path);
    void stop();
    void stop(CriAtomExPlaybackId id);
    void pause();
    void resume();
    void setVolume(float volume);
    float getVolume() const { return _volume; }
    void setVoicePriority(int priority);

    void attachFader(int fadeInMs, int fadeOutMs, int fadeOutEndDelayMs);
    void setFadeInTime(int ms);
    void setFadeOutTime(int ms);
    void setFadeOutEndDelayTime(int ms);
    void dettachFader();
    bool isFading(CriAtomExPlaybackId id) const;

    int64_t getTime() const;
    void setStartTime(int64_t ms);
    static bool existsCueId(CriAtomExAcbHn acb, CriAtomExCueId id);
    static void updateEvent();

private:
    CriAtomExPlayerHn _player = nullptr;
    CriAtomExAcbHn _ownedAcb = nullptr;
    float _volume = 0.0f;
    bool _fader = false;
};
