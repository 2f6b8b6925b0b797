/*
 * Lays the readout out from right to left: the balance is drawn first because its measured width
 * decides where the picture goes, and the picture's place then decides where the label goes. A
 * part that could not be made leaves its pointer null, and the others are still drawn.
 */
#include "scene/AchievePointReadout.h"

#include <string>

#include "player/UserPointInfo.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"

using namespace engine;

AchievePointReadout AchievePointReadout::draw(float right) {
    AchievePointReadout out;
    const std::string balance = std::to_string(UserPointInfoList::shared()->getAchievePoint());
    out.balance = GraphicUtils::drawString(LAYER, balance, right - BOX_W, BOX_Y, BOX_W, BOX_H, Color3B(255, 255, 255),
                                           9, 18, 0, true, true, 0);
    out.textWidth = out.balance ? static_cast<float>(out.balance->getStringWidth()) : 0;
    LayerManager* layers = LayerManager::getInstance();
    // With right 430 and a text 40 wide this gives 387; the picture then takes 16 and starts at
    // 371. Without a picture the label moves up against the text.
    float pictureX = right - out.textWidth - GAP;
    if (GameSprite* picture = GameSprite::createWithSpriteFrameName("achievement_p_thum.png")) {
        const Size size = picture->getContentSize();
        if (size.width > 0 && size.height > 0) picture->setScale(PICTURE / size.width, PICTURE / size.height);
        picture->setAnchorPoint(Vec2(0, 1));
        pictureX -= PICTURE;
        layers->addSprite(LAYER, picture, pictureX, BOX_Y, 0);
        out.picture = picture;
    }
    if (GameSprite* label = GameSprite::createWithSpriteFrameName("c_label_orange17_achievement_pt.png")) {
        label->setAnchorPoint(Vec2(0, 1));
        layers->addSprite(LAYER, label, pictureX - label->getContentSize().width - GAP, LABEL_Y, 0);
        out.label = label;
    }
    return out;
}
