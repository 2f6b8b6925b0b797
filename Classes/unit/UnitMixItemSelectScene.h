#pragma once
#include "base/Ref.h"
#include "rules/MixReachInfo.h"
#include "scene/GameScene.h"

class MixMaterialSelectBaseScene;
class UserItemInfo;

// The count popup of a reinforcement item in a fusion material list (scene
// id 2341): how many of the item to use.
// Least form: it closes at once and reports its start value back; not yet
// the window, the slider and the reach preview.
class UnitMixItemSelectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 2341;
    static constexpr int TOP_WORK_LAYER = 71;

    UnitMixItemSelectScene();
    ~UnitMixItemSelectScene() override;

    void initParam(MixMaterialSelectBaseScene* scene, int baseLayer, UserItemInfo* item, int startValue,
                   int stepValue, int maxValue, int possessionCount);

    void initialize() override;
    bool isCheckConnectResult() const override { return false; }

    int getBaseLayer() const { return _maskLayer - 1; }
    int getStartValue() const { return _startValue; }
    int getStepValue() const { return _stepValue; }
    int getMaxValue() const { return _maxValue; }
    int getPossessionCount() const { return _possessionCount; }
    UserItemInfo* getItem() const { return _item.get(); }

private:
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
    engine::RefPtr<MixReachInfo> _reachInfo;
};
