/*
 * Loads property-list sprite sheets into a map of named frames and answers lookups by frame name
 * or alias. The public add calls for files meet in loadSheet, which parses the sheet and finds its
 * texture, while sheet text skips that step; both end in addFramesFromDictionary. Three tables
 * work together: frames by name, aliases pointing at frame names, and the names each sheet listed
 * under its resolved path. Removal works on the frame table, and aliases whose frame is gone are
 * then dropped.
 */
#include "texture/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "texture/PropertyList.h"
#include "texture/ResourceFile.h"
#include "texture/Texture2D.h"
#include "texture/TextureCache.h"

namespace engine {
namespace {
const char* kTag = "SpriteFrameCache";
SpriteFrameCache* g_instance = nullptr;
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_instance) g_instance = new SpriteFrameCache();
    return g_instance;
}

// The next getInstance builds a fresh, empty cache, so pointers to the old one must not be kept.
void SpriteFrameCache::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

// Removing one frame of a sheet turns this false, so the next add call parses the file again and
// inserts all its frames anew. A sheet recorded with no frames counts as loaded.
bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    auto it = _sheets.find(resource::fullPath(plist));
    if (it == _sheets.end()) return false;
    // A sheet counts as loaded only while all its frames are still here.
    for (const std::string& name : it->second)
        if (!_frames.contains(name)) return false;
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return loadSheet(plist, nullptr, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return loadSheet(plist, &textureFile, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (!texture) {
        ENGINE_LOGE(kTag, "no texture for %s", plist.c_str());
        return false;
    }
    return loadSheet(plist, nullptr, texture);
}

// Callers pass a texture file, a texture or neither, not both. Frames go in only after the sheet
// has parsed, a texture is at hand and the format is known, so a failure leaves the tables as they
// were.
bool SpriteFrameCache::loadSheet(const std::string& plist, const std::string* textureFile, Texture2D* texture) {
    const std::string key = resource::fullPath(plist);
    // For a sheet that is already loaded, a texture or texture file passed in is not looked at;
    // the frames keep the texture they have.
    if (isSpriteFramesWithFileLoaded(plist)) return true;
    std::string error;
    PlistValue root = PlistValue::parseFile(key, &error);
    if (!root.isDictionary() || !root["frames"].isDictionary()) {
        ENGINE_LOGE(kTag, "cannot load sprite sheet %s: %s", plist.c_str(),
                    error.empty() ? "no frames dictionary" : error.c_str());
        return false;
    }
    if (!texture) {
        // Texture names in the metadata are relative to the plist.
        std::vector<std::string> candidates;
        // A name given by the caller is used as it stands, not joined to the sheet's directory,
        // and nothing else is tried after it.
        if (textureFile) {
            candidates.push_back(*textureFile);
        } else {
            const PlistValue& metadata = root["metadata"];
            // Beside the sheet where it was found, not where the name points.
            const std::string dir = resource::directoryOf(key);
            // A missing field reads as an empty string and is skipped. With the sheet at
            // "res/ui.plist", a field of "ui.png" becomes "res/ui.png", while a name starting with
            // a slash stays whole.
            for (const char* field : {"realTextureFileName", "textureFileName"}) {
                const std::string name = metadata[field].asString();
                if (!name.empty()) candidates.push_back(name.front() == '/' ? name : dir + name);
            }
            candidates.push_back(resource::withoutExtension(key) + ".png");
        }
        // With several candidates, those that do not exist are passed over before the texture
        // cache is asked. A single candidate goes straight to addImage, whose result decides.
        for (const std::string& candidate : candidates) {
            // Try the next name quietly.
            if (candidates.size() > 1 && !FileUtils::getInstance()->isFileExist(candidate)) continue;
            texture = TextureCache::getInstance()->addImage(candidate);
            if (texture) break;
        }
        if (!texture) {
            ENGINE_LOGE(kTag, "no texture for sprite sheet %s (tried %s)", plist.c_str(), candidates.front().c_str());
            return false;
        }
    }
    return addFramesFromDictionary(root, texture, key);
}

bool SpriteFrameCache::addSpriteFramesWithFileContent(const std::string& plistText, Texture2D* texture,
                                                      const std::string& sheetName) {
    if (!texture) return false;
    std::string error;
    PlistValue root = PlistValue::parse(plistText, &error);
    if (!root.isDictionary() || !root["frames"].isDictionary()) {
        ENGINE_LOGE(kTag, "bad sprite sheet text: %s", error.empty() ? "no frames dictionary" : error.c_str());
        return false;
    }
    // Without a sheet name no list is recorded, so these frames cannot be removed by file, only by
    // name, by texture, as unused or all together.
    return addFramesFromDictionary(root, texture, sheetName.empty() ? "" : resource::fullPath(sheetName));
}

bool SpriteFrameCache::addFramesFromDictionary(const PlistValue& root, Texture2D* texture,
                                               const std::string& sheetKey) {
    const PlistValue& metadata = root["metadata"];
    // A sheet without a format entry is read as format 0, whose frames hold plain numbers rather
    // than brace strings.
    const int format = metadata.has("format") ? metadata["format"].asInt() : 0;
    if (format < 0 || format > 3) {
        ENGINE_LOGE(kTag, "sprite sheet format %d is not supported", format);
        return false;
    }
    std::vector<std::string> names;
    for (const auto& entry : root["frames"].asDictionary()) {
        const std::string& name = entry.first;
        const PlistValue& f = entry.second;
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size original;
        if (format == 0) {
            rect = Rect(f["x"].asFloat(), f["y"].asFloat(), f["width"].asFloat(), f["height"].asFloat());
            offset = Vec2(f["offsetX"].asFloat(), f["offsetY"].asFloat());
            // Sizes in this format may be negative: an originalWidth of -32 is taken as 32.
            original = Size(std::fabs(f["originalWidth"].asFloat()), std::fabs(f["originalHeight"].asFloat()));
        } else if (format == 1 || format == 2) {
            rect = rectFromString(f["frame"].asString());
            // Format 1 ignores any rotated entry; only format 2 honours it.
            rotated = format == 2 && f["rotated"].asBool();
            offset = vec2FromString(f["offset"].asString());
            original = sizeFromString(f["sourceSize"].asString());
        } else {
            const Size spriteSize = sizeFromString(f["spriteSize"].asString());
            const Rect textureRect = rectFromString(f["textureRect"].asString());
            // The position comes from textureRect, the size from spriteSize when its width is
            // positive, otherwise from textureRect too.
            rect = Rect(textureRect.origin, spriteSize.width > 0 ? spriteSize : textureRect.size);
            rotated = f["textureRotated"].asBool();
            offset = vec2FromString(f["spriteOffset"].asString());
            original = sizeFromString(f["spriteSourceSize"].asString());
            for (const PlistValue& alias : f["aliases"].asArray()) {
                const std::string a = alias.asString();
                // An alias listed by two frames ends up with the later one in name order, since
                // the frames dictionary is a sorted map.
                if (!a.empty()) _aliases[a] = name;
            }
        }
        // An untrimmed frame may leave its source size out.
        if (original.width <= 0 || original.height <= 0) original = rect.size;
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
        _frames.insert(name, frame);
        names.push_back(name);
    }
    // A reload replaces the sheet's earlier list of names.
    if (!sheetKey.empty()) _sheets[sheetKey] = std::move(names);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame && !name.empty()) _frames.insert(name, frame);
}

// A real frame wins over an alias of the same name. Aliases are followed one step: if "a" points
// to "b", only a frame called "b" is returned, even if "b" is itself an alias.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    if (SpriteFrame* frame = _frames.at(name)) return frame;
    auto alias = _aliases.find(name);
    return alias == _aliases.end() ? nullptr : _frames.at(alias->second);
}

void SpriteFrameCache::forgetAliasesOfRemovedFrames() {
    // An alias left behind would name whatever frame later takes that name.
    for (auto it = _aliases.begin(); it != _aliases.end();)
        it = _frames.at(it->second) ? std::next(it) : _aliases.erase(it);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    if (_frames.erase(name)) {
        forgetAliasesOfRemovedFrames();
        return;
    }
    auto alias = _aliases.find(name);
    if (alias != _aliases.end()) {
        // The frame goes first because its name is read from the alias entry erased next.
        _frames.erase(alias->second);
        _aliases.erase(alias);
    }
}

// Erasing goes by name, so a frame that another source has since stored under a listed name goes
// as well.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = _sheets.find(resource::fullPath(plist));
    if (it == _sheets.end()) return;
    for (const std::string& name : it->second) _frames.erase(name);
    _sheets.erase(it);
    forgetAliasesOfRemovedFrames();
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    // Names are gathered first and erased afterwards, so the map does not change while it is being
    // walked. Sheet lists are left alone; a sheet that lost frames here simply stops counting as
    // loaded.
    std::vector<std::string> doomed;
    for (const auto& kv : _frames)
        if (kv.second->getTexture() == texture) doomed.push_back(kv.first);
    for (const std::string& name : doomed) _frames.erase(name);
    forgetAliasesOfRemovedFrames();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::vector<std::string> unused;
    // A count of 1 is the cache's own reference. A frame made moments ago still carries the one
    // its autorelease will give back, so it survives until that happens.
    for (const auto& kv : _frames)
        if (kv.second->getReferenceCount() == 1) unused.push_back(kv.first);
    for (const std::string& name : unused) _frames.erase(name);
    forgetAliasesOfRemovedFrames();
}

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    _aliases.clear();
    _sheets.clear();
}

// Aliases are not included.
std::vector<std::string> SpriteFrameCache::getSpriteFrameNames() const {
    std::vector<std::string> names = _frames.keys();
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
