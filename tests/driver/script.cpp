// The commands of a play script.
#include "base/text.h"
#include "driver/picture_check.h"
#include "driver/player.h"
#include "driver/screen.h"
#include "grid/board.h"
#include "platform/clocks.h"
#include "support/boards.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace test {
namespace {

/// What follows a command's name.
class Arguments {
public:
    // Keeps a view of the text, not a copy: the line must outlive the arguments and the words
    // taken from them.
    explicit Arguments(std::string_view text) : rest_(base::Trim(text)) {}

    // Takes the next word off the rest. Double quotes let it hold spaces, and a quote left open
    // runs to the end of the line: "A B" 2 gives A B and leaves 2.
    std::string_view Word()
    {
        if (rest_.empty())
            throw std::invalid_argument("an argument is missing");
        const bool quoted = rest_.starts_with('"');
        rest_.remove_prefix(quoted ? 1 : 0);
        const std::string_view word = rest_.substr(0, rest_.find(quoted ? '"' : ' '));
        // Skips the closing quote or the space too; the bound keeps `substr` from throwing when
        // the word ends the line.
        rest_ = base::Trim(rest_.substr(std::min(rest_.size(), word.size() + 1)));
        return word;
    }
    double Number() { return base::Parse<double>(Word()); }
    float Distance() { return base::Parse<float>(Word()); }

    /// The rest of the line, without the double quotes around it; "\n" is a line break.
    std::string Text()
    {
        // Empties the rest, so that `RunLine` finds nothing left over; unlike `Word`, it takes a
        // missing argument as empty text.
        std::string_view text = std::exchange(rest_, {});
        if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"'))
            text = text.substr(1, text.size() - 2);
        return base::ReplaceAll(text, "\\n", "\n");
    }

    bool Empty() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

void Print(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        fmt::print("{}\n", line);
}

void Hold(Player& player, Arguments& arguments)
{
    // Taken in a statement of its own, since C++ leaves open which argument of a call is evaluated
    // first.
    const std::string_view target = arguments.Word();
    player.Hold(target, arguments.Number());
}

void Drag(Player& player, Arguments& arguments)
{
    const std::string_view target = arguments.Word();
    // Braces, unlike a call's parentheses, evaluate from left to right, so x is read before y.
    const Vec2 distance{arguments.Distance(), arguments.Distance()};
    player.Drag(target, distance, arguments.Number());
}

void Expect(Player& player, Arguments& arguments)
{
    const std::string_view path = arguments.Word();
    player.Expect(path, arguments.Text());
}

void ExpectHidden(Player&, Arguments& arguments)
{
    // A null object passes as well, since `IsVisible` is false for it.
    if (const scene::Object object = Lookup(arguments.Word()); IsVisible(object))
        throw std::runtime_error(object.Path() + " is visible");
}

void PrintCell(Player&, Arguments& arguments)
{
    const auto place = base::Split(arguments.Word(), ',');
    const auto& cell = theGame::Cell(base::Parse<int>(place.front()), base::Parse<int>(place.back()));
    fmt::print("{} {} {} {} {} {} {}\n", cell.c_type, cell.c_systemmark, cell.c_watt, cell.c_volt, cell.c_wire,
               cell.c_mark, cell.c_var);
}

void SetUpBoard(Player&, Arguments& arguments)
{
    const std::string_view kind = arguments.Word();
    if (kind == "full")
        BuildFullBoard();
    else if (kind == "empty")
        StartEmptyGrid();
    else
        throw std::invalid_argument("the boards are \"full\" and \"empty\"");
}

struct Command {
    std::string_view name;
    void (*run)(Player&, Arguments&);
};

// An entry takes its arguments in the order in which the script writes them. One that takes none
// needs no check of its own, as `RunLine` refuses leftovers.
constexpr std::array COMMANDS{
    Command{"wait", [](Player& p, Arguments& a) { p.Wait(a.Number()); }},
    Command{"tap", [](Player& p, Arguments& a) { p.Tap(a.Word()); }},
    Command{"hold", Hold},
    Command{"drag", Drag},
    Command{"press", [](Player& p, Arguments& a) { p.Press(a.Word()); }},
    Command{"move", [](Player& p, Arguments& a) { p.MoveTo(a.Word()); }},
    Command{"release", [](Player& p, Arguments&) { p.Release(); }},
    Command{"wheel", [](Player& p, Arguments& a) { p.Wheel(a.Distance()); }},
    Command{"back", [](Player& p, Arguments&) { p.Back(); }},
    Command{"type", [](Player& p, Arguments& a) { p.Type(a.Text()); }},
    Command{"enter", [](Player& p, Arguments&) { p.Enter(); }},
    Command{"pause", [](Player& p, Arguments& a) { p.Pause(a.Number()); }},
    Command{"clock", [](Player&, Arguments& a) { clocks::ShiftWall(a.Number()); }},
    Command{"expect", Expect},
    Command{"hidden", ExpectHidden},
    Command{"screen", [](Player&, Arguments&) { Print(ScreenLines()); }},
    Command{"legibility", [](Player&, Arguments&) { Print(LegibilityFaults()); }},
    Command{"cell", PrintCell},
    Command{"board", SetUpBoard},
    Command{"shot", [](Player& p, Arguments& a) { p.Shot(a.Text()); }},
    Command{"close", [](Player& p, Arguments&) { p.Close(); }},
    Command{"kill", [](Player& p, Arguments&) { p.Kill(); }},
};

std::string_view WithoutComment(std::string_view line)
{
    // Within a line a comment needs a space on both sides of its `#`, so `type #1` keeps its text;
    // a line that starts with `#` is dropped whole.
    line = base::Trim(line);
    return line.starts_with('#') ? std::string_view() : line.substr(0, line.find(" # "));
}

void RunLine(Player& player, std::string_view line)
{
    Arguments arguments(WithoutComment(line));
    if (arguments.Empty())
        return;
    const auto* command = std::ranges::find(COMMANDS, arguments.Word(), &Command::name);
    if (command == COMMANDS.end())
        throw std::invalid_argument("unknown command");
    command->run(player, arguments);
    // Told only after the command has run: `wait 1 2` waits a second, then throws.
    if (!arguments.Empty())
        throw std::invalid_argument("too many arguments");
}

} // namespace

// Runs the lines in order and stops at the first that fails; what ran before it stays done.
void Player::Do(std::string_view script)
{
    int number = 0;
    for (const std::string& line : base::SplitLines(script)) {
        // Comment lines count too, so that the number in a message matches the script's.
        ++number;
        const auto where = [&](const std::exception& error) {
            return fmt::format("line {}: {}: {}", number, base::Trim(line), error.what());
        };
        try {
            RunLine(*this, line);
        } catch (const PictureFault& fault) {
            // Caught first and thrown again as its own type, because the handler below would turn
            // it into a runtime error, which stands for a command that could not be carried out.
            throw PictureFault(where(fault));
        } catch (const std::exception& error) {
            throw std::runtime_error(where(error));
        }
    }
}

} // namespace test
