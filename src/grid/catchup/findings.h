#pragma once

#include "grid/report/away_report.h"

#include <optional>
#include <vector>

namespace theGame::catchup {

/// What the one or two runs of a catch-up have to tell the player.
class Findings {
public:
    /// Call it straight after the run: the report is compared with the grid as the run left it.
    void Add(const std::optional<AwayReport>& report);
    /// Fills the report page and posts the warnings.
    void Present() const;

private:
    void NoteExcessCO2(double intensity);
    void WarnOfExcessCO2() const;
    void WarnOfStoppedController() const;

    std::vector<AwayReport> reports_;
    int controllerOffSeconds_ = 0;
    int excessCO2_ = 0; ///< kg per MWh
    int excessPercent_ = 0;
};

} // namespace theGame::catchup
