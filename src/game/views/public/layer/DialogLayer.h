#pragma once

#include "platform/engine/widgets/Button.h"

#include <functional>
#include <string_view>
#include <type_traits>

namespace qm {

/// The modal message box: a text with OK, or OK and cancel, in the middle of the window. It places itself, and removes
/// itself a moment after a button or a touch beside its panel.
class DialogLayer : public Node {
public:
    enum class Result { Ok = 1, Cancel = 2 };
    enum class Verdict { StayOpen, Close };
    static constexpr Verdict kStayOpen = Verdict::StayOpen;

    /// Hears how the dialog was closed. It is made from a function that takes the `Result`, and returns either nothing
    /// or a `Verdict`.
    class Listener {
    public:
        Listener() : Listener([](Result) {}) {}
        template <std::invocable<Result> Fn>
        Listener(Fn fn) {
            if constexpr (std::is_void_v<std::invoke_result_t<Fn, Result>>)
                fn_ = [fn](Result result) { return fn(result), Verdict::Close; };
            else
                fn_ = std::move(fn);
        }
        Verdict operator()(Result result) const { return fn_(result); }

    private:
        std::function<Verdict(Result)> fn_;
    };

    /// In the game scene's dialog container if there is one, else as `createOnScene`.
    static DialogLayer& create();
    /// On the running scene. Throws without one.
    static DialogLayer& createOnScene();

    DialogLayer();

    void init(std::string_view text, bool twoButtons = false, Listener listener = {});
    void init2(std::string_view text, bool twoButtons, Listener listener, bool centred);
    /// A dialog whose only button restarts the game.
    void initRestart(std::string_view text);

    /// After `init`, both relabel OK, raise the dialog, and make it ignore touches beside the panel.
    void fun_BtnOkTextWithExit() { insist("login.reset"); }
    void fun_BtnOkTextWithRelogin() { insist("login.connect"); }

    Handle<Label> lbl;
    Handle<Button> btnOk;
    Handle<Button> btnCancel;

private:
    static DialogLayer& createIn(Node& parent, int z);
    void insist(std::string_view okTextKey);
    void requestClose(Result result);
    void fun_close(Result result);

    TouchListener& touches_;
    Listener listener_;
    bool needReset_ = false;
    bool closing_ = false;
};

} // namespace qm
