#pragma once
// Loaded ".ssbp" projects by key, with the textures of their cell maps.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SpriteStudio/ProjectData.h"

namespace engine {
class Texture2D;
}

namespace ss {

// One registered project: shared with the players that show it, so removing
// the key under a playing player leaves that player its data.
struct ProjectEntry {
    ProjectEntry() = default;
    ProjectEntry(const ProjectEntry&) = delete;
    ProjectEntry& operator=(const ProjectEntry&) = delete;
    ~ProjectEntry();

    std::unique_ptr<ProjectData> data;
    std::string imageFolder;
    // Per cell map, loaded on first use (retained); null when the image fails.
    std::vector<engine::Texture2D*> textures;
    std::vector<bool> texturesAsked;

    engine::Texture2D* textureOf(int cellMap);
};

class ResourceManager {
public:
    // The default manager, created on first use.
    static ResourceManager* getInstance();

    // Loads an image given its path (image folder + "/" + image name);
    // null when it cannot. The game points this at its archives.
    using ImageLoader = std::function<engine::Texture2D*(const std::string& path)>;
    static void setImageLoader(ImageLoader loader);
    static engine::Texture2D* loadImage(const std::string& path);

    // The key when the bytes are a project, "" when refused (bad file or a
    // key already held). The bytes are read at once; nothing keeps them.
    std::string addData(const std::string& key, const void* bytes, size_t size, const std::string& imageFolder);
    bool isDataKeyExists(const std::string& key) const { return _entries.count(key) != 0; }
    void removeData(const std::string& key);
    void removeAllData();
    std::shared_ptr<ProjectEntry> getData(const std::string& key) const;
    size_t getDataCount() const { return _entries.size(); }

private:
    std::map<std::string, std::shared_ptr<ProjectEntry>> _entries;
};

// The process-wide manager of the players.
class SS5Manager {
public:
    static SS5Manager* getInstance();
    // Records the buffer size the game asks for; our player draws each part
    // as a sprite and needs no shared buffer.
    void createEffectBuffer(int count) { _effectBufferSize = count; }
    int getEffectBufferSize() const { return _effectBufferSize; }

private:
    int _effectBufferSize = 0;
};

}  // namespace ss
