#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>
#include "base/RefMap.h"
#include "texture/SpriteFrame.h"

namespace engine {

class Texture2D;
class PlistValue;

// Sprite frames by name, loaded from property-list sprite sheets ("frames"
// plus "metadata", formats 0 to 3). Lookups of a missing name give nullptr.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // The texture comes from metadata realTextureFileName/textureFileName
    // (beside the plist), else the plist's name with ".png". False, with a
    // log line and nothing added, when the sheet or its texture cannot be
    // loaded. A sheet already loaded is not read again.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // Sheet text already in memory; frames are recorded under sheetName.
    bool addSpriteFramesWithFileContent(const std::string& plistText, Texture2D* texture,
                                        const std::string& sheetName = "");
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames the sheet added (by the names it lists).
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    // Drops every frame nobody else holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

    std::vector<std::string> getSpriteFrameNames() const;  // sorted
    size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    bool addFramesFromDictionary(const PlistValue& root, Texture2D* texture, const std::string& sheetKey);
    bool loadSheet(const std::string& plist, const std::string* textureFile, Texture2D* texture);
    void forgetAliasesOfRemovedFrames();

    RefMap<std::string, SpriteFrame> _frames;
    std::map<std::string, std::string> _aliases;               // alias -> frame name
    std::map<std::string, std::vector<std::string>> _sheets;  // sheet key -> frame names
};

}  // namespace engine
