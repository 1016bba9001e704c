#pragma once

#include "frame/base/BaseLogic.h"
#include "frame/managers/constants/Logic.h"
#include "platform/core/Run.h"

#include <functional>
#include <map>
#include <memory>

namespace qm {

/// Owns the feature logics, one for each id. Reach one with `logic<T>()`.
class LogicSystemManager : public Singleton<LogicSystemManager> {
public:
    /// Adds the logics of a scene.
    using List = std::function<void(LogicSystemManager&)>;

    /// The game's lists, which it hands down once a run: the login scene's and the game scene's.
    void fun_Register(List account, List game) {
        accountList_ = std::move(account);
        gameList_ = std::move(game);
    }

    /// Replaces the logic of that id, if there is one.
    void fun_Add(LOGIC id, std::unique_ptr<BaseLogic> logic);
    /// Null when there is none.
    BaseLogic* fun_Get(LOGIC id) const;
    /// Throws when there is none.
    BaseLogic& at(LOGIC id) const;

    /// Makes the logics of the login scene.
    void fun_initAccountLogics();
    /// Replaces all logics by new ones of the game scene's list. The handlers come first.
    void fun_initLogics();
    void fun_clear() { logics_.clear(); }

    template <class Logic>
    void add() {
        fun_Add(Logic::kId, std::make_unique<Logic>());
    }

private:
    std::map<LOGIC, std::unique_ptr<BaseLogic>> logics_;
    List accountList_;
    List gameList_;
};

/// The logic of a feature. Throws when it is not registered.
template <class Logic>
Logic& logic() {
    return dynamic_cast<Logic&>(LogicSystemManager::fun_Instance().at(Logic::kId));
}

/// The logic of a feature, or null when it is not registered.
template <class Logic>
Logic* findLogic() {
    return dynamic_cast<Logic*>(LogicSystemManager::fun_Instance().fun_Get(Logic::kId));
}

} // namespace qm
