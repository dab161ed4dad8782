/*
 * Builds the five texts of a country's board, with rich-text tags for size and colour.
 * CountrySheet gathers them in the order of the board's text objects, as FillBoard pairs them by
 * index.
 */
#include "atlas/country_sheet.h"

#include "ui/format.h"

#include <fmt/core.h>

namespace mapScript {
namespace {

using theGame::MyBigValueFormatter;

// Three lines, as many as the full GDP and electricity texts have.
constexpr const char* NO_FIGURES = "n/a\n \n ";
constexpr std::int64_t MILLION = 1'000'000;

std::string NameText(const Country& country)
{
    // Covers sovereign countries at -1 and the lower values too. Only 0 and above is a row that
    // can be looked up.
    if (country.cDependence <= INDEPENDENT)
        return country.cName;
    return fmt::format("<size=50><color=silver>{}</color></size>\n{}", Countries(country.cDependence).cName,
                       country.cName);
}

std::string CapitalText(const Country& country)
{
    return fmt::format("{}\n<size=75>{}</size>", country.cCapital, country.cCapitalOriginal);
}

std::string PeopleText(const Country& country)
{
    return fmt::format("{} km2\n<b>{}</b>\nHDI: {}", MyBigValueFormatter(country.cArea),
                       MyBigValueFormatter(country.cPopulation),
                       country.cHDI == 0 ? "n/a" : theGame::FormatDecimal(country.cHDI, 3));
}

std::string GdpText(const Country& country)
{
    if (country.cGDP == 0)
        return NO_FIGURES;
    // Widened before multiplying, because 50,000 dollars times 80,000,000 people is
    // 4,000,000,000,000, far beyond an int. Divided by a million, it prints as 4,000,000 million;
    // any fraction is dropped.
    return fmt::format("<b>${}M</b>\n${} / cap\n${} (PPP)",
                       MyBigValueFormatter(std::int64_t{country.cGDP} * country.cPopulation / MILLION),
                       MyBigValueFormatter(country.cGDP), MyBigValueFormatter(country.cGDP_PPP));
}

std::string ElectricityText(const Country& country)
{
    if (country.cElectricity == 0)
        return NO_FIGURES;
    return fmt::format("<i>   PER YEAR</i>\n{} GWh\n<b>{}</b> MWh / cap", MyBigValueFormatter(country.cElectricity),
                       theGame::FormatDecimal(country.ElectricityPerHead(), 2));
}

} // namespace

std::array<std::string, 5> CountrySheet(const Country& country)
{
    return {NameText(country), CapitalText(country), PeopleText(country), GdpText(country), ElectricityText(country)};
}

} // namespace mapScript
