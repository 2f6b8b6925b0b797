/*
 * Fills the shared evolution detail with one of the player's arms, the arms it becomes and the
 * recipe that joins the two. setParam has to run before the scene starts: it looks up the recipe
 * that initialize, the material getters and setAllElem read. The base class asks for names, stats,
 * materials and refusals through the overrides here. UserState carries the result to the request:
 * setAllElem puts the materials there, and changeRequestScene stores the selection before it
 * changes scene.
 */
#include "summon/SummonerArmEvoDetailScene.h"

#include "base/Log.h"
#include "lib/anime/EdgeAnime.h"
#include "master/ArmsMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitDotView.h"
#include "summon/SummonerArmEvoBranchScene.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {
constexpr const char* kTag = "SummonerArmEvoDetail";
using R = SummonerUnitUtils::EvoResult;
}  // namespace

// Scenes autorelease themselves when built.
SummonerArmEvoDetailScene::SummonerArmEvoDetailScene() {
    setName("SummonerArmEvoDetailScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(LIST_SCENE_ID);
    // The screens before slid their layers out: they come back when this one starts.
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

SummonerArmEvoDetailScene::~SummonerArmEvoDetailScene() = default;

// Resolves the recipe once from the pair of arms ids. A null on either side gives a null recipe,
// which initialize answers by leaving for the list.
void SummonerArmEvoDetailScene::setParam(UserArmsInfo* arms, ArmsMst* target, bool singleTarget) {
    _arms = arms;
    _target = target;
    _single = singleTarget;
    _recipe = arms && target ? ArmsClassUpMstList::shared()->getObject(arms->getArmsId(), target->getArmsID())
                             : nullptr;
    storeSelection();
}

// The arms' own id goes into the unit slot as well as the arms slot. Without arms both slots keep
// what they held, but the recipe is overwritten even with null, so the recipe of an earlier screen
// cannot linger.
void SummonerArmEvoDetailScene::storeSelection() {
    UserState* state = UserState::shared();
    if (_arms) {
        state->setSelectUserUnitID(_arms->getUserArmsId());
        state->setSelectUserArmID(_arms->getUserArmsId());
    }
    state->armsEvoClassUpMst = _recipe;
}

ArmsMst* SummonerArmEvoDetailScene::getSourceMst() const {
    return _arms ? ArmsMstList::shared()->getObject(_arms->getArmsId()) : nullptr;
}

UserSummonerInfo* SummonerArmEvoDetailScene::summonerOf(const ArmsMst* arms) const {
    return arms ? UserSummonerInfoList::shared()->getObject(arms->getSummonerID(), FUNCTION_TYPE) : nullptr;
}

// ---------------------------------------------------------------- permission

const std::vector<SummonerArmEvoDetailScene::ElemAnswer>& SummonerArmEvoDetailScene::elemAnswers() {
    // Level and Zod results count as free here because checkPermitEvoLv and getNeedZod handle them
    // apart from the materials. Too few units left and short without party members share one
    // answer.
    static const std::vector<ElemAnswer> table = {
        {R::EVO_NO_RECIPE, ELEM_FREE, "no recipe: the level and the Zod decide"},
        {R::EVO_POSSIBLE, ELEM_FREE, "materials available"},
        {R::EVO_SHORT, ELEM_SHORT, "a material is short even with favourites and party members"},
        {R::EVO_SHORT_BUT_FAVORITE, ELEM_FAVORITE_ONLY, "enough only with favourites"},
        {R::EVO_NOT_MAX_LEVEL, ELEM_FREE, "not a material answer"},
        {R::EVO_SHORT_ZOD, ELEM_FREE, "not a material answer"},
        {R::EVO_TOO_FEW_UNITS_LEFT, ELEM_PARTY_ONLY2, "too few units would remain"},
        {R::EVO_SHORT_BUT_PARTY, ELEM_PARTY_ONLY2, "enough only with party members"},
    };
    return table;
}

int SummonerArmEvoDetailScene::answerOfElemCheck(int check) {
    for (const ElemAnswer& row : elemAnswers())
        if (row.check == check) return row.answer;
    // A result without a row counts as free, so a new EvoResult that has to stop the evolution
    // needs a row of its own.
    return ELEM_FREE;
}

int SummonerArmEvoDetailScene::checkPermitEvoElem() {
    return answerOfElemCheck(SummonerUnitUtils::checkPermitEvoElem(_arms.get(), _target.get()));
}

bool SummonerArmEvoDetailScene::checkPermitEvoLv() { return SummonerUnitUtils::checkMaxLv(_arms.get()); }

int SummonerArmEvoDetailScene::getNeedZod() { return SummonerUnitUtils::getEvoZod(_arms.get(), _target.get()); }

// Walks the store once for each unit row of the recipe and takes the first matching units, passing
// over favourites and deck members. If a row wants 2 of an id and the store holds a favourite and
// three plain ones, the first two plain ones are taken. With too few matches the list is simply
// shorter; checkPermitEvoElem is what reports the shortage.
std::vector<std::string> SummonerArmEvoDetailScene::chooseElemUnits(const ArmsClassUpMst* recipe) {
    std::vector<std::string> out;
    if (!recipe) return out;
    const UserUnitInfoList::Units units =
        UserUnitInfoList::shared()->getListFromSummonerID(UserState::shared()->GetSummonerIDOfNowFunctionType());
    for (int i = 0; i < recipe->getElemListSize(); ++i) {
        if (recipe->getElemType(i) != ELEM_UNIT) continue;
        const int id = recipe->getElemID(i);
        int taken = 0;
        for (const UserUnitInfo* unit : units) {
            if (taken >= recipe->getElemNum(i)) break;
            if (unit->getUnitID() != id || unit->getFavorite() == 1) continue;
            if (GameUtils::checkEvoContainDeck(unit->getUserUnitID())) continue;
            out.push_back(unit->getUserUnitID());
            ++taken;
        }
    }
    return out;
}

void SummonerArmEvoDetailScene::setAllElem() {
    UserState* state = UserState::shared();
    // A second Evolve must not send the materials twice.
    state->removeSelectUserUnitIDList();
    state->removeSelectUserItemDataList();
    for (const std::string& id : chooseElemUnits(_recipe.get())) state->addSelectUserUnitIDList(id);
    // Both lists have been emptied by now, so without a recipe nothing of an earlier choice
    // remains.
    if (!_recipe) return;
    for (int i = 0; i < _recipe->getElemListSize(); ++i) {
        const int kind = _recipe->getElemType(i);
        if (isItemElem(kind)) state->addSelectUserItemDataList(_recipe->getElemID(i), kind, _recipe->getElemNum(i));
    }
}

void SummonerArmEvoDetailScene::changeRequestScene() {
    // Written again although setParam did so, because the request must find this screen's arms and
    // recipe even if UserState was changed in between.
    storeSelection();
    changeScene(CONNECT_SCENE_ID);
}

// ---------------------------------------------------------------- the sides

EdgeAnime* SummonerArmEvoDetailScene::getBeforeUnitAnime() {
    return _arms ? GameUtils::getSummonerAnimeMy(ANIME_LAYER, _arms->getArmsId()) : nullptr;
}
EdgeAnime* SummonerArmEvoDetailScene::getAfterUnitAnime() {
    return _target ? GameUtils::getSummonerAnimeMy(ANIME_LAYER, _target->getArmsID()) : nullptr;
}
std::string SummonerArmEvoDetailScene::getBeforeName() {
    const ArmsMst* m = getSourceMst();
    return m ? m->getName() : "";
}
std::string SummonerArmEvoDetailScene::getAfterName() { return _target ? _target->getName() : ""; }
int SummonerArmEvoDetailScene::getBeforeRare() {
    const ArmsMst* m = getSourceMst();
    return m ? m->getRare() : 0;
}
int SummonerArmEvoDetailScene::getAfterRare() { return _target ? _target->getRare() : 0; }
int SummonerArmEvoDetailScene::getBeforeMaxLv() {
    const ArmsMst* m = getSourceMst();
    return m ? m->getMaxLv() : 0;
}
int SummonerArmEvoDetailScene::getAfterMaxLv() { return _target ? _target->getMaxLv() : 0; }
int SummonerArmEvoDetailScene::getBeforeElem() {
    const ArmsMst* m = getSourceMst();
    return m ? m->getElement() : 0;
}
int SummonerArmEvoDetailScene::getAfterElem() { return _target ? _target->getElement() : 0; }
int SummonerArmEvoDetailScene::getBeforeLv() { return _arms ? _arms->getLv() : 0; }
int SummonerArmEvoDetailScene::getBeforeHp() { return _arms ? _arms->getBaseHp() : 0; }
int SummonerArmEvoDetailScene::getBeforeAtk() { return _arms ? _arms->getBaseAtk() : 0; }
int SummonerArmEvoDetailScene::getBeforeDef() { return _arms ? _arms->getBaseDef() : 0; }
int SummonerArmEvoDetailScene::getBeforeMdef() { return _arms ? _arms->getBaseMdef() : 0; }
// The target's stats are taken at the source's maximum level, not at its own. If the source ends
// at 40 and the target at 60, the four after stats are those of level 40, while getAfterMaxLv
// still gives 60.
int SummonerArmEvoDetailScene::getAfterHp() { return SummonerUnitUtils::getArmsBaseHp(_target.get(), getBeforeMaxLv()); }
int SummonerArmEvoDetailScene::getAfterAtk() {
    return SummonerUnitUtils::getArmsBaseAtk(_target.get(), getBeforeMaxLv());
}
int SummonerArmEvoDetailScene::getAfterDef() {
    return SummonerUnitUtils::getArmsBaseDef(_target.get(), getBeforeMaxLv());
}
int SummonerArmEvoDetailScene::getAfterMdef() {
    return SummonerUnitUtils::getArmsBaseMDef(_target.get(), getBeforeMaxLv());
}

EvoDotViewInfo* SummonerArmEvoDetailScene::getBeforeEvoDotView() {
    ArmsMst* source = getSourceMst();
    return source ? EvoDotViewInfo::create(summonerOf(source), source) : nullptr;
}
EvoDotViewInfo* SummonerArmEvoDetailScene::getAfterEvoDotView() {
    // The summoner comes from the source arms on both sides, so the two views show the same one
    // and differ in the arms alone.
    return _target ? EvoDotViewInfo::create(summonerOf(getSourceMst()), _target.get()) : nullptr;
}

void SummonerArmEvoDetailScene::pushBaseUnitDetailScene() {
    if (_arms) pushUnitDetailScene(DETAIL_LAYER, _arms.get(), 1);
}

void SummonerArmEvoDetailScene::pushEvoUnitDetailScene() {
    if (_target) pushUnitDetailScene(DETAIL_LAYER, _target.get(), getBeforeMaxLv());
}

int SummonerArmEvoDetailScene::getElemListCnt() { return _recipe ? _recipe->getElemListSize() : 0; }
// Without a recipe these give -1, while getElemListCnt gives 0, so a loop over the count does not
// reach them.
int SummonerArmEvoDetailScene::getElemType(int i) { return _recipe ? _recipe->getElemType(i) : -1; }
int SummonerArmEvoDetailScene::getElemID(int i) { return _recipe ? _recipe->getElemID(i) : -1; }
int SummonerArmEvoDetailScene::getElemNum(int i) { return _recipe ? _recipe->getElemNum(i) : -1; }

// Two rarities share a plate: 1 and 2 give plate 1, 3 and 4 give 2, 5 and 6 give 3. Integer
// division turns rarity 0 into plate 1 as well.
std::string SummonerArmEvoDetailScene::baseFrameOf(int rarity) {
    return "unit_base_weapon_" + std::to_string((rarity - 1) / 2 + 1) + ".png";
}

// Elements 1 to 6 use the picture of their own number, and 0 uses number 7. Outside 0 to 6 the
// name is empty, which drawUnitBase takes as no mark.
std::string SummonerArmEvoDetailScene::elementMarkOf(int element) {
    if (element < 0 || element > 6) return "";
    return "weapon_attribute_mark" + std::to_string(element == 0 ? 7 : element) + ".png";
}

void SummonerArmEvoDetailScene::drawUnitBase(const Vec2& position, int rarity, int element) {
    LayerManager* layers = LayerManager::getInstance();
    if (const LayoutCache* plate = getCacheLayout("unit_base_weapon")) {
        if (GameSprite* sprite = GameSprite::createWithSpriteFrameName(baseFrameOf(rarity)))
            layers->addSprite(SIDE_LAYER, sprite, plate->rect.origin.x + position.x, plate->rect.origin.y + position.y,
                              0);
    }
    const std::string mark = elementMarkOf(element);
    const LayoutCache* at = getCacheLayout("base_weapon_elem");
    // The plate is already placed at this point, so a missing mark or layout entry leaves out the
    // mark alone.
    if (mark.empty() || !at) return;
    if (GameSprite* sprite = GameSprite::createWithSpriteFrameName(mark))
        layers->addSprite(SIDE_LAYER, sprite, at->rect.origin.x + position.x, at->rect.origin.y + position.y, 0);
}

// ---------------------------------------------------------------- stages

void SummonerArmEvoDetailScene::initialize() {
    // The base stage is skipped on this path, since there is no recipe for it to show.
    if (!_recipe) {
        // Reached by id with a selection the recipes do not know.
        ENGINE_LOGW(kTag, "no evolution recipe for arms %s: back to the evolution list",
                    _arms ? _arms->getUserArmsId().c_str() : "(none)");
        changeScene(LIST_SCENE_ID);
        return;
    }
    EvoDetailBaseScene::initialize();
}

void SummonerArmEvoDetailScene::initSubHeader() { setSubHeader(getText("ARMS_EVO_TITLE")); }

bool SummonerArmEvoDetailScene::touchBackPressed() {
    // While a scene change is pending the press is swallowed, so a second tap neither plays the
    // sound nor starts another change.
    if (isChangePending()) return true;
    playCancelSe();
    // The branch screen moves on to the detail at once when there is a single target, so going
    // back through it would land the player here again.
    if (_single) {
        changeScene(LIST_SCENE_ID);
        return true;
    }
    SummonerArmEvoBranchScene* branch = SummonerArmEvoBranchScene::create();
    branch->setParam(_arms.get());
    branch->setBackFlg(true);
    changeScene(branch);
    return true;
}
