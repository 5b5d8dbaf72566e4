/*
 * Containers that iterate in insertion order and still find a key in logarithmic time. The entries
 * live in a list, whose nodes never move, and a sorted index maps each key to its list iterator.
 * The two must always match, so entries are added through `Append`, and single ones are removed
 * through the `erase` that takes a position. The map adds access to values by key; in the set an
 * entry is its own key.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace engine {

namespace detail {

/// What `OrderedMap` and `OrderedSet` share: entries in a list, found through an index.
template <class Key, class Entry, class Less>
class InsertionOrdered {
 public:
  using key_type = Key;
  using value_type = Entry;
  using size_type = std::size_t;
  using const_iterator = typename std::list<Entry>::const_iterator;
  using iterator = std::conditional_t<std::is_same_v<Key, Entry>, const_iterator, typename std::list<Entry>::iterator>;

  InsertionOrdered() = default;
  InsertionOrdered(std::initializer_list<Entry> items) { insert(items.begin(), items.end()); }
  template <std::input_iterator Iterator>
  InsertionOrdered(Iterator first, Iterator last) {
    insert(first, last);
  }
  // Inserts the entries anew, because a copied index would still point into the list of `other`.
  InsertionOrdered(const InsertionOrdered& other) { insert(other.begin(), other.end()); }
  // Moving a list keeps the iterators to its elements valid, so the index can move along with it
  // unchanged.
  InsertionOrdered(InsertionOrdered&&) noexcept = default;
  // The copy is complete before anything is replaced, so assigning a container to itself works,
  // and a copy that throws leaves the old entries in place.
  InsertionOrdered& operator=(const InsertionOrdered& other) { return *this = InsertionOrdered(other); }
  InsertionOrdered& operator=(InsertionOrdered&&) noexcept = default;

  iterator begin() { return entries.begin(); }
  iterator end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }
  const Entry& front() const { return entries.front(); }
  const Entry& back() const { return entries.back(); }
  bool empty() const { return entries.empty(); }
  std::size_t size() const { return entries.size(); }

  // With the default `std::less<>`, a query may be of another type that compares with `Key`, such
  // as a `std::string_view` for `std::string` keys, and no `Key` is built for it.
  template <class Query = Key>
  iterator find(const Query& key) {
    const auto found = index.find(key);
    return found == index.end() ? end() : found->second;
  }
  template <class Query = Key>
  const_iterator find(const Query& key) const {
    const auto found = index.find(key);
    return found == index.end() ? end() : const_iterator(found->second);
  }
  template <class Query = Key>
  bool contains(const Query& key) const {
    return index.contains(key);
  }

  /// Leaves an entry with the same key as it is.
  std::pair<iterator, bool> insert(Entry entry) {
    const iterator found = find(KeyOf(entry));
    if (found != end()) return {found, false};
    return {Append(std::move(entry)), true};
  }
  template <std::input_iterator Iterator>
  void insert(Iterator first, Iterator last) {
    for (; first != last; ++first) insert(*first);
  }

  // The index goes first, because the key is read from the entry itself and would be gone once the
  // list had erased it. `position` must not be `end()`.
  iterator erase(const_iterator position) {
    index.erase(KeyOf(*position));
    return entries.erase(position);
  }
  // `key` may refer to the key inside the entry being erased, since it is not read after the
  // lookup.
  std::size_t erase(const Key& key) {
    const iterator found = find(key);
    if (found == end()) return 0;
    erase(found);
    return 1;
  }
  template <class Predicate>
  std::size_t erase_if(Predicate predicate) {
    const std::size_t before = size();
    // `erase` returns the following entry, so the loop never steps from one that is gone.
    for (iterator entry = begin(); entry != end();) entry = predicate(*entry) ? erase(entry) : std::next(entry);
    return before - size();
  }
  void clear() {
    index.clear();
    entries.clear();
  }

  /// Equal entries in the same order.
  bool operator==(const InsertionOrdered& other) const { return entries == other.entries; }

 protected:
  // The caller must have checked that the key is absent. For a duplicate the index would keep its
  // old iterator, and the new entry would be iterated but never found.
  template <class... Args>
  iterator Append(Args&&... args) {
    const iterator added = entries.emplace(entries.end(), std::forward<Args>(args)...);
    index.emplace(KeyOf(*added), added);
    return added;
  }

 private:
  static const Key& KeyOf(const Entry& entry) {
    if constexpr (std::is_same_v<Key, Entry>) {
      return entry;
    } else {
      return entry.first;
    }
  }

  std::list<Entry> entries;
  // Holds its own copy of each key, so `Key` must be copyable even when entries are moved in.
  std::map<Key, iterator, Less> index;
};

}  // namespace detail

/// A map that iterates in the order of insertion, with the interface of `std::map`. Assigning to a key keeps its
/// place. References stay valid until their entry is erased.
template <class Key, class Value, class Less = std::less<>>
class OrderedMap : public detail::InsertionOrdered<Key, std::pair<const Key, Value>, Less> {
  using Base = detail::InsertionOrdered<Key, std::pair<const Key, Value>, Less>;

 public:
  using mapped_type = Value;
  using Base::Base;
  using typename Base::iterator;

  // When the key exists, `args` are left untouched. Otherwise the value is built in place inside
  // the list, so its type need not be movable.
  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    const iterator found = this->find(key);
    if (found != this->end()) return {found, false};
    return {this->Append(std::piecewise_construct, std::forward_as_tuple(key),
                         std::forward_as_tuple(std::forward<Args>(args)...)),
            true};
  }
  std::pair<iterator, bool> emplace(Key key, Value value) { return this->insert({std::move(key), std::move(value)}); }
  std::pair<iterator, bool> insert_or_assign(const Key& key, Value value) {
    const iterator found = this->find(key);
    if (found == this->end()) return {this->Append(key, std::move(value)), true};
    // Assigns within the existing entry, which keeps both its place in the order and the
    // references to it.
    found->second = std::move(value);
    return {found, false};
  }

  // A missing key is added at the end with a value-initialised value, so a count of type `int`
  // starts at 0.
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }
  Value& at(const Key& key) { return Require(Find(key)); }
  const Value& at(const Key& key) const { return Require(Find(key)); }

  /// The value of `key`, or null.
  template <class Query = Key>
  Value* Find(const Query& key) {
    // The const overload does the search; the cast only restores the access that this non-const
    // map already gives.
    return const_cast<Value*>(std::as_const(*this).Find(key));
  }
  template <class Query = Key>
  const Value* Find(const Query& key) const {
    const auto found = this->find(key);
    return found == this->end() ? nullptr : &found->second;
  }

 private:
  template <class T>
  static T& Require(T* value) {
    if (!value) throw std::out_of_range("The map has no such key.");
    return *value;
  }
};

/// A set that iterates in the order of insertion, with the interface of `std::set`.
template <class Key, class Less = std::less<>>
class OrderedSet : public detail::InsertionOrdered<Key, Key, Less> {
 public:
  using detail::InsertionOrdered<Key, Key, Less>::InsertionOrdered;
};

}  // namespace engine
