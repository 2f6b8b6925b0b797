#include "scene/XqbListScene.h"

#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"

// Scenes autorelease themselves when built.
XqbListScene::XqbListScene(int sceneId) : GameScene(LayerManager::LAYER_SUB_HEADER) {
    setMySceneID(sceneId);
    setBackSceneID(BACK_SCENE_ID);
    setUseLayer(2);
}

XqbListScene::~XqbListScene() = default;

void XqbListScene::setUseLayer(int layer) { _baseLayer = layer; }

void XqbListScene::createInfoList() { resetInfoList(); }

bool XqbListScene::isUnitThumEnable(const std::string&, const UnitMst* unit) const { return unit != nullptr; }

bool XqbListScene::isArmsThumEnable(const std::string&, const ArmsMst* arms) const { return arms != nullptr; }

void XqbListScene::resetInfoList() {
    _infoList.clear();
    clearLayer(_baseLayer);
}

void XqbListScene::addInfo(XQBMst* combo) {
    if (combo) _infoList.emplace_back(combo);
}

void XqbListScene::initialize() {
    clearWorkLayer();
    createInfoList();
    const int listLayer = _baseLayer + 1;
    for (size_t i = 0; i < _infoList.size(); ++i) {
        const float y = ROW_TOP + static_cast<float>(i) * ROW_PITCH;
        GraphicUtils::drawString(listLayer, _infoList[i]->getXqbName(), 40, y, 560, 40, engine::Color3B(255, 255, 255),
                                 4, 26, 0, false, true, 10);
    }
}

void XqbListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // The screens below stay as they are, out of reach, under this list.
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _baseLayer - 1, false);
    setLayerVisible(LayerManager::LAYER_WORK_FIRST, _baseLayer - 1, false);
    setLayerActive(_baseLayer, getTopLayer(), true);
    setLayerVisible(_baseLayer, getTopLayer(), true);
}

bool XqbListScene::touchBackPressed() {
    playCancelSe();
    popScene();
    return true;
}

XqbUnitListScene::XqbUnitListScene() : XqbListScene(SCENE_ID) { setName("XqbUnitListScene"); }

XqbArmsListScene::XqbArmsListScene() : XqbListScene(SCENE_ID) { setName("XqbArmsListScene"); }
