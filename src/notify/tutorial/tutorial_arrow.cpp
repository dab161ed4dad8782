#include "notify/tutorial/tutorial_arrow.h"

#include "game/edit/build_selection.h"
#include "game/edit/edit_page_objects.h"
#include "game/edit/wire_draft.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/timer/second_timer.h"
#include "minigames/mine/mine_page.h"
#include "notify/tutorial/tutorial.h"
#include "notify/tutorial/tutorial_targets.h"
#include "pages/palette/palette_objects.h"
#include "platform/scene/camera.h"
#include "ui/navigation/pages.h"
#include "ui/objects/binder.h"
#include "ui/objects/screen_objects.h"

#include <cmath>
#include <numbers>
#include <optional>

void varlist::BindTutorialArrow()
{
    const ui::Binder at("/Canvas/tutorialArrow");
    tutorialArrow = at.Off();
    tutorialArrow_Ring = at("Ring");
}

namespace theGame {
namespace {

/// Where the arrow stands, seen from its target; it bobs between the two places once a second.
struct Stance {
    Vec2 nearer;
    Vec2 farther;
};

constexpr Stance ABOVE_RIGHT{{145, 145}, {155, 155}};
constexpr Stance ABOVE_LEFT{{-100, 100}, {-107, 107}};
constexpr Stance BELOW_RIGHT{{100, -50}, {107, -53.5f}};
constexpr Stance CLOSE_ABOVE_RIGHT{{75, 75}, {85, 85}};

/// The buy button is not pointed at itself: the arrow stands still beside the palette button and points down to the
/// right, where the buy button is.
constexpr Vec2 TOWARDS_BUY_BUTTON{1000, -1000};
constexpr Vec2 BESIDE_PALETTE_BUTTON{50, 150};

struct Aim {
    Vec2 target; ///< In canvas units.
    Stance stance;
    /// An empty cell looks like any other, so the arrow alone would leave a doubt.
    bool ringed = false;
};

Aim AtObject(scene::Object object, Stance stance)
{
    return {object.LocalToCanvas(), stance};
}

Aim AtCell(Place place)
{
    const Vec2 centre{static_cast<float>(place.x), static_cast<float>(place.y)};
    return {scene::camera.WorldToCanvas(centre), ABOVE_LEFT, Cell(place).c_type == CELL_TYPE_VOID};
}

Aim AtPaletteButton()
{
    return AtObject(varlist::pageAdd_openbutton, ABOVE_RIGHT);
}

Aim AtBuyButton()
{
    const Vec2 standing = varlist::pageAdd_openbutton.LocalToCanvas() + BESIDE_PALETTE_BUTTON - TOWARDS_BUY_BUTTON;
    return {TOWARDS_BUY_BUTTON, {standing, standing}};
}

/// How far above a palette entry's place the arrow points, by the entry: the wire's stands apart from the list.
constexpr float GENERATOR_ENTRY_LIFT = 120;
constexpr float CAPACITOR_ENTRY_LIFT = 0;
constexpr float WIRE_ENTRY_LIFT = 360;

/// An entry is taken at its place in its own list, or on the palette for the wire's; the lifts are made for those
/// places, and the list does not scroll while the tutorial runs.
Aim AtPaletteEntry(int entry, float lift)
{
    return {varlist::pageAdd_add.at(entry).Position() + Vec2{0, lift}, BELOW_RIGHT};
}

std::optional<Aim> OnPage(int page, Aim aim)
{
    return activePage == page ? std::optional(aim) : std::nullopt;
}

/// A player who built elsewhere gets no arrow rather than a wrong one.
std::optional<Aim> AtBuilding(Place place, CellType type)
{
    return activePage == PAGE_MAIN && Cell(place).c_type == type ? std::optional(AtCell(place)) : std::nullopt;
}

std::optional<Aim> AimForCapacitor()
{
    if (activePage == PAGE_MAIN)
        return AtPaletteButton();
    if (activePage != PAGE_BUILD || buycelltype_id != CELL_TYPE_CAPACITOR)
        return OnPage(PAGE_ADD, AtPaletteEntry(PALETTE_CAPACITOR, CAPACITOR_ENTRY_LIFT));
    if (varlist::pageBuild_finishbuybutton.Active())
        return AtBuyButton();
    return Cell(TUTORIAL_GENERATOR_PLACE).c_type == CELL_TYPE_MANUAL ? std::optional(AtCell(TUTORIAL_CAPACITOR_PLACE))
                                                                     : std::nullopt;
}

std::optional<Aim> AimForWire()
{
    if (createwire_destpos)
        return AtBuyButton();
    if (activePage != PAGE_BUILD || Cell(TUTORIAL_GENERATOR_PLACE).c_type != CELL_TYPE_MANUAL ||
        Cell(TUTORIAL_CAPACITOR_PLACE).c_type != CELL_TYPE_CAPACITOR)
        return std::nullopt;

    if (!createwire_sourcepos)
        return AtCell(TUTORIAL_GENERATOR_PLACE);
    if (createwire_sourcepos == TUTORIAL_GENERATOR_PLACE && buycelltype_count == 0)
        return AtCell(TUTORIAL_WIRE_PLACE);
    if (buycelltype_count == 1 && Cell(TUTORIAL_WIRE_PLACE).c_type == CELL_TYPE_WIRE &&
        Cell(TUTORIAL_WIRE_PLACE).c_systemmark == 0)
        return AtCell(TUTORIAL_CAPACITOR_PLACE);
    return std::nullopt;
}

std::optional<Aim> AimForStep()
{
    switch (tutorial_status) {
    case TUTORIAL_OPEN_PALETTE:
    case TUTORIAL_REOPEN_PALETTE:
    case TUTORIAL_OPEN_DESCRIPTION: // the description bar lies where the palette button is
        return AtPaletteButton();
    case TUTORIAL_CHOOSE_GENERATOR:
        return OnPage(PAGE_ADD, AtPaletteEntry(PALETTE_GENERATOR, GENERATOR_ENTRY_LIFT));
    case TUTORIAL_PLACE_GENERATOR:
        return OnPage(PAGE_BUILD, AtCell(TUTORIAL_GENERATOR_PLACE));
    case TUTORIAL_BUY_GENERATOR:
        return AtBuyButton();
    case TUTORIAL_BUY_CAPACITOR:
        return AimForCapacitor();
    case TUTORIAL_CHOOSE_WIRE:
        return OnPage(PAGE_ADD, AtPaletteEntry(PALETTE_WIRE, WIRE_ENTRY_LIFT));
    case TUTORIAL_BUY_WIRE:
        return AimForWire();
    case TUTORIAL_CRANK:
        return AtBuilding(TUTORIAL_GENERATOR_PLACE, CELL_TYPE_MANUAL);
    case TUTORIAL_SELL_ENERGY:
        return AtBuilding(TUTORIAL_CAPACITOR_PLACE, CELL_TYPE_CAPACITOR);
    default:
        // Closing the description and the steps of the top panel are shown by their highlight alone.
        return std::nullopt;
    }
}

std::optional<Aim> AimInMine()
{
    const scene::Object firstCell = mineScript::ShowFirstDigCell();
    return firstCell ? std::optional(AtObject(firstCell, CLOSE_ABOVE_RIGHT)) : std::nullopt;
}

/// The turn, in degrees, that makes a picture drawn pointing up point from `to` at `from`.
float AngleBetween(Vec2 from, Vec2 to)
{
    return std::atan2(from.y - to.y, from.x - to.x) * 180 / std::numbers::pi_v<float> - 90;
}

} // namespace

void UpdateTutorialArrow()
{
    const std::optional<Aim> aim = activePage == PAGE_MINE ? AimInMine() : AimForStep();
    varlist::tutorialArrow.SetActive(aim.has_value());
    if (!aim)
        return;
    const Vec2 position = aim->target + (GlobalTimer_evenframe ? aim->stance.nearer : aim->stance.farther);
    varlist::tutorialArrow.SetPosition(position);
    varlist::tutorialArrow.SetRotation(AngleBetween(aim->target, position));
    varlist::tutorialArrow_Ring.SetActive(aim->ringed);
    varlist::tutorialArrow_Ring.SetPosition(varlist::tutorialArrow.CanvasToLocal(aim->target));
}

} // namespace theGame
