/*
 * Translates SDL events into calls of the input layer and connects the clipboard to SDL. Pointer
 * positions are turned into viewport coordinates by the window on the way. Typed characters arrive
 * as text events, while editing keys and shortcuts go through a table of bindings.
 */
#include "platform/desktop/events.h"

#include "platform/input.h"

#include <array>

namespace desktop {
namespace {

using input::Key;

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    // When false, the binding matches whether or not Control is held.
    bool withControl = false;
};

constexpr std::array KEY_BINDINGS{
    KeyBinding{SDLK_ESCAPE, Key::Escape},  KeyBinding{SDLK_RETURN, Key::Enter},
    KeyBinding{SDLK_KP_ENTER, Key::Enter}, KeyBinding{SDLK_BACKSPACE, Key::Backspace},
    KeyBinding{SDLK_DELETE, Key::Delete},  KeyBinding{SDLK_LEFT, Key::Left},
    KeyBinding{SDLK_RIGHT, Key::Right},    KeyBinding{SDLK_UP, Key::Up},
    KeyBinding{SDLK_DOWN, Key::Down},      KeyBinding{SDLK_HOME, Key::Home},
    KeyBinding{SDLK_END, Key::End},        KeyBinding{SDLK_a, Key::SelectAll, true},
    KeyBinding{SDLK_c, Key::Copy, true},   KeyBinding{SDLK_x, Key::Cut, true},
    KeyBinding{SDLK_v, Key::Paste, true},
};

void PostKey(const SDL_KeyboardEvent& event)
{
    const auto* binding = std::ranges::find(KEY_BINDINGS, event.keysym.sym, &KeyBinding::code);
    // Without Control, a letter such as "c" is dropped here and reaches the game through
    // SDL_TEXTINPUT instead, so it is not handled twice.
    if (binding == KEY_BINDINGS.end() || (binding->withControl && !(event.keysym.mod & KMOD_CTRL)))
        return;
    // A held back key would run through every page and out of the game.
    if (event.repeat && binding->key == Key::Escape)
        return;
    input::PostKeystroke({.key = binding->key, .shift = (event.keysym.mod & KMOD_SHIFT) != 0});
}

} // namespace

void PostInput(const SDL_Event& event, const Window& window)
{
    const auto at = [&](int x, int y) { return window.ToViewport({static_cast<float>(x), static_cast<float>(y)}); };
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return input::PostMove(at(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input::PostButton(event.type == SDL_MOUSEBUTTONDOWN, at(event.button.x, event.button.y));
        return;
    case SDL_MOUSEWHEEL:
        return input::PostWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
        // SDL gives finger positions as fractions of the window, so they are scaled first: 0.5
        // across a window 800 wide becomes 400, which ToViewport then takes like a mouse position.
        return input::PostTouch(event.tfinger.fingerId,
                                window.ToViewport(Vec2{event.tfinger.x, event.tfinger.y} * window.Size()));
    case SDL_FINGERUP:
        return input::PostTouchEnd(event.tfinger.fingerId);
    case SDL_KEYDOWN:
        return PostKey(event.key);
    case SDL_TEXTINPUT:
        if (event.text.text[0] != '\0')
            input::PostKeystroke({.text = event.text.text});
        return;
    default:
        return;
    }
}

void ConnectClipboard()
{
    host::readClipboard = [] {
        // SDL hands over ownership of the text, which must be released with SDL_free; the string
        // returned is a copy.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return std::string(text ? text.get() : "");
    };
    host::writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
}

} // namespace desktop
