// Ownership: the autorelease pool, parents and retaining lists.
#include <gtest/gtest.h>

#include "enginetest/EngineFixture.h"
#include "engine/Node.h"

using namespace engine;

namespace {

// Counts its own destruction so a test can see exactly when an object dies.
class Tracked : public Node {
public:
    static Tracked* create(int* deaths) {
        auto* t = new Tracked();
        t->deaths_ = deaths;
        return finishCreate(t, true);
    }
    ~Tracked() override { ++*deaths_; }

private:
    int* deaths_ = nullptr;
};

}  // namespace

using RefTest = enginetest::EngineTest;

TEST_F(RefTest, PoolDropsWhatNobodyKeptAndSparesWhatWasRetained) {
    int deaths = 0;
    Tracked* loose = Tracked::create(&deaths);
    Tracked* kept = Tracked::create(&deaths);
    kept->retain();
    EXPECT_TRUE(AutoreleasePool::current().contains(loose));
    frame();  // the pool drains at the end of the frame
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->referenceCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST_F(RefTest, ParentKeepsChildrenAndFreesThemOnce) {
    int deaths = 0;
    Node* parent = Node::create();
    parent->retain();
    Tracked* a = Tracked::create(&deaths);
    Tracked* b = Tracked::create(&deaths);
    parent->addChild(a);
    parent->addChild(b);
    frame();
    EXPECT_EQ(deaths, 0) << "children survive the pool while their parent holds them";
    parent->removeChild(a);
    EXPECT_EQ(deaths, 1);
    parent->release();  // b dies with its parent, exactly once
    EXPECT_EQ(deaths, 2);
}

TEST_F(RefTest, RefListRetainsMembersAndCopiesShareThem) {
    int deaths = 0;
    {
        RefList<Tracked> list;
        list.pushBack(Tracked::create(&deaths));
        list.pushBack(Tracked::create(&deaths));
        list.pushBack(nullptr);  // ignored
        frame();
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(deaths, 0);

        RefList<Tracked> copy = list;
        Tracked* first = list.front();
        EXPECT_TRUE(list.eraseObject(first));
        EXPECT_FALSE(list.eraseObject(first));
        EXPECT_EQ(deaths, 0) << "the copy still holds the erased member";
        copy.clear();
        EXPECT_EQ(deaths, 1);

        copy = list;  // assignment over an emptied list
        list = copy;  // and assignment between lists holding the same members
        EXPECT_EQ(list.size(), 1u);
        list.popBack();
        EXPECT_EQ(deaths, 1);
    }
    EXPECT_EQ(deaths, 2);
}

TEST_F(RefTest, ObjectsMadeWhileDrainingAreReleasedInTheSameDrain) {
    int deaths = 0;
    // A node whose destructor hands out another short-lived object.
    struct Spawner : Node {
        int* deaths;
        explicit Spawner(int* d) : deaths(d) {}
        ~Spawner() override { Tracked::create(deaths); }
    };
    auto* s = new Spawner(&deaths);
    s->autorelease();
    frame();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(AutoreleasePool::current().size(), 0u);
}

TEST_F(RefTest, RefPtrKeepsItsObjectUntilItLetsGo) {
    int deaths = 0;
    RefPtr<Tracked> held = Tracked::create(&deaths);
    RefPtr<Tracked> copy = held;
    frame();
    EXPECT_EQ(deaths, 0) << "the pool's reference is gone; the two RefPtrs keep it";
    EXPECT_EQ(held->referenceCount(), 2u);
    held.reset(held);  // the object it already holds: kept, not released to death
    EXPECT_EQ(held->referenceCount(), 2u);
    RefPtr<Tracked> moved = std::move(copy);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_EQ(moved->referenceCount(), 2u) << "a move hands the reference over";
    held = nullptr;
    EXPECT_EQ(deaths, 0);
    moved = Tracked::create(&deaths);  // the last reference to the first object goes
    EXPECT_EQ(deaths, 1);
    moved.reset();
    frame();
    EXPECT_EQ(deaths, 2);
}
