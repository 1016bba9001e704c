#pragma once

#include "frame/base/BaseLogic.h"

#include <string_view>

namespace qm {

/// Sends error reports to the game server. Its answer is not read.
class LogLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::LOG;

    LogLogic() { fun_RegNotifyCallback(NetModule::log::send_back); }

    void sendLog(std::string_view text) { fun_Request(NetModule::log::send, {{"logStr", text}}); }
};

} // namespace qm
