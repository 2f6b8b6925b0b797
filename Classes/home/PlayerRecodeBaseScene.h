#pragma once
#include <string>
#include <vector>

#include "base/Types.h"
#include "scene/GameScene.h"

class TrophyMst;
class TrophyGroupMst;

// The player's lifetime records: a framed list of the trophy groups in
// display order, each trophy with its name, the player's value of the
// statistic it counts and a plate in the colour of the highest grade
// reached. A list taller than "frame_area" scrolls inside "scroll_area".
class PlayerRecodeBaseScene : public GameScene {
public:
    static constexpr int FRAME_LAYER = 2;
    static constexpr int LIST_LAYER = 3;
    static constexpr int SCROLL_BAR_LAYER = 4;
    static constexpr int LONG_NAME_BYTES = 42;
    static constexpr int LONG_NAME_FONT_SIZE = 11;
    static constexpr const char* LAYOUT = "layout_player_info_battle_result.csv";

    // What one trophy row shows.
    struct Row {
        int trophyId;
        int grade;
        bool plate;
        engine::Color3B plateColour;
        int nameFontSize;
        std::string actual;
        float top;  // the "trophy_name" cell's y on the list layer
    };

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override { setLoadingFilesFlg(false); }
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void initSubHeader() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onSceneInvisible() override {}
    void updateEvent() override {}

    // Every group, smaller display order first.
    static std::vector<TrophyGroupMst*> getTrophyGroupList();
    // The largest grade of the trophy the player reached; 0 for none.
    static int getTrophyGrade(const TrophyMst& trophy);
    // The trophy's statistic: its text when that is a key of the table, else
    // its id in decimal.
    static std::string getStatisticKey(const TrophyMst& trophy);
    // The player's value of the trophy's statistic in full; "0" for a key
    // outside the table.
    static std::string getActual(const TrophyMst& trophy);
    // The plate of a grade: 1 to 3 have one.
    static bool getGradeColour(int grade, engine::Color3B* colour);

    // Draws the frame and the list (and its scroll when it is taller).
    void setTrophyList();

    const std::vector<Row>& getRows() const { return _rows; }
    const std::vector<std::string>& getGroupNames() const { return _groupNames; }
    float getListHeight() const { return _listHeight; }
    bool isListScrolled() const { return _scrolled; }

protected:
    PlayerRecodeBaseScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {}
    // The trophy tables, read once when nothing has read them.
    static void loadTrophyTables();

private:
    std::vector<Row> _rows;
    std::vector<std::string> _groupNames;
    float _listHeight = 0;
    bool _scrolled = false;
};
