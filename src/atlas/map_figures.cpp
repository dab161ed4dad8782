/*
 * Turns rows of map.tsv into pictures built from contours. A row goes from MapRow through
 * ParseFigure, which reads the position and size and hands the DISC and LAND texts to
 * ParseContour. The two public functions differ in the row they choose and in the opacity of the
 * land.
 */
#include "atlas/map_figures.h"

#include "atlas/countries.h"
#include "atlas/table_file.h"
#include "base/text.h"

namespace mapScript {
namespace {

enum Column { X = 1, Y, WIDTH, HEIGHT, DISC, LAND };

constexpr float STEPS_PER_UNIT = 500;
/// Solid enough to take taps.
constexpr float DISC_OPACITY = 0.55f;

const TableRow& MapRow(int row)
{
    // Read on the first call and then kept; `at` throws for a row past the end.
    static const std::vector<TableRow> table = ReadTableFile("map.tsv");
    return table.at(row);
}

Vec2 ParsePair(const TableRow& fields, std::size_t first)
{
    return {base::Parse<float>(fields.at(first)), base::Parse<float>(fields.at(first + 1))};
}

/// The rings, with their points counted from `origin`.
Contour ParseContour(const std::string& text, Vec2 origin, float opacity)
{
    Contour contour{.opacity = opacity};
    if (text.empty())
        return contour;
    for (const std::string& ringText : base::Split(text, '|')) {
        const std::vector<std::string> steps = base::Split(ringText, ' ');
        std::vector<Vec2>& ring = contour.rings.emplace_back();
        // Each pair is a step from the point before it: "500 0 250 0" gives x at 1, then 1.5,
        // before `origin` is taken off.
        Vec2 place;
        for (std::size_t i = 0; i < steps.size(); i += 2) {
            place += ParsePair(steps, i);
            ring.push_back(place / STEPS_PER_UNIT - origin);
        }
    }
    return contour;
}

MapFigure ParseFigure(const TableRow& fields, float landOpacity)
{
    const Vec2 position = ParsePair(fields, X);
    std::vector contours{ParseContour(fields.at(DISC), position, DISC_OPACITY),
                         ParseContour(fields.at(LAND), position, landOpacity)};
    return {position, Picture::FromContours(ParsePair(fields, WIDTH), std::move(contours)), !fields.at(DISC).empty()};
}

} // namespace

MapFigure CountryFigure(int row)
{
    return ParseFigure(MapRow(row), 1);
}

MapFigure GraticuleFigure()
{
    return ParseFigure(MapRow(MAX_ELEMENTS), 0);
}

} // namespace mapScript
