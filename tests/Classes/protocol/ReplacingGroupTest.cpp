// Readers that replace their store with a group: the store empties at the
// first member the group delivers, even when the first records are "{}"; a
// group that delivers no member at all changes nothing.
#include <gtest/gtest.h>

#include <picojson.h>

#include <string>

#include "ProtocolFixture.h"
#include "base/JsonParse.h"
#include "master/ResourceVersionMstList.h"
#include "player/UserUnitEquipInfo.h"
#include "protocol/response/UnitResponses.h"
#include "protocol/response/VersionResponses.h"

namespace {

class ReplacingGroup : public ProtocolFixture {
protected:
    // Both lists are shared singletons, so they are emptied here, before the base fixture's own
    // teardown, to keep this test's records out of later ones.
    void TearDown() override {
        ResourceVersionMstList::shared()->removeAllObjects();
        UserUnitEquipInfoList::shared()->removeAllObjects();
        ProtocolFixture::TearDown();
    }
    // The parser returns an error text that is empty on success. The check is an EXPECT because a
    // fatal ASSERT cannot be used in a function that returns a value.
    static picojson::value json(const std::string& text) {
        picojson::value v;
        EXPECT_TRUE(engine::parseJson(v, text).empty()) << text;
        return v;
    }
    // The group's shape, with "R" standing for one record of the reader.
    static std::string group(std::string shape, const std::string& record) {
        // Copies the shape character by character and swaps a capital R for the whole record, so
        // "[{},R]" with {"a":"1"} gives [{},{"a":"1"}]. A shape must not use that letter for
        // anything else.
        std::string out;
        for (char c : shape) out += c == 'R' ? record : std::string(1, c);
        return out;
    }
};

struct Case {
    const char* shape;
    bool replaces;
};

const Case kCases[] = {
    {"[R]", true},
    {"[{},R]", true},
    {"[{},{},R]", true},
    {"[{},{}]", false},
    {"[]", false},
};

TEST_F(ReplacingGroup, TheEquipmentStoreEmptiesAtTheFirstMemberDelivered) {
    for (const Case& c : kCases) {
        UserUnitEquipInfoList::shared()->removeAllObjects();
        auto* old = new UserUnitEquipInfo();
        old->setUserUnitID("old");
        old->setFunctionType(1);
        UserUnitEquipInfoList::shared()->addObjectInfo(old);
        engine::RefPtr<UserUnitEquipInfoResponse> reader(new UserUnitEquipInfoResponse());
        // The RefPtr holds its own reference, so this gives up only the one from new, and the
        // reader lives until the end of the pass.
        reader->release();
        ASSERT_TRUE(reader->parse(json(group(c.shape, R"({"31YmCVJS":"1","edy7fq3L":"new","nf4pU1sQ":"5"})")))) << c.shape;
        EXPECT_EQ(UserUnitEquipInfoList::shared()->existUserUnitID("old"), !c.replaces) << c.shape;
        EXPECT_EQ(UserUnitEquipInfoList::shared()->existUserUnitID("new"), c.replaces) << c.shape;
    }
}

TEST_F(ReplacingGroup, TheResourceVersionsEmptyAtTheFirstMemberDelivered) {
    for (const Case& c : kCases) {
        ResourceVersionMstList::shared()->removeAllObjects();
        ResourceVersionMstList::shared()->addObject(new ResourceVersionMst(900, 1, "old", 1));
        engine::RefPtr<ResourceVersionMstResponse> reader(new ResourceVersionMstResponse());
        reader->release();
        ASSERT_TRUE(reader->parse(json(group(c.shape, R"({"02eYbcSD":"101","d2RFtP8T":"4"})")))) << c.shape;
        EXPECT_EQ(ResourceVersionMstList::shared()->getObjectAtResourceID(900) != nullptr, !c.replaces) << c.shape;
        EXPECT_EQ(ResourceVersionMstList::shared()->getObjectAtResourceID(101) != nullptr, c.replaces) << c.shape;
        // The count is one either way: record 900 alone when nothing was delivered, or record 101
        // alone after the replacement. A count of two would mean the new record was added beside
        // the old.
        EXPECT_EQ(ResourceVersionMstList::shared()->getCount(), 1) << c.shape;
    }
}

}  // namespace
