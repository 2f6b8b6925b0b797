/*
 * Wraps the CRI file-system library for binds, single loads and group loads, turning its error
 * codes into logged messages and plain results, and undoes the scramble on archive entries that
 * carry a user string. The asynchronous calls only start work; the waiting ones then run the
 * library's main step on the calling thread until the status settles. A single load goes through
 * loadFileAsync, which picks the descrambling callback before the read starts, and then loadWait.
 * One shared instance serves the callers and is created on first use.
 */
#include "lib/cri/CriFileSystem.h"

#include <cstdlib>

#include "base/Log.h"
#include "base/Settings.h"

namespace {

const char* kTag = "CriFileSystem";

// Evaluates the call once, logs a failure and yields true only for CRIERR_OK, so it works as a
// statement or inside a condition. Being a macro, it logs the line of its use.
#define CRI_CHECK(call, op)                                                                 \
    ([&]() {                                                                                \
        const CriError err_ = (call);                                                       \
        if (err_ != CRIERR_OK) ENGINE_LOGE(kTag, "CriFileSystem.cpp %s line %d: error %d", \
                                           op, __LINE__, static_cast<int>(err_));           \
        return err_ == CRIERR_OK;                                                           \
    }())

// Each byte is sign-extended, so names with bytes above 0x7F hash alike whether char is signed or
// not. The sum wraps at 32 bits; "ab" gives 97 * 31 + 98 = 3105.
uint32_t hashBytes31(const std::string& name) {
    uint32_t h = 0;
    for (char c : name) h = h * 31u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(c)));
    return h;
}

// Picks one of the hash's four bytes in turn, lowest first, and adds the position modulo 255,
// keeping the low 8 bits. For hash 3105 (0x0C21), position 0 gives 33, position 1 gives 12 + 1 =
// 13 and position 5 gives 12 + 5 = 17.
uint8_t nameHashByte(uint32_t h, int64_t i) {
    return static_cast<uint8_t>(((h >> (8 * (i % 4))) & 0xFFu) + static_cast<uint32_t>(i % 255));
}

uint8_t scrambleConstant() {
    return static_cast<uint8_t>(engine::Settings::shared().getInt("game.cri_scramble_constant") & 0xFF);
}

// A path without a slash comes back whole, and one that ends in a slash gives an empty name.
std::string baseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Runs the library's main step until a load leaves the loading state; true
// only when it completed.
template <class GetStatus>
bool waitWhileLoading(const char* op, GetStatus getStatus) {
    CriFsLoaderStatus status = CRIFSLOADER_STATUS_LOADING;
    for (;;) {
        // The main step comes before the query, so each pass reads a status the library has had a
        // chance to move on.
        criFs_ExecuteMain();
        if (!CRI_CHECK(getStatus(&status), op)) return false;
        if (status != CRIFSLOADER_STATUS_LOADING) break;
    }
    if (status != CRIFSLOADER_STATUS_COMPLETE) {
        ENGINE_LOGE(kTag, "CriFileSystem.cpp %s: load ended in status %d", op, static_cast<int>(status));
        return false;
    }
    return true;
}

}  // namespace

// Exact inverse of scrambleBuffer: swaps the halves back and removes the key. The name must be the
// base name used for scrambling, since it feeds every key byte.
bool descrambleBuffer(uint8_t* data, int64_t size, const std::string& name) {
    if (!data || size <= 0) return false;
    const uint32_t h = hashBytes31(name);
    const uint8_t s = scrambleConstant();
    // With an odd size the middle byte belongs to neither half and stays as it is: size 5 gives
    // half 2 and second 3, so byte 2 is untouched. A single byte passes through unchanged and
    // still returns true.
    const int64_t half = size / 2, second = half + size % 2;
    for (int64_t i = 0; i < half; ++i) {
        const uint8_t k = nameHashByte(h, i);
        const uint8_t x = data[i], y = data[second + i];
        data[i] = y ^ k;
        // The constant goes on this half only, because scrambleBuffer put it on the bytes it moved
        // to the front. Changing one side alone breaks the round trip.
        data[second + i] = x ^ k ^ s;
    }
    return true;
}

bool scrambleBuffer(uint8_t* data, int64_t size, const std::string& name) {
    if (!data || size <= 0) return false;
    const uint32_t h = hashBytes31(name);
    const uint8_t s = scrambleConstant();
    const int64_t half = size / 2, second = half + size % 2;
    for (int64_t i = 0; i < half; ++i) {
        const uint8_t k = nameHashByte(h, i);
        const uint8_t x = data[i], y = data[second + i];
        // Both old bytes are read before either is written, as each lands in the other's place.
        // The constant goes to the front half here, to the back half when descrambling.
        data[i] = y ^ k ^ s;
        data[second + i] = x ^ k;
    }
    return true;
}

// A null context means nothing to undo and leaves the data alone. Otherwise the name is freed
// whatever the outcome, so a context serves one call only.
CriError cpkDescrambleCallback(void* context, uint8_t* data, int64_t size) {
    if (!context) return CRIERR_OK;
    auto* name = static_cast<std::string*>(context);
    const bool ok = descrambleBuffer(data, size, *name);
    delete name;
    return ok ? CRIERR_OK : CRIERR_NG;
}

// Returns the pointer by reference, so shared() can fill it and destroyInstance() can reset it.
CriFileSystem*& CriFileSystem::instance() {
    static CriFileSystem* fs = nullptr;
    return fs;
}

CriFileSystem* CriFileSystem::shared() {
    CriFileSystem*& fs = instance();
    if (!fs) fs = new CriFileSystem();
    return fs;
}

// Pointers taken from shared() earlier dangle after this. The new object starts with no install,
// empty failure lists and a retry limit of 0.
void CriFileSystem::recreate() {
    destroyInstance();
    shared();
}

void CriFileSystem::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

// Null on failure, which destroyBinderHandle accepts.
CriFsBinderHn CriFileSystem::createBinderHandle() {
    CriFsBinderHn binder = nullptr;
    CRI_CHECK(criFsBinder_Create(&binder), "createBinderHandle");
    return binder;
}

void CriFileSystem::destroyBinderHandle(CriFsBinderHn binder) {
    if (binder) CRI_CHECK(criFsBinder_Destroy(binder), "destroyBinderHandle");
}

// Only starts the bind; bindWait or bindWaitAll sees it through. bindId must not be null, because
// the priority is set through it once the bind call succeeds.
bool CriFileSystem::bindAsync(CriFsBinderHn binder, CriFsBinderHn src, const std::string& path, void* work,
                              int32_t workSize, CriFsBindId* bindId, int kind, int32_t priority) {
    bool ok = false;
    switch (kind) {
        case 0: ok = CRI_CHECK(criFsBinder_BindFile(binder, src, path.c_str(), work, workSize, bindId), "bindAsync"); break;
        case 1: ok = CRI_CHECK(criFsBinder_BindDirectory(binder, src, path.c_str(), work, workSize, bindId), "bindAsync"); break;
        case 2: ok = CRI_CHECK(criFsBinder_BindCpk(binder, src, path.c_str(), work, workSize, bindId), "bindAsync"); break;
        default: ENGINE_LOGE(kTag, "CriFileSystem.cpp bindAsync line %d: unknown bind kind %d", __LINE__, kind); return false;
    }
    if (ok) ok = CRI_CHECK(criFsBinder_SetPriority(*bindId, priority), "bindAsync");
    return ok;
}

// Blocks until the bind leaves the binding state; any end other than complete is logged and gives
// false.
bool CriFileSystem::bindWait(CriFsBindId bindId) {
    CriFsBinderStatus status = CRIFSBINDER_STATUS_BINDING;
    for (;;) {
        criFs_ExecuteMain();
        if (!CRI_CHECK(criFsBinder_GetStatus(bindId, &status), "bindWait")) return false;
        if (status != CRIFSBINDER_STATUS_BINDING) break;
    }
    if (status != CRIFSBINDER_STATUS_COMPLETE) {
        ENGINE_LOGE(kTag, "CriFileSystem.cpp bindWait line %d: bind %u ended in status %d", __LINE__, bindId, status);
        return false;
    }
    return true;
}

bool CriFileSystem::bindAndWait(CriFsBinderHn binder, CriFsBinderHn src, const std::string& path, void* work,
                                int32_t workSize, CriFsBindId* bindId, int kind, int32_t priority) {
    // The short circuit keeps bindWait from reading an id that a failed bind may not have set.
    return bindAsync(binder, src, path, work, workSize, bindId, kind, priority) && bindWait(*bindId);
}

// Returns once a whole pass finds no bind in progress. Failed binds are logged but don't hold the
// loop, and callers get no result to test. An empty map costs one main step.
void CriFileSystem::bindWaitAll(const std::map<std::string, CriFsBindId>& binds) {
    for (;;) {
        criFs_ExecuteMain();
        bool binding = false;
        for (const auto& [name, id] : binds) {
            // Reset for each bind, so a failed query doesn't inherit the binding state of the one
            // before and keep the loop going.
            CriFsBinderStatus status = CRIFSBINDER_STATUS_NONE;
            criFsBinder_GetStatus(id, &status);
            if (status == CRIFSBINDER_STATUS_BINDING) {
                binding = true;
            } else if (status != CRIFSBINDER_STATUS_COMPLETE) {
                ENGINE_LOGE(kTag, "CriFileSystem.cpp bindWaitAll line %d: \"%s\" in status %d", __LINE__,
                            name.c_str(), status);
            }
        }
        if (!binding) return;
    }
}

// Id 0 stands for no bind and is skipped, here and in unbindAsync.
void CriFileSystem::unbind(CriFsBindId bindId) {
    if (bindId) CRI_CHECK(criFsBinder_Unbind(bindId), "unbind");
}

void CriFileSystem::unbindAsync(CriFsBindId bindId) {
    if (bindId) CRI_CHECK(criFsBinder_UnbindAsync(bindId), "unbindAsync");
}

CriFsLoaderHn CriFileSystem::createLoaderHandle() {
    CriFsLoaderHn loader = nullptr;
    CRI_CHECK(criFsLoader_Create(&loader), "createLoaderHandle");
    return loader;
}

void CriFileSystem::destroyLoaderHandle(CriFsLoaderHn loader) {
    if (loader) CRI_CHECK(criFsLoader_Destroy(loader), "destroyLoaderHandle");
}

// The buffer must stay alive until the load has ended, since the read goes on after the return.
bool CriFileSystem::loadFileAsync(CriFsLoaderHn loader, CriFsBinderHn binder, const std::string& path, int64_t offset,
                                  int64_t loadSize, void* buffer, int64_t bufferSize) {
    CriFsBinderContentsFileInfo info{};
    // A failed lookup isn't logged and counts as an unscrambled file; the load call below reports
    // its own failure.
    const bool known = criFsBinder_GetContentsFileInfo(binder, path.c_str(), &info) == CRIERR_OK;
    if (known && info.user_string && info.user_string[0]) {
        // Only whether the user string is non-empty matters, not its text. The callback gets its
        // own copy of the base name because path may be gone when it runs.
        CRI_CHECK(criFsLoader_SetInplaceDecryptionCbFunc(loader, cpkDescrambleCallback, new std::string(baseName(path))),
                  "loadFileAsync");
    } else {
        // A loader can be used for several loads, so a callback left from a scrambled file has to
        // be cleared before a plain one.
        CRI_CHECK(criFsLoader_SetInplaceDecryptionCbFunc(loader, nullptr, nullptr), "loadFileAsync");
    }
    return CRI_CHECK(criFsLoader_Load(loader, binder, path.c_str(), offset, loadSize, buffer, bufferSize),
                     "loadFileAsync");
}

bool CriFileSystem::loadWait(CriFsLoaderHn loader) {
    return waitWhileLoading("loadWait", [loader](CriFsLoaderStatus* status) {
        return criFsLoader_GetStatus(loader, status);
    });
}

// Blocking load with a temporary loader, destroyed on success and failure alike. Nothing is waited
// for when the start fails.
bool CriFileSystem::loadFile(CriFsBinderHn binder, const std::string& path, int64_t offset, int64_t loadSize,
                             void* buffer, int64_t bufferSize) {
    CriFsLoaderHn loader = createLoaderHandle();
    if (!loader) return false;
    const bool ok = loadFileAsync(loader, binder, path, offset, loadSize, buffer, bufferSize) && loadWait(loader);
    destroyLoaderHandle(loader);
    return ok;
}

CriFsGroupLoaderHn CriFileSystem::createGroupLoader(CriFsBindId bindId, const std::string& group,
                                                    const std::string& attribute) {
    CriFsGroupLoaderHn loader = nullptr;
    CRI_CHECK(criFsGroupLoader_Create(bindId, group.c_str(), attribute.c_str(), &loader), "createGroupLoader");
    return loader;
}

void CriFileSystem::destroyGroupLoader(CriFsGroupLoaderHn loader) {
    if (loader) CRI_CHECK(criFsGroupLoader_Destroy(loader), "destroyGroupLoader");
}

// 0 means an empty group or a failed query; only the log tells them apart.
int32_t CriFileSystem::getNumberOfGroupFiles(CriFsGroupLoaderHn loader) {
    int32_t count = 0;
    if (!CRI_CHECK(criFsGroupLoader_GetNumberOfGroupFiles(loader, &count), "getNumberOfGroupFiles")) return 0;
    return count;
}

// Starts reading the whole group into one buffer; infos needs room for numInfos entries. Both must
// outlive the load, which loadGroupWait completes.
bool CriFileSystem::loadGroup(CriFsGroupLoaderHn loader, void* buffer, int64_t bufferSize, CriFsGroupFileInfo* infos,
                              int32_t numInfos) {
    return CRI_CHECK(criFsGroupLoader_LoadBulk(loader, buffer, bufferSize, infos, numInfos), "loadGroup");
}

bool CriFileSystem::loadGroupWait(CriFsGroupLoaderHn loader) {
    return waitWhileLoading("loadGroupWait", [loader](CriFsLoaderStatus* status) {
        return criFsGroupLoader_GetStatus(loader, status);
    });
}

int64_t CriFileSystem::getTotalGroupDataSize(CriFsGroupLoaderHn loader) {
    int64_t size = 0;
    if (!CRI_CHECK(criFsGroupLoader_GetTotalGroupDataSize(loader, &size), "getTotalGroupDataSize")) return 0;
    // Adding 31 before the division rounds up: 100 becomes 128, while 64 and 0 stay as they are.
    return (size + 31) / 32 * 32;
}

// 0 stands for an empty file as well as a failed query; existsFile can tell whether the path is
// bound.
int64_t CriFileSystem::getFileSize(CriFsBinderHn binder, const std::string& path) {
    int64_t size = 0;
    if (!CRI_CHECK(criFsBinder_GetFileSize(binder, path.c_str(), &size), "getFileSize")) return 0;
    return size;
}

int32_t CriFileSystem::getNumBinds() {
    // The library reports all three numbers together; only the current count is passed on.
    int32_t count = 0, peak = 0, limit = 0;
    CRI_CHECK(criFs_GetNumBinds(&count, &peak, &limit), "getNumBinds");
    return count;
}

// False both for a path that isn't found and for a failed search.
bool CriFileSystem::existsFile(CriFsBinderHn binder, const std::string& path) {
    bool exist = false;
    CriFsBinderFileInfo info{};
    if (!CRI_CHECK(criFsBinder_Find(binder, path.c_str(), &info, &exist), "existsFile")) return false;
    return exist;
}
