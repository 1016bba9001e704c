/*
 * Builds shared section entries from server rows; both readers end in `initWithVal`, which has the
 * static data filled in.
 */
#include "game/data/task/SectionInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "platform/core/Value.h"

namespace qm {

SectionEntry SectionInfo::init(const Value& row) {
    const int mainId = row.require<int>(1);
    // Needs `mainId` first, as the default comes from that section's static row.
    const int attempts = row.column(4).toInt(staticData().SectionData.orBlank(mainId).count);
    return initWithVal(mainId, row.require<int>(2), row.column(3).toInt(), attempts, row.column(5).toInt());
}

SectionEntry SectionInfo::initWithVal(int mainId, int star, int openType, int num, int resetNum) {
    auto entry = std::make_shared<SectionInfo>(SectionInfo{mainId, star, openType, num, resetNum});
    // Until this call both row pointers are null, and `hasAttempts` dereferences them.
    NativeDbManager::fun_Instance().initSectionData(*entry);
    return entry;
}

SectionEntry ActivitySectionInfo::init(const Value& row) {
    return initWithVal(row.require<int>(1), 0, row.column(2).toInt(), row.column(3).toInt(), 0);
}

} // namespace qm
