/*
 * Creates the one shared queue on first use and keeps it.
 */
#include "scene/SoundRequestList.h"

SoundRequestList* SoundRequestList::shared() {
    static SoundRequestList* instance = new SoundRequestList();
    return instance;
}
