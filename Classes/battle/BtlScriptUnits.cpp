// The event copies of battle units a battle script's scene moves in their
// place (defined here, beside the units and their animation builders).
#include <string>

#include "battle/BattleUnit.h"
#include "battle/MonsterUnit.h"
#include "battle/view/SSMonsterAnime.h"
#include "common/CommonUtils.h"
#include "lib/anime/EdgeAnime.h"
#include "master/ArmsMst.h"
#include "master/MonsterMst.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "script/BtlScript.h"

namespace {

// The arms look of a summoner id, for the player's function type.
CBtlScript::CopyLook summonerLook(const std::string& userUnitID) {
    CBtlScript::CopyLook look;
    look.kind = CBtlScript::CopyLook::kSummoner;
    look.id = GameUtils::convertUserUnitIDToSummonerID(userUnitID);
    return look;
}

CBtlScript::CopyLook unitLook(int unitID) {
    CBtlScript::CopyLook look;
    look.kind = CBtlScript::CopyLook::kUnit;
    look.id = unitID;
    return look;
}

}  // namespace

// Decides what a copy should look like without building anything. A null unit, a non-player unit
// that is not a MonsterUnit and a monster without master data all get the default look.
CBtlScript::CopyLook CBtlScript::copyLookOf(BattleUnit* unit) {
    CopyLook look;
    if (!unit) return look;
    if (unit->isPlayerUnit()) {
        const std::string& id = unit->getUserUnitID();
        if (id.empty()) return unitLook(unit->getUnitID());
        if (id[0] == 'F') {
            // Another player's unit: its id names nothing in the player's own
            // store, so only a summoner id after the prefix says what it is.
            const std::string own = id.size() > 2 ? id.substr(2) : std::string();
            // Two leading characters are dropped, so "Fx12" is tested as "12". The length check
            // matters because substr(2) throws on a one-character string; short ids become empty
            // instead.
            return UserUnitInfoBase::summonerIDOf(own) != 0 ? summonerLook(own) : unitLook(unit->getUnitID());
        }
        const UserUnitInfo* record = UserUnitInfoList::shared()->getObjectWithUserUnitID(id);
        // An id the store does not know gives a null record and falls through to the plain unit
        // look.
        if (record && record->isSummoner()) return summonerLook(record->getUserUnitID());
        return unitLook(unit->getUnitID());
    }
    auto* monster = dynamic_cast<MonsterUnit*>(unit);
    if (!monster) return look;
    const MonsterMst* mst = monster->getMonsterMst();
    // The monster's own master record is preferred; the shared list is asked by ID when it has
    // none.
    if (!mst) mst = MonsterMstList::shared()->getObject(monster->getMonsterID());
    if (!mst) return look;
    look.id = monster->getMonsterID();
    // The image file's extension chooses the animation system. The variant is stored for frame
    // monsters alone, since the sprite builder below is not given one.
    if (CommonUtils::getFileExtension(mst->getImgA()) == "ssbp") {
        look.kind = CopyLook::kSpriteMonster;
    } else {
        look.kind = CopyLook::kFrameMonster;
        look.lookId = monster->getAnimeVariant();
    }
    return look;
}

// Builds the animation for a unit's look and registers it in the list of its own kind. The result
// is null when there is no look or the builder returns nothing. A registered animation has to
// leave its list through removeBattleUnitAnime.
BattleAnime* MkEdgeAnimeFromBattleUnit(int layer, BattleUnit* unit) {
    const CBtlScript::CopyLook look = CBtlScript::copyLookOf(unit);
    switch (look.kind) {
    case CBtlScript::CopyLook::kUnit:
    case CBtlScript::CopyLook::kSummoner:
    case CBtlScript::CopyLook::kFrameMonster: {
        EdgeAnime* anime = nullptr;
        if (look.kind == CBtlScript::CopyLook::kUnit) {
            anime = GameUtils::getUnitAnime(layer, look.id);
        } else if (look.kind == CBtlScript::CopyLook::kSummoner) {
            // The look carries just the summoner id; the arms image is resolved here, from that id
            // and the player's function type at the time of the call.
            const ArmsImageMst* arms =
                ArmsImageMstList::shared()->getObject(look.id, UserState::shared()->getFunctionType());
            anime = GameUtils::getSummonerAnime(layer, arms);
        } else {
            anime = GameUtils::createMonsterUnitAnime(layer, look.id, 10, look.lookId);
        }
        if (!anime) return nullptr;
        anime->setOpacity(255);
        EdgeAnimeList::shared()->addAnime(anime);
        return anime;
    }
    case CBtlScript::CopyLook::kSpriteMonster: {
        // Sprite-animation monsters draw on the event layer whatever was asked.
        SSMonsterAnime* anime =
            GameUtils::createMonsterUnitSpriteStudio(CBtlScript::kEventUnitLayer, look.id, 1000);
        if (!anime) return nullptr;
        anime->setOpacity(255);
        SSMonsterAnimeList::shared()->addAnime(anime);
        return anime;
    }
    case CBtlScript::CopyLook::kNone: break;
    }
    return nullptr;
}

// Undoes the registration made by MkEdgeAnimeFromBattleUnit, finding the list from the object's
// real type. Null fails both casts, so a record whose copy was never built needs no check.
void removeBattleUnitAnime(BattleAnime* anime) {
    if (auto* sprite = dynamic_cast<SSMonsterAnime*>(anime)) SSMonsterAnimeList::shared()->removeAnime(sprite);
    else if (auto* frames = dynamic_cast<EdgeAnime*>(anime)) EdgeAnimeList::shared()->removeAnime(frames);
}

// --- CUnitInf ---------------------------------------------------------------------

CUnitInf::~CUnitInf() { removeBattleUnitAnime(_data.anime.get()); }

// Hides the unit and puts a copy in its place. The unit is hidden even if no copy can be built,
// and stays so until revert().
void CUnitInf::setBattleUnit(BattleUnit* unit) {
    _unit = unit;
    if (!unit) return;
    // Has to be read before the unit is hidden below, because revert() restores this value. A
    // second call on a unit already hidden would save false.
    _visible = unit->isVisible();
    if (BattleAnime* own = unit->getAnime()) own->setIsVisible(false);
    unit->setVisible(false);
    BattleAnime* copy = MkEdgeAnimeFromBattleUnit(CBtlScript::kEventUnitLayer, unit);
    if (copy) {
        // Coordinates are cut to whole numbers before placing the copy, so 10.7 becomes 10.
        const int x = static_cast<int>(unit->getX());
        const int y = static_cast<int>(unit->getY());
        BattleAnime* own = unit->getAnime();
        // The copy is built on the event layer, then moved to the layer of the unit's own
        // animation when it has one, so that it takes the original's place in the drawing.
        if (own) copy->changeLayer(own->getLayerID());
        copy->setPositionUI(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
        if (own) copy->setIsFlipY(own->getIsFlipY());
        copy->setZorder(unit->getZorder());
    }
    _data.anime = copy;
    _data.partyPosition = unit->getPartyPosition();
}

// Gives the unit and its own animation the saved visibility back. The copy is not touched; it
// leaves its animation list when this record is destroyed. Calling it twice writes the same values
// again.
void CUnitInf::revert() {
    BattleUnit* unit = _unit.get();
    if (!unit) return;
    unit->setVisible(_visible);
    if (BattleAnime* own = unit->getAnime()) {
        own->setIsVisible(_visible);
        own->update(0.0f);
    }
}

// --- CBattleUnitMng -----------------------------------------------------------------

CBattleUnitMng::~CBattleUnitMng() {
    // The order matters: clear() drops the records, and the saved visibility goes with them.
    revertAll();
    clear();
}

// Files the unit under its party position. If that key is taken, position + kFirstKeyOffset is
// tried, then further keys in steps of kKeyStep up to kLastKeyOffset, and the first free one is
// used. With none free, the key stays the party position and the new record replaces the one
// there.
void CBattleUnitMng::setUnit(int, Map& map, BattleUnit* unit) {
    if (!unit) return;
    const int position = unit->getPartyPosition();
    int key = position;
    if (map.count(key)) {
        for (int offset = kFirstKeyOffset; offset <= kLastKeyOffset; offset += kKeyStep) {
            if (!map.count(position + offset)) {
                key = position + offset;
                break;
            }
        }
    }
    auto record = std::make_shared<CUnitInf>();
    map[key] = record;
    record->setBattleUnit(unit);
}

void CBattleUnitMng::revertAll() {
    for (Map* map : {&_players, &_monsters})
        for (auto& entry : *map) entry.second->revert();
}

void CBattleUnitMng::clear() {
    _players.clear();
    _monsters.clear();
}

// --- the scene's entry and removal --------------------------------------------------

void CBtlScript::fileEventUnits(const CBattleUnitMng::Map& units, CScriptUnitMng::Map& characters, float facing) {
    // Turns the battle records into script characters, stored by the record's party position
    // rather than by the key setUnit chose. A record without a copy still gets a character, just
    // with no animation.
    for (const auto& entry : units) {
        const CUnitInf& record = *entry.second;
        auto character = std::make_shared<CScriptEvtEdgeAnimeInf>();
        character->term();
        if (BattleAnime* copy = record.getAnime()) character->addAnime(copy);
        character->setKey(record.getPartyPosition());
        character->setDirection(engine::Vec2(facing, 0.0f));
        auto& held = characters[record.getPartyPosition()];
        // Whatever character held this position, from an earlier entry or from earlier in this
        // loop, is ended before its pointer is overwritten.
        if (held) held->term();
        held = character;
    }
}

// Units must be recorded before fileEventUnits runs, since it reads the map setUnit fills. Dead or
// erased units are left out and keep their visibility. With "NoMon" the monsters are neither
// hidden nor copied.
void CBtlScript::CScriptUnitENTRY(const std::string&, const std::string& option) {
    for (BattleUnit* unit : GetCmdTargetList("PPTALL"))
        if (!unit->isDead() && !unit->isErase()) _battleUnits.setUnit(kEventUnitLayer, _battleUnits.getPlayers(), unit);
    fileEventUnits(_battleUnits.getPlayers(), _unitMng.getPlayers(), -1.0f);
    if (option == "NoMon") return;
    for (BattleUnit* unit : GetCmdTargetList("MPTALL"))
        if (!unit->isDead() && !unit->isErase()) _battleUnits.setUnit(kEventUnitLayer, _battleUnits.getMonsters(), unit);
    fileEventUnits(_battleUnits.getMonsters(), _unitMng.getOthers(), 1.0f);
}

// The counterpart of the entry: originals are shown again first, while the records still hold
// their visibility, then records and characters are dropped.
void CBtlScript::CScriptUnitDELETE() {
    _battleUnits.revertAll();
    _battleUnits.clear();
    _unitMng.clear();
}
