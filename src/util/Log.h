#pragma once

#include "platform/core/Run.h"
#include "util/Format.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace qm {

class Value;

/// The game's log. It is silent until printing is switched on; write to it through cclog and printTable.
class Log : public Singleton<Log> {
public:
    /// False also on a thread without a run.
    static bool isPrinting();
    void setPrinting(bool printing) { printing_ = printing; }

    /// Prints the text behind the processor time since the previous line and the writer's class, if there is one.
    /// Every tenth line begins with the memory in use.
    void write(const std::type_info* writer, std::string_view text);

private:
    bool printing_ = false;
    double previousLineAt_ = 0;
    int lines_ = 0;
};

/// A record on one line, three levels deep. Passwords, tokens and session ids are masked.
std::string print_table_text(const Value& record, int depth = 0);

/// Logs a line in the name of `writer`: `this`, or `nullptr` for nobody. The format is that of formatText; without
/// values it is printed as it is.
template <class Writer>
void cclog(Writer writer, std::string_view format, const auto&... values) {
    if (!Log::isPrinting()) {
        return;
    }
    const std::type_info* type = nullptr;
    if constexpr (!std::is_null_pointer_v<Writer>) {
        type = writer ? &typeid(*writer) : nullptr;
    }
    Log::fun_Instance().write(type, sizeof...(values) == 0 ? std::string(format) : formatText(format, values...));
}

void printTable(auto writer, const Value& record) {
    if (Log::isPrinting()) {
        cclog(writer, print_table_text(record));
    }
}

} // namespace qm
