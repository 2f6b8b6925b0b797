#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "battle/minigame/XQBActionBaseScene.h"
#include "lib/anime/SSAnime.h"
#include "ui/GameSprite.h"

// Party-combo game 3: three notes, one per track, slide in turn towards a
// judge line and each track is judged by how near its note is at the
// touch; the sum of the three gives the shown grade, its third (rounded
// up) the value the combo's units carry.
class XQBActionRhythmScene : public XQBActionBaseScene {
public:
    static constexpr int TRACKS = 3;
    static constexpr int SOUND_START = 130;
    static constexpr int SOUND_TOUCH = 131;
    static constexpr int SOUND_BACK = 136;
    static constexpr float NOTE_RUN_IN = 200;
    static constexpr const char* LAYOUT = "layout/xqbaction/XQBActionRhythm.csv";

    // "orders,start frames,speeds", each three ":"-separated integers; a
    // missing value is 0, a speed of 0 or less is read as 1.
    struct Params {
        int order[TRACKS] = {0, 0, 0};
        int start[TRACKS] = {0, 0, 0};
        int speed[TRACKS] = {1, 1, 1};
    };
    static Params readParams(const std::string& text);
    // Track indices in launch order: by order number, ties by track.
    static std::vector<int> launchOrder(const Params& params);
    // The track grade of a distance from the judge line (3 nearest) and its sound.
    static int trackGradeOf(float distance);
    static int trackSound(int trackGrade);
    // The shown grade of the sum of the three track grades, and the value.
    static int gradeOfSum(int sum);
    static int valueOfSum(int sum);
    // A note's shade for its lower edge: none above the judge line; from the
    // line on, its scale and its opacity (254 at the line, 0 from halfway to
    // the end on).
    struct Shade {
        bool applies = false;
        float scale = 1;
        uint8_t opacity = 0;
    };
    static Shade shadeOf(float lower, float judgeY, float endY);

    void initialize() override;
    const Params& getParams() const { return _params; }
    float getJudgeLineY() const { return _judgeY; }
    int getTrackGrade(int track) const { return _tracks[track].grade; }
    bool isLaunched(int track) const { return _tracks[track].launched; }
    // Track indices in the order they were launched.
    const std::vector<int>& getLaunched() const { return _launchedOrder; }
    SSAnime* getNote(int track) const { return _tracks[track].note.get(); }
    float getNoteY(int track) const;
    float getMoveSeconds(int track) const;
    int getFrameCount() const { return _counter; }
    bool isTouchAllowed() const { return _touchAllowed; }
    int getTrackSum() const;
    engine::Rect getTouchRect(int track) const;

protected:
    void stateSetUpInit() override;
    void stateSetUpUpdate() override;
    void stateSetUpEndWait() override;
    void stateMiniGameInit() override;
    void stateMiniGameEndWait() override;
    void stateBackUpdate() override;

    SSAnime* getGuideAnime() const override { return _guide.get(); }
    std::string getGuideTextName() const override { return "x_chain_guide_text/anime"; }
    void gameMain() override;
    bool touchGame(engine::Touch* touch, engine::Event* event) override;
    float getGradeOffsetY() const override { return 70; }
    std::string getMiddleEnergyName() const override { return "x_chain_middle_energy/anime"; }
    std::string getMaxEnergyName() const override { return "x_chain_max_energy/anime"; }
    int getMinigameValue() const override { return valueOfSum(getTrackSum()); }
    engine::Node* getFrameNode() const override { return _frame.get(); }

private:
    struct Track {
        engine::Vec2 end;
        int grade = 0;
        bool launched = false;
        engine::RefPtr<SSAnime> note;
        engine::RefPtr<SSAnime> line;
        engine::RefPtr<SSAnime> ball;
        engine::RefPtr<SSAnime> judge;
        engine::RefPtr<SSAnime> particle;
    };
    void launch(int track);
    void judge(int track, float distance);
    void miss(int track);
    void afterGrade();
    void shadeNote(Track& track) const;
    engine::Vec2 origin(int track) const;

    Params _params;
    Track _tracks[TRACKS];
    std::vector<int> _order;
    std::vector<int> _launchedOrder;
    size_t _nextLaunch = 0;
    int _counter = 0;
    float _judgeY = 0;
    bool _touchAllowed = false;
    bool _finished = false;
    bool _backStarted = false;
    engine::RefPtr<GameSprite> _frame;
    std::vector<engine::RefPtr<GameSprite>> _frameParts;
    engine::RefPtr<GameSprite> _chain2, _chain3, _chain5;
    engine::RefPtr<SSAnime> _transformation;
    engine::RefPtr<SSAnime> _guide;
};
