#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class SpriteBatchNode;
class Texture2D;
}  // namespace engine
class CriUtilFileLoader;
class GameSprite;

// The one facade through which the game binds resource groups and reads
// files, textures, CSV tables and sprite frames out of the archives, all
// through one process-wide loader made on first use. Paths that climb out
// of their directory are refused before any bind.
class FileManager {
public:
    static FileManager* shared();
    // The shared loader, made on first use.
    static CriUtilFileLoader* loader();

    // First call only: binds the base archives.
    void initialize();
    bool isInitialized() const { return _initialized; }
    bool hasLoader() const;
    // Deletes the shared loader (every bind goes); the next use makes a fresh one.
    void releaseLoader();
    // Releases every group bind of the loader, when the loader exists.
    void unbindAllGroups();

    void bindGroupCpkAsync(const std::string& path);
    // A lasting bind: group unbinds leave it.
    void bindGroupCpkAndWait(const std::string& path);
    void bindGroupCpkListAsync(const std::vector<std::string>& paths);
    void bindGroupCpkListAndWait(const std::vector<std::string>& paths);
    void bindFileAndWait(const std::string& path);
    void bindDirectoryAndWait(const std::string& path);
    void bindCpkAndWait(const std::string& path);
    void bindWait();
    void unbindGroupCpk(const std::string& path);
    void unbindGroupCpkList(const std::vector<std::string>& paths);

    bool existsInCpk(const std::string& path);
    int64_t getFileSizeInCpk(const std::string& path);
    // The caller frees with delete[]; null when missing.
    char* loadDataFromCpk(const std::string& path, int64_t* size);
    // Zero-terminated; the caller frees with delete[].
    char* loadFontDataFromCpk(const std::string& path);
    std::string loadStringFromCpk(const std::string& path);
    std::vector<std::string> getCsvListFromCpk(const std::string& path);
    // An empty path logs a developer error and gives the shared fill texture.
    engine::Texture2D* getTextureFromCpk(const std::string& path);
    engine::SpriteBatchNode* createBatchNodeFromCpk(const std::string& path, int capacity);
    // A top-left anchored sprite of the archive image (empty when missing).
    // Defined with the sprites, in ui/FileManagerSprites.cpp.
    GameSprite* createSpriteFromCpk(const std::string& path);
    bool loadSpriteFrames(const std::string& plistPath, const std::string& texturePath);
    bool loadSpriteFramesWithTexture(const std::string& plistPath, engine::Texture2D* texture);


private:
    FileManager() = default;
    bool _initialized = false;
};
