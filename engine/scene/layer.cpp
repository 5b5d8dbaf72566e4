/*
 * Maps layer names to indices and sets of layers to bits, in code and in JSON. The names come from
 * one list that is read on first use, and a layer's index is its position there. Masks are built
 * by looking up each name and setting the bit of that index, so the order of the list decides what
 * a stored number means.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/data/data_files.h"
#include "engine/data/json_mapping.h"

namespace engine {
namespace {

// A mask has 32 bits, one for each layer.
constexpr std::size_t kMaxLayers = 32;

std::vector<std::string> ReadNames() {
  std::vector<std::string> names;
  const std::optional<Json> json = ParseJson(DataFiles::Read("layers.json").value_or(""));
  if (json && FromJson(*json, names) && !names.empty() && names.size() <= kMaxLayers) return names;
  // An unusable list is replaced by a single name, so that layer 0 has a name in any case.
  Log::Error("layers.json: expected a list of 1 to {} names", kMaxLayers);
  return {"Default"};
}

/// Read from the data folders of the app that runs.
struct LayerNames {
  std::vector<std::string> names = ReadNames();
};

const std::vector<std::string>& Names() { return Global<LayerNames>().names; }

}  // namespace

std::optional<Layer> Layer::Find(std::string_view name) {
  const auto found = std::ranges::find(Names(), name);
  if (found == Names().end()) return std::nullopt;
  return Layer{static_cast<int>(found - Names().begin())};
}

Layer Layer::Named(std::string_view name) {
  const std::optional<Layer> layer = Find(name);
  if (!layer) Log::Error("There is no layer named {}.", name);
  return layer.value_or(Layer());
}

std::string_view Layer::Name() const { return Names()[index]; }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  // Names at indices 0 and 3 give the bits 1 | 8 = 9. An unknown name is logged and sets bit 0, as
  // Named falls back to layer 0.
  for (const std::string_view name : names) mask.bits |= 1u << Layer::Named(name).index;
  return mask;
}

bool JsonForm<Layer>::Read(const Json& json, Layer& value) {
  // Unlike Named, this reports an unknown name by returning false, and leaves the value as it was.
  const std::optional<Layer> layer = json.is_string() ? Layer::Find(json.get_ref<const std::string&>()) : std::nullopt;
  value = layer.value_or(value);
  return layer.has_value();
}

void JsonForm<Layer>::Write(const Layer& value, Json& json) { json = value.Name(); }

bool JsonForm<LayerMask>::Read(const Json& json, LayerMask& value) {
  // Gathered aside, so that a wrong name in the middle of a list leaves the value untouched.
  LayerMask mask;
  if (json == "All") {
    mask = LayerMask::All();
  } else {
    // A lone name iterates as a list of one.
    for (const Json& name : json) {
      Layer layer;
      if (!JsonForm<Layer>::Read(name, layer)) return false;
      mask.bits |= 1u << layer.index;
    }
  }
  value = mask;
  return true;
}

void JsonForm<LayerMask>::Write(const LayerMask& value, Json& json) {
  json = Json::array();
  // Only bits that have a name are written. With three names, All becomes a list of three, which
  // reads back as the bits 7.
  for (Layer layer; layer.index < std::ssize(Names()); ++layer.index) {
    if (value.Contains(layer)) json.push_back(layer.Name());
  }
}

}  // namespace engine
