#include "scene/XqbListScene.h"

#include <cstdlib>

#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "common/CommonUtils.h"
#include "ui/GameSprite.h"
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
    _members.clear();
    const int listLayer = _baseLayer + 1;
    constexpr float kThumb = 100, kThumbGap = 10, kLeft = 40, kNameHeight = 44;
    for (size_t i = 0; i < _infoList.size(); ++i) {
        const XQBMst* combo = _infoList[i].get();
        const float y = ROW_TOP + static_cast<float>(i) * ROW_PITCH;
        GraphicUtils::drawString(listLayer, combo->getXqbName(), kLeft, y, 560, 40, engine::Color3B(255, 255, 255), 4,
                                 26, 0, false, true, 10);
        int slot = 0;
        for (const std::string& entry : combo->getActiveCondUnitID()) {
            const std::vector<std::string> parts = CommonUtils::split(entry, ":");
            if (parts.size() < 2) continue;
            const int kind = std::atoi(parts[0].c_str());
            const int id = std::atoi(parts[1].c_str());
            if (kind != UNIT_KIND && kind != ARMS_KIND) continue;
            const std::string name = "member_" + std::to_string(slot);
            const std::string key = "xqb_" + std::to_string(i) + "_" + name;
            const float x = kLeft + static_cast<float>(slot) * (kThumb + kThumbGap);
            GraphicUtils::SpriteList sprites;
            bool enabled = false;
            if (kind == UNIT_KIND) {
                const UnitMst* unit = UnitMstList::shared()->getObject(id);
                enabled = isUnitThumEnable(name, unit);
                sprites = GraphicUtils::drawUnitThumbnail(this, listLayer, 10, x, y + kNameHeight, kThumb, kThumb, 0, key,
                                                          unit, 0);
            } else {
                const ArmsMst* arms = ArmsMstList::shared()->getObject(id);
                enabled = isArmsThumEnable(name, arms);
                sprites = GraphicUtils::drawArmsThumbnail(this, listLayer, 10, x, y + kNameHeight, kThumb, kThumb, 0, key,
                                                          arms);
            }
            // A member the player lacks shows greyed out.
            if (!enabled)
                for (GameSprite* sprite : sprites)
                    if (sprite) sprite->setGrayScale();
            _members.push_back({static_cast<int>(i), kind, id, enabled});
            ++slot;
        }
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
