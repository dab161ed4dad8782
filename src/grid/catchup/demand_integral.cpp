/*
 * Cuts the line where it crosses the cap and adds the two areas.
 */
#include "grid/catchup/demand_integral.h"

#include "base/numeric.h"

namespace theGame {

double IntegrateCappedDemand(double first, double second, int seconds, double cap)
{
    if (first > cap && second > cap)
        return cap * seconds;
    if (first <= cap && second <= cap)
        return (first + second) / 2 * seconds;

    // From 0.5 to 1.5 over 3600 seconds with a cap of 1, the crossing comes after 1800.
    const int before = base::Trunc<int>((cap - first) / (second - first) * seconds);
    const int after = seconds - before;
    return first > cap ? cap * before + (cap + second) / 2 * after : (first + cap) / 2 * before + cap * after;
}

} // namespace theGame
