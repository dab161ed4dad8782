/*
 * Gives each cell of the loaded shaft a button and lays a second object over the cells that hold a
 * find, then animates new finds, the impact ring and the depth meter. What a cell shows is read
 * from storage, so the value there has to change before the cell is redrawn. The buttons, finds
 * and markers are clones with one shared tag, by which clearing the view finds and destroys them.
 * The view has to be built before a cell is shown or an impact placed, since both go through the
 * stored button handles.
 */
#include "minigames/mine/shaft_view.h"

#include "base/numeric.h"
#include "minigames/mine/mine_dig.h"
#include "minigames/mine/mine_grid.h"
#include "minigames/mine/mine_objects.h"
#include "minigames/mine/mine_rewards.h"
#include "platform/scene/widgets.h"
#include "ui/sound.h"
#include "ui/sprites.h"

#include <algorithm>

using namespace varlist;

namespace mineScript {
namespace {

/// Carried by everything that is made for one visit to the shaft.
constexpr const char* GRID_TAG = "mine";

constexpr float cell_offset = 5;
constexpr Vec2 FIRST_CELL{-25, 90.01152f};

constexpr int METERS_DEFAULT = 492;
constexpr float SHAFT_METERS = 1358;
constexpr float SCROLLED_TO_BOTTOM = 0.01f;
constexpr float HEAT_BAR_LIFT = 56.5f;

constexpr int POP_UP_STEPS = 50;
constexpr float POP_UP_FIRST_SCALE = 0.1f;
constexpr int IMPACT_STEPS = 250;
constexpr float IMPACT_GROWTH = 0.2f;

struct Look {
    const char* sprite;
    Color tint = colors::WHITE;
};

/// By cell value, from the yellow chest on.
constexpr std::array FIND_LOOKS{
    Look{"chest", colors::YELLOW},
    Look{"chest", colors::GREEN},
    Look{"chest_open", colors::GREY},
    Look{"chest", colors::RED},
    Look{"chest", {1, 0, 1, 1}},
    Look{"chest", {0, 1, 1, 1}},
    Look{"chest"},
    Look{"stone_blue"},
    Look{"stone_green"},
    Look{"stone_red"},
    Look{"stone_white"},
    Look{"stone_yellow"},
};

std::array<scene::Object, MAX_ELEMENTS> cellButtons;
std::array<scene::Object, MAX_ELEMENTS> rewards;

/// The find that is growing in, and its step.
scene::Object animation_reward_gO;
int animation_reward_timer = 0;

/// The impact ring's step (0 while there is none), and the opacity it started with.
int randomSpawnTrigger = 0;
float randomSpawnAlpha = 0;

bool heatBarLifted = false;

scene::Object CreateGridObject(std::string name, int idx)
{
    const scene::Object object = pageMine_cells_cell0.Clone(pageMine_cells);
    object.SetName(std::move(name));
    object.SetTag(GRID_TAG);
    // Rows run downwards, hence the minus. Column 2, row 3 lies at x = -25 + 10 = -15 and y =
    // 90.01152 - 15 = 75.01152.
    object.SetPosition(FIRST_CELL +
                       Vec2{static_cast<float>(ColumnOf(idx)), -static_cast<float>(RowOf(idx))} * cell_offset);
    DrawOnTop(object);
    return object;
}

scene::Object CreateReward(int idx)
{
    // The table starts at the yellow chest, so the cell value is shifted by that chest's value. A
    // new kind of find needs its entry at the matching place, and at() throws for a value outside
    // the table.
    const Look& look = FIND_LOOKS.at(storage.cell[idx] - CELL_TYPE_CHEST);
    const scene::Object reward = CreateGridObject("reward_" + std::to_string(idx), idx);
    reward.SetSprite(GetSprite(look.sprite));
    reward.SetColor(look.tint);
    reward.OnClick([idx] { GetReward(idx); });
    return reward;
}

void EndImpact()
{
    randomSpawnTrigger = 0;
    pageMine_cells_randomspawn.Hide();
}

} // namespace

void BuildShaftView()
{
    for (int idx = 0; idx < MAX_ELEMENTS; ++idx) {
        cellButtons[idx] = CreateGridObject("eq_" + std::to_string(idx), idx);
        cellButtons[idx].OnClick([idx] { SelectCell(idx); });
        // A hidden cell keeps its button and click handler; just its colour is clear.
        if (storage.cell[idx] == CELL_TYPE_HIDDEN)
            cellButtons[idx].SetColor(colors::CLEAR);
        else
            ShowCell(idx);
    }
    // Movement is stopped first so that leftover momentum does not carry the view away from the
    // top, which is position 1. FollowScroll then brings the meter and the heat bar in line at
    // once.
    pageMine_Node.ScrollView().StopMovement();
    pageMine_Node.ScrollView().SetVerticalPosition(1);
    FollowScroll();
}

void ClearShaftView()
{
    for (const scene::Object object : scene::FindByTag(GRID_TAG))
        object.Destroy();
    EndImpact();
}

scene::Object CellButton(int idx)
{
    return cellButtons.at(idx);
}

scene::Object CreateMarker(std::string name, int idx, std::string_view sprite, float scale)
{
    const scene::Object marker = CreateGridObject(std::move(name), idx);
    marker.SetSprite(GetSprite(sprite));
    marker.SetColor(colors::WHITE);
    marker.SetScale(scale);
    marker.Image().takesTaps = false;
    return marker;
}

void ShowCell(int idx)
{
    CellButton(idx).SetColor(color_cell);
    rewards[idx].Destroy();
    if (storage.cell[idx] > CELL_TYPE_EMPTY)
        rewards[idx] = CreateReward(idx);
}

void RevealCell(int idx)
{
    ShowCell(idx);
    if (!rewards[idx])
        return;
    // One find grows at a time. The one before it jumps to full size, or it would stay at the
    // scale it had reached.
    if (animation_reward_gO)
        animation_reward_gO.SetScale(1);
    animation_reward_gO = rewards[idx];
    animation_reward_gO.SetScale(POP_UP_FIRST_SCALE);
    animation_reward_timer = 1;
    theGame::Sound(storage.cell[idx] >= CELL_TYPE_BOOSTER ? soundLoad : soundBell);
}

void DrawOnTop(scene::Object object)
{
    object.SetAsLastSibling();
    // This has to come second: in the other order the object would cover the ring.
    pageMine_cells_randomspawn.SetAsLastSibling();
}

void CreateImpact(int idx, Color color)
{
    randomSpawnTrigger = 1;
    randomSpawnAlpha = color.a;
    pageMine_cells_randomspawn.SetPosition(CellButton(idx).Position());
    pageMine_cells_randomspawn.SetScale(0);
    pageMine_cells_randomspawn.SetColor(color);
    pageMine_cells_randomspawn.Show();
}

void StepRewardPopUp()
{
    if (!animation_reward_gO)
        return;
    // Step 25 gives a scale of 0.5 and step 50 exactly 1, after which the handle is dropped.
    animation_reward_gO.SetScale(static_cast<float>(++animation_reward_timer) / POP_UP_STEPS);
    if (animation_reward_timer >= POP_UP_STEPS)
        animation_reward_gO = {};
}

void StepImpact()
{
    if (randomSpawnTrigger == 0)
        return;
    const auto step = static_cast<float>(++randomSpawnTrigger);
    pageMine_cells_randomspawn.SetScale(IMPACT_GROWTH * step);
    // The ring fades from the opacity it was given, not from 1. At step 125 its scale is 25 and
    // half of that opacity is left.
    pageMine_cells_randomspawn.SetColorAlpha(randomSpawnAlpha * (IMPACT_STEPS - step) / IMPACT_STEPS);
    if (randomSpawnTrigger >= IMPACT_STEPS)
        EndImpact();
}

void FollowScroll()
{
    const float position = pageMine_Node.ScrollView().NormalizedPosition().y;
    // Position 1 gives 492 m, 0.5 gives 1171 m and 0 gives 1850 m. The lower bound below holds the
    // reading at 492 when the view is pulled past the top.
    const int meters = base::Trunc<int>((1 - position) * SHAFT_METERS + METERS_DEFAULT);
    pageMine_Meters.SetText(std::to_string(std::max(meters, METERS_DEFAULT)) + "m");

    // The bar is moved relative to where it is, so it may move just when the state changes;
    // otherwise it would climb further with each call at the bottom.
    if (const bool atBottom = position < SCROLLED_TO_BOTTOM; atBottom != heatBarLifted) {
        heatBarLifted = atBottom;
        pageMine_bar.SetY(pageMine_bar.Position().y + (atBottom ? HEAT_BAR_LIFT : -HEAT_BAR_LIFT));
    }
}

} // namespace mineScript
