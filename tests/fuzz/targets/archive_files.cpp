// A downloaded archive through the game's file layer: bound as a resource
// group (FileManager::bindCpkAndWait), every file it lists asked for as the
// screens ask, through FilePath (a plain path and an "archive://" one) and
// the FileManager reads (exact, terminated, as text), scrambled files coming
// back descrambled; then the group loader binding it, loading each of its
// groups whole and serving their files from the group buffer; then both
// unbound, as a leaving screen unbinds its groups. Checked: every road gives
// the same size and the same bytes, a terminated read ends in a zero byte,
// an archive the reader refuses serves nothing.
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Cri/CpkArchive.h"
#include "Cri/CriFs.h"
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "lib/cri/CriFileLoader.h"
#include "lib/cri/FileManager.h"
#include "lib/cri/FilePath.h"

namespace {

const char* const kArchive = "fuzz.cpk";

void readThroughFileManager(const std::vector<cri::CpkEntry>& entries) {
    FileManager* files = FileManager::shared();
    for (size_t i = 0; i < entries.size() && i < 32; ++i) {
        const std::string path = entries[i].path.c_str();  // asked for as a C string
        if (path.empty() || path.find("://") != std::string::npos) continue;
        const FilePath plain(path);
        const FilePath scheme("archive://" + path);
        const bool exists = files->existsInCpk(path);
        tv2fuzz::require(plain.exists() == exists && scheme.exists() == exists);
        const int64_t size = files->getFileSizeInCpk(path);
        tv2fuzz::require(!exists || (plain.size() == int(size) && scheme.size() == int(size)));
        const _drv::unique_array loaded = plain.load();
        int64_t exactSize = -1;
        std::unique_ptr<char[]> exact(files->loadDataFromCpk(path, &exactSize));
        tv2fuzz::require((exact != nullptr) == exists);
        if (!exists) continue;
        tv2fuzz::require(exactSize == size && int64_t(loaded.size()) == size);
        tv2fuzz::require(loaded.data()[size] == '\0');
        tv2fuzz::require(size == 0 || std::memcmp(loaded.data(), exact.get(), size_t(size)) == 0);
        const std::string text = files->loadStringFromCpk(path);
        tv2fuzz::require(text.size() <= size_t(size) && std::memcmp(text.data(), exact.get(), text.size()) == 0);
    }
}

void readThroughGroupLoader(const std::vector<cri::CpkEntry>& entries) {
    std::set<std::string> groups;
    for (const cri::CpkEntry& entry : entries)
        if (!entry.group.empty() && groups.size() < 8) groups.insert(entry.group.c_str());
    CriGroupLoader loader;
    if (!loader.bindCpkAndWait(kArchive)) return;
    for (const std::string& group : groups) {
        if (!loader.loadGroup(kArchive, group, "")) continue;
        for (const cri::CpkEntry& entry : entries) {
            const std::string path = entry.path.c_str();
            const CriFsGroupFileInfo* file = loader.findGroupFile(path);
            if (!file) continue;
            tv2fuzz::require(file->dataptr != nullptr && file->datasize >= 0);
            tv2fuzz::require(loader.getFileSize(path) == file->datasize);
            int64_t size = -1;
            char* inBuffer = loader.loadFile(path, &size);
            tv2fuzz::require(inBuffer == file->dataptr && size == file->datasize);
            std::unique_ptr<char[]> copy(loader.loadFileTerminated(path, &size));
            tv2fuzz::require(size == file->datasize && copy[size] == '\0');
            tv2fuzz::require(std::memcmp(copy.get(), inBuffer, size_t(size)) == 0);
        }
        loader.releaseGroup();
        tv2fuzz::require(loader.getGroupFileCount() == 0);
    }
    loader.unbindAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        tv2fuzz::setUpGame();
        criFs_SetRootDirectory(tv2fuzz::writableDir().c_str());
        FileManager::shared()->initialize();
        return tv2fuzz::writableDir() + kArchive;
    }();
    tv2fuzz::writeFile(kArchive, tv2fuzz::text(data, size));
    const auto archive = cri::CpkArchive::open(path);
    // The names the archive lists, or for a refused one the names it seems to.
    std::vector<cri::CpkEntry> entries;
    if (archive) {
        entries = archive->entries();
    } else {
        entries.push_back({"a.txt", "", "g", 0, 0});
        entries.push_back({tv2fuzz::text(data, std::min<size_t>(size, 24)), "", "", 0, 0});
    }
    FileManager::shared()->bindCpkAndWait(kArchive);
    readThroughFileManager(entries);
    FileManager::shared()->unbindGroupCpk(kArchive);
    if (!archive) {
        for (const cri::CpkEntry& entry : entries)
            tv2fuzz::require(!FileManager::shared()->existsInCpk(entry.path.c_str()));
    }
    readThroughGroupLoader(entries);
    return 0;
}
