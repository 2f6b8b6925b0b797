// The battle item deck editor: the grid of carriable consumables under the
// five deck pages, putting, replacing, removing and resetting, the page
// swipe storing the active deck, the long touches, the name dialog and the
// one queued item edit request; and a deck page drawn lowered.
#include <gtest/gtest.h>

#include <picojson.h>

#include <string>
#include <vector>

#include "ItemListFixture.h"
#include "common/CommonUtils.h"
#include "core/TouchInput.h"
#include "item/ItemDeckNameEditScene.h"
#include "item/ItemEditScroll.h"
#include "item/ItemEditTopScene.h"
#include "master/AreaMst.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "player/UserActualInfo.h"
#include "player/UserCarryItemInfo.h"
#include "protocol/BaseRequest.h"
#include "protocol/request/ArmsItemRequests.h"
#include "scene/NoticeScene.h"
#include "scene/PartyNameEditBaseScene.h"
#include "scene/StepScene.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/BitmapLabelEx.h"
#include "ui/CEditBox.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/ScrlObjectList.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

// The queue helpers below compare this id with that of the queued requests, so requests of another
// kind do not disturb the counts.
constexpr const char* kRequestId = "ruoB7bD8";

// The deck area from y 180, the five slots 100 wide on a 120 pitch at y 300,
// the grid's first cell at (20, 510).
std::vector<std::string> editLayout() {
    // Rows run x, y, width, height, a further number and the node's name. The deck area is 640
    // wide, the same as one page, which is why the swipe test scrolls to deck 3 with 3 * 640.
    return {"0,180,640,300,0,item_area", "20,500,600,480,0,clip_area", "20,500,600,480,0,scroll_area",
            "610,500,10,480,0,scroll_bar", "20,510,100,100,0,item_thum"};
}
std::vector<std::string> partsLayout() {
    // Several tests touch these boxes by raw coordinates: (410, 200) lies inside "wing_point",
    // which spans x 400 to 440 and y 190 to 230. Move a box here and the taps and expected
    // positions in the tests have to follow.
    std::vector<std::string> lines = {"20,190,600,40,0,item_frame_top", "40,195,300,30,16,item_name",
                                      "400,190,40,40,0,wing_point",     "240,240,20,20,0,select_icon1",
                                      "270,240,20,20,0,select_icon2",   "10,270,620,200,0,item_frame_under",
                                      "60,275,20,20,0,choice_anchor"};
    // Slot j starts at x 20 + 120 * j, so slot 4 covers 500 to 600 and still fits in the 640 wide
    // page.
    for (int j = 0; j < 5; ++j) lines.push_back(std::to_string(20 + 120 * j) + ",300,100,100,0,item_thum" + std::to_string(j));
    return lines;
}
std::vector<std::string> nameEditLayout() {
    return {"60,300,520,300,0,party_name_edit_window", "90,330,460,40,28,edit_text", "90,400,460,60,0,edit_area",
            "80,500,200,80,0,ok_btn", "360,500,200,80,0,back_btn"};
}

// Half a slot's size is added to its corner: 20 + 50 across and 300 + 50 down. Slot 2 gives (310,
// 350).
Vec2 slotCentre(int slot) { return Vec2(70 + 120 * slot, 350); }

class ItemEditTest : public itemtest::ItemListFixture {
protected:
    // These numbers must equal the ids in the cue sheet text that SetUp() writes. The probe cue is
    // kept for sounds(), so its playbacks can mark where a stretch of sound starts and stops.
    static constexpr CriAtomExCueId kOkCue = 2, kCancelCue = 3, kReelCue = 4, kProbeCue = 9;

    // Brings up the base world first, then binds the layouts and texts, writes the sound files,
    // starts the player and registers the frames. All of this must be done before open() builds
    // the scene, which draws on them.
    void SetUp() override {
        itemtest::ItemListFixture::SetUp();
        // A skip or fatal failure in the base SetUp() only returns from that function. Without
        // this check the setup would go on with a half-built world.
        if (IsSkipped() || HasFatalFailure()) return;
        TV2_REQUIRE_GL();
        world.pack("itemedit.cpk", {{ItemEditTopScene::LAYOUT, unittest::joinLines(editLayout()), "", ""},
                                    {ItemEditTopScene::PARTS_LAYOUT, unittest::joinLines(partsLayout()), "", ""},
                                    {PartyNameEditBaseScene::LAYOUT, unittest::joinLines(nameEditLayout()), "", ""}});
        FileManager::shared()->bindCpkAndWait("itemedit.cpk");
        // The name dialog test compares the message and the empty-name notice with these texts
        // word for word.
        TextManager::shared()->addLines({"ITEM_EDIT_TITLE,Item decks", "ITEM_DECK_EDIT_TITLE,Deck name",
                                         "ITEM_DECK_EDIT_MESSAGE,Name the deck",
                                         "ITEM_DECK_EDIT_EMPTY_DIALOG,Enter a deck name"});
        // The same rows go to the built-in sheet and to the common sheet, so a cue has the same id
        // whichever sheet it is played from. Row 4 is the one the tests know as kReelCue.
        const std::string cues = "TV2ACB 1\n2,ok,60000\n3,cancel,60000\n4,slide,60000\n9,probe,60000\n";
        ASSERT_TRUE(tv2test::writeFile(world.resource("tv2_sound.acf"), "TV2ACF 1\n"));
        ASSERT_TRUE(tv2test::writeFile(world.resource(AdxSoundPlayer::kBuiltInSheet), cues));
        ASSERT_TRUE(tv2test::writeFile(CommonUtils::getLocalPath(AdxSoundPlayer::kCommonSheet), cues));
        criAtomEx_Initialize(nullptr);
        // Set right after the sound library starts, so a setup that was skipped or failed earlier
        // leaves it false and TearDown() does not finalize a library this test never started.
        soundOn = true;
        AdxSoundPlayer::shared()->createPlayer();
        world.step(0);
        // This first probe gives sounds() its lower bound; playbacks started from here on are the
        // ones it can report.
        lastProbe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        itemFrames();
        addFrames({ItemEditScroll::SET_FRAME, ItemEditScroll::FREE_FRAME, "partyname_plate.png", "feather_pen.png",
                   "positionmark_on.png", "positionmark_off.png", "arrow_l.png", "arrow_r.png",
                   "anchor_arrow_length.png", "btn_square_middle1.png", "btn_square_middle2.png",
                   "btn_square_sub_label_remove.png", "btn_square_sub_label_reset.png", "btn_middle_label_ok.png",
                   "btn_middle_label_return.png", "frame_grayout.png"});
        // The deck and active deck lists are shared singletons that outlive a test, so they are
        // emptied here as well as in TearDown().
        clearDecks();
    }
    // The fixture's reference to the editor goes first, then the shared decks, then the world. The
    // sound library is shut down last, because the base teardown still runs while it is up.
    void TearDown() override {
        editor.reset();
        clearDecks();
        const bool sound = soundOn;
        itemtest::ItemListFixture::TearDown();
        if (sound) criAtomEx_Finalize();
    }
    // Besides emptying both lists this puts the player back on function type 1, which
    // ItemEditSideTest changes to 2 in one of its cases.
    static void clearDecks() {
        UserCarryItemInfoList::shared()->removeAllObjects();
        UserActualInfoList::shared()->removeAllObjects();
        UserState::shared()->setFunctionType(1);
    }

    // The cues played since the last call, in order.
    std::vector<int> sounds() {
        // Playback ids are taken to rise by one with each sound started, so the ids strictly
        // between two probes are the sounds in between. With the last probe at 10 and one OK sound
        // at 11, this probe is 12 and the loop looks at 11 alone. An id that yields a negative cue
        // is left out.
        const CriAtomExPlaybackId probe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        std::vector<int> out;
        for (CriAtomExPlaybackId id = lastProbe + 1; id < probe; ++id) {
            const int cue = criAtomExPlayback_GetCueId(id);
            if (cue >= 0) out.push_back(cue);
        }
        // The new probe becomes the next lower bound, so a sound is reported once. Tests also call
        // sounds() and ignore the result, just to drop what was played so far.
        lastProbe = probe;
        return out;
    }

    // A consumable with its carry limit.
    static void consumable(int id, int limit, int rare = 1) {
        ItemMst* row = itemRow(id, ItemMst::KIND_CONSUMABLE, rare, 99, id);
        // The limit is written as text after "0:", so a limit of 5 becomes "0:5". Tests that put
        // the item then expect the slot to show at most that number.
        row->setCarryFrameLimit("0:" + std::to_string(limit));
    }
    // Adds one deck to the shared list. Deck numbers count from 0 but names from 1, so deck 3 is
    // called "Deck 4". It does not look for a deck already holding that number; tests that swap
    // one in remove the earlier deck themselves.
    static UserCarryItemInfo* deck(int deckNo, const std::string& slots, int functionType = 1) {
        auto* d = new UserCarryItemInfo();
        d->setFunctionType(functionType);
        d->setDeckNo(deckNo);
        d->setDeckName("Deck " + std::to_string(deckNo + 1));
        d->setItemInfo(slots);
        UserCarryItemInfoList::shared()->addObject(d);
        return d;
    }
    // Decks 0 to 4 of function type 1; the first gets the given slots and the other four stay
    // empty.
    static void fiveDecks(const std::string& first) {
        deck(0, first);
        for (int d = 1; d < 5; ++d) deck(d, "");
    }
    // The function type goes in twice, as the record's deck kind and as the key under which the
    // list files it.
    static void activeDeck(int deckNo, int functionType = 1) {
        auto* record = new UserActualInfo();
        record->setDeckKind(functionType);
        record->setActiveItemDeckNum(deckNo);
        UserActualInfoList::shared()->addObject(functionType, record);
    }
    // 101 held 7 times (limit 5), 102 held 4 (limit 3), 103 held 2 (limit
    // 0), 104 held only by the other summoner, 105 held 0 times.
    static void usualItems() {
        // With these numbers a put of 101 carries 5 and leaves 7 - 5 = 2 in the grid, and a put of
        // 102 carries 3 and leaves 4 - 3 = 1. Many expected counts below rest on this, so changing
        // a stack or a limit here changes them too.
        consumable(101, 5);
        consumable(102, 3);
        consumable(103, 0);
        consumable(104, 5);
        consumable(105, 5);
        stack(20, 101, 7, 99);
        stack(20, 102, 4, 99);
        stack(20, 103, 2, 99);
        stack(20, 104, 3, 99, 2);
        stack(20, 105, 0, 99);
    }

    // Runs a new editor until it accepts touches and its slide-in is over, then drops the sounds
    // of the opening. Items, decks and the active deck have to be in place before the call. The
    // wait uses EXPECT because ASSERT cannot be used in a function that returns a value.
    ItemEditTopScene* open() {
        editor = RefPtr<ItemEditTopScene>(new ItemEditTopScene());
        run(editor.get());
        EXPECT_TRUE(stepUntil([&] { return editor->checkTouchEnable() && !editor->isSlideLayer(); }));
        stepFrames(3);
        sounds();
        return editor.get();
    }
    // Item ids in grid order. The remove entry appears as -1 at index 0, which is why tests touch
    // index 0 to remove.
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const UserItemInfoByFrame* e : editor->getEntries()) out.push_back(e->getItemId());
        return out;
    }
    // The position touchItemThum() takes, counted with the remove entry: with the usual items 101
    // is at 1 and 102 at 2. An item that is not listed gives -1.
    int indexOf(int itemId) const {
        const std::vector<int> all = ids();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == itemId) return static_cast<int>(i);
        return -1;
    }
    UserItemInfoByFrame* entry(int itemId) const { return editor->getDispFrameItem(itemId); }
    // Returns -1 for an item the grid does not list, which keeps it apart from a listed item whose
    // count has gone down to 0.
    int count(int itemId) const {
        const UserItemInfoByFrame* e = entry(itemId);
        return e ? e->getCount() : -1;
    }
    // Reads the text actually drawn in the cell, while count() reads the entry's data. Tests check
    // both, so an edit that changes the number without redrawing the cell is caught.
    std::string gridLabel(int itemId) const {
        BitmapLabelEx* label = editor->getUICacheList()->getBitmapLabelEx(ItemListBaseScene::getCacheKey(entry(itemId)), "num");
        return label ? label->getString() : std::string("(none)");
    }
    bool greyed(int itemId) const {
        GameSprite* mask = editor->getCacheSprite(ItemListBaseScene::getCacheKey(entry(itemId)), "mask");
        return mask && mask->isVisible();
    }
    // A missing page and a slot without a count label both read "(none)". Tests that need the page
    // to exist check getPage() separately.
    std::string slotLabel(int deckNo, int slot) const {
        ItemEditScroll* page = editor->getPage(deckNo);
        BitmapLabelEx* label = page ? page->getCountLabel(slot) : nullptr;
        return label ? label->getString() : std::string("(none)");
    }
    std::string deckText(int deckNo, int functionType = 1) const {
        const UserCarryItemInfo* d = UserCarryItemInfoList::shared()->getObjectAtDeckNo(functionType, deckNo);
        return d ? d->getItemInfo() : std::string("(none)");
    }
    // Counts the item edit requests in the shared queue. Edits are meant to share one request, so
    // 1 after several edits shows they were merged, and 0 shows that nothing was queued.
    static int queued() {
        int n = 0;
        ConnectRequestList* queue = ConnectRequestList::shared();
        for (int i = 0; i < queue->getCount(); ++i)
            if (queue->getObject(i)->getRequestID() == kRequestId) ++n;
        return n;
    }
    // The queued request's body as built now, read back as JSON.
    static picojson::object queuedBody() {
        BaseRequest* request = ConnectRequestList::shared()->getObjectRequestID(kRequestId);
        EXPECT_NE(request, nullptr);
        if (!request) return {};
        // The body is built at this call from the current lists, so edits made after the request
        // was queued are in it too.
        request->create();
        picojson::value body;
        const std::string error = picojson::parse(body, request->getPlainBody());
        EXPECT_TRUE(error.empty()) << error;
        return body.is<picojson::object>() ? body.get<picojson::object>() : picojson::object();
    }
    // Gives the array under a tag, or a shared empty one if the tag is absent or holds something
    // else. The reference points into body, so the caller must keep body in a variable while using
    // it.
    static const picojson::array& group(const picojson::object& body, const std::string& tag) {
        static const picojson::array none;
        auto it = body.find(tag);
        return it != body.end() && it->second.is<picojson::array>() ? it->second.get<picojson::array>() : none;
    }
    // Values are compared as text, so a deck number is expected as "0". A missing key and a value
    // that is not a string both give "(none)".
    static std::string field(const picojson::value& node, const std::string& key) {
        if (!node.is<picojson::object>()) return "(none)";
        const picojson::object& o = node.get<picojson::object>();
        auto it = o.find(key);
        return it != o.end() && it->second.is<std::string>() ? it->second.get<std::string>() : std::string("(none)");
    }
    // Press and release come with no frame between them, so the touch cannot grow into a long one.
    static void tap(const Vec2& at) {
        TouchInput::getInstance()->begin(at);
        TouchInput::getInstance()->end(at);
    }
    // Holds the finger down for three frames more than the threshold, so the long touch has fired
    // before the release.
    void longPress(const Vec2& at) {
        TouchInput::getInstance()->begin(at);
        stepFrames(BaseScene::LONG_TOUCH_THRESHOLD + 3);
        TouchInput::getInstance()->end(at);
    }
    // Back, then frames until the editor has left the screen.
    void leave() {
        // Waiting for the editor to stop running matters because a changed active deck is queued
        // on leaving, not when back is pressed.
        EXPECT_TRUE(editor->touchBackPressed());
        ASSERT_TRUE(stepUntil([&] { return !editor->isRunning(); }));
    }
    // Frames until the deck pages stand still and the editor took the page.
    void untilStill() {
        // A page list may have lost its speed and still be snapping to a page, and the editor
        // takes the page over only after that. Checking one of the three alone could read the old
        // deck number.
        ASSERT_TRUE(stepUntil([&] {
            ScrlObjectList* list = editor->getPageList();
            return list->getAccel() == 0 && !list->isSnapping() && !editor->isSwiping();
        }));
    }

    RefPtr<ItemEditTopScene> editor;
    // Tells TearDown() whether the sound library was started, and lastProbe below holds the
    // playback id from which sounds() counts.
    bool soundOn = false;
    CriAtomExPlaybackId lastProbe = 0;
};

// ---------------------------------------------------------------- slots and opening

struct OpeningCase {
    // The deck's slot text, the first empty slot the deck record should report, and the slot the
    // editor should choose. The two numbers differ only for a full deck, where the record reports
    // 5 and the editor falls back to 0.
    const char* slots;
    int blank, chosen;
};
class ItemEditOpeningTest : public ItemEditTest, public ::testing::WithParamInterface<OpeningCase> {};

// Checks the deck record before the editor exists, then the choice and its marker on screen. For
// "0:101,2:105" slot 1 is the first gap, so the marker stands at 60 + 120 = 180.
TEST_P(ItemEditOpeningTest, TheDeckOpensOnItsFirstEmptySlotOrSlotZeroWhenFull) {
    const OpeningCase& c = GetParam();
    usualItems();
    fiveDecks(c.slots);
    EXPECT_EQ(UserCarryItemInfoList::shared()->getObjectAtDeckNo(1, 0)->getBlankDispOrder(), c.blank);
    open();
    EXPECT_EQ(editor->getChosenSlot(), c.chosen);
    ASSERT_NE(editor->getChoiceAnchor(), nullptr);
    EXPECT_TRUE(editor->getChoiceAnchor()->isVisible());
    EXPECT_FLOAT_EQ(editor->getChoiceAnchor()->getPositionUI().x, 60 + 120 * c.chosen);
}

// A gap in the middle, a full deck, an empty deck, and a deck whose slot 0 is free although slot 1
// is used.
INSTANTIATE_TEST_SUITE_P(Decks, ItemEditOpeningTest,
                         ::testing::Values(OpeningCase{"0:101,2:105", 1, 1},
                                           OpeningCase{"0:101,1:102,2:103,3:104,4:105", 5, 0}, OpeningCase{"", 0, 0},
                                           OpeningCase{"1:102", 0, 0}));

// No editor is opened here: the request is put in the queue by hand, so the test covers how the
// shared deck list is turned into a body and nothing of the screen.
TEST_F(ItemEditTest, TheSlotsGoOutAsSlotColonItemPairs) {
    usualItems();
    fiveDecks("0:101,2:105");
    activeDeck(0);
    EXPECT_EQ(deckText(0), "0:101,2:105");
    ConnectRequestList::shared()->addObject(new ItemEditRequest());
    const picojson::object body = queuedBody();
    const picojson::array& decks = group(body, "MhZR75jw");
    ASSERT_EQ(decks.size(), 5u);
    EXPECT_EQ(field(decks[0], "zsiAn9P1"), "0");
    EXPECT_EQ(field(decks[0], "8fjZN6Mx"), "0:101,2:105");
    // The request builder leaves out empty texts: an empty deck sends no slots.
    EXPECT_EQ(field(decks[1], "8fjZN6Mx"), "(none)");
    EXPECT_EQ(field(decks[1], "s35idar9"), "Deck 2");
}

struct SideCase {
    // The player's function type and the item ids expected in the grid for it, led by -1 for the
    // remove entry.
    int functionType;
    std::vector<int> ids;
};
class ItemEditSideTest : public ItemEditTest, public ::testing::WithParamInterface<SideCase> {};

// The other side's item and the stack of none are not listed.
TEST_P(ItemEditSideTest, TheGridListsTheRemoveEntryThenThisSummonersHeldConsumables) {
    const SideCase& c = GetParam();
    usualItems();
    // Must be set before open(), which fixes the side the editor works on. The deck is made for
    // the same side, so the editor has one to show.
    UserState::shared()->setFunctionType(c.functionType);
    deck(0, "", c.functionType);
    open();
    EXPECT_EQ(editor->getFunctionType(), c.functionType);
    EXPECT_EQ(ids(), c.ids);
    EXPECT_NE(editor->getRemoveButton(), nullptr) << "the remove entry is a button in the first cell";
}

// Type 1 lists 103 although its carry limit is 0, since it is held; 105 is held 0 times and is
// missing. Type 2 sees just the one stack given to it, 104.
INSTANTIATE_TEST_SUITE_P(Sides, ItemEditSideTest,
                         ::testing::Values(SideCase{1, {-1, 101, 102, 103}}, SideCase{2, {-1, 104}}));

// ---------------------------------------------------------------- putting

TEST_F(ItemEditTest, AnItemHeldSevenTimesCarriesFiveAndItsEntryShowsTheOtherTwo) {
    // Follows one put through the deck text, the slot's label, the grid entry, the grey mask, the
    // chosen slot and the queue. Of 7 held, 5 go to the slot, so the slot reads X5 and the entry
    // X2.
    usualItems();
    fiveDecks("");
    open();
    EXPECT_EQ(sounds(), std::vector<int>{});
    EXPECT_FALSE(greyed(101));
    EXPECT_TRUE(greyed(103)) << "a carry limit of 0 is always greyed";
    editor->touchItemThum(indexOf(101));
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    EXPECT_EQ(deckText(0), "0:101");
    EXPECT_EQ(slotLabel(0, 0), "X5");
    EXPECT_EQ(count(101), 2);
    EXPECT_EQ(gridLabel(101), "X2");
    EXPECT_TRUE(greyed(101));
    EXPECT_EQ(editor->getChosenSlot(), 1) << "the next empty slot";
    EXPECT_EQ(queued(), 1);

    // Touching it again, or the item that may not be carried, changes nothing.
    ConnectRequestList::shared()->removeAllObjects();
    // Both touches are refused for different reasons: 101 is already in the deck, and 103 has a
    // limit of 0. The queue was emptied just before, so a request from either would show up as 1.
    editor->touchItemThum(indexOf(101));
    editor->touchItemThum(indexOf(103));
    EXPECT_EQ(deckText(0), "0:101");
    EXPECT_EQ(count(101), 2);
    EXPECT_EQ(count(103), 2);
    EXPECT_EQ(editor->getChosenSlot(), 1);
    EXPECT_EQ(queued(), 0);
}

TEST_F(ItemEditTest, TheGridOpensWithTheDecksCarriedCountsTakenOff) {
    usualItems();
    // Counts are taken off on opening, before any touch: 7 - 5 = 2 for 101 and 4 - 3 = 1 for 102.
    // Both are greyed although some are left, because the deck already carries them.
    fiveDecks("0:101,3:102");
    open();
    EXPECT_EQ(count(101), 2);
    EXPECT_EQ(count(102), 1);
    EXPECT_EQ(slotLabel(0, 0), "X5");
    EXPECT_EQ(slotLabel(0, 3), "X3");
    EXPECT_EQ(slotLabel(0, 1), "(none)") << "an empty slot shows no count";
    EXPECT_TRUE(greyed(101));
    EXPECT_TRUE(greyed(102));
}

TEST_F(ItemEditTest, AFullDeckReplacesTheChosenSlotAndGivesItsCountBack) {
    usualItems();
    // Four more items, 3 held with a limit of 3. Three of them fill the deck and 109 stays outside
    // as the one to swap in.
    for (int id : {106, 107, 108, 109}) {
        consumable(id, 3);
        stack(20, id, 3, 99);
    }
    fiveDecks("0:101,1:102,2:106,3:107,4:108");
    open();
    EXPECT_EQ(editor->getChosenSlot(), 0);
    EXPECT_EQ(count(102), 1);
    // Goes through the touch input rather than chooseSlot(), so the slot's hit area is tested as
    // well.
    tap(slotCentre(1));
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    EXPECT_EQ(editor->getChosenSlot(), 1);
    EXPECT_FLOAT_EQ(editor->getChoiceAnchor()->getPositionUI().x, 60 + 120);
    // Slot 1 swaps 102 for 109. The 3 pieces of 102 come back to the 1 left in the grid, giving 4,
    // and 109 gives up its whole stack, 3 - 3 = 0.
    editor->touchItemThum(indexOf(109));
    EXPECT_EQ(deckText(0), "0:101,1:109,2:106,3:107,4:108");
    EXPECT_EQ(count(102), 4) << "the replaced item's count is back";
    EXPECT_EQ(gridLabel(102), "X4");
    EXPECT_FALSE(greyed(102));
    EXPECT_EQ(count(109), 0);
    EXPECT_EQ(editor->getChosenSlot(), 1) << "a full deck keeps the choice";
}

struct UnlistedCase {
    const char* name;
    // True touches the remove entry, false puts 102 in the slot instead; after is the deck text
    // expected then.
    bool remove;
    const char* after;
};
class ItemEditUnlistedTest : public ItemEditTest, public ::testing::WithParamInterface<UnlistedCase> {};

// An item the grid does not list (owned no more, or filtered out) leaves
// its slot all the same; no entry changes.
TEST_P(ItemEditUnlistedTest, ASlotItemWithoutAGridEntryIsReplacedOrRemovedAllTheSame) {
    const UnlistedCase& c = GetParam();
    usualItems();
    // The slot names 105, which is held 0 times, so there is no grid entry to give its count back
    // to. The edit must cope with that and still change the slot.
    fiveDecks("0:105");
    open();
    ASSERT_EQ(entry(105), nullptr) << "held 0 times: not listed";
    // The editor opened on slot 1, the first empty one, so the slot under test has to be chosen by
    // hand.
    editor->chooseSlot(0);
    const int before101 = count(101), before102 = count(102);
    editor->touchItemThum(c.remove ? 0 : indexOf(102));
    EXPECT_EQ(deckText(0), c.after);
    EXPECT_EQ(count(101), before101);
    // Replacing takes the 3 pieces of 102 off its 4, leaving 1. Removing leaves 102 as it was.
    EXPECT_EQ(count(102), before102 - (c.remove ? 0 : 3));
    EXPECT_EQ(ids(), (std::vector<int>{-1, 101, 102, 103}));
    EXPECT_EQ(queued(), 1);
}

INSTANTIATE_TEST_SUITE_P(Slots, ItemEditUnlistedTest,
                         ::testing::Values(UnlistedCase{"replaced", false, "0:102"}, UnlistedCase{"removed", true, ""}));

// ---------------------------------------------------------------- removing

struct RemoveCase {
    // The label for the trace, the deck text and chosen slot before, then the deck text, chosen
    // slot and number of requests expected after one touch on the remove entry.
    const char* name;
    const char* slots;
    int chosen;
    const char* after;
    int chosenAfter;
    int queuedAfter;
};
class ItemEditRemoveTest : public ItemEditTest, public ::testing::WithParamInterface<RemoveCase> {};

// One touch on the remove entry either empties the chosen slot or, if that slot is empty already,
// only moves the choice. The OK sound is expected in each case, even on an empty deck.
TEST_P(ItemEditRemoveTest, TheRemoveEntry) {
    const RemoveCase& c = GetParam();
    SCOPED_TRACE(c.name);
    usualItems();
    fiveDecks(c.slots);
    open();
    editor->chooseSlot(c.chosen);
    const int before = count(102);
    sounds();
    editor->touchItemThum(0);
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    EXPECT_EQ(deckText(0), c.after);
    EXPECT_EQ(editor->getChosenSlot(), c.chosenAfter);
    EXPECT_EQ(queued(), c.queuedAfter);
    // The expected request count doubles as the sign that something was removed. Then the 3 pieces
    // of 102 return and the entry is no longer greyed; otherwise the count must stay the same.
    EXPECT_EQ(count(102), c.queuedAfter ? before + 3 : before);
    if (c.queuedAfter) EXPECT_FALSE(greyed(102));
}

INSTANTIATE_TEST_SUITE_P(
    Slots, ItemEditRemoveTest,
    ::testing::Values(
        RemoveCase{"an empty chosen slot moves the choice to the lowest used slot", "1:101,3:102", 2, "1:101,3:102", 1, 0},
        RemoveCase{"an empty deck: nothing", "", 2, "", 2, 0}, RemoveCase{"a used slot: removed", "1:101,3:102", 3, "1:101", 3, 1}));

TEST_F(ItemEditTest, ResetEmptiesTheShownDeckAndGivesEveryCountBack) {
    usualItems();
    fiveDecks("0:101,2:102");
    open();
    // Compared after the reset to show that clearing two slots costs one redraw of the grid, not
    // one for each slot.
    const int redraws = editor->getRedrawCount();
    editor->pressReset();
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    EXPECT_EQ(deckText(0), "");
    EXPECT_EQ(editor->getChosenSlot(), 0);
    EXPECT_EQ(editor->getRedrawCount(), redraws + 1);
    EXPECT_EQ(count(101), 7);
    EXPECT_EQ(count(102), 4);
    EXPECT_FALSE(greyed(101));
    EXPECT_EQ(queued(), 1);
    ASSERT_NE(editor->getPage(0), nullptr);
    // The emptied slot must keep a sprite with its usual tag, so it can still be found and
    // touched, while its count label is gone.
    EXPECT_EQ(editor->getPage(0)->getSlotSprite(0)->getTag(), ItemEditTopScene::slotTag(0, 0));
    EXPECT_EQ(slotLabel(0, 0), "(none)");
}

// ---------------------------------------------------------------- the queue

TEST_F(ItemEditTest, EveryKindOfEditLeavesOneRequestCarryingEveryDeckAndActiveNumber) {
    usualItems();
    fiveDecks("");
    // Added after the five decks of type 1, so it comes last in the body, at index 5. It shows
    // that the request carries the other side's decks as well as those being edited.
    deck(0, "0:104", 2);
    activeDeck(0, 1);
    activeDeck(2, 2);
    open();
    // The deck text runs from "0:101" to "0:102", then to empty, to "0:101", to empty again by the
    // reset, and ends as "0:102". Only that last state should be in the body, under the new name,
    // because the body is built when it is read.
    editor->touchItemThum(indexOf(101));  // put
    editor->chooseSlot(0);
    editor->touchItemThum(indexOf(102));  // replace
    editor->touchItemThum(0);             // nothing left to remove in slot 1: the choice moves
    editor->chooseSlot(0);
    editor->touchItemThum(0);  // remove
    editor->touchItemThum(indexOf(101));
    editor->pressReset();
    editor->touchItemThum(indexOf(102));
    editor->pressPen();
    settle();
    auto* dialog = dynamic_cast<ItemDeckNameEditScene*>(running());
    ASSERT_NE(dialog, nullptr);
    dialog->onTouchedOkButton("Boss");
    settle();
    EXPECT_EQ(queued(), 1);
    const picojson::object body = queuedBody();
    const picojson::array& decks = group(body, "MhZR75jw");
    // Five decks of type 1 and one of type 2.
    ASSERT_EQ(decks.size(), 6u);
    EXPECT_EQ(field(decks[0], "s35idar9"), "Boss");
    EXPECT_EQ(field(decks[0], "8fjZN6Mx"), "0:102");
    EXPECT_EQ(field(decks[5], "31YmCVJS"), "2");
    EXPECT_EQ(field(decks[5], "8fjZN6Mx"), "0:104");
    const picojson::array& active = group(body, "dK8Js5P4");
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(field(active[0], "31YmCVJS"), "1");
    EXPECT_EQ(field(active[0], "2K0GWm6f"), "0");
    EXPECT_EQ(field(active[1], "31YmCVJS"), "2");
    EXPECT_EQ(field(active[1], "2K0GWm6f"), "2");
}

// ---------------------------------------------------------------- swiping

TEST_F(ItemEditTest, ThePageTheListStopsOnBecomesTheActiveDeckAndLeavingSendsIt) {
    usualItems();
    fiveDecks("0:101");
    // fiveDecks() already made an empty deck 3, so there are two for a moment. The lookup on the
    // next line finds the one added earlier and removes it, leaving the filled one.
    deck(3, "0:102,1:103");
    UserCarryItemInfoList::shared()->removeObject(UserCarryItemInfoList::shared()->getObjectAtDeckNo(1, 3));
    activeDeck(0);
    open();
    const int redraws = editor->getRedrawCount();
    // A drag on the deck area sets the pages moving.
    TouchInput* input = TouchInput::getInstance();
    // The drag runs at y 420, inside the deck area but below the slots, which end at y 400, so it
    // does not start on a slot. Five moves of 30 to the left follow, with a frame after each so
    // the list sees the movement.
    input->begin(Vec2(500, 420));
    for (int x = 470; x >= 350; x -= 30) {
        input->move(Vec2(static_cast<float>(x), 420));
        stepFrames(1);
    }
    EXPECT_TRUE(editor->isSwiping());
    input->end(Vec2(350, 420));
    // While the pages move, slot and item touches do nothing.
    ASSERT_TRUE(editor->isSwiping());
    // While the pages move, three ways in are tried: a grid touch, a direct slot choice and a tap
    // on a slot. The choice and the deck text must stay the same.
    const int chosen = editor->getChosenSlot();
    editor->touchItemThum(indexOf(102));
    editor->chooseSlot(3);
    tap(slotCentre(4));
    EXPECT_EQ(editor->getChosenSlot(), chosen);
    EXPECT_EQ(deckText(0), "0:101");
    // The drag carried on to deck 3's page.
    editor->getPageList()->setAccel(0);
    // With the speed set to 0 first, the list does not drift off again. Three page widths of 640
    // put deck 3 in view, so the test does not depend on how far the drag would have carried.
    editor->getPageList()->setScrl(3 * 640, 0);
    // Drops what was played during the drag, so the check after the stop sees the sound of the
    // page change alone.
    sounds();
    untilStill();
    EXPECT_EQ(sounds(), std::vector<int>{kReelCue});
    EXPECT_EQ(editor->getCurrentDeckNo(), 3);
    EXPECT_EQ(UserActualInfoList::shared()->getActiveItemDeckNum(1), 3);
    EXPECT_EQ(editor->getChosenSlot(), 2) << "deck 3's first empty slot";
    EXPECT_EQ(editor->getRedrawCount(), redraws + 1);
    // Deck 3 carries 3 of the 4 held of 102, leaving 1. Item 101 belongs to deck 0, so its full 7
    // are shown again.
    EXPECT_EQ(count(102), 1) << "the grid now takes deck 3's counts off";
    EXPECT_EQ(count(101), 7);
    EXPECT_EQ(editor->getNameLabel()->getString(), "Deck 4");
    EXPECT_EQ(queued(), 0) << "nothing yet: the deck goes out on leaving";
    // A pop-up over the editor keeps it: still nothing.
    editor->touchLongItemThum(indexOf(101));
    settle();
    ASSERT_NE(dynamic_cast<ItemDetailScene*>(running()), nullptr);
    EXPECT_EQ(queued(), 0);
    static_cast<GameScene*>(running())->touchBackPressed();
    // Waits for the switch to end as well as for the editor to be on top, since leaving while a
    // scene change is still running would start a second one.
    ASSERT_TRUE(stepUntil([&] { return running() == editor.get() && !SceneManager::getInstance()->isSwitching(); }));
    settle();
    // Leaving queues the changed active deck.
    leave();
    EXPECT_EQ(queued(), 1);
    const picojson::object body = queuedBody();
    const picojson::array& active = group(body, "dK8Js5P4");
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(field(active[0], "2K0GWm6f"), "3");
}

// The counterpart of the swipe test: the active number is the same at opening and leaving, so
// there is nothing to send.
TEST_F(ItemEditTest, LeavingWithTheActiveDeckUnchangedQueuesNothing) {
    usualItems();
    fiveDecks("0:101");
    activeDeck(0);
    open();
    leave();
    EXPECT_EQ(queued(), 0);
}

// An arrow touch starts the same page movement as a drag, and the deck number, active deck, icons
// and name are taken over once the pages stand still.
TEST_F(ItemEditTest, TheRightArrowTurnsToTheNextDeck) {
    usualItems();
    fiveDecks("0:101");
    activeDeck(0);
    open();
    tap(Vec2(620, 330));  // the right arrow at x 610, mid-height of the deck area
    EXPECT_TRUE(editor->isSwiping());
    sounds();
    untilStill();
    EXPECT_EQ(sounds(), std::vector<int>{kReelCue});
    EXPECT_EQ(editor->getCurrentDeckNo(), 1);
    EXPECT_EQ(UserActualInfoList::shared()->getActiveItemDeckNum(1), 1);
    EXPECT_EQ(editor->getChosenSlot(), 0);
    // Checks the five icons, not just the new one, so the lit mark must also have left deck 0.
    for (int d = 0; d < 5; ++d) {
        ASSERT_NE(editor->getPageIcon(d), nullptr);
        EXPECT_EQ(editor->getPageIcon(d)->getSpriteFrame(),
                  SpriteFrameCache::getInstance()->getSpriteFrameByName(ItemEditTopScene::pageIconFrame(d == 1)))
            << "page icon " << d;
    }
    EXPECT_EQ(editor->getNameLabel()->getString(), "Deck 2");
    tap(Vec2(8, 330));  // the left arrow
    untilStill();
    EXPECT_EQ(editor->getCurrentDeckNo(), 0);
}

// ---------------------------------------------------------------- long touches

TEST_F(ItemEditTest, ALongTouchOpensThePopUpForTheCellOrTheSlotsItem) {
    usualItems();
    fiveDecks("2:102");
    open();
    editor->touchLongItemThum(0);
    EXPECT_EQ(sounds(), std::vector<int>{});
    stepFrames(3);
    EXPECT_EQ(running(), editor.get()) << "nothing opens for the remove entry";

    editor->touchLongItemThum(indexOf(101));
    settle();
    auto* detail = dynamic_cast<ItemDetailScene*>(running());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getBaseLayer(), ItemListBaseScene::DETAIL_LAYER);
    ASSERT_NE(detail->getMaster(), nullptr);
    EXPECT_EQ(detail->getMaster()->getItemID(), 101);
    detail->touchBackPressed();
    // The pop-up has to be gone and the editor back on top before the next press, or the long
    // touch would reach the pop-up instead.
    ASSERT_TRUE(stepUntil([&] { return running() == editor.get() && !SceneManager::getInstance()->isSwitching(); }));
    settle();

    longPress(slotCentre(1));
    settle();
    EXPECT_EQ(running(), editor.get()) << "an empty slot opens nothing";
    longPress(slotCentre(2));
    settle();
    detail = dynamic_cast<ItemDetailScene*>(running());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getMaster()->getItemID(), 102);
    EXPECT_EQ(detail->getBaseLayer(), ItemListBaseScene::DETAIL_LAYER);
}

// ---------------------------------------------------------------- renaming

TEST_F(ItemEditTest, ThePenOpensTheNameDialogWhichRefusesAnEmptyNameAndANinthCharacter) {
    usualItems();
    fiveDecks("");
    open();
    tap(Vec2(410, 200));  // the pen at "wing_point"
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    EXPECT_TRUE(editor->isNameEdited());
    settle();
    auto* dialog = dynamic_cast<ItemDeckNameEditScene*>(running());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getMaskLayer(), ItemEditTopScene::NAME_EDIT_LAYER + 1);
    EXPECT_EQ(dialog->getDefaultText(), "Deck 1");
    EXPECT_EQ(dialog->getCaptionText(), "Name the deck");
    CEditBox* field = dialog->getTextField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getText(), "Deck 1");
    ASSERT_TRUE(field->getEditBox()->openKeyboard());
    // The name holds eight characters at most, so of "abc" the "c" is dropped and the field reads
    // "Deck 1ab".
    field->getEditBox()->testType("abc");  // "Deck 1" is six: two more fit
    field->getEditBox()->testPressReturn();
    EXPECT_EQ(field->getText(), "Deck 1ab");

    // The handler takes the name as its argument, so the empty text can be passed directly
    // although the field still holds "Deck 1ab".
    dialog->onTouchedOkButton("");
    settle();
    auto* notice = dynamic_cast<NoticeScene*>(running());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getMessage(), "Enter a deck name");
    EXPECT_EQ(UserCarryItemInfoList::shared()->getObjectAtDeckNo(1, 0)->getDeckName(), "Deck 1");
    EXPECT_EQ(queued(), 0);
}

TEST_F(ItemEditTest, ANameWithQuotesAndBackslashesGoesOutEscapedAndReadsBackTheSame) {
    usualItems();
    fiveDecks("");
    open();
    editor->pressPen();
    settle();
    auto* dialog = dynamic_cast<ItemDeckNameEditScene*>(running());
    ASSERT_NE(dialog, nullptr);
    // In memory this is the five characters a, quote, b, backslash, c, which stays within the
    // dialog's length limit.
    const std::string name = "a\"b\\c";
    dialog->onTouchedOkButton(name);
    ASSERT_TRUE(stepUntil([&] { return running() == editor.get() && !SceneManager::getInstance()->isSwitching(); }));
    settle();
    EXPECT_FALSE(editor->isNameEdited());
    EXPECT_EQ(editor->getNameLabel()->getString(), name);
    EXPECT_EQ(queued(), 1);
    BaseRequest* request = ConnectRequestList::shared()->getObjectRequestID(kRequestId);
    ASSERT_NE(request, nullptr);
    request->create();
    // The raw text is searched first, since parsing alone would not show how the name was escaped.
    // The quote and the backslash must each have a backslash in front; the parsed body below then
    // gives back the original name.
    EXPECT_NE(request->getPlainBody().find(R"("s35idar9":"a\"b\\c")"), std::string::npos) << request->getPlainBody();
    const picojson::object body = queuedBody();
    const picojson::array& decks = group(body, "MhZR75jw");
    ASSERT_FALSE(decks.empty());
    EXPECT_EQ(field(decks[0], "s35idar9"), name);
}

// Leaving the dialog by its back button must play the cancel sound and return to the editor with
// the deck's name unchanged.
TEST_F(ItemEditTest, TheNameDialogsBackKeepsTheNameAndQueuesNothing) {
    usualItems();
    fiveDecks("");
    open();
    editor->pressPen();
    settle();
    auto* dialog = dynamic_cast<ItemDeckNameEditScene*>(running());
    ASSERT_NE(dialog, nullptr);
    sounds();
    dialog->pressBack();
    EXPECT_EQ(sounds(), std::vector<int>{kCancelCue});
    ASSERT_TRUE(stepUntil([&] { return running() == editor.get() && !SceneManager::getInstance()->isSwitching(); }));
    EXPECT_EQ(UserCarryItemInfoList::shared()->getObjectAtDeckNo(1, 0)->getDeckName(), "Deck 1");
    EXPECT_EQ(queued(), 0);
}

// Back does not go straight to the storage screen: the next scene is a step scene that holds the
// id of the real target.
TEST_F(ItemEditTest, BackLeavesForTheStorageTopThroughTheStepScreen) {
    usualItems();
    fiveDecks("");
    open();
    EXPECT_TRUE(editor->touchBackPressed());
    EXPECT_EQ(sounds(), std::vector<int>{kCancelCue});
    auto* step = dynamic_cast<StepScene*>(editor->getChangecSceneInstance());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getNextSceneID(), ItemListBaseScene::BACK_SCENE_ID);
}

// ---------------------------------------------------------------- the background

// The last dungeon's map: the picture of the area the dungeon lies in (not
// the dungeon's own), dimmed by a mask above it; nothing without a dungeon
// or when the area names no picture.
TEST_F(ItemEditTest, TheBackgroundIsTheLastDungeonsAreaMapDimmed) {
    // The two pictures differ in size, 64x40 for the surrounding area and 32x20 for the dungeon
    // itself, so the size of the drawn texture tells which one was used.
    world.pack("areamaps.cpk", {{"area_map.png", tv2test::solidPNG(64, 40, tv2test::colors::kBlue), "", ""},
                                {"dungeon_own.png", tv2test::solidPNG(32, 20, tv2test::colors::kRed), "", ""}});
    FileManager::shared()->bindCpkAndWait("areamaps.cpk");
    auto area = [](int id, int type, int parent, const std::string& images) {
        auto* a = new AreaMst();
        a->setAreaID(id);
        a->setAreaType(type);
        a->setParentAreaID(parent);
        a->setImg(images);
        AreaMstList::shared()->addObject(a);
    };
    // Dungeon 901 lies in area 110, which names a picture, and dungeon 902 in area 120, which
    // names none. Both dungeons name one of their own, which must not be used in its place.
    area(110, AreaMst::AREA_TYPE_STORY, 100, "area_map.png");
    area(901, AreaMst::AREA_TYPE_DUNGEON, 110, "dungeon_own.png");
    area(120, AreaMst::AREA_TYPE_STORY, 100, "");
    area(902, AreaMst::AREA_TYPE_DUNGEON, 120, "dungeon_own.png");
    usualItems();
    fiveDecks("");
    // Sums up the background layer as text. A sprite at order 1 with opacity 180 counts as the
    // dimming mask, and one at order 0 with a texture is the map. An empty layer reads ", 0 mask".
    auto background = [] {
        std::string map;
        int masks = 0;
        for (Node* child : tv2test::GameWorld::layer(LayerManager::LAYER_BACKGROUND)->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            if (!sprite) continue;
            if (child->getLocalZOrder() == 1 && child->getOpacity() == 180) {
                ++masks;
            } else if (child->getLocalZOrder() == 0 && sprite->getTexture()) {
                map = std::to_string(sprite->getTexture()->getPixelsWide()) + "x" +
                      std::to_string(sprite->getTexture()->getPixelsHigh());
            }
        }
        return map + ", " + std::to_string(masks) + " mask";
    };
    // Set before open(), since the editor draws its background from this id while it is being
    // opened.
    UserState::shared()->setLastDungeonID(901);
    open();
    EXPECT_EQ(background(), "64x40, 1 mask");
    // No dungeon, or an area without a picture: the layer is left as it was.
    for (int dungeon : {0, 902}) {
        SCOPED_TRACE("dungeon " + std::to_string(dungeon));
        // The layer is emptied first, so the map from the opening cannot be mistaken for one drawn
        // by the next call.
        editor->clearLayer(LayerManager::LAYER_BACKGROUND);
        editor->setBaseLayerDungeonMap(dungeon);
        EXPECT_EQ(background(), ", 0 mask");
    }
}

// ---------------------------------------------------------------- one page

TEST_F(ItemEditTest, ALoweredPageLiesTwoHundredFiftyLowerAndItsSlotsCarryTheMissionTags) {
    usualItems();
    fiveDecks("");
    // A second deck 2 beside the empty one from fiveDecks(); the next line removes the one found
    // first, which is the empty one. The page under test then has an item in slot 3 and empty
    // slots around it.
    deck(2, "3:101");
    UserCarryItemInfoList::shared()->removeObject(UserCarryItemInfoList::shared()->getObjectAtDeckNo(1, 2));
    open();
    // The list is held by a counted reference, while page is a plain pointer to the page added to
    // that list, so the pair is kept together for as long as the page is read.
    struct Built {
        RefPtr<ScrlObjectList> list;
        ItemEditScroll* page;
    };
    // Builds a deck page in a list of its own, outside the editor's pages. The parameters must be
    // set before initialize(), which makes the nodes from them, and the scroll at the end puts the
    // page in its place before positions are read.
    auto build = [&](int layer, int tagBase, bool lowered) {
        Built b{adoptRef(ScrlObjectList::create(layer, 0, 180, 640, 300, 640, 300, 0)), ItemEditScroll::create()};
        b.list->setLoop(false);
        b.page->setParam(editor.get(), 1, 2, tagBase, lowered);
        b.page->initialize();
        b.list->addObject(b.page);
        b.list->setScrl(0, 0);
        return b;
    };
    Built plain = build(40, 120, false);
    // The two pages get their own layers and tag ranges. A slot's tag is the base plus its number,
    // so base 220 gives slot 3 the tag 223; 225 would be a sixth slot and must map to -1.
    Built low = build(41, 200 + 10 * 2, true);
    EXPECT_TRUE(low.page->isLowered());
    ASSERT_NE(low.page->getSlotSprite(3), nullptr);
    EXPECT_EQ(low.page->getSlotSprite(3)->getTag(), 223);
    EXPECT_EQ(low.page->slotOfTag(223), 3);
    EXPECT_EQ(low.page->slotOfTag(225), -1);
    ASSERT_NE(plain.page->getWindow(), nullptr);
    ASSERT_NE(low.page->getWindow(), nullptr);
    EXPECT_FLOAT_EQ(low.page->getWindow()->getY() - plain.page->getWindow()->getY(), ItemEditScroll::LOWERED_SHIFT);
    for (int j = 0; j < ItemEditScroll::SLOT_COUNT; ++j) {
        ASSERT_NE(plain.page->getSlotSprite(j), nullptr);
        // The same slot is compared on both pages, so the check holds for the shift itself: 250
        // further down, with x unchanged at 70 + 120 * j.
        const Vec2 a = plain.page->getSlotSprite(j)->getPositionUI(), b = low.page->getSlotSprite(j)->getPositionUI();
        EXPECT_FLOAT_EQ(b.y - a.y, 250) << "slot " << j;
        EXPECT_FLOAT_EQ(b.x, a.x) << "slot " << j;
        EXPECT_FLOAT_EQ(a.x, 70 + 120 * j);
    }
    EXPECT_EQ(low.page->getCountLabel(3)->getString(), "X5");
    // A name wider than its slot is drawn smaller and fits it; a short one keeps the full size.
    const struct {
        std::string name;
        bool shrinks;
    } names[] = {{"Phoenix Plume", true}, {"Pot", false}};
    for (const auto& c : names) {
        SCOPED_TRACE(c.name);
        // The name is changed in the item master before the page is built, because the label takes
        // its text and size at that time.
        ItemMstList::shared()->getObject(101)->setName(c.name);
        Built named = build(42, 300, true);
        StringLabelList* label = named.page->getNameLabel(3);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.name);
        EXPECT_LE(label->getStringWidth(), 100) << "the slot is 100 wide";
        // The full font size is 24, so a smaller base size is the sign that the name was shrunk to
        // fit.
        EXPECT_EQ(label->getBaseFontSize() < 24, c.shrinks) << label->getBaseFontSize();
        EXPECT_EQ(named.page->getNameLabel(0), nullptr) << "an empty slot has no name";
    }

    // Moving the page moves every node by the same step; hiding hides them all.
    std::vector<Vec2> before;
    for (int j = 0; j < 5; ++j) before.push_back(low.page->getSlotSprite(j)->getPositionUI());
    const Vec2 countBefore = low.page->getCountLabel(3)->getPositionUI();
    const float windowBefore = low.page->getWindow()->getX();
    // Scrolling 100 to the right moves the content 100 to the left. Slots, count label and window
    // are checked separately, since a node left out of the page's move would stay behind while the
    // rest slid away.
    low.list->setScrl(100, 0);
    for (int j = 0; j < 5; ++j) EXPECT_FLOAT_EQ(low.page->getSlotSprite(j)->getPositionUI().x, before[j].x - 100);
    EXPECT_FLOAT_EQ(low.page->getCountLabel(3)->getPositionUI().x, countBefore.x - 100);
    EXPECT_FLOAT_EQ(low.page->getWindow()->getX(), windowBefore - 100);
    // Hiding the page must reach the nodes it placed, the touch area included, or a page out of
    // view would still show parts or take touches.
    low.page->setVisible(false);
    for (int j = 0; j < 5; ++j) EXPECT_FALSE(low.page->getSlotSprite(j)->isVisible());
    EXPECT_FALSE(low.page->getCountLabel(3)->isVisible());
    EXPECT_FALSE(low.page->getTouchRect()->isVisible());
}

}  // namespace
