#pragma once

#include "platform/engine/Node.h"

#include <string>

namespace qm {

enum class ActivityId;

/// A panel of an activity in the sign-in window. It draws its activity's record and claims through the activity
/// logic; it keeps nothing of its own.
class ActivityPanel : public Node {
public:
    /// Redraws what the record now says.
    virtual void update() = 0;

protected:
    /// Whether a claim of the activity may go out: not once it has ended, which a toast says, nor while the server
    /// has not listed it.
    static bool mayClaim(ActivityId id);
    /// The description of the activity, from its row.
    static std::string contentOf(ActivityId id);
};

/// The page of one activity in the sign-in window, which holds that activity's panel.
class ActivityLayer : public Node {
public:
    ActivityId tagId;
    Handle<ActivityPanel> layer;

    explicit ActivityLayer(ActivityId id);

    void update();
};

} // namespace qm
