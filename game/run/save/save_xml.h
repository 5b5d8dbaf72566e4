#pragma once

#include <string>
#include <string_view>

#include "engine/data/type.h"

// Between XML and described records; docs/save-file.md has the form. They know Booleans, numbers, texts, dates,
// enumerations, records, lists, maps and optionals.
namespace game {

/// A document whose root is named after the type.
std::string WriteXml(const engine::TypeInfo& type, const void* record);

/// Fills `record` from a document: missing elements keep their values and unknown ones are ignored. Throws
/// `std::runtime_error`, with the record half filled, on a malformed document, another root, an unreadable value or a
/// key that occurs twice.
void ReadXml(std::string_view text, const engine::TypeInfo& type, void* record);

}  // namespace game
