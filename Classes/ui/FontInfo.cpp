#include "ui/FontInfo.h"

#include <memory>
#include <string_view>

#include "base/Log.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "platform/FileUtils.h"
#include "lib/cri/FileManager.h"

namespace {

constexpr const char* kTag = "FontInfo";
constexpr const char* kLetterKey = "letter=";
// letter="A": the letter is the byte after the opening quote.
constexpr size_t kLetterOffset = 8;

// The value after the key's first occurrence, up to the next space, by the
// float rule; 0 when the key is missing.
float valueOf(const std::string& line, const char* key) {
    const size_t at = line.find(key);
    if (at == std::string::npos) return 0;
    const size_t start = at + std::char_traits<char>::length(key);
    const size_t space = line.find(' ', at);
    const size_t end = space == std::string::npos ? line.size() : space;
    if (start >= end) return 0;
    return text_numbers::readFloat(std::string_view(line).substr(start, end - start));
}

}  // namespace

// ---------------------------------------------------------------- FontInfoList

bool FontInfoList::loadFontFile(const std::string& name) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(name);
    std::string text;
    if (path.empty() || !files->getContents(path, &text)) {
        ENGINE_LOGW(kTag, "no glyph table '%s'", name.c_str());
        return false;
    }
    readContent(text);
    return true;
}

bool FontInfoList::loadFontFileFromCpk(const std::string& name) {
    std::unique_ptr<char[]> bytes(FileManager::shared()->loadFontDataFromCpk(name));
    if (!bytes) {
        ENGINE_LOGW(kTag, "no glyph table '%s' in the archives", name.c_str());
        return false;
    }
    readContent(bytes.get());
    return true;
}

void FontInfoList::readContent(const std::string& text) {
    _infos.clear();  // the table is the text's, not a merge with what came before
    for (const std::string& line : text_lists::splitKeepEmpty(text, "\n")) {
        const size_t letterAt = line.find(kLetterKey);
        if (letterAt == std::string::npos) continue;
        // A line that ends before its letter has none to file it under.
        if (letterAt + kLetterOffset >= line.size()) continue;
        auto* info = new FontInfo();
        info->x = valueOf(line, "x=");
        info->y = valueOf(line, "y=");
        info->width = valueOf(line, "width=");
        info->height = valueOf(line, "height=");
        info->xoffset = valueOf(line, "xoffset=");
        info->yoffset = valueOf(line, "yoffset=");
        info->xadvance = valueOf(line, "xadvance=");
        info->letter = line.substr(letterAt + kLetterOffset, 1);
        _infos.insert(info->letter, info);
    }
}

// ---------------------------------------------------------------- FontInfoCache

FontInfoCache* FontInfoCache::shared() {
    static FontInfoCache* instance = new FontInfoCache();  // lives for the process
    return instance;
}

FontInfoList* FontInfoCache::get(const std::string& name) {
    if (FontInfoList* cached = _lists.at(name)) return cached;
    auto* list = new FontInfoList();
    list->setFontFileName(name);
    list->loadFontFile(name);
    _lists.insert(name, list);
    return list;
}

FontInfoList* FontInfoCache::getFromCpk(const std::string& name) {
    if (FontInfoList* cached = _lists.at(name)) return cached;
    auto* list = new FontInfoList();
    list->setFontFileName(name);
    list->loadFontFileFromCpk(name);
    _lists.insert(name, list);
    return list;
}
