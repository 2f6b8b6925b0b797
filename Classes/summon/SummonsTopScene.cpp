/*
 * Builds the summon top from the active page's details and sends a touched banner on to its shop
 * or gacha. A banner carries its index into _details, which comes back as text in the touch event
 * and is turned into a detail by touchShopBtn. The choice is then written to ShopUseInfo or
 * UserState before the scene changes, because the next screen is reached with little or nothing
 * passed to it directly. _details must therefore keep its order for as long as the banners drawn
 * from it can be touched.
 */
#include "summon/SummonsTopScene.h"

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "core/Event.h"
#include "lib/cri/SoundUtils.h"
#include "master/GachaMst.h"
#include "player/ShopInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "summon/SummonBannerView.h"
#include "summon/SummonSetListScene.h"
#include "summon/SummonsSelectListBaseScene.h"
#include "summon/SummonsSelectListScene.h"
#include "summon/SummonsUtils.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"

using namespace engine;

// Whole draws only, as the division drops the remainder: a balance of 1050 at a cost of 200 gives
// 5, and 150 gives 0. The guard also keeps a cost of 0 from reaching the division.
int SummonsTopScene::badgeCount(int costPerDraw, long long balance) {
    if (costPerDraw <= 0 || balance <= 0) return 0;
    return static_cast<int>(balance / costPerDraw);
}

SummonsTopScene::SummonsTopScene() : GameScene(TOP_LAYER) {
    setName("SummonsTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(HOME_SCENE_ID);
}

SummonsTopScene::~SummonsTopScene() = default;

void SummonsTopScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 1;
    params.headerType = 0;
    params.footerMode = 1;
    params.footerType = 0;
}

// The details must be loaded before drawPageDetailList, which reads only _details. The sort
// settings are cleared here and not on leaving, so a return from the shop also resets them once
// this screen is initialized again.
void SummonsTopScene::initialize() {
    SoundUtils::playMenuBgm();
    GameUtils::groupBindCpk("summon");
    clearWorkLayer();
    setBaseLayer();
    _details = SummonsUtils::createPageDetailMstList();
    drawPageDetailList();
    // Each visit starts the unit shop from its own order.
    SummonsUnitUtils::clearSortFilterSettings();
    UserState::shared()->clearSummonsSortFilter();
    addCustomEventListener(SummonBannerView::VIEW_MSG_SUMMON_BANNER_TOUCH, [this](EventCustom* event) {
        // The event's user data is a pointer to the banner's index as a string; an event without
        // data is dropped before it is read.
        const auto* value = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
        if (!value) return;
        // The choice plays the OK sound once it is taken; a touch it refuses is silent.
        touchShopBtn(text_numbers::readInt(*value));
    });
}

void SummonsTopScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("SUMMONS_SELECT_TOP_TITLE"));
}

void SummonsTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    setLayerActive(LayerManager::LAYER_FOOTER, true);
}

// Releases the scroll lock that touchShopBtn takes, so the lock does not outlast this screen.
void SummonsTopScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    unlockScroll();
}

// Starts by emptying the banner and badge lists and the measured bottom, then fills them in one
// pass over _details and sizes the scroll area from the result.
void SummonsTopScene::drawPageDetailList() {
    _banners.clear();
    _badges.clear();
    _bottom = 0;
    // Read once before the loop, so all badges of one drawing are worked out from the same
    // balance.
    const long long balance = UserPointInfoList::shared()->getFriendPoint();
    for (int i = 0; i < static_cast<int>(_details.size()); ++i) {
        SummonPageDetailMst* detail = _details.at(i);
        // The image field holds one or two names parted by a comma: "a,b" gives the picture a and
        // the flash b, while "a" alone leaves the flash empty.
        const std::vector<std::string> images = CommonUtils::split(detail->getImg(), ",");
        const std::string flash = images.size() > 1 ? images[1] : "";
        const float x = static_cast<float>(detail->getPosX());
        // In float: a table position may stand at int's limit.
        const float y = static_cast<float>(detail->getPosY()) + BANNER_TOP;
        // The index passed is i, the place in _details and not in _banners. The two differ as soon
        // as one banner could not be made and was skipped, and touchShopBtn looks up _details.
        SummonBannerView* banner =
            SummonBannerView::create(this, BANNER_LAYER, x, y, i, images[0], flash, detail->getPosInfo());
        if (!banner) continue;
        addChild(banner);
        _banners.pushBack(banner);
        const float width = banner->getViewWidth();
        const float height = banner->getViewHeight();
        // The detail's parameter is read as a gacha id only for this scene type; a gacha without a
        // record simply gets no badge.
        if (detail->getSceneType() == SCENE_TYPE_GACHA) {
            if (const GachaMst* gacha = GachaMstList::shared()->getObject(detail->getParamID())) {
                const int count = badgeCount(gacha->getCostAmount(), balance);
                if (count >= 1) {
                    // Placed from the banner's right and bottom edges, so it follows the banner's
                    // size: x 20 and width 600 put it at 597.
                    const float bx = x + width - 23;
                    const float by = y + height - 80;
                    GameUtils::drawCountBadge(this, BADGE_NAME, BANNER_LAYER, 0, bx, by, count);
                    _badges.push_back({count, bx, by});
                }
            }
        }
        // Compares tops but stores a bottom, so a banner counts only when it starts below the
        // bottom kept so far. With banners at 256 (height 200) and 456 (height 150), the first
        // sets 456, and the second, starting exactly there, does not change it.
        if (y > _bottom) _bottom = y + height;
    }
    GameLayer* content = getLayer(BANNER_LAYER);
    if (!content) return;
    const float screenX = static_cast<float>(getScreenStartX());
    LayerScrollCreater::CreateLayerScroll(content, getLayer(SCROLL_BAR_LAYER),
                                          Rect(screenX, BANNER_TOP, static_cast<float>(getScreenWidth()), 758),
                                          Rect(629, 257, 10, 750), Rect(0, 256, 640, 750),
                                          static_cast<int>(_bottom) - 248, LayerScrollCreater::Type{1});
}

// The wait counter doubles as the taken flag: once it is set, further touches return here before
// any sound or state change. An index outside _details is refused the same way and leaves the
// screen open to another choice.
void SummonsTopScene::touchShopBtn(int index) {
    if (_selectCount > 0) return;
    if (index < 0 || index >= static_cast<int>(_details.size())) return;
    playOkSe();
    _selected = _details.at(index);
    lockScroll();
    _selectCount = SELECT_WAIT;
    // Stored before the switch, so it is set whichever branch runs, the default one included.
    ShopUseInfo::shared()->setSummonSceneType(_selected->getSceneType());
    switch (_selected->getSceneType()) {
        case SCENE_TYPE_UNIT_SET_SHOP:
            changeUnitSetShopScene();
            break;
        case SCENE_TYPE_GACHA:
            changeFriendGachaScene();
            break;
        case SCENE_TYPE_UNIT_SHOP:
            changeUnitShopScene();
            break;
        default:
            break;  // scrolling stays locked; the screen takes no other banner
    }
}

void SummonsTopScene::changeUnitShopScene() {
    SummonsSelectListScene* list = SummonsSelectListScene::create();
    list->setParams(_selected.get());
    ShopUseInfo::shared()->setSummonPageID(_selected->getSummonPageID());
    // Finds the selected detail's place by comparing pointers, which works because _selected was
    // taken from this same list. It stays -1 if the detail is not there.
    int at = -1;
    for (int i = 0; i < static_cast<int>(_details.size()); ++i) {
        if (_details.at(i) == _selected.get()) at = i;
    }
    ShopUseInfo::shared()->setSummonPageIndex(at);
    changeScene(list);
}

void SummonsTopScene::changeUnitSetShopScene() { changeScene(SummonSetListScene::create()); }

// The gacha screen is changed to by number, so the id has to be left in UserState first.
void SummonsTopScene::changeFriendGachaScene() {
    UserState::shared()->setGachaID(_selected->getParamID());
    changeScene(GACHA_TOP_SCENE_ID);
}
