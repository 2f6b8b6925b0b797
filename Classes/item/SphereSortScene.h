#pragma once
#include <string>

#include "scene/GameScene.h"

// The sort and filter page of the sphere lists, pushed over a list on the
// layers after firstLayer to endLayer; its settings are SphereSortInfo's for
// the opener's scene id.
// Least form: it keeps its parameters and pops on back; it draws no sort
// keys or filters yet and saves nothing.
class SphereSortScene : public GameScene {
public:
    SphereSortScene();

    void setParam(int firstLayer, int endLayer, int sceneId);
    void setSubheaderString(const std::string& text) { _subHeaderText = text; }

    int getFirstLayer() const { return _firstLayer; }
    int getEndLayer() const { return _endLayer; }
    int getTargetSceneID() const { return _targetSceneId; }
    const std::string& getSubheaderString() const { return _subHeaderText; }

    void initSubHeader() override {}
    bool touchBackPressed() override;
    bool isCheckConnectResult() const override { return false; }

private:
    int _firstLayer = 0;
    int _endLayer = 0;
    int _targetSceneId = 0;
    std::string _subHeaderText;
};
