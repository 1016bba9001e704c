#pragma once

#include "platform/core/Value.h"

#include <string>

namespace qm {

/// The addresses of the game's web pages, which the server gives once for each login.
struct SiteUrlInfo {
    /// The guide.
    std::string raiders;
    std::string notice;
    std::string bbs;
    std::string officialSite;
    /// The user agreement.
    std::string protocol;
    /// The server's reply has been stored.
    bool hasData = false;

    static SiteUrlInfo read(const Value& reply) {
        return {reply["raiders"].toString(),      reply["notice"].toString(),   reply["bbs"].toString(),
                reply["officialSite"].toString(), reply["protocol"].toString(), true};
    }
};

} // namespace qm
