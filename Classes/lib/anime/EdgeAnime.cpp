/*
 * Plays frame animations built from sheets. A sequence (EdgeAnimeCgs) lists frames, each naming a
 * group of parts in the sheet (EdgeAnimeCgg), which turns the group into sprites.
 * EdgeAnimeList::action() calls update(), which splits the elapsed time into steps; each step
 * handles the start delay, copies back the values of a running engine action, draws the current
 * frame into a batch or straight onto the layer, and advances the frame counter. Setters mostly
 * change fields or flags that the next step applies. Sheets and sequences passed to init() and
 * addCgs() are taken over with their reference.
 */
#include "lib/anime/EdgeAnime.h"

#include <algorithm>
#include <limits>

#include "core/Action.h"
#include "core/Director.h"
#include "nodes/RenderTexture.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "ui/LayerManager.h"
#include "texture/Texture2D.h"
#include "ui/GameSprite.h"
#include "ui/NodeUtils.h"

namespace {

// One animation step, in single precision as the step count depends on it.
constexpr float kStep = 1.0f / 60.0f;  // 0.016666668f

engine::Node* layerNode(int id) { return LayerManager::getInstance()->get(id); }

// Scales the sprite's own base opacity by the figure's: base 200 at opacity 128 gives about 100.
// The clamp comes before the narrowing, since a value such as -1 would otherwise wrap to 255.
uint8_t spriteOpacity(int baseOpacity, int opacity) {
    const float percent = CommonUtils::getPercent(255.0f, static_cast<float>(opacity));
    const int value = static_cast<int>(CommonUtils::calcPercent(static_cast<float>(baseOpacity), percent));
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

// --- _SpriteBatchNode ---------------------------------------------------------

_SpriteBatchNode* _SpriteBatchNode::createWithTexture(engine::Texture2D* texture) {
    auto* batch = new _SpriteBatchNode();
    return engine::autoreleasedIf(batch, batch->initWithTexture(texture, DEFAULT_CAPACITY));
}

// The batch takes its parent's size when it is attached, so moving to another layer updates it. On
// detaching, the parent is null and the last size stays.
void _SpriteBatchNode::setParent(engine::Node* parent) {
    engine::SpriteBatchNode::setParent(parent);
    if (parent) setContentSize(parent->getContentSize());
}

// --- creation -------------------------------------------------------------------

EdgeAnime::EdgeAnime() = default;

EdgeAnime* EdgeAnime::create() {
    auto* anime = new EdgeAnime();
    // Qualified because the init() overloads of this class hide the one of Node.
    return engine::autoreleasedIf(anime, anime->engine::Node::init());
}

// What is removed depends on who owns the batch. Without one the sprites sit on the layer and
// leave it singly; an own batch goes as a whole; an external batch may hold other sprites, so only
// this figure's are taken out.
EdgeAnime::~EdgeAnime() {
    if (!_batch) {
        for (GameSprite* sprite : _shown) sprite->removeFromParentAndCleanup(true);
    } else if (!_externalBatch) {
        _batch->removeAllChildrenWithCleanup(true);
        _batch->removeFromParentAndCleanup(true);
    } else {
        for (GameSprite* sprite : _shown) {
            if (sprite->getParent() == _batch.get()) _batch->removeChild(sprite, true);
        }
    }
    _batch.reset();
    _shown.clear();
    if (_proxy && _proxy->getParent()) _proxy->removeFromParentAndCleanup(true);
    _cgg.reset();
    _sequences.clear();
}

EdgeAnime* EdgeAnime::init(int layer, const std::vector<engine::Texture2D*>& pages, EdgeAnimeCgg* sheet, bool batch) {
    for (engine::Texture2D* page : pages) {
        if (page) _pages.pushBack(page);
    }
    // A sheet that is already held must not be adopted again, as its one reference would then be
    // released twice.
    if (_cgg != sheet) _cgg = engine::adoptRef(sheet);  // the sheet's reference is handed over
    _counter = 0;
    _frameIndex = 0;
    _scaleX = _scaleY = 1.0f;
    // A batch node draws all its children with one texture and one blend function, so an own batch
    // is made only for a single page and a sheet without blending. The count of _pages matters
    // too, because a repeated init() appends to it.
    if (batch && !_externalBatch && !_batch && pages.size() == 1 && _pages.size() == 1 && _cgg && !_cgg->isBlend()) {
        _batch = _SpriteBatchNode::createWithTexture(_pages.at(0));
        if (_batch) {
            if (engine::Node* target = layerNode(layer)) target->addChild(_batch.get());
        }
    }
    setIsVisible(true);
    setOpacity(255);
    _layerId = layer;
    return this;
}

EdgeAnime* EdgeAnime::init(int layer, engine::Texture2D* page, EdgeAnimeCgg* sheet, bool batch) {
    return init(layer, std::vector<engine::Texture2D*>{page}, sheet, batch);
}

EdgeAnime* EdgeAnime::init(int layer, const std::vector<engine::Texture2D*>& pages, EdgeAnimeCgg* sheet,
                           EdgeAnimeCgs* seq, bool batch) {
    init(layer, pages, sheet, batch);
    // Registers the sequence under id 1 with after mode 0, which starts over after the last frame.
    addCgs(1, seq, 0);
    // addCgs() activates a sequence only when it is the sole one; this call also covers a figure
    // that already has others.
    setActiveAnimeID(1, false);
    return this;
}

EdgeAnime* EdgeAnime::init(int layer, engine::Texture2D* page, EdgeAnimeCgg* sheet, EdgeAnimeCgs* seq, bool batch) {
    return init(layer, std::vector<engine::Texture2D*>{page}, sheet, seq, batch);
}

EdgeAnime* EdgeAnime::init(int layer, _SpriteBatchNode* batch, EdgeAnimeCgg* sheet, EdgeAnimeCgs* seq) {
    // Set first, so that the init() below makes no batch of its own and the destructor leaves the
    // given one standing.
    _externalBatch = true;
    if (batch) _batch = batch;
    std::vector<engine::Texture2D*> pages;
    if (batch && batch->getTexture()) pages.push_back(batch->getTexture());
    return init(layer, pages, sheet, seq, false);
}

void EdgeAnime::addCgs(int id, EdgeAnimeCgs* seq, int afterMode) {
    if (!seq) return;
    auto found = _sequences.find(id);
    if (found != _sequences.end()) {
        // The active sequence is about to be replaced, so the pointer to it is dropped. If it was
        // the sole one, the end of this method activates the new one; otherwise a sequence has to
        // be chosen again, and until then action() only reports the end.
        if (found->second == _activeCgs) _activeCgs = nullptr;
        found->second = engine::adoptRef(seq);
    } else {
        _sequences[id] = engine::adoptRef(seq);
    }
    seq->setAfterMode(afterMode);
    if (_sequences.size() == 1) setActiveAnimeID(id, false);
}

// --- animation choice ---------------------------------------------------------

void EdgeAnime::reset() {
    _frameIndex = 0;
    _counter = 0;
    _end = false;
}

void EdgeAnime::onSetActiveAnimeID(int id, bool force) {
    auto found = _sequences.find(id);
    EdgeAnimeCgs* seq = found == _sequences.end() ? nullptr : found->second.get();
    // Choosing the running sequence again lets it run on; only force restarts it. An unknown id
    // leaves no active sequence.
    if (!force && seq == _activeCgs) return;
    reset();
    _activeCgs = seq;
    _activeId = id;
    // Counts finished passes for after mode 4, so it starts at zero with each sequence.
    _runCount = 0;
}

bool EdgeAnime::existCgs(const std::string& fileName) const {
    for (const auto& entry : _sequences) {
        if (entry.second->getFileName() == fileName) return true;
    }
    return false;
}

void EdgeAnime::setStatus(int id, int frameIndex, float x, float y) {
    _rebuild = true;
    setActiveAnimeID(id, true);
    // Set after the activation, which puts the index back to 0.
    _frameIndex = frameIndex;
    setPositionUI(x, y);
}

void EdgeAnime::copyStatus(EdgeAnime* other, bool position, float dx, float dy) {
    if (!other) return;
    _rebuild = true;
    setActiveAnimeID(other->_activeId, true);
    _frameIndex = other->_frameIndex;
    if (position) setPositionUI(other->getAnimeX() + dx, other->getAnimeY() + dy);
}

// --- appearance ---------------------------------------------------------------

void EdgeAnime::setScale(float scale) {
    _scaleX = _scaleY = scale;
    // The action node is scaled too, because the next step copies its scale back over the
    // figure's.
    if (_proxy) _proxy->setScale(scale);
}

void EdgeAnime::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
}

void EdgeAnime::setZorder(int z) {
    if (z == _zorder) return;
    _zorder = z;
    // Only noted here. The next draw applies it, by rebuilding the sprites on the layer or by
    // reordering the batch.
    _zorderChanged = true;
}

void EdgeAnime::setTag(int tag) {
    _tag = tag;
    engine::Node::setTag(tag);
}

void EdgeAnime::setBlendMode(int mode) {
    _blendOverride = true;
    _blendOverrideMode = mode;
}

// --- layers and textures ------------------------------------------------------

void EdgeAnime::changeLayer(int layer) {
    engine::Node* target = layerNode(layer);
    if (_batch) {
        if (target) ccsutil::node::impl::addOtherChild(target, _batch.get());
    } else {
        for (GameSprite* sprite : _shown) {
            engine::RefPtr<GameSprite> held(sprite);  // between its two parents
            sprite->removeFromParentAndCleanup(false);
            if (target) target->addChild(sprite, _zorder);
        }
        _rebuild = true;
    }
    _layerId = layer;
}

// Acts on the batch alone; a figure without one changes its order through setZorder().
void EdgeAnime::reorderChild(int z) {
    if (_batch && _batch->getParent()) _batch->getParent()->reorderChild(_batch.get(), z);
}

void EdgeAnime::clear() {
    if (!_batch || _batch->getChildrenCount() == 0) return;
    for (GameSprite* sprite : _shown) {
        if (sprite->getParent() == _batch.get()) _batch->removeChild(sprite, true);
    }
}

void EdgeAnime::changeTexrure(engine::Texture2D* texture, int index) {
    if (!texture) return;
    if (_batch) {
        // The batch has a single texture, so the index counts only for figures without a batch.
        _batch->setTexture(texture);
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= _pages.size()) return;
    _pages.replace(static_cast<size_t>(index), texture);
}

// --- actions -------------------------------------------------------------------

void EdgeAnime::prepareProxy(engine::Node* proxy) {
    // The node starts from the figure's present state. Otherwise copyActionParam() would make the
    // figure jump at the next step.
    proxy->setVisible(true);
    proxy->setRotation(static_cast<float>(_rotation));
    proxy->setPosition(Coord::UItoCCS(engine::Vec2(getAnimeX(), getAnimeY())));
    proxy->setOpacity(static_cast<uint8_t>(_opacity & 0xFF));
    proxy->setScaleX(_scaleX);
    proxy->setScaleY(_scaleY);
}

void EdgeAnime::runAnimeAction(engine::Action* action, bool follow) {
    if (!_proxy) {
        GameNode* proxy = GameNode::create();
        if (!proxy) return;
        proxy->setAnchorPoint(engine::Vec2(0, 1));
        _proxy = proxy;
        if (engine::Node* target = layerNode(_layerId)) {
            target->addChild(proxy);
            target->reorderChild(proxy, 0);
        }
    }
    _follow = follow;
    prepareProxy(_proxy.get());
    if (action) _proxy->runAction(action);
}

void EdgeAnime::setActionSprite(engine::Node* node, bool follow) {
    // The former node leaves its layer, unless it is the same one being set again.
    if (_proxy && _proxy.get() != node && _proxy->getParent()) _proxy->removeFromParentAndCleanup(true);
    _proxy = node;
    if (node) prepareProxy(node);
    _follow = follow;
}

void EdgeAnime::copyActionParam() {
    if (!_proxy) return;
    // Without follow the action affects scale, opacity and rotation, while the position stays
    // under the caller's control.
    if (_follow) setPositionUI(Coord::CCStoUI(_proxy->getPosition()));
    _scaleX = _proxy->getScaleX();
    _scaleY = _proxy->getScaleY();
    setOpacity(static_cast<int>(_proxy->getOpacity()));
    _rotation = static_cast<int>(_proxy->getRotation());
}

void EdgeAnime::stopAnimeActions() {
    if (!_proxy) return;
    // Copied before the stop, so the figure stays as the action left it.
    copyActionParam();
    _proxy->stopAllActions();
    if (_proxy->getParent()) _proxy->removeFromParentAndCleanup(true);
    _proxy = nullptr;
}

bool EdgeAnime::isRunnningActions() { return _proxy && _proxy->getNumberOfRunningActions() > 0; }

// --- stepping -------------------------------------------------------------------

void EdgeAnime::update(float dt) {
    // One step runs however small dt is. For dt = 0.04 a second one follows, as 0.0233 is left,
    // and the remaining 0.0067 is dropped, not carried into the next call.
    action();
    float rest = dt - kStep;
    while (rest >= kStep) {
        action();
        rest -= kStep;
    }
}

void EdgeAnime::action() {
    _started = true;
    // A start delay of 3 keeps the figure hidden for three steps; the fourth draws it.
    if (_waitFrame > 0) {
        --_waitFrame;
        _hiddenWhileWaiting = true;
        setIsVisible(false);
        return;
    }
    // Shows the figure only if the delay hid it, so one hidden by its caller is not brought back
    // here.
    if (_hiddenWhileWaiting) {
        _hiddenWhileWaiting = false;
        setIsVisible(true);
    }
    if (_proxy) {
        copyActionParam();
        // The final values have just been copied, so a node with no action left can go.
        if (_proxy && _proxy->getNumberOfRunningActions() == 0) {
            if (_proxy->getParent()) _proxy->removeFromParentAndCleanup(true);
            _proxy = nullptr;
        }
    }
    if (!_activeCgs) {
        _end = true;
        return;
    }
    EdgeAnimeCgsFrame* frame = _activeCgs->getCgsFrame(_frameIndex);
    // With no frame at the index, nothing is drawn or counted.
    if (!frame) return;
    if (_batch) {
        drawInBatch(frame);
    } else {
        drawOnLayer(frame);
    }
    // A paused figure is still drawn, so moves and actions go on while the frame stands still.
    if (!_pause) ++_counter;
    // The slow factor is used unrounded here: a delay of 3 at factor 1.5 needs 4.5, so the fifth
    // step moves on.
    if (static_cast<float>(_counter) < static_cast<float>(frame->getDelay()) * _animeSlow) return;
    _counter = 0;
    ++_frameIndex;
    if (_frameIndex < _activeCgs->getFrameCount()) return;
    ++_runCount;
    switch (_activeCgs->getAfterMode()) {
        case 0:
            // Mode 0 loops; the end flag then says that at least one pass is complete.
            _frameIndex = 0;
            _end = true;
            break;
        case 1:
            _end = true;
            // Mode 1 holds the last frame: with 5 frames the index goes from 5 back to 4.
            --_frameIndex;
            break;
        case 2:
            setActiveAnimeID(_activeCgs->getNextCgsID(), false);
            break;
        case 3:
            // Mode 3 retires the figure: EdgeAnimeList::action() drops it right after this update.
            _isEnable = false;
            break;
        case 4:
            // Mode 4 plays a set number of passes. With a parameter of 3, the first two passes
            // restart and the third ends.
            if (_runCount < _activeCgs->getAfterParam()) {
                _frameIndex = 0;
            } else {
                _frameIndex = -1;
                _end = true;
            }
            break;
        default:
            _end = true;
            break;
    }
}

void EdgeAnime::takeOffShown() {
    for (GameSprite* sprite : _shown) {
        // Without a batch _batch is null, and a sprite without a parent would match it in the test
        // below.
        if (!sprite->getParent()) continue;
        if (sprite->getParent() == _batch.get()) {
            _batch->removeChild(sprite, true);
        } else {
            sprite->removeFromParentAndCleanup(true);
        }
    }
    _shown.clear();
}

void EdgeAnime::finishSprite(GameSprite* sprite, EdgeAnimeCgsFrame* frame) {
    // The frame's offset follows scale and mirroring: 10 at scale 1.5 becomes 15, or -15 when
    // flipped. It is added to the sprite's present position, so the sheet must have placed the
    // sprite anew in this step, or the offsets would add up.
    float dx = frame->getPosX() * _scaleX, dy = frame->getPosY() * _scaleY;
    if (_isFlipX) dx = -dx;
    if (_isFlipY) dy = -dy;
    const engine::Vec2 at = sprite->getPositionUI();
    sprite->setPositionUI(at.x + dx, at.y + dy);
    sprite->engine::Node::setTag(_tag);
    sprite->setVisible(getIsVisible());
    sprite->setOpacity(spriteOpacity(sprite->getBaseOpacity(), _opacity));
    sprite->setColor(getColor());
}

void EdgeAnime::drawOnLayer(EdgeAnimeCgsFrame* frame) {
    const int group = frame->getCggIndex();
    // While the group stays the same, the sprites remain on the layer and only get new values. A
    // new z order also needs a rebuild, since it is passed when a sprite is added.
    if (group != _shownGroup || _zorderChanged) _rebuild = true;
    _shownGroup = group;
    if (_rebuild) takeOffShown();
    if (_blendOverride) _cgg->setBlendMode(_blendOverrideMode);
    // A group the sheet lacks draws nothing; the frame's steps still count.
    std::vector<GameSprite*> sprites;
    if (_cgg) sprites = _cgg->getSprites(_pages, group, getAnimeX(), getAnimeY(), _isFlipX, _isFlipY, _scaleX, _scaleY,
                                         _rotation);
    engine::Node* target = layerNode(_layerId);
    // Added in reverse, so the group's first part comes last and lies on top of the others at the
    // same z order.
    for (auto it = sprites.rbegin(); it != sprites.rend(); ++it) {
        GameSprite* sprite = *it;
        if (_rebuild) {
            if (target) target->addChild(sprite, _zorder);
            _shown.push_back(sprite);
        }
        finishSprite(sprite, frame);
    }
    _rebuild = false;
    _zorderChanged = false;
}

// Works like drawOnLayer(), except that the z order belongs to the batch as a whole, so changing
// it needs no rebuild.
void EdgeAnime::drawInBatch(EdgeAnimeCgsFrame* frame) {
    const int group = frame->getCggIndex();
    if (group != _shownGroup) _rebuild = true;
    _shownGroup = group;
    if (_rebuild) takeOffShown();
    std::vector<GameSprite*> sprites;
    if (_cgg) {
        sprites = _cgg->getSprites(_batch.get(), group, getAnimeX(), getAnimeY(), _isFlipX, _isFlipY, _scaleX,
                                   _scaleY, _rotation);
    }
    for (auto it = sprites.rbegin(); it != sprites.rend(); ++it) {
        GameSprite* sprite = *it;
        if (_rebuild) {
            _batch->addChild(sprite);
            _shown.push_back(sprite);
        }
        finishSprite(sprite, frame);
    }
    _rebuild = false;
    if (_zorderChanged) {
        if (_batch->getParent()) _batch->getParent()->reorderChild(_batch.get(), _zorder);
        _zorderChanged = false;
    }
}

// --- queries --------------------------------------------------------------------

engine::Size EdgeAnime::getSize() {
    // The same default as in BattleAnime. Otherwise the first entry of the set is measured,
    // whichever sequence is active.
    if (_sequences.empty()) return engine::Size(64, 64);
    return getSize(_sequences.begin()->first);
}

engine::Size EdgeAnime::getSize(int id) {
    auto found = _sequences.find(id);
    // An id the set lacks has no parts to measure.
    if (found == _sequences.end() || !_cgg) return engine::Size();
    // Starts from reversed extremes so that the first part sets all four bounds. The box spans the
    // parts of all frames: one from -20 to 30 and one from -10 to 45 give a width of 65, or 130 at
    // scale 2. The frames' own offsets are left out.
    float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
    float minY = minX, maxY = maxX;
    bool any = false;
    for (int i = 0; i < found->second->getFrameCount(); ++i) {
        const int group = found->second->getCgsFrame(i)->getCggIndex();
        if (!_cgg->hasGroup(group)) continue;
        EdgeAnimeCggGroup* g = _cgg->getGroup(group);
        for (int p = 0; p < g->getPartCount(); ++p) {
            EdgeAnimeCggPart* part = g->getPart(p);
            minX = std::min(minX, part->getPosX());
            maxX = std::max(maxX, part->getPosX() + part->getImgW());
            minY = std::min(minY, part->getPosY());
            maxY = std::max(maxY, part->getPosY() + part->getImgH());
            any = true;
        }
    }
    // Without a part the bounds still hold their start values, which would give a huge negative
    // size.
    if (!any) return engine::Size();
    return engine::Size((maxX - minX) * _scaleX, (maxY - minY) * _scaleY);
}

std::vector<GameSprite*> EdgeAnime::getActiveSpriteList() {
    // Asks the sheet for sprites as drawing does, but adds them to no layer and applies no frame
    // offset.
    if (!_activeCgs || !_cgg) return {};
    EdgeAnimeCgsFrame* frame = _activeCgs->getCgsFrame(_frameIndex);
    if (!frame) return {};
    if (_batch) {
        return _cgg->getSprites(_batch.get(), frame->getCggIndex(), getAnimeX(), getAnimeY(), _isFlipX, _isFlipY,
                                _scaleX, _scaleY, _rotation);
    }
    return _cgg->getSprites(_pages, frame->getCggIndex(), getAnimeX(), getAnimeY(), _isFlipX, _isFlipY, _scaleX,
                            _scaleY, _rotation);
}

engine::RenderTexture* EdgeAnime::getActiveAnimeScreenShot(bool additive) {
    const std::vector<GameSprite*> sprites = getActiveSpriteList();
    if (sprites.empty()) return nullptr;
    const int width = CommonUtils::getScreenWidth(), height = CommonUtils::getScreenHeight();
    engine::RenderTexture* target = engine::RenderTexture::create(width, height);
    if (!target) return nullptr;
    target->setPosition(width / 2.0f, height / 2.0f);
    const engine::BlendFunc wanted = additive ? engine::BlendFunc{1, 1} : engine::BlendFunc::ALPHA_PREMULTIPLIED;
    target->beginWithClear(0, 0, 0, 0);
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    for (GameSprite* sprite : sprites) {
        // Only sprites with the wanted blend function are drawn, so a figure that mixes both kinds
        // needs two pictures. If none match, the result is an empty transparent picture, not null.
        if (sprite->getBlendFunc() == wanted) sprite->visit(renderer, engine::Mat4::identity(), 0);
    }
    target->end();
    return target;
}

void EdgeAnime::setTouchArea(int layer, int tag, float x, float y, float w, float h) {
    engine::Node* target = layerNode(layer);
    if (!target) return;
    GameNode* area = GameNode::create();
    if (!area) return;
    area->setAnchorPoint(engine::Vec2(0, 1));
    area->setContentSize(engine::Size(w, h));
    area->engine::Node::setTag(tag);
    area->setPositionUI(x, y);
    // The area belongs to the layer, not to the figure, so it does not follow the figure's later
    // moves.
    target->addChild(area);
}

// The copy gets its own sheet and sequences but shares the textures. Batch and action node are not
// carried over, so it draws straight onto its layer and runs no action.
EdgeAnime* EdgeAnime::createCopy() {
    EdgeAnime* copy = EdgeAnime::create();
    if (!copy) return nullptr;
    copy->setPositionUI(getAnimeX(), getAnimeY());
    copy->_scaleX = _scaleX;
    copy->_scaleY = _scaleY;
    copy->_counter = _counter;
    copy->_frameIndex = _frameIndex;
    copy->_animeSlow = _animeSlow;
    copy->_layerId = _layerId;
    copy->_isFlipX = _isFlipX;
    copy->_isFlipY = _isFlipY;
    copy->_rotation = _rotation;
    copy->_end = _end;
    copy->_zorder = _zorder;
    copy->_opacity = _opacity;
    copy->_pause = _pause;
    copy->_isEnable = _isEnable;
    copy->_waitFrame = _waitFrame;
    copy->_hiddenWhileWaiting = _hiddenWhileWaiting;
    copy->_animeId = _animeId;
    copy->_isVisible = _isVisible;
    copy->_started = _started;
    copy->_externalBatch = _externalBatch;
    copy->_activeId = _activeId;
    copy->_follow = _follow;
    copy->_tag = _tag;
    if (_cgg) copy->_cgg = engine::adoptRef(_cgg->createCopy());
    for (const auto& entry : _sequences) copy->_sequences[entry.first] = engine::adoptRef(entry.second->createCopy());
    for (engine::Texture2D* page : _pages) copy->_pages.pushBack(page);
    const int runCount = _runCount;
    const int frameIndex = _frameIndex;
    // Forced, so that the active sequence is the copy's own. The activation zeroes the frame index
    // and the pass count, hence both are set again below.
    copy->setActiveAnimeID(_activeId, true);
    copy->_frameIndex = frameIndex;
    copy->_runCount = runCount;
    copy->_rebuild = true;
    return copy;
}

// --- AnimeMoveParams ------------------------------------------------------------

AnimeMoveParams* AnimeMoveParams::create(float time, float x, float y) {
    auto* params = new AnimeMoveParams();
    params->_moveTime = time;
    params->_movePos = engine::Vec2(x, y);
    // Autoreleased, so a caller that keeps the object has to retain it.
    params->autorelease();
    return params;
}

// --- EdgeAnimeCache -------------------------------------------------------------

EdgeAnimeCache* EdgeAnimeCache::shared() {
    // Never deleted, so an entry stays until it is removed or replaced.
    static EdgeAnimeCache* instance = new EdgeAnimeCache();
    return instance;
}

void EdgeAnimeCache::add(const std::string& key, EdgeAnime* anime) {
    if (!anime) {
        // Adding null under a key removes its entry.
        _map.erase(key);
        return;
    }
    _map[key] = anime;
}

EdgeAnime* EdgeAnimeCache::get(const std::string& key) const {
    auto found = _map.find(key);
    return found == _map.end() ? nullptr : found->second.get();
}

void EdgeAnimeCache::removeObject(const std::string& key) { _map.erase(key); }

// --- EdgeAnimeList --------------------------------------------------------------

EdgeAnimeList* EdgeAnimeList::shared() {
    static EdgeAnimeList* instance = new EdgeAnimeList();
    return instance;
}

void EdgeAnimeList::addAnime(EdgeAnime* anime) {
    if (anime) _list.pushBack(anime);
}

void EdgeAnimeList::removeAnime(EdgeAnime* anime) {
    // The pause list holds the animation as well, so it has to leave both lists.
    _paused.eraseObject(anime);
    _list.eraseObject(anime);
}

void EdgeAnimeList::removeAllAnime() {
    _paused.clear();
    _list.clear();
}

EdgeAnime* EdgeAnimeList::getAnime(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _list.size()) return nullptr;
    return _list.at(static_cast<size_t>(index));
}

bool EdgeAnimeList::exist(int animeId, float x, float y, int waitFrame) const {
    for (EdgeAnime* anime : _list) {
        // Only animations that have not started count, and the coordinates must match exactly.
        if (!anime->getIsStart() && anime->getAnimeID() == animeId && anime->getAnimeX() == x &&
            anime->getAnimeY() == y && anime->getWaitFrame() == waitFrame) {
            return true;
        }
    }
    return false;
}

void EdgeAnimeList::pauseAnime() {
    for (EdgeAnime* anime : _list) anime->pauseAnime();
}

void EdgeAnimeList::resumeAnime() {
    for (EdgeAnime* anime : _list) anime->resumeAnime();
}

void EdgeAnimeList::partPause() {
    _paused.clear();
    for (EdgeAnime* anime : _list) {
        // Animations that were already paused are not noted, so partResume() leaves them paused.
        if (anime->isPause()) continue;
        _paused.pushBack(anime);
        anime->pauseAnime();
    }
}

void EdgeAnimeList::partResume() {
    for (EdgeAnime* anime : _paused) anime->resumeAnime();
    _paused.clear();
}

void EdgeAnimeList::action(float dt) {
    size_t i = 0;
    // The size is read again on each pass, since a step may add or remove animations.
    while (i < _list.size()) {
        // Held across the step: a step may remove it from the list.
        engine::RefPtr<EdgeAnime> anime(_list.at(i));
        anime->update(dt);
        if (!anime->getIsEnable()) {
            anime->setIsVisible(false);
            _paused.eraseObject(anime.get());
            // Searched again, as the step may have shifted the positions. After the removal i
            // stays, because the next animation has moved into its place.
            const long at = _list.indexOf(anime.get());
            if (at >= 0) _list.erase(static_cast<size_t>(at));
            continue;
        }
        ++i;
    }
}
