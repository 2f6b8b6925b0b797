#pragma once
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"

class CounterMst;
class PointExchangeMst;
class Slider;
class SpriteButton;

// The Zod dedication (30113): Zod in steps of the Zod row for achievement
// points, bounded by counter 201's limit, the balance and the point cap.
// Each dedication changes the stores at once and adds to the cost list's
// Zod entry; leaving the screen queues one PointExchangeRequest(33).
class DurivizAdminstrationDedicateZodScene : public GameScene {
public:
    static constexpr int SCENE_ID = 30113;
    static constexpr int BACK_SCENE_ID = 30110;
    static constexpr int COUNTER_ID = 201;
    static constexpr int TARGET_TYPE = 30;
    static constexpr int COST_KIND = 30;
    static constexpr int EXCHANGE_TYPE = 33;
    static constexpr int WINDOW_LAYER = 3;
    static constexpr int SLIDER_LAYER = 4;
    static constexpr int EDIT_LAYER = 5;
    static constexpr int UI_LAYER = 6;
    static constexpr int MASK_LAYER = 73;
    static constexpr int MASK_ALPHA = 180;
    static constexpr const char* LAYOUT = "layout/duriviz/DurivizAdminDedicateZod.csv";
    static constexpr const char* MASK_NAME = "dedicate_zod_mask";
    static constexpr const char* TEXT_FONT = "HiraKakuProN-W6";
    enum Check { CHECK_OK = 0, CHECK_ZOD_WARNING, CHECK_ZOD_MAX, CHECK_POINT_OVER };

    DurivizAdminstrationDedicateZodScene();
    ~DurivizAdminstrationDedicateZodScene() override;

    // The slider's maximum for step s, points p, limit L, dedicated U and
    // balance Z; 0 when nothing may be dedicated (no usable row or counter,
    // a step or points of 0 or less, Z below one step, the limit reached).
    // Reckoned in 64 bits and held to int's range.
    static int sliderMax(int step, int points, int limit, int dedicated, int zod);
    // (a / s) x p, 0 for a step of 0 or less; held to int's range.
    static int pointsFor(int amount, int step, int points);
    // What stops a dedication of the amount, CHECK_OK for none.
    Check checkAmount(int amount) const;

    bool checkDedicate();
    void deliveryZodProcess();
    void drawLayout();
    void drawDedicateLimit();
    void drawGetPoint();
    void touchDeliveryBtn();

    int getStep() const;
    int getPoints() const;
    int getLimit() const;
    int getDedicated() const;
    int getSliderValue() const;
    int getSliderMax() const { return _max; }
    bool isSliderOn() const { return _sliderOn; }
    Slider* getSlider() const { return _slider.get(); }
    SpriteButton* getDeliveryButton() const { return _button.get(); }
    const std::string& getLimitText() const { return _limitText; }
    int getShownPoints() const { return _shownPoints; }

    // --- scene
    void initConnect() override {}
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override {}
    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    void noticeOK(int id) override;
    bool touchBackPressed() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }

private:
    void buildSlider();
    void showNotice(const char* key);

    engine::RefPtr<PointExchangeMst> _row;
    engine::RefPtr<CounterMst> _counter;
    engine::RefPtr<Slider> _slider;
    engine::RefPtr<SpriteButton> _button;
    int _max = 0;
    bool _sliderOn = false;
    std::string _limitText;
    int _shownPoints = -1;
    // A notice or confirmation is pushed over the screen: it is not left.
    bool _pushedOver = false;
};
