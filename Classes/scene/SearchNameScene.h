#pragma once
#include <string>

#include "scene/GameScene.h"

class SearchNameView;

// Hosts the name search view over a list screen: the screen's sub-header is
// masked and its layers up to the base layer take no touches while it
// shows. A search pops it (the list screen takes the text from the same
// event); back pops it too.
class SearchNameScene : public GameScene {
public:
    SearchNameScene() : GameScene(LayerManager::LAYER_SUB_HEADER) { setName("SearchNameScene"); }

    void setParams(GameScene* parent, int baseLayer, const std::string& text);
    int getLayerID(int n) const { return _baseLayer + n; }
    SearchNameView* getView() const { return _view; }

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool touchBackPressed() override;
    void updateEvent() override {}
    void initSubHeader() override {}
    void onTouchAndroidBackKey() override;
    bool isCheckConnectResult() const override { return false; }

private:
    int _baseLayer = 0;
    GameScene* _parent = nullptr;  // not owned: it stays below this dialog
    std::string _text;
    SearchNameView* _view = nullptr;  // a child of this scene
    bool _closing = false;
};
