#pragma once
// A writable directory, a resource directory for archives and cue sheets,
// and a sound clock, for the file and sound layer's tests. close() resets
// the game world (every process-wide loader and player among it) first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Cri/CpkArchive.h"
#include "Cri/CriAtom.h"
#include "GameWorld.h"
#include "HostStorageDir.h"
#include "ImageFixtures.h"
#include "base/Settings.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "lib/cri/CriFileLoader.h"
#include "lib/cri/CriFileSystem.h"
#include "lib/cri/FileManager.h"

namespace critest {

struct Entry {
    std::string path, data, userString, group;
};

class CriWorld {
public:
    void open() {
        storage.open("tv2cri");
        resourceDir = std::make_unique<tv2test::ScopedTempDir>();
        resourceSetting = std::make_unique<engine::ScopedSetting>("game.resource_dir", resourceDir->path());
        criFs_SetRootDirectory(resourceDir->path().c_str());
        criAtomEx_SetTimeSource([this] { return now; });
    }
    void close() {
        tv2test::GameWorld::reset();  // the loaders and players go before the directories they read
        criAtomEx_SetTimeSource(nullptr);
        criFs_SetRootDirectory("");
        resourceSetting.reset();
        resourceDir.reset();
        storage.close();
    }
    // An archive in the resource directory; entries with a user string are
    // scrambled the way the game descrambles them.
    void pack(const std::string& name, const std::vector<Entry>& entries) {
        cri::CpkWriter writer;
        writer.setScrambler([](uint8_t* data, size_t size, const std::string& base) {
            scrambleBuffer(data, static_cast<int64_t>(size), base);
        });
        for (const Entry& e : entries) writer.add(e.path, e.data, e.userString, e.group);
        ASSERT_TRUE(writer.write(resource(name)));
    }
    void packBaseArchives() {
        for (const std::string& name : CriUtilFileLoader::baseArchives()) pack(name, {{name + ".txt", name, "", ""}});
    }
    std::string resource(const std::string& name) const { return resourceDir->file(name); }
    void step(int64_t ms) {
        now += ms;
        criAtomEx_ExecuteMain();
    }

    tv2test::HostStorageDir storage;
    std::unique_ptr<tv2test::ScopedTempDir> resourceDir;
    std::unique_ptr<engine::ScopedSetting> resourceSetting;
    int64_t now = 5000;
};

// A clean game world with the file layer's world open around every case.
class CriWorldFixture : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(world.open());
    }
    void TearDown() override {
        world.close();
        tv2test::GameTestFixture::TearDown();
    }
    CriWorld world;
};

}  // namespace critest
