#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "Cri/CriFs.h"

// The file-system calls the game uses, each logging its failure with the
// operation's name and line, never throwing; and the in-place descrambling
// of archive entries that carry a user string. The parallel installer that
// also lives here comes with the installer.
class CriFileSystem {
public:
    static CriFileSystem* shared();
    static void recreate();
    static void destroyInstance();
    virtual ~CriFileSystem() = default;

    CriFsBinderHn createBinderHandle();
    void destroyBinderHandle(CriFsBinderHn binder);
    // kind 0 file, 1 directory, 2 archive; then the priority.
    bool bindAsync(CriFsBinderHn binder, CriFsBinderHn srcBinder, const std::string& path, void* work,
                   int32_t workSize, CriFsBindId* bindId, int kind, int32_t priority);
    bool bindWait(CriFsBindId bindId);
    bool bindAndWait(CriFsBinderHn binder, CriFsBinderHn srcBinder, const std::string& path, void* work,
                     int32_t workSize, CriFsBindId* bindId, int kind, int32_t priority);
    void bindWaitAll(const std::map<std::string, CriFsBindId>& binds);
    void unbind(CriFsBindId bindId);
    void unbindAsync(CriFsBindId bindId);

    CriFsLoaderHn createLoaderHandle();
    void destroyLoaderHandle(CriFsLoaderHn loader);
    bool loadFileAsync(CriFsLoaderHn loader, CriFsBinderHn binder, const std::string& path, int64_t offset,
                       int64_t loadSize, void* buffer, int64_t bufferSize);
    // True when the load completed.
    bool loadWait(CriFsLoaderHn loader);
    bool loadFile(CriFsBinderHn binder, const std::string& path, int64_t offset, int64_t loadSize, void* buffer,
                  int64_t bufferSize);

    CriFsGroupLoaderHn createGroupLoader(CriFsBindId bindId, const std::string& group, const std::string& attribute);
    void destroyGroupLoader(CriFsGroupLoaderHn groupLoader);
    int32_t getNumberOfGroupFiles(CriFsGroupLoaderHn groupLoader);
    bool loadGroup(CriFsGroupLoaderHn groupLoader, void* buffer, int64_t bufferSize, CriFsGroupFileInfo* infos,
                   int32_t numInfos);
    bool loadGroupWait(CriFsGroupLoaderHn groupLoader);
    // The group's data size rounded up to a multiple of 32.
    int64_t getTotalGroupDataSize(CriFsGroupLoaderHn groupLoader);

    int64_t getFileSize(CriFsBinderHn binder, const std::string& path);
    int32_t getNumBinds();
    bool existsFile(CriFsBinderHn binder, const std::string& path);

private:
    CriFileSystem() = default;
    static CriFileSystem*& instance();
};

// The archive scramble over a buffer, keyed by the file's base name and the
// scramble constant (setting "game.cri_scramble_constant", one byte; the
// archive tool must use the same). False for a null or empty buffer.
bool descrambleBuffer(uint8_t* data, int64_t size, const std::string& name);
bool scrambleBuffer(uint8_t* data, int64_t size, const std::string& name);
// The loaders' in-place decryption callback: context is a new std::string
// holding the base name, deleted here.
CriError cpkDescrambleCallback(void* context, uint8_t* data, int64_t size);
