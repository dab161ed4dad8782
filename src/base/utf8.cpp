/*
 * Walks, cuts and recases UTF-8 texts with GLib's character functions. Length, Skip and Decode all
 * advance through TakeCharacter, so they agree on what one character is. Casing decodes the text,
 * maps each character and encodes again, which turns invalid bytes into U+FFFD.
 */
#include "base/utf8.h"

#include <glib.h>

#include <algorithm>
#include <array>

namespace utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text)
{
    // Through `unsigned char`, since a plain `char` may be negative from 0x80 up.
    char32_t character = static_cast<unsigned char>(text.front());
    std::size_t bytes = 1;
    if (character >= 0x80) {
        // For broken or cut-off input GLib returns a value that `g_unichar_validate` refuses; then
        // just one byte is taken.
        character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
        if (g_unichar_validate(character))
            bytes = static_cast<std::size_t>(g_unichar_to_utf8(character, nullptr));
        else
            character = REPLACEMENT;
    }
    text.remove_prefix(bytes);
    return character;
}

std::string_view Skip(std::string_view text, int count)
{
    for (; count > 0 && !text.empty(); --count)
        TakeCharacter(text);
    return text;
}

// Maps one character to one, so the casing cannot change the count: "ß" stays as it is in Upper.
std::string MapCharacters(std::string_view text, gunichar (*map)(gunichar))
{
    std::u32string characters = Decode(text);
    std::ranges::transform(characters, characters.begin(), map);
    return Encode(characters);
}

} // namespace

int Length(std::string_view text)
{
    int length = 0;
    for (; !text.empty(); ++length)
        TakeCharacter(text);
    return length;
}

std::string Substring(std::string_view text, int first, int count)
{
    text = Skip(text, first);
    // The size before the skip less the size after it is the bytes that `count` characters fill.
    return std::string(text.substr(0, text.size() - Skip(text, count).size()));
}

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters)
{
    std::string text;
    // GLib asks for at least 6 bytes of room here.
    std::array<char, 6> bytes{};
    for (const char32_t character : characters) {
        const int count = g_unichar_to_utf8(g_unichar_validate(character) ? character : REPLACEMENT, bytes.data());
        text.append(bytes.data(), static_cast<std::size_t>(count));
    }
    return text;
}

std::string Upper(std::string_view text)
{
    return MapCharacters(text, g_unichar_toupper);
}

std::string Lower(std::string_view text)
{
    return MapCharacters(text, g_unichar_tolower);
}

std::string UpperFirst(std::string_view text)
{
    return Upper(Substring(text, 0, 1)) + Substring(text, 1);
}

} // namespace utf8
