#include <gtest/gtest.h>
#include <picojson.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "LoopbackResourceServer.h"
#include "TempDir.h"
#include "fixtures/MstFixtureWriter.h"
#include "gameserver/FixtureWriter.h"
#include "gameserver/GameServer.h"
#include "master/DataMstManager.h"

// The data the host's default run serves (demo/): written from the readable
// sources beside it by the suites' writers. With TV2_WRITE_FIXTURES=1 these
// tests rewrite it first; otherwise they check it still says what its
// sources say and still covers every registered master table.
namespace {

std::string demoDir(const std::string& sub) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/../demo/" + sub;
}

bool rewriting() {
    const char* v = std::getenv("TV2_WRITE_FIXTURES");
    return v && std::string(v) == "1";
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// File id -> version of every demo master source.
std::map<std::string, int> demoMasterVersions() {
    std::map<std::string, int> versions;
    for (const std::string& path : mstfixture::listSources(demoDir("resource/mst"))) {
        mstfixture::Source source;
        std::string why;
        EXPECT_TRUE(mstfixture::readSource(path, &source, &why)) << why;
        versions[source.fileId] = source.version;
    }
    return versions;
}

// The initialisation reply's version group: every registered table with the
// version of its demo file, then the parent versions.
picojson::value initializeSource() {
    DataMstManager::shared()->entryMstDataLoader();
    const auto versions = demoMasterVersions();
    picojson::array group;
    for (const std::string& name : DataMstManager::shared()->getRegisteredNames()) {
        MstDataLoader* loader = DataMstManager::shared()->findMstDataLoader(name);
        auto it = versions.find(loader->getMstFileName());
        if (it == versions.end()) continue;  // reported by the coverage test
        picojson::object row;
        row["moWQ30GH"] = picojson::value(name);
        row["d2RFtP8T"] = picojson::value(static_cast<int64_t>(it->second));
        group.emplace_back(row);
    }
    for (const char* parent : {"F_MST_VERSION", "F_RSC_VERSION"}) {
        picojson::object row;
        row["moWQ30GH"] = picojson::value(std::string(parent));
        row["d2RFtP8T"] = picojson::value(static_cast<int64_t>(1));
        group.emplace_back(row);
    }
    picojson::object body;
    body["vjtD59aP"] = picojson::value(group);
    picojson::object header;
    header["e2LPRjc8"] = picojson::value(std::string("demo-initialize"));
    picojson::object source;
    source["comment"] = picojson::value(std::string(
        "Written by DemoData.TheInitialisationListsEveryRegisteredTable: every registered table with its demo "
        "file's version."));
    source["request"] = picojson::value(std::string("MfZyu1q9"));
    source["header"] = picojson::value(header);
    source["body"] = picojson::value(body);
    return picojson::value(source);
}

TEST(DemoData, EveryMasterFileSaysWhatItsSourceSays) {
    const std::string dir = demoDir("resource/mst");
    const auto sources = mstfixture::listSources(dir);
    ASSERT_FALSE(sources.empty()) << dir;
    for (const std::string& source : sources) {
        std::string why;
        if (rewriting()) {
            ASSERT_TRUE(mstfixture::writeMstFile(source, dir, nullptr, &why)) << why;
        }
        EXPECT_TRUE(mstfixture::mstFixtureMatchesSource(source, dir, &why)) << why;
    }
}

TEST(DemoData, EveryRegisteredTableHasADemoFile) {
    DataMstManager::shared()->entryMstDataLoader();
    const auto versions = demoMasterVersions();
    const auto names = DataMstManager::shared()->getRegisteredNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const std::string fileId = DataMstManager::shared()->findMstDataLoader(name)->getMstFileName();
        auto it = versions.find(fileId);
        ASSERT_NE(it, versions.end()) << name << " (" << fileId << ") has no source in demo/resource/mst";
        EXPECT_GT(it->second, 0) << name << ": a version 0 table is never downloaded";
    }
}

TEST(DemoData, TheInitialisationListsEveryRegisteredTable) {
    const std::string path = demoDir("replies/initialize.src.json");
    const picojson::value expected = initializeSource();
    if (rewriting()) {
        std::ofstream(path, std::ios::binary) << expected.serialize(true);
    }
    picojson::value stored;
    ASSERT_EQ(picojson::parse(stored, readText(path)), "") << path;
    EXPECT_EQ(stored.get("body").serialize(), expected.get("body").serialize())
        << "the version list differs from the registered tables; rewrite with TV2_WRITE_FIXTURES=1";
}

TEST(DemoData, EveryReplySaysWhatItsSourceSays) {
    const auto sources = gameserver::listFixtureSources(demoDir("replies"));
    ASSERT_EQ(sources.size(), 3u) << "initialisation, user info and notice refresh";
    for (const std::string& source : sources) {
        const std::string reply = gameserver::replyPathFor(source);
        std::string why;
        if (rewriting()) {
            ASSERT_TRUE(gameserver::writeFixtureFile(source, reply, &why)) << why;
        }
        EXPECT_TRUE(gameserver::fixtureMatchesSource(source, reply, &why)) << why;
    }
}

// The host serves the directories as they are: one reply per request id, and
// every demo file at its path under the resource base.
TEST(DemoData, TheServersAnswerFromTheDemoDirectories) {
    gameserver::GameServer game;
    std::string why;
    EXPECT_EQ(game.replyFromDirectory(demoDir("replies"), &why), 3) << why;
    tv2test::LoopbackResourceServer resources;
    EXPECT_GT(resources.addDirectory(demoDir("resource")), 100);
    ASSERT_TRUE(resources.start());
    httplib::Client client(resources.url(""));
    auto res = client.Get("/resource/demo_welcome.txt");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, readText(demoDir("resource/resource/demo_welcome.txt")));
}

TEST(DemoData, AReplyDirectoryWithASourceWithoutItsReplyRegistersNothing) {
    tv2test::ScopedTempDir dir;
    std::ofstream(dir.file("a.src.json")) << R"({"request":"MfZyu1q9","body":{}})";
    gameserver::GameServer game;
    std::string why;
    EXPECT_EQ(game.replyFromDirectory(dir.path(), &why), -1);
    EXPECT_NE(why.find("a.reply"), std::string::npos) << why;
    std::ofstream(dir.file("a.reply")) << "{}";
    std::ofstream(dir.file("b.src.json")) << R"({"body":{}})";
    EXPECT_EQ(game.replyFromDirectory(dir.path(), &why), -1);
    EXPECT_NE(why.find("request"), std::string::npos) << why;
    EXPECT_EQ(game.replyFromDirectory(dir.path() + "/missing", &why), -1);
}

}  // namespace
