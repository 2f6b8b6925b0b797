/*
 * Opens the detail page of one unit or piece of arms through a step scene that sits between that
 * page and the screen asking for it. A push helper wraps the record in a UnitDetailInfo, and
 * pushStep hands that to a new UnitDetailStepScene and pushes it. Once visible, the step has the
 * installed page maker build the page and pushes it; when the page is popped, the step is visible
 * again and either pops itself or opens another page. _opened decides which: openPage sets it, and
 * setUnitDetailInfo, which paging goes through, clears it. The page maker must be installed before
 * a step is shown.
 */
#include "scene/UnitDetailStepScene.h"

#include <utility>

#include "core/Director.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "player/NpcUnitInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"

using namespace engine;

// ---------------------------------------------------------------- the holder

UnitDetailInfo::UnitDetailInfo() = default;
// Defined here rather than in the header, which only forward-declares the record types that the
// RefPtr members release.
UnitDetailInfo::~UnitDetailInfo() = default;

// The setters leave the other fields alone, so a holder that is reused for another kind of record
// needs clear() first to keep to one record.
void UnitDetailInfo::setUserUnitInfo(UserUnitInfo* v) { _userUnit = v; }
void UnitDetailInfo::setNpcUnitInfo(NpcUnitInfo* v) { _npcUnit = v; }
void UnitDetailInfo::setUserArmsInfo(UserArmsInfo* v) { _userArms = v; }
void UnitDetailInfo::setReinforcementInfo(ReinforcementInfo* v) { _helper = v; }
void UnitDetailInfo::setFriendReinforcementInfo(FriendReinforcementInfo* v) { _friendHelper = v; }
void UnitDetailInfo::setFollowerReinforcementInfo(FollowerReinforcementInfo* v) { _followerHelper = v; }
void UnitDetailInfo::setUnitMst(UnitMst* v) { _unitMst = v; }
void UnitDetailInfo::setArmsMst(ArmsMst* v) { _armsMst = v; }

void UnitDetailInfo::clear() {
    _userUnit = nullptr;
    _npcUnit = nullptr;
    _userArms = nullptr;
    _helper = nullptr;
    _friendHelper = nullptr;
    _followerHelper = nullptr;
    _unitMst = nullptr;
    _armsMst = nullptr;
    _mstLevel = 0;
}

// The level is left out on purpose: a holder made for another player's unit has its level set even
// when no master record was found, and must still count as empty.
bool UnitDetailInfo::isEmpty() const {
    return !_userUnit && !_npcUnit && !_userArms && !_helper && !_friendHelper && !_followerHelper && !_unitMst &&
           !_armsMst;
}

// The new object's first reference goes to the autorelease pool, so a caller has to store the
// result in a RefPtr or RefVector before the frame ends. pushStep does so through
// setUnitDetailInfo, the slide lists through pushBack.
UnitDetailInfo* UnitDetailInfo::make() {
    auto* info = new UnitDetailInfo();
    info->autorelease();
    return info;
}

UnitDetailInfo* UnitDetailInfo::create(UserUnitInfo* unit) {
    if (!unit) return nullptr;
    UnitDetailInfo* info = make();
    // Tested apart from ownership so that a guest lent by the deck keeps its own unit record
    // instead of falling through to the catalogue entry.
    const bool guest = (unit->getDeckFlags() & UserUnitInfo::kDeckGivenByRow) != 0;
    if (unit->IsOwnedUnit() || guest) {
        info->setUserUnitInfo(unit);
        return info;
    }
    // Another player's unit is shown as its catalogue entry; without a unit
    // record the holder stays empty and the step closes at once.
    info->setUnitMst(UnitMstList::shared()->getObject(unit->getUnitID()));
    // Taken from the unit because the master record is shared by all units of that ID; a level 40
    // unit of another player is shown as its master record at level 40.
    info->setMstLevel(unit->getUnitLv());
    return info;
}

UnitDetailInfo* UnitDetailInfo::create(NpcUnitInfo* npc) {
    if (!npc) return nullptr;
    UnitDetailInfo* info = make();
    info->setNpcUnitInfo(npc);
    return info;
}

UnitDetailInfo* UnitDetailInfo::create(UserArmsInfo* arms) {
    if (!arms) return nullptr;
    UnitDetailInfo* info = make();
    info->setUserArmsInfo(arms);
    return info;
}

UnitDetailInfo* UnitDetailInfo::create(ReinforcementInfo* helper) {
    if (!helper) return nullptr;
    // The cast picks the UserUnitInfo overload; without it the call would resolve to this same
    // function and recurse without end. That overload then applies its own ownership test.
    if (helper->getUserID() == UserInfo::shared()->getUserID()) return create(static_cast<UserUnitInfo*>(helper));
    UnitDetailInfo* info = make();
    info->setReinforcementInfo(helper);
    return info;
}

UnitDetailInfo* UnitDetailInfo::create(FriendReinforcementInfo* helper) {
    if (!helper) return nullptr;
    UnitDetailInfo* info = make();
    info->setFriendReinforcementInfo(helper);
    return info;
}

UnitDetailInfo* UnitDetailInfo::create(FollowerReinforcementInfo* helper) {
    if (!helper) return nullptr;
    UnitDetailInfo* info = make();
    info->setFollowerReinforcementInfo(helper);
    return info;
}

// The level is stored as given, with no range check here.
UnitDetailInfo* UnitDetailInfo::create(UnitMst* unit, int level) {
    if (!unit) return nullptr;
    UnitDetailInfo* info = make();
    info->setUnitMst(unit);
    info->setMstLevel(level);
    return info;
}

UnitDetailInfo* UnitDetailInfo::create(ArmsMst* arms, int level) {
    if (!arms) return nullptr;
    UnitDetailInfo* info = make();
    info->setArmsMst(arms);
    info->setMstLevel(level);
    return info;
}

UnitDetailInfo* UnitDetailInfo::create(UserPartyInfo* slot, int ignored, int functionType) {
    // A closed frame is refused before any unit is built from the slot.
    if (!slot || slot->hasFrameFlag(UserPartyInfo::kFrameClosed)) return nullptr;
    UserUnitInfo* unit = UserUnitInfoList::shared()->CreateUnitInfoFromUserPartyInfo(slot, ignored, functionType);
    if (!unit) return nullptr;
    // A unit that is no guest takes the usual route, so the choice between own unit and catalogue
    // entry is made in one place.
    if (!(unit->getDeckFlags() & UserUnitInfo::kDeckGivenByRow)) return create(unit);
    // A mission guest shows what its deck record gives it.
    NpcUnitInfo* npc = NpcUnitInfo::create();
    // The deck record has to be parsed in before wrapping, since the holder only refers to the NPC
    // unit and copies nothing from it.
    npc->parse(slot->GetTargetMissionDeckMst());
    return create(npc);
}

// ---------------------------------------------------------------- the step

namespace {
// A function-local static is constructed on first use, so the maker can be installed even during
// static initialisation of another source file. It is returned by reference so that setPageMaker
// can assign to it.
UnitDetailStepScene::PageMaker& pageMaker() {
    static UnitDetailStepScene::PageMaker maker;
    return maker;
}
}  // namespace

// Replaces the earlier maker for all steps. While the maker is empty, openPage finds no page and
// the step pops itself.
void UnitDetailStepScene::setPageMaker(PageMaker maker) { pageMaker() = std::move(maker); }

UnitDetailStepScene::UnitDetailStepScene() : GameScene(SUB_HEADER_LAYER) { setName("UnitDetailStepScene"); }

UnitDetailStepScene::~UnitDetailStepScene() {
    _info = nullptr;
    // Tests what initialize() actually did, not the _footerMask request, which may have changed
    // since; a step that never masked the footer must not switch it back on.
    if (_footerMasked) {
        changeFooterLayerActive(true);
        UserState::shared()->setIsFooterMask(false);
    }
}

void UnitDetailStepScene::setParams(GameScene* parent, int baseLayer, int hideFlags, bool footerOnClose,
                                    int functionType, bool pushAnimated) {
    // The step itself uses only the parent, in initParentSubHeader; the other values are kept for
    // readers of getParams().
    _params = Params{parent, baseLayer, hideFlags, footerOnClose, functionType, pushAnimated};
}

void UnitDetailStepScene::setUnitDetailInfo(UnitDetailInfo* info) {
    _info = info;
    // Makes the next onSceneVisible open a page for the new holder instead of popping the step.
    _opened = false;
}

void UnitDetailStepScene::initParentSubHeader() {
    if (_params.parent) _params.parent->initSubHeader();
}

// These records are stored apart from _info, so setting one does not change which page openPage
// asks for.
void UnitDetailStepScene::setUserUnitInfo(UserUnitInfo* v) { _userUnit = v; }
void UnitDetailStepScene::setUserArmsInfo(UserArmsInfo* v) { _userArms = v; }
void UnitDetailStepScene::setReinforcementInfo(ReinforcementInfo* v) { _helper = v; }
void UnitDetailStepScene::setFriendReinforcementInfo(FriendReinforcementInfo* v) { _friendHelper = v; }
void UnitDetailStepScene::setFollowerReinforcementInfo(FollowerReinforcementInfo* v) { _followerHelper = v; }
void UnitDetailStepScene::setUnitMst(UnitMst* v) { _unitMst = v; }
void UnitDetailStepScene::setArmsMst(ArmsMst* v) { _armsMst = v; }

// ---------------------------------------------------------------- slide lists

void UnitDetailStepScene::putCurrentAt(int index) {
    // The list was filled with newly made holders, so the current one would not be found by
    // pointer unless it took its entry's place. The holder must therefore be set before the list
    // is built. An index out of range leaves the list as it is, and the first paging then goes to
    // entry 0.
    if (_info && index >= 0 && index < static_cast<int>(_slideList.size()))
        _slideList.replace(static_cast<size_t>(index), _info.get());
}

void UnitDetailStepScene::createSlideList(int index, const RefVector<UserUnitInfo>& units) {
    _slideList.clear();
    for (UserUnitInfo* unit : units)
        if (UnitDetailInfo* holder = UnitDetailInfo::create(unit)) _slideList.pushBack(holder);
    putCurrentAt(index);
}

void UnitDetailStepScene::createSlideList(int index, const RefVector<UserArmsInfo>& arms) {
    _slideList.clear();
    for (UserArmsInfo* entry : arms)
        if (UnitDetailInfo* holder = UnitDetailInfo::create(entry)) _slideList.pushBack(holder);
    putCurrentAt(index);
}

void UnitDetailStepScene::createSlideList(int index, const RefVector<UnitMst>& units, const std::vector<int>& levels) {
    _slideList.clear();
    for (size_t i = 0; i < units.size(); ++i) {
        // With three units and levels {10}, the entries get levels 10, 1 and 1.
        const int level = i < levels.size() ? levels[i] : 1;
        if (UnitDetailInfo* holder = UnitDetailInfo::create(units.at(i), level)) _slideList.pushBack(holder);
    }
    putCurrentAt(index);
}

void UnitDetailStepScene::setSlideList(int index, const RefVector<UnitDetailInfo>& holders) {
    // The given holders are used as they are, so paging also works with an index out of range if
    // the current holder is already among them.
    _slideList = holders;
    putCurrentAt(index);
}

void UnitDetailStepScene::slideBy(int step) {
    const int count = static_cast<int>(_slideList.size());
    if (count == 0) return;
    // A holder outside the list pages from its start.
    const int at = static_cast<int>(_slideList.indexOf(_info.get()));
    // Adding count before the second remainder keeps the result from going negative, as % in C++
    // keeps the sign of the left side. With 5 entries, stepping back from 0 gives (-1 + 5) % 5 =
    // 4, and stepping on from 4 gives 5 % 5 = 0.
    const int next = at < 0 ? 0 : ((at + step) % count + count) % count;
    // Clears _opened as well, so the step reopens once the current page pops. In a list of one
    // entry the same holder is opened again.
    setUnitDetailInfo(_slideList.at(static_cast<size_t>(next)));
    _paged = true;
}

// ---------------------------------------------------------------- lifecycle

void UnitDetailStepScene::initialize() {
    // The mask has to be requested through setFooterMask before this runs; a later call changes
    // only the flag, not the footer.
    if (!_footerMask) return;
    changeFooterLayerActive(false);
    UserState::shared()->setIsFooterMask(true);
    // Records that the footer was switched off, so that the destructor undoes it.
    _footerMasked = true;
}

void UnitDetailStepScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Already opened and visible again means the page has closed without a new holder being set,
    // so the step leaves too and uncovers the screen below.
    if (_opened) {
        Director::getInstance()->popScene();
        return;
    }
    openPage();
}

void UnitDetailStepScene::openPage() {
    GameScene* page = _info && pageMaker() ? pageMaker()(this, _info.get()) : nullptr;
    // Set before the push, so that the return from this page counts as a close unless paging
    // clears it in the meantime.
    _opened = true;
    if (!page) {
        // Nothing to show: leave at once rather than stay as an empty screen.
        Director::getInstance()->popScene();
        return;
    }
    // Prepared as a pushed scene is, then pushed straight away: the step
    // itself has no transition of its own.
    page->setReleaseArchivesOnExit(false);
    // These values are set by hand because the page goes straight to the Director and not through
    // GameScene::pushScene.
    page->setPushSceneChangedFlg(true);
    page->setHeaderActionPointType(getHeaderActionPointType());
    Director::getInstance()->pushScene(page);
}

// ---------------------------------------------------------------- the push helpers

namespace {

// What a push helper hands the step besides the record.
struct PushValues {
    int hideFlags;
    bool footerOnClose;
    int functionType;
    bool pushAnimated;
};

// Parameters and holder are set before the push, since becoming visible is what opens the page. A
// null holder, from a null record, is pushed all the same and the step pops itself, so a non-null
// result does not mean that a page will show. pushAnimated serves twice: for this push and as a
// stored parameter.
UnitDetailStepScene* pushStep(GameScene* parent, int baseLayer, UnitDetailInfo* holder, const PushValues& v) {
    auto* step = new UnitDetailStepScene();
    step->setParams(parent, baseLayer, v.hideFlags, v.footerOnClose, v.functionType, v.pushAnimated);
    step->setUnitDetailInfo(holder);
    parent->pushScene(step, v.pushAnimated);
    return step;
}

// Used by the overloads for ReinforcementInfo and FriendReinforcementInfo that take no hide flags;
// the follower overload passes 0 instead.
constexpr int kHelperHideFlags = 3;

}  // namespace

UnitDetailStepScene* GameScene::pushUnitDetailScene(int baseLayer, UserUnitInfo* unit, int hideFlags,
                                                    bool footerOnClose, int functionType, bool pushAnimated) {
    return pushStep(this, baseLayer, UnitDetailInfo::create(unit),
                    {hideFlags, footerOnClose, functionType, pushAnimated});
}
// The third argument is the function type here, while in the longer overload that place holds the
// hide flags.
UnitDetailStepScene* GameScene::pushUnitDetailScene(int baseLayer, UserUnitInfo* unit, int functionType,
                                                    bool pushAnimated) {
    return pushStep(this, baseLayer, UnitDetailInfo::create(unit), {0, false, functionType, pushAnimated});
}
UnitDetailStepScene* GameScene::pushUnitDetailScene(int baseLayer, UserArmsInfo* arms, int hideFlags,
                                                    bool footerOnClose, int functionType, bool pushAnimated) {
    return pushStep(this, baseLayer, UnitDetailInfo::create(arms),
                    {hideFlags, footerOnClose, functionType, pushAnimated});
}
// The last argument is not read; the function type is fixed at 1.
UnitDetailStepScene* GameScene::pushUnitDetailScene(int baseLayer, UserArmsInfo* arms, int) {
    return pushStep(this, baseLayer, UnitDetailInfo::create(arms), {0, false, 1, true});
}
// A helper that belongs to the player is turned into a plain unit holder by create(), yet keeps
// the flags given here.
UnitDetailStepScene* GameScene::pushUnitDetailScene(int baseLayer, ReinforcementInfo* helper, int hideFlags,
                                                    bool footerOnClose) {
    return pushStep(this, baseLayer, UnitDetailInfo::create(helper), {hideFlags, footerOnClose, 1, true});
}
UnitDetailStepScene* GameScene::pushUnitDetailScene(int baseLayer, ReinforcementInfo* helper) {
    return pushStep(this, baseLayer, UnitDetailInfo::create(helper), {kHelperHideFlags, false, 1, true});
}
UnitDetailStepScene* GameScene::pushUnitDetailScene(int baseLayer, FriendReinforcementInfo* helper, int hideFlags,
                                                    bool footerOnClose) {
    return pushStep(this, baseLayer, UnitDetailInfo::create(helper), {hideFlags, footerOnClose, 1, true});
}
UnitDetailStepScene* GameScene::pushUnitDetailScene(int baseLayer, FriendReinforcementInfo* helper) {
    return pushStep(this, baseLayer, UnitDetailInfo::create(helper), {kHelperHideFlags, false, 1, true});
}
UnitDetailStepScene* GameScene::pushUnitDetailScene(int baseLayer, FollowerReinforcementInfo* helper) {
    return pushStep(this, baseLayer, UnitDetailInfo::create(helper), {0, false, 1, true});
}
UnitDetailStepScene* GameScene::pushUnitDetailScene(int baseLayer, NpcUnitInfo* npc) {
    return pushStep(this, baseLayer, UnitDetailInfo::create(npc), {0, false, 1, true});
}
UnitDetailStepScene* GameScene::pushUnitDetailScene(int baseLayer, UnitMst* unit, int level) {
    return pushStep(this, baseLayer, UnitDetailInfo::create(unit, level), {0, false, 1, true});
}
UnitDetailStepScene* GameScene::pushUnitDetailScene(int baseLayer, ArmsMst* arms, int level) {
    return pushStep(this, baseLayer, UnitDetailInfo::create(arms, level), {0, false, 1, true});
}
// Builds no slide list: the one on the returned step stays empty, and slideBy does nothing, until
// the caller fills it with createSlideList or setSlideList.
UnitDetailStepScene* GameScene::pushUnitDetailSlideFooterScene(int baseLayer, UserUnitInfo* unit, bool footerOnClose,
                                                               int functionType) {
    return pushStep(this, baseLayer, UnitDetailInfo::create(unit), {0, footerOnClose, functionType, true});
}
UnitDetailStepScene* GameScene::pushUnitDetailSlideFooterScene(int baseLayer, UserUnitInfo* unit, int hideFlags,
                                                               bool footerOnClose, int functionType) {
    return pushStep(this, baseLayer, UnitDetailInfo::create(unit), {hideFlags, footerOnClose, functionType, true});
}
// Differs from the short pushUnitDetailScene overload for the same helper only in letting the
// caller choose footerOnClose.
UnitDetailStepScene* GameScene::pushUnitDetailSlideFooterScene(int baseLayer, ReinforcementInfo* helper,
                                                               bool footerOnClose) {
    return pushStep(this, baseLayer, UnitDetailInfo::create(helper), {kHelperHideFlags, footerOnClose, 1, true});
}
UnitDetailStepScene* GameScene::pushUnitDetailSlideFooterScene(int baseLayer, FriendReinforcementInfo* helper,
                                                               bool footerOnClose) {
    return pushStep(this, baseLayer, UnitDetailInfo::create(helper), {kHelperHideFlags, footerOnClose, 1, true});
}
