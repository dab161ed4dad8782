#pragma once

#include "notify/notification_types.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

/// What each quest asks for, pays and leads to.
namespace notifyScript {

struct Goal {
    /// Tests the goal, given the value of the quest's row.
    std::function<bool(int var)> isMet;
    /// Only of quests that count progress in their row: the count to reach.
    std::function<int()> target = {};
    /// The value that the row starts with.
    int startValue = 0;

    bool IsCounter() const { return static_cast<bool>(target); }
};

struct Reward {
    enum class Kind { Cash, HoursOfIncome, EnergyPack };
    Kind kind;
    int amount = 0;
};

/// An argument of a quest's text, worked out when the quest starts.
using TextArgument = std::function<std::string()>;

struct Quest {
    NotifyType type;
    int text; ///< Entry of the notification texts.
    std::vector<TextArgument> arguments = {};
    Goal goal;
    Reward reward;
    std::vector<NotifyType> next = {};
    bool hasHint = false;      ///< Its row has a button that shows the way.
    int advertOffer = 0;       ///< Cash offered for an advert after it.
    bool carriesCount = false; ///< Its successor counts on from its target.
};

std::span<const Quest> AllQuests();

/// Null for a type that is no quest.
const Quest* FindQuest(NotifyType type);

} // namespace notifyScript
