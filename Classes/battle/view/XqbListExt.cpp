/*
 * Creates the list options and draws their catalogue notice; set the unit ID before drawing, since
 * the notice depends on it.
 */
#include "battle/view/XqbListExt.h"

#include <string>

#include "rules/UnitUtils.h"
#include "scene/GameScene.h"
#include "ui/GraphicUtils.h"
#include "ui/StringLabelList.h"

namespace {
constexpr engine::Color3B kNoticeColour{255, 255, 0};
constexpr int kNoticeFontSize = 16;
constexpr int kNoticeAlign = 1;
}  // namespace

XqbListExt* XqbListExt::create() {
    auto* ext = new XqbListExt();
    ext->autorelease();
    return ext;
}

void XqbListExt::drawCatalog(int layer, float x, float y, const XQBMst* combo, int z) const {
    // A unit in the combo still goes through drawString, with an empty text, so both cases share
    // the label handling below.
    const std::string text = UnitUtils::isXqbUnit(combo, _unitID) ? std::string() : GameScene::getText("SUMMONS_XQB_NOTICE");
    StringLabelList* label =
        GraphicUtils::drawString(layer, text, x - 8, y + 8, kNoticeColour, kNoticeAlign, kNoticeFontSize, 0, true);
    if (label) label->setLocalZOrder(z);
}
