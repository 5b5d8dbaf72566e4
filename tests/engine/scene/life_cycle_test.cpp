/*
 * Checks when the engine creates, enables, updates and destroys components, and how scenes, time,
 * parents and input behave from frame to frame. Probes append the object's name and the hook to
 * one shared string, and a test compares that string with the expected order. Taking the string
 * also empties it, so a comparison covers only what happened since the last take. Tests that care
 * about counts use StepCounter instead.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/single_instance.h"
#include "tests/support/engine/engine_test.h"

namespace engine {
namespace {

std::string calls;

// Tests also call this just to throw away what was noted before the part they look at.
std::string TakeCalls() { return std::exchange(calls, ""); }

class Probe : public Component {
 protected:
  // Each entry ends in a space, so the expected strings need one at their end too.
  void Note(const char* hook) const { calls += GetObject().Name() + '.' + hook + ' '; }

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class EarlyProbe final : public Probe {
 public:
  // The lower order puts its hooks before those of a plain Probe, even where the Probe sits on the
  // parent.
  static void Describe(Type<EarlyProbe>& type) { type.Order(-1); }
};

// Counts in plain fields, which stay readable between frames through the reference that Add
// returns.
class StepCounter final : public SingleInstance<StepCounter> {
 public:
  int steps = 0, childChanges = 0;

 private:
  void OnFixedUpdate() override { ++steps; }
  void OnChildrenChanged() override { ++childChanges; }
};

// Too aligned for the slabs: it takes the aligned path of `Component`'s allocation.
class Wide final : public Component {
 public:
  // 32 floats fill exactly 128 bytes, and the member's alignment becomes that of the whole class.
  alignas(128) float lanes[32] = {};
};

class LifeCycle : public tests::EngineTest {
 protected:
  LifeCycle() {
    // What the world of the test before noted as it was destroyed.
    calls.clear();
    RegisterType<Probe>("Probe");
    RegisterType<EarlyProbe>("EarlyProbe");
    RegisterType<Wide>("Wide");
  }
};

TEST_F(LifeCycle, CreatesAtFirstActivationAndCallsHooksInAFixedOrder) {
  Object& a = Spawn(R"({"name": "a", "active": false, "Probe": {}, "children": [
      {"name": "b", "EarlyProbe": {}}, {"name": "c", "Probe": {"enabled": false}},
      {"name": "d", "active": false, "Probe": {}}]})");
  RunFrames();
  EXPECT_EQ(TakeCalls(), "");
  // An object's own flag and its effective state differ: b is switched on, but its parent is not.
  EXPECT_TRUE(a.FindChild("b")->IsActiveSelf());
  EXPECT_FALSE(a.FindChild("b")->IsActive());

  a.SetActive(true);
  // Creation finishes for the whole tree before anything is enabled. The disabled c is created but
  // not enabled, and d, inactive itself, gets neither.
  EXPECT_EQ(TakeCalls(), "b.create a.create c.create b.enable a.enable ");
  RunFrames();
  EXPECT_EQ(TakeCalls(), "b.start a.start b.update a.update ");

  a.FindChild("b")->SetActive(false);
  RunFrames();
  a.FindChild("b")->SetActive(true);
  RunFrames();
  // Enabling again calls neither create nor start a second time.
  EXPECT_EQ(TakeCalls(), "b.disable a.update b.enable b.update a.update ");
}

TEST_F(LifeCycle, ThoseEnabledAgainRejoinTheUpdatesInTheirPlace) {
  std::vector<Object*> probes;
  for (const char* name : {"p0", "p1", "p2", "p3", "p4"})
    probes.push_back(&Spawn(std::string(R"({"name": ")") + name + R"(", "Probe": {}})"));
  RunFrames();
  probes[3]->SetActive(false);
  probes[1]->SetActive(false);
  RunFrames();
  TakeCalls();

  // Back in the reverse of their age, with a newer one and one that goes first: each finds its own place.
  probes[3]->SetActive(true);
  probes[1]->SetActive(true);
  Spawn(R"({"name": "p5", "Probe": {}})");
  Spawn(R"({"name": "e", "EarlyProbe": {}})");
  RunFrames();
  // This frame still holds the starts of the two new objects; the next one has nothing but
  // updates.
  TakeCalls();
  RunFrames();
  EXPECT_EQ(TakeCalls(), "e.update p0.update p1.update p2.update p3.update p4.update p5.update ");
}

TEST_F(LifeCycle, DestroysAtTheEndOfTheFrame) {
  const Ref<Object> a = &Spawn(R"({"name": "a", "Probe": {}, "children": [{"name": "b", "Probe": {}}]})");
  const Ref<Probe> inner = a->FindChild("b")->Get<Probe>();
  RunFrames();
  TakeCalls();
  // Destroying twice, and destroying a component whose object is going anyway, must not repeat a
  // hook. The update still runs, since removal waits for the end of the frame.
  a->Destroy();
  a->Destroy();
  inner->Destroy();
  RunFrames();
  EXPECT_EQ(TakeCalls(), "a.update b.update a.disable b.disable a.destroy b.destroy ");
  // A Ref turns false once its target is gone, so it can be asked after the destruction, unlike a
  // plain pointer.
  EXPECT_FALSE(a);
  EXPECT_FALSE(inner);
}

TEST_F(LifeCycle, AnOverAlignedComponentKeepsItsAlignmentAndIsFreed) {
  const Ref<Object> a = &Spawn(R"({"name": "a", "Wide": {}})");
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a->Get<Wide>()) % alignof(Wide), 0u);
  a->Destroy();
  RunFrames();
  EXPECT_FALSE(a);
}

TEST_F(LifeCycle, FixedStepsFollowScaledTimeAndALongFrameIsCapped) {
  const auto& counter = Object::Create("counter").Add<StepCounter>();
  // A second has 50 frames and, at scale 1, 50 steps. Scale 6 gives 300, but scale 99 stops at
  // 500, ten steps a frame, instead of 4950.
  for (const auto& [scale, steps] : {std::pair{1.0f, 50}, {0.0f, 0}, {6.0f, 300}, {99.0f, 500}}) {
    const int before = counter.steps;
    Clock::SetTimeScale(scale);
    RunSeconds(1);
    EXPECT_EQ(counter.steps - before, steps) << scale;
  }
  time->Advance(3600);
  RunFrames();
  // An hour passing between two frames is cut to the longest frame time, even for the unscaled
  // clock.
  EXPECT_FLOAT_EQ(Clock::UnscaledDeltaTime(), Clock::kMaxFrameTime);
}

TEST_F(LifeCycle, TheFirstInstanceWins) {
  auto& first = Object::Create("first").Add<StepCounter>();
  // Held by Ref because this component does not outlive the frame; the first is safe to hold by
  // reference.
  const Ref<StepCounter> second = &Object::Create("second").Add<StepCounter>();
  RunFrames();
  EXPECT_EQ(StepCounter::Instance(), &first);
  EXPECT_FALSE(second);
}

TEST_F(LifeCycle, ReparentsWithOrWithoutKeepingTheWorldTransform) {
  Object& parent = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
  const auto& counter = parent.Add<StepCounter>();
  Object& kept = Spawn(R"({"position": [0, 0, 1]})");
  Object& carried = Spawn(R"({"position": [0, 0, 1]})");
  kept.SetParent(&parent);
  // Keeping the local values, (0, 0, 1) is doubled by the parent's scale, turned to (2, 0, 0) and
  // moved by 10, which gives x = 12.
  carried.SetParent(&parent, Keep::kLocal);
  carried.SetAsFirstSibling();

  EXPECT_NEAR(glm::distance(kept.Position(), Vec3(0, 0, 1)), 0, 1e-5);
  EXPECT_NEAR(glm::distance(kept.Forward(), kForward), 0, 1e-5);
  EXPECT_EQ(kept.Scale(), Vec3(1));
  EXPECT_NEAR(glm::distance(carried.Position(), Vec3(12, 0, 0)), 0, 1e-5);
  EXPECT_NEAR(ToEuler(carried.Rotation()).y, 90, 1e-3);
  EXPECT_EQ(kept.SiblingIndex(), 1);
  // The two new children and the change of sibling order are reported once each.
  EXPECT_EQ(counter.childChanges, 3);

  parent.SetPosition({0, 5, 0});
  EXPECT_NEAR(carried.Position().y, 5, 1e-5);
}

TEST_F(LifeCycle, ScenesReplaceEachOtherAroundWhatIsKept) {
  files.Write("scenes/One.json", R"({"children": [{"name": "one", "Probe": {}}, {"name": "kept", "tag": "Kept"}]})");
  files.Write("scenes/Two.json", R"({"children": [{"name": "two", "Probe": {}}]})");
  files.Write("scenes/Faulty.json", R"({"children": [{"Nonsense": {}}]})");
  ASSERT_TRUE(Scenes::Load("One").Succeeded());
  FindObject("kept")->KeepAcrossScenes();
  // A load that fails leaves the running scene in place, as the hooks of "one" show further down.
  EXPECT_FALSE(Scenes::Load("Faulty").Succeeded());
  // Drops the creation and enabling of "one"; its start is still to come, because no frame has
  // run.
  TakeCalls();

  const SceneRequest request = Scenes::LoadAsync("Two");
  EXPECT_FALSE(request.IsDone());
  // The first frame still updates the old scene and ends with the exchange; the second starts and
  // updates the new one.
  RunFrames(2);
  EXPECT_EQ(TakeCalls(), "one.start one.update one.disable one.destroy two.create two.enable two.start two.update ");
  EXPECT_NE(FindObjectWithTag("Kept"), nullptr);

  Scenes::Load("One", LoadMode::kAdditive);
  // An additive load does not change the active scene. Only when that scene is unloaded does the
  // other take its place.
  EXPECT_EQ(Scenes::Active().Name(), "Two");
  EXPECT_EQ(FindComponents<Probe>().size(), 2u);
  Scenes::Unload(Scenes::Active());
  EXPECT_EQ(Scenes::Active().Name(), "One");
}

TEST_F(LifeCycle, ATapQuickerThanAFrameIsStillDownForOne) {
  // Press and release arrive before the same frame. The frame shows the press at its own position,
  // and the release is held back for the next, so a game that looks once a frame does not miss the
  // tap.
  Input::PressPointer({1, 2});
  Input::ReleasePointer({3, 4});
  RunFrames();
  EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(1, 2));
  RunFrames();
  EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerDown());
}

}  // namespace
}  // namespace engine
