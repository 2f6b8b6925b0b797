#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Android/host/HostJavaSide.h"
#include "GameWorld.h"
#include "HostStorageDir.h"
#include "base/AutoreleasePool.h"
#include "common/ResetRegistry.h"
#include "fixtures/MstFixtureWriter.h"
#include "master/DataMstManager.h"
#include "master/DefineMst.h"
#include "master/DownloadMstFile.h"
#include "master/MstFiles.h"
#include "master/MstTable.h"
#include "master/VersionInfo.h"
#include "platform/FileUtils.h"

// A small table built on the table engine, for loader tests. Its key is its
// own (test tables have no settings row).
class TestItemMst : public engine::Ref {
public:
    int getId() const { return _id; }
    void setId(int v) { _id = v; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& v) { _name = v; }
    float getRate() const { return _rate; }
    void setRate(float v) { _rate = v; }
    bool isHidden() const { return _hidden; }
    void setHidden(bool v) { _hidden = v; }

private:
    int _id = 0;
    std::string _name;
    float _rate = 0.0f;
    bool _hidden = false;
};

class TestItemMstList : public MstVectorTable<TestItemMstList, TestItemMst> {
public:
    static constexpr const char* kKey = "TstKey01";
    static const MstKeyTable<TestItemMst>& keyTable() {
        static const MstKeyTable<TestItemMst> table{"F_TEST_ITEM_MST",
                                                    "TstItm01",
                                                    {
                                                        {"b0iD0000", &TestItemMst::setId},
                                                        {"c1Nm0000", &TestItemMst::setName},
                                                        {"d2Rt0000", &TestItemMst::setRate},
                                                        {"e3Hd0000", &TestItemMst::setHidden},
                                                    }};
        return table;
    }
    std::string getMstFileKey() const override { return kKey; }

    std::vector<int> ids() const {
        std::vector<int> out;
        for (const TestItemMst* r : *this) out.push_back(r->getId());
        return out;
    }

private:
    friend TableBase;
    TestItemMstList() = default;
};

// A clean engine and game world (empty tables, registry, version table and
// queue), the host Java side (decoder and key-value store) over a fresh
// writable directory. The test table joins the world's reset.
class MasterFixture : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        ResetRegistry::add("test item table", [] { TestItemMstList::shared()->removeAllObjects(); });
        tv2test::GameTestFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2mst"));
    }

    void TearDown() override {
        _storage.close();
        tv2test::GameTestFixture::TearDown();
    }

    static device::HostJavaSide& host() { return device::HostJavaSide::shared(); }

    // Writes a file in the writable directory: plaintext lines encoded with key.
    void writeEncoded(const std::string& name, const std::string& plainLines, const std::string& key,
                      const std::string& lineEnd = "\n") {
        writeRaw(name, mstfixture::encodeText(plainLines, key, lineEnd));
    }
    void writeRaw(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(bytes, dir() + name)) << name;
    }
    bool exists(const std::string& name) const { return engine::FileUtils::getInstance()->isFileExist(dir() + name); }

    const std::string& dir() const { return _storage.path(); }

    // The start-up's registration and every table loaded from the full fixture set.
    void loadFullSet() {
        DataMstManager::shared()->entryMstDataLoader();
        ASSERT_NO_FATAL_FAILURE(installFullSet());
        ASSERT_TRUE(DataMstManager::shared()->loadMsts());
    }

    // Every file of the full fixture set in the writable directory, with the
    // version table at the files' versions.
    void installFullSet() {
        for (const std::string& source : mstfixture::listSources(mstfixture::fixtureDir("full"))) {
            mstfixture::Source s;
            std::string error;
            ASSERT_TRUE(mstfixture::readSource(source, &s, &error)) << error;
            const std::string name = mstfixture::versionedName(s.fileId, s.version);
            std::string bytes =
                engine::FileUtils::getInstance()->getStringFromFile(mstfixture::fixtureDir("full") + "/" + name);
            ASSERT_FALSE(bytes.empty()) << name;
            writeRaw(name, bytes);
            for (int i = 0; i < VersionInfoList::shared()->getCount(); ++i) {
                VersionInfo* info = VersionInfoList::shared()->getObject(i);
                if (info->getFileName() == s.fileId) info->setVersion(s.version);
            }
        }
    }

    // Writes a fixture source's lines as the table's file at version 0 and
    // loads it; the load result.
    int loadFromSource(MstDataLoader* list, const std::string& sourceName) {
        mstfixture::Source source;
        std::string error;
        EXPECT_TRUE(mstfixture::readSource(mstfixture::fixtureDir("full") + "/" + sourceName, &source, &error))
            << error;
        EXPECT_EQ(source.fileId, list->getMstFileName());
        std::string plain;
        for (const std::string& line : source.lines) plain += line + "\n";
        return loadLines(list, plain);
    }
    // Writes plaintext lines as the table's file at version 0 and loads it.
    int loadLines(MstDataLoader* list, const std::string& plain) {
        writeEncoded(list->getMstFileName() + ".dat", plain, list->getMstFileKey());
        return list->loadMst();
    }

private:
    tv2test::HostStorageDir _storage;
};
