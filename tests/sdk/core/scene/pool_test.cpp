/*
 * Takes copies of a prefab through pooling, from preloading and handing out to release,
 * destruction and self-release, and also checks the singleton base and a vector helper. New copies
 * are numbered in the order a pool makes them, so a reused copy is known by its old name or
 * address. The prefab is written before the first host or Spawn needs it.
 */
#include "engine/core/global.h"
#include "engine/render/module.h"
#include "engine/scene/scene.h"
#include "sdk/core/scene/object_helpers.h"
#include "sdk/core/scene/pool/pelko_pool.h"
#include "sdk/core/scene/pool/pool_manager.h"
#include "sdk/core/scene/singleton.h"
#include "tests/sdk/core/scene/scene_block_test.h"

namespace sdk {
namespace {

using engine::Object;
using testing::ElementsAre;

class PoolTest : public tests::SceneBlockTest {
 protected:
  const engine::Prefab* WritePrefab(std::string_view json) {
    files.Write("prefabs/Coin.json", json);
    return &Load<engine::Prefab>("prefabs/Coin");
  }
};

TEST(ObjectHelpers, AVectorIsLaidOnTheGroundEitherWayRound) {
  const engine::GlobalScope globals;
  EXPECT_EQ(ToVector3_XZ({2, 5}), engine::Vec3(2, 0, 5));
  EXPECT_EQ(ToVector3_XZ({2, 5}, true), engine::Vec3(5, 0, 2));
}

TEST_F(PoolTest, AHostPreloadsUpToItsCapacityAndThenRefuses) {
  const auto* coin = WritePrefab("{}");
  // The preload of 5 is cut to the capacity of 3. The copies wait inactive, so a plain search
  // misses them.
  Spawn(R"({"PoolManager": {"Prefab": "prefabs/Coin", "preload": 5, "capacity": 3}})");
  for (const char* name : {"Coin_0", "Coin_1", "Coin_2"}) {
    EXPECT_FALSE(engine::FindObject(name));
    EXPECT_TRUE(engine::FindObject(name, engine::Inactive::kInclude));
  }
  EXPECT_FALSE(engine::FindObject("Coin_3", engine::Inactive::kInclude));

  const auto& pool = *engine::FindComponent<PoolManager>()->Pool;
  EXPECT_EQ(pool.Capacity(), 3);
  EXPECT_EQ(pool.TotalCount(), 3);

  for (int count = 0; count < 3; ++count) ASSERT_TRUE(PelkoPool::Spawn(coin));
  // All three copies are out, so the pool returns null and logs an error instead of growing.
  EXPECT_FALSE(PelkoPool::Spawn(coin));
  EXPECT_THAT(log.Errors(), ElementsAre("Not enough capacity in pool to instantiate : Coin"));
}

TEST_F(PoolTest, AReleasedCopyWaitsBelowItsHostAndIsHandedOutOnce) {
  const auto* coin = WritePrefab(R"({"PoolableGameObject": {"parentToPool": true}})");
  Object& purse = Spawn(R"({"position": [5, 0, 0]})");
  Object* first = PelkoPool::Spawn(coin, {1, 2, 3}, engine::kNoRotation, &purse);
  // The position passed to Spawn is in world space: below a purse at x = 5, a world x of 1 becomes
  // 1 - 5 = -4.
  EXPECT_EQ(first->LocalPosition(), engine::Vec3(-4, 2, 3));

  PelkoPool::Release(first);
  // A second release must change nothing. If it queued the copy twice, both spawns below would
  // hand out the same object.
  PelkoPool::Release(first);
  EXPECT_FALSE(first->IsActiveSelf());
  EXPECT_EQ(first->Path(), "Coin Pool/Coin_0");

  EXPECT_EQ(PelkoPool::Spawn(coin), first);
  EXPECT_TRUE(first->IsActive());
  EXPECT_EQ(first->Parent(), nullptr);
  EXPECT_EQ(PelkoPool::Spawn(coin)->Name(), "Coin_1");
}

TEST_F(PoolTest, SurvivesDestroyedCopiesAndHostsAndIgnoresStrangers) {
  const auto* coin = WritePrefab("{}");
  Object* kept = PelkoPool::Spawn(coin);
  Object* doomed = PelkoPool::Spawn(coin);
  PelkoPool::Release(doomed);
  // Destroyed while it waits in the pool, so the next Spawn has to pass over it and give a live
  // copy.
  doomed->Destroy();
  RunFrames();
  EXPECT_TRUE(PelkoPool::Spawn(coin)->IsActive());

  engine::FindObject("Coin Pool")->Destroy();
  RunFrames();
  Object* stranger = coin->Instantiate();
  stranger->Add<PoolableGameObject>();
  // The pool of kept is gone and stranger never had one, so releasing them leaves both active. The
  // next Spawn starts a new pool, numbered from 0 again.
  for (Object* ignored : {kept, stranger}) {
    PelkoPool::Release(ignored);
    EXPECT_TRUE(ignored->IsActive());
  }
  EXPECT_EQ(PelkoPool::Spawn(coin)->Name(), "Coin_0");
}

TEST_F(PoolTest, AParticleReleasesItselfEachTimeItRunsOut) {
  engine::RegisterRenderTypes();
  const auto* puff = WritePrefab(
      R"({"ParticleSystem": {"duration": 0.1, "lifetime": 0.3, "burst": 3, "stopAction": "Destroy"},
          "PoolableParticle": {}})");
  const engine::Ref<Object> first = PelkoPool::Spawn(puff);
  // At 0.2 s the particles, which live 0.3 s, still show; at 0.7 s they have run out and the copy
  // is back in the pool. The second round proves that this works again after reuse.
  for (int round = 0; round < 2; ++round) {
    RunSeconds(0.2);
    EXPECT_TRUE(first->IsActive());
    RunSeconds(0.5);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(PelkoPool::Spawn(puff), first);
  }
}

class Referee final : public Singleton<Referee> {};

TEST_F(PoolTest, ASingletonIsFoundOrElseMadeOnce) {
  engine::RegisterType<Referee>("Referee");
  Object& placed = Spawn(R"({"Referee": {}})");
  EXPECT_EQ(&Referee::Instance()->GetObject(), &placed);

  placed.Destroy();
  RunFrames();
  // With the placed one gone, Instance makes an object named after the type, and asking again
  // makes no second.
  EXPECT_EQ(Referee::Instance()->GetObject().Name(), "Referee");
  EXPECT_THAT(engine::FindComponents<Referee>(), ElementsAre(Referee::Instance().Get()));
}

}  // namespace
}  // namespace sdk
