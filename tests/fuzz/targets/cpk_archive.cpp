// A packed-file archive (.cpk) as the file layer binds it: its table through
// the table reader, the same bytes opened as a file the way a bind opens
// them, every accepted entry looked up by its path and read back by offset
// in pieces and compared with the bytes the entry names; then the archive
// bound through the file-system calls, each entry found and loaded by a
// loader (scrambled ones through a decryption callback, as the game sets
// one), and each group loaded whole by a group loader. An accepted table
// that contradicts the file stops the run.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Cri/CpkArchive.h"
#include "Cri/CriFs.h"
#include "FuzzSupport.h"

namespace {

// Counts the callback's calls; a call without data releases, as the game's does.
CriError countingDecrypt(void* obj, uint8_t*, int64_t) {
    ++*static_cast<int*>(obj);
    return CRIERR_OK;
}

CriFsLoaderStatus waitLoad(CriFsLoaderHn loader) {
    CriFsLoaderStatus status = CRIFSLOADER_STATUS_LOADING;
    for (int steps = 0; steps < 4 && status == CRIFSLOADER_STATUS_LOADING; ++steps) {
        criFs_ExecuteMain();
        criFsLoader_GetStatus(loader, &status);
    }
    return status;
}

// The bind, the loads and the group loads over the archive accepted as entries.
void bindAndLoad(const std::vector<cri::CpkEntry>& entries, const uint8_t* data) {
    CriFsBinderHn binder = nullptr;
    tv2fuzz::require(criFsBinder_Create(&binder) == CRIERR_OK);
    CriFsBindId bind = 0;
    tv2fuzz::require(criFsBinder_BindCpk(binder, nullptr, "fuzz.cpk", nullptr, 0, &bind) == CRIERR_OK);
    criFs_ExecuteMain();
    CriFsBinderStatus status = CRIFSBINDER_STATUS_NONE;
    criFsBinder_GetStatus(bind, &status);
    tv2fuzz::require(status == CRIFSBINDER_STATUS_COMPLETE);

    CriFsLoaderHn loader = nullptr;
    criFsLoader_Create(&loader);
    std::vector<uint8_t> buffer;
    std::set<std::string> groups;
    for (size_t i = 0; i < entries.size() && i < 64; ++i) {
        const cri::CpkEntry& entry = entries[i];
        if (!entry.group.empty()) groups.insert(entry.group);
        // The calls take C strings: a path holding a NUL is asked for up to it.
        const std::string asked = entry.path.c_str();
        const auto named = std::find_if(entries.begin(), entries.end(), [&](const cri::CpkEntry& e) { return e.path == asked; });
        CriFsBinderFileInfo info{};
        bool exist = false;
        criFsBinder_Find(binder, asked.c_str(), &info, &exist);
        tv2fuzz::require(exist == (!asked.empty() && named != entries.end()));
        if (!exist) continue;
        // A path listed twice is found at its first entry.
        tv2fuzz::require(info.read_size == int64_t(named->size) && info.offset == int64_t(named->offset));
        int64_t size = -1;
        criFsBinder_GetFileSize(binder, asked.c_str(), &size);
        tv2fuzz::require(size == info.read_size);
        buffer.assign(size_t(std::min<int64_t>(size, 1 << 16)), 0);
        int calls = 0;
        CriFsBinderContentsFileInfo contents{};
        criFsBinder_GetContentsFileInfo(binder, asked.c_str(), &contents);
        if (contents.user_string && contents.user_string[0])
            criFsLoader_SetInplaceDecryptionCbFunc(loader, countingDecrypt, &calls);
        const int64_t want = int64_t(buffer.size());
        if (criFsLoader_Load(loader, binder, asked.c_str(), 0, want, buffer.data(), want) != CRIERR_OK) continue;
        tv2fuzz::require(waitLoad(loader) == CRIFSLOADER_STATUS_COMPLETE);
        int64_t loaded = -1;
        criFsLoader_GetLoadSize(loader, &loaded);
        tv2fuzz::require(loaded == want);
        tv2fuzz::require(calls <= 1);
        if (want > 0) tv2fuzz::require(std::memcmp(buffer.data(), data + named->offset, size_t(want)) == 0);
    }
    criFsLoader_Destroy(loader);

    for (const std::string& name : groups) {
        CriFsGroupLoaderHn group = nullptr;
        if (criFsGroupLoader_Create(bind, name.c_str(), "", &group) != CRIERR_OK) continue;  // refused: too large
        int32_t count = 0;
        int64_t total = 0;
        criFsGroupLoader_GetNumberOfGroupFiles(group, &count);
        criFsGroupLoader_GetTotalGroupDataSize(group, &total);
        std::vector<uint8_t> all(size_t(std::max<int64_t>(total, 1)));
        std::vector<CriFsGroupFileInfo> files(static_cast<size_t>(count));
        criFsGroupLoader_LoadBulk(group, all.data(), total, files.data(), count);
        CriFsLoaderStatus groupStatus = CRIFSLOADER_STATUS_LOADING;
        criFs_ExecuteMain();
        criFsGroupLoader_GetStatus(group, &groupStatus);
        tv2fuzz::require(groupStatus == CRIFSLOADER_STATUS_COMPLETE);
        int64_t sum = 0;
        for (const CriFsGroupFileInfo& file : files) {
            tv2fuzz::require(file.datasize >= 0 && static_cast<uint8_t*>(file.dataptr) >= all.data());
            sum += file.datasize;
        }
        tv2fuzz::require(sum == total);
        criFsGroupLoader_Destroy(group);
    }
    criFsBinder_Unbind(bind);
    criFsBinder_Destroy(binder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        tv2fuzz::setUpEngine();
        criFs_SetRootDirectory(tv2fuzz::writableDir().c_str());
        return tv2fuzz::writableDir() + "fuzz.cpk";
    }();
    std::vector<cri::CpkEntry> entries;
    std::string error;
    const bool parsed = cri::CpkArchive::parseTable(data, size, size, entries, &error);
    tv2fuzz::require(parsed || (!error.empty() && entries.empty()));

    tv2fuzz::writeFile("fuzz.cpk", tv2fuzz::text(data, size));
    error.clear();
    const auto archive = cri::CpkArchive::open(path, &error);
    tv2fuzz::require(bool(archive) == parsed);
    if (!archive) {
        tv2fuzz::require(!error.empty());
        return 0;
    }
    tv2fuzz::require(archive->entries().size() == entries.size());

    std::vector<uint8_t> piece;
    for (size_t i = 0; i < archive->entries().size(); ++i) {
        const cri::CpkEntry& entry = archive->entries()[i];
        tv2fuzz::require(entry.path == entries[i].path && entry.offset == entries[i].offset && entry.size == entries[i].size);
        tv2fuzz::require(entry.offset <= size && entry.size <= size - entry.offset);
        // A path listed twice is found at its first entry.
        const cri::CpkEntry* found = archive->find(entry.path);
        tv2fuzz::require(found != nullptr && found <= &entry && found->path == entry.path);

        // Pieces of varying size, at most eight reads an entry (each read opens the file).
        const uint64_t step = std::max<uint64_t>(1 + (entry.offset + i) % 1024, (entry.size + 7) / 8);
        piece.resize(size_t(step));
        for (uint64_t at = 0; at < entry.size; at += step) {
            const int64_t n = archive->read(entry, at, piece.data(), step);
            tv2fuzz::require(n == int64_t(std::min<uint64_t>(step, entry.size - at)));
            tv2fuzz::require(std::memcmp(piece.data(), data + entry.offset + at, size_t(n)) == 0);
        }
        tv2fuzz::require(archive->read(entry, entry.size, piece.data(), step) == 0);
    }
    bindAndLoad(entries, data);
    return 0;
}
