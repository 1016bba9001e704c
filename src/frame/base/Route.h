#pragma once

#include "frame/managers/constants/Container.h"
#include "frame/managers/constants/Logic.h"

#include <string_view>

namespace qm {

struct ScreenTraits;

/// Which logic makes the screen of a name, and in which container. A route is written with `route`, which takes the
/// screen's class and its logic's, so that the screen's id is spelt only in its `kScreen`.
struct Route {
    /// What `fun_Show` hands back. A screen that is not handed back keeps its own way back.
    enum class Hands { Screen, Nothing };

    /// The name that `fun_Show` is called with. It matches in any letter case.
    std::string_view name;
    LOGIC logic;
    Container container = Container::ROOT;
    Hands hands = Hands::Screen;
    /// The screen that the logic is asked for; null while the feature has no screen yet.
    const ScreenTraits* screen = nullptr;
    /// Outside the game's navigation: a screen that nothing in the game leads to, which only
    /// `RootContainerLayer::fun_Open` opens, for the tests that play it.
    bool direct = false;
};

/// The route to `Screen`, under its own id, made by `Logic`.
template <class Screen, class Logic>
constexpr Route route(Container container = Container::ROOT, Route::Hands hands = Route::Hands::Screen) {
    return {Screen::kScreen.id, Logic::kId, container, hands, &Screen::kScreen};
}

/// The route to `Screen` under a navigation name that differs from its id.
template <class Screen, class Logic>
constexpr Route route(std::string_view name, Container container = Container::ROOT,
                      Route::Hands hands = Route::Hands::Screen) {
    return {name, Logic::kId, container, hands, &Screen::kScreen};
}

/// The route to `Screen` that only a direct request follows (`Route::direct`).
template <class Screen, class Logic>
constexpr Route directRoute() {
    return {Screen::kScreen.id, Logic::kId, Container::ROOT, Route::Hands::Screen, &Screen::kScreen, true};
}

/// The route of a feature whose screen is not built: its name and the id of its logic. Building the screen turns it
/// into the typed form above.
constexpr Route route(std::string_view name, LOGIC logic, Container container = Container::ROOT,
                      Route::Hands hands = Route::Hands::Screen) {
    return {name, logic, container, hands};
}

} // namespace qm
