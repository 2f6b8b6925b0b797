/*
 * Supplies the dictionary page of one arms with its story, skills, illustration, animation and
 * movement data, and steps through the list it was opened from. setParams and swipeChangeUnit set
 * the retained _record and the shared UnitDictBaseScene::unitId together. The sub-header looks its
 * arms up by that id, while the window, skills and pictures read _record, so the two must keep
 * naming the same arms. Without a record the getters return null, zero or an empty result.
 */
#include "item/ArmDescriptionScene.h"

#include "common/CommonUtils.h"
#include "core/Touch.h"
#include "item/ArmDetailImageScene.h"
#include "lib/anime/EdgeAnime.h"
#include "master/SkillMst.h"
#include "master/XQBMst.h"
#include "player/UserFontSetting.h"
#include "player/UserTeamInfo.h"
#include "rules/GameUtils.h"
#include "rules/SummonerIllustView.h"
#include "rules/UnitIllustView.h"
#include "scene/XqbListScene.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

using engine::Rect;
using engine::Vec2;

namespace {

// The arms' picture as the player's summoner wears it.
ArmsImageMst* wornImage(const ArmsMst& arms) {
    // Sex and hair select the picture for summoner 1 alone; for any other summoner both keys are
    // 0.
    const bool hero = arms.getSummonerID() == 1;
    const UserTeamInfo* team = UserTeamInfo::shared();
    return ArmsImageMstList::shared()->getObject(arms.getArmsID(), hero ? team->getSummonerSex() : 0,
                                                 hero ? team->getSummonerHair() : 0);
}

}  // namespace

// --- ArmDescriptionWindow

ArmDescriptionWindow* ArmDescriptionWindow::create() {
    auto* window = new ArmDescriptionWindow();
    window->init();
    window->autorelease();
    return window;
}

// A null arms is looked up as id 0 and gives skill ids 0, and a missing explanation draws an empty
// story. The skill ids are set before initQBDesc is called.
void ArmDescriptionWindow::initialize(DescriptionBaseScene* scene, int layer, ArmsMst* arms) {
    attach(scene, layer);
    const ArmsExplainMst* explain = ArmsExplainMstList::shared()->getObject(arms ? arms->getArmsID() : 0);
    {
        // The inner block ends the font setting's life right after the story is drawn.
        UserFontSetting::CSetting font(TEXT_FONT);
        drawStory(explain ? explain->getDescription() : "", 0, 0, 0, 1);
    }
    setSkillIds(arms ? arms->getQbSkillID() : 0, arms ? arms->getSqbSkillID() : 0);
    initQBDesc();
}

// --- the page

ArmDescriptionScene::ArmDescriptionScene() : DescriptionBaseScene(SCENE_ID) {
    setName("ArmDescriptionScene");
    setMySceneID(SCENE_ID);
    setMotionButtonOffset(Vec2(0, 50));
    setWordTab(false);
}

ArmDescriptionScene::~ArmDescriptionScene() = default;

// A null record leaves the shared id as it was, so the sub-header would still look up the previous
// arms.
void ArmDescriptionScene::setParams(const engine::RefVector<ArmsMst>& list, ArmsMst* record) {
    _list = list;
    _record = record;
    if (record) UnitDictBaseScene::unitId = record->getArmsID();
}

void ArmDescriptionScene::initSubHeader() {
    ArmsMst* arms = ArmsMstList::shared()->getObject(UnitDictBaseScene::unitId);
    // A missing arms passes element -1, because 0 is an element value that arms can have.
    drawDictSubHeader(arms ? "No." + std::to_string(arms->getDispOrder()) : "", arms ? arms->getName() : "",
                      arms ? arms->getRare() : 0, arms ? arms->getElement() : -1);
}

// The window is built and added as a child once, then initialized again on each call so that it
// follows the current _record.
DescriptionBaseWindow* ArmDescriptionScene::createWindow() {
    if (!_window) {
        _window = ArmDescriptionWindow::create();
        addChild(_window.get());
    }
    _window->initialize(this, layerAt(7), _record.get());
    return _window.get();
}

void ArmDescriptionScene::drawIndividualDesc() {
    // The layer is cleared and the flag dropped before the search, so a button drawn for the
    // previous arms does not outlast it. One combo naming this arms is enough, hence the break.
    LayerManager::getInstance()->clear(layerAt(12), true);
    _xqbButton = false;
    if (!_record) return;
    for (XQBMst* combo : XQBMstList::shared()->getList()) {
        if (!combo || !xqbNamesEntry(combo->getActivateCond(), _record->getArmsID())) continue;
        drawSideButton("library_btnicon_xqb.png", TAG_XQB, Vec2(548, 262));
        _xqbButton = true;
        break;
    }
}

void ArmDescriptionScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The mode is read before the base handles the touch, so the combo button answers only if the
    // page was already in dictionary mode, outside the cut-in, when the touch arrived.
    const bool dictionary = getMode() == MODE_DICT && !isCutIn();
    DescriptionBaseScene::onTouchEnded(touch, event);
    if (!touch || !dictionary || !checkTouchEnable()) return;
    if (_xqbButton && CommonUtils::isTouchTag(touch, layerAt(12), TAG_XQB)) {
        playOkSe();
        auto* list = new XqbArmsListScene();
        list->setParam(_record.get());
        list->setUseLayer(layerAt(LAYER_COUNT));
        pushScene(list, false);
    }
}

// When the base refuses, the page stays. Otherwise the fade is set first and the back step is run
// by naming UnitDictBaseScene, which keeps the call from entering this override again.
bool ArmDescriptionScene::touchBackPressed() {
    if (!DescriptionBaseScene::touchBackPressed()) return false;
    setFadeBack(true);
    return UnitDictBaseScene::touchBackPressed();
}

SkillMst* ArmDescriptionScene::getQBSkillMst() {
    return _record ? SkillMstList::shared()->getObject(_record->getQbSkillID()) : nullptr;
}

SkillMst* ArmDescriptionScene::getSQBSkillMst() {
    return _record ? SkillMstList::shared()->getObject(_record->getSqbSkillID()) : nullptr;
}

EdgeAnime* ArmDescriptionScene::getUnitAnime() {
    return _record ? GameUtils::getSummonerAnimeMy(layerAt(3), _record->getArmsID()) : nullptr;
}

std::vector<GameSprite*> ArmDescriptionScene::getCutInImage() {
    ArmsImageMst* image = _record ? wornImage(*_record) : nullptr;
    if (!image || !LayerManager::getInstance()->get(layerAt(5))) return {};
    UnitIllustSettings* settings = UnitIllustSettings::create();
    settings->setDispAnchor(0);
    settings->setDispMode(1);
    // The view is kept in a member because the sprites are handed out as plain pointers; the next
    // call replaces the view.
    _cutinView = SummonerIllustView::create(layerAt(5), image, Vec2(0, 0), settings, 0);
    std::vector<GameSprite*> sprites;
    if (!_cutinView) return sprites;
    for (GameSprite* sprite : _cutinView->getSpriteList()) {
        sprite->setLocalZOrder(1);
        sprites.push_back(sprite);
    }
    return sprites;
}

Vec2 ArmDescriptionScene::getDispPoint() {
    const Rect base = controlRect("unit_cutin_base");
    // The casts drop the fraction, so an origin of 12.7 gives 12.
    return Vec2(static_cast<int>(base.origin.x), static_cast<int>(base.origin.y));
}

int ArmDescriptionScene::getElement() { return _record ? _record->getElement() : 0; }

int ArmDescriptionScene::getEffectProcessID() { return _record ? _record->getEffectProcessID() : 0; }

void ArmDescriptionScene::changeDetailImage() {
    if (!_record) return;
    auto* image = new ArmDetailImageScene();
    image->setParam(_record.get(), true, layerAt(14));
    pushScene(image, false);
}

void ArmDescriptionScene::swipeChangeUnit(float dx) {
    const int count = static_cast<int>(_list.size());
    if (count == 0) return;
    // The current place is found by the shared id. If no entry has it, the search starts from
    // index 0.
    int at = 0;
    for (int i = 0; i < count; ++i) {
        ArmsMst* arms = _list.at(static_cast<size_t>(i));
        if (arms && arms->getArmsID() == UnitDictBaseScene::unitId) at = i;
    }
    // A negative dx passes true as the direction. Null entries and arms without dictionary info
    // are turned down, and a negative result leaves the page on the current arms.
    const int next = findNextObtained(count, at, dx < 0, [this](int i) {
        ArmsMst* arms = _list.at(static_cast<size_t>(i));
        return arms && existDictionaryInfo(arms->getDictionarySwitchID());
    });
    if (next < 0) return;
    _record = _list.at(static_cast<size_t>(next));
    if (_record) UnitDictBaseScene::unitId = _record->getArmsID();
}

Vec2 ArmDescriptionScene::getMoveOffsetPoint() { return _record ? _record->getMoveOffsetPoint() : Vec2(); }

int ArmDescriptionScene::getMoveType() {
    if (!_record) return 0;
    // Action type 1 takes the skill's move type; every other action type takes the normal
    // action's.
    return getActionType() == 1 ? _record->getSkillMoveType() : _record->getActionMoveType();
}

int ArmDescriptionScene::getMoveSpeed() { return _record ? _record->getMoveSpeed() : 0; }
