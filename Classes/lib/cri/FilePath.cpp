/*
 * Turns a path and a location kind into a small file object and reads through it. The FilePath
 * constructor picks the class, and the calls in the header forward to that object. Archive files
 * go through FileManager's shared loader, the others through the engine's file service. Loaded
 * bytes come back as a unique_array whose release matches how they were allocated. FileBuffer
 * stands apart: it reads a file into an array of its own.
 */
#include "lib/cri/FilePath.h"

#include <cstring>

#include "base/Log.h"
#include "lib/cri/CriFileLoader.h"
#include "platform/FileUtils.h"
#include "common/CommonUtils.h"
#include "common/TextLists.h"
#include "lib/cri/FileManager.h"

using engine::FileUtils;

namespace _drv {

// Frees the old bytes with their own release before taking over the new ones. Without the self
// check, reset() would free the very bytes being assigned. The move constructor also comes through
// here, with its members still at their defaults, so its reset() finds nothing to free.
unique_array& unique_array::operator=(unique_array&& other) noexcept {
    if (this != &other) {
        reset();
        _data = other._data;
        _size = other._size;
        _release = std::move(other._release);
        other._data = nullptr;
        other._size = 0;
        // A moved-from std::function may hold anything, so it is emptied explicitly.
        other._release = nullptr;
    }
    return *this;
}

void unique_array::reset() {
    if (_data) {
        // The array does not know its allocator, so without a release function it cannot free
        // anything.
        if (_release) {
            _release(_data, _size);
        } else {
            ENGINE_LOGE("unique_array", "bytes without a release function: they leak (set one with the data)");
        }
    }
    _data = nullptr;
    _size = 0;
}

std::vector<std::string> csv_to_lines(const char* bytes, size_t length) {
    if (!bytes) return {};
    // Only this marker needs a terminating zero in the buffer; with a real length the bytes may
    // end anywhere.
    if (length == kZeroTerminated) length = std::strlen(bytes);
    return text_lists::readLines(std::string_view(bytes, length), text_lists::LineRule::Text);
}

void unique_array::clear() {
    reset();
    _release = nullptr;
}

}  // namespace _drv

namespace {

// Has the shape of unique_array::Release; delete[] needs no size.
void deleteArray(char* data, uint32_t) { delete[] data; }

// A missing file and a file of zero bytes both give an empty array, so callers cannot tell them
// apart by load(). The bytes are copied because the engine's Data object ends with this function.
_drv::unique_array readWhole(const std::string& fullPath) {
    if (fullPath.empty()) return {};
    engine::Data data = FileUtils::getInstance()->getDataFromFile(fullPath);
    if (data.isNull() || data.getSize() == 0) return {};
    char* bytes = new char[data.getSize()];
    std::memcpy(bytes, data.getBytes(), data.getSize());
    return _drv::unique_array(bytes, static_cast<uint32_t>(data.getSize()), deleteArray);
}

int fileSize(const std::string& fullPath) {
    // An empty path counts as missing without asking the file service, and missing files report 0
    // rather than a negative size.
    const long long n = fullPath.empty() ? -1 : FileUtils::getInstance()->getFileSize(fullPath);
    return n < 0 ? 0 : static_cast<int>(n);
}

std::string baseName(const std::string& path) { return CommonUtils::getFileName(path); }

// A storage or cache base name still passes the one path check: ".." or ""
// would name the directory itself or its parent.
std::string localFullPath(const std::string& path) {
    const std::string name = baseName(path);
    // The empty string stands for "no such file": readWhole and fileSize accept it and give an
    // empty array and 0. Since only the base name is used, paths that differ just in their
    // directories lead to the same local file.
    if (!CommonUtils::isSafePath(name)) return "";
    return FileUtils::getInstance()->fullPathForFilename(CommonUtils::getLocalPath(name));
}

class ResourceFile : public FilePath::Instance {
public:
    using Instance::Instance;
    std::string full() const { return FileUtils::getInstance()->fullPathForFilename(_path); }
    bool exists() const override { return FileUtils::getInstance()->isFileExist(full()); }
    _drv::unique_array load() const override { return readWhole(full()); }
    int location() const override { return FilePath::Resource; }
    int size() const override { return exists() ? fileSize(full()) : 0; }
};

class ArchiveFile : public FilePath::Instance {
public:
    // Constructing an archive path has a side effect: the first one binds the base archives if
    // nothing has done so yet. This holds for a plain string turned into a FilePath as well, even
    // if it is never read.
    explicit ArchiveFile(std::string path) : Instance(std::move(path)) { FileManager::shared()->initialize(); }
    bool exists() const override { return FileManager::shared()->existsInCpk(_path); }
    _drv::unique_array load() const override {
        int64_t size = 0;
        char* bytes = FileManager::loader()->loadFileTerminated(_path, &size);
        // A null result makes an empty array, and the release function is then never called.
        return _drv::unique_array(bytes, static_cast<uint32_t>(size), deleteArray);
    }
    int location() const override { return FilePath::ArchiveCpk; }
    int size() const override { return exists() ? static_cast<int>(FileManager::shared()->getFileSizeInCpk(_path)) : 0; }
};

class StorageFile : public ResourceFile {
public:
    using ResourceFile::ResourceFile;
    _drv::unique_array load() const override { return readWhole(localFullPath(_path)); }
    int location() const override { return FilePath::Storage; }
};

class CacheFile : public FilePath::Instance {
public:
    using Instance::Instance;
    bool exists() const override {
        const std::string full = localFullPath(_path);
        // An unsafe name gives an empty full path, which must not reach the file service.
        return !full.empty() && FileUtils::getInstance()->isFileExist(full);
    }
    _drv::unique_array load() const override { return readWhole(localFullPath(_path)); }
    int location() const override { return FilePath::Cache; }
    int size() const override { return fileSize(localFullPath(_path)); }
};

// Null for any other value, including the -1 that an empty FilePath reports.
const char* schemeText(int location) {
    switch (location) {
        case FilePath::Resource: return "resource://";
        case FilePath::ArchiveCpk: return "archive://";
        case FilePath::Storage: return "storage://";
        case FilePath::Cache: return "cache://";
        default: return nullptr;
    }
}

}  // namespace

FilePath::FilePath(const std::string& path, LocationType kind) {
    switch (kind) {
        case Auto:
            if (path.find("://") == std::string::npos) {
                _instance = std::make_shared<ArchiveFile>(path);
            } else {
                _instance = createWithScheme(path)._instance;
            }
            break;
        case Resource: _instance = std::make_shared<ResourceFile>(path); break;
        case ArchiveCpk: _instance = std::make_shared<ArchiveFile>(path); break;
        case Storage: _instance = std::make_shared<StorageFile>(path); break;
        case Cache: _instance = std::make_shared<CacheFile>(path); break;
        default: break;
    }
}

FilePath FilePath::createWithScheme(const std::string& uri) {
    const size_t p = uri.find("://");
    // Stricter than the Auto constructor: text without a scheme gives an empty path here, not an
    // archive path.
    if (p == std::string::npos) return FilePath();
    const std::string scheme = uri.substr(0, p);
    const std::string rest = uri.substr(p + 3);
    if (scheme == "archive") return FilePath(rest, ArchiveCpk);
    if (scheme == "resource") return FilePath(rest, Resource);
    if (scheme == "storage") return FilePath(rest, Storage);
    if (scheme == "cache") return FilePath(rest, Cache);
    return FilePath();
}

const std::string& FilePath::path() const {
    // The function returns a reference, so the empty case needs a string that outlives the call.
    static const std::string none;
    return _instance ? _instance->path() : none;
}

std::string FilePath::make_scheme_path() const {
    const char* scheme = schemeText(location());
    return scheme ? scheme + path() : "";
}

std::string FilePath::scheme() const {
    const std::string full = make_scheme_path();
    const size_t p = full.find("://");
    return p == std::string::npos ? "" : full.substr(0, p + 3);
}

std::string FilePath::parent_path() const {
    std::string full = make_scheme_path();
    const size_t p = full.find("://");
    if (p != std::string::npos) full = full.substr(p + 3);
    const size_t cut = full.find_last_of("/\\");
    return cut == std::string::npos ? "" : full.substr(0, cut);
}

FileBuffer::FileBuffer(const char* fileName, const char* mode) { reset(fileName, mode); }

FileBuffer::~FileBuffer() { delete[] _buffer; }

// The mode is ignored. The old bytes go before the new file is read, so a failed call leaves a
// null buffer and size 0, and pointers from an earlier getBuffer() are no longer valid.
bool FileBuffer::reset(const char* fileName, const char*) {
    delete[] _buffer;
    // Cleared at once because the early returns below would otherwise leave the destructor to
    // delete the same array again.
    _buffer = nullptr;
    _size = 0;
    if (!fileName) return false;
    engine::Data data = FileUtils::getInstance()->getDataFromFile(fileName);
    if (data.isNull() || data.getSize() == 0) return false;
    _buffer = new char[data.getSize()];
    std::memcpy(_buffer, data.getBytes(), data.getSize());
    _size = static_cast<long>(data.getSize());
    return true;
}
