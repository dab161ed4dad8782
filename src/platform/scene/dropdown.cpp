/*
 * Shows a drop-down's options as a scrolling list over the canvas and keeps the field's label in
 * step with the choice. Open builds a sheet, a list on it and a row for each option; a click on a
 * row closes the list and calls Select, which updates the label and then tells the listeners. The
 * open list isn't stored in the drop-down but found again by its path, which all drop-downs share.
 */
#include "base/numeric.h"
#include "platform/scene/camera.h"
#include "platform/scene/node.h"

namespace scene {
namespace {

// In canvas units.
constexpr float ROW_HEIGHT = 64;
constexpr float ROW_MARGIN = 20;
constexpr float GAP = 6;
constexpr float RADIUS = 14;
constexpr float SHADOW = 16;
constexpr float MOST_ROWS = 10.5f; // half a row shows that there are more
constexpr Color CHOSEN_ROW{1, 1, 1, 0.14f};

void Stretch(Object object, Vec2 min, Vec2 max, Vec2 size)
{
    object.SetAnchors(min, max);
    object.SetSizeDelta(size);
}

/// A clear sheet over the whole canvas: a click beside the list closes it.
Object CreateSheet()
{
    // CloseList finds the sheet by this name and parent, so they must change together.
    const Object sheet = CreateImage("DropdownList", Find("/Canvas"));
    sheet.SetSizeDelta(CANVAS_SIZE);
    sheet.SetColor(colors::CLEAR);
    sheet.OnClick([] { Dropdown::CloseList(); });
    sheet.GetNode().control->feedback = false;
    return sheet;
}

/// Below the field, or as far up as it takes to stay on the canvas.
Object CreateList(Object field, float rows)
{
    const Rect bounds = field.GetNode().ToCanvas().Bounds(field.GetNode().LocalRect());
    // Three rows give 192 units; twenty are cut to 10.5 rows, 672 units, and the rest scrolls.
    const float height = std::min(rows, MOST_ROWS) * ROW_HEIGHT;
    const Object list = CreateImage("List", CreateSheet());
    list.SetSizeDelta({bounds.Size().x, height});
    // The canvas ends at -711, so the list's lower edge stays at -705 or above. With three rows, a
    // field ending at -100 puts that edge at -298 and the centre at -202; one ending at -600 would
    // need -798, so the edge stops at -705 and the list overlaps the field.
    list.SetPosition({bounds.Center().x, std::max(bounds.min.y - GAP - height, GAP - CANVAS_SIZE.y / 2) + height / 2});
    list.SetColor(field.GetColor().WithAlpha(1));
    list.Image().radius = RADIUS;
    list.Image().shadow = SHADOW;
    list.Image().borderWidth = 2;
    list.Image().borderColor = CHOSEN_ROW;

    const Object content = Create("Content", list);
    content.SetPivot({0.5f, 1});
    Stretch(content, {0, 1}, {1, 1}, {0, rows * ROW_HEIGHT});

    Node& node = list.GetNode();
    node.mask = true;
    // Must match the name of the child created above.
    node.scrollView.emplace().contentPath = "Content";
    node.AdoptComponents();
    AddScrollbar(list, "Scrollbar", GAP);
    return list;
}

void AddRow(Object field, Object content, int index)
{
    const Dropdown& dropdown = field.Dropdown();
    const Object row = CreateImage("item" + std::to_string(index), content);
    Stretch(row, {0, 1}, {1, 1}, {0, ROW_HEIGHT});
    // Rows hang from the content's top edge by their centres: row 0 at -32, row 2 at -160.
    row.SetAnchoredY(-ROW_HEIGHT * (static_cast<float>(index) + 0.5f));
    row.SetColor(index == dropdown.Selected() ? CHOSEN_ROW : colors::CLEAR);
    row.Image().radius = RADIUS;
    row.OnClick([field, index] {
        // Closing comes first, so that listeners told by Select find no list open and may open
        // another.
        Dropdown::CloseList();
        field.Dropdown().Select(index);
    });

    const Object model = field.Find("Label");
    const Object label = model.Clone(row);
    // The copy's scale is reset to 1 below, so the font takes over the model's scale on the
    // canvas: size 40 at scale 0.5 becomes 20.
    label.Text().fontSize = model.Text().fontSize * model.GetNode().ToCanvas().yAxis.Length();
    label.SetScale(1);
    label.SetPivot({0.5f, 0.5f});
    label.SetAnchoredPosition({});
    Stretch(label, {0, 0}, {1, 1}, {-2 * ROW_MARGIN, 0});
    label.SetText(dropdown.Options().at(static_cast<std::size_t>(index)));
}

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options)
{
    options_ = std::move(options);
    // Goes back to the first option without telling the listeners, unlike Select.
    selected_ = 0;
    ShowChoice();
}

void Dropdown::AddOption(std::string option)
{
    options_.push_back(std::move(option));
    ShowChoice();
}

void Dropdown::Select(int index)
{
    index = base::Clamp(index, 0, static_cast<int>(options_.size()) - 1);
    if (index == selected_)
        return;
    selected_ = index;
    // The label changes before the listeners run, so they see the new choice in place.
    ShowChoice();
    Notify(listeners_, index);
}

void Dropdown::ShowChoice() const
{
    owner.Find("Label").SetText(options_.empty() ? "" : options_.at(static_cast<std::size_t>(selected_)));
}

void Dropdown::Open() const
{
    // Comes before the check for options, so that even an empty drop-down closes a list left open
    // by another.
    CloseList();
    if (options_.empty())
        return;
    const Object list = CreateList(owner, static_cast<float>(options_.size()));
    const Object content = list.ScrollView().Content();
    for (int index = 0; index < std::ssize(options_); ++index)
        AddRow(owner, content, index);
    // Relies on the rows having been added in the order of the options, so that a child's index is
    // its option's.
    list.ScrollView().Reveal(content.Child(selected_));
}

bool Dropdown::CloseList()
{
    const Object sheet = TryFind("/Canvas/DropdownList");
    const bool wasOpen = static_cast<bool>(sheet);
    sheet.Destroy();
    return wasOpen;
}

} // namespace scene
