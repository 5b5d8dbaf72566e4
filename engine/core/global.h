#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <source_location>
#include <type_traits>
#include <utility>

// State that the whole process shares has an owner: a `GlobalScope`. The app makes one when it starts and destroys it
// when it ends, and so does every test, so that nothing that one app made is still there for the next. A state is a
// plain class, made by its default constructor the first time that `Global<T>()` asks for it, and destroyed with its
// scope, the latest made first.
//
//   struct BalancingState { std::vector<World> worlds; };
//   Global<BalancingState>().worlds = Parse(text);

namespace engine {

namespace detail {
inline constexpr std::size_t kMaxGlobals = 512;
std::size_t NextGlobalIndex();
template <class T>
inline const std::size_t globalIndex = NextGlobalIndex();

/// The states of the innermost scope, by index, or null while no scope exists: what `Global` finds without a call.
inline std::atomic<std::atomic<void*>*> innermostSlots = nullptr;
}  // namespace detail

/// The owner of the states made while it is the innermost scope. Make and destroy it on the main thread, while no
/// other thread runs that uses its states. Scopes nest: an inner one sees what the outer ones hold, and makes what
/// none holds.
class GlobalScope {
 public:
  GlobalScope();
  GlobalScope(const GlobalScope&) = delete;
  GlobalScope& operator=(const GlobalScope&) = delete;
  /// Destroys its states, the latest made first; one that is asked for meanwhile is made and destroyed too.
  ~GlobalScope();

  /// Whether any scope exists.
  static bool Exists();

  /// For `Global`: the state at `index`, made by `make` in the innermost scope if no scope holds one.
  static void* Find(std::size_t index, void* (*make)(), void (*destroy)(void*), std::source_location caller);

 private:
  struct Made;
  void* Take(std::size_t index) const;

  GlobalScope* outer;
  std::unique_ptr<std::atomic<void*>[]> slots;
  std::unique_ptr<Made> made;
};

/// The one `T` of the app that runs. Any thread, as far as `T` allows. Stops the program with a message when no scope
/// exists.
template <class T>
T& Global(std::source_location caller = std::source_location::current()) {
  static_assert(sizeof(T) > 0);  // NOLINT(bugprone-sizeof-expression): asserts that T is a complete type
  // The path of nearly every call: the state is the innermost scope's, and made long ago.
  if (std::atomic<void*>* const slots = detail::innermostSlots.load(std::memory_order_acquire)) {
    if (void* const state = slots[detail::globalIndex<T>].load(std::memory_order_acquire))
      return *static_cast<T*>(state);
  }
  void* const state = GlobalScope::Find(
      detail::globalIndex<T>, [] { return static_cast<void*>(new T()); },
      [](void* made) { delete static_cast<T*>(made); }, caller);
  return *static_cast<T*>(state);
}

/// A static member whose value is the running app's: each use reaches `Global`, so that a class can keep the name
/// that its callers know. `Tag` tells apart two members of one type; `kInitial`, if given, is the value that each app
/// starts with.
///
///   static inline GlobalMember<std::shared_ptr<IAdverts>, IAdverts> Instance;
template <class T, class Tag, auto... kInitial>
class GlobalMember {
 public:
  T& Get() const { return Global<Holder>().value; }
  operator T&() const { return Get(); }
  /// Reaches the members of what a pointer points to, as `Instance->Load()`.
  T& operator->() const requires std::is_class_v<T> { return Get(); }
  decltype(auto) operator*() const requires std::is_class_v<T> { return *Get(); }
  explicit operator bool() const requires std::is_class_v<T> { return static_cast<bool>(Get()); }
  const GlobalMember& operator=(T value) const {
    Get() = std::move(value);
    return *this;
  }
  auto get() const requires std::is_class_v<T> { return Get().get(); }

 private:
  struct Holder {
    T value{kInitial...};
  };
};

/// A static event whose subscribers are the running app's, as `GlobalMember` is for a value: `E` is an `Event` or
/// one like it, and the calls are those of `E`, so that a class keeps the event that its callers know.
///
///   struct OnShowTag;
///   static inline GlobalEvent<Event<>, OnShowTag> OnShow;
template <class E, class Tag>
class GlobalEvent;

template <template <class...> class Kind, class... Args, class Tag>
class GlobalEvent<Kind<Args...>, Tag> {
 public:
  using E = Kind<Args...>;

  E& Get() const { return Global<Holder>().event; }
  operator E&() const { return Get(); }

  template <class... A>
  decltype(auto) Subscribe(A&&... arguments) const {
    return Get().Subscribe(std::forward<A>(arguments)...);
  }
  void Raise(const Args&... arguments) const { Get().Raise(arguments...); }
  template <class OnFailure>
  void RaiseGuarded(const OnFailure& onFailure, const Args&... arguments) const {
    Get().RaiseGuarded(onFailure, arguments...);
  }
  template <class Which>
  void Unsubscribe(Which which) const {
    Get().Unsubscribe(which);
  }
  void Clear() const { Get().Clear(); }
  bool HasSubscribers() const { return Get().HasSubscribers(); }
  template <class Owner>
  bool IsSubscribed(const Owner* owner) const {
    return Get().IsSubscribed(owner);
  }

 private:
  struct Holder {
    E event;
  };
};

}  // namespace engine
