#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Cri/CriFs.h"

namespace engine {
class Texture2D;
}

// Whole files, sizes and textures out of the bound archives. Buffers are
// allocated with new[] and freed by the caller with delete[], except the
// group loader's files, which point into its group buffer.
class CriFileLoader {
public:
    CriFileLoader();
    virtual ~CriFileLoader();
    CriFileLoader(const CriFileLoader&) = delete;
    CriFileLoader& operator=(const CriFileLoader&) = delete;

    virtual void initialize() {}
    // Every group bind goes; lasting binds stay.
    virtual void unbindAll();
    // Exactly the file's size; null when the file is in no bind.
    virtual char* loadFile(const std::string& path, int64_t* size);
    // size + 1 bytes, the last one zero; a missing file gives one zero byte
    // and size 0.
    virtual char* loadFileTerminated(const std::string& path, int64_t* size);
    virtual int64_t getFileSize(const std::string& path);
    // Cached by path; null when the file is missing or not an image.
    virtual engine::Texture2D* getTexture(const std::string& path);

    bool existsFile(const std::string& path);
    int getGroupBindCount() const { return static_cast<int>(_groupBinds.size()); }
    // Starts the read and returns the buffer at once; it is complete after
    // releasePendingLoaders().
    char* loadFileAsync(const std::string& path, int64_t* size);
    void releasePendingLoaders();

    CriFsBinderHn getBinder() const { return _binder; }
    const std::map<std::string, CriFsBindId>& getGroupBinds() const { return _groupBinds; }

protected:
    engine::Texture2D* textureFromBytes(const std::string& path, const char* bytes, int64_t size);

    CriFsBinderHn _binder = nullptr;
    std::vector<CriFsLoaderHn> _pending;
    std::map<std::string, CriFsBindId> _groupBinds;
};

// The process-wide loader: the base archives as lasting binds, resource
// groups bound and unbound around the screens, a CSV line cache and the
// sprite-frame sheets copied out of the archives.
class CriUtilFileLoader : public CriFileLoader {
public:
    static constexpr int32_t kLastingPriority = 100000000;
    static const std::vector<std::string>& baseArchives();

    ~CriUtilFileLoader() override;
    void initialize() override;

    void bindLastingCpk(const std::string& name);
    void waitLastingBinds();
    // kind 0 file, 1 directory, 2 archive.
    void bindGroup(const std::string& name, int kind);
    void bindGroupAndWait(const std::string& name, int kind);
    void bindGroupCpkList(const std::vector<std::string>& names);
    void bindGroupCpkListAndWait(const std::vector<std::string>& names);
    void waitGroupBinds();
    void unbindGroup(const std::string& name);
    void unbindGroupList(const std::vector<std::string>& names);
    bool isBoundGroup(const std::string& name) const { return _groupBinds.count(name) != 0; }
    const std::map<std::string, CriFsBindId>& getLastingBinds() const { return _lastingBinds; }

    std::vector<std::string> getCsvList(const std::string& path);
    static void clearCsvCache();
    bool loadSpriteFrames(const std::string& plistPath, engine::Texture2D* texture);
    bool loadSpriteFramesFromCpk(const std::string& plistPath, const std::string& texturePath);
    static void clearSavedPlists();
    // The writable-directory name a sheet is saved under: a hash of the whole
    // archive path, then its base name, so sheets of one base name in
    // different folders never overwrite each other.
    static std::string savedPlistName(const std::string& plistPath);

private:
    std::map<std::string, CriFsBindId> _lastingBinds;
};

// One whole group of an archive read into one buffer; its files are served
// from there, others from the archives.
class CriGroupLoader : public CriFileLoader {
public:
    ~CriGroupLoader() override;
    // Binds an archive among this loader's group binds and waits.
    bool bindCpkAndWait(const std::string& cpkName);
    bool loadGroup(const std::string& cpkName, const std::string& groupName, const std::string& attribute);
    void releaseGroup();
    const CriFsGroupFileInfo* findGroupFile(const std::string& path) const;
    int getGroupFileCount() const { return static_cast<int>(_files.size()); }

    void unbindAll() override;
    char* loadFile(const std::string& path, int64_t* size) override;
    char* loadFileTerminated(const std::string& path, int64_t* size) override;
    int64_t getFileSize(const std::string& path) override;
    engine::Texture2D* getTexture(const std::string& path) override;

private:
    CriFsGroupLoaderHn _groupLoader = nullptr;
    std::vector<CriFsGroupFileInfo> _files;
    std::vector<uint8_t> _data;
};
