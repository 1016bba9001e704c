#pragma once

#include "frame/base/UiTips.h"
#include "platform/engine/Node.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qm {

class SentRequest;

/// The switch tag that asks the screen being left to stay, hidden, for the way back.
inline constexpr int kTagStay = 1;

/// How `notifierCreate` treats a screen. Each screen class declares its own as `kScreen`.
struct ScreenTraits {
    std::string_view id;
    /// While it exists, hidden, it is shown again instead of being built anew.
    bool cached = false;
    /// The tag of the switch to it.
    int tag = 0;
    /// Another tag for when it comes from the cache.
    std::optional<int> cachedTag;
    /// When it is current already or comes from the cache, `fun_execInited` does nothing.
    bool initsOnce = false;
    /// When it is current already, `notifierCreate` gives null instead of the screen.
    bool nullIfCurrent = false;
};

/// A screen of the game scene, owned by its container. Exactly one is current. A switch locks the input, runs the
/// current screen's exit step, destroys or hides it, and runs the next screen's enter step, whose end unlocks the
/// input. While one switch is open, every other is refused. A step that throws is ended for it, so the lock never
/// stays.
class BaseLayer : public Layer {
public:
    /// What the back or close button does.
    std::function<void()> returnFunction;
    /// The name of the screen that `returnTo`'s way back leads to.
    std::string returnType;
    /// Whether leaving destroys the screen, or only hides it.
    bool mIsRemove = true;
    bool mInited = false;
    /// The tag of the switch that brought it in.
    int mLayerTag = 0;
    UiTips uiTipsData;

    /// Throws for an empty id.
    explicit BaseLayer(const ScreenTraits& traits);

    const std::string& fun_GetId() const { return m_sId; }
    bool isCurrent() const;
    void setReturnType(std::string name) { returnType = std::move(name); }
    /// Sets the way back, to the screen that `returnType` names, at first `name`. Without `back` it is the usual one:
    /// the close sound, then that screen. A screen whose way back does more gives it as `back`.
    void returnTo(std::string name, std::function<void()> back = {});
    void fun_CloseToMainUiLayer();

    /// For the request that brings the screen what it shows: where the server refuses it, there is nothing to show, and
    /// the screen takes its way back, once the switch here is over.
    void leaveIfRefused(const SentRequest& sent);

    /// Runs `fun_Inited` unless `mInited` is set.
    void fun_execInited();
    /// The work of a first showing, such as the first request.
    virtual void fun_Inited() {}
    /// Hands the screen's tips to the heads-up bar.
    virtual void fun_ShowTips();
    virtual bool fun_CanExit() { return true; }

    /// Starts a switch to this screen. False when it is refused, and then nothing has changed.
    [[nodiscard]] bool fun_loading(int tag = 0);

    /// The untyped work of `notifierCreate`.
    [[nodiscard]] static BaseLayer* open(const ScreenTraits& traits, const std::function<BaseLayer&()>& build);

protected:
    /// The enter step. An override ends it with `fun_onEnterActionWith` or `fun_onEnterAction`.
    virtual void fun_enter(int tag);
    /// The exit step, given the next screen's tag. An override ends it with `fun_onExitActionWith` or
    /// `fun_onExitAction`.
    virtual void fun_exit(int tag);

    void fun_onEnterActionWith();
    void fun_onEnterAction(double delay);
    void fun_onExitActionWith();
    void fun_onExitAction(double delay);

    /// For the exit step of a screen that honours `kTagStay`.
    void stayIfAsked(int tag) { mIsRemove = tag != kTagStay; }

private:
    static bool maySwitch();
    void fun_unloading();
    void enter();
    void removeForgottenTwins();
    void leaveAfterRefusal();

    std::string m_sId;
    /// The server refused what the screen was to show.
    bool refused_ = false;
};

/// As `notifierCreate`, for a caller that chooses the traits, such as another tag.
template <class Screen, class... Args>
[[nodiscard]] Screen* notifierCreate(const ScreenTraits& traits, Node& parent, Args&&... args) {
    const auto build = [&]() -> BaseLayer& { return parent.add<Screen>(std::forward<Args>(args)...); };
    return dynamic_cast<Screen*>(BaseLayer::open(traits, build));
}

/// Opens a screen: the current one if it has that id, else the cached one, else a new one made of `args` in `parent`.
/// Null when the switch is refused; nothing is built then.
template <class Screen, class... Args>
[[nodiscard]] Screen* notifierCreate(Node& parent, Args&&... args) {
    return notifierCreate<Screen>(Screen::kScreen, parent, std::forward<Args>(args)...);
}

} // namespace qm
