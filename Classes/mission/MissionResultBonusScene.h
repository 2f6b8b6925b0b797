#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "mission/MissionResultBaseScene.h"

class GameSprite;
class UserUnitInfo;

// The result step of a first clear's bonus (11400): the bonus banner, then
// the clear bonus's rewards one row at a time, each credited to the header
// (premium currency, Zod, rank exp) after the one before, a new unit or arms
// presented, the list scrolling on, the detail of a reward by long touch once
// all are shown, and on to the next step by a tap (by itself while missions
// repeat).
class MissionResultBonusScene : public MissionResultBaseScene {
public:
    static constexpr int SCENE_ID = 11400;
    static constexpr const char* COMMON_LAYOUT = "layout/mission/MissionResultCommonCampus.csv";
    static constexpr const char* LAYOUT = "layout/mission/MissionResultBonus.csv";
    static constexpr const char* BANNER_PROJECT = "spritestudio/battle_text/battle_text.ssbp";
    static constexpr const char* BANNER_ANIME = "bonus/anime";
    static constexpr const char* ROW_KEY = "result_bonus_reward_";
    static constexpr const char* NUM_FONT = "font/common_num24_font.fnt";
    static constexpr const char* NUM_TEXTURE = "font/common_num24_font.png";
    static constexpr int LIST_LAYER = 8;
    static constexpr int SCROLL_LAYER = 11;
    static constexpr int BANNER_LAYER = 19;
    static constexpr int DETAIL_LAYER = 20;
    static constexpr int THUM_TAG_BASE = 1000;
    static constexpr int ROW_GAP = 10;
    static constexpr int BANNER_FRAMES = 60;
    static constexpr int BANNER_SOUND = 34;
    static constexpr float BANNER_DROP = 30;
    static constexpr int NEW_FLAG = 2;

    // One reward of the clear bonus, with the name and switch value of its set.
    class BonusInfo : public engine::Ref {
    public:
        std::string name;
        int category = 0;
        int id = 0;
        int amount = 0;
        int extra = 0;  // units and arms: the level to show
        int switchValue = 0;
    };
    using BonusList = engine::RefVector<BonusInfo>;

    enum State {
        STATE_INIT = 1, STATE_HIDE_SUB = 2, STATE_BANNER = 3, STATE_BANNER_WAIT = 4, STATE_ROW = 5,
        STATE_ROW_NEXT = 6, STATE_WAIT_NEXT = 7, STATE_SLIDE_OUT = 8, STATE_LEAVE = 9,
    };

    MissionResultBonusScene();
    ~MissionResultBonusScene() override;

    // --- added operations, in this order
    virtual void doDetailInfoDisp();
    virtual void longTouchItemThum(int row);
    virtual void longTouchUnitThum(int row);
    virtual void longTouchArmsThum(int row);

    // --- scene framework
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl* control) override;
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override;
    bool touchBackPressed() override;
    void pushNextResultButton() override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;

    // The rewards of the clear bonus text's reward sets, in set order, sorted
    // stably by category; sets the table lacks are skipped.
    static BonusList makeBonusList(const std::string& clearBonus);
    // The cleared mission's list; empty ends the step at once (false).
    bool setBonus();
    // The rows on the layer, scrolling inside scrollParent; drawing stops
    // after the first row of a set with a positive switch value.
    void drawBonus(int layer, int scrollParent);

    // --- what the tests and the host read
    int getState() const { return _state; }
    // Frames the banner has stood so far.
    int getBannerFrames() const { return _state == STATE_BANNER_WAIT ? _frames : 0; }
    SSAnime* getBanner() const { return _banner.get(); }
    const BonusList& getBonusList() const { return _bonus; }
    int getRowCount() const { return _rowCount; }
    int getCurrentRow() const { return _currentRow; }
    int getLastCategory() const { return _lastCategory; }
    bool isLongTouchEnabled() const { return _longTouch; }
    // The rows credited so far, by list index, and each scroll's distance.
    const std::vector<int>& getCreditedRows() const { return _credited; }
    const std::vector<float>& getScrollSteps() const { return _scrolls; }
    const engine::RefVector<UserUnitInfo>& getAnnouncedUnits() const { return _announced; }
    int getPresentationsPushed() const { return _presentations; }
    float getRowPitch() const;

private:
    void changeState(int state) { _state = state; }
    bool anyLayerSliding() const;
    bool rowMoving(int row) const;
    void slideRowsIn();
    void creditRow();
    void scrollRow();
    void runPattern();
    int patternOf(int category) const;
    void stopBanner();
    bool presentsNewUnits() const;
    const BonusInfo* rowInfo(int row) const;

    BonusList _bonus;
    engine::RefVector<UserUnitInfo> _announced;
    int _state = STATE_INIT;
    int _rowCount = 0;
    int _currentRow = 0;
    bool _rowDone = false;
    bool _rowCredited = false;
    engine::RefPtr<GameSprite> _effectNode;
    engine::RefVector<GameSprite> _flashes;
    int _lastCategory = 0;
    engine::RefPtr<SSAnime> _banner;
    int _frames = 0;
    int _latestLevel = 0;
    bool _longTouch = false;
    bool _pushed = false;
    std::vector<int> _credited;
    std::vector<float> _scrolls;
    int _presentations = 0;
};
