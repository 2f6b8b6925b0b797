#include <gtest/gtest.h>
#include <picojson.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "Cri/CpkManifest.h"
#include "ImageFixtures.h"
#include "LoopbackResourceServer.h"
#include "TempDir.h"
#include "fixtures/MstFixtureWriter.h"
#include "gameserver/FixtureWriter.h"
#include "gameserver/GameServer.h"
#include "lib/cri/CriFileSystem.h"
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

// The bytes of one picture of images.src.txt: a vertical gradient.
std::vector<uint8_t> pictureBytes(const std::string& path, int w, int h, const int top[3], const int bottom[3]) {
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < 3; ++c) {
                rgb[(static_cast<size_t>(y) * w + x) * 3 + c] =
                    static_cast<uint8_t>(top[c] + (bottom[c] - top[c]) * y / (h > 1 ? h - 1 : 1));
            }
        }
    }
    const bool png = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
    return png ? tv2test::encodePNG(w, h, 3, rgb) : tv2test::encodeJPEG(w, h, rgb, 90);
}

bool packArchive(const std::string& manifest, const std::string& out, std::string* why) {
    return cri::packManifest(manifest, out, [](uint8_t* data, size_t size, const std::string& name) {
        scrambleBuffer(data, static_cast<int64_t>(size), name);
    }, why);
}

// The base archives of the default run: the pictures are written from their
// descriptions, then each manifest is packed; both compared byte for byte.
TEST(DemoData, TheBaseArchivesSayWhatTheirSourcesSay) {
    const std::string base = demoDir("base");
    std::istringstream lines(readText(base + "/images.src.txt"));
    std::string line;
    int pictures = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string path;
        int w = 0, h = 0, top[3], bottom[3];
        fields >> path >> w >> h >> top[0] >> top[1] >> top[2] >> bottom[0] >> bottom[1] >> bottom[2];
        ASSERT_FALSE(fields.fail()) << line;
        const std::vector<uint8_t> bytes = pictureBytes(path, w, h, top, bottom);
        const std::string file = base + "/src/" + path;
        if (rewriting()) {
            ASSERT_TRUE(tv2test::writeFile(file, bytes)) << file;
        }
        EXPECT_EQ(readText(file), std::string(bytes.begin(), bytes.end())) << file << " differs from its description";
        ++pictures;
    }
    EXPECT_EQ(pictures, 4);
    tv2test::ScopedTempDir dir;
    for (const char* name : {"common", "layout"}) {
        const std::string manifest = base + "/" + name + ".manifest";
        const std::string archive = base + "/" + name + ".cpk";
        std::string why;
        if (rewriting()) {
            ASSERT_TRUE(packArchive(manifest, archive, &why)) << why;
        }
        ASSERT_TRUE(packArchive(manifest, dir.file("packed.cpk"), &why)) << why;
        EXPECT_EQ(readText(archive), readText(dir.file("packed.cpk"))) << archive << " differs from its manifest";
    }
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
