#pragma once
#include "base/Ref.h"
#include "master/GachaMst.h"
#include "scene/GameScene.h"

class GachaListRequest;
class GachaSliderView;
class SpriteButton;

// The gacha top (4100): the gacha's background, the rates button and the
// draw panel; a confirmed count is written to GachaExeInfo the frame after
// Yes and the draw opens (4110). A gacha without a record, or without a
// detail, shows no panel and no button.
class SummonsGachaTopScene : public GameScene {
public:
    static constexpr int SCENE_ID = 4100;
    static constexpr int TOP_LAYER = 71;
    static constexpr int BACK_SCENE_ID = 4000;
    static constexpr int ACTION_SCENE_ID = 4110;
    static constexpr int CONTENT_LAYER = 3;
    static constexpr int BACKGROUND_LAYER = 2;
    static constexpr int RATES_TAG = 10001;
    static constexpr int BACKGROUND_TAG = 1000;
    static constexpr int CONFIRM_SE = 25;
    // The draw panel on the tall design; TALL_HEIGHT is that design's height.
    static constexpr float PANEL_Y = 676;
    static constexpr float PANEL_HEIGHT = 346;
    static constexpr float TALL_HEIGHT = 1136;
    static constexpr const char* LAYOUT = "layout/summon/SummonsGachaTop.csv";
    static constexpr const char* DEFAULT_BACKGROUND = "gacha_normal_bg_img.png";

    static SummonsGachaTopScene* create() { return new SummonsGachaTopScene(); }
    SummonsGachaTopScene();
    ~SummonsGachaTopScene() override;

    void setParams(int gachaId) { _gachaId = gachaId; }
    void onInitializeParams(InitializeParams& params) const override;
    void initConnect() override;
    bool isCheckConnectResult() const override { return false; }
    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    bool isTouchHeaderEnable() const override { return !_webOpen; }
    bool isTouchFooterEnable() const override { return !_webOpen; }

    // The rates button's reaction.
    void touchRates();
    // The panel's summon event with its count.
    void onSummonGacha(int count);

    int getGachaId() const { return _gachaId; }
    GachaSliderView* getSliderView() const { return _slider.get(); }
    SpriteButton* getRatesButton() const { return _ratesButton; }
    int getDrawCount() const { return _count; }
    bool isConfirmed() const { return _confirmed; }

private:
    void createContent();

    int _gachaId = 0;
    engine::RefPtr<GachaMst> _gacha;
    engine::RefPtr<GachaDetailMst> _detail;
    int _count = 0;
    bool _confirmed = false;
    bool _webOpen = false;
    bool _firstVisible = true;
    engine::RefPtr<GachaSliderView> _slider;
    SpriteButton* _ratesButton = nullptr;  // on its layer
    engine::RefPtr<GachaListRequest> _listRequest;
};

// The draw (4110): GachaExeRequest as GachaExeInfo holds it, then the gate
// coloured by the first unit's rarity; without a unit the gacha top again.
class SummonsGachaActionScene : public GameScene {
public:
    static constexpr int SCENE_ID = 4110;
    static constexpr int TOP_LAYER = 71;
    static constexpr int RETURN_NOTICE_ID = -9998;

    static SummonsGachaActionScene* create() { return new SummonsGachaActionScene(); }
    SummonsGachaActionScene();

    void initConnect() override;
    bool checkConnectResult() override { return !checkResponseMessage(); }
    void onSceneVisible() override;
    void updateEvent() override;
    void noticeOK(int id) override;

    bool isChanged() const { return _changed; }

private:
    bool _changed = false;
};

// The summon result list (4120): an empty screen whose work layers are
// cleared; any touch goes to the summon top and back does nothing.
class SummonsGachaResultListScene : public GameScene {
public:
    static constexpr int SCENE_ID = 4120;
    static constexpr int TOP_LAYER = 71;

    static SummonsGachaResultListScene* create() { return new SummonsGachaResultListScene(); }
    SummonsGachaResultListScene();

    void initialize() override { clearWorkLayer(); }
    bool isCheckConnectResult() const override { return false; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override { return true; }
};
