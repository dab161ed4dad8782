// The figures of the statistics view, apart from the view itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace theGame {

/// How much of the demand the days in the statistics list supplied.
struct ListedSupply {
    int days = 0; ///< From yesterday back to the oldest listed day; days without data count as 0 %.
    double percentSum = 0;
};

/// The supply sum stored for a closed day; 0 when there is none or it cannot be read.
std::uint64_t GetDaySupply(int day);

/// The supply sums of `days` days as their mean percentage, with 2 or 6 decimals and the sign: "99.98%".
std::string FormatSupplyPercent(std::uint64_t sum, int days, int decimals);

/// Kilograms in tonnes, with the prefix that suits the amount: "1.00kt".
std::string FormatTonnes(std::uint64_t kilograms);

/// The whole statistics text. `listed` is absent while the list is loading.
std::string DescribeLifetime(std::optional<ListedSupply> listed);

} // namespace theGame
