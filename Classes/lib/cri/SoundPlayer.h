#pragma once
#include <string>
#include <vector>

namespace engine::audio {
class SimpleAudioEngine;
}

// Loose mp3 files through the engine's simple audio player (a few screens
// play them beside the packed sound players), with a least-recently-used
// limit on preloaded effects: 50, or 20 on the low-memory models listed in
// the source.
class SoundPlayer {
public:
    static SoundPlayer* shared();

    void playBgm(const std::string& path);
    void playLocalBgm(const std::string& name);
    // Plays the remembered path once, not looping.
    void startBgm();
    void stopBgm();
    const std::string& getBgmPath() const { return _bgmPath; }
    bool isPlayBgm() const;

    // 0 (nothing) for an empty path or while the SE option is 0.
    unsigned int playSe(const std::string& path, bool loop = false);
    unsigned int playLocalSe(const std::string& name, bool loop = false);
    void preloadEffect(const std::string& path);
    void unloadEffectLRU();
    void preloadSe();
    void preloadLocalSe();

    void setBgmVolume(float volume);
    void setSeVolume(float volume);
    float getBgmVolume() const;
    float getSeVolume() const;
    void stopSe();
    void stopSe(unsigned int soundId);
    // Stops the music and every effect, when music plays.
    void stopAll();
    engine::audio::SimpleAudioEngine* getEngine() const;

    static bool _isS2();
    int getEffectLimit() const { return _effectLimit; }
    const std::vector<std::string>& getEffectList() const { return _effects; }
    // A fresh player, as at launch (limit from the model, title effect preloaded).
    static void recreate();

private:
    SoundPlayer();
    void touchEffect(const std::string& path);

    std::string _bgmPath;
    std::vector<std::string> _effects;  // oldest first
    int _effectLimit = 50;
};
