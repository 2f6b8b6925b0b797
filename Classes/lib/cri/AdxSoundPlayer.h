/*
 * Declares the single sound object through which BGM, SE, battle SE and jingles are played.
 * Callers get it from shared() and run createPlayer once before playing; finalize undoes that, and
 * createPlayer may then run again. Most play calls narrow down to playBgm, playSe or playBattleSe,
 * each bound to one player. The setup state, the sheet handles and the fade flags are shared
 * between these paths, so a change to one path can affect the others.
 */
#pragma once
#include <string>
#include <vector>

#include "lib/cri/AdxPlayer.h"

// The game's sound: BGM, SE and battle SE players, their cue sheets, two
// voice pools and the BGM and SE volume tweens. One instance; created by
// the library context at launch, finalised at app exit.
class AdxSoundPlayer : public engine::Ref {
public:
    static constexpr const char* kJingleSheet = "JINGLE.acb";
    // Looked up in the resource folder, whereas the jingle and common sheets come from the local
    // path.
    static constexpr const char* kBuiltInSheet = "BUILTIN.acb";
    static constexpr const char* kCommonSheet = "SE.acb";

    static AdxSoundPlayer* shared();
    // The shared player goes (finalised first); the next shared() is fresh.
    static void destroyInstance();

    virtual const std::string& getBgmName() const { return _bgmName; }
    virtual void setBgmName(const std::string& name) { _bgmName = name; }
    virtual bool getPlayEventBgmFlg() const { return _playEventBgm; }
    virtual void setPlayEventBgmFlg(bool on) { _playEventBgm = on; }
    virtual int getInitState() const { return _initState; }
    // Sets the number only and builds nothing. State 1 has to mean that createPlayer has run,
    // because finalize then uses the players without checking them.
    virtual void setInitState(int state) { _initState = state; }
    bool isInitialized() const { return _initState == 1; }

    void createPlayer();
    void finalize();

    void setBgmVolume(float volume);
    void setSeVolume(float volume);
    // Both getters give 0 while there is no player. They report the configured volume, not the
    // level a fade has reached.
    float getBgmVolume() const;
    float getSeVolume() const;
    void setBgmVolumeToConfig();
    void setSeVolumeToConfig();

    // The same path as now playing plays nothing (0).
    CriAtomExPlaybackId playBgm(const std::string& path);
    CriAtomExPlaybackId playLocalBgm(const std::string& name);
    CriAtomExPlaybackId playResourceBgm(const std::string& name);
    void stopBgm(bool resetStartTime = false);
    void stopBgm(CriAtomExPlaybackId id);
    CriAtomExPlaybackId restartBgm();
    void fadeOutBgm(int ms);
    void fadeInBgm(int ms);
    void fadeStopBgm();
    const std::string& getPlayBgmPath() const { return _currentBgmPath; }
    const std::string& getLastBgmPath() const { return _lastBgmPath; }
    // Gives -1 while there is no BGM player.
    int64_t getBgmTime() const;
    void setBgmStartTime(int64_t ms);

    CriAtomExPlaybackId playSe(CriAtomExAcbHn acb, CriAtomExCueId id);
    CriAtomExPlaybackId playBattleSe(CriAtomExAcbHn acb, CriAtomExCueId id);
    CriAtomExPlaybackId playJingle(CriAtomExCueId id);
    CriAtomExPlaybackId playBuiltInSe(CriAtomExCueId id);
    CriAtomExPlaybackId playCommonSe(CriAtomExCueId id);
    CriAtomExPlaybackId playBattleCommonSe(CriAtomExCueId id);
    CriAtomExPlaybackId playOk() { return playBuiltInSe(2); }
    CriAtomExPlaybackId playCancel() { return playBuiltInSe(3); }
    // Cue 4 of the built-in sheet is reached only by this direct call: playSeAlloc sends just 1 to
    // 3 there and would look for 4 in another sheet.
    CriAtomExPlaybackId playSlide() { return playBuiltInSe(4); }
    CriAtomExPlaybackId playCursor() { return 0; }
    CriAtomExPlaybackId playBuy() { return 0; }
    CriAtomExPlaybackId playSell() { return 0; }
    CriAtomExPlaybackId playEquip() { return 0; }
    // -1 plays nothing (-1); jingle; 1-3 built in; battle; else common.
    CriAtomExPlaybackId playSeAlloc(int id, bool jingle, bool battle);
    // On the battle player (the battle flag set), so battle pauses and stops reach it.
    CriAtomExPlaybackId playSeAllocBattle(int id, bool jingle) { return playSeAlloc(id, jingle, true); }

    void stopSe();
    void stopSe(CriAtomExPlaybackId id);
    void pauseSe();
    void resumeSe();
    void stopBattleSe();
    void pauseBattleSe();
    void resumeBattleSe();
    void fadeOutSe(int ms);
    void fadeInSe(int ms);
    void fadeStopSe();
    bool existsSystemSeCueId(int id);

    // The object keeps ownership: the pointer is good until removeTemporaryAdxPlayer or finalize,
    // unless the caller takes a reference of its own.
    AdxPlayer* createTemporaryAdxPlayer(int volume);
    void removeTemporaryAdxPlayer();
    void updateEvent();

    AdxPlayer* getBgmPlayer() const { return _bgm.get(); }
    AdxPlayer* getSePlayer() const { return _se.get(); }
    AdxPlayer* getBattleSePlayer() const { return _battleSe.get(); }
    CriAtomExTweenHn getBgmTween() const { return _bgmTween; }
    CriAtomExTweenHn getSeTween() const { return _seTween; }

private:
    AdxSoundPlayer() = default;
    ~AdxSoundPlayer() override;
    static engine::RefPtr<AdxSoundPlayer>& instance();
    // Takes one of the handle members below by reference and loads it if null.
    CriAtomExAcbHn sheet(CriAtomExAcbHn& handle, const std::string& path);
    void releaseSheets();

    // 0 before createPlayer and after finalize, 1 in between.
    int _initState = 0;
    engine::RefPtr<AdxPlayer> _bgm;
    engine::RefPtr<AdxPlayer> _se;
    engine::RefPtr<AdxPlayer> _battleSe;
    // Filled on first use and held until releaseSheets; null means not loaded.
    CriAtomExAcbHn _jingle = nullptr, _builtIn = nullptr, _common = nullptr, _battleCommon = nullptr;
    // Unlike the SE sheets, replaced at each new BGM and released in stopBgm.
    CriAtomExAcbHn _currentBgm = nullptr;
    CriAtomExVoicePoolHn _hcaMxPool = nullptr, _hcaPool = nullptr;
    CriAtomExTweenHn _bgmTween = nullptr, _seTween = nullptr;
    // _currentBgmPath decides whether a request is a repeat. It is empty after a stop and also
    // after a fade, so it can be "" while a track is still running.
    std::string _bgmName, _currentBgmPath, _lastBgmPath;
    // True from a fade-out until the next fade-in; the next sound of that kind uses it to bring
    // the tween back to full level.
    bool _bgmFadedOut = false, _seFadedOut = false;
    bool _playEventBgm = false;
    // Owns the players handed out by createTemporaryAdxPlayer; they gather here until they are all
    // removed together.
    std::vector<engine::RefPtr<AdxPlayer>> _temporary;
};
