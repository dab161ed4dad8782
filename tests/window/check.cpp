// Plays the given program in a real window on $DISPLAY and compares what the X server holds for the window, the bands
// beside the canvas included, with the program's own fresh drawings of the same scene (`--fresh-drawings`): at the
// default size, taller and wider than the canvas and in its own shape, through resizes, while the scene animates and
// once it settled, and while another client keeps the server busy, so that a window that paints into memory the
// server still reads from shows it.
//
//     xvfb-run --auto-servernum --server-args='-screen 0 1280x1320x24' build/gridwright-window-check build/gridwright
//
// With PICTURES_TO=DIR, both pictures of every difference are written there.
#include "driver/picture_check.h"

#include <cairo.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
namespace fs = std::filesystem;

/// The canvas: 800 x 1422 units, origin in the centre, y up.
constexpr double CANVAS_WIDTH = 800;
constexpr double CANVAS_HEIGHT = 1422;

/// The sizes of window that the check takes, besides the default one, which is the canvas's shape.
struct Size {
    int width;
    int height;
};
constexpr Size TALL{600, 1300};
constexpr Size WIDE{1280, 800};
constexpr Size CANVAS_SHAPE{540, 960};

/// Room for what painting a part of an item rounds otherwise than drawing it whole, as in the driver's check.
constexpr int ROUNDING = test::PictureCheck::ROUNDING;

constexpr auto LONGEST_WAIT = std::chrono::seconds(30);

[[noreturn]] void Fail(const std::string& why)
{
    throw std::runtime_error(why);
}

void Sleep(double seconds)
{
    std::this_thread::sleep_for(Seconds(seconds));
}

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply)
{
    return {reply, &std::free};
}

struct Connection {
    xcb_connection_t* connection;
    xcb_screen_t* screen;

    Connection()
    {
        int number = 0;
        connection = xcb_connect(nullptr, &number);
        if (xcb_connection_has_error(connection))
            Fail("cannot reach the X server on $DISPLAY");
        auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (; number > 0; --number)
            xcb_screen_next(&screens);
        screen = screens.data;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { xcb_disconnect(connection); }

    void RoundTrip() const { Own(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); }
};

/// Keeps the server busy with fills of a large picture, each of which it carries out whole before it turns to
/// another client: the window's pictures wait for the server for up to several frames.
class BusyServer {
public:
    static constexpr double REQUEST_SECONDS = 0.12;

    BusyServer() : thread_([this] { Run(); }) {}
    BusyServer(const BusyServer&) = delete;
    BusyServer& operator=(const BusyServer&) = delete;
    ~BusyServer()
    {
        stop_ = true;
        thread_.join();
    }

private:
    static constexpr std::uint16_t SIDE = 2048;

    void Run() const
    {
        const Connection x;
        const xcb_pixmap_t picture = xcb_generate_id(x.connection);
        xcb_create_pixmap(x.connection, x.screen->root_depth, picture, x.screen->root, SIDE, SIDE);
        const xcb_gcontext_t gc = xcb_generate_id(x.connection);
        std::uint32_t colour = 0x808080;
        xcb_create_gc(x.connection, gc, picture, XCB_GC_FOREGROUND, &colour);
        std::vector<xcb_rectangle_t> fills(1, xcb_rectangle_t{0, 0, SIDE, SIDE});
        // As many fills in one request as take the server that long.
        const auto start = Clock::now();
        xcb_poly_fill_rectangle(x.connection, picture, gc, 1, fills.data());
        x.RoundTrip();
        const double once = std::max(1e-4, Seconds(Clock::now() - start).count());
        fills.resize(std::clamp<std::size_t>(static_cast<std::size_t>(REQUEST_SECONDS / once), 1, 4096), fills[0]);
        while (!stop_) {
            // Two requests in flight, so that the server never waits for this client.
            xcb_poly_fill_rectangle(x.connection, picture, gc, static_cast<std::uint32_t>(fills.size()), fills.data());
            const auto cookie = xcb_get_input_focus(x.connection);
            xcb_poly_fill_rectangle(x.connection, picture, gc, static_cast<std::uint32_t>(fills.size()), fills.data());
            xcb_flush(x.connection);
            Own(xcb_get_input_focus_reply(x.connection, cookie, nullptr));
        }
        x.RoundTrip();
        xcb_free_gc(x.connection, gc);
        xcb_free_pixmap(x.connection, picture);
    }

    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

struct Layout {
    int width;
    int height;
    int canvasX;
    int canvasY;
    int canvasWidth;
    int canvasHeight;
};

struct Difference {
    test::PictureDifference window; ///< over the whole window, in its pixels
    long bandPixels = 0;            ///< of those, beside the canvas, where the window should be black
    host::PixelSize canvas;

    /// The driver's room, for a picture of the canvas's size; the bands have none.
    bool WithinRoom() const { return bandPixels == 0 && test::PictureCheck::OnlySoftEdges(canvas, window); }
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Pixels in the server's order and the renderer's: 32-bit xRGB in this machine's byte order.
Difference Compare(const std::vector<std::uint8_t>& window, const Layout& layout, cairo_surface_t* fresh)
{
    constexpr int BYTES_PER_PIXEL = 4;
    constexpr std::array<unsigned char, BYTES_PER_PIXEL> BLACK{};
    const unsigned char* drawn = cairo_image_surface_get_data(fresh);
    const int drawnStride = cairo_image_surface_get_stride(fresh);
    Difference difference{.canvas = {layout.canvasWidth, layout.canvasHeight}};
    for (int y = 0; y < layout.height; ++y) {
        for (int x = 0; x < layout.width; ++x) {
            const std::uint8_t* shown =
                window.data() + (static_cast<std::size_t>(y) * layout.width + x) * BYTES_PER_PIXEL;
            const int cx = x - layout.canvasX;
            const int cy = y - layout.canvasY;
            const bool inCanvas = cx >= 0 && cy >= 0 && cx < layout.canvasWidth && cy < layout.canvasHeight;
            const unsigned char* meant =
                inCanvas ? drawn + static_cast<std::ptrdiff_t>(cy) * drawnStride + cx * BYTES_PER_PIXEL : BLACK.data();
            if (const int most = test::ChannelLevels(shown, meant); most > (inCanvas ? ROUNDING : 0)) {
                difference.window.Note(x, y, most);
                difference.bandPixels += inCanvas ? 0 : 1;
            }
        }
    }
    return difference;
}

void WritePng(const std::vector<std::uint8_t>& pixels, int width, int height, const fs::path& file)
{
    const Surface surface(cairo_image_surface_create_for_data(const_cast<std::uint8_t*>(pixels.data()),
                                                              CAIRO_FORMAT_RGB24, width, height, width * 4),
                          cairo_surface_destroy);
    cairo_surface_write_to_png(surface.get(), file.c_str());
}

/// The game in its window, stopped only while a picture is compared.
class Game {
public:
    Game(const std::string& program, const fs::path& folder) : folder_(folder)
    {
        fs::create_directories(folder_ / "data");
        fs::create_directories(folder_ / "fresh");
        pid_ = fork();
        if (pid_ == 0) {
            setenv("GRIDWRIGHT_DATA_DIR", (folder_ / "data").c_str(), 1);
            setenv("ALSOFT_DRIVERS", "null", 1);
            setenv("LANGUAGE", "en", 1);
            const std::string drawings = folder_ / "fresh";
            execl(program.c_str(), program.c_str(), "--fresh-drawings", drawings.c_str(), nullptr);
            std::_Exit(127);
        }
        FindWindow();
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            kill(pid_, SIGCONT);
            waitpid(pid_, nullptr, 0);
        }
    }

    xcb_window_t Window() const { return window_; }

    /// Moves the window into the screen's corner at that size, as a player's resize does, and waits for the game
    /// to see it.
    void Resize(Size size)
    {
        const std::array<std::uint32_t, 4> values{0, 0, static_cast<std::uint32_t>(size.width),
                                                  static_cast<std::uint32_t>(size.height)};
        xcb_configure_window(x_.connection, window_,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             values.data());
        x_.RoundTrip();
    }

    Size WindowSize() const
    {
        const auto geometry =
            Own(xcb_get_geometry_reply(x_.connection, xcb_get_geometry(x_.connection, window_), nullptr));
        if (!geometry)
            Fail("the window is gone");
        return {geometry->width, geometry->height};
    }

    /// Clicks, holds or turns the wheel at a point of the canvas, through the server as a player's pointer does.
    void Pointer(double x, double y, const std::string& action)
    {
        const Size size = WindowSize();
        const double scale = std::min(size.width / CANVAS_WIDTH, size.height / CANVAS_HEIGHT);
        const long px = std::lround(size.width / 2.0 + x * scale);
        const long py = std::lround(size.height / 2.0 - y * scale);
        Run(fmt::format("xdotool mousemove --window {} {} {} {}", window_, px, py, action));
    }
    void Key(const std::string& key) { Run(fmt::format("xdotool windowfocus --sync {} key {}", window_, key)); }

    /// Has the game draw the scene afresh and show it, and compares what the server holds for the window with it.
    /// Nothing when a resize came in between, too often.
    std::optional<Difference> Compare(const std::string& moment, int* compared)
    {
        constexpr int TRIES = 5;
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            fs::remove(folder_ / "fresh" / "shown.txt");
            kill(pid_, SIGUSR1);
            WaitUntilStopped(moment);
            const Layout layout = Shown();
            const Size size = WindowSize();
            if (size.width != layout.width || size.height != layout.height) {
                kill(pid_, SIGCONT);
                continue;
            }
            std::vector<std::uint8_t> window = Grab(layout);
            const Surface fresh(cairo_image_surface_create_from_png((folder_ / "fresh" / "fresh.png").c_str()),
                                cairo_surface_destroy);
            kill(pid_, SIGCONT);
            if (cairo_surface_status(fresh.get()) != CAIRO_STATUS_SUCCESS)
                Fail(moment + ": the game's fresh drawing cannot be read");
            if (cairo_image_surface_get_width(fresh.get()) != layout.canvasWidth ||
                cairo_image_surface_get_height(fresh.get()) != layout.canvasHeight)
                Fail(moment + ": the fresh drawing is not the canvas's size");
            if (layout.canvasX != (size.width - layout.canvasWidth) / 2 ||
                layout.canvasY != (size.height - layout.canvasHeight) / 2)
                Fail(fmt::format("{}: the game puts the canvas at {},{}, not in the middle", moment, layout.canvasX,
                                 layout.canvasY));
            if (layout.canvasWidth != size.width && layout.canvasHeight != size.height)
                Fail(fmt::format("{}: a canvas of {}x{} fills neither the width nor the height of the window", moment,
                                 layout.canvasWidth, layout.canvasHeight));
            const Difference difference = ::Compare(window, layout, fresh.get());
            ++*compared;
            if (!difference.WithinRoom())
                KeepPictures(moment, window, layout, fresh.get());
            return difference;
        }
        return std::nullopt;
    }

    /// Ends the game as a player closes the window, and holds it to a clean end.
    void Close()
    {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            Fail("the game did not end cleanly");
        if (std::ifstream log(folder_ / "data" / "error_log.txt"); log && log.peek() != EOF)
            Fail("the error log says: " + std::string(std::istreambuf_iterator<char>(log), {}));
    }

private:
    static void Run(const std::string& command)
    {
        if (std::system(command.c_str()) != 0)
            Fail("failed: " + command);
    }

    void FindWindow()
    {
        constexpr std::string_view PID_NAME = "_NET_WM_PID";
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(x_.connection, 0, PID_NAME.size(), PID_NAME.data());
        const auto atom = Own(xcb_intern_atom_reply(x_.connection, cookie, nullptr));
        for (const auto until = Clock::now() + LONGEST_WAIT; Clock::now() < until; Sleep(0.1)) {
            const auto tree =
                Own(xcb_query_tree_reply(x_.connection, xcb_query_tree(x_.connection, x_.screen->root), nullptr));
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
                const auto pid = Own(xcb_get_property_reply(
                    x_.connection, xcb_get_property(x_.connection, 0, children[i], atom->atom, XCB_ATOM_CARDINAL, 0, 1),
                    nullptr));
                const auto attributes = Own(xcb_get_window_attributes_reply(
                    x_.connection, xcb_get_window_attributes(x_.connection, children[i]), nullptr));
                if (pid && xcb_get_property_value_length(pid.get()) == 4 &&
                    *static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get())) ==
                        static_cast<std::uint32_t>(pid_) &&
                    attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
                    window_ = children[i];
                    return;
                }
            }
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                Fail("the game ended before its window appeared");
            }
        }
        Fail("no window appeared");
    }

    void WaitUntilStopped(const std::string& moment)
    {
        for (const auto until = Clock::now() + LONGEST_WAIT; Clock::now() < until; Sleep(0.002)) {
            int status = 0;
            const pid_t changed = waitpid(pid_, &status, WNOHANG | WUNTRACED);
            if (changed == pid_ && WIFSTOPPED(status))
                return;
            if (changed == pid_) {
                pid_ = -1;
                Fail(moment + ": the game ended");
            }
        }
        Fail(moment + ": the game never showed a settled frame");
    }

    Layout Shown() const
    {
        Layout layout{};
        std::ifstream shown(folder_ / "fresh" / "shown.txt");
        if (!(shown >> layout.width >> layout.height >> layout.canvasX >> layout.canvasY >> layout.canvasWidth >>
              layout.canvasHeight))
            Fail("the game stopped without saying what it shows");
        return layout;
    }

    std::vector<std::uint8_t> Grab(const Layout& layout) const
    {
        const auto image = Own(xcb_get_image_reply(x_.connection,
                                                   xcb_get_image(x_.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, 0,
                                                                 0, static_cast<std::uint16_t>(layout.width),
                                                                 static_cast<std::uint16_t>(layout.height), UINT32_MAX),
                                                   nullptr));
        const std::size_t bytes = static_cast<std::size_t>(layout.width) * layout.height * 4;
        if (!image || static_cast<std::size_t>(xcb_get_image_data_length(image.get())) != bytes)
            Fail("cannot read the window from the server as 32-bit pixels; is all of it on the screen?");
        const std::uint8_t* data = xcb_get_image_data(image.get());
        return {data, data + bytes};
    }

    void KeepPictures(const std::string& moment, const std::vector<std::uint8_t>& window, const Layout& layout,
                      cairo_surface_t* fresh) const
    {
        const char* folder = std::getenv("PICTURES_TO");
        if (!folder)
            return;
        fs::create_directories(folder);
        std::string stem = moment;
        std::ranges::replace_if(
            stem, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
        WritePng(window, layout.width, layout.height, fs::path(folder) / (stem + "-window.png"));
        cairo_surface_write_to_png(fresh, (fs::path(folder) / (stem + "-fresh.png")).c_str());
    }

    Connection x_;
    fs::path folder_;
    pid_t pid_ = -1;
    xcb_window_t window_ = 0;
};

/// What the run found.
struct Findings {
    int compared = 0;
    int differing = 0;
    std::vector<std::string> faults;
};

class Check {
public:
    Check(Game& game, Findings& findings) : game_(game), findings_(findings) {}

    /// Compares `count` moments, `apart` seconds apart.
    void Moments(const std::string& what, int count = 1, double apart = 0)
    {
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                Sleep(apart);
            const Size size = game_.WindowSize();
            const std::string moment =
                fmt::format("{:02} {} {} at {}x{}", ++moments_, what, i + 1, size.width, size.height);
            const std::optional<Difference> difference = game_.Compare(moment, &findings_.compared);
            if (!difference) {
                findings_.faults.push_back(moment + ": the window's size kept changing");
                continue;
            }
            if (difference->WithinRoom())
                continue;
            ++findings_.differing;
            findings_.faults.push_back(fmt::format(
                "{}: the window differs from a fresh drawing in {} pixels ({} beside the canvas), by up to {} levels, "
                "between {},{} and {},{}",
                moment, difference->window.pixels, difference->bandPixels, difference->window.levels,
                difference->window.place.left, difference->window.place.top, difference->window.place.right,
                difference->window.place.bottom));
        }
    }

private:
    Game& game_;
    Findings& findings_;
    int moments_ = 0;
};

// Points of the canvas that the check touches.
constexpr double HELP_X = 350, HELP_Y = 651;     // the top panel's help button
constexpr double ATLAS_X = -186, ATLAS_Y = -507; // the help page's atlas
constexpr double BUILD_X = 0, BUILD_Y = -616;    // the build palette's button
constexpr double MAP_X = 10, MAP_Y = 120;        // a point of the atlas's map
constexpr double CRANK_X = 0, CRANK_Y = 426;     // the upper crank of the new game's board

/// Turns the crank by holding it, and lets it run down.
void TurnCrank(Game& game, Check& check, const std::string& while_, int moments)
{
    game.Pointer(CRANK_X, CRANK_Y, "mousedown 1");
    Sleep(0.3);
    check.Moments("a crank turning" + while_, moments, 0.05);
    game.Pointer(CRANK_X, CRANK_Y, "mouseup 1");
    check.Moments("a crank running down" + while_, 2, 0.2);
}

void Play(Game& game, Check& check)
{
    // Under the curtain the board zooms and the veil fades; then the tutorial's arrow pulses.
    Sleep(1);
    check.Moments("the curtain", 3, 0.7);
    Sleep(4);
    check.Moments("the tutorial's pulses", 4, 0.15);
    TurnCrank(game, check, "", 3);

    // Each shape of window, through resizes from tall to wide and back.
    for (const Size size : {TALL, WIDE, TALL, CANVAS_SHAPE, WIDE}) {
        game.Resize(size);
        check.Moments("just after a resize");
        Sleep(0.5);
        check.Moments("settled after a resize");
        TurnCrank(game, check, "", 2);
    }

    // The atlas opens and zooms in the wide window and in the tall one.
    for (const Size size : {WIDE, TALL}) {
        game.Resize(size);
        Sleep(0.5);
        game.Pointer(HELP_X, HELP_Y, "click 1");
        check.Moments("the help page opening", 2, 0.1);
        Sleep(1);
        game.Pointer(ATLAS_X, ATLAS_Y, "click 1");
        check.Moments("the atlas opening", 3, 0.1);
        Sleep(1.5);
        game.Pointer(MAP_X, MAP_Y, "click 4 click 4 click 4");
        check.Moments("the atlas zooming", 3, 0.1);
        Sleep(1);
        check.Moments("the atlas settled");
        game.Key("Escape");
        Sleep(1);
    }
    game.Pointer(BUILD_X, BUILD_Y, "click 1");
    check.Moments("the build palette opening", 3, 0.1);
    game.Key("Escape");
    Sleep(1);

    // A server that falls behind must not show what the game paints into the memory it still reads.
    const BusyServer busy;
    for (const Size size : {WIDE, TALL}) {
        game.Resize(size);
        Sleep(0.5);
        TurnCrank(game, check, ", the server busy", 12);
    }
}

} // namespace

int main(int count, char** arguments)
{
    if (count != 2) {
        fmt::print(stderr, "Usage: {} PROGRAM\n", arguments[0]);
        return 2;
    }
    const auto start = Clock::now();
    const fs::path folder = fs::temp_directory_path() / fmt::format("gridwright-window-check-{}", getpid());
    Findings findings;
    try {
        {
            Game game(arguments[1], folder);
            Check check(game, findings);
            Play(game, check);
            game.Close();
        }
        fs::remove_all(folder);
    } catch (const std::exception& error) {
        fs::remove_all(folder);
        fmt::print(stderr, "window check: {}\n", error.what());
        return 1;
    }
    for (const std::string& fault : findings.faults)
        fmt::print(stderr, "window check: {}\n", fault);
    fmt::print("window check: {} pictures compared, {} differed, in {:.1f} s\n", findings.compared, findings.differing,
               Seconds(Clock::now() - start).count());
    return findings.faults.empty() ? 0 : 1;
}
