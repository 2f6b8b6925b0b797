#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/RefVector.h"
#include "scene/UnitListBaseScene.h"

// Unit selling (scene id 2200): units are chosen in the grid by tap, swipe
// or the maximum choice, the frame under the grid shows their count and the
// Zod they bring, and the sell button runs a chain of confirmations before
// the sale. The sale changes the local stores at once and is reported to
// the server by one queued UnitSellRequest that the step scene sends.
class UnitSellScene : public UnitListBaseScene {
public:
    static constexpr int SCENE_ID = 2200;
    static constexpr int BOX_SCENE_ID = 2100;
    static constexpr int LIST_KIND = 1;
    static constexpr int SELL_MAX = 99;
    static constexpr int OPE_LAYER = 6;
    static constexpr int SELL_BUTTON_TAG = 100;
    static constexpr int SELL_DISABLED_TAG = 101;
    static constexpr int CLEAR_BUTTON_TAG = 102;
    static constexpr int ALL_SELECT_TAG = 103;
    static constexpr int LIST_BUTTON_TAG = 104;
    static constexpr float LIST_BUTTON_X = 464;
    static constexpr float LIST_BUTTON_Y = 170;
    static constexpr int SELL_TAB = 4;
    // Notice and confirmation ids.
    static constexpr int NOTICE_NOT_SELECT = 10000;
    static constexpr int NOTICE_RESULT = 10001;
    static constexpr int CONFIRM_UNIT_CAUTION = 10002;
    static constexpr int CONFIRM_ZOD_OVER = 10003;
    static constexpr int CONFIRM_RARE_SPHERE = 10004;
    static constexpr int CONFIRM_SPHERE = 10005;
    static constexpr int CONFIRM_RARE = 10006;
    static constexpr int CONFIRM_CAUTION = 10007;
    static constexpr int CONFIRM_ALL_SELECT_CAUTION = 10008;
    static constexpr int CONFIRM_SELL = 10009;
    static constexpr int STAGE_CONFIRM_SCREEN = 4;
    static constexpr int STAGE_RESULT = 5;
    static constexpr const char* LAYOUT_SELL_BASE = "layout/unit/UnitSellBase.csv";
    static constexpr const char* LAYOUT_SELL_FRAME = "layout/common/CommonSellFrame.csv";
    static constexpr const char* CACHE_KEY = "unit_sell";
    static constexpr const char* NUM_FONT = "font/common_num16_font.fnt";
    static constexpr const char* NUM_FONT_TEXTURE = "font/common_num16_font.png";

    // What the chain's tests look at, gathered from the choice once per step.
    struct SaleFacts {
        bool zodOver = false;
        bool rare = false;
        bool sphere = false;
        bool caution = false;
    };
    // One question of the chain: at its stage, asked when its test holds
    // (the first holding row of a stage wins); a stage with no holding row
    // passes on at once.
    struct SellStage {
        int stage;
        bool (*test)(const SaleFacts&);
        int confirmId;
        const char* title;  // text key; empty for none
        const char* text;   // text key
        bool rareParam;     // sets the text parameter "rare" to 3 first
    };
    static const std::vector<SellStage>& sellStages();
    // The rare test: rarity above 2 unless the kind is 3, the exempt kind.
    static bool isRareForSale(int rarity, int kind) { return rarity > 2 && kind != 3; }

    static UnitSellScene* create() { return new UnitSellScene(); }
    UnitSellScene();
    ~UnitSellScene() override;

    // --- the class's own operations, in this order
    virtual void changeNextState();
    virtual void sellCheck();
    virtual void drawSellFrame();
    virtual std::string setPointCaption();
    virtual int getPointValue();
    virtual void updateSellInfo();
    virtual void sellUnitProcess();
    virtual void createConnectRequestList();

    // --- choices
    void allSelect();
    void clearList();
    // The sell button: a notice with nothing chosen, else the chain starts.
    void touchSellButton();
    // UnitUtils::checkPermitUnitSell with the current count.
    int permitReasons(UserUnitInfo* unit);
    bool isSelected(const UserUnitInfo* unit) const { return _selected.count(unit) != 0; }
    SaleFacts saleFacts();

    // --- list operations
    void touchSortFilterBtn() override;
    void touchUnitThum(int index) override;
    void touchLongUnitThum(int index) override;
    void swipeUnitThum(int index) override;
    void drawCountBatch() override;
    bool getMaskVisibleFlg(UserUnitInfo* unit) override;
    bool IsAddSummoner() const override { return false; }

    // --- scene
    void onInitializeParams(InitializeParams& params) const override;
    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;

    // --- state, also for tests
    const Units& getSellList() const { return _sellList; }
    const Units& getSoldList() const { return _soldList; }
    int getSoldPrice() const { return _soldPrice; }
    int getSellCheckState() const { return _sellCheckState; }
    bool getIsShowResult() const { return _isShowResult; }
    UserUnitInfo* getCautionUnit() const { return _cautionUnit; }
    // The badge numbers shown, by user unit id.
    const std::unordered_map<std::string, int>& getBadgeNumbers() const { return getChoiceBadgeNumbers(); }

protected:
    void addSell(UserUnitInfo* unit);
    void removeSell(UserUnitInfo* unit);
    void emptySell();
    // Badges, masks, buttons and the sale information after a change.
    void afterChange();
    void updateButtons();
    void drawListButton();
    void showResult();

private:
    Units _sellList;
    Units _soldList;
    std::unordered_set<const UserUnitInfo*> _selected;
    int _soldPrice = 0;
    int _sellCheckState = 0;
    // Not retained: the unit stays listed while its question is open.
    UserUnitInfo* _cautionUnit = nullptr;
    bool _isShowResult = false;
    // A question of the chain is open; the chain waits for its answer.
    bool _asking = false;
    // How many of the sold units the queued request already holds.
    size_t _reported = 0;
    // The unit's own refusals do not change while the list shows; the
    // box-size refusal depends on the count alone.
    std::unordered_map<const UserUnitInfo*, int> _permitCache;
    int _minimumCount = -1;
    int _minimumReason = 0;
};
