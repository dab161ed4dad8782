/*
 * Turns a country's figures into a map colour and a layer's bounds into legend texts. Both look
 * the layer up in SCALES, where a Scale without a value function marks a layer that has no scale.
 */
#include "atlas/layers.h"

#include "ui/format.h"

#include <array>

namespace mapScript {
namespace {

// Indexed by cRegion, so the order must follow the Region enum.
constexpr std::array REGION_COLORS{
    Color{0, 1, 0}, Color{0, 0.7f, 0}, Color{0.7f, 0, 0}, Color{0.9f, 0.3f, 0.3f}, Color{1, 1, 0}, Color{0.2f, 0.3f, 1},
};
constexpr Color NO_HDI{0.7f, 0.7f, 0.7f};
constexpr int HDI_DECIMALS = 3;
constexpr float BILLION = 1e9f;
/// For layers whose leaders pass the maximum by little, and would otherwise all look alike.
constexpr float STEEP = 8;

float Population(const Country& country)
{
    return static_cast<float>(country.cPopulation);
}

float Density(const Country& country)
{
    return Population(country) / static_cast<float>(country.cArea);
}

float GdpInBillions(const Country& country)
{
    // With 80 million people at 50,000 dollars, 0.08 times 50,000 gives 4000 billion, the layer's
    // maximum.
    return Population(country) / BILLION * static_cast<float>(country.cGDP);
}

float MeanGdpPerHead(const Country& country)
{
    const int mean = (country.cGDP_PPP + country.cGDP) / 2;
    return static_cast<float>(mean);
}

struct Scale {
    float (*value)(const Country&) = nullptr;
    float pmMinimum = 0;
    float pmMaximum = 0;
    const char* pmString = "";
    float darkening = 1; ///< how much faster the shade falls beyond the maximum
};

// One entry for each Layer, in the enum's order. The empty ones are the blank map and the
// continents.
constexpr std::array<Scale, CALCULATE_IDX_MAX> SCALES{{
    {},
    {Population, 0, 200'000'000},
    {Density, 0, 125, " / km2"},
    {GdpInBillions, 0, 4000, " billion ($)"},
    {MeanGdpPerHead, 0, 50'000, " ($)", STEEP},
    {[](const Country& country) { return country.cHDI; }, 0.4f, 0.8f, "", STEEP},
    {[](const Country& country) { return static_cast<float>(country.cElectricity); }, 0, 800'000, " GWh"},
    {[](const Country& country) { return country.ElectricityPerHead(); }, 0, 5, " MWh"},
    {},
}};

Color Shade(const Scale& scale, const Country& country)
{
    // A population of 100 million is half the range, so the shade is 0.5 and the colour {0.5, 0.9,
    // 0.5}. An HDI of 0.9 gives -0.25, which STEEP turns into -2, and green falls to 0.4.
    float shade = 1 - (scale.value(country) - scale.pmMinimum) / (scale.pmMaximum - scale.pmMinimum);
    if (shade < 0)
        shade *= scale.darkening;
    return {shade, 0.8f + 0.2f * shade, shade};
}

} // namespace

Color LayerColor(int layer, const Country& country)
{
    // This layer and the continents must be dealt with before Shade, which would call their null
    // value function.
    if (layer == LAYER_BLANK)
        return colors::WHITE;
    if (layer == LAYER_CONTINENTS)
        return REGION_COLORS.at(country.cRegion);
    // A missing HDI would otherwise lie below the scale's minimum and give a shade of 2.
    if (layer == LAYER_HDI && country.cHDI == 0)
        return NO_HDI;
    return Shade(SCALES.at(layer), country);
}

std::optional<Legend> LayerLegend(int layer)
{
    const Scale& scale = SCALES.at(layer);
    if (!scale.value)
        return std::nullopt;
    const auto text = [layer](float bound) {
        return layer == LAYER_HDI ? theGame::FormatDecimal(bound, HDI_DECIMALS)
                                  : theGame::MyBigValueFormatter(double{bound});
    };
    return Legend{text(scale.pmMinimum), text(scale.pmMaximum) + scale.pmString};
}

} // namespace mapScript
