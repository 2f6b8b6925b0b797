#pragma once

// The player's options. Least form: the BGM and SE volume options (0 to 10,
// default 7) only; not yet stored on the device nor the other options.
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
    void clear() { _bgm = _se = kDefaultVolume; }

private:
    UserConfigInfo() = default;
    static int clamp(int v) { return v < 0 ? 0 : v > kMaxVolume ? kMaxVolume : v; }
    int _bgm = kDefaultVolume;
    int _se = kDefaultVolume;
};
