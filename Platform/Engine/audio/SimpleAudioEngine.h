#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine::audio {

// Background music and sound effects, without a sound device.
//
// Nothing is heard: every command is recorded in a call log that tests read,
// and the engine keeps the state a real player would report. Time comes from
// a time source (the steady clock unless a test sets one):
//   - a looping sound plays until it is stopped;
//   - a sound played once ends after its length when the length is known,
//     divided by the pitch for effects (a higher pitch plays faster); the
//     length is read from WAV and MP3 files found through FileUtils, or set
//     with setDurationForTests;
//   - a sound of unknown length played once stays playing until stopped;
//   - paused time does not count.
// Effect ids start at 1 and are never reused; 0 means nothing was played
// (an empty file name). Volumes are clamped to [0, 1]. Main thread only.
class SimpleAudioEngine {
public:
    static SimpleAudioEngine* getInstance();
    static void end();

    // --- background music: one track at a time
    void preloadBackgroundMusic(const std::string& file);
    // Replaces the current track (a paused one too) and starts from the beginning.
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic() const { return true; }
    bool isBackgroundMusicPlaying() const;
    bool isBackgroundMusicPaused() const;
    // The track last played, "" after stop.
    std::string getBackgroundMusicFile() const;
    float getBackgroundMusicVolume() const { return _musicVolume; }
    void setBackgroundMusicVolume(float volume);

    // --- effects
    float getEffectsVolume() const { return _effectsVolume; }
    void setEffectsVolume(float volume);
    unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    void pauseEffect(unsigned int soundId);
    void pauseAllEffects();
    void resumeEffect(unsigned int soundId);
    void resumeAllEffects();
    void stopEffect(unsigned int soundId);
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    // Also stops the effects playing that file, as a device player does.
    void unloadEffect(const std::string& file);

    enum class State { Stopped, Playing, Paused };
    // Stopped for ended, stopped and unknown ids.
    State getEffectState(unsigned int soundId) const;
    bool isEffectPlaying(unsigned int soundId) const { return getEffectState(soundId) == State::Playing; }
    // Effects playing or paused right now.
    size_t getActiveEffectCount() const;
    bool isEffectPreloaded(const std::string& file) const;
    std::vector<std::string> getPreloadedEffects() const;
    // Seconds, or a negative value when unknown.
    double getDuration(const std::string& file);

    // --- test hooks
    struct Call {
        std::string name;  // the operation, e.g. "playEffect"
        std::string file;
        unsigned int id = 0;  // the effect addressed or returned
        bool loop = false;
        float pitch = 1, pan = 0, gain = 1;
        float volume = 0;  // set...Volume
        std::string toString() const;
    };
    // The recent calls, oldest first: at least the last kKeptCalls (the log
    // of a long session must not grow without end).
    static constexpr size_t kKeptCalls = 2048;
    const std::vector<Call>& getCalls() const { return _calls; }
    // Names of the recorded calls in order.
    std::vector<std::string> getCallNames() const;
    void clearCalls() { _calls.clear(); }
    // Seconds from any fixed origin; an empty function restores the steady clock.
    void setTimeSource(std::function<double()> now);
    // Overrides the length read from the file; a negative value makes it
    // unknown. Kept when the effect is unloaded (a length read from the file
    // goes with the unloaded sample and is read again on the next play).
    void setDurationForTests(const std::string& file, double seconds);

private:
    SimpleAudioEngine();
    struct Sound {
        std::string file;
        bool loop = false;
        double length = -1;  // seconds of playback, after pitch; <0 unknown
        double started = 0;
        double pausedAt = -1;  // >= 0 while paused
        double pausedTotal = 0;
    };
    double now() const;
    bool hasEnded(const Sound& sound) const;
    void pauseSound(Sound& sound);
    void resumeSound(Sound& sound);
    void purgeEnded() const;
    void record(Call call);
    static double readDuration(const std::string& file);

    std::function<double()> _timeSource;
    std::vector<Call> _calls;
    std::map<std::string, double> _durations;  // known or overridden lengths, by file
    std::set<std::string> _overridden;         // files whose length a test set
    std::set<std::string> _preloaded;
    mutable std::map<unsigned int, Sound> _effects;
    bool _musicActive = false;
    Sound _music;
    unsigned int _nextId = 1;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
};

}  // namespace engine::audio
