#pragma once
#include "scene/GameScene.h"

class LayoutControl;
class UnitMst;

// The base of the library's detail pages. The four statics carry the page
// choices from one page to the next; only initStaticStatus() resets them.
class UnitDictBaseScene : public GameScene {
public:
    static int unitId;
    static int unitDescriptionTab;
    static int wordType;
    static int motionType;

    static constexpr int DICT_LAYER = 71;

    explicit UnitDictBaseScene(int ignored = 0);

    // Zeroes the four statics: each visit to the library starts afresh.
    static void initStaticStatus();

    virtual void setUseLayer(int layer) { _useLayer = layer; }
    virtual void initOnBack() {}

    int getUseLayer() const { return _useLayer; }
    void setFadeBack(bool on) { _fadeBack = on; }
    bool isFadeBack() const { return _fadeBack; }

    // Pops the page, faded when the fade-back flag is set, else sliding.
    bool backSceneInUnitDict();

    void setParam(UnitMst*, bool, int) {}
    void setLayerID() {}

    // --- GameScene
    void initialize() override {}
    void onSceneInvisible() override {}
    void updateEvent() override {}
    void initConnect() override {}
    void downloadFiles() override {}
    void loadFiles() override {}
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override;
    bool touchBackPressed() override;
    bool isCheckConnectResult() const override { return false; }
    void onTouchesBegan(const std::vector<engine::Touch*>&, engine::Event*) override {}
    void onTouchesMoved(const std::vector<engine::Touch*>&, engine::Event*) override {}
    void onTouchesEnded(const std::vector<engine::Touch*>&, engine::Event*) override {}
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) override {
        onTouchesEnded(touches, event);
    }

private:
    int _useLayer = 2;
    bool _fadeBack = false;
};
