/*
 * Stores the logics by id and fills the store from the two registered lists. Without a registered
 * list, that step adds nothing.
 */
#include "frame/managers/LogicSystemManager.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace qm {

void LogicSystemManager::fun_Add(LOGIC id, std::unique_ptr<BaseLogic> logic) {
    // A null logic is ignored, and the one already stored under that id stays.
    if (logic)
        logics_[id] = std::move(logic);
}

BaseLogic* LogicSystemManager::fun_Get(LOGIC id) const {
    const auto found = logics_.find(id);
    return found == logics_.end() ? nullptr : found->second.get();
}

BaseLogic& LogicSystemManager::at(LOGIC id) const {
    if (BaseLogic* logic = fun_Get(id))
        return *logic;
    throw std::out_of_range(fmt::format("no logic has the id {}", static_cast<int>(id)));
}

void LogicSystemManager::fun_initAccountLogics() {
    // Nothing is cleared here, unlike in `fun_initLogics`: logics that the list doesn't replace
    // live on.
    if (accountList_)
        accountList_(*this);
}

void LogicSystemManager::fun_initLogics() {
    fun_clear();
    if (gameList_)
        gameList_(*this);
}

} // namespace qm
