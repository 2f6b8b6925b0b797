#pragma once
#include "base/Ref.h"
#include "base/RefVector.h"
#include "scene/GameScene.h"

class SSAnime;
class SoundMst;

// The sound room (7900): the unlocked music tracks by display order, drawn
// six rows and then two a frame; a tap plays a row's track with a playing
// animation in the row, a tap on the playing row stops it. Leaving starts
// the music of sound id 1.
class SoundRoomScene : public GameScene {
public:
    static constexpr int SCENE_ID = 7900;
    static constexpr int BACK_SCENE_ID = 30400;
    static constexpr int ROW_LAYER = 2;
    static constexpr int BAR_LAYER = 4;
    static constexpr int FRAME_TAG_BASE = 10000;
    static constexpr int FIRST_ROWS = 6;
    static constexpr int ROWS_PER_FRAME = 2;
    static constexpr int ROW_GAP = 10;
    static constexpr int LEAVING_MUSIC = 1;
    static constexpr const char* LAYOUT = "layout/duriviz/SoundRoomList.csv";
    static constexpr const char* ICON_PLAY = "library_music_icon_play.png";
    static constexpr const char* ICON_LOCKED = "library_music_icon_not.png";
    static constexpr const char* BUTTON_IDLE = "btn_square_middle1.png";
    static constexpr const char* BUTTON_PLAYING = "btn_square_middle_green1.png";
    static constexpr const char* BUTTON_ICON_PLAY = "library_music_btn_play.png";
    static constexpr const char* BUTTON_ICON_STOP = "library_music_btn_stop.png";

    SoundRoomScene();
    ~SoundRoomScene() override;

    void createData();
    void setSoundList(int count, bool redraw);
    virtual void setScrollArea();
    void doSound(SoundMst* track, int index);
    void changePlayIcon(const std::string& key, int index, bool playing);
    void changePlayButton(const std::string& key, bool playing);

    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override;
    void setLayoutControl(LayoutControl* control) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    const engine::RefVector<SoundMst>& getTracks() const { return _tracks; }
    int getPlayingIndex() const { return _playingIndex; }
    SSAnime* getPlayingAnime() const { return _playingAnime; }
    int getRowsToDraw() const { return _rowsToDraw; }
    bool isGrowing() const { return _growing; }
    int getDrawnRows() const { return _drawnRows; }
    float getContentHeight() const { return _contentHeight; }
    static std::string rowKey(const SoundMst* track);

private:
    float rowHeight() const;

    engine::RefVector<SoundMst> _tracks;
    int _rowsToDraw = 0;
    bool _growing = false;
    int _playingIndex = -1;
    SSAnime* _playingAnime = nullptr;
    int _drawnRows = 0;
    float _contentHeight = 0;
};
