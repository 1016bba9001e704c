#include "server/core/Modules.h"

namespace qm::server {
namespace {

/// The practice server has no web site; each page is one picture among the files that it serves.
Value site(Request& request) {
    const auto page = [&](const char* name) { return request.filesUrl() + "site/" + name + ".png"; };
    return {{"raiders", page("guide")},
            {"notice", page("home")},
            {"bbs", page("home")},
            {"officialSite", page("home")},
            {"protocol", page("agreement")}};
}

} // namespace

void addSettingModule(Modules& modules) {
    modules.on(NetModule::setting::site, site);
}

} // namespace qm::server
