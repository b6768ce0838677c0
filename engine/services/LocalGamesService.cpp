/*
 * Keeps achievements, best scores and saved-game slots as JSON files under dir_, or only in memory
 * when dir_ is empty. Achievements and scores are loaded once by the constructor and saved as they
 * improve, while a slot is loaded afresh by each open, read and commit. A saved game must be
 * opened first: the open hands out metadata with a revision, by which a later read finds its
 * version and a commit tells whether the slot has moved on. The storage work happens inside the
 * call and the outcome is posted to the queue.
 */
#include "engine/services/LocalGamesService.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/Base64.h"
#include "engine/core/Debug.h"
#include "engine/core/SafeFile.h"
#include "engine/services/ServiceFile.h"
#include "engine/services/ServiceOverlays.h"
#include "engine/services/ServiceQueue.h"

namespace eng {

namespace {

// Wall-clock time, so that saves from different runs can be compared; it may step back when the
// clock is changed.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A commit passes the caller's metadata as the base, so a failed one hands back the figures it
// came with.
SavedGameMetadata MetaOf(const std::string& name, const std::optional<SavedGameMetadata>& base) {
    SavedGameMetadata m = base.value_or(SavedGameMetadata{});
    m.filename = name;
    return m;
}

}  // namespace

std::string_view ToString(SavedGameStatus s) {
    switch (s) {
        case SavedGameStatus::Success:
            return "Success";
        case SavedGameStatus::AuthenticationError:
            return "AuthenticationError";
        case SavedGameStatus::BadInputError:
            return "BadInputError";
        case SavedGameStatus::InternalError:
            return "InternalError";
        case SavedGameStatus::TimeoutError:
            return "TimeoutError";
    }
    return "InternalError";
}

// The queue and the overlays are held by reference and must outlive the service.
LocalGamesService::LocalGamesService(std::filesystem::path dir, ServiceQueue& queue,
                                     ServiceOverlays& overlays)
    : dir_(std::move(dir)), queue_(queue), overlays_(overlays) {
    LoadAchievements();
    LoadScores();
}

// The name becomes a file name, so path separators are out, and so is a leading dot: "save.1"
// passes, "a/b" and ".." do not. The length is 1 to 100 bytes.
bool LocalGamesService::ValidSlotName(const std::string& name) {
    if (name.empty() || name.size() > 100 || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

// --- sign-in ---

void LocalGamesService::SignIn(Done done) {
    bool ok = !signInFails_;
    // The outcome is fixed at the call, but signedIn_ changes only when the job runs, so a report
    // made straight after SignIn() still counts as signed out. A failed sign-in also ends an
    // earlier one. The job holds this, so the service must outlive it.
    queue_.Post([this, ok, done = std::move(done)] {
        signedIn_ = ok;
        if (done) done(ok);
    });
}

// --- achievements ---

void LocalGamesService::LoadAchievements() {
    if (dir_.empty()) return;
    auto file = dir_ / "achievements.json";
    auto j = ServiceFile::Load(file);
    if (!j) return;
    auto it = j->find("progress");
    // Every entry is checked before the first is copied, so a bad file leaves the map empty rather
    // than half filled.
    bool ok = it != j->end() && it->is_object();
    if (ok)
        for (auto e = it->begin(); e != it->end(); ++e)
            ok = ok && e->is_number();
    if (!ok) {
        ServiceFile::SetAside(file, "does not hold achievements");
        return;
    }
    for (auto e = it->begin(); e != it->end(); ++e)
        achievements_[e.key()] = e->get<double>();
}

void LocalGamesService::SaveAchievements() {
    if (dir_.empty()) return;
    // An explicit object, because a default json value is null and the loader accepts only an
    // object.
    nlohmann::json p = nlohmann::json::object();
    for (auto& [id, v] : achievements_)
        p[id] = v;
    ServiceFile::Save(dir_ / "achievements.json", nlohmann::json{{"progress", p}});
}

bool LocalGamesService::IsAchievementUnlocked(const std::string& id) const {
    auto it = achievements_.find(id);
    return it != achievements_.end() && it->second >= 100.0;
}

void LocalGamesService::ReportAchievementProgress(const std::string& id, double percent, Done done) {
    // The flag given to done tells that the report was accepted, not that it raised the progress.
    bool ok = signedIn_ && !id.empty();
    if (ok) {
        double& p = achievements_[id];
        // Progress only rises: after 60 a report of 40 is ignored, and 150 is stored as 100. A new
        // id starts at 0, so a first report of 0 saves nothing.
        if (percent > p) {
            p = std::min(percent, 100.0);
            SaveAchievements();
        }
    }
    queue_.Post([ok, done = std::move(done)] {
        if (done) done(ok);
    });
}

void LocalGamesService::ShowAchievements() {
    if (!signedIn_) return;
    // Recorded before the overlay test, so a run without a screen can still tell which one was
    // asked for.
    lastScreen_ = "achievements";
    Debug::Log("Games service: achievements screen");
    if (!overlays_.interactive()) return;
    std::string text;
    for (auto& [id, p] : achievements_)
        if (p >= 100.0) text += id + "\n";
    overlays_.Show({"Achievements", text.empty() ? "None unlocked yet" : text, {"OK"}, -1, 0, {}});
}

// --- leaderboards ---

void LocalGamesService::LoadScores() {
    if (dir_.empty()) return;
    auto file = dir_ / "leaderboards.json";
    auto j = ServiceFile::Load(file);
    if (!j) return;
    auto it = j->find("best");
    // Stricter than achievements: scores must be whole numbers, and a single 12.5 makes the whole
    // file be set aside.
    bool ok = it != j->end() && it->is_object();
    if (ok)
        for (auto e = it->begin(); e != it->end(); ++e)
            ok = ok && e->is_number_integer();
    if (!ok) {
        ServiceFile::SetAside(file, "does not hold leaderboards");
        return;
    }
    for (auto e = it->begin(); e != it->end(); ++e)
        scores_[e.key()] = e->get<int64_t>();
}

void LocalGamesService::SaveScores() {
    if (dir_.empty()) return;
    nlohmann::json b = nlohmann::json::object();
    for (auto& [id, v] : scores_)
        b[id] = v;
    ServiceFile::Save(dir_ / "leaderboards.json", nlohmann::json{{"best", b}});
}

void LocalGamesService::ReportScore(const std::string& board, int64_t score, Done done) {
    bool ok = signedIn_ && !board.empty();
    if (ok) {
        auto it = scores_.find(board);
        // The first score on a board is kept even when it is 0 or negative; later ones must beat
        // it, and an equal one writes nothing.
        if (it == scores_.end() || score > it->second) {
            scores_[board] = score;
            SaveScores();
        }
    }
    queue_.Post([ok, done = std::move(done)] {
        if (done) done(ok);
    });
}

// Nullopt means no score yet, which the leaderboard screen shows as "-" and so keeps apart from a
// best of 0.
std::optional<int64_t> LocalGamesService::BestScore(const std::string& board) const {
    auto it = scores_.find(board);
    if (it == scores_.end()) return std::nullopt;
    return it->second;
}

void LocalGamesService::ShowLeaderboard(const std::string& board) {
    if (!signedIn_) return;
    lastScreen_ = "leaderboard " + board;
    Debug::Log("Games service: leaderboard screen " + board);
    if (!overlays_.interactive()) return;
    auto best = BestScore(board);
    overlays_.Show({"Leaderboard",
                    LeaderboardTitle(board) + "\nBest: " + (best ? std::to_string(*best) : "-"),
                    {"OK"},
                    -1,
                    0,
                    {}});
}

void LocalGamesService::SetLeaderboardTitle(const std::string& board, const std::string& title) {
    titles_[board] = title;
}

std::string LocalGamesService::LeaderboardTitle(const std::string& board) const {
    auto it = titles_.find(board);
    // An empty title counts as none, and the board's id is shown instead.
    return it == titles_.end() || it->second.empty() ? board : it->second;
}

void LocalGamesService::ShowAllLeaderboards() {
    if (!signedIn_) return;
    lastScreen_ = "leaderboards";
    Debug::Log("Games service: leaderboards screen");
    if (!overlays_.interactive()) return;
    std::string text;
    for (auto& [id, v] : scores_)
        text += LeaderboardTitle(id) + ": " + std::to_string(v) + "\n";
    overlays_.Show({"Leaderboards", text.empty() ? "No scores yet" : text, {"OK"}, -1, 0, {}});
}

// --- saved games ---

std::filesystem::path LocalGamesService::SlotFile(const std::string& name) const {
    // Does not check the name: callers pass it through ValidSlotName() first, directly or by
    // CheckSlot().
    return dir_ / "saves" / (name + ".json");
}

// Gives a blank slot both when nothing is stored and when the contents were malformed and set
// aside. A file that could not be read gives a blank slot marked unreadable instead, and a commit
// stops on that mark rather than write a fresh slot over it.
LocalGamesService::Slot LocalGamesService::LoadSlot(const std::string& name) {
    if (dir_.empty()) {
        auto it = memorySlots_.find(name);
        return it == memorySlots_.end() ? Slot{} : it->second;
    }
    auto file = SlotFile(name);
    bool unreadable = false;
    auto j = ServiceFile::Load(file, &unreadable);
    if (!j) {
        Slot none;
        none.unreadable = unreadable;
        return none;
    }
    Slot slot;
    // Presence is tested before type, and both before any get(), which would throw on a value of
    // the wrong type.
    bool ok = j->contains("versions") && (*j)["versions"].is_array() && j->contains("nextRevision") &&
              (*j)["nextRevision"].is_number_unsigned();
    if (ok) {
        slot.nextRevision = (*j)["nextRevision"].get<uint64_t>();
        for (auto& v : (*j)["versions"]) {
            if (!v.is_object() || !v.contains("revision") || !v["revision"].is_number_unsigned() ||
                !v.contains("playedTime") || !v["playedTime"].is_number() || !v.contains("description") ||
                !v["description"].is_string() || !v.contains("modified") ||
                !v["modified"].is_number_integer() || !v.contains("data") || !v["data"].is_string()) {
                ok = false;
                break;
            }
            auto bytes = Base64::Decode(v["data"].get<std::string>());
            if (!bytes) {
                ok = false;
                break;
            }
            Version ver;
            ver.revision = v["revision"].get<uint64_t>();
            ver.playedTime = v["playedTime"].get<double>();
            ver.description = v["description"].get<std::string>();
            ver.modified = v["modified"].get<int64_t>();
            ver.data = std::move(*bytes);
            // Keeps new revisions distinct from stored ones: a file with nextRevision 3 and a
            // version at 5 continues from 6.
            if (ver.revision >= slot.nextRevision) slot.nextRevision = ver.revision + 1;
            slot.versions.push_back(std::move(ver));
        }
    }
    if (!ok) {
        ServiceFile::SetAside(file, "does not hold a saved game");
        // Drops the versions read before the bad one, so a slot is taken whole or not at all.
        return {};
    }
    return slot;
}

// Writes the whole slot, conflicting versions included, in place of what was stored. The memory
// form cannot report a failure.
bool LocalGamesService::StoreSlot(const std::string& name, const Slot& slot) {
    if (dir_.empty()) {
        memorySlots_[name] = slot;
        return true;
    }
    // The saved bytes need not be valid text, which JSON strings must be, so they travel as
    // Base64.
    nlohmann::json versions = nlohmann::json::array();
    for (auto& v : slot.versions)
        versions.push_back({{"revision", v.revision},
                            {"playedTime", v.playedTime},
                            {"description", v.description},
                            {"modified", v.modified},
                            {"data", Base64::Encode(v.data)}});
    return ServiceFile::Save(SlotFile(name),
                             nlohmann::json{{"nextRevision", slot.nextRevision}, {"versions", versions}});
}

// Nullopt means the slot may be used. Sign-in is tested first, so a signed-out caller gets
// AuthenticationError even for a bad name. Metadata returned by a commit is closed and fails here
// until the slot is opened again.
std::optional<SavedGameStatus> LocalGamesService::CheckSlot(const SavedGameMetadata& slot) const {
    if (!signedIn_) return SavedGameStatus::AuthenticationError;
    if (!slot.isOpen || !ValidSlotName(slot.filename)) return SavedGameStatus::BadInputError;
    return std::nullopt;
}

// The source and the policy have no effect here: there is a single store, and conflicts are
// settled by played time.
void LocalGamesService::OpenSavedGame(const std::string& name, SavedGameSource, SavedGameConflictPolicy,
                                      Opened done) {
    SavedGameMetadata meta;
    meta.filename = name;
    SavedGameStatus status = SavedGameStatus::Success;
    if (!signedIn_) {
        status = SavedGameStatus::AuthenticationError;
    } else if (!ValidSlotName(name)) {
        Debug::LogError("Games service: refused the saved-game name \"" + name + "\"");
        status = SavedGameStatus::BadInputError;
    } else {
        Slot slot = LoadSlot(name);
        // An unreadable slot has no versions, so the steps below leave the metadata at revision 0.
        if (slot.unreadable) status = SavedGameStatus::InternalError;
        if (slot.versions.size() > 1) {
            // The longest played time wins; on a tie the later save.
            auto best = std::max_element(slot.versions.begin(), slot.versions.end(), [](auto& a, auto& b) {
                // Played times of 120 and 300 seconds keep the 300, even if the 120 was saved
                // later.
                if (a.playedTime != b.playedTime) return a.playedTime < b.playedTime;
                if (a.modified != b.modified) return a.modified < b.modified;
                return a.revision < b.revision;
            });
            // Taken out before the clear, since best points into the vector.
            Version winner = std::move(*best);
            // The winner gets a new number: with versions 3 and 4 and nextRevision 5 it becomes 5.
            // Metadata handed out earlier for 3 or 4 then no longer matches, and a commit made
            // with it counts as a conflict.
            winner.revision = slot.nextRevision++;
            slot.versions.clear();
            slot.versions.push_back(std::move(winner));
            StoreSlot(name, slot);
        }
        // At most one version is left by now; with none the slot opens as empty, at revision 0.
        if (!slot.versions.empty()) {
            const Version& v = slot.versions.front();
            meta.description = v.description;
            meta.totalTimePlayed = v.playedTime;
            meta.lastModifiedTime = v.modified;
            meta.revision = v.revision;
        }
        meta.isOpen = true;
    }
    queue_.Post([status, meta, done = std::move(done)] {
        if (done) done(status, meta);
    });
}

void LocalGamesService::ReadSavedGame(const SavedGameMetadata& slot, Read done) {
    auto status = CheckSlot(slot);
    // A set read failure applies only when the slot itself passed, so sign-in and name errors come
    // first.
    if (!status && readFailure_) status = readFailure_;
    std::vector<uint8_t> bytes;
    if (!status) {
        Slot s = LoadSlot(slot.filename);
        if (s.unreadable) status = SavedGameStatus::InternalError;
        const Version* found = nullptr;
        for (auto& v : s.versions)
            if (v.revision == slot.revision) found = &v;
        // The opened revision may have been replaced since; then the newest is read. Metadata at 2
        // with 3 and 4 stored gives 4. With no versions the read succeeds with no bytes.
        if (!found)
            for (auto& v : s.versions)
                if (!found || v.revision > found->revision) found = &v;
        if (found) bytes = found->data;
    }
    SavedGameStatus st = status.value_or(SavedGameStatus::Success);
    queue_.Post([st, bytes = std::move(bytes), done = std::move(done)] {
        if (done) done(st, bytes);
    });
}

void LocalGamesService::CommitSavedGame(const SavedGameMetadata& slot, const SavedGameUpdate& update,
                                        std::vector<uint8_t> data, Written done) {
    auto status = CheckSlot(slot);
    SavedGameMetadata meta = MetaOf(slot.filename, slot);
    Slot s;
    if (!status) {
        s = LoadSlot(slot.filename);
        if (s.unreadable) status = SavedGameStatus::InternalError;
    }
    if (!status) {
        Version v;
        v.revision = s.nextRevision++;
        // Fields absent from the update come from the caller's metadata, not from the stored
        // version.
        v.playedTime = update.playedTime.value_or(slot.totalTimePlayed);
        v.description = update.description.value_or(slot.description);
        v.modified = NowMs();
        v.data = std::move(data);
        // Opened at 3 with only 3 stored, the new version replaces it. Opened at 3 with only 4
        // stored, the new one becomes 5 and both stay.
        bool current = s.versions.size() == 1 && s.versions.front().revision == slot.revision;
        if (s.versions.empty() || current) s.versions.clear();
        // Written on an older revision than the slot holds: kept beside it for the next open to settle.
        s.versions.push_back(v);
        // The metadata takes the new figures only once they are stored, so a failure does not
        // report a revision that was never written.
        if (!StoreSlot(slot.filename, s)) {
            status = SavedGameStatus::InternalError;
        } else {
            meta.description = v.description;
            meta.totalTimePlayed = v.playedTime;
            meta.lastModifiedTime = v.modified;
            meta.revision = v.revision;
        }
    }
    // Closed on failure too, so a retry with the returned metadata needs a new open.
    meta.isOpen = false;
    SavedGameStatus st = status.value_or(SavedGameStatus::Success);
    queue_.Post([st, meta, done = std::move(done)] {
        if (done) done(st, meta);
    });
}

void LocalGamesService::DeleteSavedGame(const SavedGameMetadata& slot, Deleted done) {
    auto status = CheckSlot(slot);
    // Removes the slot with all its versions, not just the revision the metadata names.
    if (!status) {
        if (dir_.empty())
            memorySlots_.erase(slot.filename);
        else if (!ServiceFile::Remove(SlotFile(slot.filename)))
            status = SavedGameStatus::InternalError;
    }
    SavedGameStatus st = status.value_or(SavedGameStatus::Success);
    queue_.Post([st, done = std::move(done)] {
        if (done) done(st);
    });
}

std::optional<std::string> LocalGamesService::KeepSavedGameCopy(const std::string& name) {
    if (!ValidSlotName(name)) return std::nullopt;
    if (dir_.empty()) {
        // Copies are only ever added, so the count after the push serves as a number, starting at
        // 1.
        memoryCopies_.push_back(LoadSlot(name));
        return name + " copy " + std::to_string(memoryCopies_.size()) + " in memory";
    }
    const auto file = SlotFile(name);
    const auto copy = SafeFile::FreeBadName(file);
    std::error_code ec;
    // Without an overwrite option copy_file fails if the target exists, so an earlier copy cannot
    // be replaced.
    std::filesystem::copy_file(file, copy, ec);
    // The copy counts as kept only when the folder has synced as well.
    if (ec || !SafeFile::SyncDir(copy.parent_path())) {
        Debug::LogError("Games service: cannot copy " + file.string() + " to " + copy.string() + ": " +
                        (ec ? ec.message() : std::string("the folder does not sync")));
        return std::nullopt;
    }
    return copy.string();
}

// Adds a version without removing the ones there, so a slot that already held one has a conflict
// for the next open to settle. A played time of 500 against a stored 300 makes the added one win;
// on equal times the later modified time decides.
void LocalGamesService::AddConflictingVersion(const std::string& name, std::vector<uint8_t> data,
                                              double playedTime, const std::string& description) {
    if (!ValidSlotName(name)) return;
    Slot s = LoadSlot(name);
    Version v;
    v.revision = s.nextRevision++;
    v.playedTime = playedTime;
    v.description = description;
    v.modified = NowMs();
    v.data = std::move(data);
    s.versions.push_back(std::move(v));
    StoreSlot(name, s);
}

}  // namespace eng
