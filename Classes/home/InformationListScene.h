#pragma once
#include <array>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/NoticeMst.h"
#include "scene/GameScene.h"

// The notice list (scene id 9500): three tabs (events, information,
// important notices), each in sections (events under way and scheduled, the
// latest information, past notices) whose rows show the notice's type icon,
// caption, date, a new mark in its new period and, outside the past
// section, a read or unread mark; tabs carry a new mark and an unread count.
// Entry refreshes the notices (a blocking notice request, kind 4). A row
// opens the notice detail; a tab switch or a return from a detail counts the
// new marks drawn as seen; leaving the list reports what was read and seen.
// Back (the sub-header's button, the back key) steps to the back scene, or to
// home when no one set one.
class InformationListScene : public GameScene {
public:
    static constexpr int SCENE_ID = 9500;
    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int TAB_LAYER = 3;
    static constexpr int LIST_LAYER = 4;
    static constexpr int BAR_LAYER = 5;
    static constexpr int TAB_TAG_BASE = 2;
    static constexpr int TAB_COUNT = 3;
    static constexpr int TAB_EVENT = 0;
    static constexpr int TAB_INFORMATION = 1;
    static constexpr int TAB_IMPORTANT = 2;
    static constexpr float HEADER_HEIGHT = 35.0f;
    static constexpr int NOTICE_KIND = 4;
    static constexpr const char* LAYOUT_LIST = "layout/information/layout_info_list.csv";
    static constexpr const char* LAYOUT_FRAME = "layout/information/layout_info_list_frame.csv";
    static constexpr const char* LAYOUT_HEADLINE = "layout/information/layout_info_list_headline.csv";
    static constexpr const char* DEFAULT_ICON = "info_icon_notice.png";

    // The five lists: 0 empty, 1 new, 2 old (past), 3 open, 4 not yet open.
    using NoticeLists = std::array<engine::RefVector<NoticeMst>, 5>;

    // One line of a tab's list as it is drawn.
    struct Line {
        enum Kind { HEADER, NOTICE, NOTHING };
        Kind kind = HEADER;
        float y = 0;             // UI y of the line's top
        std::string image;       // a header's picture
        int listKind = 0;        // a notice's list (1 to 4)
        NoticeMst* notice = nullptr;
        bool isNew = false;
        int readMark = -1;       // -1 none, 0 read, 1 unread
        std::string icon;        // the type icon's file or frame
        bool iconIsFile = false; // the icon is a file of the archives
        std::string date;
    };

    static InformationListScene* create() { return new InformationListScene(); }
    InformationListScene();
    ~InformationListScene() override;

    // --- the lists and their rules (no drawing)
    // Copied from the four notice stores, each sorted by compNoticeMst.
    static void copyLists(NoticeLists& lists);
    // Higher priority first; equal priorities by the lower notice type.
    static bool compNoticeMst(const NoticeMst* a, const NoticeMst* b);
    static bool isTabType(int tab, int noticeType);
    static bool hasNew(const NoticeLists& lists, int tab, long long now);
    static int countUnread(const NoticeLists& lists, int tab);
    // 0; then the first of the tabs 2, 0, 1 with an unread notice; then,
    // over that, the first of the same order with a new notice.
    static int chooseTab(const NoticeLists& lists, long long now);
    // The lines of a tab from (x0, y0), rows e apart, with the texts and
    // icons they show.
    static std::vector<Line> layoutTab(const NoticeLists& lists, int tab, float y0, float rowHeight, long long now);
    // The date line: the open description, else "INFO_NOTICE_UPDATE_DATE"'s
    // text and the display date with "/" for "-".
    static std::string dateText(const NoticeMst* notice);
    // The type icon's file when the archives have it, else the stock frame.
    static std::string iconFor(const NoticeMst* notice, bool* isFile);

    // --- stages
    void initConnect() override;
    bool checkConnectResult() override;
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override;
    void initSubHeader() override;
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool touchBackPressed() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // --- state
    void setSelectState(int tab) { _selectState = tab; }
    int getSelectState() const { return _selectState; }
    const NoticeLists& getLists() const { return _lists; }
    const std::vector<Line>& getLines() const { return _lines; }
    const std::vector<int>& getShownNewIds() const { return _shownNew; }
    bool isDetailOpen() const { return _detailOpen; }
    // The tab's new mark and unread count as drawn.
    bool isTabNewShown(int tab) const;
    int getTabUnreadShown(int tab) const { return _tabUnread.at(static_cast<size_t>(tab)); }

    // Switches to the tab (as a touch on it does); false when it is shown.
    bool selectTab(int tab);
    // Opens the notice of a drawn row (as a touch on it does).
    bool openRow(const Line& line);

private:
    void buildScreen();
    void drawList();
    void drawTabs();
    void drawRow(const Line& line);
    void redrawKeepingScroll();

    NoticeLists _lists;
    int _selectState = 0;
    bool _detailOpen = false;
    bool _leaving = false;
    std::vector<Line> _lines;
    std::vector<int> _shownNew;
    std::array<bool, TAB_COUNT> _tabNew{};
    std::array<int, TAB_COUNT> _tabUnread{};
    engine::Vec2 _touchStart;
};
