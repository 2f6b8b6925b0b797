// The particle (PTCL), sprite-animation (SS5) and frame-sprite animation
// (EDGE) commands of the interpreter, and the talk step of event characters.
// Each object is registered by name before it goes on the stage, so nothing
// is left there out of reach of the deleting commands. File names written in
// scripts are outside input: one that is not a safe relative path, or names
// no file, makes nothing.
#include "SpriteStudio/ResourceManager.h"
#include "base/Log.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "core/ActionInterval.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FilePath.h"
#include "script/GmAnimes.h"
#include "script/Script.h"
#include "script/ScriptParams.h"

namespace {

const char* const kTag = "CScript";

using script_params::Params;

// Gives null both for an unknown name and for an entry without a node, so callers need a single
// test.
engine::Node* entryNode(CScriptResMng& registry, const std::string& name) {
    COpeNodeIf* entry = registry.getCOpeNodeIf(name);
    return entry ? entry->getNode() : nullptr;
}

// The scripted player of a sprite-animation entry, or null.
SSAnimeUd* scriptedPlayer(CScriptResMng& registry, const std::string& name) {
    // Two casts, because the name may belong to any kind of entry and the wrapper may hold another
    // kind of player. A null node passes through dynamic_cast as null.
    auto* wrapper = dynamic_cast<CGmSSAnime*>(entryNode(registry, name));
    return wrapper ? dynamic_cast<SSAnimeUd*>(wrapper->getPlayer()) : nullptr;
}

}  // namespace

// --- particles -------------------------------------------------------------------------

int CScript::cmdParticle(CScriptCmd* cmd) {
    const Params p(cmd->text);
    engine::Node* base = _stage.getLayer();
    ParticleAnime2* system = GetParticleAnime2(FilePath(p(2), FilePath::ArchiveCpk));
    // Both conditions are tested before anything is registered, so a missing file or stage leaves
    // the name free.
    if (!system || !base) return stepOver(cmd);
    system->setAutoRemoveOnFinish(true);
    system->setPosition(engine::Vec2(0, 0));
    system->setScale(scriptFloat(p(6)));
    CGmParticleAnime* wrapper = CGmParticleAnime::create();
    // The name is claimed while wrapper and emitter still have no parent. A refusal therefore
    // needs no clearing up on the stage.
    if (!_resMng.setWNode(p(1), wrapper, COpeNodeIf::kKindAnime)) {
        ENGINE_LOGW(kTag, "PTCL_0000: %s is taken; the emitter is not made", p(1).c_str());
        return stepOver(cmd);
    }
    base->addChild(wrapper, scriptLayerOrder(scriptInt(p(3))));
    setScheduler(wrapper, true);
    // On the script's clock before it joins the stage, where it schedules its steps.
    setScheduler(system, false);
    wrapper->addChild(system);
    wrapper->setContentSize(engine::Size(64, 64));
    wrapper->setAnchorPoint(engine::Vec2(0, 1));
    wrapper->setPositionUI(scriptFloat(p(4)), scriptFloat(p(5)));
    return stepOver(cmd);
}

int CScript::cmdParticleMove(CScriptCmd* cmd) {
    const Params p(cmd->text);
    engine::Node* wrapper = entryNode(_resMng, p(1));
    if (!wrapper) return stepOver(cmd);
    const float seconds = scriptFloat(p(4));
    // Script points are in UI space and MoveTo works in engine space, hence the conversion. The
    // lookup takes any registered node, so this also moves entries that are not particles.
    wrapper->runAction(engine::MoveTo::create(seconds, Coord::UItoCCS(engine::Vec2(scriptFloat(p(2)), scriptFloat(p(3))))));
    raiseMinWait(seconds);
    return stepOver(cmd);
}

int CScript::cmdDeleteEntry(CScriptCmd* cmd) {
    // Deletes by name alone, whatever kind of entry it is.
    _resMng.delGSprite(Params(cmd->text)(1));
    return stepOver(cmd);
}

// --- sprite animations -----------------------------------------------------------------------

SSAnimeUd* CScript::makeSpritePlayer(const std::string& package, const std::string& anime, int plays,
                                     const char* command) {
    const FilePath file(package, FilePath::ArchiveCpk);
    // The path is judged on the text as the script wrote it, since that same text serves below as
    // the key of the loaded package.
    if (!CommonUtils::isSafePath(package) || !file.exists()) {
        ENGINE_LOGW(kTag, "%s: no package '%s'; nothing is played", command, package.c_str());
        return nullptr;
    }
    // A package is loaded once, under its path.
    if (!ss::ResourceManager::getInstance()->isDataKeyExists(package)) {
        SSAnimeList::shared()->addResourceWithKey(package, file.load(), "");
        // The loader's outcome shows only in whether the key exists now. Without this second look,
        // a package that failed to load would go on to setup.
        if (!ss::ResourceManager::getInstance()->isDataKeyExists(package)) return nullptr;
    }
    SSAnimeUd* player = SSAnimeUd::create();
    if (!player) return nullptr;
    SSAnimeUd::setup(player, package, anime, plays, 0, 0);
    setScheduler(player, false);
    return player;
}

void CScript::dropEntryWhenEnded(SSAnimeUd* player, const std::string& name) {
    // The player can outlive the interpreter, and the callback holds a bare this. The token
    // expires with the interpreter, so a late ending leaves _resMng untouched. The name is
    // captured by value because the caller's string may be gone by then.
    std::weak_ptr<char> alive = _lifeToken;
    player->setEndCallback([this, name, alive](SSAnimeUd*) {
        if (!alive.expired()) _resMng.delGSprite(name);
    });
}

int CScript::cmdSpriteAnime(CScriptCmd* cmd) {
    const Params p(cmd->text);
    const std::string name = p(1);
    engine::Node* base = _stage.getLayer();
    if (!base) return stepOver(cmd);
    // The player is made first: a bad package or a failed load ends the command before the name is
    // taken.
    SSAnimeUd* player = makeSpritePlayer(p(2), p(4), scriptInt(p(8)), "SS5_0000");
    if (!player) return stepOver(cmd);
    player->setEndLoopFlg(true);
    player->setJumpFlg(true);
    player->setPauseTagFlg(true);
    CGmSSAnime* wrapper = CGmSSAnime::create();
    player->setPosition(engine::Vec2(0, 0));
    wrapper->init(player);
    if (!_resMng.setWNode(name, wrapper, COpeNodeIf::kKindAnime)) {
        ENGINE_LOGW(kTag, "SS5_0000: %s is taken; the animation is not played", name.c_str());
        return stepOver(cmd);  // the wrapper goes with the pool and takes its player out of the list
    }
    base->addChild(wrapper, scriptLayerOrder(scriptInt(p(5))));
    wrapper->setAnchorPoint(engine::Vec2(0, 1));
    wrapper->setPositionUI(scriptFloat(p(6)), scriptFloat(p(7)));
    // Colour and scale are optional fields; when one is left out, the player keeps what its setup
    // gave it.
    if (Params::given(p(9))) player->setColor(CScriptResMng::getColor(p(9)));
    if (Params::given(p(10))) player->setScale(scriptFloat(p(10)));
    // With end loop on, this runs only for an animation without a "loop" label.
    dropEntryWhenEnded(player, name);
    return stepOver(cmd);
}

int CScript::cmdSpriteAnimeWait(CScriptCmd* cmd) {
    SSAnimeUd* player = scriptedPlayer(_resMng, Params(cmd->text)(1));
    // Returning 1 without stepping over keeps the script on this command while the player runs. A
    // player that is missing or already pausing lets the script go on, so a deleted entry cannot
    // hold it up.
    if (player && !player->isPausing()) return 1;
    return stepOver(cmd);
}

int CScript::cmdSpriteAnimePause(CScriptCmd* cmd) {
    const Params p(cmd->text);
    if (SSAnimeUd* player = scriptedPlayer(_resMng, p(1))) {
        // A word other than these two changes nothing, and the script still goes on.
        if (p(2) == "PAUSE") player->animePause();
        else if (p(2) == "RESUME") player->animeResume();
    }
    return stepOver(cmd);
}

int CScript::cmdSpriteAnimeSwitch(CScriptCmd* cmd) {
    const Params p(cmd->text);
    if (SSAnimeUd* player = scriptedPlayer(_resMng, p(1))) {
        // The comparison is exact: anything but "ON", including "on" or an empty field, switches
        // the flag off.
        const bool on = p(3) == "ON";
        if (p(2) == "JMP1") player->setJumpFlg(on);
        else if (p(2) == "PAUSE") player->setPauseTagFlg(on);
        else if (p(2) == "END_LOOP") player->setEndLoopFlg(on);
    }
    return stepOver(cmd);
}

// --- frame-sprite animations ---------------------------------------------------------------

int CScript::cmdEdgeCreate(CScriptCmd* cmd) {
    const Params p(cmd->text);
    engine::Node* base = _stage.getLayer();
    // The first field is both the layout's name and the name of the entry. That is why cmdEdgeShow
    // can find the layout again from the entry name alone.
    std::shared_ptr<CEdgeAnmLayout> layout = _resMng.GetLayoutEdgeAnm(p(1));
    if (!layout || !base) return stepOver(cmd);
    // One order serves both the animation and its wrapper, so the two sort alike on the stage.
    const int order = scriptLayerOrder(scriptInt(p(2)));
    EdgeAnime* anime = layout->mkEdgeAnime(getLayerID(0), order);
    if (!anime) return stepOver(cmd);
    CGmEdgeAnime* wrapper = CGmEdgeAnime::create();
    if (!_resMng.setWNode(p(1), wrapper, COpeNodeIf::kKindAnime)) {
        ENGINE_LOGW(kTag, "EDGE_0000: %s is taken; the animation is not made", p(1).c_str());
        return stepOver(cmd);
    }
    setScheduler(wrapper, true);
    wrapper->addAnime(anime);
    wrapper->setContentSize(engine::Size(64, 64));
    base->addChild(wrapper, order);
    wrapper->setAnchorPoint(engine::Vec2(0, 1));
    wrapper->setPositionUI(0, 0);
    anime->setPositionUI(engine::Vec2(0, 0));
    anime->setScale(scriptFloat(p(3)));
    return stepOver(cmd);
}

int CScript::cmdEdgeShow(CScriptCmd* cmd, bool place) {
    const Params p(cmd->text);
    auto* wrapper = dynamic_cast<CGmEdgeAnime*>(entryNode(_resMng, p(1)));
    EdgeAnime* anime = wrapper ? wrapper->getAnime() : nullptr;
    if (!anime) return stepOver(cmd);
    anime->setIsVisible(true);
    std::shared_ptr<CEdgeAnmLayout> layout = _resMng.GetLayoutEdgeAnm(p(1));
    // The script names the animation by a label that the layout turns into an id. If the layout is
    // no longer found, animation 0 is shown.
    anime->setActiveAnimeID(layout ? layout->getAnmID(p(2)) : 0, true);
    // Only the placing form reads the point; the other form changes the animation and leaves it
    // where it stands.
    if (place) {
        const engine::Vec2 at(scriptFloat(p(3)), scriptFloat(p(4)));
        anime->setPositionUI(at);
        wrapper->setPositionUI(at);
    }
    return stepOver(cmd);
}

// The move is run by an empty helper node that the animation follows, not by the animation itself.
// A null wrapper, or one without an animation, makes no node and the call does nothing.
void CScript::moveEdgeAnime(CGmEdgeAnime* wrapper, float x, float y, float seconds) {
    EdgeAnime* anime = wrapper ? wrapper->getAnime() : nullptr;
    engine::Node* node = anime ? engine::Node::create() : nullptr;
    if (!node) return;
    // The node gets the script's clock before runAction, so the move starts on that clock.
    setScheduler(node, false);
    wrapper->addChild(node, 0);
    wrapper->addActionNode(node);
    // The animation follows the node from its own point; the move starts there.
    anime->setActionSprite(node, true);
    node->runAction(engine::MoveTo::create(seconds, Coord::UItoCCS(engine::Vec2(x, y))));
}

int CScript::cmdEdgeMove(CScriptCmd* cmd, bool jump) {
    const Params p(cmd->text);
    // Only a frame-sprite wrapper moves: another node under the name is left alone.
    auto* wrapper = dynamic_cast<CGmEdgeAnime*>(entryNode(_resMng, p(1)));
    EdgeAnime* anime = wrapper ? wrapper->getAnime() : nullptr;
    if (!anime) return stepOver(cmd);
    // Whole numbers only: the times are whole seconds.
    const int x = scriptInt(p(2)), y = scriptInt(p(3));
    // The two forms read their fields differently: a move has its seconds in field 4, while a jump
    // has its height there and its seconds in field 6.
    if (!jump) {
        const int seconds = scriptInt(p(4));
        moveEdgeAnime(wrapper, static_cast<float>(x), static_cast<float>(y), static_cast<float>(seconds));
        raiseMinWait(static_cast<float>(seconds));
        return stepOver(cmd);
    }
    const int seconds = scriptInt(p(6));
    engine::Node* node = engine::Node::create();
    if (!node) return stepOver(cmd);
    setScheduler(node, false);
    wrapper->addChild(node, 0);
    wrapper->addActionNode(node);
    anime->setActionSprite(node, true);
    // The seconds are passed twice, as the duration and as the number of jumps, which makes one
    // jump per second: 3 gives three jumps in three seconds.
    node->runAction(engine::JumpTo::create(static_cast<float>(seconds),
                                           Coord::UItoCCS(engine::Vec2(static_cast<float>(x), static_cast<float>(y))),
                                           static_cast<float>(scriptInt(p(4))), seconds));
    raiseMinWait(static_cast<float>(seconds));
    return stepOver(cmd);
}

int CScript::cmdEdgeHide(CScriptCmd* cmd) {
    auto* wrapper = dynamic_cast<CGmEdgeAnime*>(entryNode(_resMng, Params(cmd->text)(1)));
    // Only hides. The entry and its animation stay registered, so cmdEdgeShow can bring it back
    // under the same name.
    if (EdgeAnime* anime = wrapper ? wrapper->getAnime() : nullptr) anime->setIsVisible(false);
    return stepOver(cmd);
}

// --- the talk step -------------------------------------------------------------------------------

void CScript::EvtEdgeTK00(const std::string& text) {
    // "PY$3" means player unit 3; any other word before the "$" picks the other units. Text
    // without a "$" is ignored.
    const std::vector<std::string> parts = string_split(text, "$");
    if (parts.size() < 2) return;
    setEvtEdgeTK00(parts[0] != "PY", scriptInt(parts[1]));
}

void CScript::setEvtEdgeTK00(bool otherUnits, int number) {
    CScriptUnitMng::Map& units = otherUnits ? _unitMng.getOthers() : _unitMng.getPlayers();
    // Uses find and not the index operator, which would add an empty unit under an unknown number.
    auto it = units.find(number);
    if (it == units.end() || !it->second) return;
    it->second->setEdgeActMess(this);
}

bool CScript::isMessageShown() const {
    // One message in any of the managers is enough; the result is false only when all of them are
    // empty.
    for (const CTagMesMng& mng : _msgMng)
        if (mng.getMessageCount() > 0) return true;
    return false;
}
