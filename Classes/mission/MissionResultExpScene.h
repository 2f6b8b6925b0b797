#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "mission/MissionResultBaseScene.h"

class ArmsMst;
class BitmapLabelEx;
class CProgressBar;
class UnitMst;
class UserUnitInfo;

// The result step of the units' gains (11100), once per party of the
// mission: a row per member and the own helper of the party's helper index
// (thumbnail, name, level and rest with a gauge, QB or SQB skill and level
// with a gauge, bonus points); the gains count up with one level-up per row
// and frame, a rising label and a sound; a tap shows the final values, the
// next tap (or repetition without a stop condition) leaves for the next step.
class MissionResultExpScene : public MissionResultBaseScene {
public:
    static constexpr int SCENE_ID = 11100;
    static constexpr int MAX_ROWS = 6;
    static constexpr int SKILL_MAX_LV = 10;
    static constexpr int LEVEL_UP_SE = 13;
    static constexpr int QB_UP_SE = 14;
    static constexpr int COUNT_FRAMES = 60;
    static constexpr int BONUS_FRAMES = 30;
    static constexpr int END_WAIT_FRAMES = 18;
    static constexpr const char* LAYOUT = "layout/mission/MissionResultExp.csv";

    enum State {
        EXP_INIT = 1,
        EXP_UPDATE,
        EXP_END,
        EXP_BOOST_INIT,
        EXP_BOOST_UPDATE,
        EXP_BOOST_END,
        UNITS_INIT,
        UNITS_UPDATE,
        UNITS_END,
        BONUS_INIT,
        BONUS_UPDATE,
        BONUS_END,
        SLIDE_OUT_INIT,
        SLIDE_OUT_UPDATE,
        SLIDE_OUT_END,
    };

    // Picture kinds of getSpritePathText.
    enum Picture {
        PIC_LV_UP,
        PIC_QB_UP,
        PIC_SQB_UP,
        PIC_SQB,
        PIC_BONUS_PT,
        PIC_EP,
        PIC_LV,
        PIC_LV_MAX,
        PIC_QB_ICON,
        PIC_SQB_ICON,
    };

    // One unit's row: what it started from and what is shown now.
    struct Row {
        engine::RefPtr<UserUnitInfo> before;
        engine::RefPtr<UserUnitInfo> current;
        std::string userUnitID;
        bool summoner = false;
        bool leader = false;
        int maxLv = 0;
        int qbSkill = 0;
        int sqbSkill = 0;

        float expLeft = 0, expShown = 0, expInLevel = 0, rest = 0, restShown = 0;
        int level = 0, need = 0;
        float qbLeft = 0, qbShown = 0, qbInLevel = 0, qbRest = 0, qbRestShown = 0;
        int qbLevel = 0, sqbLevel = 0, qbNeed = 0;
        float bonusShown = 0, bonusStart = 0, bonusGain = 0;

        bool lvUpRunning = false, qbUpRunning = false;
        bool lvLabelAnimating = false, qbLabelAnimating = false;
        bool lvDone = false, qbDone = false;
        bool hasBonus = false, bonusDone = false;
        bool onSqb = false;  // the skill part shows the SQB skill

        bool hasSqb() const { return sqbSkill >= 1; }
        bool hasQb() const { return qbSkill >= 1; }
        bool qbComplete() const { return qbLevel >= SKILL_MAX_LV && (!hasSqb() || sqbLevel >= SKILL_MAX_LV); }
    };

    MissionResultExpScene();
    ~MissionResultExpScene() override;

    // --- scene framework
    void initialize() override;
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl* control) override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    void onTouchAndroidBackKey() override;
    bool touchBackPressed() override;

    // --- the rows
    void setUnitList();
    int getRowCount() const { return static_cast<int>(_rows.size()); }
    const Row& getRow(int index) const { return _rows.at(static_cast<size_t>(index)); }
    bool isStopAtMax() const { return _stopAtMax; }
    // The gauges of row number (from 1); null when the layout has none.
    CProgressBar* getExpGauge(int rowNo) const;
    CProgressBar* getQbGauge(int rowNo) const;
    const std::string& getLeaderUserUnitID() const { return _leaderUserUnitID; }
    static std::string getUnitCacheKey(const UserUnitInfo* unit);
    static int getUnitMaxLv(const UserUnitInfo* unit, const UnitMst* unitMst);
    static std::string getSpritePathText(int kind);
    // A fill of part in whole, 0 when there is no whole to fill.
    static float gaugePercent(float part, float whole);

    // --- the states
    int getState() const { return _state; }
    void changeState(int state);
    void changeNextState();
    void stateExpInit();
    void stateExpUpdate();
    void stateExpEnd();
    void stateExpBoostInit();
    void stateExpBoostUpdate();
    void stateExpBoostEnd();
    void stateUnitsInit();
    void stateUnitsUpdate();
    void stateUnitsEnd();
    void stateBonusPointInit();
    void stateBonusPointUpdate();
    void stateBonusPointEnd();
    void stateSlideoutInit();
    void stateSlideoutUpdate();
    void stateSlideoutEnd();

    void lvUpInit(int row);
    void lvUpAction(int row);
    void lvUpEnd(int row);
    void qbLvUpInit(int row);
    void qbLvUpAction(int row);
    void qbLvUpEnd(int row);
    // Every row to its final values.
    void pushNextResultButton() override;

protected:
    // The count-up sounds (level-up, QB-up).
    virtual void playCountSe(int id);

private:
    void countRows();
    void addRow(UserUnitInfo* before, UserUnitInfo* current, bool leader);
    void drawRow(int index);
    void countStopAtMax();
    bool countExp(int index);
    void countQb(int index);
    void finishQb(int index, bool full);
    bool anyLabelAnimating() const;
    // The rows, the bonus points, the labels or the Next button move in or out.
    bool isSliding() const;
    void setBonusGains();

    // The row's nodes, by their name and row number; null when absent.
    std::string cacheKey(int index) const;
    GameSprite* rowSprite(int index, const std::string& name) const;
    BitmapLabelEx* rowNumber(int index, const std::string& name) const;
    engine::Vec2 controlPoint(const std::string& name, int index) const;
    void showLevelNumber(int index, const std::string& number, const std::string& picture, const std::string& text,
                         bool atMax);
    void showLevel(int index, int level);
    void showBonus(int index);
    void showRest(int index, const std::string& text);
    void showQbLevel(int index);
    void showQbRest(int index, const std::string& text);
    void showSqbSkill(int index);
    void setExpGauge(int index, float percent);
    void setQbGauge(int index, float percent);
    void runLabel(GameSprite* label, const engine::Vec2& at, const std::string& picture, float d, bool fadeOut,
                  const std::string& thenPicture, bool thenFadeOut, std::function<void()> done);

    int needOf(const Row& row, int level) const;
    std::string skillName(int skill) const;

    int _state = EXP_INIT;
    int _frames = 0;
    bool _stopAtMax = false;
    int _unitExp = 0;
    std::string _leaderUserUnitID;
    std::vector<Row> _rows;
    std::vector<float> _rowOffsets;
    std::map<int, engine::RefPtr<CProgressBar>> _expGauges;
    std::map<int, engine::RefPtr<CProgressBar>> _qbGauges;
};
