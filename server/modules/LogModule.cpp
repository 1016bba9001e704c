#include "platform/core/Diagnostics.h"
#include "platform/core/Utf8.h"
#include "server/core/Modules.h"
#include "server/core/Pace.h"

#include <fmt/format.h>

namespace qm::server {
namespace {

constexpr std::size_t kLongestReport = 4000;
/// A client reports each error once: more than these in an hour fill the server's log for nothing.
constexpr int kReportsPerHour = 20;
constexpr std::int64_t kHour = 3600;

/// The error reports of a player.
struct Reports {
    Pace pace;

    static constexpr auto kind = "reports";
    void fields(auto& field) { field("pace", pace); }
};

Value send(Request& request) {
    require(request.fields["logStr"].isString());
    require(request.player().state<Reports>().pace.take(request.now, kReportsPerHour, kHour),
            "报告的错误太多了，请稍后再试");
    // As JSON, the report stays on one line and can't steer the terminal.
    const Value report = utf8::prefix(request.fields["logStr"].toString(), kLongestReport);
    logLine(fmt::format("member {} reports an error: {}", request.player().id(), report.dump()));
    return {};
}

} // namespace

void addLogModule(Modules& modules) {
    modules.on(NetModule::log::send, send, Access::GameBeforeRole);
}

} // namespace qm::server
