/*
 * Finds and reads files by name through binders, each of which gathers loose files, directories
 * and CPK archives. Binding and loading only record a request; criFs_ExecuteMain carries the
 * requests out on the calling thread, binds first, then unbinds, loads and group loads, and
 * callers poll a status for the result. Bind records live in one shared table under their ids,
 * while a binder keeps just a list of ids. A lookup walks a binder's completed binds by priority
 * and ends in either an archive entry or a loose file path, which one read function serves.
 */
#include "Cri/CriFs.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Cri/CpkArchive.h"
#include "base/Log.h"

using cri::CpkArchive;
using cri::CpkEntry;

// Holds ids only; the records are in FsState::binds. The two must change together, which addBind
// and removeBind take care of.
struct CriFsBinderObj {
    std::vector<CriFsBindId> binds;
};

namespace {

const char* kTag = "CriFs";

enum class BindKind { File, Directory, Cpk };

// One bind from request to removal. archive is set only for a CPK that opened, and is shared with
// the group loaders made from it, so the archive can outlive the bind.
struct Bind {
    CriFsBinderHn binder = nullptr;
    BindKind kind = BindKind::File;
    std::string path;      // as given
    std::string fullPath;  // resolved in the root directory
    int32_t priority = 0;
    CriFsBinderStatus status = CRIFSBINDER_STATUS_BINDING;
    std::shared_ptr<CpkArchive> archive;
};

// A file found through a binder.
struct Located {
    CriFsBindId bindId = 0;
    // Points into the shared bind table, so a result is good only until that bind is removed.
    // Results are used at once and not stored.
    const Bind* bind = nullptr;
    const CpkEntry* entry = nullptr;  // archive binds
    std::string filePath;             // loose files
    int64_t size = 0;
};

// The library's shared state. The binds are in a std::map, whose elements keep their address while
// others come and go, so pointers to a Bind survive new binds.
struct FsState {
    bool initialized = false;
    std::string root;
    // Ids start at 1; 0 is what a failed bind call hands back.
    CriFsBindId nextBindId = 1;
    std::map<CriFsBindId, Bind> binds;
    std::vector<CriFsLoaderHn> loaders;
    std::vector<CriFsGroupLoaderHn> groupLoaders;
    int32_t peakBinds = 0;
    int32_t maxBinds = 200;
    CriErrCbFunc errorCallback = nullptr;
    int32_t notificationLevel = 0;
    // Overwritten by later file queries, so a path pointer taken from here must be copied if it is
    // to be kept.
    std::string entryPath;  // text behind CriFsBinderFileInfo::path
};

// Never destroyed: the process-wide library context may finalise the
// library from a static destructor at exit.
FsState& state() {
    static FsState* s = new FsState();
    return *s;
}

// Passes on just the error id; criErr_ConvertIdToMessage turns it into text.
void reportError(const char* errid) {
    if (state().errorCallback) state().errorCallback(errid, 0, 0, nullptr);
}

bool isRegularFile(const std::string& path, int64_t* size = nullptr) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // Written only on success, so a caller's size keeps its earlier value when the file is
    // missing.
    if (size) *size = static_cast<int64_t>(st.st_size);
    return true;
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Absolute paths, and all paths while no root is set, come back unchanged. With the root "data",
// "a.bin" becomes "data/a.bin"; a root that already ends in a slash gets no second one.
std::string resolve(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    const std::string& root = state().root;
    if (root.empty()) return path;
    return root.back() == '/' ? root + path : root + "/" + path;
}

// A name looked up inside a bound directory never leaves it.
bool staysInside(const std::string& path) {
    if (path.empty() || path[0] == '/') return false;
    size_t start = 0;
    // Checks the path one segment at a time: "a/../b" is refused at its second segment, while
    // "a..b" passes because only a whole segment of two dots counts. The loop may run with start
    // equal to the size, as after a trailing slash, and then sees an empty segment.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

// Records a bind without touching the disk; criFs_ExecuteMain does the opening later. CRIERR_OK
// therefore means the request was accepted, not that the file exists.
CriError addBind(CriFsBinderHn binder, CriFsBinderHn srcBinder, const char* path, CriFsBindId* bindId,
                 BindKind kind) {
    // Cleared first so that each failure below leaves the caller with id 0.
    if (bindId) *bindId = 0;
    if (!binder || !path || !bindId) return CRIERR_INVALID_PARAMETER;
    if (srcBinder) {
        ENGINE_LOGE(kTag, "binding through a source binder is not supported: bind \"%s\" directly", path);
        return CRIERR_INVALID_PARAMETER;
    }
    FsState& s = state();
    // The limit covers the binds of all binders together, including those still waiting and those
    // that failed but were not unbound.
    if (static_cast<int32_t>(s.binds.size()) >= s.maxBinds) {
        reportError("E_CRIFS_TOO_MANY_BINDS");
        return CRIERR_NG;
    }
    Bind bind;
    bind.binder = binder;
    bind.kind = kind;
    bind.path = path;
    // The path is resolved now, so a later change of the root directory does not move this bind.
    bind.fullPath = resolve(path);
    const CriFsBindId id = s.nextBindId++;
    // If the counter wraps round, 0 is skipped because it stands for no bind.
    if (s.nextBindId == 0) s.nextBindId = 1;
    s.binds[id] = std::move(bind);
    binder->binds.push_back(id);
    s.peakBinds = std::max<int32_t>(s.peakBinds, static_cast<int32_t>(s.binds.size()));
    *bindId = id;
    return CRIERR_OK;
}

// Takes a bind from binding to complete or error. A failed bind stays in the table, so its status
// can be read and its place is freed only by unbinding.
void completeBind(Bind& bind) {
    switch (bind.kind) {
        case BindKind::File:
            bind.status = isRegularFile(bind.fullPath) ? CRIFSBINDER_STATUS_COMPLETE : CRIFSBINDER_STATUS_ERROR;
            break;
        case BindKind::Directory:
            bind.status = isDirectory(bind.fullPath) ? CRIFSBINDER_STATUS_COMPLETE : CRIFSBINDER_STATUS_ERROR;
            break;
        case BindKind::Cpk: {
            std::string why;
            bind.archive = CpkArchive::open(bind.fullPath, &why);
            bind.status = bind.archive ? CRIFSBINDER_STATUS_COMPLETE : CRIFSBINDER_STATUS_ERROR;
            if (!bind.archive) ENGINE_LOGW(kTag, "cannot bind archive \"%s\": %s", bind.path.c_str(), why.c_str());
            break;
        }
    }
    // The error callback runs while criFs_ExecuteMain is walking the bind table, so it must not
    // unbind anything.
    if (bind.status == CRIFSBINDER_STATUS_ERROR) reportError("E_CRIFS_BIND_FAILED");
}

void removeBind(CriFsBindId id) {
    FsState& s = state();
    auto it = s.binds.find(id);
    if (it == s.binds.end()) return;
    auto& list = it->second.binder->binds;
    // The id is taken off the binder's list before the record goes, since the record is what leads
    // to the binder. This needs the binder to be alive, which is why criFsBinder_Destroy removes
    // the binds before deleting it.
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
    s.binds.erase(it);
}

// A name inside a bound archive or directory: a leading "/" names the root
// of what is bound (the game writes some pictures so), never the file
// system's; what is left must still stay inside.
std::string innerName(const std::string& path) {
    // "/ui/a.png" becomes "ui/a.png", and a path made only of slashes becomes empty.
    const size_t first = path.find_first_not_of('/');
    return first == std::string::npos ? std::string() : path.substr(first);
}

// Highest priority first; of equal priority the later bind.
bool locate(CriFsBinderHn binder, const std::string& path, Located& out) {
    if (!binder || path.empty()) return false;
    const std::string inner = innerName(path);
    FsState& s = state();
    std::vector<CriFsBindId> order;
    for (CriFsBindId id : binder->binds) {
        auto it = s.binds.find(id);
        // Binds that are still waiting, failed or marked for unbinding are not searched.
        if (it != s.binds.end() && it->second.status == CRIFSBINDER_STATUS_COMPLETE) order.push_back(id);
    }
    std::stable_sort(order.begin(), order.end(), [&](CriFsBindId a, CriFsBindId b) {
        const int32_t pa = s.binds[a].priority, pb = s.binds[b].priority;
        // Ids grow with each bind, so the larger id is the later bind. Ids 3 and 5 at priority 0
        // and id 4 at priority 10 are searched in the order 4, 5, 3.
        return pa != pb ? pa > pb : a > b;
    });
    for (CriFsBindId id : order) {
        const Bind& bind = s.binds[id];
        // Starts each candidate afresh, so nothing from a bind that did not match is left in the
        // result. After a return of false the contents mean nothing.
        out = Located();
        out.bindId = id;
        out.bind = &bind;
        switch (bind.kind) {
            case BindKind::Cpk: {
                // An archive may hold the name as written or from its root.
                const CpkEntry* entry = bind.archive->find(path);
                // The second lookup is made only when stripping the slashes changed the name and
                // left something to look for.
                if (!entry && !inner.empty() && inner != path) entry = bind.archive->find(inner);
                if (entry) {
                    out.entry = entry;
                    out.size = static_cast<int64_t>(entry->size);
                    return true;
                }
                break;
            }
            case BindKind::File:
                // A file bind answers only to the exact string it was bound with. The file is
                // checked again at each lookup, so its size is current and a file deleted since
                // then is passed over.
                if (path == bind.path && isRegularFile(bind.fullPath, &out.size)) {
                    out.filePath = bind.fullPath;
                    return true;
                }
                break;
            case BindKind::Directory: {
                // An empty inner name is refused here too, so the directory itself is never taken
                // for a file.
                if (!staysInside(inner)) break;
                // Calling back() needs a non-empty path; a directory bind completes only after
                // stat has succeeded on it, which an empty path cannot do.
                const std::string full = bind.fullPath + (bind.fullPath.back() == '/' ? "" : "/") + inner;
                if (isRegularFile(full, &out.size)) {
                    out.filePath = full;
                    return true;
                }
                break;
            }
        }
    }
    return false;
}

// Returns the number of bytes read, or -1 on failure. A request reaching past the end of a loose
// file is shortened: with size 100, offset 80 and length 50 it reads 20 bytes. An offset at or
// beyond the end gives 0, which is not an error.
int64_t readLocated(const Located& where, int64_t offset, uint8_t* buffer, int64_t length) {
    if (offset < 0 || length < 0) return -1;
    if (where.entry) return where.bind->archive->read(*where.entry, offset, buffer, length);
    std::ifstream in(where.filePath, std::ios::binary);
    if (!in) return -1;
    if (offset >= where.size) return 0;
    const int64_t n = std::min(length, where.size - offset);
    in.seekg(offset);
    // A read of zero bytes is skipped, so buffer may be null then.
    if (n && !in.read(reinterpret_cast<char*>(buffer), n)) return -1;
    return n;
}

}  // namespace

// One load at a time, with its inputs kept until criFs_ExecuteMain runs it. The path is copied,
// but binder, buffer and decryptObj are plain pointers that must stay valid until the load has
// ended.
struct CriFsLoaderObj {
    CriFsLoaderStatus status = CRIFSLOADER_STATUS_STOP;
    CriFsInplaceDecryptionCbFunc decrypt = nullptr;
    void* decryptObj = nullptr;
    CriFsBinderHn binder = nullptr;
    std::string path;
    // loaded is the byte count that was read, which can be less than both loadSize and bufferSize.
    int64_t offset = 0, loadSize = 0, bufferSize = 0, loaded = 0;
    uint8_t* buffer = nullptr;
};

// All entries of one group in one archive, read together into a single buffer. buffer and infos
// belong to the caller and must stay valid until the load has run.
struct CriFsGroupLoaderObj {
    CriFsBindId bindId = 0;
    std::string group;
    std::shared_ptr<CpkArchive> archive;  // keeps the entries alive
    std::vector<const CpkEntry*> files;
    CriFsLoaderStatus status = CRIFSLOADER_STATUS_STOP;
    uint8_t* buffer = nullptr;
    int64_t bufferSize = 0;
    CriFsGroupFileInfo* infos = nullptr;
    int32_t numInfos = 0;
};

namespace {

// A load that ends before its data arrived still hands the callback its
// context (with no data), so whatever it owns is released once.
void failLoad(CriFsLoaderObj& loader, const char* errid) {
    loader.status = CRIFSLOADER_STATUS_ERROR;
    if (loader.decrypt) loader.decrypt(loader.decryptObj, nullptr, 0);
    reportError(errid);
}

void runLoad(CriFsLoaderObj& loader) {
    Located where;
    if (!locate(loader.binder, loader.path, where)) {
        ENGINE_LOGW(kTag, "load: \"%s\" is in no bind", loader.path.c_str());
        failLoad(loader, "E_CRIFS_FILE_NOT_FOUND");
        return;
    }
    // The smaller of the two sizes protects the buffer: asking for 4096 bytes with a buffer of
    // 1000 reads at most 1000. A shorter result is no error, so callers check
    // criFsLoader_GetLoadSize.
    const int64_t want = std::min(loader.loadSize, loader.bufferSize);
    const int64_t n = readLocated(where, loader.offset, loader.buffer, want);
    if (n < 0) {
        failLoad(loader, "E_CRIFS_READ_FAILED");
        return;
    }
    loader.loaded = n;
    // The callback changes the bytes in place and gets the count that was read, not the count
    // asked for. On its failure failLoad is not used, because that would hand the callback its
    // context a second time.
    if (loader.decrypt && loader.decrypt(loader.decryptObj, loader.buffer, n) != CRIERR_OK) {
        loader.status = CRIFSLOADER_STATUS_ERROR;
        reportError("E_CRIFS_DECRYPTION_FAILED");
        return;
    }
    loader.status = CRIFSLOADER_STATUS_COMPLETE;
}

int64_t groupDataSize(const CriFsGroupLoaderObj& group) {
    int64_t total = 0;
    for (const CpkEntry* entry : group.files) total += static_cast<int64_t>(entry->size);
    return total;
}

void runGroupLoad(CriFsGroupLoaderObj& group) {
    FsState& s = state();
    auto it = s.binds.find(group.bindId);
    // The bind must still be there and complete, even though the loader shares the archive. The
    // caller's buffer and info array are also checked here rather than in
    // criFsGroupLoader_LoadBulk, so arrays that are too small show up as an error status.
    if (it == s.binds.end() || it->second.status != CRIFSBINDER_STATUS_COMPLETE ||
        group.bufferSize < groupDataSize(group) || group.numInfos < static_cast<int32_t>(group.files.size())) {
        group.status = CRIFSLOADER_STATUS_ERROR;
        return;
    }
    int64_t at = 0;
    for (size_t i = 0; i < group.files.size(); ++i) {
        const CpkEntry& entry = *group.files[i];
        if (group.archive->read(entry, 0, group.buffer + at, entry.size) != static_cast<int64_t>(entry.size)) {
            group.status = CRIFSLOADER_STATUS_ERROR;
            return;
        }
        // Files lie back to back without padding: sizes 100 and 50 are placed at offsets 0 and
        // 100. path points into the archive's entry, which the group loader keeps alive, so copy
        // it before destroying the loader.
        group.infos[i] = {entry.path.c_str(), group.buffer + at, static_cast<int64_t>(entry.size)};
        at += static_cast<int64_t>(entry.size);
    }
    group.status = CRIFSLOADER_STATUS_COMPLETE;
}

}  // namespace

std::string cri::resolveInRoot(const std::string& path) { return resolve(path); }

// Reads at once, without waiting for criFs_ExecuteMain. With a binder the name is looked up in its
// completed binds; without one it is a path under the root directory. No decryption callback runs.
// The output is meaningful only when true is returned.
bool cri::readWholeFile(CriFsBinderHn binder, const std::string& path, std::string& out) {
    out.clear();
    if (binder) {
        Located where;
        if (!locate(binder, path, where)) return false;
        out.resize(static_cast<size_t>(where.size));
        // A short read counts as failure, since the string already has the full size and its tail
        // would hold zeros.
        return readLocated(where, 0, reinterpret_cast<uint8_t*>(out.data()), where.size) == where.size;
    }
    const std::string full = resolve(path);
    // Opening a directory as a stream can succeed on some systems, so anything but a regular file
    // is turned away first.
    if (!isRegularFile(full)) return false;
    std::ifstream in(full, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// ---------------------------------------------------------------- library

void criFs_SetDefaultConfig(CriFsConfig* config) {
    if (!config) return;
    *config = {0, 16, 16, 2, 16, 10, 200, 16, 256};
}

CriError criFs_InitializeLibrary(const CriFsConfig* config, void*, int32_t) {
    FsState& s = state();
    if (s.initialized) return CRIERR_NG;
    CriFsConfig defaults;
    criFs_SetDefaultConfig(&defaults);
    // max_binds is the only setting used. A second initialisation is refused before this, so the
    // limit cannot change while the library is running.
    s.maxBinds = (config ? *config : defaults).max_binds;
    s.initialized = true;
    return CRIERR_OK;
}

CriError criFs_FinalizeLibrary() {
    FsState& s = state();
    if (!s.binds.empty() || !s.loaders.empty() || !s.groupLoaders.empty())
        ENGINE_LOGW(kTag, "library finalised with %zu binds, %zu loaders and %zu group loaders left", s.binds.size(),
                    s.loaders.size(), s.groupLoaders.size());
    // Leftover objects are reported but not freed. Their handles stay usable, so owners can still
    // destroy them after this call.
    s.initialized = false;
    return CRIERR_OK;
}

bool criFs_IsInitialized() { return state().initialized; }

// Affects paths resolved from now on; existing binds keep the full path they were given. Null
// clears the root, and relative paths are then used as they stand.
void criFs_SetRootDirectory(const char* path) { state().root = path ? path : ""; }

const char* criFs_GetRootDirectory() { return state().root.c_str(); }

CriError criFs_ControlFileIoMode(int32_t) { return CRIERR_OK; }

// Does all the waiting work in one call. Binds come first, so a bind and a load from it requested
// together both finish in the same call. Unbinds come before the loads, so a load no longer sees a
// bind marked for removal.
CriError criFs_ExecuteMain() {
    FsState& s = state();
    // Collected first and removed after the loop, because erasing the current element would break
    // the iteration over the map.
    std::vector<CriFsBindId> unbinds;
    for (auto& [id, bind] : s.binds) {
        if (bind.status == CRIFSBINDER_STATUS_BINDING) completeBind(bind);
        if (bind.status == CRIFSBINDER_STATUS_UNBIND) unbinds.push_back(id);
    }
    for (CriFsBindId id : unbinds) removeBind(id);
    for (CriFsLoaderHn loader : s.loaders) {
        if (loader->status != CRIFSLOADER_STATUS_LOADING) continue;
        // The callbacks of a load run inside this loop over the loader list, so they must not
        // create or destroy loaders.
        runLoad(*loader);
        // One callback serves one load.
        loader->decrypt = nullptr;
        // Clearing the pair also stops criFsLoader_Destroy from handing the callback its context
        // again.
        loader->decryptObj = nullptr;
    }
    for (CriFsGroupLoaderHn group : s.groupLoaders) {
        if (group->status == CRIFSLOADER_STATUS_LOADING) runGroupLoad(*group);
    }
    return CRIERR_OK;
}

CriError criFs_GetNumBinds(int32_t* count, int32_t* peak, int32_t* limit) {
    FsState& s = state();
    if (count) *count = static_cast<int32_t>(s.binds.size());
    if (peak) *peak = s.peakBinds;
    if (limit) *limit = s.maxBinds;
    return CRIERR_OK;
}

// ---------------------------------------------------------------- binders

CriError criFsBinder_Create(CriFsBinderHn* binder) {
    if (!binder) return CRIERR_INVALID_PARAMETER;
    *binder = new CriFsBinderObj();
    return CRIERR_OK;
}

CriError criFsBinder_Destroy(CriFsBinderHn binder) {
    if (!binder) return CRIERR_INVALID_PARAMETER;
    // A copy is needed because removeBind takes ids out of the list being walked.
    const std::vector<CriFsBindId> binds = binder->binds;
    for (CriFsBindId id : binds) removeBind(id);
    delete binder;
    return CRIERR_OK;
}

CriError criFsBinder_BindCpk(CriFsBinderHn binder, CriFsBinderHn src, const char* path, void*, int32_t,
                             CriFsBindId* bindId) {
    return addBind(binder, src, path, bindId, BindKind::Cpk);
}

CriError criFsBinder_BindFile(CriFsBinderHn binder, CriFsBinderHn src, const char* path, void*, int32_t,
                              CriFsBindId* bindId) {
    return addBind(binder, src, path, bindId, BindKind::File);
}

CriError criFsBinder_BindDirectory(CriFsBinderHn binder, CriFsBinderHn src, const char* path, void*, int32_t,
                                   CriFsBindId* bindId) {
    return addBind(binder, src, path, bindId, BindKind::Directory);
}

CriError criFsBinder_SetPriority(CriFsBindId bindId, int32_t priority) {
    auto it = state().binds.find(bindId);
    if (it == state().binds.end()) return CRIERR_INVALID_PARAMETER;
    // Lookups sort by priority each time, so the new value counts from the next one, even for
    // binds already complete.
    it->second.priority = priority;
    return CRIERR_OK;
}

CriError criFsBinder_GetPriority(CriFsBindId bindId, int32_t* priority) {
    auto it = state().binds.find(bindId);
    if (it == state().binds.end() || !priority) return CRIERR_INVALID_PARAMETER;
    *priority = it->second.priority;
    return CRIERR_OK;
}

// An unknown id is not an error: it reads as removed, which is also how a caller sees that
// criFsBinder_UnbindAsync has finished.
CriError criFsBinder_GetStatus(CriFsBindId bindId, CriFsBinderStatus* status) {
    if (!status) return CRIERR_INVALID_PARAMETER;
    auto it = state().binds.find(bindId);
    *status = it == state().binds.end() ? CRIFSBINDER_STATUS_REMOVED : it->second.status;
    return CRIERR_OK;
}

// Removes the bind at once, unlike the async form, which leaves the record until the next
// criFs_ExecuteMain.
CriError criFsBinder_Unbind(CriFsBindId bindId) {
    if (!state().binds.count(bindId)) return CRIERR_INVALID_PARAMETER;
    removeBind(bindId);
    return CRIERR_OK;
}

CriError criFsBinder_UnbindAsync(CriFsBindId bindId) {
    auto it = state().binds.find(bindId);
    if (it == state().binds.end()) return CRIERR_INVALID_PARAMETER;
    // Lookups ignore the bind from this moment on. If it was still waiting to be bound, this
    // replaces that status and the file is never opened.
    it->second.status = CRIFSBINDER_STATUS_UNBIND;
    return CRIERR_OK;
}

// A missing file still returns CRIERR_OK; exist carries the answer, and info is left untouched
// when it is false.
CriError criFsBinder_Find(CriFsBinderHn binder, const char* path, CriFsBinderFileInfo* info, bool* exist) {
    if (!binder || !path || !exist) return CRIERR_INVALID_PARAMETER;
    Located where;
    *exist = locate(binder, path, where);
    if (*exist && info) {
        // Copied into shared state so that the returned pointer outlives the local result; the
        // next such query replaces the text.
        state().entryPath = where.entry ? where.entry->path : where.filePath;
        *info = {state().entryPath.c_str(), where.entry ? static_cast<int64_t>(where.entry->offset) : 0, where.size,
                 where.bindId};
    }
    return CRIERR_OK;
}

CriError criFsBinder_GetFileSize(CriFsBinderHn binder, const char* path, int64_t* size) {
    if (!binder || !path || !size) return CRIERR_INVALID_PARAMETER;
    Located where;
    if (!locate(binder, path, where)) {
        *size = -1;
        return CRIERR_NG;
    }
    *size = where.size;
    return CRIERR_OK;
}

CriError criFsBinder_GetContentsFileInfo(CriFsBinderHn binder, const char* path, CriFsBinderContentsFileInfo* info) {
    if (!binder || !path || !info) return CRIERR_INVALID_PARAMETER;
    Located where;
    if (!locate(binder, path, where)) return CRIERR_NG;
    if (!where.entry) {
        state().entryPath = where.filePath;
        *info = {state().entryPath.c_str(), "", where.size, 0};
        return CRIERR_OK;
    }
    *info = {where.entry->path.c_str(), where.entry->userString.c_str(), where.size,
             static_cast<int64_t>(where.entry->offset)};
    return CRIERR_OK;
}

// ---------------------------------------------------------------- loaders

CriError criFsLoader_Create(CriFsLoaderHn* loader) {
    if (!loader) return CRIERR_INVALID_PARAMETER;
    *loader = new CriFsLoaderObj();
    // criFs_ExecuteMain finds loaders through this list, so a loader must be on it to make
    // progress.
    state().loaders.push_back(*loader);
    return CRIERR_OK;
}

CriError criFsLoader_Destroy(CriFsLoaderHn loader) {
    if (!loader) return CRIERR_INVALID_PARAMETER;
    auto& list = state().loaders;
    list.erase(std::remove(list.begin(), list.end(), loader), list.end());
    // A callback still set here belongs to a load that never ran. It gets its context without data
    // so it can release what it owns.
    if (loader->decrypt) loader->decrypt(loader->decryptObj, nullptr, 0);
    delete loader;
    return CRIERR_OK;
}

// The callback serves just the next load and is cleared afterwards, so it has to be set again
// before each load that needs it.
CriError criFsLoader_SetInplaceDecryptionCbFunc(CriFsLoaderHn loader, CriFsInplaceDecryptionCbFunc func, void* obj) {
    if (!loader) return CRIERR_INVALID_PARAMETER;
    loader->decrypt = func;
    loader->decryptObj = func ? obj : nullptr;
    return CRIERR_OK;
}

// Checks the arguments and queues the load. The file is looked up only in criFs_ExecuteMain, so a
// missing file appears as an error status and not in this return value.
CriError criFsLoader_Load(CriFsLoaderHn loader, CriFsBinderHn binder, const char* path, int64_t offset,
                          int64_t loadSize, void* buffer, int64_t bufferSize) {
    if (!loader || !binder || !path || offset < 0 || loadSize < 0 || bufferSize < 0 || (!buffer && bufferSize > 0))
        return CRIERR_INVALID_PARAMETER;
    // A waiting load is not replaced; its inputs and status stay as they were.
    if (loader->status == CRIFSLOADER_STATUS_LOADING) return CRIERR_NG;
    loader->binder = binder;
    loader->path = path;
    loader->offset = offset;
    loader->loadSize = loadSize;
    loader->buffer = static_cast<uint8_t*>(buffer);
    loader->bufferSize = bufferSize;
    loader->loaded = 0;
    loader->status = CRIFSLOADER_STATUS_LOADING;
    return CRIERR_OK;
}

CriError criFsLoader_GetStatus(CriFsLoaderHn loader, CriFsLoaderStatus* status) {
    if (!loader || !status) return CRIERR_INVALID_PARAMETER;
    *status = loader->status;
    return CRIERR_OK;
}

CriError criFsLoader_GetLoadSize(CriFsLoaderHn loader, int64_t* size) {
    if (!loader || !size) return CRIERR_INVALID_PARAMETER;
    *size = loader->loaded;
    return CRIERR_OK;
}

// ---------------------------------------------------------------- group loaders

CriError criFsGroupLoader_Create(CriFsBindId bindId, const char* groupName, const char*,
                                 CriFsGroupLoaderHn* groupLoader) {
    if (!groupLoader || !groupName) return CRIERR_INVALID_PARAMETER;
    *groupLoader = nullptr;
    auto it = state().binds.find(bindId);
    // Groups exist only in archives, and the entry list is available only once the bind is
    // complete, so criFs_ExecuteMain must have run since binding.
    if (it == state().binds.end() || it->second.status != CRIFSBINDER_STATUS_COMPLETE || !it->second.archive)
        return CRIERR_NG;
    const CpkArchive& archive = *it->second.archive;
    // Each entry lies inside the archive, but entries may overlap: a group
    // claiming more bytes than the whole archive is refused before its
    // caller reserves a buffer of that size.
    std::vector<const CpkEntry*> files;
    uint64_t total = 0;
    for (const CpkEntry& entry : archive.entries()) {
        if (entry.group != groupName) continue;
        files.push_back(&entry);
        total += entry.size;  // each at most the archive's size: no overflow before the check below
        // In an archive of 1000 bytes, two entries of 600 bytes in one group reach 1200 at the
        // second and are refused.
        if (total > archive.fileSize()) {
            ENGINE_LOGE(kTag, "group \"%s\" of \"%s\" claims more bytes than the whole archive (%llu): "
                        "its entries overlap, refused", groupName, it->second.path.c_str(),
                        static_cast<unsigned long long>(archive.fileSize()));
            reportError("E_CRIFS_BAD_GROUP");
            return CRIERR_NG;
        }
    }
    auto* group = new CriFsGroupLoaderObj();
    group->bindId = bindId;
    group->group = groupName;
    // Sharing the archive keeps the entry pointers in files valid even after the bind is removed,
    // although a load then fails.
    group->archive = it->second.archive;
    group->files = std::move(files);
    state().groupLoaders.push_back(group);
    *groupLoader = group;
    return CRIERR_OK;
}

CriError criFsGroupLoader_Destroy(CriFsGroupLoaderHn groupLoader) {
    if (!groupLoader) return CRIERR_INVALID_PARAMETER;
    auto& list = state().groupLoaders;
    list.erase(std::remove(list.begin(), list.end(), groupLoader), list.end());
    delete groupLoader;
    return CRIERR_OK;
}

CriError criFsGroupLoader_GetNumberOfGroupFiles(CriFsGroupLoaderHn groupLoader, int32_t* count) {
    if (!groupLoader || !count) return CRIERR_INVALID_PARAMETER;
    *count = static_cast<int32_t>(groupLoader->files.size());
    return CRIERR_OK;
}

CriError criFsGroupLoader_GetTotalGroupDataSize(CriFsGroupLoaderHn groupLoader, int64_t* size) {
    if (!groupLoader || !size) return CRIERR_INVALID_PARAMETER;
    *size = groupDataSize(*groupLoader);
    return CRIERR_OK;
}

// Queues the read for criFs_ExecuteMain. Callers first ask for the file count and the total size,
// and provide at least that many infos and bytes.
CriError criFsGroupLoader_LoadBulk(CriFsGroupLoaderHn groupLoader, void* buffer, int64_t bufferSize,
                                   CriFsGroupFileInfo* infos, int32_t numInfos) {
    if (!groupLoader || (!buffer && bufferSize > 0) || (!infos && numInfos > 0)) return CRIERR_INVALID_PARAMETER;
    groupLoader->buffer = static_cast<uint8_t*>(buffer);
    groupLoader->bufferSize = bufferSize;
    groupLoader->infos = infos;
    groupLoader->numInfos = numInfos;
    groupLoader->status = CRIFSLOADER_STATUS_LOADING;
    return CRIERR_OK;
}

CriError criFsGroupLoader_GetStatus(CriFsGroupLoaderHn groupLoader, CriFsLoaderStatus* status) {
    if (!groupLoader || !status) return CRIERR_INVALID_PARAMETER;
    *status = groupLoader->status;
    return CRIERR_OK;
}

// ---------------------------------------------------------------- errors

void criErr_SetCallback(CriErrCbFunc func) { state().errorCallback = func; }

void criErr_SetErrorNotificationLevel(int32_t level) { state().notificationLevel = level; }

// Never returns null. The texts are literals that live as long as the program, so callers may keep
// the pointer and must not free it.
const char* criErr_ConvertIdToMessage(const char* errid, uint32_t, uint32_t) {
    static const std::map<std::string, const char*> messages = {
        {"E_CRIFS_TOO_MANY_BINDS", "too many binds at once"},
        {"E_CRIFS_BIND_FAILED", "a bind could not be completed"},
        {"E_CRIFS_FILE_NOT_FOUND", "the file is in no bind"},
        {"E_CRIFS_READ_FAILED", "the file could not be read"},
        {"E_CRIFS_DECRYPTION_FAILED", "the in-place decryption callback failed"},
        {"E_CRIFS_BAD_GROUP", "a group claims more data than its archive holds"},
        {"E_CRIATOM_ACB_LOAD_FAILED", "a cue sheet could not be loaded"},
    };
    // A null id goes straight to end(), because a std::string key cannot be built from it.
    auto it = errid ? messages.find(errid) : messages.end();
    return it == messages.end() ? "unknown error" : it->second;
}
