/*
 * Plays a combo's effect groups over a held battle, then lets the combo start. initialize pauses
 * the battle, finds the combo and its engine index, and turns the group lists into effects through
 * playList, playEffectWithGroupID and playEffect, while small readers parse the text fields.
 * _framesLeft decides the length: positive counts down, zero leaves at the next update, and the
 * initial -1 waits for the kept effects. updateEvent polls isEnd, starts the combo once and pops;
 * onSceneInvisible then resumes the battle. setParam and setProcMst therefore have to come before
 * initialize.
 */
#include "battle/overlay/BattleXQBCutinScene.h"

#include "base/Log.h"
#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "lib/anime/SSAnime.h"
#include "lib/cri/SoundRequestList.h"
#include "master/EffectMst.h"
#include "master/XQBMst.h"
#include "player/UserConfigInfo.h"
#include "rules/GameUtils.h"

using engine::Vec3;

namespace {

constexpr const char* kTag = "BattleXQBCutinScene";
constexpr int kNoSound = -1;
// Delay, id, three unused fields, x and y: an entry without them places nothing.
constexpr size_t kEntryFields = 7;
// Optional fields after the first seven. Rotation is written z, y, x, the reverse of the Vec3
// order, so the indices run backwards.
constexpr size_t kMirrorX = 7, kMirrorY = 8, kRotZ = 9, kRotY = 10, kRotX = 11;

// One effect to start, as the scene hands it to a kind's player.
struct Shot {
    int effectId;
    int layer;
    float x, y;
    int delay, z;
    float scale;
    bool mirrorX, mirrorY;
    Vec3 rotation;
};

// A starter fills at most one pointer; all three null means nothing was started and isEnd has
// nothing to wait for.
struct Started {
    GameAnimeMWNode* node = nullptr;
    EdgeAnime* edge = nullptr;
    SSAnime* sprite = nullptr;
};

// Frame sprites take no mirror flags, rotation or z: those fields of the shot are dropped for this
// kind.
Started startEdge(const EffectMst& row, const Shot& s) {
    Started out;
    // The same frame sprites on the same place and wait play once.
    if (EdgeAnimeList::shared()->exist(s.effectId, s.x, s.y, s.delay)) return out;
    out.edge = GameUtils::createEffectEdgeAnime(row.getEffectFile(), s.effectId, s.layer, s.x, s.y, s.delay,
                                                BattleXQBCutinScene::EDGE_EXTRA_A, BattleXQBCutinScene::EDGE_EXTRA_B,
                                                s.scale);
    return out;
}

Started startMirnWisp(const EffectMst& row, const Shot& s) {
    Started out;
    out.node = GameUtils::createEffectMirnWisp(row.getEffectFile(), s.x, s.y, s.layer, s.delay, s.scale, s.mirrorX,
                                               s.mirrorY, s.rotation, s.z);
    return out;
}

Started startSpriteStudio(const EffectMst& row, const Shot& s) {
    Started out;
    out.sprite = GameUtils::createEffectSpriteStudio(row.getEffectFile(), s.x, s.y, s.layer, s.z, 1, s.delay,
                                                     s.scale, s.mirrorX, s.mirrorY, s.rotation);
    return out;
}

struct KindRow {
    int kind;
    Started (*start)(const EffectMst&, const Shot&);
};
// Pairs the effect type of a table row with its starter. A type without a row here draws nothing.
constexpr KindRow kKinds[] = {{1, startEdge}, {2, startMirnWisp}, {3, startSpriteStudio}};

// Played once, a frame-sprite effect is disabled rather than ended; one
// whose sequence has no frame (its file missing) would never end at all.
bool edgeEnded(const EdgeAnime* edge) {
    if (edge->isEnd() || !edge->getIsEnable()) return true;
    const EdgeAnimeCgs* sequence = edge->getCgs(edge->getActiveAnimeID());
    return !sequence || sequence->getFrameCount() == 0;
}

bool spriteEnded(const SSAnime* player) {
    // The isStart test keeps a player that has not begun yet from counting as finished. A loop
    // limit of zero or less never ends it by count.
    return !player->isValid() || (player->isStart() && !player->isPlaying()) ||
           (player->getLoop() > 0 && player->getLoopCount() >= player->getLoop());
}

}  // namespace

// ---------------------------------------------------------------- the reader

std::vector<BattleXQBCutinScene::GroupSound> BattleXQBCutinScene::readGroupSounds(const std::string& text) {
    // For example "10:200,30:-1,0" yields one entry, delay 10 and sound 200: the second pair
    // carries the no-sound id and the third has no colon.
    std::vector<GroupSound> out;
    for (const std::string& pair : text_lists::splitDropEmpty(text, ",")) {
        const std::vector<std::string> f = text_lists::splitKeepEmpty(pair, ":");
        // A lone value ("0" among them) names no sound.
        if (f.size() < 2) continue;
        const int sound = text_numbers::readInt(f[1]);
        if (sound == kNoSound) continue;
        out.push_back(GroupSound{text_numbers::readInt(f[0]), sound});
    }
    return out;
}

bool BattleXQBCutinScene::readEffectEntry(const std::string& text, EffectEntry* entry) {
    const std::vector<std::string> f = text_lists::splitKeepEmpty(text, ":");
    // Checked before anything is written, so a rejected entry leaves the caller's struct
    // untouched.
    if (f.size() < kEntryFields) return false;
    // Missing trailing fields read as 0, which means no mirroring and no rotation.
    // "0:501:0:0:0:10:-20:1:0:90" gives effect 501 at offset (10, -20), mirrored in x, with
    // rotation (0, 0, 90).
    auto intAt = [&f](size_t i) { return i < f.size() ? text_numbers::readInt(f[i]) : 0; };
    const std::vector<std::string> ids = text_lists::splitKeepEmpty(f[1], "@");
    entry->delay = intAt(0);
    entry->effectId = ids.empty() ? 0 : text_numbers::readInt(ids.front());
    entry->x = static_cast<float>(intAt(5));
    entry->y = static_cast<float>(intAt(6));
    entry->mirrorX = intAt(kMirrorX) != 0;
    entry->mirrorY = intAt(kMirrorY) != 0;
    entry->rotation = Vec3(static_cast<float>(intAt(kRotX)), static_cast<float>(intAt(kRotY)),
                           static_cast<float>(intAt(kRotZ)));
    return true;
}

std::vector<BattleXQBCutinScene::EffectEntry> BattleXQBCutinScene::readEffectEntries(const std::string& text) {
    std::vector<EffectEntry> out;
    for (const std::string& item : text_lists::splitDropEmpty(text, ",")) {
        EffectEntry entry;
        // A malformed entry is skipped on its own; the rest of the group still plays.
        if (readEffectEntry(item, &entry)) out.push_back(entry);
    }
    return out;
}

// ---------------------------------------------------------------- the scene

BattleXQBCutinScene::BattleXQBCutinScene() {
    setName("BattleXQBCutinScene");
    setProcessingScene(true);
}

BattleXQBCutinScene::~BattleXQBCutinScene() = default;

void BattleXQBCutinScene::setParam(int frontBase, int backBase) {
    _frontBase = frontBase;
    _backBase = backBase;
}

void BattleXQBCutinScene::setProcMst(XQBMst* combo) { _combo = combo; }

BattleManager* BattleXQBCutinScene::runningManager() const { return BattleState::shared()->getBattleManager(); }

// Null when there is no battle or no player party list, so callers have to test it.
BattleParty* BattleXQBCutinScene::activeParty() const {
    BattleManager* manager = runningManager();
    PlayerPartyList* players = manager ? manager->getPlayerPartyList() : nullptr;
    return players ? players->getActivePlayerParty() : nullptr;
}

void BattleXQBCutinScene::initialize() {
    BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
    BattleManager* manager = runningManager();
    BattleParty* party = activeParty();
    // Without a battle to hold (a preview, a battle already gone) the cut-in
    // only plays what its combo names.
    if (manager && party) {
        // A negative index means no engine is vacant; the party is then not readied, but the
        // battle is still held.
        const int vacant = engines->getVacantIndexUniqe();
        if (vacant >= 0) party->readyXQB(vacant);
        // Paired with the resume in onSceneInvisible, which tests for the same manager and party.
        manager->pause();
        if (PlayerPartyList* players = manager->getPlayerPartyList()) players->setXqbFrameVisible(true);
    }
    _engineIndex = engines->getProcXqbIndex();
    // A combo given through setProcMst wins; the engine is asked only when none was set.
    if (!_combo && _engineIndex >= 0) _combo = engines->getProcXqbMst(_engineIndex);
    if (!_combo) {
        ENGINE_LOGW(kTag, "no combo runs: the cut-in leaves at once");
        // Zero makes the first updateEvent pop the scene, and that in turn releases the pause
        // taken above.
        _framesLeft = 0;
        return;
    }
    if (UserConfigInfo::shared()->getXQBCutIn() != 0) {
        playList(_combo->getCutInEffectFront(), _frontBase + FRONT_LAYER);
        playList(_combo->getCutInEffectBack(), _backBase + BACK_LAYER);
        // Without a positive frame count _framesLeft stays at -1, so the length comes from the
        // effects themselves.
        if (_combo->getCutinFrame() > 0) _framesLeft = _combo->getCutinFrame();
    } else {
        // With the cut-in switched off in the user's settings no group plays and the scene ends at
        // its first update, though the sound below is still requested.
        _framesLeft = 0;
    }
    SoundRequestList::shared()->playSeAllocNowBattle(SE_CUTIN, false, false);
}

// Each further group goes one layer lower, so the first id lies on top: with a front base of 0,
// "12,15" puts group 12 on layer 36 and group 15 on 35. An unknown group still uses up its layer.
void BattleXQBCutinScene::playList(const std::string& groupIds, int layerTop) {
    int i = 0;
    for (const std::string& id : text_lists::splitDropEmpty(groupIds, ","))
        playEffectWithGroupID(text_numbers::readInt(id), layerTop - i++);
}

void BattleXQBCutinScene::playEffectWithGroupID(int groupId, int layer) {
    const EffectGroupMst* group = EffectGroupMstList::shared()->getObject(groupId);
    if (!group) return;
    for (const GroupSound& s : readGroupSounds(group->getSeInfo()))
        SoundRequestList::shared()->playSeAllocBattle(s.sound, s.delay, false, false);
    if (!group->getShakeInfo().empty()) GameUtils::createShake(group->getShakeInfo(), 0);
    // Entry coordinates are offsets from the canvas centre, so (0, 0) plays in the middle.
    const float cx = getGameCanvasWidth() / 2.0f, cy = getGameCanvasHeight() / 2.0f;
    for (const EffectEntry& e : readEffectEntries(group->getEffectInfo()))
        playEffect(layer, e.effectId, cx + e.x, cy + e.y, e.delay, EFFECT_Z, EFFECT_EXTRA, 1.0f, e.mirrorX, e.mirrorY,
                   e.rotation);
}

void BattleXQBCutinScene::playEffect(int layer, int effectId, float x, float y, int delay, int z, int, float scale,
                                     bool mirrorX, bool mirrorY, const Vec3& rotation) {
    const EffectMst* row = EffectMstList::shared()->getObject(effectId);
    if (!row) return;
    // Requested before the kind is looked up, so a row whose type has no starter can still be
    // heard.
    GameUtils::effectMstPlaySound(row, delay);
    // The table's scale is a percentage: 150 with a passed scale of 1 gives 1.5.
    const Shot shot{effectId, layer, x, y, delay, z, scale * (row->getScale() / 100.0f), mirrorX, mirrorY, rotation};
    for (const KindRow& kind : kKinds) {
        if (kind.kind != row->getEffectType()) continue;
        const Started started = kind.start(*row, shot);
        // Kept so that isEnd can poll them; a frame sprite refused as a duplicate comes back null
        // and is not added.
        if (started.node) _nodes.emplace_back(started.node);
        if (started.edge) _edgeAnimes.emplace_back(started.edge);
        if (started.sprite) _spriteAnimes.emplace_back(started.sprite);
        return;
    }
}

// Each call uses up a frame, so it should be called once per update. A count of 3 returns false
// three times and true on the fourth call.
bool BattleXQBCutinScene::isEnd() {
    if (_framesLeft > 0) {
        --_framesLeft;
        return false;
    }
    if (_framesLeft == 0) return true;
    // If no effect was started, all three loops are empty and the scene ends at once.
    for (const auto& node : _nodes)
        if (!node->IsFinished()) return false;
    for (const auto& edge : _edgeAnimes)
        if (!edgeEnded(edge.get())) return false;
    for (const auto& sprite : _spriteAnimes)
        if (!spriteEnded(sprite.get())) return false;
    return true;
}

void BattleXQBCutinScene::updateEvent() {
    // _popped is tested first so that an update arriving after the pop neither counts on nor
    // starts the combo a second time.
    if (_popped || !isEnd()) return;
    _popped = true;
    BattleParty* party = activeParty();
    // A preview has no party or no engine index, so it only pops. Otherwise the units stored for
    // that engine are handed over with its index.
    if (party && _engineIndex >= 0)
        party->startXQB(_engineIndex, BattleXqbScriptEngineList::shared()->getXQBUnit(_engineIndex));
    popScene();
}

void BattleXQBCutinScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    BattleManager* manager = runningManager();
    if (!manager || !activeParty()) return;
    manager->resume();
    if (PlayerPartyList* players = manager->getPlayerPartyList()) players->setXqbFrameVisible(false);
}
