/*
 * Reads the country table from its file once and hands out its rows by number. ParseCountry turns
 * each line into a Country, and the order of the lines decides the row numbers.
 */
#include "atlas/countries.h"

#include "atlas/table_file.h"
#include "base/text.h"

#include <fmt/core.h>

namespace mapScript {
namespace {

constexpr float MWH_PER_GWH = 1000;

Country ParseCountry(const TableRow& fields)
{
    std::size_t column = 0; // the row's number
    // Steps before it reads, so column 0 is skipped and the name comes from column 1. Braced
    // initialisers run from left to right, so the members must stay in the order of the file's
    // columns.
    const auto next = [&] { return fields.at(++column); };
    return {.cName = next(),
            .cCapital = next(),
            .cCapitalOriginal = next(),
            .cArea = base::Parse<int>(next()),
            .cPopulation = base::Parse<int>(next()),
            .cGDP_PPP = base::Parse<int>(next()),
            .cGDP = base::Parse<int>(next()),
            .cHDI = base::Parse<float>(next()),
            .cElectricity = base::Parse<int>(next()),
            .cRegion = base::Parse<int>(next()),
            .cDependence = base::Parse<int>(next()),
            .isoCode = next()};
}

std::vector<Country> ReadCountries()
{
    std::vector<Country> countries;
    for (const TableRow& fields : ReadTableFile("countries.tsv"))
        countries.push_back(ParseCountry(fields));
    return countries;
}

} // namespace

float Country::ElectricityPerHead() const
{
    // For example, 1000 GWh among 500,000 people makes 2 MWh a head.
    return static_cast<float>(cElectricity) * MWH_PER_GWH / static_cast<float>(cPopulation);
}

const Country& Countries(int row)
{
    // Filled on the first call and kept to the end of the run, so the returned references stay
    // valid.
    static const std::vector<Country> table = ReadCountries();
    return table.at(row);
}

std::string RowName(int row)
{
    return fmt::format("{:03}", row);
}

} // namespace mapScript
