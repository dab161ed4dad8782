#pragma once

#include "persistence/online/web_request.h"

/// What an advert's reward and a bought pack have in common.
namespace rewardedScript {

/// As the service numbers them.
enum class RewardKind { Advert = 1, Pack50 = 2, Pack200 = 3 };

/// Adds premium points and announces them.
void GrantPoints(int points);

/// Reports a reward that has been paid to the service, and saves it at once.
void SecureReward(RewardKind kind, std::function<void(const myWebRequest::Reply&)> onReportReply = {});

} // namespace rewardedScript
