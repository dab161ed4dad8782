// The data layers that the map can be coloured by.
#pragma once

#include "atlas/countries.h"
#include "platform/geometry.h"

#include <optional>
#include <string>

namespace mapScript {

enum Layer {
    LAYER_BLANK,
    LAYER_POPULATION,
    LAYER_DENSITY,
    LAYER_GDP,
    LAYER_GDP_PER_HEAD,
    LAYER_HDI,
    LAYER_ELECTRICITY,
    LAYER_ELECTRICITY_PER_HEAD,
    LAYER_CONTINENTS,
    CALCULATE_IDX_MAX,
};

constexpr int DEFAULT_PRINT_MAP = LAYER_ELECTRICITY_PER_HEAD;

/// White at the layer's minimum and green at its maximum. Beyond that the components go negative, towards black.
Color LayerColor(int layer, const Country& country);

struct Legend {
    std::string minimum;
    std::string maximum;
};

/// Nothing for a layer without a scale.
std::optional<Legend> LayerLegend(int layer);

} // namespace mapScript
