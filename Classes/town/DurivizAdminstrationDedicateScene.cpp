#include "town/DurivizAdminstrationDedicateScene.h"

#include "lib/cri/FileManager.h"
#include "master/LibraryMst.h"
#include "rules/GameUtils.h"
#include "town/DurivizAchievementCommon.h"
#include "ui/HomeBgView.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

struct ButtonRow {
    const char* control;
    const char* label;
};
constexpr ButtonRow kButtons[] = {
    {"btn_1", "btn_large_label_zod_delivery.png"},
    {"btn_2", "btn_large_label_unit_delivery.png"},
    {"btn_3", "btn_large_label_sphere_delivery.png"},
};

}  // namespace

// Scenes autorelease themselves when built.
DurivizAdminstrationDedicateScene::DurivizAdminstrationDedicateScene() {
    setName("DurivizAdminstrationDedicateScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

DurivizAdminstrationDedicateScene::~DurivizAdminstrationDedicateScene() = default;

void DurivizAdminstrationDedicateScene::touchButton1() {
    playOkSe();
    changeScene(ZOD_SCENE_ID);
}

void DurivizAdminstrationDedicateScene::touchButton2() {
    playOkSe();
    changeScene(UNIT_SCENE_ID);
}

void DurivizAdminstrationDedicateScene::touchButton3() {
    playOkSe();
    changeScene(SPHERE_SCENE_ID);
}

void DurivizAdminstrationDedicateScene::initialize() {
    clearWorkLayer();
    for (const char* group : {"event", "area", "effectSS"}) GameUtils::groupBindCpk(group);
    GameUtils::groupBindWait();
    FileManager::shared()->loadSpriteFrames("menu.plist", "menu.png");
    FileManager::shared()->loadSpriteFrames("admin.plist", "admin.png");
    FileManager::shared()->loadSpriteFrames("colorlabel.plist", "colorlabel.png");
    _navi = NaviCharaMstList::shared()->getMstByScene(SCENE_ID);
    loadLayout(LAYOUT, 0, 0);
    HomeBgView::SetupBGToLayerWithNaviCharaMst(BG_LAYER, _navi.get());
}

void DurivizAdminstrationDedicateScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    const float x = static_cast<float>(static_cast<int>(control->rect.origin.x));
    const float y = static_cast<float>(static_cast<int>(control->rect.origin.y));
    const std::string& name = control->name;
    if (name == "navi_image") {
        // This menu's pictures take no y offset.
        _pictures = MenuNaviParts::drawNaviImage(_navi.get(), x, y, false);
        return;
    }
    if (name == "balloon") {
        _balloon = MenuNaviParts::drawBalloon(_navi.get());
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const ButtonRow& row = kButtons[i];
        if (name != row.control) continue;
        _buttons[i] = SpriteButton::createWithSpriteFrameName(
            UI_LAYER, x, y, "btn_large1.png", row.label, "btn_large2.png", row.label, 0, [this, i] {
                if (i == 0) touchButton1();
                else if (i == 1) touchButton2();
                else touchButton3();
            });
        return;
    }
}

void DurivizAdminstrationDedicateScene::initSubHeader() {
    setSubHeaderUp(getText("DURIVIZ_ACHIEVEMENT_DEDICATE_SUB_HEADER"));
    DurivizAchievementCommon::drawAchievePointReadout();
}

void DurivizAdminstrationDedicateScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

bool DurivizAdminstrationDedicateScene::touchBackPressed() {
    playCancelSe();
    changeScene(BACK_SCENE_ID);
    return true;
}
