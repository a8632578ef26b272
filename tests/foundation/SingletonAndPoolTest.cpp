/*
 * Checks who owns shared objects and how long they live: singletons that replace or keep their
 * first instance, node and component pools, the list pool, and the builder that hands out copies
 * by path. Destroyed nodes are a recurring case, so several tests destroy something, step the
 * engine and then ask again. The effect tests sit on top of the builder and use it to see whether
 * a finished effect was really given back.
 */
#include <deque>

#include "foundation/effects/EffectHelp.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/pools/ResourcesBuilder.h"
#include "foundation/singletons/SingletonMonoAsync.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using testing::ElementsAre;

/// Each of the pair asks for the other as it goes.
template <bool kSide>
struct Twin : MonoSingleton<Twin<kSide>> {
  // Destroying one twin asks for the other, so clearing the scene could go on creating new ones
  // without end if the singletons did not stop it.
  void OnDestroy() override { Twin<!kSide>::Instance(); }
};

struct Keeper : MonoSingleton<Keeper> {};
struct Elder : SingletonMonoAsync<Elder> {};

using Singletons = EngineTest;

TEST_F(Singletons, TheLatestWinsAndALostOneIsFoundOrMadeAgain) {
  const Handle<Keeper> first = Keeper::Instance();
  const Handle<Keeper> second = Node::Create()->AddComponent<Keeper>();
  // A component added by hand takes over from the instance made on demand.
  EXPECT_TRUE(second == &Keeper::Instance());

  Destroy(second);
  Step();
  // The earlier one is still in the scene and is found again; no third is made.
  EXPECT_TRUE(first == &Keeper::Instance());
  Restart();
  // Existing is asked because Instance would make a new one.
  EXPECT_FALSE(Keeper::Existing());
}

TEST_F(Singletons, TheLockedKindKeepsItsFirst) {
  const Handle<Elder> first = Elder::instance();
  Node::Create()->AddComponent<Elder>();
  EXPECT_EQ(Elder::instance(), first);
  EXPECT_EQ(first->GetNode().Name(), "Main");
}

TEST_F(Singletons, ThatNeedEachOtherStillLetTheRunEnd) {
  Twin<true>::Instance();
  Restart();
  EXPECT_EQ(Service<Scene>().Root().ChildCount(), 0);
}

using Pools = EngineTest;

TEST_F(Pools, HandOutTheLongestFreeItemThatStillExists) {
  const Handle<Node> shelf = Node::Create("Shelf");
  GameObjectPool pool;
  pool.CreatePool(Node::Create("Ore", shelf), 2);
  // Child 0 is the template and the two copies follow it. The first is taken here, so child 2 is
  // the one still free.
  const Handle<Node> first = pool.Spawn(), spare = shelf->Child(2);
  // The free list is now spare, then first, so the next call must give spare although first came
  // back most recently.
  pool.Recycle(first);
  EXPECT_EQ(pool.Spawn(), spare);

  Destroy(first);
  Step();
  // The free list held nothing but the destroyed node. The pool has to pass over it and build a
  // new copy beside the template.
  const Handle<Node> rebuilt = pool.Spawn();
  EXPECT_EQ(rebuilt->Parent(), shelf);

  // Items that are out outlive this call, as spare shows when it is recycled and handed out again.
  // With true they go as well, and the template alone stays on the shelf.
  pool.Destroy(false);
  pool.RecycleAll();
  EXPECT_EQ(pool.Spawn(), spare);
  pool.Destroy(true);
  Step();
  EXPECT_EQ(shelf->ChildCount(), 1);
}

// The free list is taken from the front and given to at the back for a long while, and must stay in order throughout.
TEST_F(Pools, HandOutInTheOrderGivenBackOverManyRounds) {
  GameObjectPool pool;
  pool.CreatePool(Node::Create("Ore"), 5);
  std::deque<Handle<Node>> free, out;
  // Takes out all five first, so that free starts empty and mirrors the pool's own list from then
  // on.
  for (int i = 0; i < 5; ++i) out.push_back(pool.Spawn());
  for (int turn = 0; turn < 60; ++turn) {
    // Two returns for each taking while any is out, so the list both fills and drains.
    if (turn % 3 != 2 && !out.empty()) {
      // Picks from changing places, so the order of return differs from the order of taking.
      const std::size_t which = static_cast<std::size_t>(turn) % out.size();
      pool.Recycle(out[which]);
      free.push_back(out[which]);
      out.erase(out.begin() + static_cast<std::ptrdiff_t>(which));
    } else if (!free.empty()) {
      const Handle<Node> taken = pool.Spawn();
      ASSERT_EQ(taken, free.front()) << "at turn " << turn;
      free.pop_front();
      out.push_back(taken);
    }
  }
}

TEST_F(Pools, ReportMisuseAndChangeNothing) {
  ComponentPool<Keeper> pool;
  const Handle<Keeper> original = Node::Create("Ore")->AddComponent<Keeper>();
  pool.CreatePool(original);
  pool.CreatePool(Node::Create("Gem")->AddComponent<Keeper>());
  EXPECT_EQ(pool.Template(), original);
  // The template itself is not one of the pool's items and cannot be given back.
  EXPECT_FALSE(pool.Recycle(original));
  EXPECT_THAT(TakeErrors(), ElementsAre("Gem has already been created!", "Ore not belong to pool!"));
}

TEST_F(Pools, GiveListsBackEmpty) {
  std::vector<int>& list = pryn::ListPool<int>::Get();
  list.push_back(1);
  pryn::ListPool<int>::Release(list);
  // The same list comes round again, so a reference kept after Release would see the next user's
  // contents.
  EXPECT_EQ(&pryn::ListPool<int>::Get(), &list);
  EXPECT_TRUE(list.empty());
}

class ByPath : public EngineTest {
 protected:
  ByPath() { Provide("Test/Spark", "scale: 2"); }

  ResourcesBuilder& builder = ResourcesBuilder::Instance();
};

TEST_F(ByPath, CopiesAreParkedAndReusedAndStrangersDestroyed) {
  const Handle<Node> spark = builder.GetGameObject("Test/Spark"), stranger = Node::Create();
  EXPECT_FALSE(spark->IsActive());
  // Made active so that the check below shows Recycle switching it off.
  spark->SetActive(true);
  builder.Recycle(spark);
  builder.Recycle(stranger);
  Step();
  EXPECT_FALSE(stranger);
  EXPECT_FALSE(spark->IsActive());
  EXPECT_EQ(spark->Parent()->Name(), "Test/Spark");
  EXPECT_EQ(builder.GetGameObject("Test/Spark"), spark);

  EXPECT_FALSE(builder.GetGameObject("Nothing"));
  EXPECT_FALSE(EffectHelp::Instance().PlayEffect("Nothing", Vec3(), 1));
  EXPECT_THAT(TakeErrors(), ElementsAre("Nothing 资源不存在!", "Nothing 资源不存在!"));
}

TEST_F(ByPath, RequestsAreServedInOrderUnlessCancelled) {
  std::vector<int> served;
  // A request served without a copy would show up as 0 in the list.
  const auto take = [&](Handle<Node> copy, const Args& args) { served.push_back(copy ? args.Get<int>() : 0); };
  builder.GetRequest("Test/Spark", take, {1});
  const unsigned cancelled = builder.GetRequest("Test/Spark", take, {2});
  builder.GetRequest("Test/Spark", take, {3});
  builder.CanceRequest(cancelled);
  Step();
  EXPECT_THAT(served, ElementsAre(1, 3));
}

TEST_F(ByPath, EffectsGoBackAfterTheirLifeEvenWhenOneWentWithItsParent) {
  EffectHelp& effects = EffectHelp::Instance();
  const Handle<Node> carrier = Spawn("{at: [1, 2], scale: 3}");
  const Handle<Node> carried = effects.PlayEffect("Test/Spark", carrier, 1);
  EXPECT_THAT(carried->Position(), IsNear(Vec3(1, 2, 0)));
  // The asset's own scale of 2 gives way to a local scale of 1 under the carrier.
  EXPECT_THAT(carried->LocalScale(), IsNear(Vec3(1)));
  const Handle<Node> aimed = effects.PlayEffect("Test/Spark", Vec3(), kUp, 1.5f);
  EXPECT_THAT(aimed->Right(), IsNear(kUp));

  // Takes the carried effect along before its one second is over, so its return has to cope with a
  // node that is gone.
  Destroy(carrier);
  RunFor(1.4);
  EXPECT_TRUE(aimed->IsActive());
  RunFor(0.2);
  // Getting aimed back shows that it was parked after 1.5 seconds and that the destroyed copy is
  // not handed out.
  EXPECT_EQ(builder.GetGameObject("Test/Spark"), aimed);
}

}  // namespace
}  // namespace orehold
