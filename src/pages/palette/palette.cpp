/*
 * Fills the build palette with names, prices, data and ratings, and places its entries in the
 * player's order. A rebuild reads the order first, then decides for each entry whether it is
 * offered or locked, and finally positions the list. Re-sorting either places the entries at once
 * or records destinations, which the per-tick step then approaches. Entries are addressed by a
 * fixed entry number; the order maps positions to those numbers.
 */
#include "pages/palette/palette.h"

#include "game/edit/palette_sorting.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/progress/level.h"
#include "pages/palette/fast_switch.h"
#include "pages/palette/palette_entries.h"
#include "pages/palette/palette_objects.h"
#include "pages/palette/palette_order.h"
#include "pages/phrases.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "platform/scene/scene.h"
#include "ui/lang/tables.h"
#include "ui/navigation/pages.h"
#include "ui/sprites.h"

#include <fmt/core.h>

#include <cmath>

using namespace pages;
using namespace varlist;

namespace theGame {
namespace {

// The loops here run to `PALETTE_ENTRIES` but index arrays sized by `PAGE_ADD_COUNT`, so the two
// must stay equal.
static_assert(PAGE_ADD_COUNT == PALETTE_ENTRIES);

// In the list's units.
constexpr float ROW_PITCH = 12;
// The share of the remaining distance that one tick covers.
constexpr float SLIDE_EASING = 0.15f;
constexpr float SLIDE_ARRIVED = 0.1f;

/// By entry, the height that it is sliding to.
std::array<std::optional<float>, PALETTE_ENTRIES> sortBuildAddPageDestinationPos;

void ReadOrder()
{
    // An order that is still waiting to be saved is newer than the stored one.
    if (!buttonScript::trigger_saveAddPageCustomSorting) {
        // Text that does not parse as a complete order falls back to the default one.
        buildAddPageCustomSorting = ParsePaletteOrder(PrefsCache::GetString(GetSavePath(svp_pageaddcustomsorting)))
                                        .value_or(buildAddPageDefaultSorting);
    }
    pageAdd_button_reset.SetActive(buildAddPageCustomSorting != buildAddPageDefaultSorting);
}

void ShowWireEntry()
{
    pageAdd_add_name[0].SetText(Colored("yellow", CellTypeName[CELL_TYPE_WIRE]));
    pageAdd_add_desc[0].SetText(TechnicalText(CELL_TYPE_WIRE));
}

void ShowOffer(int entry, int type)
{
    const std::uint64_t price = GetCellTypeCost(type);
    pageAdd_add_name[entry].SetText(CellTypeName[type]);
    pageAdd_add_image[entry].SetSprite(GetCellTypeSprite(type));
    pageAdd_add_desc[entry].SetText(TechnicalText(type));
    pageAdd_add_cost[entry].SetText(price > 0 ? FormatPrice(price) : "");

    // The bar turns from red to green as the rating rises: 0.8 gives red 0.2 and green 0.8. Types
    // without a rating hide it.
    const std::optional<float> rating = PlantRating(type);
    pageAdd_add_co2bar[entry].SetActive(rating.has_value());
    if (rating) {
        pageAdd_add_co2bar[entry].SetValue(*rating);
        pageAdd_add_co2bar[entry].Child(0).SetColor({1 - *rating, *rating, 0, 1});
    }
}

void ShowLock(int entry, int type)
{
    // A type that is never on offer has no level and does not count as secret, so it shows its
    // name with an empty description.
    const std::optional<int> level = UnlockLevel(type);
    const bool secret = IsSecretWhileLocked(type);
    pageAdd_add_name[entry].SetText(secret ? "  ?  " : CellTypeName[type]);
    pageAdd_add_image[entry].SetSprite(GetSprite("lock"));
    pageAdd_add_desc[entry].SetText(
        level && !secret ? fmt::format("{} (<color=yellow>{}</color>)", Say(TEXT_LEVEL_UP), *level) : "");
    pageAdd_add_co2bar[entry].Hide();
}

/// Answers whether the entry is unlocked.
bool ShowEntry(int entry)
{
    const int type = PaletteEntryType(entry);
    const std::optional<int> level = UnlockLevel(type);
    // No unlock level means locked at any player level.
    const bool unlocked = level && playerLvl >= *level;
    if (unlocked)
        ShowOffer(entry, type);
    else
        ShowLock(entry, type);
    pageAdd_add[entry].SetInteractable(unlocked);
    pageAdd_add_cost[entry].SetActive(unlocked);
    pageAdd_add[entry].Find("Plate").SetColor(scene::ThemeColor(unlocked ? "plate" : "well"));
    return unlocked;
}

} // namespace

void BuildAddPage()
{
    // Must come first: the fast-switch defaults and the sorting below both read the order that
    // this loads.
    ReadOrder();
    ShowWireEntry();
    // Entry 0, the wire, keeps this `true`, since the loop starts at 1.
    secureAddPageButtonInteractable.assign(PALETTE_ENTRIES, true);
    for (int entry = 1; entry < PALETTE_ENTRIES; ++entry)
        secureAddPageButtonInteractable[entry] = ShowEntry(entry);
    ChooseFastSwitchDefaults();
    SortBuildAddPage(true);
}

void SortBuildAddPage(bool force)
{
    // Drops any slide still under way; otherwise the next tick would pull entries placed with
    // `force` back towards old destinations.
    sortBuildAddPageDestinationPos.fill(std::nullopt);
    for (int position = 1; position < PALETTE_ENTRIES; ++position) {
        const int entry = buildAddPageCustomSorting[position];
        // The middle of the row, measured downwards: position 1 lies at -6, position 2 at -18.
        const float y = ROW_PITCH / 2 - ROW_PITCH * static_cast<float>(position);
        if (force)
            pageAdd_add.at(entry).SetAnchoredPosition({0, y});
        else
            sortBuildAddPageDestinationPos.at(entry) = y;
    }
}

void StepPaletteSlide()
{
    // On other pages the slide pauses and keeps its destinations.
    if (activePage != PAGE_ADD)
        return;
    for (int entry = 1; entry < PALETTE_ENTRIES; ++entry) {
        std::optional<float>& destination = sortBuildAddPageDestinationPos[entry];
        if (!destination)
            continue;
        // What is left after this tick. From -18 to -6 the distance is 12, so 10.2 remains and the
        // entry moves to -16.2; the 30th tick brings it below 0.1 and ends the slide.
        const float remaining = (*destination - pageAdd_add[entry].AnchoredPosition().y) * (1 - SLIDE_EASING);
        pageAdd_add[entry].SetAnchoredY(*destination - remaining);
        if (std::abs(remaining) < SLIDE_ARRIVED)
            destination.reset();
    }
}

} // namespace theGame
