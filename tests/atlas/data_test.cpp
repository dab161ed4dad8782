/*
 * Checks the atlas data without a screen: each country row with its flag and place, the texts of
 * the country sheet, and the colours and legends of the layers. Rows are named by index, so the
 * constants below and the expected figures move with the table.
 */
#include "atlas/country_sheet.h"
#include "atlas/flags.h"
#include "atlas/layers.h"
#include "atlas/map_figures.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace mapScript;

constexpr int CANADA = 0, FRENCH_GUIANA = 14, FRANCE = 81, VATICAN = 121, CHINA = 125, HONG_KONG = 134;

TEST(Countries, EveryRowIsCompleteAndHasAFlagAndAPlaceOfItsOwn)
{
    std::array<int, 6> inRegion{};
    std::set<std::pair<float, float>> places;
    for (int row = 0; row < MAX_ELEMENTS; ++row) {
        const Country& country = Countries(row);
        SCOPED_TRACE(country.cName);
        EXPECT_FALSE(country.cName.empty() || country.cCapital.empty());
        EXPECT_GT(country.cArea, 0);
        EXPECT_GT(country.cPopulation, 0);
        // A territory must point to a row that is itself independent, so following the link once
        // reaches the sovereign. The test for a negative value comes first, because there is no
        // such row to look up.
        EXPECT_TRUE(country.cDependence < 0 || Countries(country.cDependence).cDependence == INDEPENDENT);
        EXPECT_EQ(FlagOf(row).Size(), (Vec2{640, 480}));
        const Vec2 position = CountryFigure(row).position;
        EXPECT_TRUE(places.emplace(position.x, position.y).second);
        ++inRegion.at(country.cRegion);
    }
    // Rows in each of the six regions, 226 together; a row added to the table changes one of these
    // numbers.
    EXPECT_EQ(inRegion, (std::array{34, 17, 47, 51, 57, 20}));
    EXPECT_THROW(Countries(MAX_ELEMENTS), std::out_of_range);
    EXPECT_EQ(CountryFigure(CHINA).position, (Vec2{52.998f, 9.499f}));
}

TEST(Countries, OurOwnFlagWinsOverTheSystems)
{
    constexpr int MAURITANIA = 69;
    EXPECT_EQ(FlagOf(MAURITANIA).Name(), "countries/flag/069");
}

TEST(CountrySheet, ShowsTheFiguresOfTheLargestAndTheSmallest)
{
    using Texts = std::array<std::string, 5>;
    // The derived figures follow from the others: 8 312 800 GWh over 1 412 600 000 people is 5.88
    // MWh each.
    EXPECT_EQ(CountrySheet(Countries(CHINA)),
              (Texts{"China", "Beijing\n<size=75>北京市</size>", "9 596 961 km2\n<b>1 412 600 000</b>\nHDI: 0.761",
                     "<b>$19 912 009M</b>\n$14 096 / cap\n$21 364 (PPP)",
                     "<i>   PER YEAR</i>\n8 312 800 GWh\n<b>5.88</b> MWh / cap"}));
    EXPECT_EQ(CountrySheet(Countries(VATICAN)), (Texts{"Vatican City", "Vatican City\n<size=75></size>",
                                                       "1 km2\n<b>453</b>\nHDI: n/a", "n/a\n \n ", "n/a\n \n "}));
}

TEST(CountrySheet, OnlyATerritoryNamesItsSovereign)
{
    EXPECT_EQ(CountrySheet(Countries(HONG_KONG))[0], "<size=50><color=silver>China</color></size>\nHong Kong");
    // No sovereign's line stands above this one; France appears only within the name itself.
    EXPECT_EQ(CountrySheet(Countries(FRENCH_GUIANA))[0], "France (Guyana)");
}

TEST(Layers, ShadeFromWhiteThroughGreenAndBeyond)
{
    const struct {
        int layer;
        int row;
        float shade;
    } cases[]{
        {LAYER_BLANK, CHINA, 1},
        {LAYER_POPULATION, CANADA, 0.80737f},
        {LAYER_DENSITY, VATICAN, -2.624f},
        {LAYER_GDP, CANADA, 0.44708f},
        {LAYER_GDP_PER_HEAD, FRANCE, 0.04096f},
        {LAYER_GDP_PER_HEAD, CANADA, -0.15218f * 8},
        {LAYER_HDI, CANADA, -0.3225f * 8},
        {LAYER_ELECTRICITY, VATICAN, 1},
        {LAYER_ELECTRICITY_PER_HEAD, CHINA, -0.17695f},
    };
    // Red is the shade and falls from 1 as the value grows: the Vatican's density of 453 over the
    // legend's 125 gives 1 - 3.624 = -2.624. Green then is 0.8 - 0.5248 = 0.2752. Below 0, GDP per
    // head and HDI expect eight times the shade.
    for (const auto& [layer, row, shade] : cases) {
        const Color color = LayerColor(layer, Countries(row));
        EXPECT_NEAR(color.r, shade, 1e-4) << "layer " << layer;
        EXPECT_NEAR(color.g, 0.8f + 0.2f * shade, 1e-4) << "layer " << layer;
    }
    // Without an HDI the country is grey, not shaded as if the value were 0.
    EXPECT_EQ(LayerColor(LAYER_HDI, Countries(VATICAN)), (Color{0.7f, 0.7f, 0.7f}));
    EXPECT_EQ(LayerColor(LAYER_CONTINENTS, Countries(FRENCH_GUIANA)), (Color{0, 0.7f, 0}));
}

TEST(Layers, LegendsNameTheirEnds)
{
    std::vector<std::string> legends;
    for (int layer = 0; layer < CALCULATE_IDX_MAX; ++layer) {
        const std::optional<Legend> legend = LayerLegend(layer);
        legends.push_back(legend ? legend->minimum + ".." + legend->maximum : "none");
    }
    EXPECT_EQ(legends,
              (std::vector<std::string>{"none", "0..200 000 000", "0..125 / km2", "0..4 000 billion ($)",
                                        "0..50 000 ($)", "0.400..0.800", "0..800 000 GWh", "0..5 MWh", "none"}));
}

} // namespace
