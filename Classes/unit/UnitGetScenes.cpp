/*
 * Supplies the screens that present an obtained or evolved unit or weapon. A GetSceneLeaf holds
 * what differs between the variants, such as animation, caption and comment choice, while
 * setParams resolves the master row that the getters read. Without that row they fall back to 0,
 * an empty text or no picture. The evolution variants also decide whether an SQB skill has just
 * opened, both through isSqbOpened.
 */
#include "unit/UnitGetScenes.h"

#include "master/ArmsMst.h"
#include "master/SkillMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "rules/SummonerIllustView.h"
#include "rules/UnitIllustView.h"
#include "ui/LayerManager.h"

using engine::Node;
using engine::Vec2;

namespace {
// The table is searched from the top and the first row with upTo at or above the rarity wins, so
// rows have to stay in rising order.
struct JingleBand {
    int upTo;
    int jingle;
};
// The last row also takes every rarity above it.
const JingleBand kJingleBands[] = {{3, 1}, {4, 2}, {5, 3}};

// A fixed caption in the leaf wins; a null one selects the caption by the colour of the rarity.
std::string captionName(const GetSceneLeaf& leaf, int rarity) {
    if (leaf.captionAnime) return leaf.captionAnime;
    return std::string(CommonGetScene::getRarityLook(rarity).colour) + "/anime";
}
}  // namespace

const GetSceneLeaf kResultUnitGetLeaf{"ResultUnitGetScene", "unit_get.ssbp", nullptr, 32,
                                      GetSceneLeaf::Comment::Obtain};
const GetSceneLeaf kSummonGachaUnitGetLeaf{"SummonGachaUnitGetScene", "unit_summons_confirmed.ssbp",
                                           "summons_text_bonds/anime", 0, GetSceneLeaf::Comment::Obtain};
const GetSceneLeaf kSummonSelectUnitGetLeaf{"SummonSelectUnitGetScene", "unit_summons_confirmed.ssbp",
                                            "summons_text/anime", 0, GetSceneLeaf::Comment::Obtain};
const GetSceneLeaf kEvoUnitGetLeaf{"EvoUnitGetScene", "unit_evolution.ssbp", "unit_text_evo/anime", 32,
                                   GetSceneLeaf::Comment::Evolution};
const GetSceneLeaf kResultArmsGetLeaf{"ResultArmsGetScene", "unit_get.ssbp", nullptr, 32,
                                      GetSceneLeaf::Comment::None};
const GetSceneLeaf kEvoArmsGetLeaf{"EvoArmsGetScene", "unit_evolution.ssbp", "unit_text_evo/anime", 32,
                                   GetSceneLeaf::Comment::None};

// True when the evolution itself brought the SQB skill: the base form has none, the evolved form
// has one, the base form's QB skill is at its maximum level and the owned copy has an SQB level.
// With SQB ids 0 and 501, a QB skill at 5 of 5 and SQB level 1 it holds; at 4 of 5 it does not.
bool isSqbOpened(const SqbOpenFacts& f) {
    return f.baseSqbSkillID == 0 && f.evolvedSqbSkillID > 0 && f.baseQbSkillID > 0 &&
           f.qbSkillLv == f.qbSkillMaxLv && f.sqbSkillLv > 0;
}

// --- units ---

int UnitGetScene::getUnitJingle(int rarity) {
    // Rarity 2 stops at the first row and gives 1, and rarity 4 gives 2. Rarity 6 passes every row
    // and takes the last one's 3.
    for (const JingleBand& band : kJingleBands)
        if (rarity <= band.upTo) return band.jingle;
    return kJingleBands[std::size(kJingleBands) - 1].jingle;
}

UnitGetScene::UnitGetScene(const GetSceneLeaf& leaf) : _leaf(leaf) { setName(leaf.className); }

// Returns the master row so the caller can see whether the id exists; null is also kept and leaves
// the getters on their fallbacks.
UnitMst* UnitGetScene::setParams(int unitID, int layerOffset) {
    _unitID = unitID;
    setLayerOffset(layerOffset);
    _unit = UnitMstList::shared()->getObject(unitID);
    return _unit;
}

Node* UnitGetScene::getIllustView(int layer, const Vec2& position, UnitIllustSettings* settings) {
    return _unit ? UnitIllustView::create(layer, _unit, position, settings) : nullptr;
}

int UnitGetScene::getElement() const { return _unit ? _unit->getElement() : 0; }
std::string UnitGetScene::getName() const { return _unit ? _unit->getUnitName() : ""; }
int UnitGetScene::getRarity() const { return _unit ? _unit->getRare() : 0; }

// The leaf decides which text of the same explanation row is shown: the first for an obtained
// unit, the third for an evolution. No row gives an empty text.
std::string UnitGetScene::getComment() const {
    const UnitExplainMst* row = UnitExplainMstList::shared()->getObject(_unitID);
    if (!row) return "";
    switch (_leaf.comment) {
        case GetSceneLeaf::Comment::Obtain: return row->getComment1();
        case GetSceneLeaf::Comment::Evolution: return row->getComment3();
        case GetSceneLeaf::Comment::None: break;
    }
    return "";
}

std::string UnitGetScene::getCaptionAnimeName() const { return captionName(_leaf, getRarity()); }

void UnitGetScene::playAnimeStartSe() {
    // A jingle of 0 means that none is played.
    if (const int jingle = getStartJingle()) playSeJingle(jingle);
}

void UnitGetScene::changeNextScene() {
    // A touch and the Next button may both come in one frame: pop once.
    if (_left) return;
    _left = true;
    popScene(true);
}

// The transition layer is cleared after the base initialize, so the screen is set up before that
// layer goes.
void SummonSelectUnitGetScene::initialize() {
    UnitGetScene::initialize();
    LayerManager::getInstance()->clear(LayerManager::LAYER_SCENE_TRANSITION, true);
}

// Keeps the owned unit next to its master, because isSQBOpen needs the skill levels of that very
// copy. A null unit is looked up as id 0.
UnitMst* EvoUnitGetScene::setParams(UserUnitInfo* unit, int layerOffset) {
    _userUnit = unit;
    return UnitGetScene::setParams(unit ? unit->getUnitID() : 0, layerOffset);
}

bool EvoUnitGetScene::isSQBOpen() const {
    // The unit shown is the evolved form, so the record is searched by its result and leads back
    // to the base form. Without a record there is no base to compare with and the answer is false.
    const UnitClassUpMst* recipe = UnitClassUpMstList::shared()->getObjectAtClassUpUnitID(getUnitID());
    const UnitMst* base = recipe ? UnitMstList::shared()->getObject(recipe->getUnitID()) : nullptr;
    if (!base || !getUnitMst() || !_userUnit) return false;
    SqbOpenFacts facts;
    facts.baseSqbSkillID = base->getSqbSkillID();
    facts.evolvedSqbSkillID = getUnitMst()->getSqbSkillID();
    facts.baseQbSkillID = base->getQbSkillID();
    facts.qbSkillLv = _userUnit->getQbSkillLv();
    // The maximum belongs to the base form's QB skill, the one the player had to raise before
    // evolving.
    facts.qbSkillMaxLv = SkillLevelMstList::shared()->getMaxLevel(base->getQbSkillID());
    facts.sqbSkillLv = _userUnit->getSqbSkillLv();
    return isSqbOpened(facts);
}

// --- arms ---

ArmsGetScene::ArmsGetScene(const GetSceneLeaf& leaf) : _leaf(leaf) { setName(leaf.className); }

// Null arms leave the master null, so element and rarity read 0 and the name is empty.
void ArmsGetScene::setParams(UserSummonerInfo* summoner, UserArmsInfo* arms, int layerOffset) {
    _summoner = summoner;
    _arms = arms;
    _armsMst = arms ? ArmsMstList::shared()->getObject(arms->getArmsId()) : nullptr;
    setLayerOffset(layerOffset);
}

Node* ArmsGetScene::getIllustView(int layer, const Vec2& position, UnitIllustSettings* settings) {
    return UserSummonerIllustView::create(layer, position, _summoner.get(), _arms.get(), settings);
}

int ArmsGetScene::getElement() const { return _armsMst ? _armsMst->getElement() : 0; }
std::string ArmsGetScene::getName() const { return _armsMst ? _armsMst->getName() : ""; }
int ArmsGetScene::getRarity() const { return _armsMst ? _armsMst->getRare() : 0; }
std::string ArmsGetScene::getCaptionAnimeName() const { return captionName(_leaf, getRarity()); }

void ArmsGetScene::changeNextScene() {
    if (_left) return;
    // Set before the pop, so a second call for the same screen cannot pop the scene beneath it.
    _left = true;
    popScene(true);
}

// Applies the unit rule to weapons: the record leads back to the base weapon, and the levels come
// from the owned copy.
bool EvoArmsGetScene::isSQBOpen() const {
    const ArmsMst* evolved = getArmsMst();
    const ArmsClassUpMst* recipe =
        evolved ? ArmsClassUpMstList::shared()->getObjectAtClassUpArmsID(evolved->getArmsID()) : nullptr;
    const ArmsMst* base = recipe ? ArmsMstList::shared()->getObject(recipe->getArmsID()) : nullptr;
    if (!base || !getArms()) return false;
    SqbOpenFacts facts;
    facts.baseSqbSkillID = base->getSqbSkillID();
    facts.evolvedSqbSkillID = evolved->getSqbSkillID();
    facts.baseQbSkillID = base->getQbSkillID();
    facts.qbSkillLv = getArms()->getQbLv();
    facts.qbSkillMaxLv = SkillLevelMstList::shared()->getMaxLevel(base->getQbSkillID());
    facts.sqbSkillLv = getArms()->getSqbLv();
    return isSqbOpened(facts);
}
