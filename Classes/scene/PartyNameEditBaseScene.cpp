/*
 * Builds, runs and tears down a text-entry dialog on a block of layers that the caller picks. The
 * layer numbers must be set through setLayer() before initialize(), which loads the layout and
 * sets the mask. setLayoutControl() then turns the layout entries it knows by name into window,
 * caption, edit box and buttons. Both buttons and the back key end in the derived class's hooks,
 * which receive the field's current text. Becoming visible makes the layers underneath inactive,
 * and becoming invisible makes them active again.
 */
#include "scene/PartyNameEditBaseScene.h"

#include "constants/ColorPalette.h"
#include "ui/LayerManager.h"
#include "ui/CEditBox.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/GraphicUtils.h"
#include "ui/SystemWindow.h"

using namespace engine;

namespace {

// Used when the layout gives an id of 0 or below: id 30 draws the caption at size 30, id 0 at 26.
constexpr int kDefaultCaptionSize = 26;
const Color3B kBlack(0, 0, 0);

}  // namespace

PartyNameEditBaseScene::PartyNameEditBaseScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {
    setName("PartyNameEditBaseScene");
}

// Defined here because the unique_ptr needs the complete CEditBox to delete it, and the header
// only declares that class.
PartyNameEditBaseScene::~PartyNameEditBaseScene() = default;

// The numbers stay 0 until this runs. With base 10 the window is drawn on 12, the field on 13, and
// the clears run from 11 to 15.
void PartyNameEditBaseScene::setLayer(int base) {
    _maskLayer = base + 1;
    _windowLayer = base + 2;
    _fieldLayer = base + 3;
    _fourthLayer = base + 4;
    _lastLayer = base + 5;
}

void PartyNameEditBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Only the first call clears the layers; a repeat would wipe whatever the dialog has drawn on
    // them since.
    if (_visibleOnce) return;
    _visibleOnce = true;
    clearLayer(_maskLayer, _lastLayer);
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _maskLayer, false);
}

void PartyNameEditBaseScene::initialize() {
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    loadLayout(LAYOUT, 0, 0);
    setMask(_windowLayer, 180);
}

// Takes one layout entry per call; a null control or an unknown name changes nothing.
void PartyNameEditBaseScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    const int x = static_cast<int>(control->rect.origin.x);
    const int y = static_cast<int>(control->rect.origin.y);
    const int w = static_cast<int>(control->rect.size.width);
    const int h = static_cast<int>(control->rect.size.height);
    const std::string& name = control->name;
    if (name == "party_name_edit_window") {
        GraphicUtils::drawSystemWindow(_windowLayer, static_cast<float>(x), static_cast<float>(y),
                                       static_cast<float>(w), static_cast<float>(h), false);
    } else if (name == "edit_text") {
        // The layout gives a text control's font size in its id.
        const int size = control->id > 0 ? control->id : kDefaultCaptionSize;
        if (StringLabel* caption = StringLabel::set(_windowLayer, getCaptionText(), static_cast<float>(x),
                                                    static_cast<float>(y), COLOR_WHITE, 1, size))
            caption->enableShadow();
    } else if (name == "edit_area") {
        // A second "edit_area" entry would destroy the earlier box and replace it.
        _field = std::make_unique<CEditBox>();
        _field->init(24, getMaxLength(), Size(static_cast<float>(w), static_cast<float>(h)),
                     Vec2(static_cast<float>(x), static_cast<float>(y)), getLayer(_fieldLayer), std::string(), false,
                     FIELD_FONT, 1, kBlack);
        _field->setAlignment(1);
        // The derived class is asked for its text at this point, so its data (the deck, in
        // PartyNameEditScene) must be set before the layout loads.
        _field->setText(getDefaultText());
        _field->setBoxLabelDimensions(Size(static_cast<float>(w), static_cast<float>(h)));
    } else if (name == "ok_btn") {
        // The handler holds a bare this, so the button must not outlive the scene.
        SpriteButton::createLargeBtnWithSpriteFrameName(_windowLayer, static_cast<float>(x), static_cast<float>(y),
                                                        "btn_middle_label_ok.png", "btn_middle_label_ok.png",
                                                        [this] { pressOk(); }, 0);
    } else if (name == "back_btn") {
        SpriteButton::createLargeBtnWithSpriteFrameName(_windowLayer, static_cast<float>(x), static_cast<float>(y),
                                                        "btn_middle_label_return.png", "btn_middle_label_return.png",
                                                        [this] { pressBack(); }, 0);
    }
}

void PartyNameEditBaseScene::pressOk() {
    playOkSe();
    // Before the field exists, a press only plays the sound.
    if (_field) onTouchedOkButton(_field->getText());
}

void PartyNameEditBaseScene::pressBack() {
    playCancelSe();
    if (_field) onTouchedCancelButton(_field->getText());
}

// Same result as the back button but without its sound, and true even when there is no field.
bool PartyNameEditBaseScene::touchBackPressed() {
    if (_field) onTouchedCancelButton(_field->getText());
    return true;
}

void PartyNameEditBaseScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // The CEditBox object itself stays in _field, so getTextField() does not turn null here.
    clearLayer(_maskLayer, _lastLayer);
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _maskLayer, true);
}
