// The dot views' creators that build their figures: the figure builders
// stand on the battle floor, and every caller of these is a screen above it.
#include "lib/anime/EdgeAnime.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "player/UserSummonerInfo.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitDotView.h"

using namespace engine;

// A null unit still gives a view: init then receives a null figure instead of the lookup being
// made on a missing record.
UnitDotView* UnitDotView::create(int layer, const Rect& rect, const UnitMst* unit, float scale, bool flipX) {
    auto* view = new UnitDotView();
    EdgeAnime* anime = unit ? GameUtils::getUnitAnime(layer, unit->getUnitID()) : nullptr;
    return autoreleasedIf(view, view->init(layer, rect, anime, scale, flipX));
}

SummonerDotView* SummonerDotView::create(int layer, const Rect& rect, const ArmsImageMst* image, float scale,
                                         bool flipX) {
    auto* view = new SummonerDotView();
    return autoreleasedIf(view, view->init(layer, rect, image, scale, flipX));
}

// Turns the arms image into a figure and leaves the rest to the common init, so a null image
// reaches it as a null figure, as with units.
bool SummonerDotView::init(int layer, const Rect& rect, const ArmsImageMst* image, float scale, bool flipX) {
    EdgeAnime* anime = image ? GameUtils::getSummonerAnime(layer, image) : nullptr;
    return CommonDotView::init(layer, rect, anime, scale, flipX);
}

// The object returned is a plain SummonerDotView, always at DOT_SCALE and never flipped; only the
// choice of image depends on the summoner and arms.
SummonerDotView* UserSummonerDotView::create(int layer, const Rect& rect, UserSummonerInfo* summoner,
                                             UserArmsInfo* arms) {
    return SummonerDotView::create(layer, rect, SummonerUnitUtils::getArmsImageMst(summoner, arms), DOT_SCALE, false);
}

namespace {

EvoDotViewInfo* filled(EvoDotViewInfo* info, EdgeAnime* anime, int element, int rare, const std::string& name) {
    info->setEdgeAnime(anime);
    info->setElement(element);
    info->setRare(rare);
    info->setName(name);
    return info;
}

}  // namespace

EvoDotViewInfo* EvoDotViewInfo::create(const UnitMst* unit) {
    auto* info = new EvoDotViewInfo();
    info->autorelease();
    // A missing unit yields an info with nothing filled in, not null, so callers get an object
    // either way.
    if (!unit) return info;
    return filled(info, GameUtils::getUnitAnime(0, unit->getUnitID()), unit->getElement(), unit->getRare(),
                  unit->getUnitName());
}

// Resolves the player's unit to its master record first. The conditional has the type of a UnitMst
// pointer, so this calls the overload above, which also handles null.
EvoDotViewInfo* EvoDotViewInfo::create(const UserUnitInfo* unit) {
    return create(unit ? UnitMstList::shared()->getObject(unit->getUnitID()) : nullptr);
}

EvoDotViewInfo* EvoDotViewInfo::create(UserSummonerInfo* summoner, const ArmsMst* arms) {
    auto* info = new EvoDotViewInfo();
    info->autorelease();
    // Only the arms decide whether the info is filled; the summoner is passed on to the image
    // lookup unchecked.
    if (!arms) return info;
    return filled(info, GameUtils::getSummonerAnime(0, SummonerUnitUtils::getArmsImageMst(summoner, arms)),
                  arms->getElement(), arms->getRare(), arms->getName());
}

