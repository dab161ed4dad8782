/*
 * Runs a text animation on at most one button label at a time: StartBackArrow picks the label,
 * each StepBackArrow writes the next frame to it, and SetViewButtonLabel releases it.
 */
#include "help/page/back_arrow.h"

#include <array>
#include <utility>

namespace buttonScript {
namespace {

constexpr std::array ARROW_FRAMES{"  <", " < ", "<  ", " "};

scene::Object pageHelpBackButtonAnimateNode;
std::size_t pageHelpBackButtonAnimateVar = 0;

} // namespace

void StartBackArrow(scene::Object label)
{
    // A repeated start must not throw a running arrow back to its first frame.
    if (pageHelpBackButtonAnimateNode == label)
        return;
    pageHelpBackButtonAnimateNode = label;
    pageHelpBackButtonAnimateVar = 0;
    label.SetText(" ");
}

void SetViewButtonLabel(scene::Object label, std::string text)
{
    // Without this release the next step would overwrite the fixed text.
    if (pageHelpBackButtonAnimateNode == label)
        pageHelpBackButtonAnimateNode = {};
    label.SetText(std::move(text));
}

void StepBackArrow()
{
    if (!pageHelpBackButtonAnimateNode)
        return;
    pageHelpBackButtonAnimateNode.SetText(ARROW_FRAMES[pageHelpBackButtonAnimateVar]);
    pageHelpBackButtonAnimateVar = (pageHelpBackButtonAnimateVar + 1) % ARROW_FRAMES.size();
}

} // namespace buttonScript
