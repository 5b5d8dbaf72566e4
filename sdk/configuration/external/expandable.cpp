/*
 * Binds lower-case JSON names to members: `{"sources": [{"name": "remote", "path": "p"}]}` gives
 * an `Expansion` with one source.
 */
#include "sdk/configuration/external/expandable.h"

namespace sdk::ExternalConfig {

void ExternSource::Describe(engine::Type<ExternSource>& type) {
  type.Field("name", &ExternSource::Name);
  type.Field("path", &ExternSource::Path);
}

void Expansion::Describe(engine::Type<Expansion>& type) { type.Field("sources", &Expansion::Sources); }

}  // namespace sdk::ExternalConfig
