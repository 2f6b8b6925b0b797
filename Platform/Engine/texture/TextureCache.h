#pragma once
#include <string>
#include <vector>
#include "base/RefMap.h"
#include "texture/Texture2D.h"

namespace engine {

class Image;

// Textures by key (normally their file path). The cache holds one reference
// to each; removeUnusedTextures drops those nobody else holds.
class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // Loads and caches the file, or returns the cached texture. nullptr
    // (nothing cached) when the file cannot be read or decoded, or no GL
    // context is current.
    Texture2D* addImage(const std::string& path);
    // Uploads the image and caches it under key; an existing texture under
    // the key is returned as it is.
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;

    bool removeTexture(Texture2D* texture);
    bool removeTextureForKey(const std::string& key);
    // Drops every texture whose only reference is the cache's.
    void removeUnusedTextures();
    void removeAllTextures();

    // Key of a cached texture ("" when not cached).
    std::string getKeyForTexture(const Texture2D* texture) const;
    std::vector<std::string> getAllKeys() const;  // sorted
    size_t getTextureCount() const { return _textures.size(); }

    // The key a path is cached under (the resolved full path).
    static std::string keyForPath(const std::string& path);

private:
    TextureCache() = default;
    RefMap<std::string, Texture2D> _textures;
};

}  // namespace engine
