// The effect play scenes against the loopback server: the list pushes the
// play scene, which asks for its one item; "更新" and "再取得" reopen it
// with a new request, "戻る" leaves its layers empty and the list shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "GLTestContext.h"
#include "devtools/EditorEffectListScene.h"
#include "devtools/EditorEffectPlayScene.h"
#include "master/EffectMst.h"
#include "scene/SceneManager.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"

namespace {

// Goes through the real path from list to play scene: openItem() shows a list, waits for it,
// selects an id and waits until an initialized play scene is running. The requests the server
// recorded are turned into short strings, so a list's ask such as "1:1:-" can be told from an
// item's, "2:1:7". Scenes are replaced while frames are pumped, so a pointer taken from play() is
// good only until the next switch, and the tests fetch it again afterwards.
const char* const kEditorRequest = "xc2FQ7CK";

// Effect 7 and group 8, as the server keeps them.
const char* const kReply = R"({"request": "xc2FQ7CK", "header": {"e2LPRjc8": "editor-item"},
 "body": {"L5j19iny": [{"1TED5ZSi": "7", "CJpkT40r": "spark", "jeR2rN3V": "2", "1NijIP2a": "100",
                        "Heg8ZDQ7": "spark.vfxb,1", "xW6TKu9G": "", "P_EDIT_STATUS": "1"}],
          "9KUSHf4s": [{"0UwMg18F": "8", "5qBCQ1PJ": "storm", "eyUo6a8c": "0:7:100:1:1:4:0:0,0:7:100:3:1:4:0:0",
                        "xW6TKu9G": "", "9ZJBRXT6": "", "P_EDIT_STATUS": "1"}]}})";

class EditorPlaySceneServerTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        TV2_REQUIRE_GL();
        // One reply serves the list's request and the item's alike, for effects and for groups.
        server.reply(kEditorRequest, replyOf(kReply));
    }
    void TearDown() override {
        // The list is released before the masters its rows were read from.
        list.reset();
        EffectMstList::shared()->removeAllRecords();
        EffectGroupMstList::shared()->removeAllRecords();
        SceneServerFixture::TearDown();
    }
    // The editor requests sent: "getting type:target type:target id".
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const auto& request : server.received()) {
            if (request.requestId != kEditorRequest) continue;
            const auto group = request.group("pStJq96y");
            // Skipped without a failure, because ASSERT macros cannot be used in a function that
            // returns a value. A request left out here shows up as a wrong count in the tests.
            if (group.size() != 1) continue;
            const auto value = [&](const char* key) {
                const auto found = group[0].find(key);
                return found == group[0].end() ? std::string("-") : found->second.to_str();
            };
            out.push_back(value("6yHMXYv1") + ":" + value("29MgiJIQ") + ":" + value("TdDHf59J"));
        }
        return out;
    }
    // Null while another kind of scene is running, such as the list itself, so the waiting
    // conditions test play() before they use it.
    EditorBasePlayScene* play() const { return dynamic_cast<EditorBasePlayScene*>(director()->getRunningScene()); }
    // The list runs, the item chosen, its play scene built.
    template <class List>
    bool openItem(const std::string& id) {
        list = new List();
        show(list.get());
        // Selecting needs a finished list; a timeout here ends the helper early, and the caller's
        // ASSERT reports it.
        if (!pumpUntil([&] { return list->isInitialized(); })) return false;
        list->onSelectItem(id);
        return pumpUntil([&] { return play() && play()->isInitialized(); });
    }
    // Adds up the children of the layers from first to last, both included. An id without a layer
    // adds nothing.
    static size_t children(int first, int last) {
        size_t count = 0;
        for (int id = first; id <= last; ++id)
            if (GameLayer* layer = LayerManager::getInstance()->get(id)) count += layer->getChildrenCount();
        return count;
    }
    engine::RefPtr<EditorBaseListScene> list;
};

struct KindCase {
    const char* what;
    bool group;
    const char* id;
    int target;
};

class EditorPlaySceneKindTest : public EditorPlaySceneServerTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EditorPlaySceneKindTest, TheListPushesItsPlaySceneWhichAsksForTheOneItem) {
    const KindCase& c = GetParam();
    // The list class is a template argument and must be known at compile time, so the case's flag
    // picks between two instantiations.
    const bool opened = c.group ? openItem<EditorEffectGroupListScene>(c.id) : openItem<EditorEffectListScene>(c.id);
    ASSERT_TRUE(opened) << c.what;
    EditorBasePlayScene* scene = play();
    // Checked in both directions: an effect must not open the group's play scene either.
    EXPECT_EQ(c.group, dynamic_cast<EditorEffectGroupPlayScene*>(scene) != nullptr) << c.what;
    EXPECT_EQ(scene->getList(), list.get());
    EXPECT_EQ(scene->getItemId(), c.id);
    EXPECT_FALSE(scene->getReloadFileFlg());
    const std::string listAsk = "1:" + std::to_string(c.target) + ":-";
    const std::string itemAsk = "2:" + std::to_string(c.target) + ":" + c.id;
    // Order and number both count. For the group case this is "1:2:-" from the list, then "2:2:8"
    // from the play scene.
    EXPECT_EQ(sent(), (std::vector<std::string>{listAsk, itemAsk})) << c.what;
    EXPECT_TRUE(LayerManager::getInstance()->get(61)->isVisible());
    EXPECT_GT(children(62, 62), 0u) << "the buttons' labels";
}

INSTANTIATE_TEST_SUITE_P(Kinds, EditorPlaySceneKindTest,
                         ::testing::Values(KindCase{"effect", false, "7", 1}, KindCase{"group", true, "8", 2}));

TEST_F(EditorPlaySceneServerTest, UpdateAndReloadEachReopenTheItemWithANewRequest) {
    ASSERT_TRUE(openItem<EditorEffectListScene>("7"));
    struct Step {
        bool reload;
    } steps[] = {{false}, {true}};
    // Starts at 2, the list's request and the first play scene's.
    size_t asked = sent().size();
    for (const Step& step : steps) {
        // Not to be used after the call below, which leads to this scene being popped.
        auto* before = static_cast<EditorBaseEffectPlayScene*>(play());
        if (step.reload)
            before->reloadFiles();
        else
            before->updateMsts();
        // The old scene is popped before the list pushes the new one, and
        // only the new one asks: a play scene running after that request is
        // the new one (the old one's address may well be the new one's).
        ASSERT_TRUE(pumpUntil([&] { return sent().size() > asked && play() && play()->isInitialized(); }))
            << (step.reload ? "reload" : "update");
        EXPECT_EQ(play()->getItemId(), "7");
        EXPECT_EQ(play()->getReloadFileFlg(), step.reload);
        // Exactly one more request: a second one would mean that the item was reopened twice.
        ASSERT_EQ(sent().size(), asked + 1);
        EXPECT_EQ(sent().back(), "2:1:7");
        // Moves the baseline on, so the next step waits for its own request and is not satisfied
        // by this one.
        asked = sent().size();
        // The list must have used up its note to reopen, or the next return to it would push the
        // scene again.
        EXPECT_FALSE(list->isReplayPending());
    }
}

TEST_F(EditorPlaySceneServerTest, BackLeavesTheLayersEmptyAndTheListShown) {
    ASSERT_TRUE(openItem<EditorEffectListScene>("7"));
    // Shows that the layers held something beforehand, without which the zero below would prove
    // nothing.
    ASSERT_GT(children(61, 65), 0u);
    play()->popScene();
    // The list can already be the running scene while the switch is still going on, so both
    // conditions are awaited.
    ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == list.get() && !SceneManager::getInstance()->isSwitching(); }));
    stepFrames(3);
    EXPECT_EQ(children(61, 65), 0u);
    EXPECT_TRUE(LayerManager::getInstance()->get(EditorBaseListScene::ROW_LAYER)->isVisible());
    EXPECT_EQ(sent().size(), 2u) << "no reopening";
}

}  // namespace
