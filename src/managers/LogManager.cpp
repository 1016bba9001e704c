/*
 * Sends an error text through `LogLogic` if its digest is new.
 */
#include "managers/LogManager.h"

#include "game/logic/LogLogic.h"
#include "managers/LogicSystemManager.h"
#include "platform/native/zq/Md5.h"

namespace qm {

void LogManager::sendLog(const std::string& text) {
    auto* reporter = findLogic<LogLogic>();
    // The insert comes last, so a text that can't be sent yet is not marked as sent.
    if (cenSend && reporter && logMap.insert(zq::md5::get(text)).second)
        reporter->sendLog(text);
}

} // namespace qm
