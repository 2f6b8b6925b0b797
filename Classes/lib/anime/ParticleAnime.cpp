/*
 * Runs particle effects that start after a wait counted in frames, in two forms. A ParticleAnime
 * is itself the particle system, loaded at creation, and joins its layer when the wait ends; a
 * ParticleRequest holds only settings and loads its file at that moment. Each form has a shared
 * list whose process() steps the entries and then drops those that are done.
 */
#include "lib/anime/ParticleAnime.h"

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "core/Director.h"
#include "lib/anime/ParticleAnimeList.h"
#include "common/CommonUtils.h"
#include "ui/LayerManager.h"

namespace {
constexpr const char* kTag = "ParticleAnime";
}

// --- ParticleAnime --------------------------------------------------------------

ParticleAnime::ParticleAnime() = default;

ParticleAnime* ParticleAnime::create(const std::string& file) {
    auto* anime = new ParticleAnime();
    const bool loaded = anime->initWithFile(file);
    if (loaded) {
        anime->_fileName = file;
    } else {
        ENGINE_LOGW(kTag, "no particle description '%s'", file.c_str());
    }
    return engine::autoreleasedIf(anime, loaded);
}

// Undoes the conversion made in setPosition(x, y), so callers and exist() read UI coordinates
// back.
float ParticleAnime::getAnimeX() const { return engine::Director::getInstance()->convertToUI(getPosition()).x; }
float ParticleAnime::getAnimeY() const { return engine::Director::getInstance()->convertToUI(getPosition()).y; }

// Takes UI coordinates, whereas the inherited form called here takes a point in engine space.
void ParticleAnime::setPosition(float x, float y) {
    engine::ParticleSystemQuad::setPosition(engine::Director::getInstance()->convertToGL(engine::Vec2(x, y)));
}

// Hides and stops the system but leaves it in the list; ParticleAnimeList::process() drops it once
// it is no longer active.
void ParticleAnime::deleteAnime() {
    setVisible(false);
    stopSystem();
}

void ParticleAnime::process() {
    // Counted down before the test, so a wait of 0 or 1 joins the layer on the first call and a
    // wait of 3 on the third.
    --_waitFrame;
    if (_waitFrame > 0) return;
    // The counter keeps falling below zero on later calls, so this flag is what keeps the system
    // from being added again.
    if (_started) return;
    setAutoRemoveOnFinish(true);
    LayerManager::getInstance()->addChild(_layerId, _zorder, this);
    _started = true;
}

// --- ParticleAnimeList ----------------------------------------------------------

ParticleAnimeList* ParticleAnimeList::shared() {
    static ParticleAnimeList* instance = new ParticleAnimeList();
    return instance;
}

void ParticleAnimeList::addAnime(ParticleAnime* anime) {
    if (anime) _list.pushBack(anime);
}

void ParticleAnimeList::removeAnime(ParticleAnime* anime) {
    if (!anime) return;
    anime->stopSystem();
    _list.eraseObject(anime);
}

void ParticleAnimeList::removeAllAnime() {
    for (ParticleAnime* anime : _list) {
        anime->stopSystem();
        anime->setTotalParticles(0);
    }
    _list.clear();
}

void ParticleAnimeList::pause() {
    for (ParticleAnime* anime : _list) {
        anime->unscheduleUpdate();
        // The flag also makes process() skip the entry, so its wait stands still during the pause.
        anime->setPauseFlg(true);
    }
}

void ParticleAnimeList::resume() {
    for (ParticleAnime* anime : _list) {
        // Entries without the flag are left alone, so resume() with no pause before it changes
        // nothing.
        if (!anime->getPauseFlg()) continue;
        anime->scheduleUpdate();
        anime->setPauseFlg(false);
    }
}

bool ParticleAnimeList::exist(const std::string& animeId, float x, float y, int waitFrames) const {
    for (ParticleAnime* anime : _list) {
        // The wait compared is what is left, not what was first set: an anime added with 10 has 9
        // after one step and no longer matches 10.
        if (!anime->getIsStart() && anime->getAnimeID() == animeId && anime->getAnimeX() == x &&
            anime->getAnimeY() == y && anime->getWaitFrame() == waitFrames) {
            return true;
        }
    }
    return false;
}

void ParticleAnimeList::process() {
    // Erasing from _list while looping over it would upset the iteration, so finished entries are
    // collected here and erased after the loop.
    engine::RefVector<ParticleAnime> finished;
    for (ParticleAnime* anime : _list) {
        if (anime->getPauseFlg()) continue;
        anime->process();
        // Tested whether or not the anime has started, so one that turns inactive during its wait
        // is dropped too.
        if (!anime->getIsEnable()) {
            anime->setTotalParticles(0);
            finished.pushBack(anime);
        }
    }
    for (ParticleAnime* anime : finished) _list.eraseObject(anime);
}

// --- ParticleRequest ------------------------------------------------------------

ParticleRequest::ParticleRequest() = default;

ParticleRequest* ParticleRequest::create() {
    auto* request = new ParticleRequest();
    return engine::autoreleasedIf(request, request->init());
}

void ParticleRequest::process() {
    --_waitFrame;
    if (_waitFrame > 0 || !_enabled) return;
    // A path type other than PATH_RESOURCE is treated as local.
    const std::string path =
        _pathType == PATH_RESOURCE ? CommonUtils::getResourcePath(_fileName) : CommonUtils::getLocalPath(_fileName);
    if (engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::create(path)) {
        system->setPosition(CommonUtils::convertPosition(_x, _y));
        system->setAutoRemoveOnFinish(true);
        system->setScale(_scale);
        system->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        LayerManager::getInstance()->addChild(_layerId, _zorder, system);
    } else {
        // Done all the same: a file that cannot be read now will not be read next frame either.
        ENGINE_LOGW(kTag, "no particle description '%s'", _fileName.c_str());
    }
    // ParticleRequestList::process() reads this flag to drop the request.
    _enabled = false;
}

// --- ParticleRequestList --------------------------------------------------------

ParticleRequestList* ParticleRequestList::shared() {
    // The lambda runs on the first call only, so init() is done once, before the list is handed
    // out.
    static ParticleRequestList* instance = [] {
        auto* list = new ParticleRequestList();
        list->init();
        return list;
    }();
    return instance;
}

// Only stores the settings; the file is not opened here, so an unreadable one shows up as a
// warning when the wait ends.
void ParticleRequestList::setParticle(int layer, float x, float y, float scale, const std::string& file,
                                      int waitFrames, int pathType, int zorder) {
    ParticleRequest* request = ParticleRequest::create();
    if (!request) return;
    request->setLayerID(layer);
    request->setX(x);
    request->setY(y);
    request->setScale(scale);
    request->setFileName(file);
    request->setWaitFrame(waitFrames);
    request->setPathType(pathType);
    request->setZorder(zorder);
    addObject(request);
}

void ParticleRequestList::addObject(ParticleRequest* request) {
    if (request) _requests.pushBack(request);
}

ParticleRequest* ParticleRequestList::getObject(int index) const {
    // The sign is tested before the cast, since -1 as size_t would become a huge index. A bad
    // index gives null, unlike ParticleAnimeList::getObject.
    if (index < 0 || static_cast<size_t>(index) >= _requests.size()) return nullptr;
    return _requests.at(static_cast<size_t>(index));
}

void ParticleRequestList::process() {
    engine::RefVector<ParticleRequest> done;
    for (ParticleRequest* request : _requests) {
        request->process();
        if (!request->getIsEnable()) done.pushBack(request);
    }
    for (ParticleRequest* request : done) _requests.eraseObject(request);
}
