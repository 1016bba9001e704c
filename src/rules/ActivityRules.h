#pragma once

namespace qm {

/// The timed activities by their fixed numbers, which are also their rows of the activity table.
enum class ActivityId { SevenDayGift = 16, ActivationCode = 17, OpenServerUpgrade = 18, PayFeedback = 19, SignIn = 20 };

} // namespace qm
