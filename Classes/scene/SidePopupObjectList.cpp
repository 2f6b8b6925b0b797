/*
 * Hands out the one list, built at the first call and never freed.
 */
#include "scene/SidePopupObjectList.h"

SidePopupObjectList* SidePopupObjectList::shared() {
    static SidePopupObjectList* instance = new SidePopupObjectList();
    return instance;
}
