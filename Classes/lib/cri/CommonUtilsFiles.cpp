// The parts of CommonUtils that read the bound archives, the texture loader
// and the master registry: they sit with the file layer they use.
#include "common/CommonUtils.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "base/Log.h"
#include "common/FileCrypt.h"
#include "common/TextLists.h"
#include "image/Image.h"
#include "lib/cri/FileManager.h"
#include "lib/cri/FilePath.h"
#include "lib/cri/TextureLoader.h"
#include "master/DataMstManager.h"
#include "master/ResourceMst.h"
#include "platform/FileUtils.h"
#include "texture/TextureCache.h"

using engine::FileUtils;
using engine::Texture2D;

namespace {

void logRefused(const char* what) {
    // The name itself is not logged: it came from outside.
    ENGINE_LOGE("CommonUtils", "%s: refused a name that is empty, absolute or climbs out with \"..\"", what);
}

}  // namespace

bool CommonUtils::existsFile(const std::string& path) { return FileManager::shared()->existsInCpk(path); }

namespace {

// "<id>.dat" or "Ver<digits>_<id>.dat" for one of the ids.
bool isMasterFileName(const std::string& name, const std::set<std::string>& ids) {
    // "Ver12_item.dat" loses its extension, the digit scan stops at index 5 on '_', and "item" is
    // looked up. At least one digit is needed, so "Ver_item" is only compared as a whole id.
    const std::string ext = ".dat";
    // The size test comes first: it rejects a bare ".dat" and keeps the subtraction from wrapping
    // below zero.
    if (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) return false;
    std::string id = name.substr(0, name.size() - ext.size());
    if (id.rfind("Ver", 0) == 0) {
        size_t i = 3;
        while (i < id.size() && std::isdigit(static_cast<unsigned char>(id[i]))) ++i;
        if (i > 3 && i < id.size() && id[i] == '_' && ids.count(id.substr(i + 1))) return true;
    }
    // Also reached by ids that merely begin with "Ver", such as "Version", where the scan finds no
    // digits.
    return ids.count(id) != 0;
}

}  // namespace

// Works in two passes. Master files are found by listing the directory, because their
// "Ver<digits>_" prefix can vary; resource files are removed by the names in their table. Other
// files in the directory stay.
int CommonUtils::deleteCache() {
    DataMstManager* masters = DataMstManager::shared();
    std::set<std::string> ids;
    for (const std::string& name : masters->getRegisteredNames()) {
        if (MstDataLoader* loader = masters->findMstDataLoader(name)) ids.insert(loader->getMstFileName());
    }
    // The resource table names the downloaded files; read before its own file goes.
    ResourceMstList* resources = ResourceMstList::shared();
    if (resources->getCount() == 0) resources->loadMst();
    std::vector<std::string> resourceNames;
    for (int i = 0; i < resources->getCount(); ++i) {
        if (ResourceMst* record = resources->getObjectAtIndex(i)) resourceNames.push_back(record->getFileName());
    }
    int removed = 0;
    std::vector<std::string> names = FileUtils::getInstance()->listFiles(getLocalPath());
    // Gives a fixed deletion order, whatever order the listing comes in.
    std::sort(names.begin(), names.end());
    for (const std::string& entry : names) {
        const std::string name = getFileName(entry);
        if (isMasterFileName(name, ids) && removeFileAtPath(getLocalPath(name))) ++removed;
    }
    for (const std::string& name : resourceNames) {
        // These names come from table data and are joined to a directory, so one that climbs out
        // is skipped and the rest still go.
        if (!isSafePath(name)) {
            logRefused("deleteCache");
            continue;
        }
        // A name listed twice counts once, as the second removal finds no file and returns false.
        if (removeFileAtPath(getLocalPath(name))) ++removed;
    }
    ENGINE_LOGI("CommonUtils", "cache deleted: %d downloaded file(s)", removed);
    return removed;
}

// False for a missing file as well as an empty one, since a missing file has a negative size.
bool CommonUtils::existsNonEmptyFile(const std::string& absolutePath) {
    return FileUtils::getInstance()->getFileSize(absolutePath) > 0;
}

bool CommonUtils::removeFileAtPath(const std::string& absolutePath) {
    // Negative means there is no such file; one of 0 bytes passes this test and is removed.
    if (FileUtils::getInstance()->getFileSize(absolutePath) < 0) return false;
    return FileUtils::getInstance()->removeFile(absolutePath);
}

// Reports a missing file as 0, so the result cannot tell missing from empty.
long long CommonUtils::_getFileSize(const std::string& absolutePath) {
    const long long size = FileUtils::getInstance()->getFileSize(absolutePath);
    return size < 0 ? 0 : size;
}

// Only '/' separates: "a/b.png" gives "b.png", and "a/b/" gives "".
std::string CommonUtils::getFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Cuts at the last dot of the base name: "x/a.tar.gz" gives "a.tar".
std::string CommonUtils::getFileNameWithoutExt(const std::string& path) {
    const std::string name = getFileName(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string CommonUtils::getFileExtension(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? "" : path.substr(dot + 1);
}

// Keeps the trailing separator, so a name can be appended directly: "a/b/c.png" gives "a/b/". A
// backslash counts only when the path has no '/'.
std::string CommonUtils::getParentPath(const std::string& path) {
    size_t cut = path.rfind('/');
    if (cut == std::string::npos) cut = path.rfind('\\');
    return cut == std::string::npos ? "" : path.substr(0, cut + 1);
}

std::string CommonUtils::trimFilePath(const std::string& path) { return split(path, "/").back(); }

// ---------------------------------------------------------------- textures

Texture2D* CommonUtils::getTextureForResource(const std::string& path) {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) return nullptr;
    // The full path is the key here, so a texture TextureLoader already holds is reused before
    // TextureCache is asked to load the file.
    if (Texture2D* cached = TextureLoader::shared()->getTexture(full)) return cached;
    return engine::TextureCache::getInstance()->addImage(full);
}

Texture2D* CommonUtils::getTextureForCpk(const std::string& path) { return FileManager::shared()->getTextureFromCpk(path); }

// Each pass first asks for the finished texture, then reads and decodes the file again. A load
// started in one pass is picked up at the top of the next, so success normally takes two passes. A
// missing or empty file uses up all five and ends at the last lookup.
Texture2D* CommonUtils::getTextureForLocal(const std::string& name, bool scrambled) {
    if (!isSafePath(name)) {
        logRefused("getTextureForLocal");
        return nullptr;
    }
    const std::string path = getLocalPath(name);
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (Texture2D* texture = TextureLoader::shared()->getTexture(path)) return texture;
        engine::Data data = FileUtils::getInstance()->getDataFromFile(path);
        if (data.isNull() || data.getSize() == 0) continue;
        std::vector<uint8_t> bytes = data.takeVector();
        // Must run before the image is parsed. It changes only this pass's bytes, so a further
        // attempt starts again from the file's content.
        if (scrambled) FileCrypt::decode(bytes.data(), bytes.size());
        engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
        if (image->initWithImageData(bytes.data(), bytes.size())) TextureLoader::shared()->loadStart(image.get(), path);
    }
    // Picks up a load started in the fifth pass, which has no next pass to find it.
    return TextureLoader::shared()->getTexture(path);
}

// ---------------------------------------------------------------- CSV lines

std::vector<std::string> CommonUtils::getCsvList(const std::string& path) {
    return FileManager::shared()->getCsvListFromCpk(path);
}

std::vector<std::string> CommonUtils::loadCsvLines(const std::string& filePath) {
    const _drv::unique_array bytes = FilePath(filePath).load();
    if (bytes.empty()) return {};
    // The view only borrows from bytes, which therefore has to live until the lines are built.
    return text_lists::readLines(std::string_view(bytes.data(), bytes.size()), text_lists::LineRule::Text);
}
