/*
 * Finds, reads, writes and lists files through direct POSIX calls and std::filesystem, reporting
 * failure by return value. Reads and queries first turn a name into an existing path through the
 * search list, while writes, removals and renames take their path as given. The write overloads
 * all end in writeBytesToFile, which fills a temporary beside the target and renames it into
 * place. One mutex guards the search list, the writable-path override and the test hook; methods
 * copy what they need under it and do their file work unlocked.
 */
#include "platform/FileUtils.h"
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include "base/Log.h"
#include "base/Settings.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

const char* const TAG = "FileUtils";

// An empty path stays empty; adding a slash would turn it into the root directory.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

bool statPath(const std::string& path, struct stat* st) { return !path.empty() && ::stat(path.c_str(), st) == 0; }

// "/x/y/a" gives "/x/y", "/a" gives "/", and a bare "a" gives ".", so the result can always be
// opened or joined as a directory.
std::string directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Hidden, and never a name the target itself could have.
std::string temporaryPrefix(const std::string& fullPath) { return "." + baseNameOf(fullPath) + ".tmp-"; }

// write may accept fewer bytes than asked: if 4 of 10 go out, the loop continues with the other 6.
// EINTR means nothing was written, so the same range is tried again. With size 0 the pointer is
// never used and may be null.
bool writeAll(int fd, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable.
void syncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Errors are ignored here because the rename has already happened and the new file is in
    // place.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::resetForTests() {
    FileUtils* self = getInstance();
    std::lock_guard<std::mutex> lock(self->_mutex);
    self->_searchPaths.clear();
    self->_writablePath.clear();
    // The write hook goes too, so a fault set by one test cannot fail writes in the next.
    self->_writeFault = nullptr;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    // The list is built before locking and then moved in whole, so other threads see the old list
    // or the new one. Empty entries are dropped, but duplicates are kept.
    std::vector<std::string> fixed;
    for (const auto& p : paths) {
        if (!p.empty()) fixed.push_back(withSlash(p));
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths = std::move(fixed);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (path.empty()) return;
    std::string p = withSlash(path);
    std::lock_guard<std::mutex> lock(_mutex);
    // The comparison follows the slash fix, so "data" and "data/" count as the same entry. A path
    // already listed keeps its position, even when front is true.
    if (std::find(_searchPaths.begin(), _searchPaths.end(), p) != _searchPaths.end()) return;
    if (front) {
        _searchPaths.insert(_searchPaths.begin(), p);
    } else {
        _searchPaths.push_back(p);
    }
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _searchPaths;
}

// With search paths "a/" and "b/", the name "x.png" is tried as "a/x.png", "b/x.png" and finally
// "x.png" in the working directory. The first path that exists wins, whether file or directory,
// and the callers check the type afterwards.
std::string FileUtils::resolve(const std::string& filename) const {
    struct stat st;
    if (filename.empty()) return "";
    if (isAbsolutePath(filename)) return statPath(filename, &st) ? filename : "";
    // Loops over a copy, so the lock is not held during the stat calls and another thread may
    // change the list meanwhile.
    for (const auto& dir : getSearchPaths()) {
        std::string candidate = dir + filename;
        if (statPath(candidate, &st)) return candidate;
    }
    return statPath(filename, &st) ? filename : "";
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const { return resolve(filename); }

bool FileUtils::isFileExist(const std::string& filename) const {
    struct stat st;
    std::string path = resolve(filename);
    return statPath(path, &st) && S_ISREG(st.st_mode);
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
    struct stat st;
    std::string path = resolve(dirPath);
    return statPath(path, &st) && S_ISDIR(st.st_mode);
}

long long FileUtils::getFileSize(const std::string& filename) const {
    struct stat st;
    std::string path = resolve(filename);
    // -1 keeps a missing file distinct from an empty one, whose size is 0.
    if (!statPath(path, &st) || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

namespace {

// The whole file into a byte container, read straight into its storage.
template <class Bytes>
bool readWholeFile(const std::string& path, Bytes* out) {
    out->clear();
    if (path.empty()) return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // Checks the open descriptor rather than the path, so the file examined is the file read even
    // if the path is replaced meanwhile. Opening a directory read-only succeeds, hence the type
    // test.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // Sized to the file; a file that grows meanwhile is read to its end.
    size_t size = static_cast<size_t>(st.st_size);
    // The spare byte leaves room for the read that reports the end. A 100-byte file gets 101
    // bytes: one read can fill 100, the next returns 0, and no growth is needed. It also keeps the
    // size above zero, so the doubling below works for empty files.
    out->resize(size + 1);
    size_t have = 0;
    bool ok = true;
    for (;;) {
        // A full buffer must grow before reading, because a read of zero bytes returns 0 and would
        // pass for the end of the file.
        if (have == out->size()) out->resize(out->size() * 2);
        ssize_t n = ::read(fd, &(*out)[have], out->size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    ::close(fd);
    if (ok) {
        out->resize(have);
    } else {
        // A failed read leaves the container empty, never partly filled.
        out->clear();
    }
    return ok;
}

}  // namespace

bool FileUtils::getContents(const std::string& filename, std::vector<uint8_t>* out) const {
    if (!out) return false;
    return readWholeFile(resolve(filename), out);
}

bool FileUtils::getContents(const std::string& filename, std::string* out) const {
    if (!out) return false;
    return readWholeFile(resolve(filename), out);
}

// A pieceBytes of 0 is raised to 1, since a zero-length read would look like the end of the file.
// An empty file returns true without calling visit.
bool FileUtils::readInPieces(const std::string& filename, size_t pieceBytes,
                             const std::function<bool(const char*, size_t)>& visit) const {
    const std::string path = resolve(filename);
    if (path.empty()) return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // One buffer for the whole file: each piece is read into it while the
    // last one is still in the cache.
    std::vector<char> buffer(pieceBytes ? pieceBytes : 1);
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (n == 0) break;
        // The next read overwrites the buffer, so visit must copy whatever it wants to keep.
        // Pieces already handed over are not taken back when a later read fails.
        if (!visit(buffer.data(), static_cast<size_t>(n))) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    return ok;
}

Data FileUtils::getDataFromFile(const std::string& filename) const {
    std::vector<uint8_t> bytes;
    if (!getContents(filename, &bytes)) return Data();
    return Data(std::move(bytes));
}

// A missing file and an empty one both give ""; getContents tells them apart.
std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string text;
    if (!getContents(filename, &text)) return "";
    return text;
}

// Null data has size 0 and is written as an empty file.
bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const {
    return writeBytesToFile(data.getBytes(), data.getSize(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& bytes, const std::string& fullPath) const {
    return writeBytesToFile(bytes.data(), bytes.size(), fullPath);
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    return writeBytesToFile(text.data(), text.size(), fullPath);
}

bool FileUtils::writeBytesToFile(const void* bytes, size_t size, const std::string& fullPath) const {
    if (fullPath.empty() || fullPath.back() == '/') {
        ENGINE_LOGE(TAG, "write: not a file path");
        return false;
    }
    WriteFault fault;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Copied so that the hook runs unlocked and may itself use FileUtils. A write under way
        // keeps its copy if the hook is changed.
        fault = _writeFault;
    }
    auto stepOk = [&](WriteStep step, const std::string& temp) { return !fault || fault(step, temp); };

    // Same directory as the target so the rename never crosses file systems.
    std::string temp = directoryOf(fullPath) + "/" + temporaryPrefix(fullPath) + "XXXXXX";
    // mkostemp replaces the six X characters in place, so it needs a writable, terminated buffer.
    // The hook's Open step therefore still sees the X's, and later steps see the real name.
    std::vector<char> templ(temp.begin(), temp.end());
    templ.push_back('\0');
    int fd = stepOk(WriteStep::Open, temp) ? ::mkostemp(templ.data(), O_CLOEXEC) : -1;
    if (fd < 0) {
        ENGINE_LOGE(TAG, "write %s: cannot create a temporary (%s)", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    temp.assign(templ.data());

    bool ok = stepOk(WriteStep::Write, temp) && writeAll(fd, static_cast<const uint8_t*>(bytes), size);
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on incomplete contents. After a failed step, the short-circuit skips the remaining ones and
    // their hook calls.
    ok = ok && stepOk(WriteStep::Sync, temp) && ::fsync(fd) == 0;
    // close stands on the left so that it runs even after a failure, and its own error fails the
    // write as well.
    ok = (::close(fd) == 0) && ok;
    if (ok && !stepOk(WriteStep::CrashBeforeRename, temp)) return false;  // the temporary stays, as after a crash
    ok = ok && stepOk(WriteStep::Rename, temp) && ::rename(temp.c_str(), fullPath.c_str()) == 0;
    if (!ok) {
        ENGINE_LOGE(TAG, "write %s failed; the old file is kept", fullPath.c_str());
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(directoryOf(fullPath));
    return true;
}

int FileUtils::removeStaleTemporaries(const std::string& fullPath) const {
    if (fullPath.empty() || fullPath.back() == '/') return 0;
    const std::string dir = directoryOf(fullPath);
    // For "/d/save.dat" the prefix is ".save.dat.tmp-", 14 characters, so only names of exactly 20
    // characters can match. A temporary still being written matches too, so no write of this
    // target may be running.
    const std::string prefix = temporaryPrefix(fullPath);
    int removed = 0;
    // The error_code overloads keep std::filesystem from throwing on these calls; an unreadable
    // directory simply gives 0.
    std::error_code ec;
    fs::directory_iterator it(fs::path(dir), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // mkstemp adds exactly six characters.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            ::unlink(it->path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

bool FileUtils::removeFile(const std::string& path) const { return !path.empty() && ::unlink(path.c_str()) == 0; }

bool FileUtils::renameFile(const std::string& oldPath, const std::string& newPath) const {
    return !oldPath.empty() && !newPath.empty() && ::rename(oldPath.c_str(), newPath.c_str()) == 0;
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(fs::path(path), ec);
    struct stat st;
    // The outcome is judged by what exists now, not by ec: a directory that was already there
    // counts as success, and a regular file at that path as failure.
    return statPath(path, &st) && S_ISDIR(st.st_mode);
}

bool FileUtils::removeDirectory(const std::string& path) const {
    struct stat st;
    // lstat examines a symbolic link itself; stat would let a link pass as the directory it points
    // to.
    if (path.empty() || ::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    std::error_code ec;
    fs::remove_all(fs::path(path), ec);
    return !ec;
}

std::vector<std::string> FileUtils::listFiles(const std::string& dirPath) const {
    std::vector<std::string> names;
    std::string dir = resolve(dirPath);
    if (dir.empty()) return names;
    std::error_code ec;
    fs::directory_iterator it(fs::path(dir), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // A separate error code, so that one entry whose type cannot be read does not end the
        // listing.
        std::error_code typeEc;
        if (it->is_directory(typeEc)) name.push_back('/');
        names.push_back(std::move(name));
    }
    // An error partway discards the names gathered so far, so a partial list is never returned.
    if (ec) return {};
    // The directory's own order is unspecified. The added slash takes part in the comparison, so
    // "a.txt" sorts before the directory "a/", because '.' is one below '/'.
    std::sort(names.begin(), names.end());
    return names;
}

// Tries XDG_DATA_HOME, then HOME, then the password database, skipping values that are not
// absolute. The last resort is a folder under /tmp with the user id in its name, which keeps
// different users apart.
std::string FileUtils::defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return withSlash(xdg) + "talvessa2/";
    const char* home = std::getenv("HOME");
    std::string homeDir = home && home[0] == '/' ? home : "";
    if (homeDir.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid())) {
            if (pw->pw_dir && pw->pw_dir[0] == '/') homeDir = pw->pw_dir;
        }
    }
    if (homeDir.empty()) return "/tmp/talvessa2-" + std::to_string(::getuid()) + "/";
    return withSlash(homeDir) + ".local/share/talvessa2/";
}

std::string FileUtils::getWritablePath() const {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        path = _writablePath;
    }
    // The order is override, setting, default, and an empty string at one stage passes on to the
    // next.
    if (path.empty()) path = Settings::shared().get("engine.writable_dir");
    if (path.empty()) path = defaultWritablePath();
    if (!isAbsolutePath(path)) {
        // Relative to where we started, and never mistaken for a search-path entry.
        std::error_code ec;
        fs::path abs = fs::absolute(fs::path(path), ec);
        if (!ec) path = abs.string();
    }
    path = withSlash(path);
    struct stat st;
    // The usual call costs one stat, as creation is tried only when the directory is absent. A
    // failure is logged and the path still returned, so callers must check their own writes.
    if (!(statPath(path, &st) && S_ISDIR(st.st_mode)) && !createDirectory(path)) {
        ENGINE_LOGE(TAG, "cannot create the writable directory %s", path.c_str());
    }
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Empty is stored as empty because getWritablePath reads that as no override. Nothing is
    // created until that method is called.
    _writablePath = path.empty() ? std::string() : withSlash(path);
}

void FileUtils::setWriteFaultForTests(WriteFault fault) {
    std::lock_guard<std::mutex> lock(_mutex);
    _writeFault = std::move(fault);
}

}  // namespace engine
