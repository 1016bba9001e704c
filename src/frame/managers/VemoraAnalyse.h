#pragma once

#include "platform/core/Run.h"

#include <cstdint>
#include <string_view>

namespace qm {

/// Hands analytics records to the host, one for each event. A record that is lost is not sent again.
class VemoraAnalyse : public Singleton<VemoraAnalyse> {
public:
    void initAccount() const;
    /// The player's nickname, level and server.
    void analyseAccountInfo(std::string_view nickname, int level) const;
    void analyseAccountInfoLevel(int level) const;
    /// `item` names the place where premium money was spent.
    void purchase(std::string_view item, std::int64_t money) const;
    void missionBegin(std::string_view missionId) const;
    void missionEnd(std::string_view missionId) const;
};

} // namespace qm
