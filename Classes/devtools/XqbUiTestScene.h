#pragma once
#include "base/Ref.h"
#include "battle/view/XqbGauge.h"
#include "scene/GameSceneGen.h"

// The party-combo gauge test: "加算" and "減算" held move the value by one
// whole gauge a frame, without bound; "リセット" returns it to 0.
// The battle gauge holds its own value to 0..100 when drawn, so the
// screen keeps the unbounded value and hands the gauge its drawn part.
class XqbUiTestScene : public GameSceneGen {
public:
    static constexpr int WORK_LAYER = 2;
    static constexpr int HOME_ID = 1000;
    enum Tag { TAG_RESET = 1, TAG_ADD = 2, TAG_SUB = 3, TAG_BACK = 4 };

    void onSceneVisible() override;
    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override {}
    void loadFiles() override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void updateEvent() override;

    void updateString();
    float getChange() const { return _change; }
    float getValue() const { return _value; }
    XqbGauge* getGauge() const { return _gauge.get(); }
    // "<value x 100, cut toward zero>%".
    static std::string valueText(float value);

protected:
    void onInitialize() override;

private:
    void redraw();

    float _change = 0;
    float _value = 0;
    engine::RefPtr<XqbGauge> _gauge;
};
