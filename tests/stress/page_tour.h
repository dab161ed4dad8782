#pragma once

#include <functional>

namespace stress {

/// Opens every page and drawer that shows saved data, and the page of one building of each type.
/// `letTimePass` runs some frames, while each is open.
void TourPages(const std::function<void()>& letTimePass);

} // namespace stress
