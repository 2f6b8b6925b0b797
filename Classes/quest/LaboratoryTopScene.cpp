/*
 * Draws the laboratory's entrance: background, navigator and a column of banners, one for each
 * active area whose schedule is open and which has a picture. A tap stores the area as the last
 * dungeon and changes to the ranking mode or the mission list by display type. The orb label is
 * created empty while the banners are drawn; updateEvent then fills it and rewrites it when the
 * count changes.
 */
#include "quest/LaboratoryTopScene.h"

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "master/AreaMst.h"
#include "master/LibraryMst.h"
#include "player/ScheduleInfo.h"
#include "player/UserActionPointInfo.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "scene/MenuNaviParts.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/HomeBgView.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

constexpr const char* kTag = "LaboratoryTop";
constexpr int kBgmArea = 3;

GameSprite* bannerSprite(const std::string& name) {
    return GameSprite::createWithTexture(CommonUtils::getTextureForCpk(name));
}

}  // namespace

LaboratoryTopScene::LaboratoryTopScene() : GameScene(TOP_LAYER) {
    setName("LaboratoryTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

LaboratoryTopScene::~LaboratoryTopScene() = default;

// Examples: 3 of 5 gives plain "3/5", 5 of 5 colours the first 5 green, and 7 of 5 colours the 7
// orange. Only the count is coloured, never the maximum.
std::string LaboratoryTopScene::makeOrbText(int count, int max) {
    const std::string n = std::to_string(count);
    if (count == max) return "<color=0:255:0>" + n + "</color>/" + n;
    if (count > max) return "<color=255:165:0>" + n + "</color>/" + std::to_string(max);
    return n + "/" + std::to_string(max);
}

void LaboratoryTopScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeaderShort(getText("LABORATORY"));
}

void LaboratoryTopScene::initialize() {
    clearWorkLayer();
    for (const char* group : {"event", "area", "effectSS", "dungeon"}) GameUtils::groupBindCpk(group);
    // The banner pictures are read from these groups, so binding must finish before anything is
    // drawn.
    GameUtils::groupBindWait();
    loadSpriteFrame("menu.plist", "menu.png");
    loadLayout(LAYOUT);
    _navi = NaviCharaMstList::shared()->getMstByScene(SCENE_ID);
    HomeBgView::SetupBGToLayerWithNaviCharaMst(BASE_LAYER, _navi.get());
    drawNaviCharacter();
    drawBannerList();
}

void LaboratoryTopScene::drawNaviCharacter() {
    if (!_navi) return;
    MenuNaviParts::drawBalloon(_navi.get());
    if (const LayoutCache* image = getCacheLayout("navi_image"))
        MenuNaviParts::drawNaviImage(_navi.get(), static_cast<float>(static_cast<int>(image->rect.origin.x)),
                                     static_cast<float>(static_cast<int>(image->rect.origin.y)), true);
}

void LaboratoryTopScene::drawBannerList() {
    _banners.clear();
    _orbLabel = nullptr;
    // No real count equals -1, so the first update after a redraw writes the text even when the
    // player has 0 orbs.
    _shownOrbs = -1;
    const LayoutCache* btn = getCacheLayout("btn");
    const LayoutCache* margin = getCacheLayout("btn_margin");
    if (!btn || !margin) {
        ENGINE_LOGW(kTag, "the layout lacks \"btn\" or \"btn_margin\": no banners");
        return;
    }
    const LayoutCache* icon = getCacheLayout("btn_icon");
    const LayoutCache* points = getCacheLayout("btn_pt");
    LayerManager* layers = LayerManager::getInstance();
    // The row distance is cut to a whole number once: a height of 100.5 and a margin of 10.2 give
    // rows 110 apart.
    const int step = static_cast<int>(btn->rect.size.height + margin->rect.size.height);
    int offset = 0;
    for (AreaMst* area : AreaMstList::shared()->getActiveList(LABORATORY_AREA_TYPE, LABORATORY_PARENT_AREA)) {
        // Areas skipped here or for want of a picture do not advance the offset, so the banners
        // below move up and close the gap.
        if (!ScheduleInfoList::shared()->isOpenEnable(area->getScheduleID())) continue;
        const std::string picture = area->getBannerImg(0);
        if (picture.empty()) continue;
        const int areaId = area->getAreaID();
        const int dispType = area->getDispType();
        // The handler captures the two numbers by value and so does not depend on the area record
        // when the tap comes.
        SpriteButton* banner =
            SpriteButton::create(BANNER_LAYER, btn->rect.origin.x, btn->rect.origin.y + offset, bannerSprite(picture),
                                 bannerSprite(picture), [this, areaId, dispType] { onTouchBanner(areaId, dispType); });
        if (banner) _banners.push_back(banner);
        if (dispType == QUELHUN_DISP_TYPE) {
            const std::string second = area->getBannerImg(1);
            if (!second.empty() && icon) {
                if (GameSprite* sprite = bannerSprite(second)) {
                    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
                    layers->addSprite(BANNER_LAYER, sprite, icon->rect.origin.x, icon->rect.origin.y, 0);
                }
            }
            if (points)
                _orbLabel = GraphicUtils::drawString(BANNER_LAYER, "", points, Color3B(255, 255, 255), 1, 0, true, true);
        }
        offset += step;
    }
    ENGINE_LOGI(kTag, "%zu banner(s)%s", _banners.size(), _orbLabel ? ", the orb count on the Quelhun banner" : "");
}

// Runs on every updateEvent. It does nothing without a label, which exists only when a banner of
// display type 6 and the "btn_pt" entry were both found, or without the player's orb record.
void LaboratoryTopScene::updateQuelhunOrbNum() {
    if (!_orbLabel) return;
    UserActionPointInfoList* points = UserActionPointInfoList::shared();
    if (!points->getObject(UserActionPointInfoList::QUELHUN_ORB)) return;
    // The timer is advanced before the count is read, so an orb it yields shows in the same frame.
    points->decQuelhunOrbRestTimer();
    const int count = points->getQuelhunOrbNum();
    // The label is rebuilt only when the count differs from the one shown, not every frame.
    if (count == _shownOrbs) return;
    _orbLabel->changeString(makeOrbText(count, points->getMaxQuelhunOrbNum()));
    _shownOrbs = count;
}

void LaboratoryTopScene::onTouchBanner(int areaId, int dispType) {
    playOkSe();
    // Must come before the scene change, because LaboratoryMissionSelectScene reads this id in its
    // constructor to find its area.
    UserState::shared()->setLastDungeonID(areaId);
    changeScene(dispType == QUELHUN_DISP_TYPE ? QUELHUN_SCENE_ID : MISSION_LIST_SCENE_ID);
}

void LaboratoryTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    // Music starts only on the showing that precedes initialize; coming back to the initialised
    // scene does not request it again.
    if (isInitialized()) return;
    if (const AreaMst* area = AreaMstList::shared()->getObject(kBgmArea)) playBgm(area->getBgmID());
}
