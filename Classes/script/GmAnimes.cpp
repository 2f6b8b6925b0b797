/*
 * Builds particle systems from archived descriptions and gives animations a script node to live
 * in. GetParticleAnime2 goes from name check to loading, parsing and initialising, and returns
 * null at the first of these that fails. The edge-animation node steps its first animation by
 * elapsed time, while the sprite-animation node keeps a reference to its player so that the
 * destructor can still reach it.
 */
#include "script/GmAnimes.h"

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "common/CommonUtils.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FilePath.h"
#include "script/ScriptResMng.h"
#include "texture/PropertyList.h"
#include "texture/Texture2D.h"

namespace {

const char* const kTag = "GmAnimes";

std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // The slash is kept so a file name can be appended directly: "a/b.plist" gives "a/", and a
    // name without a slash gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// --- particles -------------------------------------------------------------------

void ParticleAnime2::update(float dt) {
    _stepped = true;
    engine::ParticleSystemQuad::update(dt);
}

void ParticleAnime2::onEnter() {
    engine::ParticleSystemQuad::onEnter();
    _stepped = false;
}

void ParticleAnime2::onExit() {
    engine::ParticleSystemQuad::onExit();
    _stepped = false;
}

ParticleAnime2* GetParticleAnime2(const FilePath& path) {
    const std::string& name = path.path();
    // Checked before the archive is asked for anything, so a rejected name is neither looked up
    // nor loaded.
    if (!CommonUtils::isSafePath(name)) {
        ENGINE_LOGW(kTag, "particle name '%s' is not a safe relative path", name.c_str());
        return nullptr;
    }
    if (!path.exists()) return nullptr;
    const _drv::unique_array bytes = path.load();
    if (bytes.empty()) return nullptr;
    const engine::PlistValue dictionary = engine::PlistValue::parse(std::string(bytes.data(), bytes.size()));
    if (!dictionary.isDictionary()) return nullptr;
    auto* made = new ParticleAnime2();
    ParticleAnime2* system = engine::autoreleasedIf(made, made->initWithDictionary(dictionary, ""));
    if (!system) return nullptr;
    system->setup();
    // The texture lives in the archive beside the description.
    const std::string texture = dictionary["textureFileName"].asString();
    if (!texture.empty()) {
        // A picture that cannot be found is not a failure: the system is still returned, without
        // this texture being set.
        if (engine::Texture2D* picture = GetTexture2D(FilePath(directoryOf(name) + texture, FilePath::ArchiveCpk)))
            system->setTexture(picture);
    }
    return system;
}

void CGmParticleAnime::setup() {
    setContentSize(engine::Size(64, 64));
    setAnchorPoint(engine::Vec2(0, 1));
}

// --- frame-sprite animations ---------------------------------------------------------

void CGmEdgeAnime::setPositionUI(const engine::Vec2& point) {
    // Only an animation already added is moved; addAnime does not apply the node's position to one
    // that comes later.
    if (EdgeAnime* anime = getAnime()) anime->setPositionUI(point);
    WNode::setPositionUI(point);
}

void CGmEdgeAnime::update(float dt) {
    EdgeAnime* anime = getAnime();
    if (!anime) return;
    anime->action();
    // The first step runs however short dt is. With dt 0.06 the rest goes 0.043, 0.027, 0.010,
    // which makes three steps in total; what remains is dropped, not carried into the next frame.
    float rest = dt - kStep;
    while (rest > kStep) {
        anime->action();
        rest -= kStep;
    }
}

void CGmEdgeAnime::addAnime(EdgeAnime* anime) {
    // Later animations are kept alive but neither stepped nor moved, since getAnime returns the
    // first.
    if (anime) _animes.emplace_back(anime);
}

void CGmEdgeAnime::addActionNode(engine::Node* node) {
    if (node) _actionNodes.emplace_back(node);
}

// --- sprite animations -----------------------------------------------------------------

CGmSSAnime::~CGmSSAnime() {
    if (SSAnime* player = getPlayer()) {
        // Stopped and taken off the shared list while _players still holds its reference, so the
        // pointer stays valid for both calls.
        player->stop();
        SSAnimeList::shared()->removeAnime(player);
    }
    _players.clear();
}

void CGmSSAnime::init(SSAnime* player) {
    _players.clear();
    if (player) {
        _players.emplace_back(player);
        addChild(player);
    }
    // Set even when the player is null, so an empty node has the same size.
    setContentSize(engine::Size(64, 64));
}
