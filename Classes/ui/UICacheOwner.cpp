/*
 * Gives a holder its own cache list and passes sprite and batch node calls on to the named group
 * in it.
 */
#include "ui/UICacheOwner.h"

#include "ui/UICacheList.h"

UICacheOwner::UICacheOwner() : _uiCache(engine::adoptRef(new UICacheList())) {}

UICacheOwner::~UICacheOwner() {
    // Groups are released while the list pointer is still set, so an element's destructor can
    // still reach the list through this holder.
    _uiCache->removeAllObjects();
    _uiCache.reset();
}

void UICacheOwner::setCacheSprite(const std::string& group, const std::string& name, GameSprite* sprite) {
    _uiCache->setSprite(group, name, sprite);
}

GameSprite* UICacheOwner::getCacheSprite(const std::string& group, const std::string& name) const {
    return _uiCache->getSprite(group, name);
}

// Goes through getCache, so naming an absent group leaves an empty one behind.
void UICacheOwner::removeCacheSprite(const std::string& group, const std::string& name) {
    _uiCache->removeSprite(group, name);
}

void UICacheOwner::removeCache(const std::string& group) { _uiCache->removeObject(group); }

void UICacheOwner::setCacheBatchNode(const std::string& group, const std::string& name,
                                     engine::SpriteBatchNode* node) {
    _uiCache->getCache(group)->setBatchNode(name, node);
}

engine::SpriteBatchNode* UICacheOwner::getCacheBatchNode(const std::string& group, const std::string& name) const {
    // Checks first because getCache would create the group.
    return _uiCache->exist(group) ? _uiCache->getCache(group)->getBatchNode(name) : nullptr;
}

LayoutCache* UICacheOwner::getCacheLayout(const std::string&) const { return nullptr; }
