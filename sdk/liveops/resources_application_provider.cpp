/*
 * Reads the JSON resource that names the live-ops environment, and answers a document that fails
 * to parse with a log entry and an unnamed application.
 */
#include "sdk/liveops/resources_application_provider.h"

#include "engine/data/data_files.h"
#include "sdk/liveops/protocol/documents.h"

namespace sdk::liveops::ResourcesApplicationProvider {
namespace {

struct Environment {
  static void Describe(engine::Type<Environment>& type) { type.Field("name", &Environment::Name); }
  OptionalText Name;
};

}  // namespace

LiveOpsApplication ReadActiveApplication(ILogger& logger) {
  const std::optional<std::string> text = engine::DataFiles::Read("Pelko/liveops_active_environment.json");
  try {
    // A missing file is parsed as the document `null`, so it ends like a file that says `null`: no
    // environment, hence no name.
    const auto environment = ReadDocument<std::optional<Environment>>(ParseDocument(text.value_or("null")));
    return {environment ? environment->Name : std::nullopt};
  } catch (const std::exception&) {
    logger.LogError("Failed to deserialize environment from resources.", std::current_exception());
    return {};
  }
}

}  // namespace sdk::liveops::ResourcesApplicationProvider
