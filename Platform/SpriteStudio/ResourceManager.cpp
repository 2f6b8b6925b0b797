/*
 * Parses projects into shared entries held by key and loads their cell map textures on demand.
 * textureOf sends each image through the installed loader or, when there is none, through the
 * engine's texture cache. An entry holds a reference on each texture it got and gives it back in
 * its destructor, which runs when the last holder lets go and not when the key is removed.
 */
#include "SpriteStudio/ResourceManager.h"

#include "base/Log.h"
#include "texture/Texture2D.h"
#include "texture/TextureCache.h"

namespace ss {

namespace {
// A function-local static is built on first use, so a loader can be installed even while other
// statics are still being initialised.
ResourceManager::ImageLoader& imageLoader() {
    static ResourceManager::ImageLoader loader;
    return loader;
}
}  // namespace

ProjectEntry::~ProjectEntry() {
    for (engine::Texture2D* t : textures)
        if (t) t->release();
}

engine::Texture2D* ProjectEntry::textureOf(int cellMap) {
    if (!data || cellMap < 0 || size_t(cellMap) >= data->cellMaps.size()) return nullptr;
    if (textures.size() != data->cellMaps.size()) {
        textures.assign(data->cellMaps.size(), nullptr);
        texturesAsked.assign(data->cellMaps.size(), false);
    }
    if (!texturesAsked[size_t(cellMap)]) {
        // Marked before the attempt, so an image that fails is tried and logged once per cell map,
        // and later calls return the stored null.
        texturesAsked[size_t(cellMap)] = true;
        const std::string& image = data->cellMaps[size_t(cellMap)].image;
        const std::string path = imageFolder.empty() ? image : imageFolder + "/" + image;
        engine::Texture2D* t = ResourceManager::loadImage(path);
        if (t) t->retain();
        else engine::Log::writef(engine::LogLevel::Warning, "ss", "cell map image %s cannot be loaded", path.c_str());
        textures[size_t(cellMap)] = t;
    }
    return textures[size_t(cellMap)];
}

ResourceManager* ResourceManager::getInstance() {
    static ResourceManager* instance = new ResourceManager();
    return instance;
}

// Passing an empty function puts loadImage back on the texture cache.
void ResourceManager::setImageLoader(ImageLoader loader) { imageLoader() = std::move(loader); }

engine::Texture2D* ResourceManager::loadImage(const std::string& path) {
    if (imageLoader()) return imageLoader()(path);
    return engine::TextureCache::getInstance()->addImage(path);
}

std::string ResourceManager::addData(const std::string& key, const void* bytes, size_t size,
                                     const std::string& imageFolder) {
    // A held key keeps its entry: replacing a project takes removeData first.
    if (key.empty() || isDataKeyExists(key)) return "";
    std::string error;
    std::unique_ptr<ProjectData> data = readProject(static_cast<const char*>(bytes), size, &error);
    if (!data) {
        engine::Log::writef(engine::LogLevel::Error, "ss", "project %s refused: %s", key.c_str(), error.c_str());
        return "";
    }
    auto entry = std::make_shared<ProjectEntry>();
    entry->data = std::move(data);
    // Trailing slashes go because textureOf adds its own: "img//" is kept as "img" and gives
    // "img/a.png".
    entry->imageFolder = imageFolder;
    while (!entry->imageFolder.empty() && entry->imageFolder.back() == '/') entry->imageFolder.pop_back();
    _entries[key] = std::move(entry);
    return key;
}

void ResourceManager::removeData(const std::string& key) { _entries.erase(key); }

void ResourceManager::removeAllData() { _entries.clear(); }

std::shared_ptr<ProjectEntry> ResourceManager::getData(const std::string& key) const {
    auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : it->second;
}

SS5Manager* SS5Manager::getInstance() {
    static SS5Manager* instance = new SS5Manager();
    return instance;
}

}  // namespace ss
