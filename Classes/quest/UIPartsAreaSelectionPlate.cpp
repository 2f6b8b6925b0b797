/*
 * Draws an area's plate from one recorded rectangle: the area's first banner picture at that
 * rectangle's size, then a looping badge chosen by the area's clear state. Create stores the area
 * and records the layouts but places nothing; the caller runs BuildUI afterwards. The constructor
 * registers the badge packages first, so they are in the animation list by the time BuildUI asks
 * for a player.
 */
#include "quest/UIPartsAreaSelectionPlate.h"

#include "common/CommonUtils.h"
#include "constants/FeatureConstants.h"
#include "master/AreaMst.h"
#include "quest/MissionUtils.h"

using namespace engine;

void quest_parts::registerPlateAnimePackages() {
    SSAnimeList* list = SSAnimeList::shared();
    for (const std::string& package : PLATE_ANIME_PACKAGES) list->addResource(FilePath(package));
}

UIPartsAreaSelectionPlate::UIPartsAreaSelectionPlate() { quest_parts::registerPlateAnimePackages(); }

UIPartsAreaSelectionPlate* UIPartsAreaSelectionPlate::Create(UICacheOwner* scene, AreaMst* area) {
    return createPart(scene, [area](UIPartsAreaSelectionPlate* part) { part->_area = area; });
}

void UIPartsAreaSelectionPlate::MakeNeedLayoutMap(UICacheOwner* scene) {
    recordLayouts(scene, quest_parts::AREA_SELECTION_PLATE_CONTROLS);
}

void UIPartsAreaSelectionPlate::BuildUI() {
    const LayoutCache* base = needLayout("plate_base", "the area plate");
    if (!base) return;
    // Set before placeAt, which turns the layout's y into node space from this height: y 10 on a
    // plate 200 high becomes 190.
    setContentSize(base->rect.size);
    const std::string name = _area ? _area->getBannerImg(0) : std::string();
    Texture2D* texture = name.empty() ? nullptr : CommonUtils::getTextureForCpk(name);
    if (GameSprite* picture = GameSprite::initWithSize(texture, base->rect.size.width, base->rect.size.height)) {
        picture->setName(name);
        if (placeAt(this, picture, "plate_base", 0)) _picture = picture;
    }
    switch (MissionUtils::GetClearStateOfAreaMst(_area.get())) {
    case MissionUtils::CLEAR_STATE_NEXT:
        playLoopAnime(this, "next", "next/anime", Vec2(NEXT_X, NEXT_Y));
        break;
    case MissionUtils::CLEAR_STATE_NEW:
        playLoopAnime(this, "common", "new/anime", Vec2(NEW_X, NEW_Y));
        break;
    default:
        break;  // cleared and complete areas carry no badge
    }
}
