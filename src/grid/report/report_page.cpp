/*
 * Runs the report page: its objects, the warnings that blink, the jiggling OK and the slider over
 * the secondary report. Filling a sheet switches its warning objects on or off, and that state is
 * then copied into two arrays of flags, from which the blinking redraws the objects. The page must
 * therefore be filled before it is prepared for opening. Preparing it decides on the OK from both
 * arrays and, if there are two reports, starts a push that the ticks carry on until it fades or
 * the player touches the slider.
 */
#include "grid/report/report_page.h"

#include "grid/report/report_sheet.h"
#include "grid/timer/second_timer.h"
#include "notify/quests/quests.h"
#include "platform/rng.h"
#include "platform/scene/widgets.h"
#include "ui/input/control_handlers.h"
#include "ui/input/wiring.h"
#include "ui/lang/tables.h"
#include "ui/navigation/pages.h"
#include "ui/navigation/slides.h"
#include "ui/objects/binder.h"
#include "ui/report_controls.h"

#include <algorithm>
#include <functional>

using namespace varlist;

namespace {

constexpr float SLIDER_START = 0.98f;
constexpr float FIRST_PUSH = 0.022f;
constexpr float PUSH_DECAY = 0.95f;
constexpr float LAST_PUSH = 0.002f;
constexpr float JIGGLE = 3;

scene::Object heading;
scene::Object secondaryPanel;

void ShowArrows(bool shown)
{
    for (const scene::Object arrow : pageReportSecondaryReportSliderArrow)
        arrow.SetActive(shown);
}

/// The warnings that the reports on the page raise; the blinking hides them every other half second.
std::array<bool, PAGE_REPORT_RESULT_TEXT_SIZE> raised{};
std::array<bool, PAGE_REPORT_RESULT_TEXT_SIZE> raisedPending{};

// Reads the flags off the objects, so it belongs right after a sheet is filled: once the blinking
// has put them out, a raised warning would read as none. The flags must be at least as many as the
// objects.
void RememberRaised(std::span<const scene::Object> warnings, std::span<bool> flags)
{
    std::ranges::transform(warnings, flags.begin(), &scene::Object::Active);
}

void LightWarnings(bool lit)
{
    // A warning that was not raised stays off in both phases.
    for (std::size_t line = 0; line < PAGE_REPORT_RESULT_TEXT_SIZE; ++line) {
        pageReport_resultText.at(line).SetActive(lit && raised.at(line));
        pageReportPENDING_resultText.at(line).SetActive(lit && raisedPending.at(line));
    }
}

} // namespace

void varlist::BindReportPage()
{
    const ui::Binder at("/Canvas/pageReport");
    pageReport = at.Off();
    heading = at("Title");
    pageReport_panel = at("Panel");
    pageReport_button_back = at("button_back");
    pageReport_button_info = at("Panel/button_info");
    pageReport_Text = at("field6/Text");
    pageReport_TextOk = at("TextOk");
    pageReport_TextOkVector = pageReport_TextOk.Position();
    at.Each(pageReport_resultText, "Panel/resultText#", 1);

    pageReportSecondaryReport = at.Off("secondaryReport");
    secondaryPanel = at("secondaryReport/Panel");
    at.Each(pageReportPENDING_resultText, "secondaryReport/Panel/resultText#", 1);
    pageReportSecondaryReportSlider = at.Off("secondaryReportSlider");
    at.Each(pageReportSecondaryReportSliderArrow, "secondaryReportSlider/Handle Slide Area/Handle/Arrow#", 1);
    ShowArrows(false);
}

void buttonScript::WireReportPage()
{
    ui::OnClickOpenPage(pageReport_button_back, theGame::PAGE_MAIN);
    ui::OnClick(pageReport_Text, PageReportNextTip);
    ui::OnClick(pageReport_button_info, [] { ShowReportDesc(REPORT_DESC_HELP); });
    theGame::WireReportSheet(pageReport_panel);
    theGame::WireReportSheet(secondaryPanel);
    pageReportSecondaryReportSlider.Slider().OnChange([](float) { triggerUp::OnChangeReportPageSlider(); });
    // The player's own hand wins over the push.
    pageReportSecondaryReportSlider.On(scene::PointerEvent::Down, [] { theGame::pendingReportSliderTrigger = 0; });
}

void triggerUp::OnChangeReportPageSlider()
{
    ShowArrows(false);
    // At 1 the secondary report has no width; at 0.6 it shows 40% of its panel. The panel keeps
    // its own size, and just the object around it is resized.
    pageReportSecondaryReport.SetWidth((1 - pageReportSecondaryReportSlider.Value()) * secondaryPanel.Size().x);
}

namespace theGame {

// Takes the first and the last report, so of three the middle one would not appear. An empty span
// leaves the main sheet's contents alone and hides the secondary one.
void FillReportPage(std::span<const AwayReport> reports)
{
    if (!reports.empty()) {
        FillReportSheet(pageReport_panel, reports.front());
        buttonScript::PageReportLoadTip();
    }
    const bool split = reports.size() > 1;
    if (split)
        FillReportSheet(secondaryPanel, reports.back());
    // The second report's flags are cleared when there is none, or warnings from an earlier pair
    // would still withhold the OK.
    RememberRaised(pageReport_resultText, raised);
    if (split)
        RememberRaised(pageReportPENDING_resultText, raisedPending);
    else
        raisedPending.fill(false);
    pageReportSecondaryReport.SetActive(split);
    pageReportSecondaryReportSlider.SetActive(split);
    pageReport_button_info.SetActive(!split);
}

void PrepareReportPage()
{
    // The title is the first line of the help text; without a line break it is the whole text.
    const std::string& help = G_LANG[buttonScript::G_LANG_REPORT_HELP];
    heading.SetText(help.substr(0, help.find('\n')));

    const bool split = pageReportSecondaryReport.Active();
    if (split) {
        pendingReportSliderTrigger = FIRST_PUSH;
        pageReportSecondaryReportSlider.SetValue(SLIDER_START);
    }

    // The last blink may have left the warnings dark, so they start lit.
    LightWarnings(true);
    const bool clean =
        std::ranges::none_of(raised, std::identity{}) && std::ranges::none_of(raisedPending, std::identity{});
    pageReport_TextOk.SetActive(clean);
    if (clean)
        notifyScript::CheckQuest(notifyScript::NOTIFY_QUEST_038_CLEAN_REPORT);
}

void StepReportSlider()
{
    // While the page still slides in, the push waits with its strength unchanged.
    if (pendingReportSliderTrigger == 0 || buttonScript::triggermoveReportPage != buttonScript::SLIDE_IDLE)
        return;
    // The decay comes first, so the first step is 0.0209. After 46 steps that add up to about 0.38
    // the push falls below LAST_PUSH, and the slider rests near 0.60.
    pendingReportSliderTrigger *= PUSH_DECAY;
    if (pendingReportSliderTrigger < LAST_PUSH) {
        pendingReportSliderTrigger = 0;
        // No value is set in this tick, so the change handler, which hides the arrows, does not
        // undo this.
        ShowArrows(true);
        return;
    }
    pageReportSecondaryReportSlider.SetValue(pageReportSecondaryReportSlider.Value() - pendingReportSliderTrigger);
}

void JiggleReportOk()
{
    if (activePage == PAGE_REPORT && pageReport_TextOk.Active()) {
        // The offset is added to the place noted at binding, not to the current one, so the text
        // cannot wander off.
        pageReport_TextOk.SetPosition(pageReport_TextOkVector +
                                      Vec2{rng::RangeFloat(-JIGGLE, JIGGLE), rng::RangeFloat(-JIGGLE, JIGGLE)});
    }
}

void BlinkReportWarnings()
{
    if (activePage == PAGE_REPORT && !pageReport_TextOk.Active())
        LightWarnings(GlobalTimerHalfSecond_evenframe);
}

} // namespace theGame
