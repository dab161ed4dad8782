/*
 * Plays a looping demonstration of level-up outcomes on the help page. StepDemonstration is the
 * clock: each call is one tick, in which the bars grow, the verdict appears once they are full,
 * and after a pause NextScenario moves on. The position is kept in file-level variables, so a
 * demonstration that is not stepped for a while resumes where it stopped.
 */
#include "notify/levelup/levelup_demo.h"

#include "base/date.h"
#include "base/utf8.h"
#include "game/loop/frame_loop.h"
#include "notify/levelup/levelup_help_objects.h"
#include "pages/phrases.h"
#include "ui/lang/tables.h"
#include "ui/messages/roll_text.h"

#include <fmt/core.h>

#include <algorithm>

using namespace varlist;

namespace helplvlupScript {
namespace {

constexpr int G_LANG_UNCOUNTED_ENERGY = 105;

constexpr int GROWTH_TICKS = 2 * theGame::TICKS_PER_SECOND;
constexpr int SCENARIO_TICKS = 5 * theGame::TICKS_PER_SECOND;
constexpr int TICKS_PER_LETTER = 10;

/// Where the bars end; 1 is the requirement.
struct Scenario {
    float production;
    float co2;
    float time;
    float allProduction;

    bool SoldTooLittle() const { return production < 1; }
    // Emissions are measured against the energy sold, not against 1. Production 1.2 with co2 1.4
    // fails although enough was sold, while 0.9 with 0.8 passes this test.
    bool EmittedTooMuch() const { return co2 > production; }
};

constexpr std::array PHASES{
    Scenario{0.8f, 0.6f, 1, 0},     Scenario{0.9f, 0.8f, 1, 1}, Scenario{0.6f, 0.8f, 1, 0.65f},
    Scenario{1.2f, 1.4f, 1, 1.25f}, Scenario{1, 0.8f, 1, 0},    Scenario{1, 0.8f, 0.6f, 1.2f},
    Scenario{1, 0.99f, 1, 0},
};

std::size_t phase = 0;
int phase_tick = 0;
int textroll_helplvluptext2_lastpos = 1;

// grown runs up to 1 and scales every bar alike. A production of 1.2 stands at 0.6 halfway, still
// in the standard colour, and turns green once it reaches 1.
void GrowBars(const Scenario& scenario, float grown)
{
    pageHelpLvlup_Node_dailyprod.SetValue(scenario.production * grown);
    pageHelpLvlup_Node_co2prod.SetValue(scenario.co2 * grown);
    pageHelpLvlup_Node_time.SetValue(scenario.time * grown);
    pageHelpLvlup_Node_dailyprodblackvarSlider.SetValue(scenario.allProduction * grown);
    pageHelpLvlup_Node_dailyprod_Image.SetColor(scenario.production * grown >= 1 ? colors::GREEN : standard_bar_color);
    pageHelpLvlup_Node_co2prod_Image.SetColor(scenario.co2 * grown >= 1 ? colors::RED : standard_bar_color);

    // Capped one second short of a day, so a full time bar reads 23:59 and does not roll over to
    // 00:00. A time of 0.6 ends at 51,840 seconds, or 14:24.
    const int seconds =
        std::min(static_cast<int>(scenario.time * grown * base::SECONDS_PER_DAY), base::SECONDS_PER_DAY - 1);
    const base::DateTime clock = base::DateTime::FromSeconds(seconds);
    pageHelpLvlup_Node_time_text.SetText(fmt::format("{:02}:{:02}", clock.hour, clock.minute));
}

void ShowOutcome(const Scenario& scenario)
{
    // Both reasons can hold at once: production 0.6 with co2 0.8 lights both indicators.
    const bool failed = scenario.SoldTooLittle() || scenario.EmittedTooMuch();
    pageHelpLvlup_Node_TextOutcome.SetText(failed ? "<color=red>✗</color>" : "<color=lime>✓</color>");
    pageHelpLvlup_Node_TextIndicator1.SetActive(scenario.SoldTooLittle());
    pageHelpLvlup_Node_TextIndicator2.SetActive(scenario.EmittedTooMuch());
}

void NextScenario()
{
    // phase counts from 0 and returns to the first scenario after the last, while the label counts
    // from 1.
    phase = (phase + 1) % PHASES.size();
    phase_tick = 0;
    pageHelpLvlup_Node_TextDummy.SetText(fmt::format("Scenario <color=orange>{}</color>", phase + 1));
    pageHelpLvlup_Node_TextOutcome.SetText("");
    pageHelpLvlup_Node_TextIndicator1.Hide();
    pageHelpLvlup_Node_TextIndicator2.Hide();
}

} // namespace

void LabelDemonstration()
{
    pageHelpLvlup_Node_dailyprod_text.SetText(utf8::Upper(G_LANG[G_LANG_ENERGY_SOLD]));
    pageHelpLvlup_Node_legendaBlueMask_Text.SetText(utf8::Upper(G_LANG[G_LANG_ENERGY_SOLD]));
    pageHelpLvlup_Node_co2prod_text.SetText(pages::Shout(pages::TEXT_CO2_EMISSION));
}

void StepDemonstration()
{
    // Counted up before use, so a scenario begins at tick 1 and the growth reaches exactly 1 at
    // GROWTH_TICKS, the tick that also shows the outcome.
    ++phase_tick;
    // The letter position is separate from the scenario and NextScenario leaves it alone, so the
    // text keeps rolling across the change.
    if (phase_tick % TICKS_PER_LETTER == 0) {
        theGame::RollText(textroll_helplvluptext2_lastpos, G_LANG_UNCOUNTED_ENERGY,
                          pageHelpLvlup_Node_legendaBlackMask_Text);
    }
    if (phase_tick <= GROWTH_TICKS)
        GrowBars(PHASES[phase], static_cast<float>(phase_tick) / GROWTH_TICKS);
    if (phase_tick == GROWTH_TICKS)
        ShowOutcome(PHASES[phase]);
    // Comes last because NextScenario sets phase_tick back to 0, which the tests above must not
    // see in the same tick.
    if (phase_tick == SCENARIO_TICKS)
        NextScenario();
}

} // namespace helplvlupScript
