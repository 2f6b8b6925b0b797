// Sprite sheets (property lists of frames) as the game loads them: the sheet
// saved in the writable directory and handed to the engine's sprite frame
// cache with the sheet's texture (CriUtilFileLoader::loadSpriteFrames), then
// a sprite made from every frame name and switched to another frame, as
// screens make theirs, and drawn. No GL here: the texture is an object
// without pixels. Checked: every frame and alias the sheet names is found,
// loading the sheet again adds nothing, and removing the sheet takes its
// frames and aliases with it (the next input is the next sheet).
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "common/Screen.h"
#include "core/Node.h"
#include "texture/PropertyList.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/GameSprite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Texture2D* texture = [] {
        tv2fuzz::setUpEngine();
        Screen::setWindowSize(640, 1136);
        return new engine::Texture2D();
    }();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    const std::string path = tv2fuzz::writeFile("sheet.plist", tv2fuzz::text(data, size));
    if (!cache->addSpriteFramesWithFile(path, texture)) {
        tv2fuzz::require(cache->getSpriteFrameCount() == 0);
        return 0;
    }
    const std::vector<std::string> names = cache->getSpriteFrameNames();
    // The aliases the sheet gives (format 3), read with the engine's own reader.
    std::set<std::string> aliases;
    const engine::PlistValue root = engine::PlistValue::parseFile(path);
    if (root["metadata"]["format"].asInt() == 3) {
        for (const auto& [name, frame] : root["frames"].asDictionary())
            for (const engine::PlistValue& alias : frame["aliases"].asArray())
                if (!alias.asString().empty()) aliases.insert(alias.asString());
    }
    for (const std::string& alias : aliases) tv2fuzz::require(cache->getSpriteFrameByName(alias) != nullptr);
    tv2fuzz::require(cache->addSpriteFramesWithFile(path, texture) && cache->getSpriteFrameNames() == names);

    engine::Node* screen = engine::Node::create();
    screen->retain();
    for (size_t i = 0; i < names.size() && i < 32; ++i) {
        engine::SpriteFrame* frame = cache->getSpriteFrameByName(names[i]);
        tv2fuzz::require(frame != nullptr && frame->getTexture() == texture);
        GameSprite* sprite = GameSprite::createWithSpriteFrameName(names[i]);
        tv2fuzz::require(sprite != nullptr);
        sprite->setPosition(float(i * 20), 100);
        screen->addChild(sprite);
        sprite->changeSpriteFrame(names[(i + 1) % names.size()]);
        (void)sprite->getBoundingBox();
    }
    tv2fuzz::drawFrame(screen);
    screen->release();

    cache->removeSpriteFramesFromFile(path);
    tv2fuzz::require(cache->getSpriteFrameCount() == 0);
    for (const std::string& alias : aliases) tv2fuzz::require(cache->getSpriteFrameByName(alias) == nullptr);
    tv2fuzz::drainPool();
    return 0;
}
