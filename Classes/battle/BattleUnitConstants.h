#pragma once

// The numbers of a battle unit's flow: its states and action types, the
// type numbers of the kinds, the frame limits and sounds of the flow, the AI
// flag count and the caps of the totals. BattleUnit derives from it, so each
// reads as BattleUnit::STATE_WAIT and the like.
struct BattleUnitConstants {
    enum State {
        STATE_WAIT = 1,
        STATE_MOVE_WAIT = 2,
        STATE_MOVE = 3,
        STATE_ACTION = 4,
        STATE_BACK = 5,
        STATE_END_WAIT = 6,
        STATE_RESET = 7,
        STATE_ERASE = 8,
        STATE_DEAD = 9,
        STATE_ESCAPE = 10,
        STATE_UNIQUE_TRANS = 11,
        STATE_UNIQUE_XQB = 12,
        STATE_WIN = 13,
        STATE_XQB = 14,
    };
    enum ActionType {
        ACTION_NONE = -1,
        ACTION_ATTACK = 0,
        ACTION_SKILL = 1,
        ACTION_WAIT = 2,
        ACTION_GUARD = 3,
        ACTION_TURN_AROUND = 4,
        ACTION_END_TURN = 5,
        ACTION_STAND = 6,
        ACTION_UNIQUE_XQB = 7,
        ACTION_UNIQUE_SKILL = 8,
        ACTION_UNIQUE_TRANCE = 9,
        ACTION_XQB = 10,
        ACTION_SCRIPT = 11,
    };
    // Unit types (getType).
    static constexpr int TYPE_PLAYER = 1;
    static constexpr int TYPE_ENEMY = 2;
    static constexpr int TYPE_PET = 3;
    static constexpr int TYPE_AUTO = 4;
    // Frame limits of the flow.
    static constexpr int ANIME_END_LIMIT = 500;
    static constexpr int ERASE_LIMIT = 300;
    static constexpr int AUTO_INPUT_LIMIT = 180;
    static constexpr float LAST_ENEMY_FADE = 3.2f;
    static constexpr float ENEMY_FADE = 0.8f;
    static constexpr float BACK_MOVE_SPEED = 0.0007f;
    static constexpr float BACK_MOVE_DT = 0.08f;
    // Sounds of the death fade.
    static constexpr int SE_DEAD = 102;
    static constexpr int SE_LAST_ENEMY_DEAD = 103;
    static constexpr int SE_GUARD = 204;
    static constexpr int AI_FLAG_COUNT = 100;
    static constexpr int AI_REGULARLY_WAIT = 10;
    // Caps of the totals.
    static constexpr int CORRECTION_PER_MAX = 600;
    static constexpr int PLAYER_TOTAL_MAX = 99999;
    static constexpr int SE_GAUGE_FULL = 112;

protected:
    BattleUnitConstants() = default;
    ~BattleUnitConstants() = default;
};
