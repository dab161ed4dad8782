// The nine bulk commands and what the player can choose for each.
#pragma once

#include "grid/place.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace buttonScript::classAdvancedPage {

enum class BulkCommand { SetCCS, DelCCS, SetCell, DelCell, AddLevel, MoveStorage, Repair, CopySector, ConnectWire };

inline constexpr int NO_PROMPT = -1;

struct CommandInfo {
    /// Also its word on the command line.
    std::string_view name;
    /// The G_LANG entries that ask for the buildings, the regions, the connection and the target; NO_PROMPT for a
    /// choice that the command does not have.
    std::array<int, 4> prompts;
    /// "All" is on offer. Commands that destroy something want their buildings named.
    bool allBuildings = true;
};

/// In the order of BulkCommand.
inline constexpr std::array Commands{
    CommandInfo{"set_ccs", {107, 108, 109, NO_PROMPT}},
    CommandInfo{"del_ccs", {110, 108, 109, NO_PROMPT}},
    CommandInfo{"set_cell", {111, 108, 109, 112}, false},
    CommandInfo{"del_cell", {111, 108, 109, NO_PROMPT}, false},
    CommandInfo{"add_level", {113, 108, 109, NO_PROMPT}},
    CommandInfo{"move_storage", {114, 108, 109, NO_PROMPT}, false},
    CommandInfo{"repair", {100, 108, 109, NO_PROMPT}},
    CommandInfo{"copy_sector", {120, 121, NO_PROMPT, NO_PROMPT}, false},
    CommandInfo{"connect_wire", {126, 108, NO_PROMPT, NO_PROMPT}},
};

/// A kind of building as the player chooses it. A type without levels is at level 1.
struct BuildingKind {
    int type = 0;
    int level = 1;

    /// An id is the type followed by one digit for the level.
    static constexpr int IDS_PER_TYPE = 10;

    static constexpr BuildingKind FromId(int uniqId) { return {uniqId / IDS_PER_TYPE, uniqId % IDS_PER_TYPE}; }
    static BuildingKind At(theGame::Place place);

    constexpr int Id() const { return type * IDS_PER_TYPE + level; }
};

enum class Connection { Connected, Unconnected, Any };

/// The three lists that the chooser fills.
enum class ChoiceList { Buildings, Regions, Target };

/// Everything that the player has chosen. An empty list means "all" where the command offers that.
struct BulkSelection {
    BulkCommand command = BulkCommand::SetCCS;
    /// Ids of building kinds; when copying, the id of the source region.
    std::vector<int> buildings{};
    std::vector<int> regions{};
    Connection connection = Connection::Any;
    /// The id of the one kind that replaces the buildings.
    std::vector<int> target{};
    /// The list whose chooser is open. Its "all" is not chosen meanwhile, so while empty it stands for nothing.
    std::optional<ChoiceList> choosing{};

    const CommandInfo& Info() const { return Commands.at(static_cast<std::size_t>(command)); }
    bool Copies() const { return command == BulkCommand::CopySector; }

    const std::vector<int>& List(ChoiceList list) const;
    std::vector<int>& List(ChoiceList list);
    bool Holds(ChoiceList list, int uniqId) const;
    /// The id is in the list, or the list stands for all.
    bool Covers(ChoiceList list, int uniqId) const;
    bool ListsRegions(ChoiceList list) const;
    bool OffersAll(ChoiceList list) const;
    /// The list stands for all: it is empty, "all" is on offer and its chooser is closed.
    bool AllChosen(ChoiceList list) const;

    /// Every choice that has no default has been made.
    bool IsComplete() const;

    /// The ids that the chooser lists: the bought regions by name, or the kinds that suit the command and the level.
    std::vector<int> Offer(ChoiceList list) const;

    /// Adds an id to a list, or takes it out. False, with nothing changed, for a region copied onto itself.
    bool Toggle(ChoiceList list, int uniqId);
};

} // namespace buttonScript::classAdvancedPage
