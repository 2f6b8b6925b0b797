// The Java side's stored identity and account files as a launch reads them:
// the first byte picks the identity file, the account file or both, the rest
// is the file. Each input is a launch over that file: the game's calls read
// the device id (CommonUtils::getDeviceID, which asks for the Android id
// too) and the account (LocalSaveData::loadAccountFromKeyChain, the name and
// password through SaveUtils), write the account back as the game saves it,
// then the next launch reads them again. Checked: there is always an
// identity, and it is the same on the next launch (one made anew is kept);
// the account reads back as it was saved.
#include <cstdio>
#include <string>

#include "Android/host/HostJavaSide.h"
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "common/CommonUtils.h"
#include "common/SaveUtils.h"
#include "common/Talvessa2JNI.h"
#include "player/LocalSaveData.h"

namespace {

struct Launch {
    std::string androidId, deviceId, name, password;
};

Launch launch() {
    device::HostJavaSide::shared().reloadStores();
    Launch seen;
    // The game sends the device id encoded with a salt (never twice the
    // same); the stored id it is made from is what must last.
    tv2fuzz::require(!CommonUtils::getDeviceID().empty());
    seen.deviceId = device::HostJavaSide::shared().deviceId();
    seen.androidId = getAndroidId();
    LocalSaveData::shared()->clear();
    LocalSaveData::shared()->loadAccountFromKeyChain();
    seen.name = SaveUtils::getAccontNameFromKeyChain(LocalSaveData::kKeyChainService);
    seen.password = SaveUtils::getPasswordFromKeyChain(LocalSaveData::kKeyChainService);
    return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = [] {
        tv2fuzz::setUpGame();
        return device::HostJavaSide::shared().storageDirectory();
    }();
    if (size == 0) return 0;
    const std::string identityPath = dir + "/" + device::HostJavaSide::kIdentityFile;
    const std::string accountPath = dir + "/" + device::HostJavaSide::kAccountFile;
    std::remove(identityPath.c_str());
    std::remove(accountPath.c_str());
    const std::string text = tv2fuzz::text(data + 1, size - 1);
    if (data[0] % 3 != 1) tv2fuzz::writeFile(device::HostJavaSide::kIdentityFile, text);
    if (data[0] % 3 != 0) tv2fuzz::writeFile(device::HostJavaSide::kAccountFile, text);

    const Launch first = launch();
    tv2fuzz::require(!first.androidId.empty() && !first.deviceId.empty());
    // The game writes the account back as it read it.
    SaveUtils::saveKeyChain(LocalSaveData::kKeyChainService, first.name, first.password);
    const Launch next = launch();
    tv2fuzz::require(next.androidId == first.androidId && next.deviceId == first.deviceId);
    tv2fuzz::require(next.name == first.name && next.password == first.password);
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
