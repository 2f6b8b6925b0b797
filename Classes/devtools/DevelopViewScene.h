#pragma once
#include <functional>
#include <string>

#include "scene/GameScene.h"

// A development screen: binds and loads the resources several screens use,
// then pushes the party-combo catalogue list of one unit over itself.
// The catalogue lives in another directory; the launch installs its maker.
class DevelopViewScene : public GameScene {
public:
    static constexpr int CATALOGUE_LAYER = 11;
    static constexpr int CATALOGUE_UNIT = 1001312;

    using CatalogueMaker = std::function<GameScene*(int layer, int unitId)>;
    static void setCatalogueMaker(CatalogueMaker maker);

    void initConnect() override {}
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void loadFiles() override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void updateEvent() override {}

    const std::string& getText() const { return _text; }

private:
    std::string _text;
};
