#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "scene/GameScene.h"
#include "scene/SortFilterBaseScene.h"

class BitmapLabelEx;
class StringLabelList;
class TitleMst;
class ColorMst;

// A title word in the sorted list: its sort value, reading and id.
struct titleSortStruct {
    int value = 0;
    std::string reading;
    int id = 0;
    TitleMst* word = nullptr;  // held by TitleMstList
    // Equal values keep the id order in both directions.
    static bool asc(const titleSortStruct& a, const titleSortStruct& b);
    static bool desc(const titleSortStruct& a, const titleSortStruct& b);
};

// The title builder (7120, back 7100): the player's title made of unlocked
// words, at most 12 characters, in one of the unlocked colours; the word list
// filtered by length and sorted by reading or length through the title sort
// dialog (37). Every change goes into the stores at once; leaving with a
// change queues one PlayerUpdateRequest, and an emptied title left by any
// way but back is replaced by the title at entry.
class TitleSelectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 7120;
    static constexpr int BACK_SCENE_ID = 7100;
    static constexpr int MAX_TITLE_LENGTH = 12;
    static constexpr int NOTICE_TITLE = 10000;
    static constexpr int WORD_TAG_BASE = 1000;
    static constexpr int COLOR_TAG_BASE = 5000;
    static constexpr int TITLE_BOX_TAG = 1;
    static constexpr int ONE_DELETE_TAG = 2;
    static constexpr int RESET_TAG = 3;
    static constexpr int COLOR_RESET_TAG = 4;
    static constexpr int WORD_TAB_TAG = 5;
    static constexpr int COLOR_TAB_TAG = 6;
    static constexpr int SORT_TAG = 7;
    static constexpr int SORT_TAG2 = 8;
    static constexpr int REMOVE_FILTER_TAG = 9;
    static constexpr int BOX_LAYER = 9;

    TitleSelectScene();

    // --- the word list's rules, over TitleSortInfo's saved state for 7120
    static std::vector<TitleMst*> filterTitleList(const std::vector<TitleMst*>& list);
    static std::vector<TitleMst*> sortTitleList(const std::vector<TitleMst*>& list, int sortKey, int order);
    static int getSortTitleValue(int sortKey, const TitleMst* word);

    // --- what the touches do
    // False, with the over-length notice, when the word would take the title
    // past 12 characters.
    bool addWord(int wordId);
    void removeLastWord();
    void resetTitle();
    void selectColor(int colorId);
    void resetColor();
    void selectTab(int tab);

    int getTitleLength() const;
    int getRemaining() const { return MAX_TITLE_LENGTH - getTitleLength(); }
    bool isChanged() const { return _changed; }
    int getTab() const { return _tab; }
    const std::vector<TitleMst*>& getWordList() const { return _words; }
    const std::vector<ColorMst*>& getColorList() const { return _colors; }

    // --- GameScene
    void initConnect() override {}
    void downloadFiles() override {}
    void loadFiles() override {}
    void updateEvent() override {}
    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool isCheckConnectResult() const override { return false; }
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void setNoun();
    void setColor();
    void updateSortFilterBtn();
    void pushSortFilterScene(int firstLayer, int lastLayer);
    void updateTabBtn();
    void updateBeneathBtn();
    void updateLayerState();
    void touchRemoveFilterBtn();
    void changeTitleLabel();
    void updateRemainLabel();
    void storeTitle(const std::vector<int>& ids);
    void afterChange();

    std::string _entryTitle;
    int _entryColor = 0;
    bool _changed = false;
    int _tab = 0;
    bool _sortOpen = false;
    std::vector<TitleMst*> _words;
    std::vector<ColorMst*> _colors;
    engine::RefPtr<StringLabelList> _titleLabel;
    engine::RefPtr<BitmapLabelEx> _remainLabel;
};

// The title list's sort and filter dialog (37): sort by reading or length,
// filter by length 1 to 5 and 6 or more; the choice saved in TitleSortInfo
// for the opener's scene id.
class TitleSortScene : public SortFilterBaseScene {
public:
    static constexpr int SCENE_ID = 37;
    static constexpr int SORT_TAG_BASE = 10100;
    static constexpr int FILTER_TAG_BASE = 10200;

    TitleSortScene();

    void setParam(int firstLayer, int lastLayer, int sceneId) override;
    void pushDecideButton() override;
    void updateSortBtn() override;
    void updateFilterBtn(int button) override;
    void resistFilterBtn() override;
    void drawFilterUI() override;
    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Key 0 starts ascending, key 1 descending.
    void chooseSortKey(int key);
    int getEditedSceneId() const { return _editedSceneId; }

private:
    int _editedSceneId = 0;
};
