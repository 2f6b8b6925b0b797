// Unit timeline events: requests and their queue, starting a timeline with
// its redirects, the items' clock, target selection by scope and level, the
// item actions and the parameter event with its saved channels.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// The value goes into bytes 2 and 3 of an item. kNothing serves timelines that must hold an item
// without a visible effect, such as the waiting one at frame 100 or the body of a redirect.
enum ItemType { kApply = 0, kCreate = 1, kStart = 2, kKill = 3, kKick = 4, kNothing = 99 };

// Frame, type and duration take two bytes each and the other eight fields one byte each, which
// gives the 14 bytes that Item() writes. A test sets just the fields it is about; the rest stay
// zero.
struct ItemBytes {
    int frame = 0, type = kNothing, scope = 0, level = 0, index = 0;
    int b7 = 0, b8 = 0, b9 = 0, b10 = 0, b11 = 0, duration = 0;
};

// One 14-byte item; a start item's delay overlays bytes 8 and 9.
std::string Item(const ItemBytes& i) {
    // Two-byte fields go low byte first, so a frame of 300 becomes 2c 01. The mask turns a level
    // of -1 into the byte ff and keeps each value within two hex digits, which the four-character
    // buffer below relies on.
    const int bytes[14] = {i.frame & 0xFF, (i.frame >> 8) & 0xFF, i.type & 0xFF, (i.type >> 8) & 0xFF,
                           i.scope & 0xFF, i.level & 0xFF,       i.index & 0xFF, i.b7 & 0xFF,
                           i.b8 & 0xFF,    i.b9 & 0xFF,          i.b10 & 0xFF,   i.b11 & 0xFF,
                           i.duration & 0xFF, (i.duration >> 8) & 0xFF};
    std::string s = "UTI1 hex";
    char hex[4];
    for (int b : bytes) {
        std::snprintf(hex, sizeof hex, " %02x", b);
        s += hex;
    }
    return s;
}
ItemBytes Of(int frame, ItemType type, int scope = 0, int level = 0, int index = 0) {
    ItemBytes i;
    i.frame = frame, i.type = type, i.scope = scope, i.level = level, i.index = index;
    return i;
}
// The unit timeline of event `event`: the slots before it stay empty.
std::string TimelineAt(int event, const std::vector<ItemBytes>& items, const std::string& more = "") {
    // The event number is the record's position in the list, so event 8 needs eight empty records,
    // 0 to 7, ahead of it. Event 0 gets no prefix.
    std::string s = event > 0 ? "repeat " + std::to_string(event) + " UTl1 { } " : "";
    s += "UTl1 { " + more + " UTIC u32 " + std::to_string(items.size());
    for (const ItemBytes& i : items) s += " " + Item(i);
    return s + " }";
}
// The redirect fields go in ahead of the item count. Its own single item does nothing, so a unit
// seen after the redirect can only come from the target timeline.
std::string Redirect(int event, int unit, int toEvent, int delay) {
    return TimelineAt(event, {Of(0, kNothing)},
                      "bOTU u32 1 OTU u32 " + std::to_string(unit) + " OTUT u32 " + std::to_string(toEvent) +
                          " OTD u32 " + std::to_string(delay));
}
std::string Const(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
// X, Y and Z get the same constant, which lets the tests check m_Scale.x alone.
std::string ScaleOf(float v) {
    return "bPSc u32 1 Scl { Link u32 0 X " + Const(v) + " Y " + Const(v) + " Z " + Const(v) + " }";
}
const char* kEvents = "bECE u32 1 ";

class UnitTimelineTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        StartCore();
    }
    // The position of a string in the list is the unit's index, both for Under() and for the index
    // byte of create and apply items.
    PackageInstance* RootOf(const std::vector<std::string>& units) { return Root(Package({}, units, "")); }
    // Creating the unit does not attach it here; Push does, and it is also what sets off the
    // creation event. A null unit is returned without being pushed, so a caller would crash on its
    // first use.
    static UnitInstance* Under(BaseInstance* parent, PackageInstance* root, int unit) {
        const InstanceCreateParameter parameter = {parent, 0.0f, 0.0f, 1.0f, 1000.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(unit),
                                     GenerateParameters::DEFAULT, -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO,
                                     Vector3::ZERO, Vector3::Z);
        if (u != nullptr) parent->Push(u);
        return u;
    }
    // Calls through whichever member pointer the unit holds at that moment, so a step taken after
    // the unit has switched to its _Off procedure runs that one.
    static void Run(UnitInstance* u, UnitInstance::Proc proc) {
        UnitInstance& unit = *u;
        (unit.*proc)();
    }
    // One frame of step 1 of the unit's timelines.
    static void StepTimelines(UnitInstance* u) {
        u->m_Time.deltaFrame = 1.0f;
        Run(u, u->m_ExecuteUnitTimelineProc);
    }
    static void StepEvent(UnitInstance* u) {
        u->m_Time.deltaFrame = 1.0f;
        Run(u, u->m_EventControlUpdateProc);
    }
    // Walks the linked list, so a unit without running timelines gives 0.
    static int Timelines(UnitInstance* u) {
        int n = 0;
        for (UnitTimelineInstance* t = u->m_pUnitTimelineHead; t != nullptr; t = t->GetNext()) ++n;
        return n;
    }
    static std::vector<const Interface::IUnit*> Kids(BaseInstance* u) {
        std::vector<const Interface::IUnit*> out;
        // The type check is what makes the downcast valid. Unit data pointers are collected rather
        // than instances, so a result can be compared with GetUnit(n) to tell which unit was
        // created, in child order.
        for (BaseInstance* c = u->GetFirstChild(); c != nullptr; c = c->GetNext())
            if (c->GetType() == 4) out.push_back(static_cast<UnitInstance*>(c)->m_pUnitData);
        return out;
    }
};

}  // namespace

TEST_F(UnitTimelineTest, RequestsNeedEventControlAndEightAFrameStart) {
    // The item waits at frame 100 so that started timelines are still in the list when they are
    // counted. With an item at frame 0 they could already have run out.
    const std::string waiting = TimelineAt(8, {Of(100, kNothing)});
    PackageInstance* root = RootOf({waiting, kEvents + waiting});
    ASSERT_NE(root, nullptr);
    UnitInstance* off = Under(root, root, 0);
    UnitInstance* on = Under(root, root, 1);
    ASSERT_NE(on->m_pEventControl, nullptr) << "its creation queued event 18";
    // Uses up the request for event 18 made at creation. Left in the queue, it would take one of
    // the eight slots counted below.
    on->OnSetupUpdate();
    // Nine requests against a limit of eight: the ninth is dropped, and the count stays at 8.
    for (int i = 0; i < 9; ++i) {
        off->RequestEventTimeline(0, 8);
        on->RequestEventTimeline(0, 8);
    }
    EXPECT_EQ(off->m_pEventControl, nullptr) << "no event control, no block";
    ASSERT_NE(on->m_pEventControl, nullptr);
    EXPECT_EQ(on->m_pEventControl->RequestCount, 8);
    off->OnSetupUpdate();
    on->OnSetupUpdate();
    EXPECT_EQ(Timelines(off), 0);
    EXPECT_EQ(Timelines(on), 8);
    EXPECT_EQ(on->m_pEventControl->RequestCount, 0) << "requests are used up";
    DeleteRoot(root);
}

TEST_F(UnitTimelineTest, ItemsFireWhenTheClockReachesTheirFrameInIndexOrder) {
    const std::string timeline = TimelineAt(0, {Of(0, kCreate, 0, 0, 1), Of(0, kCreate, 0, 0, 2)});
    // With delay 0 the items fire in the first step; with delay 5 there are five steps without
    // children and the items fire in the sixth.
    for (int delay : {0, 5}) {
        PackageInstance* root = RootOf({timeline, "", ""});
        ASSERT_NE(root, nullptr);
        UnitInstance* u = Under(root, root, 0);
        // The count before the start is kept because the test needs the difference, one more while
        // running and the same afterwards, not a particular number.
        const int16_t held = u->m_HoldCount;
        u->ExecuteEventTimeline(delay, 0);
        EXPECT_EQ(u->m_HoldCount, held + 1) << "a running list holds the unit";
        for (int f = 0; f < delay; ++f) {
            StepTimelines(u);
            EXPECT_TRUE(Kids(u).empty()) << "delay " << delay << ", update " << f;
        }
        StepTimelines(u);
        const std::vector<const Interface::IUnit*> expected = {root->m_pPackageData->GetUnit(1),
                                                               root->m_pPackageData->GetUnit(2)};
        EXPECT_EQ(Kids(u), expected) << "delay " << delay;
        EXPECT_TRUE(u->m_ExecuteUnitTimelineProc == &UnitInstance::ExecuteUnitTimeline_Off);
        EXPECT_EQ(u->m_HoldCount, held) << "given back once the list is empty";
        DeleteRoot(root);
    }
}

TEST_F(UnitTimelineTest, TargetsByScopeAndLevel) {
    struct Case {
        ItemBytes item;
        bool childAlive, grandchildAlive, packageAlive;
        const char* what;
    };
    // The item runs on u in the chain package, u, child, grandchild. With scope 0 the level counts
    // generations from u: 1 is the child, 2 the grandchild, -1 the package. The booleans tell who
    // must still be alive after one step.
    const Case cases[] = {
        {Of(0, kKill, 0, 2), true, false, true, "level 2: grandchildren only"},
        {Of(0, kKill, 0, 1), false, true, true, "level 1: children"},
        {Of(0, kKill, 0, -1), true, true, false, "scope 0, level -1: the parent, here the package"},
        {Of(0, kCreate, 0, -1, 3), true, true, true, "a create on a parent that is no unit does nothing"},
        {Of(0, kKill, 2, 0), true, true, false, "scope 2, level 0: the package"},
        {Of(0, kKill, 5, 0), true, true, true, "an unknown scope"},
    };
    for (const Case& c : cases) {
        // Unit 3 exists though it is not placed in the tree, so the create case has a valid index
        // and does nothing because of its target.
        PackageInstance* root = RootOf({TimelineAt(0, {c.item}), "", "", ""});
        ASSERT_NE(root, nullptr) << c.what;
        UnitInstance* u = Under(root, root, 0);
        UnitInstance* child = Under(u, root, 1);
        UnitInstance* grandchild = Under(child, root, 2);
        u->ExecuteEventTimeline(0, 0);
        StepTimelines(u);
        EXPECT_EQ(child->IsAlive(), c.childAlive) << c.what;
        EXPECT_EQ(grandchild->IsAlive(), c.grandchildAlive) << c.what;
        EXPECT_EQ(root->IsAlive(), c.packageAlive) << c.what;
        // u is the package's single unit child. A create that acted on the package would make this
        // 2.
        EXPECT_EQ(Kids(root).size(), 1u) << c.what;
        DeleteRoot(root);
    }
}

TEST_F(UnitTimelineTest, AParameterEventRunsForItsDurationAndASecondRestoresTheFirst) {
    // The index byte picks the unit whose parameters are applied: unit 1 scales by 2, unit 2 by 3.
    // The two results can thus be told apart from each other and from the starting scale of 1.
    ItemBytes apply30 = Of(0, kApply, 0, 0, 1);
    apply30.b7 = 1, apply30.duration = 30;
    ItemBytes applyForEver = Of(0, kApply, 0, 0, 2);
    applyForEver.b7 = 1;
    PackageInstance* root = RootOf({kEvents + TimelineAt(0, {apply30}), ScaleOf(2), ScaleOf(3)});
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Under(root, root, 0);
    // Set by hand so that the value saved by the event, and later restored, is known to be 1.
    u->m_Scale = Vector3::ONE;
    u->RequestEventTimeline(0, 0);
    u->OnSetupUpdate();  // starts it and fires its item
    ASSERT_TRUE(u->m_EventControlUpdateProc == &UnitInstance::EventControlUpdate_On);
    // A duration of 30 shows the new scale after steps 1 to 29; step 30 already puts the old one
    // back.
    for (int f = 0; f < 29; ++f) {
        StepEvent(u);
        EXPECT_FLOAT_EQ(u->m_Scale.x, 2.0f) << f;
    }
    StepEvent(u);
    EXPECT_FLOAT_EQ(u->m_Scale.x, 1.0f) << "restored after 30 frames";
    EXPECT_TRUE(u->m_EventControlUpdateProc == &UnitInstance::EventControlUpdate_Off);

    // Duration 0 runs until replaced; the replacement restores first.
    ItemBytes forEver = applyForEver;
    forEver.index = 1;
    BIN_UnitTimelineItem raw;
    // Packs an item into the raw record so that the action can be called directly, without a
    // timeline. The high bytes of frame and type are fixed at 0, which suits the small values used
    // here. The record must be 14 bytes long, or the copy would read past the array.
    auto load = [&](const ItemBytes& i) {
        const int b[14] = {i.frame & 0xFF, 0, i.type, 0, i.scope, i.level, i.index, i.b7, i.b8, i.b9, i.b10, i.b11,
                           i.duration & 0xFF, (i.duration >> 8) & 0xFF};
        unsigned char bytes[14];
        for (int k = 0; k < 14; ++k) bytes[k] = static_cast<unsigned char>(b[k]);
        std::memcpy(&raw, bytes, sizeof raw);
        return raw;
    };
    u->ExecuteEvent_ApplyParameter(load(forEver));
    // 100 steps go well beyond the 30 frames of the first event, so a leftover duration would
    // show.
    for (int f = 0; f < 100; ++f) StepEvent(u);
    EXPECT_FLOAT_EQ(u->m_Scale.x, 2.0f) << "still applied";
    // The scale goes 2, 1, 3: the call itself restores the first event, and the new value arrives
    // with the next step. Without the restore, the second event would save 2 as the value to
    // return to.
    u->ExecuteEvent_ApplyParameter(load(applyForEver));
    EXPECT_FLOAT_EQ(u->m_Scale.x, 1.0f) << "the first given back";
    StepEvent(u);
    EXPECT_FLOAT_EQ(u->m_Scale.x, 3.0f);
    DeleteRoot(root);
}

TEST_F(UnitTimelineTest, AnApplyItemReachesAUnitNeverRequestedAndRestoresIt) {
    // Level 1 aims at the child, and index 2 gives it the scale of 4. With a duration of 2, the
    // first step applies it and the second restores 1.
    ItemBytes apply = Of(0, kApply, 0, 1, 2);
    apply.b7 = 1, apply.duration = 2;
    PackageInstance* root = RootOf({TimelineAt(0, {apply}), "", ScaleOf(4)});
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Under(root, root, 0);
    UnitInstance* child = Under(u, root, 1);
    child->m_Scale = Vector3::ONE;
    // Neither unit sets the event control flag, so the block found after the step can only come
    // from the apply item.
    ASSERT_EQ(child->m_pEventControl, nullptr);
    u->ExecuteEventTimeline(0, 0);
    StepTimelines(u);
    ASSERT_NE(child->m_pEventControl, nullptr) << "taken as a first request would";
    StepEvent(child);
    EXPECT_FLOAT_EQ(child->m_Scale.x, 4.0f);
    StepEvent(child);
    EXPECT_FLOAT_EQ(child->m_Scale.x, 1.0f);
    DeleteRoot(root);
}

TEST_F(UnitTimelineTest, RedirectsAddTheirDelayAndALoopOfThemStartsNothing) {
    // Event 4 of unit 0 leads to event 6 of unit 1, which creates unit 2. Units 3 and 4 send event
    // 1 to each other.
    PackageInstance* root =
        RootOf({Redirect(4, 1, 6, 3), TimelineAt(6, {Of(0, kCreate, 0, 0, 2)}), "", Redirect(1, 4, 1, 0),
                Redirect(1, 3, 1, 0)});
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Under(root, root, 0);
    u->ExecuteEventTimeline(2, 4);
    ASSERT_EQ(Timelines(u), 1);
    // The clock starts at minus the summed delays, so an item at frame 0 has five quiet steps and
    // fires in the sixth.
    EXPECT_FLOAT_EQ(u->m_pUnitTimelineHead->m_Clock, -5.0f) << "2 requested + 3 of the redirect";
    for (int f = 0; f < 5; ++f) StepTimelines(u);
    EXPECT_TRUE(Kids(u).empty());
    StepTimelines(u);
    EXPECT_EQ(Kids(u).size(), 1u) << "the redirected timeline runs on this unit";

    UnitInstance* looping = Under(root, root, 3);
    // Unit 3 leads to 4 and 4 back to 3. The call has to return without adding a timeline instead
    // of following the circle for ever.
    looping->ExecuteEventTimeline(0, 1);
    EXPECT_EQ(Timelines(looping), 0) << "a redirect loop is dropped";
    DeleteRoot(root);
}

TEST_F(UnitTimelineTest, CreationTriggersAndCollisionsQueueTheirEventNumbers) {
    const std::string create = TimelineAt(18, {Of(0, kCreate, 0, 0, 1)});
    const std::string trigger = TimelineAt(30, {Of(0, kCreate, 0, 0, 1)});
    PackageInstance* root = RootOf({kEvents + create, "", kEvents + trigger});
    ASSERT_NE(root, nullptr);
    UnitInstance* made = Under(root, root, 0);  // its adoption runs OnCreate
    made->OnSetupUpdate();
    EXPECT_EQ(Kids(made).size(), 1u) << "event 18 at the unit's creation";

    UnitInstance* u = Under(root, root, 2);
    // Slot 18 of this unit is empty, so the call only clears the queue. The count of 1 below is
    // then the collision's alone.
    u->OnSetupUpdate();  // its creation's event: no timeline
    u->OnCollide();
    ASSERT_NE(u->m_pEventControl, nullptr);
    EXPECT_EQ(u->m_pEventControl->RequestCount, 1) << "a collision takes a slot";
    EXPECT_EQ(u->m_pEventControl->Events[0], 36);
    u->OnSetupUpdate();
    EXPECT_EQ(Timelines(u), 0) << "and starts nothing";
    // Triggers are offset by 19: trigger 11 asks for event 19 + 11 = 30. The collision's event 36
    // lies past this unit's last slot, 30, and so started nothing.
    u->OnKickTriggerEvent(11);
    u->OnSetupUpdate();
    EXPECT_EQ(Kids(u).size(), 1u) << "trigger 11 runs the timeline of slot 30";
    DeleteRoot(root);
}

}  // namespace effects_test
