#include "ui/effects/board_effects.h"

#include "base/numeric.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "ui/effects/ticking.h"

#include <algorithm>
#include <optional>

using namespace theGame;

namespace {

constexpr float GROWTH = 0.25f;
constexpr float SHRINKAGE = 0.2f;

void ShrinkAway(scene::Object sprite)
{
    const Vec2 scale = sprite.Scale() - Vec2{SHRINKAGE, SHRINKAGE};
    if (scale.x <= 0)
        sprite.Destroy();
    else
        sprite.SetScale({scale.x, std::max(scale.y, 0.0f)});
}

/// Counted by lifetime, so that a sprite destroyed half-grown is not counted for good.
class Resizing : public ui::Ticking {
public:
    Resizing() { ++alive; }
    ~Resizing() override { --alive; }

    static inline int alive = 0;
};

class Growing : public Resizing {
public:
    void Update() override
    {
        // Taken only now, since the code that made the sprite may have gone on to scale it.
        if (!target) {
            target = Owner().Scale();
            Owner().SetScale(0);
        }
        Resizing::Update();
    }

private:
    void Tick() override
    {
        size += GROWTH;
        const Vec2 scale{std::min(size, target->x), std::min(size, target->y)};
        Owner().SetScale(scale);
        if (scale == *target)
            Remove();
    }

    std::optional<Vec2> target;
    float size = 0;
};

class Shrinking : public Resizing {
    void Tick() override { ShrinkAway(Owner()); }
};

class Forest : public ui::Ticking {
public:
    void Fell() { felled = true; }

private:
    static constexpr int MAX_LEAN = 6;
    static constexpr int SWINGS_PER_BREATH = 4;
    static constexpr float BREATH_STEP = 0.1f;

    void Tick() override
    {
        if (EvenTick())
            Sway();
        if (felled)
            ShrinkAway(Owner());
        else if (swings % SWINGS_PER_BREATH == 0)
            Breathe();
    }

    void Sway()
    {
        lean += direction;
        Owner().SetRotation(static_cast<float>(lean));
        if (lean == -MAX_LEAN)
            ++swings;
        if (std::abs(lean) == MAX_LEAN)
            direction = -direction;
    }

    void Breathe() const
    {
        const bool growing = swings / SWINGS_PER_BREATH % 2 == 0;
        const float scale = Owner().Scale().x + (growing ? BREATH_STEP : -BREATH_STEP);
        Owner().SetScale(growing ? std::min(scale, CELL_SCALE_FULL) : std::max(scale, CELL_SCALE));
    }

    int lean = 0; ///< degrees
    int direction = 1;
    int swings = 0;
    bool felled = false;
};

class Crank : public ui::Ticking {
public:
    explicit Crank(Place place) : place(place) {}

private:
    static constexpr int TENTHS_PER_LEVEL = -1; ///< of a degree, each step
    static constexpr int TENTHS_PER_TURN = 3600;

    /// The crank's count starts again from nothing once it reaches a sixteenth of a second, so at 60 frames a second it
    /// steps in every fourth frame; stepping every fifteenth of a second keeps that rate in a frame that comes late.
    float TickSeconds() const override { return 1.f / 15; }

    void Tick() override
    {
        const int level = Cell(place.x, place.y).c_systemmark;
        if (level <= 1)
            return;
        if (!tenths)
            tenths = base::RoundEven(Owner().Rotation() * 10);
        *tenths = base::FloorModulo(*tenths + level * TENTHS_PER_LEVEL, TENTHS_PER_TURN);
        Owner().SetRotation(static_cast<float>(*tenths) / 10);
    }

    Place place;
    std::optional<int> tenths; ///< the angle, counted whole so that it does not drift as it turns
};

} // namespace

void createCellScript::StartScript(scene::Object sprite)
{
    if (!sprite.Get<Resizing>())
        sprite.Add<Growing>();
}

void createCellScript::DeleteElement(scene::Object sprite)
{
    if (auto* running = sprite.Get<Resizing>())
        running->Remove();
    sprite.Add<Shrinking>();
}

bool createCellScript::IsAnyScriptActiveInScene()
{
    return Resizing::alive > 0;
}

void forestScript::Attach(scene::Object forest)
{
    forest.Add<Forest>();
}

void forestScript::DeleteElement(scene::Object forest)
{
    if (auto* swaying = forest.Get<Forest>())
        swaying->Fell();
    else
        forest.Destroy();
}

void manual_generator::Attach(scene::Object sprite, int x, int y)
{
    if (auto* old = sprite.Get<Crank>())
        old->Remove();
    sprite.Add<Crank>(Place{x, y});
}
