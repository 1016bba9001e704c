#pragma once

#include "frame/base/BaseNetHandle.h"
#include "frame/base/Reply.h"
#include "frame/managers/constants/Logic.h"
#include "platform/core/Handle.h"
#include "platform/core/Value.h"

#include <any>
#include <string>
#include <string_view>
#include <utility>

namespace qm {

class BaseLayer;
class Node;
struct ScreenTraits;

/// A container's wish for a screen.
struct ViewRequest {
    Node& parent;
    /// The name that `fun_Show` was called with, in upper case.
    std::string name;
    /// What the caller of `fun_Show` passed along, if anything.
    std::any argument;
    /// The screen that the route names; null for a route whose screen is not built.
    const ScreenTraits* screen = nullptr;
    /// Asked for by its name alone, past the game's own ways to it (`RootContainerLayer::fun_Open`), which also
    /// follows the direct routes.
    bool direct = false;

    /// Whether the wish is for `Screen`.
    template <class Screen>
    bool is() const {
        return is(Screen::kScreen);
    }
    bool is(const ScreenTraits& traits) const { return screen == &traits; }
};

/// The controller of one feature: it sends the requests, takes the replies and makes the screens. `LogicSystemManager`
/// owns it from one loading to the next. A subclass declares `static constexpr LOGIC kId`, registers its callbacks in
/// its constructor (the handlers exist by then, other logics may not) and holds its screens as `Handle`s.
///
/// An action names its module, and naming one without a handler throws.
class BaseLogic : public Owner {
public:
    /// Makes the screen, or shows it again. Null when none opened.
    virtual BaseLayer* fun_CreateView(const ViewRequest& view);
    /// Takes a notification from another logic, and ignores one that it doesn't know.
    virtual void fun_Acceptor(LOGIC_ACTION action, const std::any& value);
    /// One picture has been preloaded, while `GameManager::SyncImageLogic` names this logic.
    virtual void fun_ResourceLoadback() {}

    /// Sends a request. Its reply goes to the standing callback, and hides the busy indicator.
    static SentRequest fun_Request(NetAction action, const Value& fields = {}, Busy shows = Busy::Yes);
    /// Sends a request whose reply goes to `callback` in place of the standing one.
    template <class Record>
    static SentRequest fun_BlockRequest(const NetActionOf<Record>& action, const Value& fields,
                                        ReplyCallback<Record> callback) {
        handlerOf(action.module).fun_AddImmediateCallback(action.reply(), std::move(callback));
        return fun_Request(action, fields);
    }

protected:
    /// Sets the standing callback of a reply or push: `{this, &ShopLogic::BuyBack}`, which takes the record that the
    /// module's list names for it, or nothing. Without one, the reply only hides the busy indicator.
    template <class Record>
    static void fun_RegNotifyCallback(const NetReplyOf<Record>& reply, ReplyCallback<Record> callback = {},
                                      Busy hides = Busy::Yes) {
        handlerOf(reply.module).fun_RegCallbackDelegate(reply, std::move(callback), hides);
    }

    /// Holds a screen that opened and gives it back. When none did, `held` keeps the one that it has.
    template <class Held, class Screen>
    static Screen* keep(Handle<Held>& held, Screen* opened) {
        if (opened)
            held = opened;
        return opened;
    }

private:
    static BaseNetHandle& handlerOf(std::string_view module);
};

/// Calls the `fun_Acceptor` of a logic, at once. Nothing happens when there is no such logic.
void fun_Notifier(LOGIC target, LOGIC_ACTION action, const std::any& value = {});

} // namespace qm
