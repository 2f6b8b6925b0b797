/*
 * Turns the rows of one button table into sprite buttons as layout controls arrive, and carries
 * out a row's action when its button is tapped. setLayoutControl pairs a control with a row by
 * name and binds the tap to press, which changes the scene, opens a URL record or asks for
 * confirmation. _leaving is shared by press, confirmAnswerYes and touchBackPressed: it is set
 * before a scene change, and nothing here clears it, so later input cannot start a second change.
 */
#include "home/MenuTopScene.h"

#include "base/Log.h"
#include "master/SystemMst.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

namespace {

const char* const kTag = "MenuTopScene";
const char* const kPlate = "btn_square_large1.png";
const char* const kPressedPlate = "btn_square_large2.png";

// Wrapped as functions so the table can hold pointers to them: the record is fetched at the tap,
// not when the table is built.
UrlMst* helpRecord() { return UrlMstList::shared()->getHelp(); }
UrlMst* creditRecord() { return UrlMstList::shared()->getCredeit(); }
UrlMst* supportRecord() { return UrlMstList::shared()->getSupport(); }

}  // namespace

const std::vector<MenuTopScene::Button>& MenuTopScene::buttons() {
    // Built once on first use and never changed, so the row addresses that the button callbacks
    // keep stay valid.
    static const std::vector<Button> rows = {
        {"btn1_1", "btn_square_large_label_playerinfo.png", kPlate, Action::SCENE, 7100, nullptr},
        {"btn1_2", "btn_square_large_label_capture.png", kPlate, Action::SCENE, 7200, nullptr},
        {"btn1_3", "btn_square_large_label_setup.png", kPlate, Action::SCENE, 7500, nullptr},
        {"btn2_1", "btn_square_large_label_help.png", kPlate, Action::URL, 0, &helpRecord},
        {"btn2_2", "btn_square_large_label_credit.png", kPlate, Action::URL, 0, &creditRecord},
        {"btn2_3", "btn_square_large_label_account.png", kPlate, Action::SCENE, 7510, nullptr},
        {"btn3_1", "btn_square_large_label_title_back.png", kPlate, Action::TITLE_CONFIRM, 0, nullptr},
        {"btn3_2", "btn_square_large_label_contactus.png", "btn_square_large_red1.png", Action::URL, 0,
         &supportRecord},
    };
    return rows;
}

MenuTopScene::MenuTopScene() : GameScene(TOP_WORK_LAYER) {
    setName("MenuTopScene");
    setMySceneID(SCENE_ID);
}

void MenuTopScene::initSubHeader() {
    clearLayer(TOP_WORK_LAYER);
    setSubHeader(getText("MENU_TOP_TITLE"));
}

void MenuTopScene::initialize() {
    clearWorkLayer();
    setBaseLayer();
    loadLayout(LAYOUT_PATH);
}

void MenuTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    setLayerActive(LayerManager::LAYER_FOOTER, true);
}

void MenuTopScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    // Done for each control, including those that match no button row.
    setCacheLayout(control);
    for (const Button& row : buttons()) {
        if (control->name != row.control) continue;
        // The callback keeps this pointer into the static table, so it does not depend on the loop
        // variable after the loop ends.
        const Button* button = &row;
        SpriteButton* made = SpriteButton::createWithSpriteFrameName(
            BUTTON_LAYER, control->rect.origin.x, control->rect.origin.y, row.normalPlate, row.label, kPressedPlate,
            row.label, 0, [this, button] { press(*button); });
        // Only buttons really made are counted, so getButtonCount falls short when sprite frames
        // are missing.
        if (made) {
            ++_buttonCount;
        } else {
            ENGINE_LOGW(kTag, "no button frames for %s", row.control);
        }
    }
}

void MenuTopScene::press(const Button& button) {
    if (_leaving || isChangePending()) return;
    playOkSe();
    switch (button.action) {
    case Action::SCENE:
        // Set before changeScene so that a second tap stops at the guard above.
        _leaving = true;
        changeScene(button.sceneId);
        break;
    case Action::URL: {
        // Both a row without a record function and a function returning null end in the warning
        // below. _leaving is untouched, so the menu stays usable.
        const UrlMst* record = button.urlRecord ? button.urlRecord() : nullptr;
        if (!record) {
            ENGINE_LOGW(kTag, "%s: no URL record to open", button.control);
            return;
        }
        openUrlMst(record);
        break;
    }
    // _leaving is not set yet: answering no must leave the buttons working. A yes arrives in
    // confirmAnswerYes with this id.
    case Action::TITLE_CONFIRM:
        changeConfirmScene(CONFIRM_BACK_TO_TITLE, getText("MENU_CONFIRM_BACK_TO_TITLE_TEXT"));
        break;
    }
}

void MenuTopScene::confirmAnswerYes(int id) {
    if (id != CONFIRM_BACK_TO_TITLE || _leaving) return;
    playOkSe();
    _leaving = true;
    // Undoes the slide flags set in onSceneVisible, before the change to the title starts.
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    changeScene(TITLE_SCENE_ID);
}

bool MenuTopScene::touchBackPressed() {
    // A press during a running change is ignored but still returns true, as a handled one does.
    if (_leaving || isChangePending()) return true;
    _leaving = true;
    playCancelSe();
    changeScene(HOME_SCENE_ID);
    return true;
}
