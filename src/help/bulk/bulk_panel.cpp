/*
 * Runs the bulk command panel: it turns clicks into a BulkSelection and draws every control from
 * it. Handlers change the shared `selection` and then call UpdatePanel, which redraws the
 * questions and plans the command again to show its count and price. The finish button makes a
 * fresh plan, checks that the player can pay, takes the price and executes. InitCommandTool has to
 * come first, since it binds the button and text arrays that the other functions use. UpdatePanel
 * leaves the visibility of the finish button alone, so handlers that open or close a choice must
 * set it.
 */
#include "help/bulk/bulk_panel.h"

#include "base/text.h"
#include "game/edit/build_purchase.h"
#include "game/store/store_strip.h"
#include "grid/economy/money.h"
#include "help/bulk/bulk_chooser.h"
#include "help/bulk/bulk_commands.h"
#include "help/sectors/sector_overview.h"
#include "help/sectors/sector_overview_objects.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"
#include "ui/format.h"
#include "ui/input/wiring.h"
#include "ui/lang/tables.h"
#include "ui/navigation/pages.h"
#include "ui/objects/binder.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <optional>
#include <stdexcept>

namespace buttonScript::classAdvancedPage {
namespace {

using namespace theGame;
using namespace varlist;

// Entries of G_LANG: the first labels a list that is still empty, the second stands before the
// number of buildings.
constexpr int TEXT_CHOOSE = 116;
constexpr int TEXT_COUNT = 119;

constexpr std::size_t MAX_IDS_ON_BUTTON = 4;
constexpr const char* WIRING_NOTE = "note: this command connects the power plant to the FIRST RANDOM building found "
                                    "next to it, make sure only one path is possible for the wire";

// The panel asks up to four questions, each with a text and its buttons.
constexpr int CONNECTION_PHASE = 2;
constexpr int COUNT_LINE = 4;

/// The question that fills one of the lists.
struct ListQuestion {
    ChoiceList list;
    // Index both of the prompt in CommandInfo and of the text line that shows it.
    int phase;
    int chooseButton;
    // Absent where the list can never stand for all.
    std::optional<int> allButton;
};

// Phase 2 is missing because it asks for the connection, which has buttons of its own. Together
// the two tables use each of the buttons 0 to 7 once.
constexpr std::array LIST_QUESTIONS{
    ListQuestion{ChoiceList::Buildings, 0, 1, 0},
    ListQuestion{ChoiceList::Regions, 1, 3, 2},
    ListQuestion{ChoiceList::Target, 3, 7, std::nullopt},
};

struct ConnectionAnswer {
    Connection connection;
    int button;
    int label;
};

constexpr std::array CONNECTION_ANSWERS{
    ConnectionAnswer{Connection::Connected, 4, G_LANG_YES},
    ConnectionAnswer{Connection::Unconnected, 5, G_LANG_NO},
    ConnectionAnswer{Connection::Any, 6, G_LANG_ALL},
};

// Bound by InitCommandTool; the button numbers in the tables above are positions in this array.
std::array<scene::Object, 8> gO_button;
std::array<scene::Object, 5> gO_Text;
/// Absent while the drop-down shows "<select>".
std::optional<BulkSelection> selection;

/// The controls that lead here are hidden until a command has been chosen.
BulkSelection& Chosen()
{
    if (!selection)
        throw std::logic_error("no bulk command is chosen");
    return *selection;
}

bool Asks(int phase)
{
    return Chosen().Info().prompts.at(phase) != NO_PROMPT;
}

/// The chosen button of a group is the one that cannot be pressed.
void ShowAnswer(int button, bool offered, bool chosen, int label)
{
    gO_button.at(button).SetActive(offered);
    gO_button.at(button).SetInteractable(!chosen);
    gO_button.at(button).Child(0).SetText(G_LANG[label]);
}

std::string DescribeList(ChoiceList list)
{
    const std::vector<int>& ids = Chosen().List(list);
    if (ids.empty())
        return G_LANG[TEXT_CHOOSE];
    // A list that holds one choice at most names it; the others give their ids.
    if (list == ChoiceList::Target || (list == ChoiceList::Buildings && Chosen().Copies()))
        return DescribeChoice(Chosen(), list, ids.front());

    std::vector<std::string> shown;
    for (std::size_t i = 0; i < std::min(ids.size(), MAX_IDS_ON_BUTTON); ++i)
        shown.push_back(std::to_string(ids[i]));
    // With the ids 11, 21, 31, 41 and 51 this gives "id:{11, 21, 31, 41,...}"; without the fifth
    // it ends in "41}".
    return "id:{" + base::Join(shown, ", ") + (ids.size() > shown.size() ? ",...}" : "}");
}

void ShowListQuestion(const ListQuestion& question)
{
    // The button is also highlighted while its chooser is open, even if nothing has been picked
    // yet. A list that stands for all is not highlighted.
    const bool picked = !Chosen().List(question.list).empty() || Chosen().choosing == question.list;
    const scene::Object choose = gO_button.at(question.chooseButton);
    choose.SetActive(Asks(question.phase));
    choose.SetColor(scene::ThemeColor(picked ? "accent" : "raised"));
    choose.Child(0).SetText(DescribeList(question.list));
    if (question.allButton)
        ShowAnswer(*question.allButton, Chosen().OffersAll(question.list), Chosen().AllChosen(question.list),
                   G_LANG_ALL);
}

void ShowQuestions()
{
    // Undoes the blank state that UpdatePanel leaves when no command is chosen. The disabled
    // colour is the accent because ShowAnswer marks the chosen answer by disabling it.
    for (const scene::Object button : gO_button) {
        button.SetInteractable(true);
        button.SetDisabledColor(scene::ThemeColor("accent"));
    }
    // A question that the command does not ask gets an empty line, so no text of the previous
    // command stays behind.
    for (int phase = 0; phase < COUNT_LINE; ++phase)
        gO_Text.at(phase).SetText(Asks(phase) ? G_LANG[Chosen().Info().prompts.at(phase)] : "");
    for (const ListQuestion& question : LIST_QUESTIONS)
        ShowListQuestion(question);
    for (const ConnectionAnswer& answer : CONNECTION_ANSWERS) {
        // What has burnt out is connected to nothing.
        const bool applies = Chosen().command != BulkCommand::Repair || answer.connection == Connection::Any;
        ShowAnswer(answer.button, Asks(CONNECTION_PHASE) && applies, answer.connection == Chosen().connection,
                   answer.label);
    }
}

void ShowPrice(const BulkPlan& plan)
{
    const scene::Object finish = pageAdvanced_COMMAND_FinishCommandButton;
    gO_Text[COUNT_LINE].SetText(fmt::format("{}: {}", G_LANG[TEXT_COUNT], plan.places.size()));
    // A plan without places cannot be started, though the button may be visible.
    finish.SetInteractable(!plan.places.empty());
    finish.Child(0).SetText(FormatPrice(plan.cash, false));
    finish.Child(1).SetText(plan.points > 0 ? fmt::format("{}P", plan.points) : "");
}

/// Redraws the whole panel from the selection, and counts anew. The finish button keeps its place: it shows once
/// every choice has been made and hides only while a list is open or when another command is chosen.
void UpdatePanel()
{
    const bool wiring = selection && selection->command == BulkCommand::ConnectWire;
    pageAdvanced_COMMAND.Find("Note").SetText(wiring ? WIRING_NOTE : "");
    if (selection) {
        ShowQuestions();
        // Plans the whole command on each redraw, so the count and price follow every click.
        ShowPrice(PlanCommand(*selection));
        return;
    }
    // Without a command the buttons keep their places, blank and disabled.
    for (const scene::Object button : gO_button) {
        button.SetInteractable(false);
        button.SetDisabledColor(std::nullopt);
        button.Child(0).SetText("");
    }
    for (const scene::Object text : gO_Text)
        text.SetText("");
}

void ChoiceMade()
{
    Sound(soundClick);
    UpdatePanel();
}

// The drop-down lists the commands in the order of the enum, so its index converts straight to a
// BulkCommand. With nine commands, index 8 is ConnectWire and index 9 is "<select>", which leaves
// no command chosen.
void ValueChanged(int index)
{
    DeleteBuildScrollElements();
    selection.reset();
    bool complete = false;
    if (index < std::ssize(Commands)) {
        const BulkSelection chosen{static_cast<BulkCommand>(index)};
        // Some commands can be finished at once: repair starts with all buildings and all regions,
        // while del_cell first needs a building.
        complete = chosen.IsComplete();
        selection = chosen;
    }
    pageAdvanced_COMMAND_FinishCommandButton.SetActive(complete);
    ChoiceMade();
}

void ShowChooser(const ListQuestion& question)
{
    // Set before the redraw, because from now on an empty list no longer means all. The finish
    // button stays away until HideBuildingScroll finds the selection complete.
    Chosen().choosing = question.list;
    pageAdvanced_COMMAND_FinishCommandButton.Hide();
    ShowBuildingScroll(Chosen(), question.list, gO_Text.at(question.phase).GetText());
    ChoiceMade();
}

void HideBuildingScroll()
{
    DeleteBuildScrollElements();
    // Does not go through Chosen(), which would throw when no command is chosen.
    if (selection) {
        selection->choosing.reset(); // an empty list falls back to all, where that is on offer
        if (selection->IsComplete())
            pageAdvanced_COMMAND_FinishCommandButton.Show();
    }
    ChoiceMade();
}

void ShowPanel()
{
    pageAdvanced_COMMAND.Show();
    Sound(soundSelect1);
    // Plans again on opening, so changes to the board since the last redraw are counted.
    UpdatePanel();
}

// Leaves `selection` as it is, so the panel opens again with the same choices.
void HidePanel()
{
    pageAdvanced_COMMAND.Hide();
    Sound(soundSelect2);
}

void FinishCommandButton()
{
    const BulkSelection chosen = Chosen();
    // Planned at the moment of the click, so the price taken is for the board as it is now and not
    // as last drawn.
    const BulkPlan plan = PlanCommand(chosen);
    ShowPrice(plan);
    // The tests stop at the first that fails, and the price is subtracted only after the room for
    // stored buildings has been checked as well.
    if (plan.places.empty() || !CheckPremiumPoints(plan.points) || !CheckCash(plan.cash))
        return;
    // Storage must have room for every planned building; the command is not carried out in part.
    if (chosen.command == BulkCommand::MoveStorage && !eqScript::CheckRoom(static_cast<int>(plan.places.size())))
        return;

    SubtractPlayerCash(plan.cash, false);
    SubtractPlayerCoins(plan.points);
    ExecuteCommand(chosen, plan);
    AdvancedPageUpdate();
    // The selection survives, so the panel now shows what the same command would still find to do.
    UpdatePanel();
    Sound(soundBuy2);
}

void WireQuestions()
{
    for (const ListQuestion& question : LIST_QUESTIONS) {
        ui::OnClick(gO_button.at(question.chooseButton), [question] { ShowChooser(question); });
        if (question.allButton) {
            ui::OnClick(gO_button.at(*question.allButton), [list = question.list] {
                // Emptying the list is what chooses "all". If the list's chooser is open, this
                // takes effect only when it closes.
                Chosen().List(list).clear();
                ChoiceMade();
            });
        }
    }
    for (const ConnectionAnswer& answer : CONNECTION_ANSWERS) {
        ui::OnClick(gO_button.at(answer.button), [connection = answer.connection] {
            Chosen().connection = connection;
            ChoiceMade();
        });
    }
}

void FillDropdown()
{
    scene::Dropdown& dropdown = pageAdvanced_COMMAND_Dropdown.Dropdown();
    for (const CommandInfo& command : Commands)
        dropdown.AddOption(std::string(command.name));
    dropdown.AddOption("<select>");
    // Selects "<select>", the entry after the last command. The handler is attached afterwards,
    // and InitCommandTool draws the blank panel itself.
    dropdown.Select(static_cast<int>(Commands.size()));
    dropdown.OnChange(ValueChanged);
}

/// Goes back to the sector overview, with the panel shown.
void ReturnToPanel()
{
    SetPage(PAGE_ADVANCED);
    if (!pageAdvanced_COMMAND.Active())
        ShowPanel();
}

} // namespace

void InitCommandTool()
{
    // The names are bound before WireQuestions, which attaches its handlers to the bound objects.
    const ui::Binder at(pageAdvanced_COMMAND.Path());
    at.Each(gO_button, "button_#");
    at.Each(gO_Text, "Text#");

    WireQuestions();
    ui::OnClick(pageAdvanced_COMMAND_FinishCommandButton, FinishCommandButton);
    ui::OnClick(pageAdvanced_COMMAND_button_return, HidePanel);
    ui::OnClick(pageAdvanced_COMMAND_BuildingScroll_button_return, HideBuildingScroll);
    FillDropdown();
    // Hidden here because UpdatePanel never changes whether it shows.
    pageAdvanced_COMMAND_FinishCommandButton.Hide();
    UpdatePanel();
}

void OpenCommandTool()
{
    if (pageAdvanced_COMMAND.Active())
        HidePanel();
    else
        ShowPanel();
}

void ShowCommandTool(int command)
{
    // The page and panel are brought up before the command is picked. An index equal to the number
    // of commands would pick "<select>".
    ReturnToPanel();
    pageAdvanced_COMMAND_Dropdown.Dropdown().Select(command);
}

} // namespace buttonScript::classAdvancedPage
