#include "account/AccountDialogParts.h"

#include <algorithm>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "scene/GameScene.h"
#include "texture/Texture2D.h"
#include "ui/CEditBox.h"
#include "ui/EditBox.h"
#include "ui/GameLayer.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace account_dialog {
namespace {
const char* kTag = "AccountDialog";
const Color3B kWhite(255, 255, 255);
const Color3B kBlack(0, 0, 0);
constexpr int kTitleSizeAdd = 2;
constexpr float kLabelInset = 10;
}  // namespace

int fontSize(const LayoutControl& control) { return control.id > 0 ? control.id : 24; }

void drawText(int layer, const LayoutControl& control, float dy, const std::string& text, int align, bool title) {
    GraphicUtils::drawString(layer, text, control.rect.origin.x, control.rect.origin.y + dy, control.rect.size.width,
                             control.rect.size.height, kWhite, align,
                             fontSize(control) + (title ? kTitleSizeAdd : 0), 0, true, true, 0);
}

void largeButton(int layer, const LayoutControl& control, float dy, int tag, const char* label) {
    SpriteButton::createLargeBtnWithSpriteFrameName(layer, control.rect.origin.x, control.rect.origin.y + dy, tag,
                                                    label, label, 0);
}

void largeButton(int layer, const LayoutControl& control, const char* label, std::function<void()> action) {
    SpriteButton::createLargeBtnWithSpriteFrameName(layer, control.rect.origin.x, control.rect.origin.y, label,
                                                    label, std::move(action), 0);
}

void systemWindow(int layer, const LayoutControl& control, float heightChange) {
    GraphicUtils::drawSystemWindow(layer, control.rect.origin.x, control.rect.origin.y, control.rect.size.width,
                                   control.rect.size.height + heightChange, true);
}

void threePieceFrame(int layer, const LayoutControl& control, float dy, const char* left, const char* right,
                     const char* centre) {
    Texture2D* l = CommonUtils::getTextureForResourceCpk(left);
    Texture2D* r = CommonUtils::getTextureForResourceCpk(right);
    Texture2D* c = CommonUtils::getTextureForResourceCpk(centre);
    if (!l || !r || !c) {
        ENGINE_LOGW(kTag, "a piece of the frame at \"%s\" is missing from the archives", control.name.c_str());
        return;
    }
    const float h = control.rect.size.height;
    auto widthAt = [h](Texture2D* t) {
        const Size size = t->getContentSize();
        return size.height > 0 ? size.width * h / size.height : 0.0f;
    };
    const float x = control.rect.origin.x;
    const float y = control.rect.origin.y + dy;
    const float lw = widthAt(l);
    const float rw = widthAt(r);
    const float cw = std::max(0.0f, control.rect.size.width - lw - rw);
    GraphicUtils::drawGameSprite(layer, l, x, y, lw, h, 0);
    GraphicUtils::drawGameSprite(layer, c, x + lw, y, cw, h, 0);
    GraphicUtils::drawGameSprite(layer, r, x + control.rect.size.width - rw, y, rw, h, 0);
}

void clearLayers(int first, int last) {
    if (LayerManager* layers = LayerManager::getInstance()) {
        for (int n = first; n <= last; ++n) layers->clear(n, true);
    }
}

std::unique_ptr<CEditBox> makeBox(GameScene* scene, const LayoutControl& control, int boxLayer, int maxLength,
                                  int inputMode, bool password, bool narrowLabel, int maskLayer) {
    auto box = std::make_unique<CEditBox>();
    box->init(fontSize(control), maxLength, control.rect.size, control.rect.origin, scene->getLayer(boxLayer),
              std::string(), false, BOX_FONT, inputMode, kBlack);
    box->setAlignment(1);
    if (narrowLabel)
        box->setBoxLabelDimensions(
            Size(std::max(0.0f, control.rect.size.width - kLabelInset), control.rect.size.height));
    if (password) box->setInputFlag(static_cast<int>(ui::EditBox::InputFlag::PASSWORD));
    box->onEditingBegan = [scene, maskLayer](ui::EditBox*) { scene->setMask(maskLayer, MASK_OPACITY); };
    box->onEditingEnded = [scene, maskLayer](ui::EditBox*) { scene->removeMask(maskLayer); };
    return box;
}

}  // namespace account_dialog
