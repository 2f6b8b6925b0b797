/*
 * Maps master file names to paths in the writable directory and checks, reads and removes the
 * files there. Reading and removing first pass the name through the path check, while getLocalPath
 * only joins the strings.
 */
#include "master/MstFiles.h"

#include <strings.h>

#include "platform/FileUtils.h"
#include "common/CommonUtils.h"

namespace mst_files {

std::string makeVersionedMstFileName(const std::string& fileId, int version) {
    // Version 12 of "abc" gives "Ver12_abc.dat"; version 0 or below gives "abc.dat".
    if (version > 0) return "Ver" + std::to_string(version) + "_" + fileId + ".dat";
    return fileId + ".dat";
}

std::string getLocalPath(const std::string& name) {
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

bool existsLocalFile(const std::string& name) {
    if (!CommonUtils::isSafePath(name)) return false;
    return engine::FileUtils::getInstance()->getFileSize(getLocalPath(name)) > 0;
}

void removeLocalFile(const std::string& name) {
    if (!CommonUtils::isSafePath(name) || strcasecmp(name.c_str(), "userdefault.xml") == 0) return;
    const std::string path = getLocalPath(name);
    auto* files = engine::FileUtils::getInstance();
    // Accepts size 0 as well, so an empty file, which existsLocalFile reports as absent, can still
    // be removed.
    if (files->getFileSize(path) >= 0) files->removeFile(path);
}

bool readLocalFile(const std::string& name, std::string* text) {
    if (!existsLocalFile(name)) return false;
    // Read into a local string and swapped at the end, so a failed read leaves the caller's text
    // alone.
    std::string read;
    if (!engine::FileUtils::getInstance()->getContents(getLocalPath(name), &read) || read.empty()) return false;
    text->swap(read);
    return true;
}

bool readLocalFileInPieces(const std::string& name, size_t pieceBytes,
                           const std::function<bool(const char*, size_t)>& visit) {
    if (!existsLocalFile(name)) return false;
    return engine::FileUtils::getInstance()->readInPieces(getLocalPath(name), pieceBytes, visit);
}

}  // namespace mst_files
