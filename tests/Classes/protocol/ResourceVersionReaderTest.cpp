#include <gtest/gtest.h>

#include <string>

#include "ProtocolFixture.h"
#include "master/ResourceVersionMstList.h"
#include "protocol/response/VersionResponses.h"

namespace {

// Replies with the resource version group "Sd40Qf1K" through the parser.
class ResourceVersionReader : public ReplyFixtureTest {
protected:
    static void empty() {
        versions()->removeAllObjects();
        engine::AutoreleasePool::getInstance()->clear();
    }
    static ResourceVersionMstList* versions() { return ResourceVersionMstList::shared(); }
    static void hold(int id) { versions()->addObject(new ResourceVersionMst(id, 1, "old", 1)); }
};

TEST_F(ResourceVersionReader, AGroupReplacesWhatTheListHeld) {
    hold(900);
    hold(901);
    hold(902);
    ASSERT_TRUE(parse("resource_versions"));
    ASSERT_EQ(versions()->getCount(), 2);
    const ResourceVersionMst* first = versions()->getObjectAtIndex(0);
    EXPECT_EQ(first->getResourceId(), 101);
    EXPECT_EQ(first->getVersion(), 4);
    EXPECT_EQ(first->getMD5(), "");  // "null"
    EXPECT_EQ(first->getFileSize(), 2048);
    const ResourceVersionMst* second = versions()->getObjectAtIndex(1);
    EXPECT_EQ(second->getResourceId(), 104);
    EXPECT_EQ(second->getVersion(), 9);
    EXPECT_EQ(second->getMD5(), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(second->getFileSize(), 77);
    EXPECT_EQ(versions()->getObjectAtResourceID(900), nullptr);
}

TEST_F(ResourceVersionReader, AGroupWithoutRecordsLeavesTheList) {
    hold(900);
    ASSERT_TRUE(parse("resource_versions_none"));
    ASSERT_EQ(versions()->getCount(), 1);
    EXPECT_EQ(versions()->getObjectAtIndex(0)->getResourceId(), 900);
}

TEST_F(ResourceVersionReader, OnlyTheExactTextNullIsEmpty) {
    const std::pair<const char*, const char*> cases[] = {
        {"\"null\"", ""}, {"null", ""}, {"\"NULL\"", "NULL"}, {"\"nullx\"", "nullx"}, {"\"\"", ""}};
    for (const auto& [json, md5] : cases) {
        ResourceVersionMstResponse reader;
        picojson::value group;
        ASSERT_TRUE(picojson::parse(group, std::string("[{\"02eYbcSD\":1,\"jb0WsR6n\":") + json + "}]").empty());
        EXPECT_TRUE(reader.parse(group));
        ASSERT_EQ(versions()->getCount(), 1) << json;
        EXPECT_EQ(versions()->getObjectAtIndex(0)->getMD5(), md5) << json;
    }
}

}  // namespace
