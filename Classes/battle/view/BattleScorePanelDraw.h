#pragma once
#include <string>

#include "base/Ref.h"
#include "ui/BitmapLabelEx.h"

class BattleManager;
class BattleUnit;
class GameScene;

// The score attack's panel between waves: a titled window with the wave's
// scores row by row (a row that scored nothing takes no space), the largest
// hit of the mission with the unit that dealt it, and the wave total
// counting up frame by frame. Window and title sit on layer 41, the rows on
// layer 42; the two layers slide in and out together. One per process; the
// battle manager hands it the scene and itself and releases it when it goes.
class BattleScorePanelDraw {
public:
    static constexpr int WINDOW_LAYER = 41;
    static constexpr int ROW_LAYER = 42;
    static constexpr int ROW_HEIGHT = 35;
    static constexpr int FRAME_EXTRA_HEIGHT = 212;
    // The count-up takes about this many frames, whatever the total.
    static constexpr int COUNT_FRAMES = 25;
    // Standard bitmap font of the numbers.
    static constexpr int NUMBER_FONT = 4;
    static constexpr int ROWS = 10;
    // The rows' pictures, in the order of the row scores.
    static constexpr const char* ROW_PICTURES[ROWS] = {
        "c_label_orange17_spark.png",
        "c_label_orange17_overkill.png",
        "c_label_orange17_multi_kill.png",
        "c_label_orange17_oneturn_qb_kill.png",
        "c_label_orange17_weakness_damage.png",
        "c_label_orange17_all_damage.png",
        "c_label_orange17_all_physics_damage.png",
        "c_label_orange17_all_magic_damage.png",
        "c_label_orange17_crushing_turn.png",
        "c_label_orange17_oneturn_item_unused.png",
    };

    static BattleScorePanelDraw* shared();

    void init();
    void setParam(GameScene* scene, BattleManager* manager) {
        _battleScene = scene;
        _battleManager = manager;
    }
    // The wave's row scores and total, and the largest hit over all waves.
    void setScore(int order);
    void createMiddleScorePanel();
    void update();
    // Whether the last update changed the shown total.
    bool isAnimEvent() const { return _animEvent; }
    void middleScorePanelSlideIn();
    void middleScorePanelSlideOut();
    bool isPanelSlide() const;
    void clearPanel();
    // Empties the panel and starts over; the panel lives for the process.
    void release() {
        clearPanel();
        init();
    }

    int getShownScore() const { return _shownScore; }
    int getTotalScore() const { return _totalScore; }
    int getCountStep() const { return _countStep; }
    int getRowScore(int row) const { return row >= 0 && row < ROWS ? _rowScores[row] : 0; }
    int getMaxDmg() const { return _maxDmg; }
    const std::string& getMaxDmgUnitID() const { return _maxDmgUnitID; }
    BitmapLabelEx* getTotalLabel() const { return _totalLabel.get(); }

    BattleScorePanelDraw(const BattleScorePanelDraw&) = delete;
    BattleScorePanelDraw& operator=(const BattleScorePanelDraw&) = delete;

private:
    BattleScorePanelDraw() { init(); }
    void createMaxDam(float y);
    void createTotalScore(float y);
    void createLine(float y);
    void createThum(BattleUnit* unit, float x, float y);
    BattleUnit* findMaxDmgUnit() const;

    GameScene* _battleScene = nullptr;
    BattleManager* _battleManager = nullptr;
    int _shownScore = 0;
    int _rowY = 0;
    // Held: a screen that empties the layer under the panel must not leave
    // the count-up writing into a freed label.
    engine::RefPtr<BitmapLabelEx> _totalLabel;
    int _rowScores[ROWS] = {};
    int _totalScore = 0;
    bool _animEvent = false;
    int _countStep = 1;
    int _maxDmg = 0;
    std::string _maxDmgUnitID;
};
