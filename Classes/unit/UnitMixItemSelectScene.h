#pragma once
#include <string>

#include "base/Ref.h"
#include "rules/MixReachInfo.h"
#include "scene/GameScene.h"

class DrawMixReach;
class LayoutControl;
class MixMaterialSelectBaseScene;
class Slider;
class UserItemInfo;

// The count popup of a reinforcement item in a fusion material list (scene
// id 2341): a slider chooses how many of the item to use while the reach
// preview shows what the target would make of that many. OK writes the
// count back into the list; return takes the item out of the materials.
class UnitMixItemSelectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 2341;
    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int OK_TAG = 1;
    static constexpr int RETURN_TAG = 2;
    static constexpr int SLIDER_TAG = 4;
    static constexpr int PLUS_TAG = 5;
    static constexpr int MINUS_TAG = 6;
    static constexpr int EDIT_TAG = 7;
    static constexpr int MASK_ALPHA = 180;
    static constexpr int POSSESSION_SHOWN_MAX = 999;
    // The explanation is drawn smaller from this many bytes of text.
    static constexpr size_t LONG_DESC_BYTES = 100;
    static constexpr int LONG_DESC_FONT_SIZE = 16;
    static constexpr const char* LAYOUT = "layout/unit/UnitMixItemNumSelect.csv";
    static constexpr const char* MASK_NAME = "mix_item_mask";
    static constexpr const char* DESC_FONT = "HiraKakuProN-W6";

    UnitMixItemSelectScene();
    ~UnitMixItemSelectScene() override;

    void initParam(MixMaterialSelectBaseScene* scene, int baseLayer, UserItemInfo* item, int startValue,
                   int stepValue, int maxValue, int possessionCount);

    // "999+" above 999.
    static std::string possessionText(int count);
    // The explanation's font size: the control's below 100 bytes, else 16.
    static int descFontSize(const std::string& text, int controlSize);

    // The preview for the slider's value.
    void updateMixInfo();
    void touchOk();
    void touchReturn();

    // --- GameScene
    bool isCheckConnectResult() const override { return false; }
    void downloadMstFiles() override {}
    void loadMstFiles() override {}
    void loadFiles() override;
    void setLayoutControl(LayoutControl* control) override;
    void initialize() override;
    void initSubHeader() override {}
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;

    // --- state, also for tests
    int getBaseLayer() const { return _maskLayer - 1; }
    int getMaskLayer() const { return _maskLayer; }
    int getWindowLayer() const { return _windowLayer; }
    int getContentLayer() const { return _contentLayer; }
    int getEditLayer() const { return _editLayer; }
    int getStartValue() const { return _startValue; }
    int getStepValue() const { return _stepValue; }
    int getMaxValue() const { return _maxValue; }
    int getPossessionCount() const { return _possessionCount; }
    UserItemInfo* getItem() const { return _item.get(); }
    Slider* getSlider() const { return _slider.get(); }
    MixReachInfo* getReachInfo() const { return _reachInfo.get(); }
    DrawMixReach* getReachView() const { return _reachView.get(); }
    int getSliderValue() const;

private:
    void drawControl(LayoutControl* control);
    void drawSlider(float x, float y);
    // The slider took a touch: the preview follows.
    void afterSlider(bool taken);

    MixMaterialSelectBaseScene* _materialScene = nullptr;  // the opener, which outlives the popup
    engine::RefPtr<UserItemInfo> _item;
    int _maskLayer = 0;
    int _windowLayer = 0;
    int _contentLayer = 0;
    int _editLayer = 0;
    int _startValue = 1;
    int _stepValue = 1;
    int _maxValue = 0;
    int _possessionCount = 0;
    engine::RefPtr<Slider> _slider;
    engine::RefPtr<MixReachInfo> _reachInfo;
    engine::RefPtr<DrawMixReach> _reachView;
    int _shownValue = -1;
    bool _closing = false;
};
