/*
 * Passes archive requests on to one loader held in a file-level pointer. Most calls go through
 * loader(), which makes the loader when there is none; hasLoader, releaseLoader and
 * unbindAllGroups look at the pointer directly and so never create one. Making the loader does not
 * bind the base archives: that is the work of initialize(), which the _initialized flag limits to
 * once per loader.
 */
#include "lib/cri/FileManager.h"

#include <memory>

#include "base/Log.h"
#include "lib/cri/CriFileLoader.h"
#include "nodes/SpriteBatchNode.h"
#include "lib/cri/TextureLoader.h"

using namespace engine;

namespace {

const char* kTag = "FileManager";

// Returns a reference to the pointer itself, so that loader() and releaseLoader() can assign it.
CriUtilFileLoader*& sharedLoader() {
    static CriUtilFileLoader* loader = nullptr;
    return loader;
}

}  // namespace

FileManager* FileManager::shared() {
    static FileManager* instance = new FileManager();
    return instance;
}

CriUtilFileLoader* FileManager::loader() {
    CriUtilFileLoader*& loader = sharedLoader();
    if (!loader) loader = new CriUtilFileLoader();
    return loader;
}

void FileManager::initialize() {
    if (_initialized) return;
    loader()->initialize();
    _initialized = true;
}

bool FileManager::hasLoader() const { return sharedLoader() != nullptr; }

void FileManager::releaseLoader() {
    delete sharedLoader();
    sharedLoader() = nullptr;
    // The base archives went with the loader: the next initialize binds them again.
    _initialized = false;
    // The CSV cache is static and would outlive the deleted loader, so it has to be emptied
    // separately.
    CriUtilFileLoader::clearCsvCache();
}

void FileManager::unbindAllGroups() {
    if (sharedLoader()) sharedLoader()->unbindAll();
}

// The second argument picks the kind of bind: 2 for an archive, 0 for a single file, 1 for a
// directory.
void FileManager::bindGroupCpkAsync(const std::string& path) { loader()->bindGroup(path, 2); }

// Uses the lasting binds, unlike the other group calls, and so waits with waitLastingBinds rather
// than through bindWait().
void FileManager::bindGroupCpkAndWait(const std::string& path) {
    loader()->bindLastingCpk(path);
    loader()->waitLastingBinds();
}

void FileManager::bindGroupCpkListAsync(const std::vector<std::string>& paths) { loader()->bindGroupCpkList(paths); }

void FileManager::bindGroupCpkListAndWait(const std::vector<std::string>& paths) {
    loader()->bindGroupCpkListAndWait(paths);
}

void FileManager::bindFileAndWait(const std::string& path) { loader()->bindGroupAndWait(path, 0); }

void FileManager::bindDirectoryAndWait(const std::string& path) { loader()->bindGroupAndWait(path, 1); }

void FileManager::bindCpkAndWait(const std::string& path) { loader()->bindGroupAndWait(path, 2); }

void FileManager::bindWait() { loader()->waitGroupBinds(); }

void FileManager::unbindGroupCpk(const std::string& path) { loader()->unbindGroup(path); }

void FileManager::unbindGroupCpkList(const std::vector<std::string>& paths) { loader()->unbindGroupList(paths); }

bool FileManager::existsInCpk(const std::string& path) { return loader()->existsFile(path); }

int64_t FileManager::getFileSizeInCpk(const std::string& path) { return loader()->getFileSize(path); }

char* FileManager::loadDataFromCpk(const std::string& path, int64_t* size) { return loader()->loadFile(path, size); }

// The size is dropped, so a caller that needs the length should use loadDataFromCpk.
char* FileManager::loadFontDataFromCpk(const std::string& path) {
    int64_t size = 0;
    return loader()->loadFileTerminated(path, &size);
}

std::string FileManager::loadStringFromCpk(const std::string& path) {
    int64_t size = 0;
    // The loader hands over a new[] array; the array form of unique_ptr frees it with delete[]
    // once the text is copied.
    std::unique_ptr<char[]> bytes(loader()->loadFileTerminated(path, &size));
    return std::string(bytes.get());
}

std::vector<std::string> FileManager::getCsvListFromCpk(const std::string& path) { return loader()->getCsvList(path); }

Texture2D* FileManager::getTextureFromCpk(const std::string& path) {
    // Stops before the loader is asked, and hands back a usable texture instead of null.
    if (path.empty()) {
        ENGINE_LOGE(kTag, "ERROR[MSTDATA]<br>エフェクト用のパラメータが足りない");
        return TextureLoader::getFillTexture();
    }
    return loader()->getTexture(path);
}

SpriteBatchNode* FileManager::createBatchNodeFromCpk(const std::string& path, int capacity) {
    Texture2D* texture = getTextureFromCpk(path);
    if (!texture) return nullptr;
    // Tested before the cast: a capacity of -1 would turn into a huge size_t. Zero and negative
    // values become 1.
    return SpriteBatchNode::createWithTexture(texture, capacity > 0 ? static_cast<size_t>(capacity) : 1);
}

bool FileManager::loadSpriteFrames(const std::string& plistPath, const std::string& texturePath) {
    return loader()->loadSpriteFramesFromCpk(plistPath, texturePath);
}

bool FileManager::loadSpriteFramesWithTexture(const std::string& plistPath, Texture2D* texture) {
    return loader()->loadSpriteFrames(plistPath, texture);
}
