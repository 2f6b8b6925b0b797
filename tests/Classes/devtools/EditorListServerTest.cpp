// The editor lists against the loopback server: each server-fed list asks
// for every row of its kind, and the reply's rows replace the master's
// before the list is built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "GLTestContext.h"
#include "devtools/EditorEffectListScene.h"
#include "devtools/EditorUnitListScene.h"
#include "master/EffectMst.h"
#include "master/MonsterMst.h"
#include "master/UnitMst.h"

namespace {

// Shows a real list scene, pumps frames until it has initialized, and then compares two things:
// the request recorded by the loopback server and the rows the list displays. The reply is
// registered in SetUp(), before a list exists, because showing the list is what sends the request.
// One parameterized test covers effects, units and monsters, each case bringing its own scene
// factory, target type and expected rows.
const char* const kEditorRequest = "xc2FQ7CK";

class EditorListServerTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        TV2_REQUIRE_GL();
        server.replyWithFixture(kEditorRequest, "protocol/editor_lists.reply");
        // Effect 7 and unit 20 carry the ids of the expected rows but not their names. A list
        // built from these records would read "7 spark" instead of "7 spark (editing) *", so the
        // test can tell that the reply's rows took their place.
        auto* effect = new EffectMst();
        effect->setEffectID(7);
        effect->setName("spark");
        EffectMstList::shared()->storeRecord(effect);
        auto* unit = new UnitMst();
        unit->setUnitID(20);
        unit->setUnitName("Rina");
        UnitMstList::shared()->addObject(unit);
    }
    void TearDown() override {
        // The list is let go before the master records it was built from are removed.
        list.reset();
        EffectMstList::shared()->removeAllRecords();
        UnitMstList::shared()->removeAllRecords();
        MonsterMstList::shared()->removeAllRecords();
        SceneServerFixture::TearDown();
    }
    // The " *" is added here for an edit state of 1 and is not part of the item's name.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (const ListItem* item : list->getShownItems())
            out.push_back(item->getItemName() + (item->getEditState() == 1 ? " *" : ""));
        return out;
    }
    engine::RefPtr<EditorBaseListScene> list;
};

struct ServerCase {
    const char* what;
    // A plain function pointer: the captureless lambdas below convert to it, and their casts give
    // them the common return type.
    EditorBaseListScene* (*make)();
    int target;
    std::vector<std::string> rows;
};

class EditorListServerKindTest : public EditorListServerTest, public ::testing::WithParamInterface<ServerCase> {};

TEST_P(EditorListServerKindTest, TheRequestGoesOutAndItsRowsAreListed) {
    const ServerCase& c = GetParam();
    list = c.make();
    show(list.get());
    ASSERT_TRUE(pumpUntil([&] { return list->isInitialized(); })) << c.what;
    std::vector<std::string> sent;
    for (const auto& request : server.received()) {
        // Requests with other ids may be recorded too and do not count here.
        if (request.requestId != kEditorRequest) continue;
        const auto group = request.group("pStJq96y");
        ASSERT_EQ(group.size(), 1u);
        const auto value = [&](const char* key) {
            const auto found = group[0].find(key);
            // A key that was not sent becomes "-", which keeps it distinct from a key sent with an
            // empty value.
            return found == group[0].end() ? std::string("-") : found->second.to_str();
        };
        sent.push_back(value("6yHMXYv1") + ":" + value("29MgiJIQ") + ":" + value("TdDHf59J"));
    }
    // Getting type 1, the list's kind, and no target id (an empty value goes unsent).
    EXPECT_EQ(sent, std::vector<std::string>{"1:" + std::to_string(c.target) + ":-"}) << c.what;
    EXPECT_EQ(rows(), c.rows) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EditorListServerKindTest,
    ::testing::Values(
        ServerCase{"effects", [] { return static_cast<EditorBaseListScene*>(new EditorEffectListScene()); }, 1,
                   {"7 spark (editing) *"}},
        ServerCase{"units", [] { return static_cast<EditorBaseListScene*>(new EditorUnitListScene()); }, 3,
                   {"20 Rina (editing) *"}},
        ServerCase{"monsters", [] { return static_cast<EditorBaseListScene*>(new EditorMonsterListScene()); }, 4,
                   {"41 Imp (editing) *"}}));

}  // namespace
