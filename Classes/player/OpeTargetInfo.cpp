/*
 * Builds each shared target record on its first request; later calls return the same object.
 */
#include "player/OpeTargetInfo.h"

OpeEvoTargetInfo* OpeEvoTargetInfo::shared() {
    static OpeEvoTargetInfo* instance = new OpeEvoTargetInfo();
    return instance;
}

OpeUserTargetInfo* OpeUserTargetInfo::shared() {
    static OpeUserTargetInfo* instance = new OpeUserTargetInfo();
    return instance;
}
