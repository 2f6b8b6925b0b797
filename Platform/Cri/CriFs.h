#pragma once
#include <cstdint>

// File-system calls of the packed-file middleware, as the game makes them:
// binders holding file, directory and archive binds by priority, loaders
// with an in-place decryption callback, group loaders, and criFs_ExecuteMain,
// the one place where pending binds and loads make progress.
// Relative bind paths resolve in the root directory (the app's resources).

typedef int32_t CriError;
enum : CriError { CRIERR_OK = 0, CRIERR_NG = -1, CRIERR_INVALID_PARAMETER = -2 };

typedef struct CriFsBinderObj* CriFsBinderHn;
typedef struct CriFsLoaderObj* CriFsLoaderHn;
typedef struct CriFsGroupLoaderObj* CriFsGroupLoaderHn;
typedef uint32_t CriFsBindId;  // 0 is never a bind

enum CriFsBinderStatus {
    CRIFSBINDER_STATUS_NONE = 0,
    CRIFSBINDER_STATUS_BINDING = 1,
    CRIFSBINDER_STATUS_COMPLETE = 2,
    CRIFSBINDER_STATUS_UNBIND = 3,
    CRIFSBINDER_STATUS_REMOVED = 4,
    CRIFSBINDER_STATUS_ERROR = 5,
};

enum CriFsLoaderStatus {
    CRIFSLOADER_STATUS_STOP = 0,
    CRIFSLOADER_STATUS_LOADING = 1,
    CRIFSLOADER_STATUS_COMPLETE = 2,
    CRIFSLOADER_STATUS_ERROR = 3,
};

// What a binder knows of one file. Texts stay valid while the bind lives.
struct CriFsBinderFileInfo {
    const char* path;
    int64_t offset;      // in the archive, 0 for loose files
    int64_t read_size;   // bytes
    CriFsBindId binderid;
};

struct CriFsBinderContentsFileInfo {
    const char* filename;
    const char* user_string;  // "" when the entry has none
    int64_t filesize;
    int64_t offset;
};

// One file of a loaded group: its bytes inside the group buffer.
struct CriFsGroupFileInfo {
    const char* path;
    void* dataptr;
    int64_t datasize;
};

// Runs on the loaded bytes before the load completes; returns CRIERR_OK, or
// CRIERR_NG to fail the load. It serves one load: a load that fails first,
// or a loader destroyed with it still set, calls it with no data (null, 0)
// so its object can be released.
typedef CriError (*CriFsInplaceDecryptionCbFunc)(void* obj, uint8_t* data, int64_t size);

struct CriFsConfig {
    int32_t thread_model;
    int32_t num_binders;
    int32_t num_loaders;
    int32_t num_group_loaders;
    int32_t num_stdio_handles;
    int32_t num_installers;
    int32_t max_binds;
    int32_t max_files;
    int32_t max_path;
};

void criFs_SetDefaultConfig(CriFsConfig* config);
CriError criFs_InitializeLibrary(const CriFsConfig* config, void* work, int32_t workSize);
CriError criFs_FinalizeLibrary();
bool criFs_IsInitialized();
// The directory relative bind paths resolve in ("" : the working directory).
void criFs_SetRootDirectory(const char* path);
const char* criFs_GetRootDirectory();
CriError criFs_ControlFileIoMode(int32_t mode);
CriError criFs_ExecuteMain();
CriError criFs_GetNumBinds(int32_t* count, int32_t* peak, int32_t* limit);

CriError criFsBinder_Create(CriFsBinderHn* binder);
CriError criFsBinder_Destroy(CriFsBinderHn binder);
CriError criFsBinder_BindCpk(CriFsBinderHn binder, CriFsBinderHn srcBinder, const char* path, void* work,
                             int32_t workSize, CriFsBindId* bindId);
CriError criFsBinder_BindFile(CriFsBinderHn binder, CriFsBinderHn srcBinder, const char* path, void* work,
                              int32_t workSize, CriFsBindId* bindId);
CriError criFsBinder_BindDirectory(CriFsBinderHn binder, CriFsBinderHn srcBinder, const char* path, void* work,
                                   int32_t workSize, CriFsBindId* bindId);
CriError criFsBinder_SetPriority(CriFsBindId bindId, int32_t priority);
CriError criFsBinder_GetPriority(CriFsBindId bindId, int32_t* priority);
CriError criFsBinder_GetStatus(CriFsBindId bindId, CriFsBinderStatus* status);
CriError criFsBinder_Unbind(CriFsBindId bindId);
// Unbinds at the next criFs_ExecuteMain (status UNBIND until then).
CriError criFsBinder_UnbindAsync(CriFsBindId bindId);
CriError criFsBinder_Find(CriFsBinderHn binder, const char* path, CriFsBinderFileInfo* info, bool* exist);
CriError criFsBinder_GetFileSize(CriFsBinderHn binder, const char* path, int64_t* size);
CriError criFsBinder_GetContentsFileInfo(CriFsBinderHn binder, const char* path,
                                         CriFsBinderContentsFileInfo* info);

CriError criFsLoader_Create(CriFsLoaderHn* loader);
CriError criFsLoader_Destroy(CriFsLoaderHn loader);
// A null function clears the callback.
CriError criFsLoader_SetInplaceDecryptionCbFunc(CriFsLoaderHn loader, CriFsInplaceDecryptionCbFunc func,
                                                void* obj);
CriError criFsLoader_Load(CriFsLoaderHn loader, CriFsBinderHn binder, const char* path, int64_t offset,
                          int64_t loadSize, void* buffer, int64_t bufferSize);
CriError criFsLoader_GetStatus(CriFsLoaderHn loader, CriFsLoaderStatus* status);
CriError criFsLoader_GetLoadSize(CriFsLoaderHn loader, int64_t* size);

// CRIERR_NG, logged, when the group's files claim more bytes than the whole
// archive (overlapping entries).
CriError criFsGroupLoader_Create(CriFsBindId bindId, const char* groupName, const char* attribute,
                                 CriFsGroupLoaderHn* groupLoader);
CriError criFsGroupLoader_Destroy(CriFsGroupLoaderHn groupLoader);
CriError criFsGroupLoader_GetNumberOfGroupFiles(CriFsGroupLoaderHn groupLoader, int32_t* count);
CriError criFsGroupLoader_GetTotalGroupDataSize(CriFsGroupLoaderHn groupLoader, int64_t* size);
// Reads every file of the group, one after another, into buffer.
CriError criFsGroupLoader_LoadBulk(CriFsGroupLoaderHn groupLoader, void* buffer, int64_t bufferSize,
                                   CriFsGroupFileInfo* infos, int32_t numInfos);
CriError criFsGroupLoader_GetStatus(CriFsGroupLoaderHn groupLoader, CriFsLoaderStatus* status);

// Error ids to message texts, and the notification level of logged errors.
typedef void (*CriErrCbFunc)(const char* errid, uint32_t p1, uint32_t p2, uint32_t* parray);
void criErr_SetCallback(CriErrCbFunc func);
void criErr_SetErrorNotificationLevel(int32_t level);
const char* criErr_ConvertIdToMessage(const char* errid, uint32_t p1, uint32_t p2);

#include <string>
namespace cri {
// A relative path in the root directory; an absolute one unchanged.
std::string resolveInRoot(const std::string& path);
// Reads a whole file: through the binder when one is given, else from the
// root directory. False when it is missing or cannot be read.
bool readWholeFile(CriFsBinderHn binder, const std::string& path, std::string& out);
}  // namespace cri
