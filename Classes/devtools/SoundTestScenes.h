#pragma once
#include <string>

#include "scene/GameScene.h"

// The developer sound test: a top with two boxes, the sound-effect list
// (cues 7 to 507) and the jingle list (cues 1 to 101); a row plays its cue.
// Rows stand 10 units apart; a touch in the gap plays nothing.
class SoundTestBaseScene : public GameScene {
public:
    static constexpr int WORK_LAYER = 2;
    static constexpr int BAR_LAYER = 3;
    static constexpr float BOX_X = 10;
    static constexpr float BOX_WIDTH = 620;
    static constexpr float BOX_HEIGHT = 100;
    static constexpr float ROW_STEP = 110;
    static constexpr int LABEL_FONT_SIZE = 24;

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void initConnect() override { setUseConnectScene(false); }
    void loadFiles() override {}
    void updateEvent() override {}

protected:
    // A white box with its black label, tagged.
    void drawBox(float y, int tag, const std::string& label);
    virtual void build() = 0;
};

class SoundTestTopScene : public SoundTestBaseScene {
public:
    static constexpr int BACK_SCENE_ID = 1900;
    enum Tag { TAG_SE = 1, TAG_JINGLE = 2 };

    SoundTestTopScene() { setBackSceneID(BACK_SCENE_ID); }
    void initSubHeader() override { setSubHeader("サウンドテスト"); }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    void build() override;
};

// The rows of one sound list: cue ids first..last, each a box at
// ROW_STEP * id + offset tagged TAG_BASE + id.
class SoundTestListScene : public SoundTestBaseScene {
public:
    static constexpr int TAG_BASE = 10000;

    struct Rows {
        int first;
        int last;
        float offset;
        float barRange;
    };
    virtual const Rows& rows() const = 0;
    float rowY(int id) const { return ROW_STEP * static_cast<float>(id) + rows().offset; }
    // The cue a touch at the UI point would play, or 0.
    int findRow(engine::Touch* touch);
    int getLastPlayed() const { return _lastPlayed; }

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;

protected:
    void build() override;
    virtual std::string getSoundStr(int id) const = 0;
    virtual void play(int id) = 0;

    int _lastPlayed = 0;
};

class SoundTestSeScene : public SoundTestListScene {
public:
    static constexpr int FIRST_CUE = 7;
    static constexpr int LAST_CUE = 507;

    const Rows& rows() const override;
    void initSubHeader() override { setSubHeader("SEテスト"); }
    std::string getSoundStr(int) const override { return std::string(); }

protected:
    void play(int id) override;
};

class SoundTestJingleScene : public SoundTestListScene {
public:
    static constexpr int FIRST_CUE = 1;
    static constexpr int LAST_CUE = 101;

    const Rows& rows() const override;
    void initSubHeader() override { setSubHeader("ジングルテスト"); }
    std::string getSoundStr(int) const override { return std::string(); }

protected:
    void play(int id) override;
};
