/*
 * Reads a bitmap font descriptor into tables of pages, glyphs and kerning amounts that are then
 * looked up by code point. Control enters at get, which resolves the path and either answers from
 * a process-wide cache or reads the file and hands its text to parse. parse cuts each line with
 * splitLine, converts values with number, and checks pages and glyphs against each other only
 * after the last line, so the lines may come in any order. Once parse returns, nothing here
 * changes the tables, and shared ownership keeps a configuration alive for its holders after
 * purgeCache.
 */
#include "label/BMFontConfiguration.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "base/Log.h"
#include "texture/ResourceFile.h"

namespace engine {

namespace {
constexpr const char* kTag = "bmfont";
// Far above any real font; keeps a page id inside int before the declared
// count is known.
constexpr float kMaxPages = 4096;

std::map<std::string, std::shared_ptr<BMFontConfiguration>>& cache() {
    static auto* c = new std::map<std::string, std::shared_ptr<BMFontConfiguration>>();  // lives for the process
    return *c;
}

// Splits one descriptor line into its tag and key=value pairs. Quoted values
// may hold spaces and '='.
void splitLine(const std::string& line, std::string* tag, std::map<std::string, std::string>* values) {
    // parse reuses both outputs from line to line, so they are emptied first; a key left from the
    // previous line would otherwise pass for one of this line.
    values->clear();
    tag->clear();
    size_t i = 0;
    const size_t n = line.size();
    auto skipSpace = [&] { while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i; };
    skipSpace();
    while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') tag->push_back(line[i++]);
    while (true) {
        skipSpace();
        if (i >= n) break;
        std::string key;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') key.push_back(line[i++]);
        std::string value;
        // The '=' must touch both key and value. For "size = 32" the key size gets an empty value,
        // the lone '=' yields an empty key that is dropped, and 32 becomes a key of its own.
        if (i < n && line[i] == '=') {
            ++i;
            if (i < n && line[i] == '"') {
                ++i;
                while (i < n && line[i] != '"') value.push_back(line[i++]);
                // Steps over the closing quote; a quoted value that never closes runs to the end
                // of the line.
                if (i < n) ++i;
            } else {
                while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') value.push_back(line[i++]);
            }
        }
        // Of a key repeated within one line the first value stays.
        if (!key.empty() && !values->count(key)) (*values)[key] = value;
    }
}

// strtod takes the longest numeric prefix, so "12px" gives 12, while a missing, empty or
// non-numeric value gives the fallback. It also accepts "nan" and "inf", so ids and pages need a
// range check before they become integers.
float number(const std::map<std::string, std::string>& v, const char* key, float fallback = 0) {
    auto it = v.find(key);
    if (it == v.end() || it->second.empty()) return fallback;
    char* end = nullptr;
    double d = std::strtod(it->second.c_str(), &end);
    return end == it->second.c_str() ? fallback : static_cast<float>(d);
}

// Written so that a NaN fails too: only then is the conversion to char32_t defined.
bool isCodePoint(float v) { return v >= 0 && v <= 0x10FFFF; }

// Puts the first character in the upper 32 bits and the second in the lower, so (49, 50) and (50,
// 49) are different keys.
uint64_t pairKey(char32_t a, char32_t b) { return (static_cast<uint64_t>(a) << 32) | static_cast<uint64_t>(b); }
}  // namespace

std::shared_ptr<BMFontConfiguration> BMFontConfiguration::parse(const std::string& text, const std::string& directory,
                                                                std::string* error) {
    auto config = std::shared_ptr<BMFontConfiguration>(new BMFontConfiguration());
    bool haveCommon = false;
    float declaredPages = -1;  // the common line's page count; -1 when it gives none
    size_t pageLines = 0;
    std::istringstream in(text);
    std::string line, tag;
    std::map<std::string, std::string> v;
    while (std::getline(in, line)) {
        splitLine(line, &tag, &v);
        if (tag == "info") {
            config->_face = v["face"];
            config->_fontSize = number(v, "size");
        } else if (tag == "common") {
            haveCommon = true;
            config->_lineHeight = number(v, "lineHeight");
            config->_base = number(v, "base", config->_lineHeight);
            config->_scaleW = number(v, "scaleW");
            config->_scaleH = number(v, "scaleH");
            declaredPages = number(v, "pages", -1);
        } else if (tag == "page") {
            ++pageLines;
            auto file = v.find("file");
            const float id = number(v, "id", -1);
            // Checked against the declared count once every line is read.
            if (file != v.end() && !file->second.empty() && id >= 0 && id < kMaxPages)
                config->_pages[static_cast<int>(id)] = directory + file->second;
        } else if (tag == "char") {
            // The fallback of -1 fails isCodePoint, which skips a line without an id. A float
            // holds whole numbers exactly up to 16777216, above the largest code point 1114111, so
            // no id is rounded.
            const float id = number(v, "id", -1);
            if (!isCodePoint(id)) continue;
            Glyph g;
            g.rect = Rect(number(v, "x"), number(v, "y"), number(v, "width"), number(v, "height"));
            g.xOffset = number(v, "xoffset");
            g.yOffset = number(v, "yoffset");
            g.xAdvance = number(v, "xadvance");
            const float page = number(v, "page");
            // A missing page key means page 0. The test is negated so that NaN is turned away as
            // well.
            if (!(page >= 0 && page < kMaxPages)) continue;
            g.page = static_cast<int>(page);
            // A later char line with the same id replaces the earlier one.
            config->_glyphs[static_cast<char32_t>(id)] = g;
        } else if (tag == "kerning") {
            const float a = number(v, "first", -1), b = number(v, "second", -1);
            if (!isCodePoint(a) || !isCodePoint(b)) continue;
            config->_kerning[pairKey(static_cast<char32_t>(a), static_cast<char32_t>(b))] = number(v, "amount");
        }
    }
    if (!haveCommon) {
        if (error) *error = "no common line";
        return nullptr;
    }
    // Page ids run from 0 below the declared count (the page lines' count
    // when the common line gives none); a label sizes its page table by the
    // highest id, so an id past that or a glyph on a page never declared
    // is refused.
    const size_t pageLimit = declaredPages >= 0 ? static_cast<size_t>(std::min(declaredPages, float(kMaxPages)))
                                                : pageLines;
    // Pages are pruned before glyphs because the glyph check relies on the pages that remain. With
    // pages=2 and page ids 0 and 2, id 2 is erased here and the characters on it go in the next
    // loop.
    for (auto it = config->_pages.begin(); it != config->_pages.end();) {
        if (static_cast<size_t>(it->first) >= pageLimit) {
            ENGINE_LOGW(kTag, "page id %d is beyond the %zu pages declared; ignored", it->first, pageLimit);
            it = config->_pages.erase(it);
        } else {
            ++it;
        }
    }
    size_t refused = 0;
    for (auto it = config->_glyphs.begin(); it != config->_glyphs.end();) {
        if (!config->_pages.count(it->second.page)) {
            ++refused;
            it = config->_glyphs.erase(it);
        } else {
            ++it;
        }
    }
    if (refused) ENGINE_LOGW(kTag, "%zu characters name a page the font does not declare; ignored", refused);
    return config;
}

std::shared_ptr<BMFontConfiguration> BMFontConfiguration::get(const std::string& fntFile) {
    const std::string full = resource::fullPath(fntFile);
    auto& c = cache();
    auto it = c.find(full);
    if (it != c.end()) return it->second;
    std::string text;
    if (!resource::readTextFile(full, &text)) {
        ENGINE_LOGE(kTag, "cannot read bitmap font %s", fntFile.c_str());
        return nullptr;
    }
    std::string error;
    auto config = parse(text, resource::directoryOf(full), &error);
    if (!config) {
        ENGINE_LOGE(kTag, "bad bitmap font %s: %s", fntFile.c_str(), error.c_str());
        return nullptr;
    }
    // Only successes are stored, so a font that failed to load is read again on the next request.
    c.emplace(full, config);
    return config;
}

void BMFontConfiguration::purgeCache() { cache().clear(); }

// The pointer leads into this configuration's own table and is good only while the caller keeps
// the configuration alive.
const BMFontConfiguration::Glyph* BMFontConfiguration::glyph(char32_t c) const {
    auto it = _glyphs.find(c);
    return it == _glyphs.end() ? nullptr : &it->second;
}

float BMFontConfiguration::kerning(char32_t first, char32_t second) const {
    if (_kerning.empty()) return 0;
    auto it = _kerning.find(pairKey(first, second));
    return it == _kerning.end() ? 0 : it->second;
}

}  // namespace engine
