/*
 * Sells a fixed list of products without charging, and remembers in a JSON file until when each is
 * owned. A purchase waits for the next pump, announces itself, looks for an obstacle, gets the
 * player's answer and stores a receipt. It then raises either failure or success, and the finished
 * event last in both cases. Ownership is not kept as a flag: `ProductOf` compares the receipt's
 * end with the clock at each call.
 */
#include "platform/desktop/desktop_store.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/data/files.h"
#include "engine/scene/prefab.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "platform/network.h"

namespace platform::desktop {

// A row of the price list. The texts are views, so they must refer to something that lives as long
// as the table, as the literals below do.
struct DesktopStore::Listing {
  std::string_view id;
  std::string_view title;
  float price;
  /// For how long a purchase is owned.
  engine::TimeSpan term;
};

namespace {

using engine::Json;
using engine::TimeSpan;
using Outcome = std::optional<PurchaseError>;

constexpr std::string_view kService = "store";
// Marks goods that are used up: `KeepReceipt` stores nothing for them, so they can be bought again
// and again.
constexpr TimeSpan kConsumable;
constexpr TimeSpan kForever = TimeSpan::Max();

// Neighbouring literals join at compile time, so each id is one constant text that a view can
// refer to.
#define SKU(name) "zar.uvevarozid.studio.boltrush." name
// The ids are also the keys in the receipts file, so after a change of an id its old receipts are
// no longer found.
constexpr DesktopStore::Listing kListings[] = {
    {"zar.uvevarozid.purchases.default.noads", "Remove ads", 4.99f, kForever},
    {SKU("bundlestarterpack"), "Starter pack", 6.99f, kForever},
    {SKU("others_token_drop_run_bonus"), "Double tokens", 7.99f, kForever},
    {SKU("others_click_speed_run_bonus"), "Turbo tap", 3.99f, kForever},
    {SKU("others_powerup_choice_run_bonus"), "Extra power-up", 5.99f, kForever},
    {SKU("hard_currency_pack_50"), "50 gems", 0.99f, kConsumable},
    {SKU("hard_currency_pack_300"), "300 gems", 3.99f, kConsumable},
    {SKU("hard_currency_pack_850"), "850 gems", 9.99f, kConsumable},
    {SKU("hard_currency_pack_2500"), "2500 gems", 27.99f, kConsumable},
    {SKU("hard_currency_pack_4500"), "4500 gems", 49.99f, kConsumable},
    {SKU("hard_currency_pack_10000"), "10000 gems", 99.99f, kConsumable},
    {SKU("ticket_pack_small"), "10 tickets", 1.99f, kConsumable},
    {SKU("ticket_pack_medium"), "40 tickets", 6.99f, kConsumable},
    {SKU("ticket_pack_large"), "100 tickets", 14.99f, kConsumable},
    {SKU("worldpack2"), "World 2 pack", 4, kForever},
    {SKU("worldpack3"), "World 3 pack", 6, kForever},
    {SKU("worldpack4"), "World 4 pack", 6, kForever},
    {SKU("worldpack5"), "World 5 pack", 8, kForever},
    {SKU("worldpack6"), "World 6 pack", 8, kForever},
    {SKU("worldpack7"), "World 7 pack", 12, kForever},
    {SKU("worldpack8"), "World 8 pack", 14, kForever},
    {SKU("worldpack9"), "World 9 pack", 16, kForever},
    {SKU("worldpack10"), "World 10 pack", 20, kForever},
    {SKU("w_sub"), "VIP for a week", 4.99f, TimeSpan::FromDays(7)},
    {SKU("m_sub"), "VIP for a month", 12.99f, TimeSpan::FromDays(30)},
};
#undef SKU

const DesktopStore::Listing* FindListing(std::string_view id) {
  const auto* found = std::ranges::find(kListings, id, &DesktopStore::Listing::id);
  return found == std::end(kListings) ? nullptr : found;
}

// Goes through the listings and not through the file, so receipts for products no longer listed
// are ignored, and they vanish from the file at the next write. A file that cannot be read counts
// as an empty object without a warning, while broken text is warned about. An end that is no ISO
// time costs only that one receipt.
std::map<std::string, engine::DateTime> ReadReceipts(const std::filesystem::path& file) {
  const Json stored = engine::ParseJson(engine::ReadFile(file).value_or("{}")).value_or(Json());
  if (!stored.is_object()) engine::Log::Warning("{} is damaged.", file.string());
  std::map<std::string, engine::DateTime> receipts;
  for (const DesktopStore::Listing& listing : kListings) {
    const Json* end = engine::FindMember(stored, listing.id);
    if (!end || !end->is_string()) continue;
    if (const auto moment = engine::DateTime::ParseIso(end->get<std::string>())) receipts.emplace(listing.id, *moment);
  }
  return receipts;
}

}  // namespace

// `file` is declared before `receipts`, so the path is ready when the receipts are read.
DesktopStore::DesktopStore(const std::filesystem::path& dataFolder, const DeviceProfile& profile, Journal& journal)
    : file(dataFolder / kFileName), profile(profile), journal(journal), receipts(ReadReceipts(file)) {}

void DesktopStore::Initialize() {
  journal.Record(kService, "Initialize");
  Retrieve();
}

engine::Task<> DesktopStore::Retrieve() {
  co_await engine::NextPump();
  std::vector<Product> products;
  // Built after the wait, so the event tells what is owned at that moment, receipts of earlier
  // launches included.
  for (const Listing& listing : kListings) products.push_back(ProductOf(listing));
  onProductsRetrieved.Raise(products);
}

void DesktopStore::Purchase(std::string_view productId) {
  journal.Record(kService, "Purchase", {{"product", productId}});
  // Copied, since the caller's view may be gone when the coroutine resumes.
  RunPurchase(std::string(productId));
}

engine::Task<> DesktopStore::RunPurchase(std::string productId) {
  co_await engine::NextPump();
  const Listing* listing = FindListing(productId);
  // An unknown id still gets a product, without a price, so that listeners hear the initiated,
  // failed and finished events for it.
  Product product = listing ? ProductOf(*listing) : Product{productId, "", 0, false};
  onPurchaseInitiated.Raise(product);

  Outcome error = Obstacle(listing);
  if (!error) {
    // While the sheet is up, `Obstacle` turns other purchases away with `kUnavailable`. It has
    // also ruled out a null `listing`, which the lines from here on rely on.
    isAsking = true;
    const engine::Task<Outcome> answer = Ask(*listing);
    error = co_await answer;
    isAsking = false;
  }
  // Stored before success is announced, so a purchase that would be forgotten at the next launch
  // is reported as failed.
  if (!error && !KeepReceipt(*listing)) error = PurchaseError::kUnavailable;

  if (error) {
    onPurchaseFailed.Raise(*error, product);
  } else {
    // `product` was made before the payment, so its flag is set by hand. Consumables get it too,
    // although they leave no receipt.
    product.PurchaseActive = true;
    onPurchaseSucceeded.Raise(product);
  }
  onPurchaseFinished.Raise(product);
}

// The null check comes first, since the ownership check needs a listing. A subscription that has
// run out is not active, so it can be bought again.
Outcome DesktopStore::Obstacle(const Listing* listing) const {
  if (!listing || isAsking || !GetNetwork().IsReachable()) return PurchaseError::kUnavailable;
  if (ProductOf(*listing).PurchaseActive) return PurchaseError::kAlreadyOwned;
  return std::nullopt;
}

// Buying and cancelling are answered at once. Without the "ask" behaviour, or when the sheet
// cannot be made, the answer is a decline.
engine::Task<Outcome> DesktopStore::Ask(const Listing& listing) {
  if (profile.store == StoreBehaviour::kBuy) return engine::CompletedTask(Outcome());
  if (profile.store == StoreBehaviour::kCancel) return engine::CompletedTask(Outcome(PurchaseError::kCancelled));
  const bool asks = profile.store == StoreBehaviour::kAsk;
  const auto* prefab = asks ? engine::Assets::Load<engine::Prefab>("prefabs/stand_ins/store_sheet") : nullptr;
  engine::Object* sheet = prefab ? prefab->Instantiate() : nullptr;
  if (!sheet) return engine::CompletedTask(Outcome(PurchaseError::kDeclined));

  // Otherwise a change of scene could take the sheet away while the purchase still waits for its
  // answer.
  sheet->KeepAcrossScenes();
  sheet->FindDescendant("Product")->Get<engine::ui::Text>()->SetText(listing.title);
  sheet->FindDescendant("Price")->Get<engine::ui::Text>()->SetText(ProductOf(listing).priceString);
  const engine::CompletionSource<Outcome> answer;
  const auto bind = [&](std::string_view buttonName, Outcome outcome) {
    // The handler runs long after this function has returned, so it captures copies and no
    // references to the locals.
    sheet->FindDescendant(buttonName)->Get<engine::ui::Button>()->onClick.Subscribe(sheet, [sheet, answer, outcome] {
      answer.TrySetResult(outcome);
      sheet->Destroy();
    });
  };
  bind("Pay", std::nullopt);
  bind("Cancel", PurchaseError::kCancelled);
  bind("Decline", PurchaseError::kDeclined);
  return answer.GetTask();
}

// Owned as long as now is before the end; at the very end it no longer is. A price of 4 is shown
// as "$4.00".
Product DesktopStore::ProductOf(const Listing& listing) const {
  const auto receipt = receipts.find(std::string(listing.id));
  const bool owned = receipt != receipts.end() && engine::Clock::UtcNow() < receipt->second;
  return {std::string(listing.id), "$" + engine::FixedText(listing.price, 2), listing.price, owned};
}

// Changes a copy and takes it over only once the file is written, so a failed write leaves
// ownership as it was. A new receipt counts from now: a term of 30 days bought on 1 March ends on
// 31 March.
bool DesktopStore::KeepReceipt(const Listing& listing) {
  if (listing.term == kConsumable) return true;
  auto updated = receipts;
  updated[std::string(listing.id)] = engine::Clock::UtcNow() + listing.term;
  Json stored = Json::object();
  for (const auto& [id, end] : updated) stored[id] = end.ToIso();
  if (std::error_code error; !engine::ReplaceFile(file, engine::DumpJson(stored, 2), &error)) {
    engine::Log::Warning("Cannot write {}: {}", file.string(), error.message());
    return false;
  }
  receipts = std::move(updated);
  return true;
}

}  // namespace platform::desktop
