/*
 * Turns effect table rows into sounds and running animations on a layer. A group row plays its own
 * sounds and shake, then sends each readable entry through playEffect, which looks the effect up
 * by id, requests its sounds and picks one of three players by the row's type. The shared lists of
 * running animations are asked first, so an effect already there with the same place and delay is
 * not started twice. A creator returns null when a file name is refused, and two of the players
 * get an end callback that takes them out of their list and then off the layer.
 */
#include "rules/GameUtils.h"

#include <vector>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/EdgeAnimeCgg.h"
#include "lib/anime/EdgeAnimeCgs.h"
#include "lib/anime/EffectCache.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FilePath.h"
#include "lib/cri/SoundRequestList.h"
#include "master/EffectMst.h"
#include "player/UserConfigInfo.h"
#include "ui/LayerManager.h"

using engine::Rect;
using engine::Vec3;

namespace {

constexpr const char* kTag = "GameUtils";
// Values of the effect row's type column, matched in playEffect; a row with any other number still
// plays its sounds but draws nothing.
constexpr int kKindEdge = 1, kKindMirnWisp = 2, kKindSpriteStudio = 3;
constexpr int kNoSound = -1;
// The fields an effect-list entry cannot do without: delay to y offset.
constexpr size_t kEntryRequiredFields = 8;
// Largest shift, either way on each axis, that a group entry placed in area 1 can get.
constexpr int kJitter = 8;
constexpr const char* kTapAnimation = "x_rush_tapfx/anime";

// File names come from the tables: only a plain relative name is joined to
// a directory or looked up in the archives.
bool safeNames(const std::vector<std::string>& names) {
    // One refused name rejects the whole set, so a multi-file effect is not started with part of
    // its files. An empty list passes.
    for (const std::string& name : names) {
        if (!CommonUtils::isSafePath(name)) {
            ENGINE_LOGW(kTag, "an effect names a file outside its directory: nothing plays");
            return false;
        }
    }
    return true;
}

// The scheme path an effects-engine node of this table text is made from, or
// empty when the text names no plain relative file.
std::string mirnWispScheme(const std::string& fileText) {
    // The text is "file" or "file,trigger"; the trigger plays no part in the path, so two rows
    // that differ just in their trigger give the same scheme.
    const std::vector<std::string> parts = CommonUtils::split(fileText, ",");
    if (parts.empty() || !CommonUtils::isSafePath(parts[0])) return std::string();
    return FilePath(parts[0], FilePath::ArchiveCpk).make_scheme_path();
}

// "offset:sound id" entries; one without both fields asks for nothing.
void playSoundText(const std::string& text, int delay) {
    // With a delay of 10, the entry "4:120" requests sound 120 at the frame addFrames gives for 10
    // and 4, while "4:-1" is skipped as silent.
    for (const std::string& entry : CommonUtils::parseList(text, ",")) {
        const std::vector<std::string> f = CommonUtils::split(entry, ":");
        if (f.size() < 2) continue;
        const int seId = text_numbers::readInt(f[1]);
        if (seId == kNoSound) continue;
        SoundRequestList::shared()->playSeAlloc(seId, GameUtils::addFrames(delay, text_numbers::readInt(f[0])), false,
                                                false);
    }
}

// A point of the area by anchor: 1 or 4 the low edge, 2 or 5 the middle, 3
// or 6 the high edge, anything else 0. Anchors 1 to 3 take the jitter.
float anchorAt(int anchor, float low, float length, float jitter) {
    // For low 100, length 60 and jitter -3, anchor 1 gives 97, anchor 2 gives 127 and anchor 5
    // gives 130. An unknown anchor gives 0 and not low, so the entry's offset then becomes the
    // coordinate itself.
    switch (anchor) {
        case 1: return low + jitter;
        case 2: return low + length / 2 + jitter;
        case 3: return low + length + jitter;
        case 4: return low;
        case 5: return low + length / 2;
        case 6: return low + length;
        default: return 0;
    }
}

// One entry of a group's effect text after parsing. The scale is still a percentage here and the
// offsets are added after the anchor point is found; playGroupEntry does both conversions.
struct GroupEntry {
    int delay = 0, effectId = 0;
    float scale = 0;
    int area = 0, anchorX = 0, anchorY = 0, offsetX = 0, offsetY = 0;
    bool flipY = false, flipX = false;
    Vec3 rotation;
};

// False for an entry short of its required fields (a dropped empty field shortens it).
bool readGroupEntry(const std::string& text, GroupEntry* e) {
    const std::vector<std::string> f = CommonUtils::parseList(text, ":");
    // This check must come before the reads below, because the scale is taken from f[2] without a
    // bounds test.
    if (f.size() < kEntryRequiredFields) return false;
    // Fields past the eighth are optional and read as 0, so an entry of exactly eight fields has
    // no flips and no rotation.
    auto intAt = [&](size_t i) { return i < f.size() ? text_numbers::readInt(f[i]) : 0; };
    e->delay = intAt(0);
    e->effectId = intAt(1);
    // In "0:501:150:3:2:2:0:-20" the third field, 150, means one and a half times the size; the
    // rest asks for effect 501 in the middle of area 3, moved by -20 in y.
    e->scale = text_numbers::readFloat(f[2]);
    e->area = intAt(3);
    e->anchorX = intAt(4);
    e->anchorY = intAt(5);
    e->offsetX = intAt(6);
    e->offsetY = intAt(7);
    // The vertical flip comes before the horizontal one in the text; swapping these two indexes
    // would mirror effects on the wrong axis.
    e->flipY = intAt(8) != 0;
    e->flipX = intAt(9) != 0;
    // The text lists the angles as z, y, x, so the indexes run backwards: a lone 90 in field 10
    // turns the effect about z.
    e->rotation = Vec3(float(intAt(12)), float(intAt(11)), float(intAt(10)));
    return true;
}

void playGroupEntry(const GroupEntry& e, int layer, const Rect& rect1, const Rect& rect2, int delay, int z,
                    bool flipAllX, int extra) {
    Rect area;
    float jx = 0, jy = 0;
    // Area 1 is the first rectangle with jitter, area 2 a band across the whole canvas at the
    // height of the second rectangle, area 3 the second rectangle itself. Jitter stays 0 outside
    // area 1, even for anchors 1 to 3.
    switch (e.area) {
        case 1:
            area = rect1;
            // Drawn anew for each entry, so several entries aimed at the same anchor spread out
            // instead of covering each other.
            jx = float(CommonUtils::getRandom(-kJitter, kJitter));
            jy = float(CommonUtils::getRandom(-kJitter, kJitter));
            break;
        case 2: area = Rect(0, rect2.origin.y, float(CommonUtils::getGameCanvasWidth()), rect2.size.height); break;
        case 3: area = rect2; break;
        default: break;
    }
    const float x = anchorAt(e.anchorX, area.origin.x, area.size.width, jx) + float(e.offsetX);
    const float y = anchorAt(e.anchorY, area.origin.y, area.size.height, jy) + float(e.offsetY);
    // The two horizontal flips are joined with "or": an entry that is already flipped stays
    // flipped when the whole group is, it does not turn back. The empty cache key keeps group
    // effects out of the EffectCache.
    GameUtils::playEffect(layer, e.effectId, x, y, GameUtils::addFrames(delay, e.delay), z, extra, e.scale / 100.0f,
                          flipAllX || e.flipX, e.flipY, e.rotation, "");
}

void removeFromLayer(engine::Node* node) { LayerManager::getInstance()->removeChild(node, true); }

// The project's player on the layer, its project registered under its file
// name; null for a name that is not plain or a file the archives lack.
SSAnime* addEffectPlayer(const std::string& projectFile, const std::string& animationName, float x, float y,
                         int layer, int z, int loop, int delay, float scale) {
    // The name is checked before the archives are asked for it, so a refused name does not reach
    // the lookup.
    if (!safeNames({projectFile}) || !CommonUtils::existsFile(projectFile)) return nullptr;
    SSAnimeList* list = SSAnimeList::shared();
    // The resource has to be registered before addPlayer, which finds the project by its file name
    // without the extension.
    list->addResource(FilePath(projectFile));
    // Positions are cut to whole numbers towards zero here: 130.7 becomes 130.
    SSAnime* player = list->addPlayer(CommonUtils::getFileNameWithoutExt(projectFile), animationName, layer, int(x),
                                      int(y), z, loop, delay, 0);
    if (player) player->setScale(scale);
    return player;
}

}  // namespace

// ---------------------------------------------------------------- by id

void GameUtils::playEffect(int layer, int effectId, float x, float y, int delay, int z, int extra, float scale,
                           bool flipX, bool flipY, const Vec3& rotation, const std::string& cacheKey) {
    const EffectMst* row = EffectMstList::shared()->getObject(effectId);
    if (!row) return;
    // Sounds are requested before the type is looked at and before the duplicate checks, so a
    // repeated effect that draws nothing new is still heard.
    effectMstPlaySound(row, delay);
    // Both scales multiply, and the row's is a percentage: a caller's 1.5 with a row value of 80
    // gives 1.2.
    const float s = scale * (row->getScale() / 100.0f);
    switch (row->getEffectType()) {
        case kKindEdge:
            // Frame sprites are recognised by effect id, place and delay; scale and layer do not
            // count, so the same effect at another size in the same spot is skipped too.
            if (EdgeAnimeList::shared()->exist(effectId, x, y, delay)) return;
            createEffectEdgeAnime(row->getEffectFile(), effectId, layer, x, y, delay, z, extra, s);
            break;
        case kKindMirnWisp: {
            const std::string scheme = mirnWispScheme(row->getEffectFile());
            // The manager compares by scheme path, not by effect id, so two rows that use the same
            // file with equal place, delay, scale, flips and rotation count as one. An empty
            // scheme skips the question and leaves the refusal to the creator.
            if (!scheme.empty() && MWNodeManager::shared()->exist(x, y, delay, s, flipX, flipY, rotation, scheme))
                return;
            GameAnimeMWNode* node =
                createEffectMirnWisp(row->getEffectFile(), x, y, layer, delay, s, flipX, flipY, rotation, z);
            // With a key the node can be found again through the EffectCache; an empty key means
            // the caller does not want that.
            if (!cacheKey.empty()) EffectCache::shared()->set(cacheKey, node);
            break;
        }
        case kKindSpriteStudio: {
            // No duplicate check is needed at this point, since the creator does its own and
            // returns null for a repeat. The overload that takes the row's text also sets up
            // removal at the end of play.
            SSAnime* player =
                createEffectSpriteStudio(row->getEffectFile(), x, y, layer, z, 1, delay, s, flipX, flipY, rotation);
            if (!cacheKey.empty()) EffectCache::shared()->set(cacheKey, player);
            break;
        }
        default: break;
    }
}

void GameUtils::playEffect(int layer, int effectId, float x, float y, int delay, int z, int extra, float scale) {
    playEffect(layer, effectId, x, y, delay, z, extra, scale, false, false, Vec3(), "");
}

void GameUtils::playEffect(int layer, int effectId, float x, float y, int delay, int z, int extra) {
    playEffect(layer, effectId, x, y, delay, z, extra, 1.0f);
}

// A script effect starts without delay at the table's own scale, and it is the shorthand that
// passes a cache key on.
void GameUtils::playScriptEffect(int layer, int effectId, float x, float y, int z, const std::string& cacheKey) {
    playEffect(layer, effectId, x, y, 0, z, 0, 1.0f, false, false, Vec3(), cacheKey);
}

// Accepts null, and is shared by playEffect and createEffectSpriteStudioID so both read the sound
// column alike.
void GameUtils::effectMstPlaySound(const EffectMst* effectMst, int delay) {
    if (effectMst) playSoundText(effectMst->getSeInfo(), delay);
}

// ---------------------------------------------------------------- by group

void GameUtils::playEffectWithGroupID(int layer, int groupId, const Rect& rect1, const Rect& rect2, int delay, int z,
                                      bool flipAllX, float, int extra) {
    const EffectGroupMst* row = EffectGroupMstList::shared()->getObject(groupId);
    if (!row) return;
    // The group's sounds come on top of those each entry's effect requests for itself in
    // playEffect.
    playSoundText(row->getSeInfo(), delay);
    if (!row->getShakeInfo().empty()) createShake(row->getShakeInfo(), delay);
    for (const std::string& text : CommonUtils::parseList(row->getEffectInfo(), ",")) {
        // A fresh entry on each round keeps values of the previous one from leaking in; an entry
        // that is too short is skipped and the rest still play.
        GroupEntry entry;
        if (readGroupEntry(text, &entry)) playGroupEntry(entry, layer, rect1, rect2, delay, z, flipAllX, extra);
    }
}

// A single rectangle serves as both, so areas 1 and 3 differ just by the jitter.
void GameUtils::playEffectWithGroupID(int layer, int groupId, const Rect& rect, int delay, int z) {
    playEffectWithGroupID(layer, groupId, rect, rect, delay, z, false, 0.0f, 0);
}

void GameUtils::playEffectWithGroupID(int layer, int groupId, const Rect& rect, int delay, int z, float spare) {
    playEffectWithGroupID(layer, groupId, rect, rect, delay, z, false, spare, 0);
}

void GameUtils::playEffectWithGroupID(int layer, int groupId, const Rect& rect1, const Rect& rect2, int delay,
                                      int z) {
    playEffectWithGroupID(layer, groupId, rect1, rect2, delay, z, false, 0.0f, 0);
}

void GameUtils::playEffectWithGroupID(int layer, int groupId, const Rect& rect1, const Rect& rect2, int delay, int z,
                                      bool flipAllX) {
    playEffectWithGroupID(layer, groupId, rect1, rect2, delay, z, flipAllX, 0.0f, 0);
}

void GameUtils::playEffectWithGroupID(int layer, int groupId, const Rect& rect, int delay, int z, float spare,
                                      int extra) {
    playEffectWithGroupID(layer, groupId, rect, rect, delay, z, false, spare, extra);
}

// ---------------------------------------------------------------- the three players

EdgeAnime* GameUtils::createEffectEdgeAnime(const std::string& fileText, int animeId, int layer, float x, float y,
                                            int delay, int z, int, float scale) {
    // Order matters: picture, then sheet, then sequence.
    std::vector<std::string> names = CommonUtils::split(fileText, ",");
    if (names.size() < 3) {
        ENGINE_LOGW(kTag, "a frame-sprite effect names %zu of its three files: nothing plays", names.size());
        return nullptr;
    }
    // Names after the third are dropped before the check, so a stray extra one cannot stop the
    // effect.
    names.resize(3);
    if (!safeNames(names)) return nullptr;
    engine::Texture2D* texture = CommonUtils::getTextureForLocal(names[0], true);
    // The sheet and the sequence are downloaded beside the picture: read all
    // three from local storage (nothing binds downloaded files as archives).
    EdgeAnimeCgg* sheet = EdgeAnimeCgg::cggWithFile(FilePath(names[1], FilePath::Storage));
    EdgeAnimeCgs* sequence = EdgeAnimeCgs::cgsWithFile("storage://" + names[2]);
    EdgeAnime* anime = EdgeAnime::create()->init(layer, texture, sheet, sequence, true);
    // Shown once, then gone.
    sequence->setAfterMode(3);
    anime->setAnimeID(animeId);
    anime->setScale(scale);
    anime->setPositionUI(x, y);
    anime->setWaitFrame(delay);
    anime->setZorder(z);
    // playEffect asks this same list for duplicates, so an animation left out of it could be
    // started again on top of itself.
    EdgeAnimeList::shared()->addAnime(anime);
    return anime;
}

GameAnimeMWNode* GameUtils::createEffectMirnWisp(const std::string& fileText, float x, float y, int layer, int delay,
                                                 float scale, bool flipX, bool flipY, const Vec3& rotation, int z) {
    const std::vector<std::string> parts = CommonUtils::split(fileText, ",");
    if (!safeNames({parts[0]})) return nullptr;
    const FilePath path(parts[0], FilePath::ArchiveCpk);
    // A file the archives lack ends here, before a node is made or anything is registered.
    if (!path.exists()) return nullptr;
    // adoptRef takes over the reference create returns, so it is released when this function ends
    // and the node then lives by what the layer and the manager hold.
    engine::RefPtr<GameAnimeMWNode> node =
        engine::adoptRef(GameAnimeMWNode::create(path, UserConfigInfo::shared()->getMirnWispLowMode()));
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    node->setScale(scale);
    node->setPositionUI(x, y);
    node->setWaitFrames(delay);
    // The flips must follow setScale, which sets both axes: with scale 1.5 and flipX the node ends
    // at -1.5 by 1.5.
    if (flipX) node->setScaleX(-scale);
    if (flipY) node->setScaleY(-scale);
    node->setRotation3D(rotation);
    LayerManager::getInstance()->addChild(layer, z, node.get());
    // Set before Play, so the end of the animation cannot be missed. The node leaves the manager
    // first and the layer last, because the layer's removal may drop the final reference.
    node->setFinishCallback([](GameAnimeNode* ended) {
        MWNodeManager::shared()->remove(ended);
        removeFromLayer(ended);
    });
    MWNodeManager::shared()->addAnime(node.get());
    // The optional second field is a trigger number, added before playback begins.
    if (parts.size() > 1) node->addTrigger(text_numbers::readInt(parts[1]));
    node->Play(0);
    // The layer and the manager hold it from here.
    return node.get();
}

GameAnimeMWNode* GameUtils::createEffectMirnWisp(const std::string& fileText, float x, float y, int layer, int delay,
                                                 float scale) {
    return createEffectMirnWisp(fileText, x, y, layer, delay, scale, false, false, Vec3(), 0);
}

SSAnime* GameUtils::createEffectSpriteStudio(const std::string& projectFile, const std::string& animationName,
                                             float x, float y, int layer, int z, int loop, int delay, float scale,
                                             bool flipX, bool flipY, const Vec3& rotation, const std::string& key) {
    // The count in the log shows how far a call came: a normal start logs 1 to 3, a repeat stops
    // at 1. The tap animation logs one extra step, so its numbers run to 4 and a repeat stops at
    // 2.
    int progress = 0;
    auto note = [&] { ENGINE_LOGD(kTag, "createEffectSpriteStudio %d", ++progress); };
    note();
    if (animationName == kTapAnimation) note();
    // Null therefore means either that the same animation is already there or that it could not be
    // made; callers cannot tell which.
    if (SSAnimeList::shared()->exist(animationName, x, y, delay, scale, key)) return nullptr;
    note();
    SSAnime* player = addEffectPlayer(projectFile, animationName, x, y, layer, z, loop, delay, scale);
    if (!player) return nullptr;
    note();
    player->setKey(key);
    if (flipX) player->setScaleX(-1.0f);
    if (flipY) player->setScaleY(-1.0f);
    player->setRotation3D(rotation);
    return player;
}

SSAnime* GameUtils::createEffectSpriteStudio(const std::string& projectFile, const std::string& animationName,
                                             float x, float y, int layer, int z, int loop, int delay, float scale,
                                             const std::string& key) {
    return createEffectSpriteStudio(projectFile, animationName, x, y, layer, z, loop, delay, scale, false, false,
                                    Vec3(), key);
}

// Takes the row's "project,animation" text. Unlike the overloads with separate names, it installs
// an end callback, so the player takes itself away when play ends.
SSAnime* GameUtils::createEffectSpriteStudio(const std::string& fileText, float x, float y, int layer, int z,
                                             int loop, int delay, float scale, bool flipX, bool flipY,
                                             const Vec3& rotation) {
    const std::vector<std::string> parts = CommonUtils::split(fileText, ",");
    if (parts.size() < 2) return nullptr;
    SSAnime* player =
        createEffectSpriteStudio(parts[0], parts[1], x, y, layer, z, loop, delay, scale, flipX, flipY, rotation, "");
    if (player) {
        player->setPlayEndCallback([](ss::Player* ended) {
            // The list is told while the player is still alive; the layer's removal may free it,
            // so it comes second.
            SSAnimeList::shared()->removeAnime(static_cast<SSAnime*>(ended));
            removeFromLayer(ended);
        });
    }
    return player;
}

SSAnime* GameUtils::createEffectSpriteStudioID(int effectId, float x, float y, int layer, int z, int loop, int delay,
                                               float scale, const std::string& key) {
    const EffectMst* row = EffectMstList::shared()->getObject(effectId);
    if (!row) return nullptr;
    // Requested before the type is checked, so a row of another kind gives its sound and a null
    // player.
    effectMstPlaySound(row, delay);
    if (row->getEffectType() != kKindSpriteStudio) return nullptr;
    const std::vector<std::string> parts = CommonUtils::split(row->getEffectFile(), ",");
    if (parts.size() < 2) return nullptr;
    return createEffectSpriteStudio(parts[0], parts[1], x, y, layer, z, loop, delay,
                                    row->getScale() / 100.0f * scale, key);
}

// Goes straight to addEffectPlayer without asking for a running copy, so equal animations may
// overlap at one spot. No key, flip or rotation is set.
SSAnime* GameUtils::createEffectSpriteStudioPermitMultiple(const std::string& projectFile,
                                                           const std::string& animationName, float x, float y,
                                                           int layer, int z, int loop, int delay, float scale) {
    return addEffectPlayer(projectFile, animationName, x, y, layer, z, loop, delay, scale);
}
