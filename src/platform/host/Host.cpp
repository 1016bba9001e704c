/*
 * Builds the game's services into a Run, starts the game on them and passes frames to the engine.
 * The constructor prepares the process and the state folder before the first start, and later
 * starts happen only at the beginning of a step. Between steps, restFor tells the caller how long
 * nothing is due.
 */
#include "platform/host/Host.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Files.h"
#include "platform/core/Mailbox.h"
#include "platform/engine/Engine.h"
#include "platform/native/gm/GameDynamic.h"
#include "platform/zq/InstructionControl.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include <malloc.h>
#include <unistd.h>

namespace qm {
namespace {

/// A folder that can't be written still lets the game start: the game tells the player of each file that it can't save.
void prepareWritableRoot(const std::filesystem::path& root) {
    std::error_code error;
    // The result is true only for a folder made just now, so one that was there before keeps its
    // permissions.
    if (std::filesystem::create_directories(root, error))
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, error);
    if (!error && ::access(root.c_str(), W_OK) != 0)
        error = {errno, std::generic_category()};
    if (error)
        logLine(fmt::format("the game's state in {} cannot be written: {}", root.string(), error.message()));
}

/// Left alone, the allocator learns to keep blocks as large as pictures, and the holes that they leave stay resident.
void returnLargeBlocksToTheSystem() {
    // Setting the threshold also turns off glibc's own adjustment of it. Blocks from 256 KiB up
    // are then normally mapped separately and go back to the system when freed.
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

} // namespace

Host::Host(HostSettings settings, Display& display, EntryPoints game, Surroundings surroundings)
    : settings_(std::move(settings)),
      display_(display),
      game_(std::move(game)),
      surroundings_(std::move(surroundings)) {
    returnLargeBlocksToTheSystem();
    prepareWritableRoot(settings_.state);
    start();
}

void Host::step(double seconds) {
    // A restart asked for in the middle of a frame waits until here, since start() destroys the
    // run that the request came from. The flag is cleared first, so that a request made during the
    // start counts for the next step.
    if (std::exchange(restartDue_, false))
        start();
    Engine::fun_Instance().step(seconds);
}

double Host::restFor() const {
    if (restartDue_)
        return 0;
    // The sooner of the two decides.
    return std::min(zq::InstructionControl::fun_Instance().restFor(), Engine::fun_Instance().restFor());
}

void Host::start() {
    // Emplacing destroys the old run before the new one is made, so two never exist side by side.
    // The services follow in order, and appRun comes last, when all of them are there.
    Run& run = run_.emplace();
    run.emplace<Diagnostics>();
    if (surroundings_.wake)
        Mailbox::fun_Instance().setWaker(surroundings_.wake);
    run.emplace<Files>(settings_.assets, settings_.state);
    surroundings_.equip(run);
    run.emplace<Engine>(display_);
    run.emplace<zq::InstructionControl>(settings_.accountServer, game_.netReceiveHandle);
    run.emplace<gm::GameDynamic>(gm::BridgeSetup{.channel = settings_.channel,
                                                 .player = settings_.player,
                                                 .channelKey = settings_.channelKey,
                                                 .restart = [this] { requestRestart(); },
                                                 .raiseEvent = game_.c2Script,
                                                 .openUrl = surroundings_.openUrl,
                                                 .pay = surroundings_.pay});
    game_.appRun();
}

} // namespace qm
