/*
 * Answers where a building's power ends, and at what voltage, share and current it gets there, all
 * from one signed cell id.
 */
#include "pages/cell/power_path.h"

#include "base/numeric.h"
#include "grid/board.h"
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "grid/power/wires.h"

#include <cstdlib>

using namespace theGame;

namespace pages {

PowerPath PowerPath::From(Place source)
{
    const int wire = Cell(source).c_wire;
    // The end is read from the wire's first cell; an unwired building gets 0, which means no
    // receiver.
    return PowerPath(wire > 0 ? Cell(WireCell.at(wire).front()).c_volt : 0);
}

bool PowerPath::IsStalled() const
{
    return OnGrid() && globalMultiplier == 0;
}

Place PowerPath::End() const
{
    return ConvertIDToCell(std::abs(end_));
}

int PowerPath::Kilovolts() const
{
    return HasReceiver() ? GetDestCellVoltage(end_) : 0;
}

int PowerPath::LiveKilovolts() const
{
    return IsStalled() ? 0 : Kilovolts();
}

std::int64_t PowerPath::Flowing(std::int64_t kilowatts) const
{
    // Only power bound for a tower is scaled, so at 0.5 an offer of 500kW becomes 250kW.
    return OnGrid() ? base::Trunc<std::int64_t>(globalMultiplierReal() * static_cast<double>(kilowatts)) : kilowatts;
}

std::int64_t PowerPath::Current(std::int64_t kilowatts) const
{
    return base::Divide(Flowing(kilowatts), LiveKilovolts());
}

} // namespace pages
