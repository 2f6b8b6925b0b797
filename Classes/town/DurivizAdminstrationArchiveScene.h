#pragma once
#include <vector>

#include "scene/GameScene.h"

class ArchiveMst;

// The administration records (30130): every record type but 5 in id order,
// each under its title picture, its records by display order with the
// player's 64-bit values, a line before a type that has a title picture
// text, in one scrolling window. Back to the administration top.
class DurivizAdminstrationArchiveScene : public GameScene {
public:
    static constexpr int SCENE_ID = 30130;
    static constexpr int BACK_SCENE_ID = 30100;
    static constexpr int HIDDEN_TYPE = 5;
    static constexpr int WINDOW_LAYER = 2;
    static constexpr int LIST_LAYER = 3;
    static constexpr int BAR_LAYER = 4;
    static constexpr int ROW_HEIGHT = 30;
    static constexpr int CONTENT_MARGIN = 15;
    static constexpr float WINDOW_X = 30, WINDOW_Y = 263, WINDOW_W = 580, WINDOW_H = 713;
    static constexpr float TITLE_X = 320, TITLE_DY = 30;
    static constexpr float LABEL_X = 80, VALUE_X = 548;
    static constexpr float LINE_X = 33, LINE_DY = 3, LINE_W = 574;
    static constexpr int LINE_Z = 5;
    static constexpr int VALUE_FONT_SIZE = 24;
    static constexpr const char* LINE_PICTURE = "image/ui/window/common_window_line_small.png";

    DurivizAdminstrationArchiveScene();

    // The record types shown, ascending, without type 5.
    static std::vector<int> shownTypes();
    // The type's records by display order.
    static std::vector<ArchiveMst*> recordsOf(int type);
    // The value a record shows: empty for counter -1, "0" for a counter the
    // player has no value for.
    static std::string valueText(const ArchiveMst* record);

    void initConnect() override {}
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override {}
    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }

    void drawLayout();
    void drawArchiveRecord(int top, ArchiveMst* record);

    // What the last drawLayout laid out, for tests.
    int getRows() const { return _rows; }
    int getContentHeight() const { return _contentHeight; }
    int getSeparators() const { return _separators; }
    int getTitles() const { return _titles; }
    const std::vector<std::string>& getValues() const { return _values; }

private:
    int _rows = 0;
    int _contentHeight = 0;
    int _separators = 0;
    int _titles = 0;
    std::vector<std::string> _values;
};
