#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "mission/MissionResultBaseScene.h"

class SSAnime;
class UserArenaBattleInfoList;

// The end of an arena run (50330): reports it to the server, shows the
// player's standing and one line per battle of the run sliding in one
// after another, and on Next hands the won battles' drops to the drop step
// (units only, then the arena top) or goes straight back to the arena top.
// It stands with the result steps because it is one: the arena's own
// screens register it through the result chain's registration.
class ArenaResultRoundScene : public MissionResultBaseScene {
public:
    static constexpr int SCENE_ID = 50330;
    static constexpr int ARENA_TOP_SCENE_ID = 50000;
    static constexpr int ARENA_ORB_KIND = 41;
    static constexpr int MAX_LINES = 5;
    static constexpr int LAYER_TITLE = 3;
    static constexpr int LAYER_PLAYER = 16;
    static constexpr int LAYER_LINE_FIRST = 53;
    static constexpr int JINGLE_LINE = 17;
    static constexpr int JINGLE_ALL_WON = 18;
    static constexpr int DROP_TYPE_UNITS = 2;
    static constexpr float LINE_INTERVAL = 0.25f;
    static constexpr float LINE_MOVE_TIME = 0.5f;
    static constexpr float LINE_MOVE_RATE = 5.0f;
    static constexpr const char* LAYOUT_FILE = "layout/arena/ArenaRoundResult.csv";
    static constexpr const char* FONT_NAME = "TT_RodinNTLG-EB.ttf";
    static constexpr const char* LAST_FILE = "spritestudio/arena/arena_result_last.ssbp";

    // The players of a line's arrival and where its opponent's icon stands.
    struct AnimeInfo {
        engine::RefPtr<SSAnime> light;
        engine::RefPtr<SSAnime> down;
        float x = 0;
        float y = 0;
    };

    // The rows of the layout's tables (defined with them).
    struct SpriteRow;
    struct TextRow;

    ArenaResultRoundScene();
    ~ArenaResultRoundScene() override;

    // --- the run's texts and drops, for the labels and tests
    // The second element of each won battle's drop text, each followed by ",".
    static std::string collectDrops(const UserArenaBattleInfoList& run, int lines);
    // (ABP gained + bonus ABP) of battles 1 to `lines`.
    static int gainedAbp(const UserArenaBattleInfoList& run, int lines);
    // Wins with "ARENA_WIN_UNIT" and losses with "ARENA_LOSE_UNIT", each only above 0.
    static std::string makeWinLoseText(int wins, int battles);

    // --- stages and frame
    void initConnect() override;
    void loadFiles() override;
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void updateEvent() override;

    // --- touches and keys
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchAndroidBackKey() override;
    // The Next action.
    bool touchBackPressed() override;

    bool isStarted() const { return _started; }
    int getLineCount() const { return _lineCount; }
    const std::map<int, AnimeInfo>& getLineAnchors() const { return _anchors; }
    bool isLeaving() const { return _left; }
    std::string getEntryText(const std::string& entry) const;

protected:
    // The players and the jingles; the tests' world holds none of their files.
    virtual SSAnime* playAnime(const std::string& anime, float x, float y, int layer, int z);
    virtual void playJingle(int id);

private:
    using Builder = void (ArenaResultRoundScene::*)(const std::string& name, const LayoutCache& at);
    static const std::map<std::string, Builder>& builders();

    void buildSprite(const std::string& name, const LayoutCache& at);
    void buildText(const std::string& name, const LayoutCache& at);
    void buildPlayerIcon(const std::string& name, const LayoutCache& at);
    void buildNextButton(const std::string& name, const LayoutCache& at);
    void buildLineEntry(const std::string& name, const LayoutCache& at);
    void drawLabel(int layer, const std::string& name, const LayoutCache& at, const std::string& text, int align);
    void startLines();
    void arriveLine(int index);

    bool _started = false;
    bool _left = false;
    int _lineCount = 0;
    std::map<int, AnimeInfo> _anchors;
    std::map<std::string, std::string> _texts;
};
