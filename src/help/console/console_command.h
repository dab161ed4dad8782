// What the console's commands are written with.
#pragma once

#include "base/text.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace console {

/// The words after the command word, as typed.
struct Arguments {
    std::vector<std::string> words;

    /// Nothing when the word is missing or is no number of that type.
    template <typename T = int>
    std::optional<T> Number(std::size_t index = 0) const
    {
        return index < words.size() ? base::TryParse<T>(words[index]) : std::nullopt;
    }

    /// The first number, or `fallback` when it is missing or negative.
    int NonNegativeOr(int fallback) const;

    /// The first number, or `fallback` when it is missing or, with a complaint, out of range.
    int InRangeOr(int low, int high, int fallback) const;
};

struct Command {
    /// In lower case and without underscores.
    std::string_view word;
    void (*run)(const Arguments&);
};

/// For words that are reserved, so that they draw no complaint.
inline void DoNothing(const Arguments&) {}

/// The commands that every build has, and those of the development build.
std::span<const Command> ShippedCommands();
std::span<const Command> DevelopmentCommands();

// How long an answer stays in the main text.
inline constexpr int BRIEF_SECONDS = 5;
inline constexpr int NORMAL_SECONDS = 6;
inline constexpr int LONG_SECONDS = 10;

// These show their text as it is: what the player typed and what a log holds is never read as tags.
void Say(std::string_view text, int seconds);
void Complain(std::string_view text, std::string_view color = "red");
void ShowList(std::string_view text);

} // namespace console
