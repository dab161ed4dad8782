#include "notify/tutorial/tutorial.h"

#include "game/edit/build_selection.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "notify/notification_file.h"
#include "notify/notifications.h"
#include "notify/quests/quests.h"
#include "notify/tutorial/tutorial_highlights.h"
#include "notify/tutorial/tutorial_notice.h"
#include "notify/tutorial/tutorial_targets.h"
#include "pages/top_panel/controller_switch.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_writer.h"
#include "ui/lang/tables.h"
#include "ui/main_screen.h"
#include "ui/messages/notice.h"

#include <algorithm>
#include <optional>

namespace theGame {
namespace {

/// An instruction stays until it is followed; a remark goes by itself, which moves the tutorial on.
constexpr int INSTRUCTION_SECONDS = 300;
constexpr int REMARK_SECONDS = 4;

/// The capacitor of the layout that a new game starts with.
constexpr Place STARTER_CAPACITOR{28, 29};
/// Half a capacitor, so that the first sale need not be waited for.
constexpr int GIFT_CHARGE = 450'000;

/// A number between the others that no step has; a damaged save may hold it.
constexpr int UNUSED_STATUS = 10;

/// Where a game that is left now takes the tutorial up again. Only a save stores it, together with the board that
/// it must agree with.
int statusToSave = TUTORIAL_OPEN_PALETTE;

/// Entries of `G_LANG_TUTORIAL`.
enum Text : int {
    TEXT_CHOOSE_GENERATOR = 0,
    TEXT_PLACE_GENERATOR = 1,
    TEXT_BUY_GENERATOR = 2,
    TEXT_BUY_CAPACITOR = 3,
    TEXT_CHOOSE_WIRE = 4,
    TEXT_CRANK = 5,
    TEXT_CHARGING = 6,
    TEXT_SELL_ENERGY = 7,
    TEXT_OPEN_TOP_PANEL = 8,
    TEXT_FIRST_REMARK = 9,
    TEXT_SECOND_REMARK = 10,
    TEXT_THIRD_REMARK = 11,
    TEXT_FAREWELL = 12,
    TEXT_OPEN_DESCRIPTION = 13,
    TEXT_CLOSE_AGAIN = 14,
    TEXT_GRID_CONNECTED = 15,
};

void Instruct(Text text)
{
    SendPlayerMessage(varlist::G_LANG_TUTORIAL[text], INSTRUCTION_SECONDS, false);
}

void Remark(Text text)
{
    SendPlayerMessage(varlist::G_LANG_TUTORIAL[text], REMARK_SECONDS, false);
}

/// Brings a place of the tutorial's row into view, above the notice box.
void LookAt(Place place)
{
    buttonScript::CenterAtPos(place.x, place.y - 1, true);
}

void AskToOpenDescription()
{
    Instruct(TEXT_OPEN_DESCRIPTION);
    if (buttonScript::moveBuildInfoPageState == 1)
        buttonScript::ExpandBuildInfo();
}

void AskToPlaceGenerator()
{
    LookAt(TUTORIAL_WIRE_PLACE);
    Instruct(TEXT_PLACE_GENERATOR);
}

void AskForCapacitor()
{
    LookAt(TUTORIAL_CAPACITOR_PLACE);
    Instruct(TEXT_BUY_CAPACITOR);
}

void AskForWire()
{
    buttonScript::ResetTutorialAnimations();
    Instruct(TEXT_CHOOSE_WIRE);
}

void AskToDrawWire()
{
    LookAt(TUTORIAL_WIRE_PLACE);
    buttonScript::ResetTutorialAnimations();
    SendPlayerMessage(varlist::G_LANG[varlist::G_LANG_TEXTROLL_ADD_WIRE], INSTRUCTION_SECONDS, false);
}

void AskToCrank()
{
    buttonScript::ResetTutorialAnimations();
    LookAt(TUTORIAL_WIRE_PLACE);
    Instruct(TEXT_CRANK);
}

void AskToSell()
{
    LookAt(TUTORIAL_WIRE_PLACE);
    Instruct(TEXT_SELL_ENERGY);
}

void ChargePlayersCapacitor()
{
    const auto found = std::ranges::find_if(ALL_PLACES, [](Place place) {
        return Cell(place).c_type == CELL_TYPE_CAPACITOR && place != STARTER_CAPACITOR;
    });
    if (found == ALL_PLACES.end())
        return;
    SetCellVar(found->x, found->y, GIFT_CHARGE, -1);
    SetCapacitorSpriteByCapacity(found->x, found->y);
    Cell_go(*found).SetColor(colors::WHITE);
}

void HandOverToQuests()
{
    using namespace notifyScript;
    Remark(TEXT_FAREWELL);
    EnableSideButtons(true);
    // After a kill the backup may put the status back to before this step, while its rows are in their file.
    for (const NotifyType type : {NOTIFY_CLUE_001, NOTIFY_QUEST_033_UPGRADE_MANUAL, NOTIFY_QUEST_001_CRANK_CLUSTER})
        DeleteElementByType(type);
    AddElement(NOTIFY_CLUE_001, "CLUE #001", "");
    StartQuest(NOTIFY_QUEST_033_UPGRADE_MANUAL);
    StartQuest(NOTIFY_QUEST_001_CRANK_CLUSTER);
    // Nothing starts these quests a second time, so they cannot wait for the save that stores the new status.
    SaveData();
}

void HandOverController()
{
    Instruct(TEXT_GRID_CONNECTED);
    TutorialFarewellShown();
    tutorial_status = tutorial_completed; // the controller's switch refuses before that
    buttonScript::PowerGridOff();
    notifyScript::DeleteElementByType(notifyScript::NOTIFY_CLUE_001);
    EnableSideButtons(true);
}

struct Step {
    TutorialStep step;
    /// Leads the player on to the next step.
    void (*finish)();
    /// A game that is left after this step resumes at the next one, not at an earlier.
    bool checkpoint = false;
};

constexpr bool CHECKPOINT = true;

/// In the order of play.
constexpr Step STEPS[] = {
    {TUTORIAL_OPEN_PALETTE, [] { Instruct(TEXT_CHOOSE_GENERATOR); }},
    {TUTORIAL_CHOOSE_GENERATOR, AskToOpenDescription},
    {TUTORIAL_OPEN_DESCRIPTION, [] { Instruct(TEXT_CLOSE_AGAIN); }},
    {TUTORIAL_CLOSE_DESCRIPTION, AskToPlaceGenerator},
    {TUTORIAL_PLACE_GENERATOR, [] { Instruct(TEXT_BUY_GENERATOR); }},
    {TUTORIAL_BUY_GENERATOR, AskForCapacitor, CHECKPOINT},
    {TUTORIAL_BUY_CAPACITOR, AskForWire, CHECKPOINT},
    {TUTORIAL_REOPEN_PALETTE, [] {}},
    {TUTORIAL_CHOOSE_WIRE, AskToDrawWire},
    {TUTORIAL_BUY_WIRE, AskToCrank, CHECKPOINT},
    {TUTORIAL_CRANK, [] { Remark(TEXT_CHARGING); }},
    {TUTORIAL_WATCH_CHARGING, AskToSell, CHECKPOINT},
    {TUTORIAL_SELL_ENERGY, [] { Instruct(TEXT_OPEN_TOP_PANEL); }, CHECKPOINT},
    {TUTORIAL_OPEN_TOP_PANEL, [] { Instruct(TEXT_CLOSE_AGAIN); }},
    {TUTORIAL_CLOSE_TOP_PANEL, [] { Remark(TEXT_FIRST_REMARK); }},
    {TUTORIAL_FIRST_REMARK, [] { Remark(TEXT_SECOND_REMARK); }},
    {TUTORIAL_SECOND_REMARK, [] { Remark(TEXT_THIRD_REMARK); }, CHECKPOINT},
    {TUTORIAL_THIRD_REMARK, HandOverToQuests, CHECKPOINT},
    {TUTORIAL_CONNECT_GRID, HandOverController, CHECKPOINT},
};
constexpr int STEP_COUNT = std::size(STEPS);

/// A status's place in `STEPS`; none for a number that is no step.
std::optional<int> PlaceInOrder(int status)
{
    const Step* found = std::ranges::find(STEPS, status, &Step::step);
    return found == std::end(STEPS) ? std::nullopt : std::optional<int>(found - STEPS);
}

bool IsBetween(TutorialStep first, TutorialStep last)
{
    const std::optional<int> place = PlaceInOrder(tutorial_status);
    return place >= PlaceInOrder(first) && place <= PlaceInOrder(last);
}

void StoreStatus()
{
    statusToSave = tutorial_status;
    RequestSave();
}

void FallBackTo(TutorialStep step)
{
    tutorial_status = step;
    buttonScript::ResetTutorialAnimations();
}

bool IsEmptyPurchase(int step)
{
    return (step == TUTORIAL_BUY_GENERATOR || step == TUTORIAL_BUY_CAPACITOR) && buycelltype_count <= 0;
}

/// A damaged save may hold a number that is no step, from which nothing would ever move the tutorial on.
int KnownStatus(int savedStatus)
{
    if (savedStatus == UNUSED_STATUS)
        return TUTORIAL_FIRST_REMARK;
    if (savedStatus == tutorial_completed || PlaceInOrder(savedStatus))
        return savedStatus;
    return savedStatus < 0 ? int{TUTORIAL_OPEN_PALETTE} : tutorial_completed;
}

} // namespace

bool CheckTutorial(int idx, bool startup_invoke)
{
    const std::optional<int> place = idx == tutorial_status ? PlaceInOrder(idx) : std::nullopt;
    if (!place)
        return false;
    if (!startup_invoke && IsEmptyPurchase(idx)) {
        if (idx == TUTORIAL_BUY_GENERATOR)
            FallBackTo(TUTORIAL_OPEN_PALETTE);
        return true;
    }

    HighlightTutorialTarget(false);
    if (idx == TUTORIAL_WATCH_CHARGING && !startup_invoke)
        ChargePlayersCapacitor();
    STEPS[*place].finish();
    tutorial_status = *place + 1 < STEP_COUNT ? int{STEPS[*place + 1].step} : tutorial_completed;
    if (STEPS[*place].checkpoint && !startup_invoke)
        StoreStatus();
    return true;
}

void ResumeTutorial(int savedStatus)
{
    tutorial_status = statusToSave = KnownStatus(savedStatus);
    if (!IsBetween(TUTORIAL_CHOOSE_GENERATOR, TUTORIAL_THIRD_REMARK))
        return;
    // It is finishing the step before that gives this one's instruction.
    tutorial_status = STEPS[*PlaceInOrder(tutorial_status) - 1].step;
    CheckTutorial(tutorial_status, true);
}

void ReconcileTutorial()
{
    // From here the palette soon offers nothing but the wire, so what it is to join cannot be bought later.
    if (!IsBetween(TUTORIAL_BUY_CAPACITOR, TUTORIAL_REOPEN_PALETTE))
        return;
    if (Cell(TUTORIAL_GENERATOR_PLACE).c_type != CELL_TYPE_MANUAL)
        FallBackTo(TUTORIAL_OPEN_PALETTE);
    else if (tutorial_status == TUTORIAL_REOPEN_PALETTE && Cell(TUTORIAL_CAPACITOR_PLACE).c_type != CELL_TYPE_CAPACITOR)
        ResumeTutorial(TUTORIAL_BUY_CAPACITOR);
    statusToSave = tutorial_status;
}

int TutorialStatusToSave()
{
    return statusToSave;
}

void TutorialNoticeClosed()
{
    if (tutorial_status == TUTORIAL_WATCH_CHARGING || IsBetween(TUTORIAL_FIRST_REMARK, TUTORIAL_THIRD_REMARK))
        CheckTutorial(tutorial_status);
}

void TutorialMainPageOpened()
{
    if (IsBetween(TUTORIAL_CHOOSE_GENERATOR, TUTORIAL_BUY_GENERATOR)) {
        FallBackTo(TUTORIAL_OPEN_PALETTE);
    } else if (IsBetween(TUTORIAL_CHOOSE_WIRE, TUTORIAL_BUY_WIRE)) {
        FallBackTo(TUTORIAL_REOPEN_PALETTE);
        StoreStatus();
    }
}

void TutorialPaletteOpened()
{
    if (IsBetween(TUTORIAL_OPEN_DESCRIPTION, TUTORIAL_BUY_GENERATOR))
        FallBackTo(TUTORIAL_OPEN_PALETTE);
    else if (tutorial_status == TUTORIAL_BUY_WIRE)
        FallBackTo(TUTORIAL_CHOOSE_WIRE);
    CheckTutorial(TUTORIAL_OPEN_PALETTE);
    CheckTutorial(TUTORIAL_REOPEN_PALETTE);
}

} // namespace theGame
