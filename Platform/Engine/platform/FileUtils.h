#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Bytes of a whole file. Null (no bytes) is told apart from empty: a missing
// file reads as null, an empty file as empty.
class Data {
public:
    Data() = default;
    explicit Data(std::vector<uint8_t> bytes) : _bytes(std::move(bytes)), _null(false) {}
    Data(const void* bytes, size_t size)
        : _bytes(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + size), _null(false) {}

    bool isNull() const { return _null; }
    const uint8_t* getBytes() const { return _bytes.data(); }
    size_t getSize() const { return _bytes.size(); }
    const std::vector<uint8_t>& getVector() const { return _bytes; }
    std::vector<uint8_t> takeVector() { _null = true; return std::move(_bytes); }
    std::string toString() const { return std::string(_bytes.begin(), _bytes.end()); }
    void clear() { _bytes.clear(); _null = true; }

private:
    std::vector<uint8_t> _bytes;
    bool _null = true;
};

// Files for the engine and the game. Names are resolved against the search
// paths in order and then taken as given; absolute names are used as given.
// Paths go straight to the file system calls, never through a shell.
//
// Writes are atomic: the bytes go to a fresh temporary in the target's
// directory, are synced, and replace the target by rename. A crash leaves the
// old file or the new one, never a mix; a failed write leaves the old file
// and returns false.
class FileUtils {
public:
    static FileUtils* getInstance();
    // Drops search paths and the writable-path override (tests).
    static void resetForTests();

    // Each entry gets a trailing '/' when it lacks one. An empty list is allowed.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;

    // The first existing file or directory for the name, or "" when none.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& dirPath) const;
    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }
    // Bytes of the file, or -1 when it is missing or not a regular file.
    long long getFileSize(const std::string& filename) const;

    // Null data / false / "" when the file cannot be read.
    Data getDataFromFile(const std::string& filename) const;
    bool getContents(const std::string& filename, std::vector<uint8_t>* out) const;
    bool getContents(const std::string& filename, std::string* out) const;
    std::string getStringFromFile(const std::string& filename) const;
    // The file in order, in pieces of at most pieceBytes handed to visit as
    // they are read (a piece may be shorter than the file has left). False
    // when the file cannot be opened or read, or visit returned false.
    bool readInPieces(const std::string& filename, size_t pieceBytes,
                      const std::function<bool(const char*, size_t)>& visit) const;

    // fullPath is used as given (not resolved through the search paths).
    bool writeDataToFile(const Data& data, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<uint8_t>& bytes, const std::string& fullPath) const;
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    bool writeBytesToFile(const void* bytes, size_t size, const std::string& fullPath) const;

    // Deletes temporaries that interrupted writes of this target left behind;
    // only for a file that one process writes. Returns how many went.
    int removeStaleTemporaries(const std::string& fullPath) const;

    bool removeFile(const std::string& path) const;
    bool renameFile(const std::string& oldPath, const std::string& newPath) const;
    // Creates the directory and any missing parents; true when it exists after.
    bool createDirectory(const std::string& path) const;
    // Removes the directory and everything under it (symbolic links are not followed).
    bool removeDirectory(const std::string& path) const;
    // Entry names of the directory, sorted by byte value; directories end in '/'.
    // Empty when the directory cannot be read.
    std::vector<std::string> listFiles(const std::string& dirPath) const;

    // Ends with '/' and exists (created on first use). From engine.writable_dir;
    // when that is empty, $XDG_DATA_HOME/talvessa2/ or ~/.local/share/talvessa2/.
    std::string getWritablePath() const;
    // Overrides the writable path; "" returns to the setting.
    void setWritablePath(const std::string& path);

    // Test hook for atomic writes: called at each step of a write with the
    // temporary's path; returning false makes that step fail as the system
    // call would. CrashBeforeRename returning false leaves the temporary
    // behind as a killed process would.
    enum class WriteStep { Open, Write, Sync, CrashBeforeRename, Rename };
    using WriteFault = std::function<bool(WriteStep step, const std::string& tempPath)>;
    void setWriteFaultForTests(WriteFault fault);

    static std::string defaultWritablePath();

private:
    FileUtils() = default;
    std::string resolve(const std::string& filename) const;

    mutable std::mutex _mutex;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    WriteFault _writeFault;
};

}  // namespace engine
