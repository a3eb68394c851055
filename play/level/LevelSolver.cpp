/*
 * Decides whether a level can be won by searching its moves depth first. Solve turns the level
 * into fixed rules per grill plus a compact state string, Search walks the states reachable from
 * it, and Board applies the game's reactions to one state in place. States are sorted into one
 * canonical form and remembered, so no state is expanded twice. Steps and estimated bytes are
 * charged against a budget; running out gives an undecided result, while running out of moves
 * means the level cannot be won.
 */
#include "play/level/LevelSolver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <utility>

namespace Emberlane {
namespace {

// A piece is one byte: kind index << 2 | ice layers; 0 is an empty slot.
using Piece = std::uint8_t;
constexpr int kSlots = 3;
constexpr std::size_t kMaxKinds = 63;       // kind indexes 1..63 beside the two ice bits
constexpr std::size_t kMaxPlates = 0xFFFF;  // plates taken are counted in two bytes
constexpr std::size_t kMaxGrills = 0x10000;  // grill numbers of a move are two bytes

// Kind index 5 with 3 layers gives 5 * 4 + 3 = 23. The largest, index 63 with 3 layers, is 255 and
// just fits the byte.
Piece MakePiece(int kindIndex, int ice) { return static_cast<Piece>(kindIndex << 2 | ice); }
int KindOf(Piece p) { return p >> 2; }
int IceOf(Piece p) { return p & 3; }

// The part of a grill that does not change during the search; what changes is in the state string.
struct GrillRules {
    GrillMachineType type = GrillMachineType::Match3;
    int lockKind = 0;    // kind index for a food lock
    int lockDishes = 0;  // dishes for a number lock
    std::vector<std::array<Piece, kSlots>> plates;  // sets 1..n
};

// Per grill, in the state string: three slots, plates taken (two bytes, low
// first), open flag. A number lock's count follows from the dishes served.
constexpr std::size_t kStride = 6;

// A view that edits the caller's state string and served count directly, so both must outlive it.
class Board {
public:
    Board(const std::vector<GrillRules>& rules, std::string& state, int& served)
        : rules_(rules), s_(state), served_(served) {}

    // Slot 1 of grill 2 is byte 2 * 6 + 1 = 13.
    Piece& Slot(std::size_t g, int i) { return reinterpret_cast<Piece&>(s_[g * kStride + static_cast<std::size_t>(i)]); }
    bool Open(std::size_t g) const { return s_[g * kStride + 5] != 0; }

    bool Empty(std::size_t g) {
        for (int i = 0; i < kSlots; ++i)
            if (Slot(g, i)) return false;
        return true;
    }

    // Serves a grill holding three thawed pieces of one kind, then runs what follows from it. Thaw
    // and NextDish call back into this method, so one move can set off a chain; it ends because
    // each match uses up three pieces and each refill a plate.
    void CheckMatch(std::size_t g) {
        const auto type = rules_[g].type;
        if (type == GrillMachineType::None || type == GrillMachineType::Single) return;
        const Piece first = Slot(g, 0);
        for (int i = 0; i < kSlots; ++i)
            if (!Slot(g, i) || IceOf(Slot(g, i)) || KindOf(Slot(g, i)) != KindOf(first)) return;
        // Counted before Unlock, which works out the number of dishes from it.
        served_ += kSlots;
        Unlock(KindOf(first));
        // Emptied before Thaw and NextDish, so that a nested check cannot serve the same pieces
        // again and the new plate finds free slots.
        for (int i = 0; i < kSlots; ++i) Slot(g, i) = 0;
        // Comes before the refill, so ice on the plate about to arrive loses no layer to this
        // dish.
        Thaw();
        NextDish(g);
    }

    // Covers a grill whose last piece was moved away, which brings its next plate without a dish
    // being served.
    void CheckEmpty(std::size_t g) {
        if (Empty(g)) NextDish(g);
    }

    // Sorts each grill's slots, so 8, 0, 4 and 4, 8, 0 both become 0, 4, 8 and count as one state.
    // Push also relies on equal pieces being neighbours.
    void Canonical() {
        for (std::size_t g = 0; g < rules_.size(); ++g) {
            auto* slots = reinterpret_cast<Piece*>(&s_[g * kStride]);
            std::sort(slots, slots + kSlots);
        }
    }

private:
    std::size_t PlatesTaken(std::size_t g) const {
        // 300 is stored as 44 and 1 and read back as 44 + 256. The unsigned casts keep a byte
        // above 127 from turning negative.
        return static_cast<std::size_t>(static_cast<unsigned char>(s_[g * kStride + 3])) |
               static_cast<std::size_t>(static_cast<unsigned char>(s_[g * kStride + 4])) << 8;
    }
    void SetPlatesTaken(std::size_t g, std::size_t n) {
        s_[g * kStride + 3] = static_cast<char>(n & 0xFF);
        s_[g * kStride + 4] = static_cast<char>(n >> 8 & 0xFF);
    }
    void SetOpen(std::size_t g) { s_[g * kStride + 5] = 1; }

    // A number lock opens on the dish that reaches its count (the first dish
    // for a count of 0 or less).
    void Unlock(int kind) {
        // Served kinds have indexes from 1, so a lock kind of 0 matches no dish.
        for (std::size_t g = 0; g < rules_.size(); ++g)
            if (rules_[g].type == GrillMachineType::FoodUnLock && rules_[g].lockKind == kind) SetOpen(g);
        // Pieces are served in threes, so 9 pieces are 3 dishes.
        const int dishes = served_ / kSlots;
        for (std::size_t g = 0; g < rules_.size(); ++g)
            if (rules_[g].type == GrillMachineType::NumberUnlock && !Open(g) &&
                dishes >= std::max(rules_[g].lockDishes, 1))
                SetOpen(g);
    }

    void Thaw() {
        // All grills lose their layer first and are checked afterwards; checking inside the loop
        // could start a nested thaw while some grills still waited for this one.
        std::vector<std::size_t> touched;
        for (std::size_t g = 0; g < rules_.size(); ++g) {
            bool any = false;
            for (int i = 0; i < kSlots; ++i)
                if (Slot(g, i) && IceOf(Slot(g, i))) {
                    // The ice is in the low bits and at least 1 here, so the kind is untouched: 23
                    // becomes 22. Locked grills thaw as well.
                    Slot(g, i) = static_cast<Piece>(Slot(g, i) - 1);
                    any = true;
                }
            if (any) touched.push_back(g);
        }
        for (std::size_t g : touched) CheckMatch(g);
    }

    // Takes at most one plate itself; after the last plate the grill stays as it is.
    void NextDish(std::size_t g) {
        const auto& plates = rules_[g].plates;
        const std::size_t taken = PlatesTaken(g);
        if (taken >= plates.size()) return;
        SetPlatesTaken(g, taken + 1);
        const auto& plate = plates[taken];
        for (int i = 0; i < kSlots; ++i)
            if (plate[static_cast<std::size_t>(i)]) Slot(g, i) = plate[static_cast<std::size_t>(i)];
        // A plate of three alike is served at once and brings the next plate in turn.
        CheckMatch(g);
    }

    const std::vector<GrillRules>& rules_;
    std::string& s_;
    int& served_;
};

// Depth first on an explicit stack (deep boards would overflow the call
// stack). A frame keeps its state once and its next moves as slot numbers;
// the state after a move is built again when the move is taken.
class Search {
public:
    Search(const std::vector<GrillRules>& rules, const std::vector<int>& kinds, int goal, LevelSolver::Budget budget)
        : rules_(rules), kinds_(kinds), goal_(goal), budget_(budget) {}

    // On true, path holds the winning moves. On false, gaveUp tells a spent budget from a search
    // that tried every reachable state.
    bool Run(std::string start, int served) {
        // A level without pieces is won with no moves.
        if (served >= goal_) return true;
        if (!See(start) || !Push(std::move(start), served)) return false;
        while (!stack_.empty()) {
            Frame& top = stack_.back();
            if (top.at >= top.nexts.size()) {
                Pop();
                // The first frame was reached by no move, so path is one shorter than the stack
                // and has nothing to drop for it.
                if (!stack_.empty()) path.pop_back();  // the move that led into the frame
                continue;
            }
            // The move, state and count are copied out because Push may grow the stack and leave
            // top dangling.
            const Candidate next = top.nexts[top.at++];
            std::string state = top.state;
            int got = top.served;
            // Built before Apply, which empties and reorders the slots the piece is read from. The
            // kind index is turned back into the meal kind here.
            const LevelSolver::Move move{static_cast<int>(next.from), static_cast<int>(next.to),
                                         kinds_[static_cast<std::size_t>(KindOf(static_cast<Piece>(
                                             state[next.from * kStride + next.slot])))]};
            if (!Spend()) return false;
            Apply(state, got, next);
            // Push left out states seen by then, but an earlier sibling's branch may have reached
            // this one since.
            if (seen_.contains(state)) continue;
            if (!See(state)) return false;
            path.push_back(move);
            if (got >= goal_) return true;
            if (!Push(std::move(state), got)) return false;
        }
        return false;
    }

    std::vector<LevelSolver::Move> path;
    bool gaveUp = false;
    std::size_t States() const { return seen_.size(); }
    std::size_t Steps() const { return steps_; }
    std::size_t PeakBytes() const { return peak_; }

private:
    struct Candidate {
        std::uint16_t from = 0;
        std::uint16_t to = 0;
        std::uint8_t slot = 0;
    };
    struct Frame {
        std::string state;
        int served = 0;
        std::vector<Candidate> nexts;
        std::size_t at = 0;
    };
    // What the containers spend beyond the state bytes: a set node with its
    // string, hash and bucket; a frame with its string, list and path move.
    static constexpr std::size_t kSeenOverhead = 96;
    // A rough allowance, so the byte budget limits an estimate and not measured memory.
    static constexpr std::size_t kFrameOverhead = 128;

    // Moves the piece in `c.slot` of grill `c.from` to the first free slot of
    // grill `c.to`, then lets the board react. A piece put back on its own
    // grill moves nothing: the grill's dish check runs, as the game's does
    // when a piece lands back in its slot.
    void Apply(std::string& state, int& served, const Candidate& c) const {
        Board board(rules_, state, served);
        if (c.from == c.to) {
            board.CheckMatch(c.from);
            board.Canonical();
            return;
        }
        const Piece p = board.Slot(c.from, static_cast<int>(c.slot));
        // Has no bound of its own: the target must have a free slot, which Push makes sure of
        // before it offers a move.
        int free = 0;
        while (board.Slot(c.to, free)) ++free;
        board.Slot(c.from, static_cast<int>(c.slot)) = 0;
        board.Slot(c.to, free) = p;
        // The target is checked before the emptied source takes its next plate, so a dish served
        // by this move does not thaw that plate.
        board.CheckMatch(c.to);
        board.CheckEmpty(c.from);
        board.Canonical();
    }

    bool Spend() {
        // A step is one Apply, whether it tries out a move in Push or takes it in Run, so a move
        // that is taken costs two.
        if (steps_ >= budget_.steps) return GiveUp();
        ++steps_;
        return true;
    }
    bool Charge(std::size_t bytes) {
        if (bytes_ + bytes > budget_.bytes) return GiveUp();
        bytes_ += bytes;
        peak_ = std::max(peak_, bytes_);
        return true;
    }
    bool GiveUp() {
        gaveUp = true;
        return false;
    }
    // These bytes are never given back, unlike those of a frame, since a seen state is kept until
    // the search ends.
    bool See(const std::string& state) {
        if (!Charge(state.size() + kSeenOverhead)) return false;
        seen_.insert(state);
        return true;
    }

    // Expands a state: its moves to unseen states, most promising first.
    bool Push(std::string state, int served) {
        std::vector<std::pair<int, Candidate>> scored;
        // Board needs a string it may write to, so the reads go through a copy and state stays
        // intact for the moves below.
        std::string probe = state;
        int unused = served;
        Board view(rules_, probe, unused);
        const std::size_t n = rules_.size();
        for (std::size_t a = 0; a < n; ++a) {
            if (!view.Open(a)) continue;
            // Three of a kind that no dish check has seen (a grill that starts
            // full, a lock opening on a full grill): picking one up and putting
            // it back serves them.
            const Piece first = view.Slot(a, 0);
            // Comparing whole bytes is enough once the first piece is known to be free of ice. On
            // a Single grill the check changes nothing, so the result is the state itself, already
            // seen, and no move is added.
            if (first && !IceOf(first) && view.Slot(a, 1) == first && view.Slot(a, 2) == first) {
                if (!Spend()) return false;
                const Candidate c{static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(a), 0};
                std::string next = state;
                int got = served;
                Apply(next, got, c);
                if (!seen_.contains(next)) scored.emplace_back((got - served) * 100, c);
            }
            for (int i = 0; i < kSlots; ++i) {
                const Piece p = view.Slot(a, i);
                // Of equal neighbours only the first is tried, as moving the other gives the same
                // state: with 0, 4, 4 only slot 1 is picked.
                if (!p || IceOf(p) || (i > 0 && view.Slot(a, i - 1) == p)) continue;
                for (std::size_t b = 0; b < n; ++b) {
                    if (b == a || !view.Open(b) || rules_[b].type == GrillMachineType::None) continue;
                    // Pieces of the same kind count towards the score even while frozen.
                    int free = -1, same = 0;
                    for (int k = 0; k < kSlots; ++k) {
                        if (!view.Slot(b, k)) free = free < 0 ? k : free;
                        else if (KindOf(view.Slot(b, k)) == KindOf(p)) ++same;
                    }
                    if (free < 0) continue;
                    if (!Spend()) return false;
                    const Candidate c{static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b),
                                      static_cast<std::uint8_t>(i)};
                    std::string next = state;
                    int got = served;
                    Apply(next, got, c);
                    if (seen_.contains(next)) continue;
                    const bool single = rules_[b].type == GrillMachineType::Single;
                    // Serving three pieces next to two of their kind scores 300 + 20 = 320,
                    // joining one of the kind 10, an empty grill 0 and a Single grill -5, so
                    // parking a piece there comes late.
                    scored.emplace_back((got - served) * 100 + (single ? -5 : same * 10), c);
                }
            }
        }
        // Stable, so equal scores keep grill order and the same level gives the same solution each
        // time.
        std::stable_sort(scored.begin(), scored.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
        std::vector<Candidate> nexts;
        nexts.reserve(scored.size());
        for (const auto& [score, c] : scored) nexts.push_back(c);
        if (!Charge(FrameBytes(state.size(), nexts.size()))) return false;
        stack_.push_back({std::move(state), served, std::move(nexts), 0});
        return true;
    }

    void Pop() {
        // Neither the state nor the move list changes size while on the stack, so this gives back
        // exactly what Push charged.
        bytes_ -= FrameBytes(stack_.back().state.size(), stack_.back().nexts.size());
        stack_.pop_back();
    }

    static std::size_t FrameBytes(std::size_t stateSize, std::size_t moves) {
        return stateSize + kFrameOverhead + sizeof(LevelSolver::Move) + moves * sizeof(Candidate);
    }

    const std::vector<GrillRules>& rules_;
    const std::vector<int>& kinds_;
    const int goal_;
    const LevelSolver::Budget budget_;
    std::unordered_set<std::string> seen_;
    std::vector<Frame> stack_;
    std::size_t steps_ = 0;
    std::size_t bytes_ = 0;
    std::size_t peak_ = 0;
};

}  // namespace

std::string LevelSolver::Result::Verdict() const {
    // Solved is tested first; "cannot be won" is left for a search that ended without giving up.
    if (solved) return "winnable";
    return gaveUp ? "undecided: " + undecided : "cannot be won";
}

LevelSolver::Result LevelSolver::Solve(const LevelData& level) const {
    // Clone drops the null entries, so the loop below can use each entry unchecked.
    const LevelData copy = level.Clone();
    std::map<int, int> index;  // meal kind -> kind index from 1
    // Index 0 is taken up front so that real kinds start at 1 and no piece gets the byte of an
    // empty slot.
    std::vector<int> kinds{0};
    auto code = [&](int id) -> Piece {
        if (id == 0) return 0;
        const int kind = MealId::Kind(id);
        auto [it, added] = index.emplace(kind, static_cast<int>(kinds.size()));
        if (added) kinds.push_back(kind);
        // A frozen piece starts with 3 layers and needs three dishes served before it can move.
        return MakePiece(it->second, MealId::IsFrozen(id) ? 3 : 0);
    };

    Result result;
    std::vector<GrillRules> rules;
    std::string state;
    int goal = 0;
    for (const auto& entry : copy.machineData) {
        // None entries get no grill, so the grill numbers in the moves count only the other
        // entries.
        if (entry->Type == GrillMachineType::None) continue;
        if (rules.size() == kMaxGrills) {
            result.gaveUp = true;
            result.undecided = "more than " + std::to_string(kMaxGrills) + " grills";
            return result;
        }
        // The first set lies on the grill from the start, so one set more than the plate limit
        // still fits the counter.
        if (entry->listSet.size() > kMaxPlates + 1) {
            result.gaveUp = true;
            result.undecided = "a machine with more than " + std::to_string(kMaxPlates) + " plates";
            return result;
        }
        for (const MealData& set : entry->listSet)
            for (const int id : set.meals)
                if (id != 0 && !MealId::IsValid(id)) {
                    result.gaveUp = true;
                    result.undecided = "meal id " + std::to_string(id) + " has no meaning";
                    return result;
                }
        GrillRules grill;
        grill.type = entry->Type;
        std::array<Piece, kSlots> start{};
        for (std::size_t s = 0; s < entry->listSet.size(); ++s) {
            std::array<Piece, kSlots> set{};
            for (std::size_t k = 0; k < kSlots; ++k) {
                set[k] = code(entry->listSet[s].meals[k]);
                // Counts pieces, not dishes, to compare directly with the served count.
                goal += set[k] ? 1 : 0;
            }
            if (s == 0) start = set;
            else grill.plates.push_back(set);
        }
        // A lock on a food that no grill holds still takes a kind index and counts towards the
        // kind limit. A lock of 0 or less becomes kind 0.
        if (grill.type == GrillMachineType::FoodUnLock) grill.lockKind = KindOf(code(entry->LockMech > 0 ? entry->LockMech : 0));
        if (grill.type == GrillMachineType::NumberUnlock) grill.lockDishes = entry->LockMech;
        // The other types start closed, and Unlock opens only food and number locks, so a WatchAds
        // grill stays shut throughout the search.
        const bool open = grill.type == GrillMachineType::Match3 || grill.type == GrillMachineType::Single;
        // The order of these appends must match kStride: three slots, two bytes for plates taken,
        // then the open flag.
        state.append(reinterpret_cast<const char*>(start.data()), kSlots);
        state.append(2, '\0');
        state += static_cast<char>(open ? 1 : 0);
        rules.push_back(std::move(grill));
    }
    // Checked after the loop, when all kinds are known; indexes past 63 do not fit a piece, but
    // such a state is dropped here before any search.
    if (kinds.size() - 1 > kMaxKinds) {
        result.gaveUp = true;
        result.undecided = "more than " + std::to_string(kMaxKinds) + " meal kinds";
        return result;
    }

    int served = 0;
    // The start must be canonical too, or the skipping of equal neighbours and the seen states
    // would not hold. No dish check runs, so a grill that starts full waits for a move.
    Board(rules, state, served).Canonical();
    Search search(rules, kinds, goal, budget_);
    result.solved = search.Run(std::move(state), served);
    result.gaveUp = !result.solved && search.gaveUp;
    if (result.gaveUp)
        result.undecided = "no win found within the solver's budget of " + std::to_string(budget_.steps) +
                           " steps and " + std::to_string(budget_.bytes >> 20) + " MB";
    // The counts are filled in for each search, won or not, while the moves are handed over only
    // for a win.
    result.states = search.States();
    result.steps = search.Steps();
    result.peakBytes = search.PeakBytes();
    if (result.solved) result.moves = std::move(search.path);
    return result;
}

}  // namespace Emberlane
