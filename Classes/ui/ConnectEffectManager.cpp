/*
 * Builds the one shared instance at first use, never deleting it.
 */
#include "ui/ConnectEffectManager.h"

ConnectEffectManager* ConnectEffectManager::shared() {
    static ConnectEffectManager* instance = new ConnectEffectManager();
    return instance;
}
