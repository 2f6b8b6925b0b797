#pragma once
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"

class BattleManager;

// The battle's extra rows at the top left (time left, turns left, time
// elapsed, score and best score) and the two end-of-turn banners (the
// turn's sparks and critical hits). The score runs towards its target over
// frames, which the turn switch waits for; the banners show once per player
// turn. Each row keeps what it shows (text, colour, visibility) whether or
// not its pictures and font could be made, so a headless battle reads the
// same strings a drawn one shows.
class BattlePlusDraw {
public:
    enum RowId { REST_TIME, REST_TURN, PROGRESS_TIME, NOW_SCORE, MAX_SCORE, SPARK, CRITICAL, ROW_COUNT };
    static constexpr int LAYER_ROWS = 39;
    static constexpr int LAYER_BANNERS = 25;
    static constexpr int ROW_STEP_Y = 23;
    static constexpr int ROW_BASE_Y = 118;
    static constexpr int ROW_LEFT = 21;
    static constexpr int LABEL_GAP = 11;
    static constexpr int MAX_SCORE_X = 275;
    static constexpr int BANNER_Y = 555;
    static constexpr int SPARK_X = 15;
    static constexpr int CRITICAL_X = 200;
    static constexpr int SHOWN_TIME_MAX = 5999999;
    static constexpr int ORANGE_TIME_MS = 180000;
    static constexpr int ORANGE_TURNS = 3;
    static constexpr int BANNER_COUNT_MAX = 999;
    static constexpr float LABEL_SCALE = 0.8f;
    static constexpr float ENTRANCE_SCALE = 7.0f;

    struct Row {
        bool exists = false;
        bool visible = false;
        std::string text;
        engine::Color3B color = engine::Color3B::WHITE;
        int opacity = 255;
        engine::Vec2 labelPos;
        // The pictures, when the archives had them.
        engine::RefPtr<GameSprite> sprite;
        engine::RefPtr<BitmapLabelEx> label;
    };

    static BattlePlusDraw* shared() {
        static BattlePlusDraw instance;
        return &instance;
    }

    // Every field to its start; the nodes stay where they are.
    void init();
    void setParam(BattleManager* manager) { _battleManager = manager; }
    // Takes the rows off their layers, then init.
    void release();

    // Rows and banners, each only once a manager is set.
    void createRastTime();
    void createRastTrun();
    void createProgressTime();
    void createNowScore();
    void createMaxScore();
    void createSparkTrun();
    void createCriticalTrun();

    void update();
    void updateNowScore(int score, int frames);
    void updateMaxScore(int score);
    // A score display changed in the last update.
    bool isAnimEvent() const { return _animEvent; }

    void drawAnimTrunEnd();
    void drawAnimTrunFlgReset() { _turnEndDrawnFlg = false; }
    void drawAnimSparkTrun();
    void drawAnimCriticalTrun();
    bool isTurnEndDrawn() const { return _turnEndDrawnFlg; }

    void setScreenTopVisible(bool visible);
    void startAnimLabelAndCount();
    void startAnimLabelAndCount(RowId row);
    void startAnimLabelFlagOff() { _startAnimFlg = false; }
    void endAnimLabelAndCount();
    void endAnimLabelAndCount(RowId row);

    engine::Vec2 getNowScorePos() const { return _nowScorePos; }
    void setNowScorePos(const engine::Vec2& pos) { _nowScorePos = pos; }
    // The score the display runs towards.
    int getNowScore() const { return _targetScore; }
    int getShownScore() const { return _shownScore; }
    const Row& getRow(RowId row) const { return _rows[row]; }
    // "<row>=<text>" of each row that exists, in row order: the transcript's HUD.
    std::string describe() const;

private:
    BattlePlusDraw() = default;
    // Caption and label of a time or turn row (centred caption) or of the
    // score row (caption anchored left).
    void createRow(RowId row, const char* caption, bool leftAnchored);
    void createBanner(RowId row, const char* caption, int x);
    void createFinish(int x);
    void correctionPosX();
    void setText(RowId row, const std::string& text);
    void setColor(RowId row, const engine::Color3B& color);
    void showBanner(RowId row, int count);

    BattleManager* _battleManager = nullptr;
    Row _rows[ROW_COUNT];
    int _rowOffsetY = 0;
    int _labelX = 0;
    int _maxScoreY = 0;
    int _shownRestTime = 0;
    int _shownRestTurn = 0;
    int _shownProgressTime = 1;
    int _shownScore = 0;
    int _shownMaxScore = 0;
    int _targetScore = 0;
    int _targetMaxScore = 0;
    int _scoreStepFrames = 1;
    engine::Vec2 _nowScorePos;
    bool _animEvent = false;
    int _scoreStep = 0;
    bool _startAnimFlg = true;
    bool _turnEndDrawnFlg = false;
};
