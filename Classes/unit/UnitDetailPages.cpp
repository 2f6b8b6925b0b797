/*
 * Decides which detail page opens for a unit, arms, a helper or a catalogue record, and gives each
 * page its own behaviour. registerUnitDetailPages hands choosePage to the step scene; choosePage
 * walks a table, builds a status record from what the holder contains and initialises the matching
 * page with it. The pages share UnitDetailVariantScene, which reads a row of looks to choose
 * picture, equipment and buttons. Subclasses add what a touch does, using the status record and,
 * for the player's own things, the stored record behind it. Favourite changes are written to both
 * and sent later through one queued request.
 */
#include "unit/UnitDetailPages.h"

#include "master/ArmsMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "player/NpcUnitInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UnitStatusInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserSummonerInfo.h"
#include "player/UserSwitchInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/UnitRequests.h"
#include "rules/GameUtils.h"
#include "rules/SummonerIllustView.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitIllustView.h"
#include "rules/UnitUtils.h"
#include "scene/UnitDetailStepScene.h"
#include "scene/UnitDetailSubPages.h"
#include "ui/ArmsSlotPanel.h"
#include "ui/SpriteButton.h"
#include "unit/UnitBonusPointScene.h"

using namespace engine;

namespace {

using Variant = UnitDetailVariantScene::Variant;
using Look = UnitDetailVariantScene::Look;
using Illust = UnitDetailVariantScene::Illust;
using Equip = UnitDetailVariantScene::Equip;
using Xqb = UnitDetailVariantScene::Xqb;
using V = UnitDetailVariantScene;

// One row per variant, in the order of Variant.
const Look kLooks[] = {
    {Illust::UnitRecord, Equip::Spheres, V::BTN_DICTIONARY | V::BTN_FAVORITE | V::BTN_ALT | V::BTN_BONUS_POINT,
     Xqb::PlayerUnit},
    {Illust::PlayerSummoner, Equip::ArmsSlots, V::BTN_DICTIONARY | V::BTN_FAVORITE | V::BTN_LEARN_ENCHANT,
     Xqb::PlayerArms},
    {Illust::UnitRecord, Equip::SphereView, V::BTN_ALT, Xqb::UnitRecord},
    {Illust::UnitRecord, Equip::SphereView, V::BTN_BONUS_POINT, Xqb::Never},
    {Illust::HelperSummoner, Equip::ArmsSlots, V::BTN_LEARN_ENCHANT, Xqb::Never},
    {Illust::UnitRecord, Equip::None, V::BTN_ALT, Xqb::UnitRecord},
    {Illust::ArmsImage, Equip::None, V::BTN_LEARN_ENCHANT, Xqb::Never},
};

// The favourite kinds of UnitUtils::isXqbSkill.
constexpr int kXqbUnitKind = 10;
// Passed with an arms id, where the unit kind goes with a unit id.
constexpr int kXqbArmsKind = 11;

// Every favourite change before the next step scene rides on one request.
enum class FavoriteKind { Units, Arms };
// Looks for a request that is already queued and only adds a flag to it. Flipping a unit and then
// some arms before the queue is sent gives one request with both flags set.
void queueFavoriteRequest(FavoriteKind kind) {
    ConnectRequestList* queue = ConnectRequestList::shared();
    auto* request =
        dynamic_cast<UpdateFavoriteRequest*>(queue->getObjectRequestID(UpdateFavoriteRequest::kRequestID));
    // Also taken when the queued object is of another type, since the cast then gives null.
    if (!request) {
        request = new UpdateFavoriteRequest();
        queue->addObject(request, false);
    }
    if (kind == FavoriteKind::Units) {
        request->setUnitFlg(true);
    } else {
        request->setArmsFlg(true);
    }
}

}  // namespace

// ---------------------------------------------------------------- the variant table

const Look& UnitDetailVariantScene::lookOf(Variant variant) { return kLooks[static_cast<int>(variant)]; }

// The look is found by the variant's number, so the table and the enum must keep the same order
// and length.
UnitDetailVariantScene::UnitDetailVariantScene(int baseLayer, Variant variant)
    : UnitDetailScene(baseLayer), _variant(variant), _look(lookOf(variant)) {}

// Null without a status record, so callers have to test the result.
UnitMst* UnitDetailVariantScene::statusUnitMst() const {
    return getStatusInfo() ? UnitMstList::shared()->getObject(getStatusInfo()->getUnitID()) : nullptr;
}

// For arms, the status record carries the arms id in its unit id field; hence the same getter with
// a different list.
ArmsMst* UnitDetailVariantScene::statusArmsMst() const {
    return getStatusInfo() ? ArmsMstList::shared()->getObject(getStatusInfo()->getUnitID()) : nullptr;
}

// The base page is built first, then the buttons the look asks for, and the subclass hook runs
// last, when all of that is in place.
void UnitDetailVariantScene::initialize() {
    UnitDetailScene::initialize();
    if (_look.buttons & BTN_DICTIONARY) createDictionaryBtn();
    // The same call redraws the button after a flip, so it serves as both creation and refresh.
    if (_look.buttons & BTN_FAVORITE) updateFavoriteBtn();
    // Creates nothing: no variant shows the alt button.
    if (_look.buttons & BTN_ALT) createAltBtn();
    if (_look.buttons & BTN_BONUS_POINT) createBonusPointBtn();
    if (_look.buttons & BTN_LEARN_ENCHANT) createLearnEnchantBtn();
    initializeVariant();
}

void UnitDetailVariantScene::drawUnitIllust() {
    // Each redraw replaces the picture rather than stacking another.
    const int layer = getLayerNo(2);
    // Cleared before anything is looked up, so if a record is missing the layer ends up empty
    // instead of showing the previous picture.
    clearLayer(layer);
    const Vec2 at(ILLUST_X, ILLUST_Y);
    UnitStatusInfo* status = getStatusInfo();
    switch (_look.illust) {
        case Illust::UnitRecord:
            if (UnitMst* unit = statusUnitMst()) UnitIllustView::create(layer, unit, at, nullptr);
            break;
        case Illust::PlayerSummoner: {
            // With no status the id is 0, and the lookups below go on with that.
            const int armsId = status ? status->getUnitID() : 0;
            UserSummonerInfo* summoner =
                UserSummonerInfoList::shared()->getObject(SummonerUnitUtils::getSummonerIDByArmsID(armsId), 1);
            // Found by the player's own arms id, not by the master id above: it names one owned
            // item, while the master id names a kind of arms.
            UserArmsInfo* arms =
                status ? UserArmsInfoList::shared()->getObjectAtUserArmsID(status->getUserArmsID()) : nullptr;
            UserSummonerIllustView::create(layer, at, summoner, arms, nullptr);
            break;
        }
        // A helper's summoner is drawn from the status record alone; the player's stores are not
        // consulted.
        case Illust::HelperSummoner: ReinforcementSummonerIllustView::create(layer, at, status, nullptr); break;
        case Illust::ArmsImage: {
            ArmsMst* arms = statusArmsMst();
            if (!arms) break;
            // Catalogue arms need not be owned. The player's summoner who matches the arms is
            // looked up, and the picture is chosen from both.
            UserSummonerInfo* summoner = UserSummonerInfoList::shared()->getObject(
                SummonerUnitUtils::getSummonerIDByArmsID(arms->getArmsID()), 1);
            // No matching image leaves the layer empty.
            if (ArmsImageMst* image = SummonerUnitUtils::getArmsImageMst(summoner, arms))
                SummonerIllustView::create(layer, image, at, nullptr, 1);
            break;
        }
    }
}

// The two sphere cases differ only in the tag argument: a first slot tag for the player's unit, -1
// for the viewing pages.
void UnitDetailVariantScene::drawEquipInfo() {
    switch (_look.equip) {
        case Equip::None: break;
        case Equip::Spheres: drawSphereEquipInfo(SPHERE_SLOT_TAG_FIRST); break;
        case Equip::SphereView: drawSphereEquipInfo(-1); break;
        case Equip::ArmsSlots: drawArmsSlotInfo(false); break;
    }
}

// Each look names its own test. The player's unit and arms are checked by id and favourite kind, a
// guest or catalogue unit by its master record.
bool UnitDetailVariantScene::isDispXqbBtn() {
    UnitStatusInfo* status = getStatusInfo();
    if (!status) return false;
    switch (_look.xqb) {
        case Xqb::Never: return false;
        case Xqb::PlayerUnit: return UnitUtils::isXqbSkill(kXqbUnitKind, status->getUnitID());
        case Xqb::PlayerArms: return UnitUtils::isXqbSkill(kXqbArmsKind, status->getUnitID());
        case Xqb::UnitRecord: return UnitUtils::isXqbSkillUnit(statusUnitMst(), true);
    }
    // Reached only by a value outside the enum, as each case above returns.
    return false;
}

void UnitDetailVariantScene::touchArmsTab(int index) {
    UnitDetailScene::touchTab(index);
    // On the equipment tab nothing is added to the base class's tab change.
    if (index != TAB_EQUIP) setArmsSlotInfoVisible();
}

void UnitDetailVariantScene::pushLearnableSkills(bool sound) {
    if (!checkTouchEnable()) return;
    if (sound) playOkSe();
    // No page means nothing is pushed, though the sound has been played by then.
    if (GameScene* page = UnitDetailSubPages::makeLearnableSkills(getStatusInfo())) pushScene(page);
}

// Removes the count badge before the bonus page opens. The badge is drawn on layer 4 under this
// group, so both are cleared; updateUnitStatus draws it again from the current points.
void UnitDetailVariantScene::pushBonusPoints(GameScene* page) {
    clearLayer(getLayerNo(4));
    removeUICacheList(BONUS_BADGE_GROUP);
    pushScene(page);
}

void UnitDetailVariantScene::pushCatalogXqbList(UnitMst* unit) {
    // Tested before the sound, so a missing record makes the touch do nothing at all.
    if (!checkTouchEnable() || !unit) return;
    playOkSe();
    if (GameScene* page = UnitDetailSubPages::makeXqbList(getLayerNo(10), unit->getUnitID())) pushScene(page, true);
}

// ---------------------------------------------------------------- the player's unit

UserUnitInfo* UserUnitDetailScene::playerUnit() const {
    UnitStatusInfo* status = getStatusInfo();
    // Looked up afresh on each call and not kept, so a unit that has left the store gives null and
    // not an old record.
    return status ? UserUnitInfoList::shared()->getObjectWithUserUnitID(status->getUserUnitID()) : nullptr;
}

void UserUnitDetailScene::updateUnitStatus() {
    UnitDetailScene::updateUnitStatus();
    // Cleared in the group it is drawn in, or a spent count would stay shown.
    GameUtils::clearCountBadge(this, BONUS_BADGE_GROUP, BONUS_BADGE_CLEAR);
    UnitStatusInfo* status = getStatusInfo();
    // No badge for a unit that is not the player's, or when the sphere choice is hidden. The old
    // badge has been removed by then, so returning here leaves none.
    if (!status || (status->getFlags() & UnitStatusInfo::kNotOwn) || (getHideFlags() & HIDE_SPHERE_CHOICE)) return;
    UserUnitInfo* unit = playerUnit();
    if (!unit) return;
    // Points still free to spend. A unit with 10 points that has put 3, 2, 1 and 0 into its stats
    // shows 4.
    const int points = unit->getStatusPoint() - (unit->getAddHpStP() + unit->getAddAtkStP() + unit->getAddDefStP() +
                                                 unit->getAddMDefStP());
    // At zero or below, no badge is drawn.
    if (points > 0)
        GameUtils::drawCountBadge(this, BONUS_BADGE_GROUP, getLayerNo(4), 3, BONUS_BADGE_X, BONUS_BADGE_Y, points);
}

void UserUnitDetailScene::touchXqbBtn() {
    if (!checkTouchEnable()) return;
    // The base push plays the OK sound once the status shows.
    pushXqbListScene(statusUnitMst());
}

// Flips the flag in the page's status record and in the stored unit, so the two agree, then queues
// the request and redraws the button.
void UserUnitDetailScene::touchFavoriteBtn() {
    if (!isStatusVisible()) return;
    UserUnitInfo* unit = playerUnit();
    // A unit the store no longer has keeps nothing to flip.
    if (!unit) return;
    playOkSe();
    // Any non-zero value counts as set and becomes 0; 0 becomes 1. The status record can be used
    // directly here, because playerUnit gives null without one.
    const int flag = getStatusInfo()->getFavorite() != 0 ? 0 : 1;
    getStatusInfo()->setFavorite(flag);
    unit->setFavorite(flag);
    queueFavoriteRequest(FavoriteKind::Units);
    updateFavoriteBtn();
}

void UserUnitDetailScene::touchDictionaryBtn() {
    if (!checkTouchEnable() || !isStatusVisible()) return;
    playOkSe();
    if (GameScene* page = UnitDetailSubPages::makeUnitDictionary(statusUnitMst(), getLayerNo(10)))
        pushScene(page, true);
}

void UserUnitDetailScene::touchBonusPointBtn() {
    if (!checkTouchEnable() || !isStatusVisible()) return;
    UserUnitInfo* unit = playerUnit();
    if (!unit) return;
    playOkSe();
    auto* page = new UnitBonusPointScene();
    // Passing the stored unit, not the status record, is what lets the player change points. It
    // has to happen before the page is pushed.
    page->setParam(BONUS_POINT_LAYER, unit);
    pushBonusPoints(page);
}

void UserUnitDetailScene::createIllustChangeBtn() {
    // The callback captures this page, so the button must not outlive it.
    SpriteButton::createWithSpriteFrameName(getLayerNo(3), 548, 446, "btn_square_sub1.png",
                                            "btn_square_sub_label_switching.png", "btn_square_sub2.png", "",
                                            [this] { touchIllustChangeBtn(); });
}

void UserUnitDetailScene::createOtherImgList() {
    // Emptied before the status check, so the list never keeps images of an earlier unit.
    _otherImages.clear();
    UnitStatusInfo* status = getStatusInfo();
    if (!status) return;
    // Keeps an image only while the switch it needs is valid for the player; null entries are
    // skipped.
    for (UnitOtherImgMst* image : UnitOtherImgMstList::shared()->getList(status->getUnitID()))
        if (image && UserSwitchInfoList::shared()->isSwitchValid(image->getNeedSwithInfo()))
            _otherImages.pushBack(image);
}

// ---------------------------------------------------------------- the player's arms

void UserArmsDetailScene::initialize() {
    UnitStatusInfo* status = getStatusInfo();
    // Fetched before the base initialisation, so the arms are already there for whatever that
    // runs. Stays null when the player does not own them, and the slot and favourite handlers then
    // do nothing.
    _arms = status ? UserArmsInfoList::shared()->getObjectAtUserArmsID(status->getUserArmsID()) : nullptr;
    UnitDetailVariantScene::initialize();
}

void UserArmsDetailScene::initializeVariant() {
    // The slot panel reports a touch as an event and not by a direct call; this connects it to the
    // page.
    addCustomEventListener(ArmsSlotPanel::VIEW_MSG_EQUIP_ARMS_SLOT, [this](EventCustom*) { onEquipArmsSlot(); });
}

void UserArmsDetailScene::onEquipArmsSlot() {
    if (!checkTouchEnable() || !_arms) return;
    GameScene* choice = UnitDetailSubPages::makeSlotSkillChoice(_arms.get(), getLayerNo(10));
    // Checked before the layers are switched off, so a choice that cannot be made leaves the page
    // usable.
    if (!choice) return;
    playOkSe();
    // This page's layers up to the one the choice opens on are made inactive and hidden, so they
    // neither react nor show while it is open.
    setLayerActive(getLayerNo(1), getLayerNo(10), false);
    setLayerVisible(getLayerNo(1), getLayerNo(10), false);
    // Records that a choice was opened, not that a slot really changed. The slots are redrawn on
    // return in either case.
    _armsSlotChanged = true;
    pushScene(choice, true);
}

void UserArmsDetailScene::onSceneVisible() {
    UnitDetailVariantScene::onSceneVisible();
    if (!_armsSlotChanged) return;
    // Reset before drawing, so one visit to the choice causes one redraw.
    _armsSlotChanged = false;
    drawArmsSlotInfo(true);
}

void UserArmsDetailScene::touchXqbBtn() {
    if (!checkTouchEnable()) return;
    pushXqbListScene(statusArmsMst());
}

// The same flip as for a unit, but on the arms fetched in initialize, and it sets the arms flag of
// the shared request.
void UserArmsDetailScene::touchFavoriteBtn() {
    if (!isStatusVisible() || !_arms) return;
    const int flag = getStatusInfo()->getFavorite() != 0 ? 0 : 1;
    getStatusInfo()->setFavorite(flag);
    _arms->setFavorite(flag);
    queueFavoriteRequest(FavoriteKind::Arms);
    updateFavoriteBtn();
}

void UserArmsDetailScene::touchDictionaryBtn() {
    if (!checkTouchEnable() || !isStatusVisible()) return;
    playOkSe();
    if (GameScene* page = UnitDetailSubPages::makeArmsDictionary(statusArmsMst(), getLayerNo(10)))
        pushScene(page, true);
}

// ---------------------------------------------------------------- guests, helpers and catalogues

void GuestUnitDetailScene::initialize() {
    // Kept for the page's life, so touchXqbBtn uses the record found at the start.
    _unitMst = statusUnitMst();
    UnitDetailVariantScene::initialize();
}

void GuestUnitDetailScene::touchXqbBtn() { pushCatalogXqbList(_unitMst.get()); }

void ReinforceUnitDetailScene::onSceneVisible() {
    // Read before the base call, in case that call changes it. The first showing then skips the
    // extra update, and a return, for example from the bonus page, draws the status again.
    const bool returning = isInitialized();
    UnitDetailVariantScene::onSceneVisible();
    if (returning) updateUnitStatus();
}

void ReinforceUnitDetailScene::touchBonusPointBtn() {
    if (!checkTouchEnable() || !isStatusVisible()) return;
    playOkSe();
    auto* page = new UnitBonusPointScene();
    // A status record in place of a stored unit opens the bonus page for viewing only.
    page->setParam(BONUS_POINT_LAYER, getStatusInfo());
    pushBonusPoints(page);
}

// Looks the record up at each touch, where the guest page uses the one it kept.
void CatalogUnitDetailScene::touchXqbBtn() { pushCatalogXqbList(statusUnitMst()); }

void CatalogArmsDetailScene::touchXqbBtn() {
    if (!checkTouchEnable()) return;
    pushXqbListScene(statusArmsMst());
}

// ---------------------------------------------------------------- the page choice

void UnitDetailStepScene::initCommonParam(UnitDetailScene* page) {
    page->setStepScene(this);
    // With several pages in one step scene, the page's own layer slide is switched off.
    if (isPaged()) page->setLayerSlideFlg(false);
}

namespace {

// The first helper kind the holder holds, in the order the choice tests them.
UserUnitInfoBase* helperOf(UnitDetailInfo* h) {
    // Own helper record first, then friend, then follower. The last is returned untested, so null
    // means that the holder has no helper.
    if (h->getReinforcementInfo()) return h->getReinforcementInfo();
    if (h->getFriendReinforcementInfo()) return h->getFriendReinforcementInfo();
    return h->getFollowerReinforcementInfo();
}

// Must test the kinds in the same order as helperOf, or the page would be chosen from one record
// and filled from another. Call it only when helperOf gives a helper.
UnitStatusInfo* helperStatus(UnitDetailInfo* h) {
    if (h->getReinforcementInfo()) return new UnitStatusInfo(h->getReinforcementInfo());
    if (h->getFriendReinforcementInfo()) return new UnitStatusInfo(h->getFriendReinforcementInfo());
    return new UnitStatusInfo(h->getFollowerReinforcementInfo());
}

// The unit must not be null; the table tests that before calling.
bool isGuest(const UserUnitInfo* unit) { return (unit->getDeckFlags() & UserUnitInfo::kDeckGivenByRow) != 0; }

// Which page a holder opens and with what: the first row that holds decides.
// A status maker returning null opens nothing.
struct PageChoice {
    // Plain function pointers, so the table's lambdas must not capture anything.
    bool (*holds)(UnitDetailInfo* h);
    UnitDetailScene* (*page)(int baseLayer);
    // Makes a new record for each page opened.
    UnitStatusInfo* (*status)(UnitDetailInfo* h, int functionType);
    bool stepFlags;     // hide flags and footer on close from the step, else 0 and false
    bool stepFunction;  // function type from the step, else 1
};

// Gives every page class a function of the same type, as a constructor's address cannot be taken.
// A page used here needs a constructor that takes the base layer.
template <class Page>
UnitDetailScene* makePage(int baseLayer) {
    return new Page(baseLayer);
}

// Order matters, because later rows are wider. A guest also passes the plain unit test two rows
// on, and a summoner helper passes the plain helper test; the special row has to come first in
// both cases.
const PageChoice kChoices[] = {
    {[](UnitDetailInfo* h) { return h->getUserUnitInfo() && h->getUserUnitInfo()->isSummoner(); },
     makePage<UserArmsDetailScene>,
     [](UnitDetailInfo* h, int fn) -> UnitStatusInfo* {
         // A summoner is shown through the arms in use: the user unit id is turned into a summoner
         // id, and that leads to the arms.
         UserArmsInfo* arms = SummonerUnitUtils::getSummonerNowArmsInfo(
             GameUtils::convertUserUnitIDToSummonerID(h->getUserUnitInfo()->getUserUnitID()), 0);
         // Without arms the status is null and nothing opens.
         return arms ? new UnitStatusInfo(arms, fn) : nullptr;
     },
     true, true},
    {[](UnitDetailInfo* h) { return h->getUserUnitInfo() && isGuest(h->getUserUnitInfo()); },
     makePage<GuestUnitDetailScene>,
     [](UnitDetailInfo* h, int fn) { return new UnitStatusInfo(h->getUserUnitInfo(), fn); }, false, false},
    {[](UnitDetailInfo* h) { return h->getUserUnitInfo() != nullptr; }, makePage<UserUnitDetailScene>,
     [](UnitDetailInfo* h, int fn) { return new UnitStatusInfo(h->getUserUnitInfo(), fn); }, true, true},
    {[](UnitDetailInfo* h) { return h->getNpcUnitInfo() != nullptr; }, makePage<GuestUnitDetailScene>,
     [](UnitDetailInfo* h, int) { return new UnitStatusInfo(h->getNpcUnitInfo()); }, false, false},
    {[](UnitDetailInfo* h) { return h->getUserArmsInfo() != nullptr; }, makePage<UserArmsDetailScene>,
     [](UnitDetailInfo* h, int fn) { return new UnitStatusInfo(h->getUserArmsInfo(), fn); }, true, true},
    {[](UnitDetailInfo* h) { return helperOf(h) && helperOf(h)->isSummoner(); }, makePage<ReinforceArmsDetailScene>,
     [](UnitDetailInfo* h, int) { return helperStatus(h); }, true, false},
    {[](UnitDetailInfo* h) { return helperOf(h) != nullptr; }, makePage<ReinforceUnitDetailScene>,
     [](UnitDetailInfo* h, int) { return helperStatus(h); }, true, false},
    {[](UnitDetailInfo* h) { return h->getUnitMst() != nullptr; }, makePage<CatalogUnitDetailScene>,
     [](UnitDetailInfo* h, int) { return new UnitStatusInfo(h->getUnitMst(), h->getMstLevel()); }, false, false},
    {[](UnitDetailInfo* h) { return h->getArmsMst() != nullptr; }, makePage<CatalogArmsDetailScene>,
     [](UnitDetailInfo* h, int) { return new UnitStatusInfo(h->getArmsMst(), h->getMstLevel()); }, false, false},
};

GameScene* choosePage(UnitDetailStepScene* step, UnitDetailInfo* holder) {
    for (const PageChoice& choice : kChoices) {
        // Only the first matching row counts; the ones after it are not tried, even if its status
        // turns out to be null.
        if (!choice.holds(holder)) continue;
        const UnitDetailStepScene::Params& p = step->getParams();
        UnitStatusInfo* status = choice.status(holder, p.functionType);
        // Tested before the page is made, so no page is left over without a status.
        if (!status) return nullptr;
        UnitDetailScene* page = choice.page(p.baseLayer);
        // Rows without the step's settings get fixed values. A catalogue page always has hide
        // flags 0, no footer on close and function type 1; a helper page takes flags and footer
        // from the step but still has function type 1.
        page->initParam(p.baseLayer, status, choice.stepFlags ? p.hideFlags : 0,
                        choice.stepFlags && p.footerOnClose, choice.stepFunction ? p.functionType : 1);
        // Runs after initParam, so the link and the slide setting are applied to a page that
        // already has its parameters.
        step->initCommonParam(page);
        page->setBackHiddenFooterFlg(step->getBackHiddenFooterFlg());
        return page;
    }
    // The holder contains none of the known kinds.
    return nullptr;
}

}  // namespace

// Has to run before a step scene asks for a page, since this call is what makes the table above
// known to it.
void registerUnitDetailPages() { UnitDetailStepScene::setPageMaker(choosePage); }
