/*
 * Loads files from bound archives through a binder handle that each loader owns. CriFileLoader
 * reads single files at once or in the background, and turns them into textures. CriUtilFileLoader
 * manages binds, lasting ones and groups, and adds CSV and sprite frame loading. CriGroupLoader
 * reads a whole archive group into one buffer and answers from it first, falling back to the base
 * class for other paths. Archives have to be bound, and the binds waited for, before their files
 * can be read.
 */
#include "lib/cri/CriFileLoader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

#include "base/Log.h"
#include "base/Settings.h"
#include "image/Image.h"
#include "lib/cri/CriFileSystem.h"
#include "common/CommonUtils.h"
#include "lib/cri/TextureLoader.h"
#include "texture/SpriteFrameCache.h"
#include "texture/TextureCache.h"

using namespace engine;

namespace {

const char* kTag = "CriFileLoader";

// Shared by all loaders and keyed by path alone, so the same path in another archive gets the
// lines cached first.
std::map<std::string, std::vector<std::string>>& csvCache() {
    static std::map<std::string, std::vector<std::string>> cache;
    return cache;
}

std::set<std::string>& savedPlists() {
    static std::set<std::string> saved;
    return saved;
}

}  // namespace

// ---------------------------------------------------------------- CriFileLoader

CriFileLoader::CriFileLoader() : _binder(CriFileSystem::shared()->createBinderHandle()) {}

// Background loads still read through the binder into their buffers, so they are waited for first;
// the binds go next and the binder last.
CriFileLoader::~CriFileLoader() {
    releasePendingLoaders();
    // The base class's own unbind: a derived loader's state is gone by now.
    for (const auto& [name, id] : _groupBinds) CriFileSystem::shared()->unbind(id);
    _groupBinds.clear();
    CriFileSystem::shared()->destroyBinderHandle(_binder);
}

void CriFileLoader::unbindAll() {
    for (const auto& [name, id] : _groupBinds) CriFileSystem::shared()->unbind(id);
    _groupBinds.clear();
}

// Returns null for a missing file, but a one-byte buffer for an empty one, so the two can be told
// apart. This version allocates with new[], and the caller must delete[] the result.
char* CriFileLoader::loadFile(const std::string& path, int64_t* size) {
    if (size) *size = 0;
    if (!existsFile(path)) return nullptr;
    const int64_t n = CriFileSystem::shared()->getFileSize(_binder, path);
    char* buffer = new char[n > 0 ? n : 1]();
    CriFileSystem::shared()->loadFile(_binder, path, 0, n, buffer, n);
    if (size) *size = n;
    return buffer;
}

// Returns a buffer even for a missing file: an empty string with size 0. The extra zeroed byte
// ends the text and is not counted in size.
char* CriFileLoader::loadFileTerminated(const std::string& path, int64_t* size) {
    if (size) *size = 0;
    if (!existsFile(path)) {
        ENGINE_LOGW(kTag, "loadFileTerminated: \"%s\" is in no bound archive", path.c_str());
        return new char[1]();
    }
    const int64_t n = CriFileSystem::shared()->getFileSize(_binder, path);
    char* buffer = new char[n + 1]();
    CriFsLoaderHn loader = CriFileSystem::shared()->createLoaderHandle();
    // Listed while in use and taken off again by pop_back(), which relies on this loader still
    // being the last entry.
    _pending.push_back(loader);
    CriFileSystem* fs = CriFileSystem::shared();
    if (fs->loadFileAsync(loader, _binder, path, 0, n, buffer, n)) fs->loadWait(loader);
    _pending.pop_back();
    fs->destroyLoaderHandle(loader);
    if (size) *size = n;
    return buffer;
}

int64_t CriFileLoader::getFileSize(const std::string& path) {
    return CriFileSystem::shared()->getFileSize(_binder, path);
}

bool CriFileLoader::existsFile(const std::string& path) { return CriFileSystem::shared()->existsFile(_binder, path); }

// Takes no ownership of bytes; the caller frees them, or keeps them when they lie in a group
// buffer.
Texture2D* CriFileLoader::textureFromBytes(const std::string& path, const char* bytes, int64_t size) {
    if (!bytes || size <= 0) return nullptr;
    RefPtr<Image> image = adoptRef(new Image());
    Texture2D* texture = nullptr;
    if (image->initWithImageData(reinterpret_cast<const uint8_t*>(bytes), static_cast<size_t>(size))) {
        texture = TextureLoader::shared()->loadStart(image.get(), path);
    } else {
        ENGINE_LOGW(kTag, "\"%s\" is not an image", path.c_str());
    }
    return texture;
}

Texture2D* CriFileLoader::getTexture(const std::string& path) {
    if (Texture2D* cached = TextureCache::getInstance()->getTextureForKey(path)) return cached;
    int64_t size = 0;
    std::unique_ptr<char[]> bytes(loadFile(path, &size));
    return textureFromBytes(path, bytes.get(), size);
}

// The buffer and its size come back at once, but the content arrives later. Don't read or free the
// buffer before releasePendingLoaders() has waited for the load.
char* CriFileLoader::loadFileAsync(const std::string& path, int64_t* size) {
    if (size) *size = 0;
    if (!existsFile(path)) return nullptr;
    const int64_t n = CriFileSystem::shared()->getFileSize(_binder, path);
    CriFsLoaderHn loader = CriFileSystem::shared()->createLoaderHandle();
    _pending.push_back(loader);
    char* buffer = new char[n > 0 ? n : 1]();
    CriFileSystem::shared()->loadFileAsync(loader, _binder, path, 0, n, buffer, n);
    if (size) *size = n;
    return buffer;
}

// Waits before destroying each handle, since its load may still be writing to a caller's buffer.
void CriFileLoader::releasePendingLoaders() {
    for (CriFsLoaderHn loader : _pending) {
        CriFileSystem::shared()->loadWait(loader);
        CriFileSystem::shared()->destroyLoaderHandle(loader);
    }
    _pending.clear();
}

// ---------------------------------------------------------------- CriUtilFileLoader

const std::vector<std::string>& CriUtilFileLoader::baseArchives() {
    static const std::vector<std::string> names = {"common.cpk", "resources.cpk", "layout.cpk", "effectfiles.cpk"};
    return names;
}

// Runs before the base destructor, so the lasting binds are gone before the binder they belong to
// is destroyed.
CriUtilFileLoader::~CriUtilFileLoader() {
    for (const auto& [name, id] : _lastingBinds) CriFileSystem::shared()->unbind(id);
    _lastingBinds.clear();
}

void CriUtilFileLoader::initialize() {
    // The base archives lie in the resource directory unless a directory of their own is set.
    const std::string dir = engine::Settings::shared().get("game.archive_dir");
    for (const std::string& name : baseArchives()) bindLastingCpk(dir.empty() ? name : dir + "/" + name);
    // All binds are started before any is waited for, so they can proceed side by side.
    waitLastingBinds();
}

void CriUtilFileLoader::bindLastingCpk(const std::string& name) {
    if (_lastingBinds.count(name)) return;
    if (!CommonUtils::isSafePath(name, true)) {
        ENGINE_LOGE(kTag, "refused to bind an archive path that climbs out of its directory");
        return;
    }
    CriFsBindId id = 0;
    CriFileSystem::shared()->bindAsync(_binder, nullptr, name, nullptr, 0, &id, 2,
                                       kLastingPriority - static_cast<int32_t>(_lastingBinds.size()));
    _lastingBinds[name] = id;
}

void CriUtilFileLoader::waitLastingBinds() { CriFileSystem::shared()->bindWaitAll(_lastingBinds); }

// A name already bound is ignored, even with another kind. A refused name is not recorded. The
// bind may still be under way on return; waitGroupBinds() completes it.
void CriUtilFileLoader::bindGroup(const std::string& name, int kind) {
    if (_groupBinds.count(name)) return;
    if (!CommonUtils::isSafePath(name, true)) {
        ENGINE_LOGE(kTag, "refused to bind a path that climbs out of its directory");
        return;
    }
    CriFsBindId id = 0;
    CriFileSystem::shared()->bindAsync(_binder, nullptr, name, nullptr, 0, &id, kind,
                                       static_cast<int32_t>(_groupBinds.size()));
    _groupBinds[name] = id;
}

void CriUtilFileLoader::bindGroupAndWait(const std::string& name, int kind) {
    bindGroup(name, kind);
    waitGroupBinds();
}

void CriUtilFileLoader::bindGroupCpkList(const std::vector<std::string>& names) {
    for (const std::string& name : names) bindGroup(name, 2);
}

void CriUtilFileLoader::bindGroupCpkListAndWait(const std::vector<std::string>& names) {
    bindGroupCpkList(names);
    waitGroupBinds();
}

void CriUtilFileLoader::waitGroupBinds() { CriFileSystem::shared()->bindWaitAll(_groupBinds); }

void CriUtilFileLoader::unbindGroup(const std::string& name) {
    auto it = _groupBinds.find(name);
    if (it == _groupBinds.end()) return;
    CriFileSystem::shared()->unbind(it->second);
    _groupBinds.erase(it);
}

void CriUtilFileLoader::unbindGroupList(const std::vector<std::string>& names) {
    for (const std::string& name : names) unbindGroup(name);
}

// An empty result is cached too, so a path asked for before its archive was bound stays empty
// until clearCsvCache().
std::vector<std::string> CriUtilFileLoader::getCsvList(const std::string& path) {
    auto it = csvCache().find(path);
    if (it != csvCache().end()) return it->second;
    int64_t size = 0;
    char* bytes = loadFileTerminated(path, &size);
    std::vector<std::string> lines = CommonUtils::getCsvList(bytes, size);
    csvCache()[path] = lines;
    return lines;
}

void CriUtilFileLoader::clearCsvCache() { csvCache().clear(); }

std::string CriUtilFileLoader::savedPlistName(const std::string& plistPath) {
    // FNV-1a of the whole path before the base name: readable and unique.
    uint64_t h = 1469598103934665603ull;
    // The hash covers the directories as well, so "ui/a.plist" and "map/a.plist" get different
    // names that both end in "_a.plist". Going through unsigned char keeps bytes above 127 from
    // being sign-extended, and overflow simply wraps.
    for (unsigned char c : plistPath) h = (h ^ c) * 1099511628211ull;
    // Sixteen hex digits and the closing zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return std::string("plist_") + hex + "_" + CommonUtils::getFileName(plistPath);
}

bool CriUtilFileLoader::loadSpriteFrames(const std::string& plistPath, Texture2D* texture) {
    // A derived name: whatever the archive path holds, it stays in the writable directory.
    const std::string name = savedPlistName(plistPath);
    // The frame cache reads from a file, so the plist is first copied out of the archive, once per
    // name. The name is noted only after a successful save, so a failed one is tried again.
    if (!savedPlists().count(name)) {
        int64_t size = 0;
        std::unique_ptr<char[]> bytes(loadFileTerminated(plistPath, &size));
        if (size <= 0) return false;
        if (!CommonUtils::saveFile(name, std::string(bytes.get(), static_cast<size_t>(size)))) return false;
        savedPlists().insert(name);
    }
    return SpriteFrameCache::getInstance()->addSpriteFramesWithFile(CommonUtils::getLocalPath(name), texture);
}

bool CriUtilFileLoader::loadSpriteFramesFromCpk(const std::string& plistPath, const std::string& texturePath) {
    return loadSpriteFrames(plistPath, getTexture(texturePath));
}

// Forgets the names but leaves the files on disk; the next load writes them again.
void CriUtilFileLoader::clearSavedPlists() { savedPlists().clear(); }

// ---------------------------------------------------------------- CriGroupLoader

CriGroupLoader::~CriGroupLoader() { releaseGroup(); }

bool CriGroupLoader::bindCpkAndWait(const std::string& cpkName) {
    // A name loadGroup met first is recorded with no bind (0).
    auto known = _groupBinds.find(cpkName);
    // Only a real bind id counts as known; a recorded 0 goes on to be bound now.
    if (known != _groupBinds.end() && known->second != 0) return true;
    if (!CommonUtils::isSafePath(cpkName, true)) {
        ENGINE_LOGE(kTag, "refused to bind an archive path that climbs out of its directory");
        return false;
    }
    CriFsBindId id = 0;
    const bool ok = CriFileSystem::shared()->bindAndWait(_binder, nullptr, cpkName, nullptr, 0, &id, 2,
                                                         static_cast<int32_t>(_groupBinds.size()));
    _groupBinds[cpkName] = id;
    return ok;
}

bool CriGroupLoader::loadGroup(const std::string& cpkName, const std::string& groupName,
                               const std::string& attribute) {
    // One group is held at a time, so pointers into the previous group's buffer end here.
    releaseGroup();
    auto it = _groupBinds.find(cpkName);
    if (it == _groupBinds.end()) it = _groupBinds.emplace(cpkName, 0).first;
    CriFileSystem* fs = CriFileSystem::shared();
    _groupLoader = fs->createGroupLoader(it->second, groupName, attribute);
    if (!_groupLoader) return false;
    _files.assign(static_cast<size_t>(fs->getNumberOfGroupFiles(_groupLoader)), CriFsGroupFileInfo{});
    // Never an empty buffer: a group of empty files still points each into
    // real memory, so an empty member loads as empty, not as missing.
    _data.assign(std::max<size_t>(1, static_cast<size_t>(fs->getTotalGroupDataSize(_groupLoader))), 0);
    if (!fs->loadGroup(_groupLoader, _data.data(), static_cast<int64_t>(_data.size()), _files.data(),
                       static_cast<int32_t>(_files.size())) ||
        !fs->loadGroupWait(_groupLoader)) {
        releaseGroup();
        return false;
    }
    return true;
}

// Waits before the buffers are cleared, because a load under way writes into _data and _files.
// Calling it again, or with no group loaded, is harmless.
void CriGroupLoader::releaseGroup() {
    if (_groupLoader) {
        CriFileSystem::shared()->loadGroupWait(_groupLoader);
        CriFileSystem::shared()->destroyGroupLoader(_groupLoader);
    }
    _groupLoader = nullptr;
    _files.clear();
    _data.clear();
}

// Paths must match exactly, including case.
const CriFsGroupFileInfo* CriGroupLoader::findGroupFile(const std::string& path) const {
    for (const CriFsGroupFileInfo& file : _files) {
        if (file.path && path == file.path) return &file;
    }
    return nullptr;
}

void CriGroupLoader::unbindAll() {
    releaseGroup();
    CriFileLoader::unbindAll();
}

// For a group file the pointer leads into _data: the caller must not free it, and it lasts only
// until releaseGroup(). Other paths give a buffer the caller owns.
char* CriGroupLoader::loadFile(const std::string& path, int64_t* size) {
    if (const CriFsGroupFileInfo* file = findGroupFile(path)) {
        if (size) *size = file->datasize;
        return static_cast<char*>(file->dataptr);
    }
    return CriFileLoader::loadFile(path, size);
}

char* CriGroupLoader::loadFileTerminated(const std::string& path, int64_t* size) {
    if (const CriFsGroupFileInfo* file = findGroupFile(path)) {
        // A copy of its own, unlike loadFile(), so the caller frees it in both cases and it
        // outlives the group.
        char* copy = new char[file->datasize + 1]();
        if (file->datasize > 0) std::memcpy(copy, file->dataptr, static_cast<size_t>(file->datasize));
        if (size) *size = file->datasize;
        return copy;
    }
    return CriFileLoader::loadFileTerminated(path, size);
}

int64_t CriGroupLoader::getFileSize(const std::string& path) {
    if (const CriFsGroupFileInfo* file = findGroupFile(path)) return file->datasize;
    return CriFileLoader::getFileSize(path);
}

Texture2D* CriGroupLoader::getTexture(const std::string& path) {
    if (const CriFsGroupFileInfo* file = findGroupFile(path)) {
        if (Texture2D* cached = TextureCache::getInstance()->getTextureForKey(path)) return cached;
        // The bytes stay in the group buffer, so nothing is freed here.
        return textureFromBytes(path, static_cast<const char*>(file->dataptr), file->datasize);
    }
    return CriFileLoader::getTexture(path);
}
