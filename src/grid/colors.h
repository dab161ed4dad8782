#pragma once

#include "platform/geometry.h"

// The colours that code, rather than a scene file, gives to the board and the pages.
namespace theGame {

inline constexpr Color color_green_cash{0.133f, 0.9433962f, 0, 1};
inline constexpr Color color_green_uppanel{0.1243f, 0.6132f, 0.206f, 1};
inline constexpr Color color_blue4{0, 0.75f, 1, 1};
inline constexpr Color color_orange1{1, 0.75f, 0, 1};
inline constexpr Color color_black_alpha{0, 0, 0, 0.25f};
inline constexpr Color color_red_great{0.4245f, 0.0999f, 0.0861f, 1};
inline constexpr Color color_blue_great{0.2049f, 0.4119f, 0.9245f, 1};
inline constexpr Color color_slidemode_on{0, 0.8490566f, 0.1132076f, 1};
inline constexpr Color color_slidemode_off{0, 0.2f, 0, 1};
inline constexpr Color color_layout{0.2358f, 0.1924f, 0.1924f, 1};
inline constexpr Color color_controller_max{0.3790834f, 0.1656728f, 0.6886792f, 1};

} // namespace theGame
