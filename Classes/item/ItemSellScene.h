#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "item/ItemListBaseScene.h"

class BitmapLabelEx;
class UserItemInfo;

// The item sell list (scene id 8300): the storage grid with a sell frame. A
// tap sells one item through the sell pop-up; a long touch switches to the
// selection mode, where up to 99 frames are picked and sold together: the
// stores change at once and one ItemSellRequest per sale is queued for the
// step scene.
class ItemSellScene : public ItemListBaseScene {
public:
    static constexpr int SCENE_ID = 8300;
    static constexpr int LIST_SCENE_ID = 8220;
    static constexpr int SELL_MAX = 99;
    static constexpr int SELL_LAYER = 7;
    static constexpr float FRAME_HIDDEN_Y = 200;
    // The screen height the sell frame's layout is drawn for.
    static constexpr float TALL_HEIGHT = 1136;
    static constexpr float LIST_BUTTON_X = 464;
    static constexpr float LIST_BUTTON_Y = 170;
    static constexpr int BADGE_Z = 100;
    static constexpr float BADGE_DX = 92;
    static constexpr int SELECT_MARGIN = 173;
    static constexpr int NORMAL_MARGIN = 40;
    static constexpr int CAUTION_ASK = 1;
    static constexpr int CAUTION_UNSELLABLE = 2;
    // Confirmation ids.
    enum {
        CONFIRM_CAUTION = 1,
        CONFIRM_ZOD_OVER = 2,
        CONFIRM_SELL_CAUTION = 3,
        CONFIRM_SELL = 4,
        CONFIRM_NO_PRICE = 5,
    };
    // Notice ids.
    enum { NOTICE_REFUSED = 10, NOTICE_EMPTY = 11, NOTICE_RESULT = 12 };
    static constexpr const char* LAYOUT = "layout/item/ItemSellList.csv";
    static constexpr const char* LAYOUT_FRAME = "layout/common/CommonSellFrame.csv";
    static constexpr const char* NUM_FONT = "font/common_num16_font.fnt";
    static constexpr const char* NUM_FONT_IMAGE = "font/common_num16_font.png";
    static constexpr const char* CACHE_KEY = "item_sell";

    ItemSellScene();
    ~ItemSellScene() override;

    // --- own operations
    int getSellPrice() const;
    void changeNextState();
    void sellCheck();
    void drawSellFrame();
    void drawOperationBtn();
    void updateOperationBtn();
    void updateSellInfo();
    void decideScrollLength();
    void changeMode();
    void allSelect();
    void clearSelectBadge();
    void pushItemSellDetail(UserItemInfo* stack);
    void updateDisplayBeforeConnect();
    // The buttons' actions, also for tests.
    void touchSellBtn();
    void touchAllSelectBtn();

    // Rows x cell height less the area, plus the mode's margin; the
    // filter-release cell is already one of the entries.
    static float scrollLength(int entries, float cellHeight, float areaHeight, bool selectMode);
    static int unitPrice(const UserItemInfoByFrame* entry);
    static int cautionOf(const UserItemInfoByFrame* entry);

    // --- list slots
    void initSubHeader() override;
    void drawCountBadge() override;
    bool getMaskVisibleFlg(UserItemInfoByFrame* entry) override;
    void touchItemThum(int index) override;
    void touchLongItemThum(int index) override;
    void touchItemTab(int tab) override;
    void changeScrollArea() override { decideScrollLength(); }
    void onChangeSortFilterScene() override { clearSelectBadge(); }

    // --- scene
    void loadFiles() override;
    void initialize() override;
    void updateEvent() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    bool touchBackPressed() override;

    // --- state, also for tests
    const Entries& getSelection() const { return _selection; }
    bool isSelectMode() const { return _selectMode; }
    int getSellCheckState() const { return _checkState; }
    int getSoldTotal() const { return _soldTotal; }
    bool isResult() const { return _result; }
    float getScrollLength() const { return _scrollLength; }
    SpriteButton* getSellButton() const { return _sellButton.get(); }
    SpriteButton* getAllSelectButton() const { return _allSelectButton.get(); }
    SpriteButton* getListButton() const { return _listButton.get(); }
    BitmapLabelEx* getCountLabel() const { return _countLabel.get(); }
    BitmapLabelEx* getZodLabel() const { return _zodLabel.get(); }
    bool isSelected(const UserItemInfoByFrame* entry) const;
    // The 1-based badge number the cell shows, 0 for none.
    int getBadgeNumber(int index) const;

private:
    UserItemInfoByFrame* entryAt(int index) const;
    void addSelect(UserItemInfoByFrame* entry);
    void refreshSelection();
    void ask(int id, const char* title, const char* text);

    Entries _selection;
    bool _selectMode = false;
    engine::RefPtr<UserItemInfoByFrame> _pending;
    int _checkState = 0;
    // A pushed question is open; the check waits for its answer.
    bool _asking = false;
    int _soldTotal = 0;
    bool _result = false;
    float _scrollLength = 0;
    std::vector<int> _badgeIndex;
    engine::RefPtr<SpriteButton> _sellButton;
    engine::RefPtr<SpriteButton> _allSelectButton;
    engine::RefPtr<SpriteButton> _listButton;
    engine::RefPtr<BitmapLabelEx> _countLabel;
    engine::RefPtr<BitmapLabelEx> _zodLabel;
};
