/*
 * Turns the number of modules still working into the cap on line power, and posts a warning row
 * while any module is failing. Between the two deferral calls the cap is still updated at once;
 * the warning is only noted, and goes out when the deferral ends.
 */
#include "notify/maintenance/production_cap.h"

#include "grid/cell_types.h"
#include "notify/maintenance/modules.h"
#include "notify/notification_text.h"
#include "notify/notifications.h"
#include "ui/lang/tables.h"

#include <algorithm>
#include <utility>

namespace maintenanceScript {
namespace {

constexpr double LOWEST_CAP = 0.1;
constexpr int TEXT_PRODUCTION_CAPPED = 64;

bool warningDeferred = false;
bool warningOwed = false;

void SendThresholdNotify()
{
    using namespace notifyScript;
    if (IGNORE_THRESHOLD_NOTIFY || IsElementByType(NOTIFY_MULTIPLIER_THRESHOLD_WARNING))
        return;
    const int percent = static_cast<int>(theGame::globalMultiplierThreshold * 100);
    AddElement(
        NOTIFY_MULTIPLIER_THRESHOLD_WARNING, WarningTitle(),
        NotifyText(TEXT_PRODUCTION_CAPPED, {theGame::CellTypeName[theGame::CELL_TYPE_TOWER], std::to_string(percent)}));
}

} // namespace

void CalculateMultiplierThreshold()
{
    int working = 0;
    for (int module = 0; module < MAX_MODULES; ++module)
        working += !IsModuleFailing(module);
    // With no module working the share would be 0, so the floor holds the cap at 0.1.
    theGame::globalMultiplierThreshold = std::max(static_cast<double>(working) / MAX_MODULES, LOWEST_CAP);

    if (working == MAX_MODULES)
        return;
    if (warningDeferred)
        warningOwed = true;
    else
        SendThresholdNotify();
}

void DeferThresholdNotify()
{
    warningDeferred = true;
}

void SendDeferredThresholdNotify()
{
    warningDeferred = false;
    // Reading the flag also clears it, so one deferral posts at most one warning however often the
    // cap was recomputed.
    if (std::exchange(warningOwed, false))
        SendThresholdNotify();
}

} // namespace maintenanceScript
