#pragma once
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"

class CenterPlacementNode;
class Slider;
class SpriteButton;
class TeamLvMst;
class UserTeamInfo;

// One box kind a screen extends: its scene, texts, capacity and how far the
// team level lets it grow, and the code the purchase names it by.
struct ShopBuyExtKind {
    int sceneId;
    const char* topControl;
    const char* topLabel;
    const char* titleKey;
    const char* descriptionKey;
    const char* captionKey;
    int (UserTeamInfo::*capacity)() const;
    int (TeamLvMst::*base)() const;
    int (TeamLvMst::*extension)() const;
    int commonType;
    const char* confirmKey;
    const char* cautionKey;
};

// The five kinds, in the order of the extension top's buttons; null for an
// id that is none of them.
const ShopBuyExtKind* shopBuyExtKind(int sceneId);
const ShopBuyExtKind* shopBuyExtKinds(size_t* count);

// A box extension screen: the current capacity, a slider of slots in steps
// of "ADD_EXT_BASE", the gems they cost, and the purchase; at the limit only
// the limit's look. It goes back to the extension top unless its opener set
// another back scene.
class ShopBuyExtBaseScene : public GameScene {
public:
    static constexpr int EXT_TOP_SCENE_ID = 3001;
    static constexpr int TOP_LAYER = 71;
    static constexpr int BG_LAYER = 1;
    static constexpr int WINDOW_LAYER = 2;
    static constexpr int SLIDER_LAYER = 3;
    static constexpr int UI_LAYER = 4;
    static constexpr int SLIDER_TAG = 3;
    static constexpr int PLUS_TAG = 4;
    static constexpr int MINUS_TAG = 5;
    static constexpr int CONFIRM_BUY = 7;
    static constexpr int NOTICE_DONE = 0;
    static constexpr int PRICE_TAG = 2;
    static constexpr const char* LAYOUT = "layout/shop/ShopExt.csv";

    explicit ShopBuyExtBaseScene(const ShopBuyExtKind& kind);
    ~ShopBuyExtBaseScene() override;

    // The price of slots: whole steps only.
    static long long priceOf(int slots, int base, int diaPerStep);

    // --- the kind's operations
    virtual std::string getDescriptionText();
    virtual std::string getCurrentMaxBoxText();
    virtual int getCurrentMaxBoxCnt();
    virtual int getEnableExtCnt();
    virtual std::string getBoxExtConfirmText();
    virtual std::string getMaxCautionText();
    virtual int getCommonType();

    bool isBoxExtMax();
    bool isBoxExtOver(int n);
    void updateNeedDiaCnt();
    void buyProcess();
    void touchOk();

    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void updateEvent() override;
    void confirmAnswerYes(int id) override;
    bool checkConnectResult() override;
    void noticeOK(int id) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;

    // --- state, also for tests
    const ShopBuyExtKind& getKind() const { return _kind; }
    Slider* getSlider() const { return _slider.get(); }
    SpriteButton* getOkButton() const { return _ok.get(); }
    bool hasNeedDiaRow() const { return _needRow != nullptr; }
    bool hasLimitImage() const { return _limitImage; }
    // The slots chosen, held to whole steps.
    int getSlots() const;
    long long getPrice() const;

private:
    int base() const;
    int diaPerStep() const;
    // At the limit also when the room is short of one step or no step is set.
    bool atLimit();

    const ShopBuyExtKind& _kind;
    engine::RefPtr<Slider> _slider;
    engine::RefPtr<CenterPlacementNode> _needRow;
    engine::RefPtr<SpriteButton> _ok;
    bool _buy = false;
    bool _awaiting = false;
    bool _left = false;
    bool _limitImage = false;
};
