#include "lib/anime/MWNodeManager.h"

MWNodeManager* MWNodeManager::shared() {
    static MWNodeManager* instance = new MWNodeManager();
    return instance;
}
