/*
 * Remembers a text's digest only after the reporter has succeeded, so a failed report can be tried
 * again.
 */
#include "frame/managers/LogManager.h"

#include "platform/zq/Md5.h"

namespace qm {

void LogManager::sendLog(const std::string& text) {
    if (!cenSend || !reporter_)
        return;
    const std::string digest = zq::md5::get(text);
    if (!logMap.contains(digest) && reporter_(text))
        logMap.insert(digest);
}

} // namespace qm
