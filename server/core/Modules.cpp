/*
 * Collects what the modules register, and throws when two claim the same action or the same act. A
 * route may exist with extensions alone, so `find` and `actions` look for a handler and not just
 * for an entry.
 */
#include "server/core/Modules.h"

#include <stdexcept>

namespace qm::server {

void Modules::on(NetAction action, Handler handler, Access access, Preparation preparation) {
    // The key is a view, so the text of the action's name must outlive the map. The entry may be
    // there already, made by `extend`, and then keeps its extensions.
    Route& route = routes_[action.name];
    if (route.handler)
        throw std::logic_error("two modules answer " + std::string(action.name));
    route.action = action;
    route.access = access;
    route.handler = std::move(handler);
    route.preparation = std::move(preparation);
}

void Modules::extend(NetAction action, Extension extension) {
    routes_[action.name].extensions.push_back(std::move(extension));
}

void Modules::onTownAct(std::string name, TownAct act) {
    if (!townActs_.emplace(name, std::move(act)).second)
        throw std::logic_error("two modules act as " + name);
}

const Modules::TownAct* Modules::townAct(std::string_view name) const {
    const auto found = townActs_.find(name);
    return found != townActs_.end() ? &found->second : nullptr;
}

const Modules::Route* Modules::find(std::string_view action) const {
    const auto found = routes_.find(action);
    return found != routes_.end() && found->second.handler ? &found->second : nullptr;
}

std::vector<std::string_view> Modules::actions() const {
    std::vector<std::string_view> answered;
    for (const auto& [action, route] : routes_) {
        if (route.handler)
            answered.push_back(action);
    }
    return answered;
}

} // namespace qm::server
