#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type.h"

// Between XML and described records; docs/save-file.md has the form. They know Booleans, numbers, texts, dates,
// enumerations, records, lists, maps and optionals.
namespace game {

/// A document whose root is named after the type.
std::string WriteXml(const engine::TypeInfo& type, const void* record);

/// Fills `record` from a document: missing elements keep their values and unknown ones are ignored. What it mends (a
/// value that it cannot read or that is outside its `SaveRange`, the items beyond a `SaveBound`, a key that comes
/// again) is added to `problems`, one line each that starts with the element's path, as in "progression.gems". Throws
/// `std::runtime_error`, with the record half filled, on a malformed document or another root.
void ReadXml(std::string_view text, const engine::TypeInfo& type, void* record, std::vector<std::string>& problems);

/// Brings each number of `record` that is beyond its `SaveRange` back within it, as `ReadXml` would mend it, so that
/// what is written is what a read finds. Each one adds a line to `problems` as `ReadXml` does.
void KeepInRanges(const engine::TypeInfo& type, void* record, std::vector<std::string>& problems);

}  // namespace game
