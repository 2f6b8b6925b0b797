#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "scene/GameScene.h"

class ArchiveMst;
class SystemWindow2;

// The arena records (50110): the archives of the arena's type in a
// scrolling window, each with its picture and the player's value, under the
// type's heading picture when the archives hold it. Back to the arena top.
class ArenaArchiveScene : public GameScene {
public:
    static constexpr int SCENE_ID = 50110;
    static constexpr int BACK_SCENE_ID = 50000;
    static constexpr int SUB_HEADER_LAYER = 71;
    static constexpr int ARENA_ARCHIVE_TYPE = 5;
    static constexpr int LAYER_WINDOW = 3;
    static constexpr int LAYER_LIST = 4;
    static constexpr int LAYER_BAR = 5;
    static constexpr int ROW_HEIGHT = 30;
    static constexpr float WINDOW_X = 30, WINDOW_Y = 263, WINDOW_W = 580, WINDOW_H = 713;
    static constexpr float HEADING_X = 320, HEADING_Y = 293;
    static constexpr float PICTURE_X = 80, VALUE_X = 548;
    static constexpr int VALUE_FONT_SIZE = 24;
    static constexpr const char* GROUP = "book";
    static constexpr const char* TITLE = "ARENA_ARCHIVE_TITLE";

    ArenaArchiveScene();

    // The arena's archives by display order, ascending.
    static std::vector<ArchiveMst*> arenaRecords();
    // A picture name from master data is used only as a relative path in
    // the archives: not empty, no leading "/" and no ".." part.
    static bool isArchivePicture(const std::string& name);

    void initConnect() override {}
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override {}
    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void updateEvent() override {}
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }

    void drawLayout();
    void drawArchiveRecord(int y, ArchiveMst* record);

    // What the last drawLayout laid out, for tests.
    int getFirstRowIndex() const { return _firstRow; }
    int getRowCount() const { return _rows; }
    int getContentHeight() const { return _contentHeight; }
    SystemWindow2* getWindow() const { return _window.get(); }

private:
    int _firstRow = 1;
    int _rows = 0;
    int _contentHeight = 0;
    engine::RefPtr<SystemWindow2> _window;
};
