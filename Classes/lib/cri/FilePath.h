#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace _drv {

// The lines of a text buffer, each without its line feed and the carriage
// returns before it; empty lines between others count, a final line break
// adds none. A length of kZeroTerminated reads up to the terminating zero.
constexpr size_t kZeroTerminated = 0xFFFFFFFFu;
std::vector<std::string> csv_to_lines(const char* bytes, size_t length);

// An owned byte array carrying its own release, so buffers of different
// allocators travel through one type. Move-only; empty: null, 0, no release.
class unique_array {
public:
    using Release = std::function<void(char* data, uint32_t size)>;

    unique_array() = default;
    unique_array(char* data, uint32_t size, Release release) : _data(data), _size(size), _release(std::move(release)) {}
    unique_array(unique_array&& other) noexcept { *this = std::move(other); }
    unique_array& operator=(unique_array&& other) noexcept;
    unique_array(const unique_array&) = delete;
    unique_array& operator=(const unique_array&) = delete;
    ~unique_array() { reset(); }

    // Releases the bytes and forgets the release function too.
    void clear();
    char* data() const { return _data; }
    uint32_t size() const { return _size; }
    bool empty() const { return _data == nullptr; }

private:
    void reset();
    char* _data = nullptr;
    uint32_t _size = 0;
    Release _release;
};

}  // namespace _drv

// A file name paired with where it lives: the app's resources, the bound
// archives, the writable storage directory or the cache in it. Written as a
// URI ("resource://", "archive://", "storage://", "cache://"); a plain path
// is an archive path. Copies share one location object.
class FilePath {
public:
    enum LocationType { Auto = 0, Resource = 1, ArchiveCpk = 2, Storage = 3, Cache = 4 };

    class Instance {
    public:
        explicit Instance(std::string path) : _path(std::move(path)) {}
        virtual ~Instance() = default;
        virtual bool exists() const = 0;
        virtual _drv::unique_array load() const = 0;
        // Performs no read: calls back at once with an empty array and the path.
        virtual void load(const std::function<void(_drv::unique_array, const std::string&)>& callback) const {
            callback(_drv::unique_array(), _path);
        }
        virtual int location() const = 0;
        virtual int size() const = 0;
        const std::string& path() const { return _path; }

    protected:
        std::string _path;
    };

    FilePath() = default;
    FilePath(const std::string& path, LocationType kind = Auto);
    template <size_t N>
    FilePath(const char (&literal)[N]) : FilePath(std::string(literal)) {}

    // "archive", "resource", "storage", "cache"; any other scheme: empty path.
    static FilePath createWithScheme(const std::string& uri);

    // An empty path: false, 0, an empty array.
    bool exists() const { return _instance && _instance->exists(); }
    _drv::unique_array load() const { return _instance ? _instance->load() : _drv::unique_array(); }
    int size() const { return _instance ? _instance->size() : 0; }
    int location() const { return _instance ? _instance->location() : -1; }
    bool isEmpty() const { return !_instance; }
    const std::string& path() const;

    std::string make_scheme_path() const;
    std::string scheme() const;
    // Up to the last '/' or '\', without scheme; "" when there is none.
    std::string parent_path() const;

    // Accepted and ignored: there is no in-memory file table.
    static void virtual_file_add(const std::string&, _drv::unique_array) {}
    static void virtual_file_clear() {}

private:
    std::shared_ptr<Instance> _instance;
};

// A whole file read through the engine's file service; freed with delete[].
class FileBuffer {
public:
    FileBuffer(const char* fileName, const char* mode);
    virtual ~FileBuffer();
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;
    virtual const char* getBuffer() const { return _buffer; }
    virtual long getSize() const { return _size; }
    // Frees the bytes, reads the new file; true when bytes came.
    bool reset(const char* fileName, const char* mode);

private:
    char* _buffer = nullptr;
    long _size = 0;
};
