/*
 * Fetches textures from the engine's cache by path and loads missing ones either at once or from a
 * queue worked off by a timer. Queued keys are not removed one by one as they load: a key is done
 * when it is cached or listed as failed, and isFinished() asks that of the whole queue. The
 * constructor starts the timer and onEnter() restores it after a change of scene.
 */
#include "lib/cri/TextureLoader.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/Log.h"
#include "image/Image.h"
#include "platform/FileUtils.h"
#include "common/CommonUtils.h"
#include "texture/TextureCache.h"

using namespace engine;

namespace {

// 32 x 32, every pixel opaque white (RGBA, one deflate block).
const uint8_t kFillPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x20, 0x08, 0x06, 0x00, 0x00, 0x00, 0x73, 0x7a, 0x7a, 0xf4, 0x00,
    0x00, 0x00, 0x29, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0xed, 0xce, 0x21, 0x01, 0x00, 0x00, 0x00, 0x02,
    0x20, 0xff, 0x9f, 0xd6, 0x19, 0x16, 0x58, 0x40, 0x7a, 0x16, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x81, 0x77, 0x60, 0x97, 0xfa, 0xf0, 0xe2, 0xd9, 0xcf, 0x05,
    0xfd, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

}  // namespace

Texture2D* TextureLoader::getFillTexture() {
    TextureCache* cache = TextureCache::getInstance();
    // The picture is decoded only when the cache lacks it, so calling this again is cheap, and it
    // is rebuilt after the cache was emptied.
    if (Texture2D* cached = cache->getTextureForKey(FILL_TEXTURE_KEY)) return cached;
    RefPtr<Image> image = adoptRef(new Image());
    Texture2D* texture = nullptr;
    if (image->initWithImageData(kFillPng, sizeof kFillPng)) texture = cache->addImage(image.get(), FILL_TEXTURE_KEY);
    if (!texture) ENGINE_LOGW("TextureLoader", "the fill texture cannot be made (no GL context?)");
    return texture;
}

RefPtr<TextureLoader>& TextureLoader::instance() {
    // Never destroyed: a loader left at exit is not torn down after the engine.
    static auto* loader = new RefPtr<TextureLoader>();
    return *loader;
}

TextureLoader* TextureLoader::shared() {
    RefPtr<TextureLoader>& loader = instance();
    if (!loader) loader = adoptRef(new TextureLoader());
    return loader.get();
}

void TextureLoader_destroy() {
    // Taking the pointer out first empties the shared slot, so a shared() call during the clean-up
    // makes a new loader. The local reference keeps the old node alive until it has left its
    // parent.
    RefPtr<TextureLoader> gone = std::move(TextureLoader::instance());
    if (gone && gone->getParent()) gone->removeFromParentAndCleanup(true);
}

TextureLoader::TextureLoader() {
    Node::init();
    setName("TextureLoader");
    scheduleTimer();
}

void TextureLoader::scheduleTimer() {
    // Both the constructor and onEnter() come here, so the check keeps a timer that is still
    // running from being scheduled twice.
    if (!isScheduled(kTimerKey)) schedule([this](float dt) { timerEvent(dt); }, TIMER_INTERVAL, kTimerKey);
}

// A scene adopting the loader removed it from the previous one with clean-up,
// which dropped the timer.
void TextureLoader::onEnter() {
    Node::onEnter();
    scheduleTimer();
}

void TextureLoader::loadStartForResource(const std::string& name, bool deferred) {
    loadStart(CommonUtils::getResourcePath(name), deferred);
}

void TextureLoader::loadStartForLocal(const std::string& name, bool deferred) {
    // Checked before the path is joined, since a name such as "../x" would lead out of the storage
    // directory.
    if (!CommonUtils::isSafePath(name)) {
        ENGINE_LOGE("TextureLoader", "loadStartForLocal: refused a name that is empty, absolute or climbs out");
        return;
    }
    loadStart(CommonUtils::getLocalPath(name), deferred);
}

Texture2D* TextureLoader::getTextureForLocal(const std::string& name) const {
    // Builds the path the same way as loadStartForLocal(), so the key matches the one it was
    // cached under.
    return getTexture(CommonUtils::getLocalPath(name));
}

Texture2D* TextureLoader::getTextureForResource(const std::string& name) const {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    return full.empty() ? nullptr : getTexture(full);
}

Texture2D* TextureLoader::loadStart(Image* image, const std::string& key) {
    return TextureCache::getInstance()->addImage(image, key);
}

void TextureLoader::loadStart(const std::string& key, bool deferred) {
    // Only the cache is checked, not the queue. A key queued twice costs no second load, because
    // the timer skips it once it is done.
    if (isLoadTexture(key)) return;
    if (deferred) {
        _queue.push_back(key);
    } else {
        TextureCache::getInstance()->addImage(key);
    }
}

Texture2D* TextureLoader::getTexture(const std::string& key) const {
    return TextureCache::getInstance()->getTextureForKey(key);
}

bool TextureLoader::isLoadTexture(const std::string& key) const { return getTexture(key) != nullptr; }

bool TextureLoader::isDone(const std::string& key) const {
    // The cache is asked afresh each time, so a queued key whose texture is removed counts as not
    // done again and the timer reloads it. A failed key is not retried by the timer until reset().
    return isLoadTexture(key) || std::find(_failed.begin(), _failed.end(), key) != _failed.end();
}

bool TextureLoader::isFinished() const {
    for (const std::string& key : _queue) {
        if (!isDone(key)) return false;
    }
    return true;
}

void TextureLoader::removeTexture(Texture2D* texture) { TextureCache::getInstance()->removeTexture(texture); }

void TextureLoader::removeTextureForKey(const std::string& key) { TextureCache::getInstance()->removeTextureForKey(key); }

void TextureLoader::removeUnusedTextures() { TextureCache::getInstance()->removeUnusedTextures(); }

void TextureLoader::removeAllTextures() {
    TextureCache::getInstance()->removeAllTextures();
    TextureCache::getInstance()->removeUnusedTextures();
    // Comes with the removal, because keys left in the queue would no longer be cached and the
    // next ticks would load them again.
    reset();
}

void TextureLoader::timerEvent(float) {
    if (_queue.empty()) return;
    bool loaded = false;
    for (const std::string& key : _queue) {
        // Finished keys are passed over without using up the tick. With three uncached files
        // queued, three ticks load them in order, about 0.15 s in all.
        if (isDone(key)) continue;
        loaded = TextureCache::getInstance()->addImage(key) != nullptr;
        if (!loaded) {
            // Counted as done so the loading screen can leave; the key is not logged again.
            ENGINE_LOGE("TextureLoader", "deferred texture \"%s\" could not be loaded", key.c_str());
            _failed.push_back(key);
        }
        break;
    }
    // Only a queue of one key is emptied here, and only in the tick that loaded it. A longer queue
    // stays whole until reset(), so getLoadCount() keeps giving the size of the batch.
    if (loaded && _queue.size() == 1 && _backgroundMode) _queue.clear();
}
