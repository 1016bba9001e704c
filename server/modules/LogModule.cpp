#include "platform/core/Diagnostics.h"
#include "platform/core/Utf8.h"
#include "server/core/Modules.h"

#include <fmt/format.h>

namespace qm::server {
namespace {

constexpr std::size_t kLongestReport = 4000;

Value send(Request& request) {
    require(request.fields["logStr"].isString());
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
