// The animation builders of GameUtils. They stand here, above the rules,
// because they read the battle's unit scale and make sprite-animation
// monsters; every caller is a battle or a screen above it.
#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "battle/view/SSMonsterAnime.h"
#include "common/CommonUtils.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnime.h"
#include "lib/cri/FilePath.h"
#include "master/ArmsMst.h"
#include "master/BattleGroupMst.h"
#include "master/MonsterMst.h"
#include "master/PetMst.h"
#include "master/UnitMst.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "rules/GameUtils.h"

namespace {

// Ids from here up are for the additional players of one sequence, clear of every id in the two
// lists below.
constexpr int kFirstExtraId = 101;
constexpr int kUnitIds[] = {0, 1, 2, 3, 4, 5, 9, 10, 11};
constexpr int kMonsterIds[] = {0, 1, 2, 3, 6, 7, 8};

// Names come from the tables and are looked up under the player's directory:
// one that is absolute or climbs out of it reads nothing.
engine::Texture2D* textureOf(const std::string& name) {
    // The path is judged before the disk is asked, and a missing file gives null, which pagesOf
    // then leaves out.
    if (!CommonUtils::isSafePath(name) || !CommonUtils::existsFile(name)) return nullptr;
    return CommonUtils::getTextureForLocalCpk(name);
}

std::vector<std::string> linesOf(const std::string& name) {
    if (!CommonUtils::isSafePath(name)) return {};
    return CommonUtils::getCsvListForLocal(name);
}

EdgeAnimeCgg* sheetOf(const std::string& name) { return EdgeAnimeCgg::cggWithArray(linesOf(name)); }

// Null textures are dropped and the later ones move up: with {null, main}, main becomes page 0
// instead of page 1.
std::vector<engine::Texture2D*> pagesOf(std::initializer_list<engine::Texture2D*> textures) {
    std::vector<engine::Texture2D*> pages;
    for (engine::Texture2D* t : textures) {
        if (t) pages.push_back(t);
    }
    return pages;
}

// Ids 2, 3 and 4 give 1 and the rest give 0, so 3 maps to 1 and 9 to 0.
int unitAfterMode(int id) { return id == 2 || id == 3 || id == 4 ? 1 : 0; }

float battleUnitScale() { return BattleState::shared()->getUnitScale(); }

// The common build of units, pets and summoners. They differ only in pages, sheet and the
// callback, which is called once for each id in kUnitIds and must add that sequence to the figure
// it is given.
template <class AddOne>
EdgeAnime* figure(int layer, const std::vector<engine::Texture2D*>& pages, const std::string& sheet, AddOne addOne) {
    EdgeAnime* anime = EdgeAnime::create();
    anime->init(layer, pages, sheetOf(sheet), false);
    for (int id : kUnitIds) addOne(anime, id, unitAfterMode(id));
    // Sequence 0 is chosen only after the loop has had its chance to add it.
    anime->setActiveAnimeID(0, true);
    anime->setScale(battleUnitScale());
    return anime;
}

}  // namespace

EdgeAnime* GameUtils::getUnitAnime(int layer, int unitId) {
    const UnitMst* unit = UnitMstList::shared()->getObject(unitId);
    if (!unit) return nullptr;
    return figure(layer, pagesOf({textureOf(getUnitAnmImageName(unitId))}), unit->getImgCgg(),
                  [unitId](EdgeAnime* a, int id, int mode) { addEdgeAnimeCgs(a, unitId, id, mode); });
}

EdgeAnime* GameUtils::getPetAnime(int layer, int petId) {
    const PetMst* pet = PetMstList::shared()->getObject(petId);
    if (!pet) return nullptr;
    return figure(layer, pagesOf({textureOf(getPetAnmImageName(petId))}), pet->getImgCgg(),
                  [pet](EdgeAnime* a, int id, int mode) { addPetEdgeAnimeCgs(a, pet, id, mode); });
}

EdgeAnime* GameUtils::getSummonerAnime(int layer, const ArmsImageMst* armsImage) {
    if (!armsImage) return nullptr;
    // The sub picture is optional. When present it must come before the main one in the page list,
    // since the order decides the page numbers.
    engine::Texture2D* sub = armsImage->getAnimeImgSub().empty() ? nullptr : textureOf(armsImage->getAnimeImgSub());
    return figure(layer, pagesOf({sub, textureOf(armsImage->getAnimeImg())}), armsImage->getImgCgg(),
                  [armsImage](EdgeAnime* a, int id, int mode) { addSummonerEdgeAnimeCgs(a, armsImage, id, mode); });
}

EdgeAnime* GameUtils::getSummonerAnime(int layer, int summonerId, int deck) {
    // The sign is dropped for the lookup, so -12 finds the same image as 12.
    const int id = summonerId < 0 ? -summonerId : summonerId;
    return getSummonerAnime(layer, ArmsImageMstList::shared()->getObject(id, deck));
}

EdgeAnime* GameUtils::getSummonerAnimeMy(int layer, int armsId) {
    const ArmsMst* arms = ArmsMstList::shared()->getObject(armsId);
    // Only arms of summoner 1 take the sex and hair from the player's team; others, and arms ids
    // without a record, are looked up with 0 and 0. An image that is not found ends as a null
    // figure.
    const bool hero = arms && arms->getSummonerID() == 1;
    const UserTeamInfo* team = UserTeamInfo::shared();
    return getSummonerAnime(layer, ArmsImageMstList::shared()->getObject(armsId, hero ? team->getSummonerSex() : 0,
                                                                         hero ? team->getSummonerHair() : 0));
}

EdgeAnime* GameUtils::createMonsterUnitAnime(int layer, int monsterId, int z, int lookId) {
    // The monster itself must have a record even when lookId supplies the appearance.
    if (!MonsterMstList::shared()->getObject(monsterId)) return nullptr;
    // Picture and sheet fall back to the monster's own separately, so a look with a picture but no
    // usable sheet is drawn as the look's picture cut by the monster's sheet.
    engine::Texture2D* texture = lookId != 0 ? textureOf(getMonsterAnmImage(lookId)) : nullptr;
    if (!texture) texture = textureOf(getMonsterAnmImage(monsterId));
    EdgeAnimeCgg* sheet = lookId != 0 ? sheetOf(getMonsterCgg(lookId)) : nullptr;
    // A sheet without groups counts as missing, because a sheet object exists even when no lines
    // could be read for it.
    if (!sheet || sheet->getGroupCount() == 0) {
        // The holder takes the rejected sheet before the pointer is reassigned and lets go of it
        // at the end of this block. With lookId 0 it holds null.
        const engine::RefPtr<EdgeAnimeCgg> empty = engine::adoptRef(sheet);  // the look's sheet draws nothing
        sheet = sheetOf(getMonsterCgg(monsterId));
    }
    EdgeAnime* anime = EdgeAnime::create();
    anime->setIsFlipX(true);
    anime->init(layer, pagesOf({texture}), sheet, false);
    anime->setName("monster_anime id=" + std::to_string(monsterId));
    anime->setScale(battleUnitScale());
    anime->setZorder(z);
    anime->setOpacity(255);
    // The sequences are always the monster's own, whatever look it wears.
    for (int id : kMonsterIds) addMonsterEdgeAnime(anime, monsterId, id, 0);
    anime->setActiveAnimeID(0, true);
    return anime;
}

// Picture, sheet and the single sequence come from the parts record; monsterId only goes into the
// name. The figure is returned hidden and without a sequence activated here, so showing it is left
// to the caller.
EdgeAnime* GameUtils::createMonsterUnitAnimeDead(int layer, int z, int monsterId,
                                                 const BattleMonsterGroupPartsMst* parts) {
    if (!parts) return nullptr;
    EdgeAnime* anime = EdgeAnime::create();
    anime->setIsFlipX(true);
    anime->init(layer, pagesOf({textureOf(parts->getImgAnime())}), sheetOf(parts->getImgCgg()), false);
    anime->setName("monster_anime id=" + std::to_string(monsterId));
    anime->setScale(battleUnitScale());
    anime->setZorder(z);
    anime->setOpacity(255);
    anime->setIsVisible(false);
    anime->addCgs(0, EdgeAnimeCgs::cgsWithArray(linesOf(parts->getImgCgs())), 0);
    return anime;
}

// Adds one player per name in a colon-separated list and returns how many were added. The first
// takes animeId, the others the next free id from 101: "a:b:c" with animeId 2 gives 2, 101 and 102
// on a fresh figure. An empty name or a player that cannot be made ends the list, keeping those
// already added.
int GameUtils::addSpriteStudioAnime(SSMonsterAnime* anime, const std::string& projectFile, const std::string& names,
                                    int layer, int animeId, int z) {
    if (!anime) return 0;
    int added = 0;
    for (const std::string& name : CommonUtils::split(names, ":")) {
        if (name.empty()) break;
        int id = animeId;
        if (added > 0) {
            // The search restarts at 101 but skips ids taken by earlier sequences of the same
            // figure: if those used 101 and 102, this one gets 103.
            id = kFirstExtraId;
            while (anime->existAnimeID(id)) ++id;
        }
        // The flag follows animeId, not id, so an additional player of sequence 1 filed under 101
        // still gets 0 like its first player.
        SSAnime* player = createEffectSpriteStudioPermitMultiple(projectFile, name, 200, 200, layer, z,
                                                                 animeId >= 2 ? 1 : 0, 0, 1.0f);
        if (!player) break;
        anime->addAnime(id, player);
        ++added;
    }
    return added;
}

int GameUtils::addSpriteStudioAnime(SSMonsterAnime* anime, int layer, int animeId, int monsterId, int z) {
    const MonsterMst* monster = MonsterMstList::shared()->getObject(monsterId);
    // A sequence without a slot must be turned away before the slot is used to read the record.
    const int slot = getMonsterAnimeIndex(animeId);
    if (!monster || slot == kNoSlot) return 0;
    const std::string names = monster->getImgCgsParam(slot);
    return names.empty() ? 0 : addSpriteStudioAnime(anime, monster->getImgA(), names, layer, animeId, z);
}

SSMonsterAnime* GameUtils::createMonsterUnitSpriteStudio(int layer, int monsterId, int z) {
    if (!MonsterMstList::shared()->getObject(monsterId)) return nullptr;
    SSMonsterAnime* anime = SSMonsterAnime::create();
    // Sequences the record has no names for add nothing, so the figure can come back with fewer
    // ids than the list, or none.
    for (int id : kMonsterIds) addSpriteStudioAnime(anime, layer, id, monsterId, z);
    anime->setLayerID(layer);
    anime->setActiveAnimeID(0, true);
    anime->setIsFlipX(true);
    // One step of nothing lays out the first frame.
    if (SSAnime* active = anime->getActiveAnime()) active->update(0);
    return anime;
}

// Needs no master record: picture, sheet and the one idle sequence are fixed resource files. The
// scale is the one in UserState, not the battle's.
EdgeAnime* GameUtils::createScarecrowAnime(int layer) {
    EdgeAnime* anime = EdgeAnime::create();
    anime->init(layer, pagesOf({CommonUtils::getTextureForResourceCpk("edge/unit_anime_00000.png")}),
                EdgeAnimeCgg::cggWithFile(FilePath("edge/unit_cgg_00000.csv")), false);
    anime->addCgs(0, EdgeAnimeCgs::cgsWithArray(CommonUtils::getCsvList("edge/unit_idle_cgs_00000.csv")), 0);
    anime->setActiveAnimeID(0, true);
    anime->setScale(UserState::shared()->getUnitScale());
    anime->setIsFlipX(true);
    return anime;
}

EdgeAnime* GameUtils::createAnime(int layer, const std::string& image, const std::string& partsSheet,
                                  const std::vector<std::string>& sequences) {
    EdgeAnime* anime = EdgeAnime::create();
    // The image alone decides where the parts sheet is read: if the image exists as named, both
    // names are used as they are, otherwise both get the "edge/" prefix.
    if (CommonUtils::isSafePath(image) && CommonUtils::existsFile(image)) {
        anime->init(layer, pagesOf({textureOf(image)}), sheetOf(partsSheet), false);
    } else {
        anime->init(layer, pagesOf({textureOf("edge/" + image)}), sheetOf("edge/" + partsSheet), false);
    }
    // Sequences are numbered from 1 in list order, so {"a", "b"} become 1 and 2, and the first is
    // the one activated below.
    int id = 1;
    for (const std::string& name : sequences) {
        // Each sequence is tested by itself, so plain and "edge/" files can be mixed in one list.
        const bool local = CommonUtils::isSafePath(name) && CommonUtils::existsFile(name);
        anime->addCgs(id++, EdgeAnimeCgs::cgsWithArray(linesOf(local ? name : "edge/" + name)), 1);
    }
    anime->setActiveAnimeID(1, true);
    anime->setZorder(10000);
    anime->setScale(battleUnitScale());
    return anime;
}
