#include "battle/view/BattleUtils.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "nodes/Sprite.h"
#include "texture/Texture2D.h"

bool BattleUtils::getStateIconRect(int index, float sheetWidth, engine::Rect& out) {
    if (index < 0) return false;
    const int perRow = std::max(1, static_cast<int>(sheetWidth) / STATE_ICON_SIZE);
    out = engine::Rect(static_cast<float>(index % perRow * STATE_ICON_SIZE),
                       static_cast<float>(index / perRow * STATE_ICON_SIZE), STATE_ICON_SIZE, STATE_ICON_SIZE);
    return true;
}

engine::Sprite* BattleUtils::getBadStateIcon(int id) {
    // An id outside the table would make a negative cell.
    if (id < 1 || id > 19) return nullptr;
    engine::Texture2D* sheet = CommonUtils::getTextureForResourceCpk(BAD_STATE_ICON_SHEET);
    engine::Rect cell;
    if (!sheet || !getStateIconRect(id - 1, sheet->getContentSize().width, cell)) return nullptr;
    engine::Sprite* icon = engine::Sprite::createWithTexture(sheet, cell);
    if (icon) icon->setVisible(false);
    return icon;
}
