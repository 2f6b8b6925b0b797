#include "master/ResourceVersionMstList.h"

ResourceVersionMstList* ResourceVersionMstList::shared() {
    static ResourceVersionMstList* instance = new ResourceVersionMstList();
    return instance;
}
