/*
 * Picks the panel that belongs to an activity's id and passes redraws on to it. The panels share
 * two helpers from here, the check before a claim and the text of the description.
 */
#include "game/views/layers/landaward/ActivityLayer.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/activity/ActivityMainInfo.h"
#include "game/views/layers/landaward/activitylayers/ActivationCodeLayer.h"
#include "game/views/layers/landaward/activitylayers/OpenSeverUpgradeLayer.h"
#include "game/views/layers/landaward/activitylayers/PayFeedbackLayer.h"
#include "game/views/layers/landaward/activitylayers/SevenDayGiftLayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {

// An activity missing from the list gives false without a word, a status of 0 gives false with the
// toast, and any other status gives true. The toast is shown in here, so a caller that gets false
// can simply return.
bool ActivityPanel::mayClaim(ActivityId id) {
    const ActivityEntry* entry = activityMainInfo().entryOf(id);
    if (entry && entry->status == 0)
        ui::pop::show(zq::text("activity.over"));
    return entry && entry->status != 0;
}

std::string ActivityPanel::contentOf(ActivityId id) {
    return staticData().ActivityData.orBlank(static_cast<int>(id)).content;
}

ActivityLayer::ActivityLayer(ActivityId id) : tagId(id) {
    switch (id) {
    case ActivityId::SevenDayGift:
        layer = &add<SevenDayGiftLayer>();
        break;
    case ActivityId::ActivationCode:
        layer = &add<ActivationCodeLayer>();
        break;
    case ActivityId::OpenServerUpgrade:
        layer = &add<OpenSeverUpgradeLayer>();
        break;
    case ActivityId::PayFeedback:
        layer = &add<PayFeedbackLayer>();
        break;
    // The window keeps the sign-in's page as a plain node of its own, so no panel is made here;
    // layer stays null and update does nothing.
    case ActivityId::SignIn:
        break;
    }
}

void ActivityLayer::update() {
    if (layer)
        layer->update();
}

} // namespace qm
