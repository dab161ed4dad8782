// For a test of the window: what it shows against a fresh drawing of the same scene.
#pragma once

#include "platform/host.h"

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace desktop {

/// At each SIGUSR1, the next frame that the window's renderer starts and ends settled is also drawn afresh, at the
/// exact pace, into `fresh.png` in the folder. Just before the window shows a later frame that painted something, or
/// the fourth later one, the program has the server finish what it was sent, writes the window's size and the
/// canvas's place into `shown.txt` and stops itself (SIGSTOP): the window then shows the scene of the fresh drawing,
/// for a test to read from the X server before it sends SIGCONT. A change of the window's size in between drops the
/// drawing, and the next settled frame is drawn afresh instead.
///
/// The fresh drawing is made before the window's renderer draws the frame, with a renderer and rasters of its own,
/// so that neither what the window shows nor the time from one frame's showing to the next one's painting changes.
class FreshDrawings {
public:
    /// Also catches SIGUSR1.
    explicit FreshDrawings(std::filesystem::path folder);

    /// Where the canvas lies in the window.
    struct Layout {
        SDL_Rect canvas;
        host::PixelSize window;

        bool operator==(const Layout& other) const;
    };

    /// Before the window's renderer draws: draws the scene afresh if asked to and the renderer is settled.
    void BeforeDrawing(const Layout& layout, bool settled);
    /// Before the window shows what its renderer painted, or would: stops if it shows the fresh drawing's scene.
    /// `finish` has the server carry out what it was sent.
    void BeforeShowing(const Layout& layout, bool painted, const std::function<void()>& finish);
    /// After the window showed the frame: keeps the drawing made before it only if it left the window settled.
    void AfterShowing(bool settled);

private:
    std::filesystem::path folder_;
    std::optional<Layout> drawn_;   ///< a drawing of this frame's scene was made
    std::optional<Layout> showing_; ///< the window shows the scene of the drawing
    int framesSince_ = 0;           ///< frames shown since then that painted nothing
};

} // namespace desktop
