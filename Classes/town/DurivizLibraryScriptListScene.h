#pragma once
#include <string>
#include <vector>

#include "scene/EventReturnCode.h"
#include "scene/GameScene.h"

// The script list (30410), the memory door, one category level a screen: a
// category with sub-categories lists them, a lowest category its scripts;
// rows by display order, seven drawn a frame. A script row replays its
// script in the area event scene, which returns here at the same category.
class DurivizLibraryScriptListScene : public GameScene, public CEventReturnCode {
public:
    static constexpr int SCENE_ID = 30410;
    static constexpr int BACK_SCENE_ID = 30400;
    static constexpr int NAVI_SCENE_ID = 30400;
    static constexpr int TOP_LAYER = 71;
    static constexpr int ROW_LAYER = 2;
    static constexpr int BAR_LAYER = 3;
    static constexpr int ROWS_PER_FRAME = 7;
    static constexpr int ROW_GAP = 10;
    static constexpr int REPLAY_MODE = 2;
    static constexpr float MUSIC_FADE = 2.0f;
    static constexpr const char* LAYOUT = "layout/duriviz/LibraryScriptList.csv";

    struct Row {
        int kind = 0;  // 1 a script, 0 a category
        int id = 0;
        std::string title;
        std::string description;
        int order = 0;
    };

    explicit DurivizLibraryScriptListScene(int categoryId = 0);
    ~DurivizLibraryScriptListScene() override;

    // display 1 keeps the rows held.
    void createListData(int display, int category);
    void touchCategory(int id);
    void changeNextList(int id);
    // Replays the script; nothing for an unknown id or an unsafe file name.
    void touchScenario(int scenarioId);

    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override;
    void onSceneVisible() override;
    bool touchBackPressed() override;
    void setLayoutControl(LayoutControl* control) override;
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    int getCategoryId() const { return _category; }
    const std::vector<Row>& getRows() const { return _rows; }
    int getDrawnRows() const { return _drawn; }
    bool isDone() const { return _done; }

private:
    void drawRow(int i);

    std::vector<Row> _rows;
    int _category = 0;
    int _drawn = 0;
    bool _done = false;
};
