#pragma once

namespace qm {

/// The logos that a company may choose, 1 to `kCompanyLogos`.
inline constexpr int kCompanyLogos = 12;
/// The characters of a company's name.
inline constexpr int kLongestCompanyName = 8;
/// The characters that the announcement's box takes; what it may weigh is `kMostAnnouncementWeight` of WritingRules.h.
inline constexpr int kLongestAnnouncement = 10;
/// The contribution that a member may make in a day.
inline constexpr int kDayContributionCap = 3000;

/// What `manager` does to a member, by its `type`.
enum class CompanyManageOrder { Dismiss = 1, Appoint = 2, HandOver = 3 };

} // namespace qm
