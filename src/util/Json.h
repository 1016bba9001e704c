#pragma once

#include "platform/core/Value.h"

#include <string>
#include <string_view>

namespace qm {

inline std::string Table2Json(const Value& table) {
    return table.dump();
}

/// Throws ValueError for a text that is not JSON.
inline Value Json2Table(std::string_view json) {
    return Value::parse(json);
}

} // namespace qm
