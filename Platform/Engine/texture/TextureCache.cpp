/*
 * Keeps one shared texture per key, so asking twice for the same file decodes and uploads it once.
 * A path is turned into its full path first, and a miss goes through Image and Texture2D before
 * the result enters the map. Lookups and removals by key try the string as given, then its full
 * path. Callers that want a texture to survive removeUnusedTextures must hold their own reference.
 */
#include "texture/TextureCache.h"

#include <algorithm>
#include "base/Log.h"
#include "image/Image.h"
#include "texture/ResourceFile.h"

namespace engine {
namespace {
const char* kTag = "TextureCache";
TextureCache* g_instance = nullptr;
}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!g_instance) g_instance = new TextureCache();
    return g_instance;
}

void TextureCache::destroyInstance() {
    delete g_instance;
    // Cleared so that a later getInstance builds a new, empty cache instead of returning the
    // deleted one.
    g_instance = nullptr;
}

std::string TextureCache::keyForPath(const std::string& path) { return resource::fullPath(path); }

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::string key = keyForPath(path);
    if (Texture2D* cached = _textures.at(key)) return cached;
    RefPtr<Image> image(Image::create());
    // A failed load stores nothing under the key, so the next call for the same path tries the
    // file again.
    if (!image->initWithImageFile(key)) {
        ENGINE_LOGE(kTag, "cannot load texture %s", path.c_str());
        return nullptr;
    }
    return addImage(image.get(), key);
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    // Empty keys are refused here, which lets getKeyForTexture use "" to mean "not cached".
    if (!image || key.empty()) return nullptr;
    if (Texture2D* cached = _textures.at(key)) return cached;
    Texture2D* texture = Texture2D::createWithImage(image);
    if (!texture) {
        ENGINE_LOGE(kTag, "cannot upload texture for key %s", key.c_str());
        return nullptr;
    }
    _textures.insert(key, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    if (Texture2D* t = _textures.at(key)) return t;
    // Keys of file textures are full paths; accept the short form too.
    return _textures.at(keyForPath(key));
}

bool TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return false;
    const std::string key = getKeyForTexture(texture);
    return !key.empty() && _textures.erase(key);
}

bool TextureCache::removeTextureForKey(const std::string& key) {
    // The exact key wins: at most one entry goes per call, even if the full path is a key too.
    if (_textures.erase(key)) return true;
    return _textures.erase(keyForPath(key));
}

void TextureCache::removeUnusedTextures() {
    // Keys are copied out first because erasing during the range-for could invalidate its
    // iterator. A texture with one outside holder has a count of 2 and stays.
    std::vector<std::string> unused;
    for (const auto& kv : _textures)
        if (kv.second->getReferenceCount() == 1) unused.push_back(kv.first);
    for (const std::string& key : unused) {
        ENGINE_LOGD(kTag, "removing unused texture %s", key.c_str());
        _textures.erase(key);
    }
}

void TextureCache::removeAllTextures() { _textures.clear(); }

// Linear search by pointer, so removeTexture costs a walk over the map while removeTextureForKey
// does not.
std::string TextureCache::getKeyForTexture(const Texture2D* texture) const {
    for (const auto& kv : _textures)
        if (kv.second == texture) return kv.first;
    return "";
}

std::vector<std::string> TextureCache::getAllKeys() const {
    std::vector<std::string> keys = _textures.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace engine
