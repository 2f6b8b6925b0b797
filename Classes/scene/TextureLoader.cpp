/*
 * Loads textures into the engine's texture cache, either at once or from a queue that a timer
 * works through. The loader keeps only keys, while the cache keeps the textures, so whether
 * something is loaded is asked of the cache each time. The constructor starts the timer, and a
 * tick loads at most one queued file to spread the work over time.
 */
#include "scene/TextureLoader.h"

#include "texture/TextureCache.h"

using namespace engine;

TextureLoader*& TextureLoader::instance() {
    static TextureLoader* loader = nullptr;
    return loader;
}

TextureLoader* TextureLoader::shared() {
    TextureLoader*& loader = instance();
    if (!loader) loader = new TextureLoader();
    return loader;
}

// The shared pointer is cleared before the node is torn down, so a later shared() builds a new
// loader. The release gives back the reference that came with new, apart from the parent's.
void TextureLoader_destroy() {
    TextureLoader*& loader = TextureLoader::instance();
    if (!loader) return;
    TextureLoader* gone = loader;
    loader = nullptr;
    if (gone->getParent()) gone->removeFromParentAndCleanup(true);
    gone->release();
}

TextureLoader::TextureLoader() {
    Node::init();
    setName("TextureLoader");
    schedule([this](float dt) { timerEvent(dt); }, TIMER_INTERVAL, "TextureLoader::timerEvent");
}

Texture2D* TextureLoader::loadStart(Image* image, const std::string& key) {
    return TextureCache::getInstance()->addImage(image, key);
}

void TextureLoader::loadStart(const std::string& key, bool deferred) {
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

// Loaded keys can stay in the queue, so each one is checked against the cache. An empty queue
// counts as finished.
bool TextureLoader::isFinished() const {
    for (const std::string& key : _queue) {
        if (!isLoadTexture(key)) return false;
    }
    return true;
}

void TextureLoader::removeTexture(Texture2D* texture) { TextureCache::getInstance()->removeTexture(texture); }

void TextureLoader::removeTextureForKey(const std::string& key) { TextureCache::getInstance()->removeTextureForKey(key); }

void TextureLoader::removeUnusedTextures() { TextureCache::getInstance()->removeUnusedTextures(); }

void TextureLoader::removeAllTextures() {
    TextureCache::getInstance()->removeAllTextures();
    TextureCache::getInstance()->removeUnusedTextures();
    // Without this the timer would load the queued files again after the cache was emptied.
    _queue.clear();
}

void TextureLoader::timerEvent(float) {
    if (_queue.empty()) return;
    bool loaded = false;
    // Passes over keys already in the cache and tries the first one that is not, then stops for
    // this tick.
    for (const std::string& key : _queue) {
        if (!isLoadTexture(key)) {
            // A file that cannot be read stays queued and is tried again.
            loaded = TextureCache::getInstance()->addImage(key) != nullptr;
            break;
        }
    }
    if (loaded && _queue.size() == 1 && _backgroundMode) _queue.clear();
}
