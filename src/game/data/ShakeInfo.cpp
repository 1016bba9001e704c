#include "game/data/ShakeInfo.h"

#include "platform/core/Value.h"

namespace qm {

void ShakeInfo::init(const Value& reply) {
    *this = reply.as<ShakeInfo>();
    isEmpty = false;
}

} // namespace qm
