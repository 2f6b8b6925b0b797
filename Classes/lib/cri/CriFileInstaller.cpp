#include "lib/cri/CriFileInstaller.h"

namespace {
bool g_userDefaultsReady = false;
}

void setUserDefaultsReady(bool ready) { g_userDefaultsReady = ready; }

bool isUserDefaultsReady() { return g_userDefaultsReady; }

CriFileInstaller* CriFileInstaller::shared() {
    static CriFileInstaller* instance = new CriFileInstaller();
    return instance;
}
