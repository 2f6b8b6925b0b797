#pragma once

// The player's options. Least form: the BGM and SE volume options (0 to 10,
// default 7) and the low-load effects option only; not yet stored on the
// device nor the other options.
class UserConfigInfo {
public:
    static constexpr int kMaxVolume = 10;
    static constexpr int kDefaultVolume = 7;

    static UserConfigInfo* shared();

    int getBgmVolume() const { return _bgm; }
    // Clamped to 0..10.
    void setBgmVolume(int v) { _bgm = clamp(v); }
    int getSeVolume() const { return _se; }
    void setSeVolume(int v) { _se = clamp(v); }
    // The low-load effects option; off until the options screen sets it.
    bool getMirnWispLowMode() const { return _mirnWispLowMode; }
    void setMirnWispLowMode(bool on) { _mirnWispLowMode = on; }
    void clear() {
        _bgm = _se = kDefaultVolume;
        _mirnWispLowMode = false;
    }

private:
    UserConfigInfo() = default;
    static int clamp(int v) { return v < 0 ? 0 : v > kMaxVolume ? kMaxVolume : v; }
    int _bgm = kDefaultVolume;
    int _se = kDefaultVolume;
    bool _mirnWispLowMode = false;
};
