/*
 * Lets the player draw a wire part by part, from a source over neighbouring places to a receiver.
 * TapWireTool sends a tap to TapFinishedWire once a destination is chosen, and to TapOpenWire
 * before that. The parts lie on the board as unpaid cells and the draft remembers only the last
 * one, with the direction that leads into it. Each part's direction code in c_var serves both for
 * drawing it and for finding the way back.
 */
#include "game/edit/wire_draft.h"

#include "game/edit/build_page.h"
#include "game/edit/build_selection.h"
#include "game/edit/cell_color.h"
#include "game/edit/edit_page_objects.h"
#include "game/edit/surroundings.h"
#include "game/edit/tap_build.h"
#include "game/effects/board_overlays.h"
#include "game/input/slide_mode.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/power/wire_sprites.h"
#include "grid/power/wires.h"
#include "platform/scene/widgets.h"
#include "ui/sound.h"

namespace theGame {
namespace {

using buttonScript::pageBuild_slidemode;

/// An open end, and the stub at the source, are drawn half as long as a joined part.
constexpr Vec2 OPEN_PART_SCALE{CELL_SCALE, WIRE_SCALE};
constexpr float LEAD_IN_OFFSET = 0.4f;

/// The stub from the source to the first part.
scene::Object createwire_tempsprite;
/// The direction in which the wire enters its last part.
int lastEntry = 0;

// Odd directions run up or down, even ones sideways. Zero is no direction: DirectionBetween gives
// it for places that cannot be joined.
bool IsVertical(int direction)
{
    return direction % 2 == 1;
}

// Steps back against the entry direction, so it needs a last part. With a single part laid, the
// result is the source.
Place PlaceBeforeLastPart()
{
    return GetPosByDirection(createwire_lastpos->x, createwire_lastpos->y, GetReverseDirection(lastEntry));
}

void ShapeLastPart(int exit, Vec2 scale)
{
    const Place part = *createwire_lastpos;
    // The code has to be stored before the sprite is set, because SetSpriteWireByDirection reads
    // it from the cell.
    Cell(part).c_var = WireCode(lastEntry, exit);
    SetSpriteWireByDirection(part.x, part.y);
    Cell_go(part).SetScale(scale);
}

void JoinLastPartTo(Place next)
{
    ShapeLastPart(DirectionBetween(*createwire_lastpos, next), {WIRE_SCALE, WIRE_SCALE});
}

void OpenLastPart()
{
    // With no next place yet, the exit repeats the entry, so an open end runs straight on.
    ShapeLastPart(lastEntry, OPEN_PART_SCALE);
}

void DrawLeadIn(Place firstPart)
{
    const Vec2 source = WorldPosition(*createwire_sourcepos);
    // The stub's centre lies 0.4 of the way to the first part: from a source at x = 2 to a part at
    // x = 3, it is drawn at 2.4.
    createwire_tempsprite =
        CreateBoardSprite("createwire_tempsprite", source + (WorldPosition(firstPart) - source) * LEAD_IN_OFFSET,
                          GetCellTypeSprite(CELL_TYPE_WIRE));
    createwire_tempsprite.SetColor(colors::GREY);
    createwire_tempsprite.SetRotation(firstPart.x == createwire_sourcepos->x ? QUARTER_TURN : 0);
    createwire_tempsprite.SetScale(OPEN_PART_SCALE);
    createwire_tempsprite.Sprite().order = LAYER_WIRE;
}

void ForgetParts()
{
    createwire_lastpos.reset();
    createwire_tempsprite.Destroy();
}

void ReleaseEnd(std::optional<Place>& end)
{
    if (end)
        RestoreCellColor(*end);
    end.reset();
}

void ChooseEnd(std::optional<Place>& end, Place place)
{
    // The earlier end gets its colour back before its place is overwritten; afterwards nothing
    // would know which cell to restore.
    ReleaseEnd(end);
    end = place;
    TintCell(place, colors::GREEN);
    Sound(varlist::soundSelect1);
}

void RemoveAllParts()
{
    // The cells are destroyed directly and not through RemoveProvisional, so the count and the
    // text are reset here as well.
    for (const auto [x, y] : ProvisionalPlaces())
        DestroyCell(x, y, false);
    ForgetParts();
    buycelltype_count = 0;
    varlist::pageBuild_maintext.SetText("");
}

void TapSource()
{
    // A sliding finger that brushes the source again must not lose a wire it has spent time on.
    if (pageBuild_slidemode && buycelltype_count > 1)
        return;
    RemoveAllParts();
    // A sliding finger keeps its source and can start over at once, while a tap gives the source
    // up too.
    if (!pageBuild_slidemode)
        ReleaseEnd(createwire_sourcepos);
    Sound(varlist::soundSelect2);
}

void TapOtherSource(Place place)
{
    if (pageBuild_slidemode && createwire_lastpos)
        return;
    RemoveAllParts();
    ChooseDraftSource(place);
}

bool CanEndAt(Place place)
{
    // At least one part must be down, so a source and a receiver side by side cannot be joined
    // without a wire between them.
    return createwire_lastpos && place != createwire_sourcepos && IsCellTypeGroup(Cell(place).c_type, CELL_TYPE_DEST) &&
           DirectionBetween(*createwire_lastpos, place) != 0;
}

void ChooseDestination(Place place)
{
    ChooseEnd(createwire_destpos, place);
    JoinLastPartTo(place);
    ShowFinishButton("OK!");
}

void ReleaseDestination()
{
    ReleaseEnd(createwire_destpos);
    OpenLastPart();
    varlist::pageBuild_finishbuybutton.Hide();
    Sound(varlist::soundSelect2);
}

void LayPart(Place place)
{
    // The source must be chosen even when a part is down, because the fallback is evaluated either
    // way.
    const int direction = DirectionBetween(createwire_lastpos.value_or(*createwire_sourcepos), place);
    if (direction == 0 || buycelltype_count >= WIRE_MAX_LENGTH)
        return;
    // The old last part is bent towards the new place while createwire_lastpos and lastEntry still
    // describe it, so both change only afterwards.
    if (createwire_lastpos)
        JoinLastPartTo(place);
    else
        DrawLeadIn(place);
    createwire_lastpos = place;
    lastEntry = direction;
    PlaceProvisional(place, IsVertical(direction));
}

void TakeBackLastPart()
{
    const Place removed = *createwire_lastpos;
    const Place before = PlaceBeforeLastPart();
    if (before == createwire_sourcepos) {
        ForgetParts();
    } else {
        createwire_lastpos = before;
        // The entry direction is recovered from the code in the earlier part. After parts at (3,2)
        // and (4,2) from a source at (2,2), taking back (4,2) makes (3,2) the open end again;
        // taking back that one reaches the source and forgets the parts.
        lastEntry = WireEntryDirection(Cell(before).c_var);
        OpenLastPart();
    }
    RemoveProvisional(removed);
}

/// A tap takes the last part back; a sliding finger does so by returning to the part before it.
bool TakesBackLastPart(Place place)
{
    // With one part down, the place before it is the source, which TapOpenWire has already given
    // to TapSource.
    return createwire_lastpos && place == (pageBuild_slidemode ? PlaceBeforeLastPart() : *createwire_lastpos);
}

void TapOpenWire(Place place)
{
    const int type = Cell(place).c_type;
    // Once a part is down, a station is somewhere to end and no longer somewhere to start.
    const CellGroup newSources = createwire_lastpos ? CELL_TYPE_SUPPLY : CELL_TYPE_SOURCE;
    if (place == createwire_sourcepos)
        TapSource();
    else if (IsCellTypeGroup(type, newSources))
        TapOtherSource(place);
    else if (CanEndAt(place))
        ChooseDestination(place);
    else if (createwire_sourcepos && CanPlaceProvisional(place))
        LayPart(place);
    else if (TakesBackLastPart(place))
        TakeBackLastPart();
}

void TapFinishedWire(Place place)
{
    // A finger that slides back from the receiver onto the last part reopens the wire, and the
    // part itself stays.
    if (place == createwire_destpos || (pageBuild_slidemode && place == createwire_lastpos))
        ReleaseDestination();
    else if (CanEndAt(place))
        ChooseDestination(place);
}

} // namespace

void TapWireTool(Place tapped)
{
    if (createwire_destpos)
        TapFinishedWire(tapped);
    else
        TapOpenWire(tapped);
    // The markers depend on the ends, the last part and the count, so they are redrawn whatever
    // the tap did.
    PrintAvailableGridConnections();
}

void ChooseDraftSource(Place place)
{
    ChooseEnd(createwire_sourcepos, place);
}

void ForgetWireDraft()
{
    ForgetParts();
    ReleaseEnd(createwire_sourcepos);
    ReleaseEnd(createwire_destpos);
}

void SetSpriteWireByDirection(int x, int y)
{
    const WireSprite look = GetSpriteWireByDirection(Cell(x, y).c_var);
    const scene::Object part = Cell_go(x, y);
    part.SetSprite(look.sprite);
    part.SetRotation(look.rotation ? QUARTER_TURN : 0);
    part.Sprite().flipX = look.flipx;
    part.Sprite().flipY = look.flipy;
}

} // namespace theGame
