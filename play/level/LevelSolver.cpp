#include "play/level/LevelSolver.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>

namespace Emberlane {
namespace {

// A piece is one byte: kind index << 2 | ice layers; 0 is an empty slot.
using Piece = std::uint8_t;
constexpr int kSlots = 3;

Piece MakePiece(int kindIndex, int ice) { return static_cast<Piece>(kindIndex << 2 | ice); }
int KindOf(Piece p) { return p >> 2; }
int IceOf(Piece p) { return p & 3; }

struct GrillRules {
    GrillMachineType type = GrillMachineType::Match3;
    int lockKind = 0;  // kind index for a food lock
    std::vector<std::array<Piece, kSlots>> plates;  // sets 1..n
};

// Per grill, in the state string: three slots, plates taken, open flag, lock count.
constexpr std::size_t kStride = 6;

class Board {
public:
    Board(const std::vector<GrillRules>& rules, std::string& state, int& served)
        : rules_(rules), s_(state), served_(served) {}

    Piece& Slot(std::size_t g, int i) { return reinterpret_cast<Piece&>(s_[g * kStride + static_cast<std::size_t>(i)]); }
    std::uint8_t& Plate(std::size_t g) { return reinterpret_cast<std::uint8_t&>(s_[g * kStride + 3]); }
    bool Open(std::size_t g) const { return s_[g * kStride + 4] != 0; }
    void SetOpen(std::size_t g) { s_[g * kStride + 4] = 1; }
    char& Count(std::size_t g) { return s_[g * kStride + 5]; }

    bool Empty(std::size_t g) {
        for (int i = 0; i < kSlots; ++i)
            if (Slot(g, i)) return false;
        return true;
    }

    void CheckMatch(std::size_t g) {
        const auto type = rules_[g].type;
        if (type == GrillMachineType::None || type == GrillMachineType::Single) return;
        const Piece first = Slot(g, 0);
        for (int i = 0; i < kSlots; ++i)
            if (!Slot(g, i) || IceOf(Slot(g, i)) || KindOf(Slot(g, i)) != KindOf(first)) return;
        served_ += kSlots;
        Unlock(KindOf(first));
        for (int i = 0; i < kSlots; ++i) Slot(g, i) = 0;
        Thaw();
        NextDish(g);
    }

    void CheckEmpty(std::size_t g) {
        if (Empty(g)) NextDish(g);
    }

    void Canonical() {
        for (std::size_t g = 0; g < rules_.size(); ++g) {
            auto* slots = reinterpret_cast<Piece*>(&s_[g * kStride]);
            std::sort(slots, slots + kSlots);
        }
    }

private:
    void Unlock(int kind) {
        for (std::size_t g = 0; g < rules_.size(); ++g)
            if (rules_[g].type == GrillMachineType::FoodUnLock && rules_[g].lockKind == kind) SetOpen(g);
        for (std::size_t g = 0; g < rules_.size(); ++g)
            if (rules_[g].type == GrillMachineType::NumberUnlock && !Open(g)) {
                --Count(g);
                if (Count(g) <= 0) SetOpen(g);
            }
    }

    void Thaw() {
        std::vector<std::size_t> touched;
        for (std::size_t g = 0; g < rules_.size(); ++g) {
            bool any = false;
            for (int i = 0; i < kSlots; ++i)
                if (Slot(g, i) && IceOf(Slot(g, i))) {
                    Slot(g, i) = static_cast<Piece>(Slot(g, i) - 1);
                    any = true;
                }
            if (any) touched.push_back(g);
        }
        for (std::size_t g : touched) CheckMatch(g);
    }

    void NextDish(std::size_t g) {
        const auto& plates = rules_[g].plates;
        if (Plate(g) >= plates.size()) return;
        const auto& plate = plates[Plate(g)];
        ++Plate(g);
        for (int i = 0; i < kSlots; ++i)
            if (plate[static_cast<std::size_t>(i)]) Slot(g, i) = plate[static_cast<std::size_t>(i)];
        CheckMatch(g);
    }

    const std::vector<GrillRules>& rules_;
    std::string& s_;
    int& served_;
};

struct Search {
    const std::vector<GrillRules>& rules;
    const std::vector<int>& kinds;  // kind index -> meal id
    int goal = 0;
    std::size_t budget = 0;
    std::unordered_set<std::string> seen;
    std::vector<LevelSolver::Move> path;
    bool gaveUp = false;

    struct Next {
        std::string state;
        int served;
        int score;
        LevelSolver::Move move;
    };

    // The moves from a state that reach unseen states, most promising first.
    std::vector<Next> Expand(const std::string& state, int served) {
        std::vector<Next> nexts;
        std::string probe = state;
        const std::size_t n = rules.size();
        Board view(rules, probe, served);
        for (std::size_t a = 0; a < n; ++a) {
            if (!view.Open(a)) continue;
            for (int i = 0; i < kSlots; ++i) {
                const Piece p = view.Slot(a, i);
                if (!p || IceOf(p) || (i > 0 && view.Slot(a, i - 1) == p)) continue;
                for (std::size_t b = 0; b < n; ++b) {
                    if (b == a || !view.Open(b) || rules[b].type == GrillMachineType::None) continue;
                    int free = -1, same = 0;
                    for (int k = 0; k < kSlots; ++k) {
                        if (!view.Slot(b, k)) free = free < 0 ? k : free;
                        else if (KindOf(view.Slot(b, k)) == KindOf(p)) ++same;
                    }
                    if (free < 0) continue;
                    Next next{state, served, 0, {static_cast<int>(a), static_cast<int>(b), kinds[static_cast<std::size_t>(KindOf(p))]}};
                    Board board(rules, next.state, next.served);
                    board.Slot(a, i) = 0;
                    board.Slot(b, free) = p;
                    board.CheckMatch(b);
                    board.CheckEmpty(a);
                    board.Canonical();
                    if (seen.contains(next.state)) continue;
                    const bool single = rules[b].type == GrillMachineType::Single;
                    next.score = (next.served - served) * 100 + (single ? -5 : same * 10);
                    nexts.push_back(std::move(next));
                }
            }
        }
        std::stable_sort(nexts.begin(), nexts.end(), [](const Next& x, const Next& y) { return x.score > y.score; });
        return nexts;
    }

    // Depth first, on an explicit stack (deep boards would overflow the call stack).
    bool Run(const std::string& start, int served) {
        if (served >= goal) return true;
        struct Frame {
            std::vector<Next> nexts;
            std::size_t at = 0;
        };
        std::vector<Frame> stack;
        stack.push_back({Expand(start, served)});
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.at >= top.nexts.size()) {
                stack.pop_back();
                if (!stack.empty()) path.pop_back();  // the move that led into the frame
                continue;
            }
            Next& next = top.nexts[top.at++];
            if (!seen.insert(next.state).second) continue;
            path.push_back(next.move);
            if (next.served >= goal) return true;
            if (seen.size() >= budget) {
                gaveUp = true;
                return false;
            }
            auto children = Expand(next.state, next.served);
            stack.push_back({std::move(children)});
        }
        return false;
    }
};

}  // namespace

LevelSolver::Result LevelSolver::Solve(const LevelData& level) const {
    const LevelData copy = level.Clone();
    std::map<int, int> index;  // meal kind -> kind index from 1
    std::vector<int> kinds{0};
    auto code = [&](int id) -> Piece {
        if (id == 0) return 0;
        const int kind = MealId::Kind(id);
        auto [it, added] = index.emplace(kind, static_cast<int>(kinds.size()));
        if (added) kinds.push_back(kind);
        return MakePiece(it->second, MealId::IsFrozen(id) ? 3 : 0);
    };

    std::vector<GrillRules> rules;
    std::string state;
    int goal = 0;
    for (const auto& entry : copy.machineData) {
        if (entry->Type == GrillMachineType::None) continue;
        GrillRules grill;
        grill.type = entry->Type;
        std::array<Piece, kSlots> start{};
        for (std::size_t s = 0; s < entry->listSet.size(); ++s) {
            std::array<Piece, kSlots> set{};
            for (std::size_t k = 0; k < kSlots; ++k) {
                set[k] = code(entry->listSet[s].meals[k]);
                goal += set[k] ? 1 : 0;
            }
            if (s == 0) start = set;
            else grill.plates.push_back(set);
        }
        if (grill.type == GrillMachineType::FoodUnLock) grill.lockKind = KindOf(code(entry->LockMech > 0 ? entry->LockMech : 0));
        const bool open = grill.type == GrillMachineType::Match3 || grill.type == GrillMachineType::Single;
        const int lock = std::clamp(entry->LockMech, -100, 100);
        state.append(reinterpret_cast<const char*>(start.data()), kSlots);
        state += '\0';
        state += static_cast<char>(open ? 1 : 0);
        state += static_cast<char>(grill.type == GrillMachineType::NumberUnlock ? lock : 0);
        rules.push_back(std::move(grill));
    }
    Result result;
    if (kinds.size() > 63) return result;  // more kinds than a piece byte holds

    int served = 0;
    Board(rules, state, served).Canonical();
    Search search{rules, kinds, goal, budget_, {}, {}, false};
    search.seen.insert(state);
    result.solved = search.Run(state, served);
    result.gaveUp = !result.solved && search.gaveUp;
    result.states = search.seen.size();
    if (result.solved) result.moves = std::move(search.path);
    return result;
}

}  // namespace Emberlane
