/*
 * Plays the part of a sign-in and leaderboard service inside the process. Requests made through
 * the client interface are noted in the journal first; most are then answered through Later, which
 * puts the reply on the main loop, with the script choosing between success, failure and silence.
 * The scores live in boards_, a map from leaderboard id to an unsorted list, and Ranked sorts a
 * copy whenever an order is needed. The constructor loads the boards from the file, if there is
 * one, and accepted scores are saved back at once.
 */
#include "platform/gameservices/LocalGameServices.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/MainLoopQueue.h"
#include "platform/base/FileVersion.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/base/TextFile.h"
#include "platform/gameservices/LeaderboardOverlay.h"

namespace Zorvik::Platform {
namespace {

using Json = nlohmann::json;
// Written to the file by Save and compared in Load; a file with a higher version is neither used
// nor overwritten.
constexpr int kVersion = 1;

// The other players the service holds, so the board is never empty.
constexpr const char* kOthers[] = {
    "Mira",   "Tobias", "Ayla",    "Kenji",  "Lotte",  "Rafael", "Sunniva", "Oskar",  "Priya",  "Mateo",
    "Ingrid", "Yusuf",  "Clara",   "Dario",  "Hana",   "Emeric", "Zofia",   "Lucan",  "Nadia",  "Bram",
    "Selin",  "Orrin",  "Frida",   "Kaito",  "Maelle", "Jonas",  "Elif",    "Ansel",  "Greta",  "Milo",
};

const char* ScopeName(LeaderboardTimeScope scope) {
    switch (scope) {
        case LeaderboardTimeScope::Today: return "Today";
        case LeaderboardTimeScope::Week: return "Week";
        case LeaderboardTimeScope::AllTime: break;
    }
    return "AllTime";
}

// Makes one entry per name with falling scores: p01 gets 48210, p02 gets 1150 + 37 less, which is
// 47023, and p30 ends at 9565. The result is the same on every run, so tests can count on it. The
// zero in front of single digits keeps the ids in numeric order when compared as text.
std::vector<LocalGameServices::Entry> SeedBoard() {
    std::vector<LocalGameServices::Entry> board;
    std::int64_t score = 48210;
    int i = 0;
    for (const char* name : kOthers) {
        ++i;
        board.push_back({"p" + std::string(i < 10 ? "0" : "") + std::to_string(i), name, score});
        score -= 1150 + (i * 37) % 400;
    }
    return board;
}

// Builds the journal line of a query, such as "LoadTopScores weekly Week 20" for a board named
// "weekly". Tests that compare journal lines depend on this form.
std::string QueryText(const char* op, const LeaderboardQuery& q) {
    return std::string(op) + " " + q.leaderboardId + " " + ScopeName(q.timeScope) + " " + std::to_string(q.pageSize);
}

}  // namespace

const char* SignInStatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::NotSignedIn: return "NotSignedIn";
        case SignInStatus::SigningIn: return "SigningIn";
        case SignInStatus::SignedIn: return "SignedIn";
        case SignInStatus::SignedOut: return "SignedOut";
    }
    return "Unknown";
}

std::string GameServicesPlayer::ToString() const { return id + " (" + displayName + ")"; }
std::string LeaderboardInfo::ToString() const { return id + ": " + title; }

LocalGameServices::LocalGameServices(Engine& engine, std::optional<std::filesystem::path> file)
    : engine_(engine), file_(std::move(file)) {
    Load();
}

LocalGameServices::~LocalGameServices() { *alive_ = false; }

// Runs `fn` on the main loop, at least one frame from now. A delay in seconds takes precedence
// over the one in frames. The callbacks passed in capture `this`, and the queue may outlive this
// object, so the guard drops the call once the destructor has cleared the flag or the flag itself
// is gone. The delay is read from the script now, not when the call falls due.
void LocalGameServices::Later(std::function<void()> fn) {
    std::weak_ptr<bool> alive = alive_;
    auto guarded = [alive, fn = std::move(fn)] {
        if (auto a = alive.lock(); a && *a) fn();
    };
    auto& queue = engine_.Service<MainLoopQueue>();
    if (script_.delaySeconds > 0)
        queue.PostAfter(script_.delaySeconds, std::move(guarded));
    else
        queue.Post(std::move(guarded), std::max(1, script_.delayFrames));
}

// The player is attached to SignedIn only; with the other statuses subscribers find no local
// player.
void LocalGameServices::SetStatus(SignInStatus status, std::optional<GameServicesError> error) {
    SignInStatusChange change{status, std::nullopt, std::move(error)};
    if (status == SignInStatus::SignedIn) change.localPlayer = player_;
    statusChanged_.OnNext(change);
}

void LocalGameServices::SignIn() {
    journal_.push_back("SignIn");
    // The answer to the pending sign-in serves this request as well, so subscribers see one status
    // change and not two.
    if (signingIn_) return;  // one sign-in at a time
    // A player who is already signed in still gets an answer, so a caller waiting on the stream is
    // not left hanging.
    if (signedIn_) {
        Later([this] { SetStatus(SignInStatus::SignedIn, std::nullopt); });
        return;
    }
    if (script_.unavailable) {
        Later([this] { SetStatus(SignInStatus::NotSignedIn, GameServicesError{"Game services are not available"}); });
        return;
    }
    // Leaves signingIn_ unset, so a later SignIn, after the script has changed, is not held back
    // by this one.
    if (script_.signIn == GameServicesScript::Answer::Never) return;
    signingIn_ = true;
    // Fixed at the time of the request: changing the script before the answer arrives does not
    // change the outcome.
    const bool succeed = script_.signIn == GameServicesScript::Answer::Succeed;
    Later([this, succeed] {
        signingIn_ = false;
        if (!succeed) {
            SetStatus(SignInStatus::NotSignedIn, GameServicesError{"The sign-in was cancelled"});
            return;
        }
        signedIn_ = true;
        SetStatus(SignInStatus::SignedIn, std::nullopt);
    });
}

void LocalGameServices::SignOut() {
    journal_.push_back("SignOut");
    SignOutFromPlatform();
}

// signedIn_ drops at once while the status change follows later, so a query whose answer falls due
// in between is already refused. Without a signed-in player nothing is sent.
void LocalGameServices::SignOutFromPlatform() {
    if (!signedIn_) return;
    signedIn_ = false;
    Later([this] { SetStatus(SignInStatus::SignedOut, std::nullopt); });
}

// Called when an answer falls due, so it judges the script and the sign-in state of that moment.
// The first reason that applies is the one reported. Answer::Never needs no case here, as the
// callers return on it before queuing anything.
std::optional<GameServicesError> LocalGameServices::QueryRefusal() const {
    if (script_.unavailable) return GameServicesError{"Game services are not available"};
    if (script_.queries == GameServicesScript::Answer::Fail) return GameServicesError{"The service did not answer"};
    if (!signedIn_) return GameServicesError{"The player is not signed in"};
    return std::nullopt;
}

// Equal scores are ordered by player id and still get different ranks: scores 90, 80, 80 are
// ranked 1, 2, 3. An unknown board gives an empty list and is not created.
std::vector<LeaderboardScore> LocalGameServices::Ranked(const std::string& leaderboardId) const {
    std::vector<LeaderboardScore> out;
    auto it = boards_.find(leaderboardId);
    if (it == boards_.end()) return out;
    // A copy, so the stored board keeps the order in which its entries were added.
    auto entries = it->second;
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.score != b.score ? a.score > b.score : a.playerId < b.playerId;
    });
    std::int64_t rank = 0;
    for (auto& e : entries) out.push_back({e.playerId, e.name, ++rank, e.score});
    return out;
}

// Cuts one page out of the ranking. A centred page puts about half its size before the player and
// is pulled back at the end of the board: with 31 scores, a page of 20 and the player at index 25,
// start is 15, then 11, which gives ranks 12 to 31. A player without a score gets the top of the
// board instead.
LeaderboardPage LocalGameServices::Page(const LeaderboardQuery& query, bool centred) const {
    const auto ranked = Ranked(query.leaderboardId);
    LeaderboardPage page;
    // A page size of zero or less counts as 1.
    const std::size_t size = static_cast<std::size_t>(std::max(1, query.pageSize));
    std::size_t start = 0;
    auto mine = std::find_if(ranked.begin(), ranked.end(),
                             [this](const LeaderboardScore& s) { return s.playerId == player_.id; });
    if (mine != ranked.end()) {
        page.localPlayerScore = *mine;
        if (centred) {
            const auto at = static_cast<std::size_t>(mine - ranked.begin());
            start = at > size / 2 ? at - size / 2 : 0;
            // The sizes are unsigned, so the subtraction is done only when the board is larger
            // than the page; otherwise it would wrap around.
            if (ranked.size() > size) start = std::min(start, ranked.size() - size);
        }
    }
    const std::size_t end = std::min(ranked.size(), start + size);
    // An empty board gives an empty list here, not a missing one.
    page.scores.emplace(ranked.begin() + static_cast<std::ptrdiff_t>(start),
                        ranked.begin() + static_cast<std::ptrdiff_t>(end));
    return page;
}

void LocalGameServices::LoadTopScores(const LeaderboardQuery& query, Answer<LeaderboardPage> done) {
    journal_.push_back(QueryText("LoadTopScores", query));
    // The request stays in the journal although `done` is never called.
    if (script_.queries == GameServicesScript::Answer::Never) return;
    // The query is captured by value because the caller's object may be gone when the answer runs.
    Later([this, query, done = std::move(done)] {
        if (auto refusal = QueryRefusal()) return done(std::nullopt, std::move(refusal));
        done(Page(query, false), std::nullopt);
    });
}

void LocalGameServices::LoadPlayerCenteredScores(const LeaderboardQuery& query, Answer<LeaderboardPage> done) {
    journal_.push_back(QueryText("LoadPlayerCenteredScores", query));
    if (script_.queries == GameServicesScript::Answer::Never) return;
    Later([this, query, done = std::move(done)] {
        if (auto refusal = QueryRefusal()) return done(std::nullopt, std::move(refusal));
        done(Page(query, true), std::nullopt);
    });
}

void LocalGameServices::LoadLeaderboards(Answer<std::vector<LeaderboardInfo>> done) {
    journal_.push_back("LoadLeaderboards");
    if (script_.queries == GameServicesScript::Answer::Never) return;
    // The list is gathered when the answer falls due, so it includes boards that were added after
    // the request.
    Later([this, done = std::move(done)] {
        if (auto refusal = QueryRefusal()) return done(std::nullopt, std::move(refusal));
        std::vector<LeaderboardInfo> list;
        for (auto& [id, board] : boards_) list.push_back({id, id == kAllTime ? "All time" : id});
        done(std::move(list), std::nullopt);
    });
}

// Keeps the player's best score: with 500 stored, a report of 400 leaves 500 and still counts as a
// success. `done` may be empty here and is checked before each call.
void LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                    std::function<void(bool, std::optional<GameServicesError>)> done) {
    journal_.push_back("ReportScore " + leaderboardId + " " + std::to_string(score));
    if (script_.queries == GameServicesScript::Answer::Never) return;
    Later([this, leaderboardId, score, done = std::move(done)] {
        if (auto refusal = QueryRefusal()) {
            if (done) done(false, std::move(refusal));
            return;
        }
        // A first score for an unknown id creates its board.
        auto& board = boards_[leaderboardId];
        auto mine = std::find_if(board.begin(), board.end(), [this](const Entry& e) { return e.playerId == player_.id; });
        if (mine == board.end())
            board.push_back({player_.id, player_.displayName, score});
        else if (score > mine->score)
            mine->score = score;
        Save();
        if (done) done(true, std::nullopt);
    });
}

// Sets a score directly, for any player: no sign-in, delay or journal line is involved. Unlike
// ReportScore it replaces the entry even when the new score is lower, and takes over the display
// name too.
void LocalGameServices::PutScore(const std::string& leaderboardId, const GameServicesPlayer& player,
                                 std::int64_t score) {
    auto& board = boards_[leaderboardId];
    auto it = std::find_if(board.begin(), board.end(), [&](const Entry& e) { return e.playerId == player.id; });
    if (it == board.end())
        board.push_back({player.id, player.displayName, score});
    else
        *it = {player.id, player.displayName, score};
    Save();
}

// Opens at once rather than through Later. The time scope goes into the journal only; the screen
// shows the full ranking of the board as it stands now.
void LocalGameServices::ShowLeaderboard(const std::string& leaderboardId, LeaderboardTimeScope timeScope) {
    journal_.push_back(std::string("ShowLeaderboard ") + leaderboardId + " " + ScopeName(timeScope));
    if (!signedIn_ || script_.unavailable) {
        Log::Warning("Game services: the leaderboard screen needs a signed-in player");
        return;
    }
    LeaderboardOverlay::Open(engine_, leaderboardId == kAllTime ? "All time" : leaderboardId, Ranked(leaderboardId),
                             player_.id);
}

// Fills boards_ from the file and makes sure the all-time board has other players. A file that
// cannot be read, or that comes from a newer version, turns writable_ off: the boards then live in
// memory and Save leaves the file alone. A damaged file is moved aside first, so its content is
// kept when Save writes a new one.
void LocalGameServices::Load() {
    boards_.clear();
    if (file_) {
        TextFile::RemoveStaleTemps(*file_);
        std::string text, error;
        switch (TextFile::Read(*file_, text, error)) {
            case TextFile::ReadStatus::Missing: break;
            case TextFile::ReadStatus::Failed:
                Log::Error("Game services: cannot read \"" + file_->string() + "\": " + error);
                writable_ = false;
                break;
            case TextFile::ReadStatus::Ok: {
                std::string why;
                const Json doc = JsonText::Parse<Json>(text, &why);
                const auto version = doc.is_discarded() ? FileVersion::Damaged : ReadFileVersion(doc, kVersion);
                // doc.end() stands for "no boards" both when the key is missing and when the
                // document is not an object, so the test below covers the two together.
                const auto boards = doc.is_object() ? doc.find("leaderboards") : doc.end();
                if (version == FileVersion::Newer) {
                    Log::Error("Game services: \"" + file_->string() + "\" was written by a newer version; left as it is");
                    writable_ = false;
                } else if (version == FileVersion::Damaged || boards == doc.end() || !boards->is_object()) {
                    auto aside = TextFile::MoveAside(*file_);
                    Log::Error("Game services: \"" + file_->string() + "\" is damaged" +
                               (why.empty() ? std::string() : " (" + why + ")") + "; moved aside to \"" +
                               (aside ? aside->string() : std::string("(rename failed)")) + "\"");
                } else {
                    for (auto& [id, list] : boards->items()) {
                        if (!list.is_array()) continue;
                        auto& board = boards_[id];
                        for (auto& e : list) {
                            // For an element that is not an object all three lookups give e.end(),
                            // and the check below skips it like one with a missing field.
                            const auto player = e.is_object() ? e.find("player") : e.end();
                            const auto name = e.is_object() ? e.find("name") : e.end();
                            const auto score = e.is_object() ? e.find("score") : e.end();
                            if (player == e.end() || !player->is_string() || name == e.end() || !name->is_string() ||
                                score == e.end() || !score->is_number_integer()) {
                                Log::Warning("Game services: skipped a damaged score of \"" + id + "\"");
                                continue;
                            }
                            // A number too large for a signed 64-bit score is held at the maximum
                            // instead of turning negative: 9223372036854775808 is read as
                            // 9223372036854775807.
                            board.push_back({player->get<std::string>(), name->get<std::string>(),
                                             score->is_number_unsigned()
                                                 ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                       score->get<std::uint64_t>(), INT64_MAX))
                                                 : score->get<std::int64_t>()});
                        }
                    }
                }
                break;
            }
        }
    }
    // The service always has other players on its board.
    auto& allTime = boards_[kAllTime];
    // A board that holds just the local player counts as lacking others: the seeded players are
    // added beside that score, which is kept. Once they are stored, later loads find them and add
    // nothing.
    const bool hasOthers = std::any_of(allTime.begin(), allTime.end(),
                                       [this](const Entry& e) { return e.playerId != player_.id; });
    if (!hasOthers) {
        for (auto& e : SeedBoard()) allTime.push_back(std::move(e));
        Save();
    }
}

// Writes all boards anew each time. Without a file, or after Load has turned writing off, it does
// nothing and the scores stay in memory.
void LocalGameServices::Save() {
    if (!file_ || !writable_) return;
    Json boards = Json::object();
    for (auto& [id, board] : boards_) {
        Json list = Json::array();
        for (auto& e : board) list.push_back({{"player", e.playerId}, {"name", e.name}, {"score", e.score}});
        boards[id] = std::move(list);
    }
    const Json doc{{"version", kVersion}, {"leaderboards", std::move(boards)}};
    std::string error;
    // Display names may hold bytes that are not valid UTF-8; the replace handler substitutes them,
    // where the default one would throw. A failed write is logged and boards_ keeps the scores, so
    // the next Save tries them again.
    if (!TextFile::WriteAtomically(*file_, doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", error))
        Log::Error("Game services: cannot write \"" + file_->string() + "\": " + error);
}

}  // namespace Zorvik::Platform
