#pragma once
// ControlArray<T>: controls of one kind under one name, by index. The elements given to the
// constructor exist from the start (the window's design) as independent controls; Load(k)
// creates element k as a copy of element 0 in its present state (T::CopyFrom), hidden, in front
// of its container's other controls of its kind; Unload(k) removes an element made by Load.
// Wire(f) calls f(index, element) for every element now and for every element loaded later, so
// that event handlers know their index; each Wire adds to those before it, so that windows of
// different owners can each bind their own events of one array:
//   cards.Wire([this](int i, Image& c) { c.MouseDown = [this, i](int b, int s, double x,
//                                                                double y) { ... }; });
// T needs a constructor T(Container&) and CopyFrom(const T&).
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/forms_control.h"

namespace platform {

template <typename T>
class ControlArray {
 public:
  // Creates the design elements 0 .. designCount - 1.
  explicit ControlArray(Container& parent, int designCount = 1)
      : parent_(parent), designCount_(designCount) {
    for (int k = 0; k < designCount; ++k) elements_[k] = std::make_unique<T>(parent);
  }

  // False when k is negative or already loaded (nothing changes then).
  bool Load(int k) {
    if (k < 0 || elements_.count(k) || !elements_.count(0)) return false;
    auto element = std::make_unique<T>(parent_);
    element->CopyFrom(*elements_[0]);
    element->SetVisible(false);
    T& ref = *element;
    elements_[k] = std::move(element);
    for (const auto& wire : wires_) wire(k, ref);
    return true;
  }

  // Only elements made by Load can be unloaded; false otherwise.
  bool Unload(int k) {
    if (k < designCount_ || !elements_.count(k)) return false;
    elements_.erase(k);
    return true;
  }

  bool Contains(int k) const { return elements_.count(k) != 0; }
  // Element k; throws std::out_of_range when it is not loaded.
  T& operator[](int k) {
    auto it = elements_.find(k);
    if (it == elements_.end()) throw std::out_of_range("control array index not loaded");
    return *it->second;
  }
  const T& operator[](int k) const { return const_cast<ControlArray&>(*this)[k]; }
  T* Find(int k) {
    auto it = elements_.find(k);
    return it == elements_.end() ? nullptr : it->second.get();
  }
  int Count() const { return static_cast<int>(elements_.size()); }
  int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }

  void Wire(std::function<void(int, T&)> wire) {
    for (auto& [k, element] : elements_) wire(k, *element);
    wires_.push_back(std::move(wire));
  }

  // Iterates (index, element) in index order.
  template <typename F>
  void ForEach(F&& f) {
    for (auto& [k, element] : elements_) f(k, *element);
  }

 private:
  Container& parent_;
  int designCount_;
  std::map<int, std::unique_ptr<T>> elements_;
  std::vector<std::function<void(int, T&)>> wires_;
};

}  // namespace platform
