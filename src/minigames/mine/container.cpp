/*
 * Sells extra room in the chest containers for premium points or a purple gem. Both buttons check
 * the price, take it and then share EnlargeContainers, which raises the capacity and redraws the
 * open window.
 */
#include "minigames/mine/container.h"

#include "grid/economy/money.h"
#include "minigames/mine/mine_objects.h"
#include "minigames/mine/mine_stats.h"
#include "minigames/mine/mine_texts.h"
#include "ui/sound.h"

#include <fmt/core.h>

using namespace theGame;
using namespace varlist;

namespace mineScript {
namespace {

constexpr int MAX_ADDITIONAL_ONCE_CONTAINER_CHESTS = 5;
constexpr int CONTAINER_ENHANCE_POINTS = 2;

void EnlargeContainers()
{
    pagemine_additionalContainerChests += MAX_ADDITIONAL_ONCE_CONTAINER_CHESTS;
    Sound(soundBuy2);
    UpdateChestsInfoText();
    GeneratePanelEnhance();
}

} // namespace

void OpenContainerEnhance()
{
    if (pageMine_ContainerEnhance.Active()) {
        CloseContainerEnhance();
        return;
    }
    pageMine_ContainerEnhance.Show();
    GeneratePanelEnhance();
    Sound(soundSelect1);
}

void CloseContainerEnhance()
{
    // Keeps the closing sound from playing when nothing was open.
    if (!pageMine_ContainerEnhance.Active())
        return;
    pageMine_ContainerEnhance.Hide();
    Sound(soundSelect2);
}

// Has to run again after each purchase, because the window stays open and shows the capacity
// before and after the next one, such as 20 → 25.
void GeneratePanelEnhance()
{
    constexpr int ADDED = MAX_ADDITIONAL_ONCE_CONTAINER_CHESTS;
    pageMine_ContainerEnhance_Text.SetText(
        fmt::format("<size=50><color=white>max </color></size><color=lime>+{}</color>\n<size=60><i>{} → {}</i></size>",
                    ADDED, ContainerCapacity(), ContainerCapacity() + ADDED));
    pageMine_ContainerEnhance_Text2.SetText(fmt::format("({})", pagemine_purple));
}

void ContainerEnhanceButtonP()
{
    if (!CheckPremiumPoints(CONTAINER_ENHANCE_POINTS))
        return;
    SubtractPlayerCoins(CONTAINER_ENHANCE_POINTS);
    EnlargeContainers();
}

void ContainerEnhanceButtonPurple()
{
    if (pagemine_purple <= 0) {
        if (!IsStatsOpen())
            OpenStats();
        Sound(soundError);
        return;
    }
    // Paid before enlarging, so that the redraw in EnlargeContainers already shows the lower gem
    // count.
    --pagemine_purple;
    EnlargeContainers();
    GenerateStats();
}

} // namespace mineScript
