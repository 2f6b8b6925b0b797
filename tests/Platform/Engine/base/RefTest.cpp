/*
 * Checks the reference-counting base: the autorelease pool, serial numbers, owning containers,
 * owning and weak pointers, and SeenRef. The tests drive a small counted object through these
 * holders and compare its reference count and the number of destructor calls after each change. A
 * new object starts with one reference, which belongs to its creator until it is released, adopted
 * or handed to the pool. The pool is shared, so clearing it also drops whatever else was
 * autoreleased before.
 */
#include <gtest/gtest.h>

#include <new>

#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "base/RefMap.h"
#include "base/RefVector.h"
#include "base/SeenRef.h"

using namespace engine;

namespace {
// Adds one to the caller's counter when destroyed, so that counter must outlive the object.
struct Probe : Ref {
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    int* deaths;
};
}  // namespace

TEST(RefPool, AutoreleasedObjectDiesAtDrainUnlessRetained) {
    int deaths = 0;
    Probe* loose = makeAutoreleased<Probe>(&deaths);
    Probe* kept = makeAutoreleased<Probe>(&deaths);
    // The pool owes one release to both probes; this extra reference leaves kept at 1 after the
    // drain while loose falls to 0.
    kept->retain();
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(loose));
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST(RefPool, ObjectAutoreleasedTwiceNeedsTwoReferences) {
    int deaths = 0;
    Probe* p = new Probe(&deaths);
    // The creator's reference plus this one make two, matching the two releases queued below.
    // Without it the second queued release would hit an object already destroyed.
    p->retain();
    p->autorelease();
    p->autorelease();
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(deaths, 1);
}

TEST(RefSerial, EveryObjectTakesTheNextNumber) {
    int deaths = 0;
    // Peeking does not use a number up, so the first probe still gets this one.
    uint32_t next = Ref::peekNextSerial();
    Probe a(&deaths);
    Probe b(&deaths);
    EXPECT_EQ(a.getObjectSerial(), next);
    EXPECT_EQ(b.getObjectSerial(), next + 1);
    EXPECT_EQ(Ref::peekNextSerial(), next + 2);
}

TEST(RefContainers, VectorAndMapHoldOneReferenceEach) {
    int deaths = 0;
    Probe* p = new Probe(&deaths);
    {
        RefVector<Probe> v;
        v.pushBack(p);
        v.pushBack(p);
        EXPECT_EQ(p->getReferenceCount(), 3u);
        // Copying the vector retains its entries again: the creator's 1, two entries in v and two
        // in the copy make 5.
        RefVector<Probe> copy = v;
        EXPECT_EQ(p->getReferenceCount(), 5u);
        // Erases a single entry even though p is stored twice, so the count falls from 5 to 4.
        EXPECT_TRUE(v.eraseObject(p));
        EXPECT_EQ(p->getReferenceCount(), 4u);
        RefMap<int, Probe> m;
        m.insert(1, p);
        m.insert(1, p);  // replacing releases the old value
        EXPECT_EQ(p->getReferenceCount(), 5u);
        EXPECT_EQ(m.at(1), p);
        EXPECT_EQ(m.at(2), nullptr);
    }
    // The map's one reference, the copy's two and the one left in v are gone: 5 - 1 - 2 - 1 = 1.
    EXPECT_EQ(p->getReferenceCount(), 1u);
    p->release();
    EXPECT_EQ(deaths, 1);
}

TEST(RefPtrOwnership, ConstructingRetainsAndAdoptingTakesTheCallersReference) {
    int deaths = 0;
    Probe* p = new Probe(&deaths);
    {
        RefPtr<Probe> shared(p);
        EXPECT_EQ(p->getReferenceCount(), 2u) << "a plain RefPtr takes a reference of its own";
    }
    EXPECT_EQ(p->getReferenceCount(), 1u);
    {
        RefPtr<Probe> owner = adoptRef(p);
        EXPECT_EQ(p->getReferenceCount(), 1u) << "adopting keeps the creator's reference";
        RefPtr<Probe> copy = owner;
        EXPECT_EQ(p->getReferenceCount(), 2u);
    }
    EXPECT_EQ(deaths, 1) << "the adopted reference went with the last holder";
}

TEST(RefPtrOwnership, ReplacingTheHeldObjectWithItselfKeepsIt) {
    int deaths = 0;
    RefPtr<Probe> owner = adoptRef(new Probe(&deaths));
    Probe* p = owner.get();
    // The count is 1 here, so releasing the old pointer before retaining the new one would destroy
    // p.
    owner = p;
    owner.reset(p);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(p->getReferenceCount(), 1u);
    owner.reset();
    EXPECT_EQ(deaths, 1);
}

TEST(RefPtrOwnership, DetachHandsTheReferenceOnWithoutReleasing) {
    int deaths = 0;
    RefPtr<Probe> owner = adoptRef(new Probe(&deaths));
    Probe* handed = owner.detach();
    EXPECT_FALSE(owner);
    EXPECT_EQ(handed->getReferenceCount(), 1u);
    EXPECT_EQ(deaths, 0);
    // The detached reference has no holder, so it must be adopted. A plain RefPtr would raise the
    // count to 2, and the reset would leave the object alive.
    RefPtr<Probe> next = adoptRef(handed);
    next.reset();
    EXPECT_EQ(deaths, 1);
}

TEST(RefWeak, AWeakReferenceReadsNullOnceItsObjectIsGone) {
    int deaths = 0;
    Probe* p = new Probe(&deaths);
    WeakRef<Probe> first(p);
    WeakRef<Probe> copy = first;
    WeakRef<Probe> empty;
    EXPECT_EQ(first.get(), p);
    EXPECT_EQ(copy.get(), p);
    EXPECT_EQ(p->getReferenceCount(), 1u) << "a weak reference keeps nothing";
    EXPECT_FALSE(first.expired());
    p->release();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_TRUE(copy.expired());
    EXPECT_EQ(empty.get(), nullptr);
    EXPECT_FALSE(empty.expired()) << "never pointed anywhere";
    copy = empty;
    EXPECT_EQ(copy.get(), nullptr);
}

TEST(RefWeak, TheLinkOutlivesWhicheverSideEndsFirst) {
    int deaths = 0;
    Probe* p = new Probe(&deaths);
    {
        WeakRef<Probe> shortLived(p);
        EXPECT_EQ(shortLived.get(), p);
    }
    WeakRef<Probe> later(p);  // a second reference after the first let go
    EXPECT_EQ(later.get(), p);
    p->release();
    EXPECT_EQ(later.get(), nullptr);
    Probe* q = new Probe(&deaths);
    { WeakRef<Probe> gone(q); }
    q->release();  // the last holder went first: the object frees the link
    EXPECT_EQ(deaths, 2);
}

// A new object built where a freed one lay is another object to SeenRef,
// though the address alone says it is the same.
TEST(RefSeen, ANewObjectAtAFreedOnesAddressIsAnotherObject) {
    int deaths = 0;
    // Local storage lets the test choose the address of both objects; their destructors are
    // therefore called by hand.
    alignas(Probe) unsigned char place[sizeof(Probe)];
    Probe* first = new (place) Probe(&deaths);
    SeenRef seen;
    EXPECT_FALSE(seen.isMarked());
    EXPECT_TRUE(seen.is(nullptr));
    seen.mark(first);
    EXPECT_TRUE(seen.isMarked());
    EXPECT_TRUE(seen.is(first));
    first->~Probe();
    Probe* second = new (place) Probe(&deaths);
    // The rest proves nothing unless both objects really share one address.
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    EXPECT_FALSE(seen.is(second)) << "a new object in the old one's place";
    seen.mark(second);
    EXPECT_TRUE(seen.is(second));
    EXPECT_FALSE(seen.is(nullptr));
    seen.clear();
    EXPECT_TRUE(seen.is(nullptr));
    second->~Probe();
    EXPECT_EQ(deaths, 2);
}
