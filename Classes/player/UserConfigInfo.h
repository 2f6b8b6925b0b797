#pragma once

// The player's options, saved in the "game_config" setting group
// (LocalSaveData::saveGameConfig / loadGameConfig). Setters store the value
// as given; the two volumes run 0 to 10 and are used as tenths.
class UserConfigInfo {
public:
    static constexpr int kMaxVolume = 10;
    static constexpr int kDefaultVolume = 7;

    static UserConfigInfo* shared();

#define TV2_USER_CONFIG_FIELDS(X)                              \
    X(BgmVol, _bgmVol, kDefaultVolume)                        \
    X(SeVol, _seVol, kDefaultVolume)                          \
    X(QBCutIn, _qbCutIn, 0)                                   \
    X(QBDetail, _qbDetail, 1)                                 \
    X(XQBCutIn, _xqbCutIn, 1)                                 \
    X(PartyBattleEffect, _partyBattleEffect, 1)               \
    X(EnemyBattleEffect, _enemyBattleEffect, 1)               \
    X(BackGroundEffect, _backGroundEffect, 1)                 \
    X(AutoBattle, _autoBattle, 1)                             \
    X(AutoModeButton, _autoModeButton, 1)                     \
    X(AutoQB, _autoQB, 1)                                     \
    X(AutoSQB, _autoSQB, 1)                                   \
    X(AutoOpenTreasure, _autoOpenTreasure, 1)                 \
    X(GrowthPushMode, _growthPushMode, 1)                     \
    X(DropItemDisp, _dropItemDisp, 19)                        \
    X(DrawSparkDisp, _drawSparkDisp, 19)                      \
    X(MirnWispLowMode, _mirnWispLowMode, 0)

#define TV2_X(name, field, fallback) \
    int get##name() const { return field; } \
    void set##name(int v) { field = v; }
    TV2_USER_CONFIG_FIELDS(TV2_X)
#undef TV2_X

    // The volume options as fractions (option / 10), kept within 0..1 so a
    // damaged saved value cannot drive the players past full volume.
    float getBgmVolPer() const { return fraction(_bgmVol); }
    float getSeVolPer() const { return fraction(_seVol); }

    // Every option back to its default.
    void clear();

private:
    UserConfigInfo() = default;
    static float fraction(int option) {
        const float v = option / 10.0f;
        return v < 0 ? 0.0f : v > 1 ? 1.0f : v;
    }

#define TV2_X(name, field, fallback) int field = fallback;
    TV2_USER_CONFIG_FIELDS(TV2_X)
#undef TV2_X
};
