#pragma once

#include "atlas/countries.h"

#include <array>

namespace mapScript {

/// The texts of a country's board: name, capital, land and people, GDP, electricity.
std::array<std::string, 5> CountrySheet(const Country& country);

} // namespace mapScript
