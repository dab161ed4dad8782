#pragma once

/// The picture of a clue, which grows out of the middle of the screen and shrinks away on a tap.
namespace imageDisplayerScript {

void WireImageDisplayer();

void OpenImage();
void CloseImage();

/// Every frame.
void StepImage(float frameSeconds);

} // namespace imageDisplayerScript
