/*
 * Checks how the two reference-counted containers own their records, using a counter that each
 * destroyed record raises. A record starts with one reference from new; adding it hands that one
 * to the autorelease pool while the container holds its own. The tests drain the pool after
 * adding, so that only the container's references remain and losing the last one shows at once in
 * the counter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "EngineTestFixture.h"
#include "base/AutoreleasePool.h"
#include "master/GenericCCMap.h"
#include "master/GenericCCVector.h"

namespace {

// Counts its own destruction.
class Tracked : public engine::Ref {
public:
    Tracked(int v, int* deaths) : value(v), _deaths(deaths) {}
    ~Tracked() override { ++*_deaths; }
    int value;

private:
    // Borrowed, so the counter must outlive the record: each test releases its container while the
    // fixture still exists.
    int* _deaths;
};

class MasterContainers : public tv2test::EngineTestFixture {
protected:
    static void drain() { engine::AutoreleasePool::getInstance()->clear(); }
    int deaths = 0;
};

TEST_F(MasterContainers, TheMapKeepsTheLastRecordOfAKeyAndFreesTheFirst) {
    auto* map = new GenericCCMap<int, Tracked>();
    auto* first = new Tracked(1, &deaths);
    map->addObject(7, first);
    map->addObject(7, new Tracked(2, &deaths));
    drain();
    // The first record lost the map's reference when key 7 was overwritten and the pool's in the
    // drain, so it alone is gone.
    EXPECT_EQ(deaths, 1);
    ASSERT_NE(map->getObject(7), nullptr);
    EXPECT_EQ(map->getObject(7)->value, 2);
    EXPECT_EQ(map->getObject(7)->getReferenceCount(), 1u);
    EXPECT_EQ(map->count(), 1u);
    map->release();
    EXPECT_EQ(deaths, 2);
}

TEST_F(MasterContainers, ReAddingTheStoredRecordKeepsItAlive) {
    auto* map = new GenericCCMap<std::string, Tracked>();
    auto* record = new Tracked(5, &deaths);
    map->addObject("a", record);
    drain();
    // Takes the count from 1 to 2, so the drain after the second add brings it back to 1 and not
    // to 0.
    record->retain();  // already handed to the pool once: retain before adding again
    map->addObject("a", record);
    drain();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(map->getObject("a"), record);
    EXPECT_EQ(record->getReferenceCount(), 1u);
    map->release();
    EXPECT_EQ(deaths, 1);
}

TEST_F(MasterContainers, LookupsNeverInsertAndEraseFrees) {
    auto* map = new GenericCCMap<int, Tracked>();
    map->addObject(1, new Tracked(1, &deaths));
    map->addObject(2, new Tracked(2, &deaths));
    drain();
    EXPECT_EQ(map->getObject(3), nullptr);
    EXPECT_FALSE(map->containsKey(3));
    EXPECT_EQ(map->count(), 2u);
    auto keys = map->getAllKeys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<int>{1, 2}));
    map->removeObject(1);
    // No drain is needed here: the map held the last reference.
    EXPECT_EQ(deaths, 1);
    map->removeObject(1);  // absent: nothing happens
    map->removeAllObjects();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(map->count(), 0u);
    map->release();
}

TEST_F(MasterContainers, TheVectorKeepsOrderAndDuplicates) {
    auto* vec = new GenericCCVector<Tracked>();
    auto* a = new Tracked(1, &deaths);
    vec->addObject(a);
    vec->addObject(new Tracked(2, &deaths));
    drain();
    a->retain();
    vec->addObject(a);  // the same record twice
    drain();
    ASSERT_EQ(vec->count(), 3u);
    EXPECT_EQ(vec->getObject(0), a);
    EXPECT_EQ(vec->getObject(1)->value, 2);
    EXPECT_EQ(vec->getObject(2), a);
    EXPECT_EQ(vec->getObject(3), nullptr);
    EXPECT_EQ(vec->getObject(-1), nullptr);
    // One reference for each of its two slots. Releasing the vector drops both but destroys the
    // record once: two deaths for three entries.
    EXPECT_EQ(a->getReferenceCount(), 2u);
    vec->release();
    EXPECT_EQ(deaths, 2);
}

}  // namespace
