// The table of the atlas's countries and territories. A country's row is its identity everywhere.
#pragma once

#include <string>

namespace mapScript {

constexpr int MAX_ELEMENTS = 226;

enum Region { REGION_NORTH_AMERICA, REGION_SOUTH_AMERICA, REGION_EUROPE, REGION_ASIA, REGION_AFRICA, REGION_AUSTRALIA };

/// The `cDependence` of a sovereign country.
constexpr int INDEPENDENT = -1;

/// A GDP, an HDI or an electricity use of 0 means that there is no figure.
struct Country {
    std::string cName;
    std::string cCapital;
    std::string cCapitalOriginal; ///< in the country's own script; empty where the English spelling serves
    int cArea = 0;                ///< km²
    int cPopulation = 0;
    int cGDP_PPP = 0; ///< dollars a head, at purchasing-power parity
    int cGDP = 0;     ///< dollars a head
    float cHDI = 0;
    int cElectricity = 0; ///< GWh a year
    int cRegion = 0;
    /// The sovereign's row for a territory; below `INDEPENDENT` for land that is neither country nor territory.
    int cDependence = INDEPENDENT;
    std::string isoCode; ///< two letters, which name its flag

    /// MWh a year.
    float ElectricityPerHead() const;
};

/// Reads assets/atlas/countries.tsv on first use. Throws for a row outside the table.
const Country& Countries(int row);

/// The row as three digits, which name its picture and its flag.
std::string RowName(int row);

} // namespace mapScript
