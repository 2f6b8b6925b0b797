#include "master/DataMstManager.h"

DataMstManager* DataMstManager::shared() {
    static DataMstManager* instance = new DataMstManager();
    return instance;
}

void DataMstManager::registerMstDataLoader(const std::string& masterName, MstDataLoader* loader) {
    _loaders[masterName] = loader;
}

void DataMstManager::unregisterMstDataLoader(const std::string& masterName) {
    _loaders.erase(masterName);
}

MstDataLoader* DataMstManager::findMstDataLoader(const std::string& masterName) const {
    auto it = _loaders.find(masterName);
    return it == _loaders.end() ? nullptr : it->second;
}
