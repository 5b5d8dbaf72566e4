/*
 * Checks how objects are built from registered constructors and how one service is chosen among
 * several registered providers. The fuels and Motor serve the activator tests: registrations and
 * providers decide which Motor constructor runs, and madeWith tells which one did. Station serves
 * the lookup test, where its grade tells which provider answered and its counter how many were
 * built. Registration order matters throughout, since it settles ties.
 */
#include <limits>

#include "engine/core/global.h"
#include "sdk/injection/constructors.h"
#include "sdk/injection/cross_module_service_provider.h"
#include "tests/support/sdk/sdk_test.h"

namespace sdk {
namespace {

struct IFuel {
  virtual ~IFuel() = default;
  int grade = 0;
};
struct Label {
  virtual ~Label() = default;
};
// IFuel is the second base, so it usually lies at another address than the Diesel itself. A
// conversion that skipped the pointer adjustment would read a wrong grade.
struct Diesel : Label, IFuel {};
struct Petrol : IFuel {};
struct Unobtainable : IFuel {
  Unobtainable() { throw std::runtime_error("Sold out."); }
};
struct Key {};

struct Motor {
  Motor() = default;
  explicit Motor(std::shared_ptr<IFuel> fuel) : madeWith("fuel " + std::to_string(fuel->grade)) {}
  explicit Motor(std::shared_ptr<Key>) : madeWith("key") {}
  // Records only the size of the list, which shows how many implementations could be created.
  Motor(std::shared_ptr<IFuel>, std::vector<std::shared_ptr<IFuel>> all)
      : madeWith("fuels " + std::to_string(all.size())) {}

  std::string madeWith = "nothing";
};

std::shared_ptr<IDependencyProvider> DieselOfGrade(int grade) {
  const auto diesel = std::make_shared<Diesel>();
  diesel->grade = grade;
  return ProvideSingleton(diesel);
}

using DependencyActivatorTest = tests::SdkTest;

TEST_F(DependencyActivatorTest, UsesTheLongestAndThenTheLatestConstructorThatCanBeServed) {
  engine::RegisterType<Diesel, IFuel>("Test.Diesel");
  engine::RegisterType<Unobtainable, IFuel>("Test.Unobtainable");
  engine::RegisterType<Petrol, IFuel>("Test.Petrol");
  RegisterConstructor<Motor, IFuel, std::vector<IFuel>>();
  RegisterConstructor<Motor, IFuel>();
  RegisterConstructor<Motor, Key>();
  DependencyActivator& activator = DependencyActivator::Instance();

  EXPECT_EQ(activator.CreateInstance<Motor>()->madeWith, "nothing");
  // The two-parameter constructor lacks a list and the later Key one lacks a key, so the
  // single-fuel constructor is left.
  EXPECT_EQ(activator.CreateInstance<Motor>({DieselOfGrade(1)})->madeWith, "fuel 1");
  activator.DependencyProviders.push_back(DieselOfGrade(2));
  // The activator's own providers are asked before those passed to the call, so grade 2 wins over
  // 1.
  EXPECT_EQ(activator.CreateInstance<Motor>({DieselOfGrade(1)})->madeWith, "fuel 2");
  // Fuel still comes from the activator's own provider, so two one-parameter constructors can be
  // served and the later registered one runs.
  EXPECT_EQ(activator.CreateInstance<Motor>({ProvideSingleton(std::make_shared<Key>())})->madeWith, "key");

  // With a list on offer the longest constructor runs. Three fuels are registered, but the one
  // that throws is logged and left out, which makes 2.
  const auto allFuels = std::make_shared<InstantiatedCollectionProvider<IFuel>>();
  EXPECT_EQ(activator.CreateInstance<Motor>({allFuels})->madeWith, "fuels 2");
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Error creating instance of 'Test.Unobtainable'")));
}

TEST_F(DependencyActivatorTest, TakesTheLastImplementationAndThrowsWithoutOne) {
  EXPECT_THROW(DependencyActivator::Instance().CreateImplementation<IFuel>("IFuel"), std::runtime_error);
  engine::RegisterType<Petrol, IFuel>("Test.Petrol");
  engine::RegisterType<Diesel, IFuel>("Test.Diesel");
  EXPECT_TRUE(std::dynamic_pointer_cast<Diesel>(DependencyActivator::Instance().CreateImplementation<IFuel>("IFuel")));
}

// The std::type_identity argument tells the two GetService overloads apart, as they could not
// differ by return type alone.
template <int kGrade>
struct Station : IServiceProvider<IFuel>, IServiceProvider<Key> {
  Station() { ++built; }
  std::shared_ptr<IFuel> GetService(std::type_identity<IFuel>) override {
    const auto fuel = std::make_shared<Petrol>();
    fuel->grade = kGrade;
    return fuel;
  }
  std::shared_ptr<Key> GetService(std::type_identity<Key>) override { return std::make_shared<Key>(); }

  // Counted separately for each grade and never reset, so the test compares with the count it
  // started from.
  static inline int built = 0;
};

TEST(CrossModuleServiceProvider, ChoosesByPriorityAndSharesOneObjectAmongItsOffers) {
  const engine::GlobalScope globals;
  const int builtBefore = Station<2>::built;
  CrossModuleServiceProvider alone;
  // Even the lowest possible priority must be chosen when nothing else is registered.
  alone.SetPriority("Test.First", std::numeric_limits<int>::min());
  EXPECT_EQ(alone.GetService<IFuel>(), nullptr);
  engine::RegisterType<Station<1>, IServiceProvider<IFuel>, IServiceProvider<Key>>("Test.First");
  EXPECT_EQ(alone.GetService<IFuel>()->grade, 1);

  engine::RegisterType<Station<2>, IServiceProvider<IFuel>, IServiceProvider<Key>>("Test.Second");
  CrossModuleServiceProvider lookup;
  // At equal priority the provider registered first wins; lowering it to -1 below then lets the
  // second one through, even after an earlier lookup.
  EXPECT_EQ(lookup.GetService<IFuel>()->grade, 1);
  lookup.SetPriority("Test.First", -1);
  EXPECT_EQ(lookup.GetService<IFuel>()->grade, 2);
  EXPECT_NE(lookup.GetService<Key>(), nullptr);
  // Fuel and key came from one Station<2>, not one for each interface.
  EXPECT_EQ(Station<2>::built - builtBefore, 1);
}

}  // namespace
}  // namespace sdk
