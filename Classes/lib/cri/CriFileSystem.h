#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Cri/CriFs.h"
#include "lib/cri/CriFsInstaller.h"

// The file-system calls the game uses, each logging its failure with the
// operation's name and line, never throwing; and the in-place descrambling
// of archive entries that carry a user string. The parallel installer that
// also lives here comes with the installer.
class CriFileSystem {
public:
    static CriFileSystem* shared();
    static void recreate();
    static void destroyInstance();
    virtual ~CriFileSystem();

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

    // --- the install engine -------------------------------------------------
    // Attaches the HTTP I/O device for parallel connections, copies the list
    // and makes `parallel` idle installers with bufferBytes each.
    void startInstall(const std::vector<InstallFileInfo_t>& list, int64_t bufferBytes, int parallel);
    // One frame: 1 all finished, 2 an install error, 0 still going.
    int executeInstall();
    // True at the first installer whose progress moved since the last call.
    bool checkProgress();
    // Detaches the device, drops the installers and the list copy.
    void clearInstall();
    void resetInstallCounters();
    // Negative values are ignored.
    void setRetryMax(int retries) {
        if (retries >= 0) _retryMax = retries;
    }
    int getRetryMax() const { return _retryMax; }
    void addFailedFile(int id, const std::string& checksum, int size);
    // Stores the failure lists under the redownload keys (also when empty), then empties them.
    void saveFailedFiles();
    void clearFailedFiles();
    bool isInstallError() const { return _installError; }
    void setInstallError(bool error) { _installError = error; }
    int getFinishCount() const { return _finishCount; }
    const std::vector<InstallFileInfo_t>& getInstallList() const { return _installList; }
    const std::vector<std::unique_ptr<CriFsInstaller>>& getInstallers() const { return _installers; }
    const std::vector<int>& getFailedIds() const { return _failedIds; }
    const std::vector<std::string>& getFailedChecksums() const { return _failedChecksums; }
    const std::vector<int>& getFailedSizes() const { return _failedSizes; }

protected:
    CriFileSystem() = default;
    // Mode 0's step of one installer: checked copies.
    virtual void stepInstaller(CriFsInstaller& installer);
    bool hasNextEntry() const { return _nextIndex < static_cast<int>(_installList.size()); }
    const InstallFileInfo_t& takeNextEntry() { return _installList[static_cast<size_t>(_nextIndex++)]; }
    void addFinished() { ++_finishCount; }

private:
    static CriFileSystem*& instance();

    std::vector<InstallFileInfo_t> _installList;
    std::vector<std::unique_ptr<CriFsInstaller>> _installers;
    std::vector<uint8_t> _httpWork;
    int _nextIndex = 0;
    int _finishCount = 0;
    bool _installError = false;
    int _retryMax = 0;
    std::vector<int> _failedIds;
    std::vector<std::string> _failedChecksums;
    std::vector<int> _failedSizes;
};

// The archive scramble over a buffer, keyed by the file's base name and the
// scramble constant (setting "game.cri_scramble_constant", one byte; the
// archive tool must use the same). False for a null or empty buffer.
bool descrambleBuffer(uint8_t* data, int64_t size, const std::string& name);
bool scrambleBuffer(uint8_t* data, int64_t size, const std::string& name);
// The loaders' in-place decryption callback: context is a new std::string
// holding the base name, deleted here.
CriError cpkDescrambleCallback(void* context, uint8_t* data, int64_t size);
