#include "platform/desktop/x11_output.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace desktop {
namespace {

/// What SDL knows of the window on the X server, or nothing when the window is elsewhere.
std::optional<SDL_SysWMinfo> X11InfoOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return info;
}

/// A reply of the server, freed with it.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply)
{
    return {reply, &std::free};
}

/// The description of a visual of the server, if it has one of that id.
const xcb_visualtype_t* FindVisual(const xcb_setup_t* setup, xcb_visualid_t id)
{
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem; xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == id)
                    return visuals.data;
            }
        }
    }
    return nullptr;
}

/// Whether pixels of that depth come as the renderer keeps them: 32 bits, xRGB, in this machine's byte order, rows
/// without padding.
bool MatchesRenderer(const xcb_setup_t* setup, std::uint8_t depth, const xcb_visualtype_t& visual)
{
    constexpr int OWN_ORDER =
        std::endian::native == std::endian::little ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    if (setup->image_byte_order != OWN_ORDER || visual.red_mask != 0xFF0000 || visual.green_mask != 0xFF00 ||
        visual.blue_mask != 0xFF)
        return false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats)) {
        if (formats.data->depth == depth)
            return formats.data->bits_per_pixel == 32 && formats.data->scanline_pad == 32;
    }
    return false;
}

} // namespace

// The connection speaks the protocol without Xlib, which reads the server's events at every flush.
struct X11Output::State {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    std::uint8_t depth = 0;
    xcb_gcontext_t gc = 0;
    xcb_shm_seg_t segment = 0;
    unsigned char* pixels = nullptr;
    host::PixelSize size;
    /// Answered once the server has taken the places shown last out of the shared memory.
    std::optional<xcb_get_input_focus_cookie_t> taken;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    ~State()
    {
        if (!connection)
            return;
        DropImage();
        if (gc)
            xcb_free_gc(connection, gc);
        xcb_disconnect(connection);
    }

    int Stride() const { return size.width * 4; }

    bool MakeImage(host::PixelSize wanted)
    {
        DropImage();
        const int id =
            shmget(IPC_PRIVATE, static_cast<std::size_t>(wanted.width) * 4 * wanted.height, IPC_CREAT | 0600);
        if (id < 0)
            return false;
        void* memory = shmat(id, nullptr, 0);
        shmctl(id, IPC_RMID, nullptr);             // it goes when the server and this process let go of it
        if (memory == reinterpret_cast<void*>(-1)) // NOLINT(performance-no-int-to-ptr): how shmat fails
            return false;
        // A server on another machine refuses; it must not end the game.
        const xcb_shm_seg_t made = xcb_generate_id(connection);
        if (Owned<xcb_generic_error_t> refused =
                Own(xcb_request_check(connection, xcb_shm_attach_checked(connection, made, id, 0)))) {
            shmdt(memory);
            return false;
        }
        segment = made;
        pixels = static_cast<unsigned char*>(memory);
        size = wanted;
        return true;
    }

    /// Waits until the server no longer reads the places shown last: it takes each one as it handles its request,
    /// and answers a later request only after that. By the next frame it mostly has.
    void WaitUntilTaken()
    {
        const auto cookie = std::exchange(taken, std::nullopt);
        if (!cookie)
            return;
        // The answer mostly came long ago: reading it without waiting spares the wait's call to the system.
        void* reply = nullptr;
        if (xcb_poll_for_reply(connection, cookie->sequence, &reply, nullptr) != 0)
            std::free(reply);
        else
            Own(xcb_get_input_focus_reply(connection, *cookie, nullptr));
    }

    void Finish() { Own(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); }

    void DropImage()
    {
        if (!pixels)
            return;
        WaitUntilTaken();
        xcb_shm_detach(connection, segment);
        Finish(); // the server let go
        shmdt(pixels);
        pixels = nullptr;
    }

    void Put(const SDL_Rect& place)
    {
        const auto u16 = [](int value) { return static_cast<std::uint16_t>(value); };
        const auto i16 = [](int value) { return static_cast<std::int16_t>(value); };
        xcb_shm_put_image(connection, window, gc, u16(size.width), u16(size.height), u16(place.x), u16(place.y),
                          u16(place.w), u16(place.h), i16(place.x), i16(place.y), depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
                          segment, 0);
    }
};

X11Output::X11Output(std::unique_ptr<State> state) : state_(std::move(state)) {}

X11Output::~X11Output() = default;

std::unique_ptr<X11Output> X11Output::For(SDL_Window* window)
{
    const std::optional<SDL_SysWMinfo> info = X11InfoOf(window);
    if (!info)
        return nullptr;
    auto state = std::make_unique<State>();
    xcb_connection_t* connection = xcb_connect(XDisplayString(info->info.x11.display), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    state->connection = connection;
    state->window = static_cast<xcb_window_t>(info->info.x11.window);
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
    const Owned<xcb_get_geometry_reply_t> geometry =
        Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, state->window), nullptr));
    const Owned<xcb_get_window_attributes_reply_t> attributes =
        Own(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, state->window), nullptr));
    if (!shm || !shm->present || !geometry || !attributes)
        return nullptr;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_visualtype_t* visual = FindVisual(setup, attributes->visual);
    if (!visual || !MatchesRenderer(setup, geometry->depth, *visual))
        return nullptr;
    state->depth = geometry->depth;
    state->gc = xcb_generate_id(connection);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection, state->gc, state->window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    if (!state->MakeImage({geometry->width, geometry->height}))
        return nullptr;
    return std::unique_ptr<X11Output>(new X11Output(std::move(state)));
}

std::optional<X11Output::Memory> X11Output::MemoryFor(host::PixelSize window)
{
    State& state = *state_;
    state.WaitUntilTaken();
    if ((state.size.width != window.width || state.size.height != window.height) && !state.MakeImage(window))
        return std::nullopt;
    return Memory{state.pixels, state.Stride()};
}

void X11Output::Clear()
{
    std::memset(state_->pixels, 0, static_cast<std::size_t>(state_->Stride()) * state_->size.height);
}

void X11Output::Show(std::span<const SDL_Rect> places)
{
    for (const SDL_Rect& place : places)
        state_->Put(place);
    state_->WaitUntilTaken();
    state_->taken = xcb_get_input_focus(state_->connection);
    xcb_flush(state_->connection);
}

void X11Output::Finish()
{
    state_->Finish();
}

std::optional<X11Inbox> X11Inbox::For(SDL_Window* window)
{
    const std::optional<SDL_SysWMinfo> info = X11InfoOf(window);
    return info ? std::optional<X11Inbox>(X11Inbox(info->info.x11.display)) : std::nullopt;
}

bool X11Inbox::Wait(double seconds) const
{
    if (XQLength(display_) > 0)
        return true;
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    const auto nanoseconds = static_cast<long>(std::clamp(seconds, 0.0, 1.0) * 1e9);
    const timespec timeout{nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000};
    return ppoll(&connection, 1, &timeout, nullptr) != 0; // an error too: let SDL find out what it is
}

} // namespace desktop
