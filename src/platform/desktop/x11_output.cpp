#include "platform/desktop/x11_output.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace desktop {
namespace {

bool attachFailed = false;

int NoteAttachFailure(Display* /*display*/, XErrorEvent* /*error*/)
{
    attachFailed = true;
    return 0;
}

/// Whether the image keeps its pixels as the renderer does: 32 bits, xRGB, in this machine's byte order.
bool MatchesRenderer(const XImage& image)
{
    constexpr int OWN_ORDER = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    return image.bits_per_pixel == 32 && image.byte_order == OWN_ORDER && image.red_mask == 0xFF0000 &&
           image.green_mask == 0xFF00 && image.blue_mask == 0xFF;
}

/// What SDL knows of the window on the X server, or nothing when the window is elsewhere.
std::optional<SDL_SysWMinfo> X11InfoOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return info;
}

} // namespace

struct X11Output::State {
    Display* display = nullptr;
    ::Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
    XShmSegmentInfo segment{};
    XImage* image = nullptr;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    ~State()
    {
        if (!display)
            return;
        DropImage();
        if (gc)
            XFreeGC(display, gc);
        XCloseDisplay(display);
    }

    bool MakeImage(host::PixelSize size)
    {
        DropImage();
        image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &segment,
                                static_cast<unsigned>(size.width), static_cast<unsigned>(size.height));
        if (!image)
            return false;
        const auto giveUp = [this] {
            XDestroyImage(image); // leaves shared pixels alone
            image = nullptr;
            return false;
        };
        segment.shmid =
            MatchesRenderer(*image)
                ? shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * size.height, IPC_CREAT | 0600)
                : -1;
        void* memory = segment.shmid < 0 ? nullptr : shmat(segment.shmid, nullptr, 0);
        if (segment.shmid >= 0)
            shmctl(segment.shmid, IPC_RMID, nullptr);         // it goes when the server and this process let go of it
        if (!memory || memory == reinterpret_cast<void*>(-1)) // NOLINT(performance-no-int-to-ptr): how shmat fails
            return giveUp();
        segment.shmaddr = image->data = static_cast<char*>(memory);
        segment.readOnly = False;
        // A server on another machine refuses; it must not end the game.
        attachFailed = false;
        const XErrorHandler before = XSetErrorHandler(NoteAttachFailure);
        const bool attached = XShmAttach(display, &segment) != 0;
        XSync(display, False);
        XSetErrorHandler(before);
        if (attached && !attachFailed)
            return true;
        shmdt(segment.shmaddr);
        return giveUp();
    }

    void DropImage()
    {
        if (!image)
            return;
        XShmDetach(display, &segment);
        XSync(display, False); // the server has let go of the pixels
        XDestroyImage(image);
        shmdt(segment.shmaddr);
        image = nullptr;
    }

    void Put(const SDL_Rect& place)
    {
        XShmPutImage(display, window, gc, image, place.x, place.y, place.x, place.y, static_cast<unsigned>(place.w),
                     static_cast<unsigned>(place.h), False);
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
    state->display = XOpenDisplay(XDisplayString(info->info.x11.display));
    XWindowAttributes attributes{};
    if (!state->display || !XShmQueryExtension(state->display) ||
        !XGetWindowAttributes(state->display, info->info.x11.window, &attributes))
        return nullptr;
    state->window = info->info.x11.window;
    state->visual = attributes.visual;
    state->depth = attributes.depth;
    XGCValues values{};
    values.graphics_exposures = False;
    state->gc = XCreateGC(state->display, state->window, GCGraphicsExposures, &values);
    if (!state->MakeImage({attributes.width, attributes.height}))
        return nullptr;
    return std::unique_ptr<X11Output>(new X11Output(std::move(state)));
}

std::optional<X11Output::Memory> X11Output::MemoryFor(host::PixelSize window)
{
    State& state = *state_;
    if ((state.image->width != window.width || state.image->height != window.height) && !state.MakeImage(window))
        return std::nullopt;
    return Memory{reinterpret_cast<unsigned char*>(state.image->data), state.image->bytes_per_line};
}

void X11Output::Clear()
{
    std::memset(state_->image->data, 0,
                static_cast<std::size_t>(state_->image->bytes_per_line) * state_->image->height);
}

void X11Output::Show(std::span<const SDL_Rect> places)
{
    for (const SDL_Rect& place : places)
        state_->Put(place);
    XFlush(state_->display);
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
