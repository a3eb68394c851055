/*
 * Builds a leaderboard screen in code on a canvas of its own and removes it again on "Done". Open
 * creates the root object, adds the canvas and the component, and then has Build lay out the
 * heading, the score rows and the button from top to bottom. The rows are filled once from the
 * list passed in, which must already be in rank order, so later score changes do not show. Close
 * destroys the root object and with it everything Build made.
 */
#include "platform/gameservices/LeaderboardOverlay.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiBuild.h"

namespace Zorvik::Platform {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;
using UiBuild::Rounded;

namespace {

constexpr Color kSheet = Color::Hex(0x1B2230);
constexpr Color kRow = Color::Hex(0x263042);
constexpr Color kMine = Color::Hex(0x2F6FDB);
constexpr Color kText = Color::Hex(0xE8EEF7);
constexpr Color kDim = Color::Hex(0x93A1B8);
constexpr Color kGold = Color::Hex(0xF5C542);
constexpr float kRowHeight = 96;
// Distance from one row's position to the next: 12 more than the row height, which leaves the gap
// between rows.
constexpr float kRowPitch = 108;

// `y` is the offset from the sheet's top edge, negative going down. `mine` picks the highlighted
// fill for the local player's row.
void ScoreRow(Engine& e, GameObject& parent, const LeaderboardScore& s, float y, bool mine) {
    auto& row = Child(e, "Row", parent);
    RectTransform::Ensure(row).Place({0.5f, 1}, {920, kRowHeight}, {0, y});
    Fill(row, Rounded("gs.row", {920, kRowHeight}, 20), mine ? kMine : kRow);
    auto& rank = Child(e, "Rank", row);
    RectTransform::Ensure(rank).Place({0, 0.5f}, {140, kRowHeight}, {50, 0});
    Label(rank, std::to_string(s.rank), 46, s.rank <= 3 ? kGold : kText, true);
    auto& name = Child(e, "Name", row);
    RectTransform::Ensure(name).Place({0, 0.5f}, {420, kRowHeight}, {210, 0});
    Label(name, s.displayName, 44, kText, mine).SetAlignment({HorizontalAlign::Left, VerticalAlign::Middle});
    auto& score = Child(e, "Score", row);
    RectTransform::Ensure(score).Place({1, 0.5f}, {260, kRowHeight}, {-160, 0});
    Label(score, std::to_string(s.value), 44, kText, true).SetAlignment({HorizontalAlign::Right, VerticalAlign::Middle});
}

}  // namespace

LeaderboardOverlay& LeaderboardOverlay::Open(Engine& engine, const std::string& title,
                                             const std::vector<LeaderboardScore>& ranked,
                                             const std::string& localPlayerId) {
    auto& root = engine.CreateObject("LeaderboardOverlay");
    // Keeps the overlay across a scene load, so it stays until it is closed.
    engine.DontDestroyOnLoad(root);
    root.AddComponent<Canvas>().SetSortingOrder(kSortingOrder);
    auto& overlay = root.AddComponent<LeaderboardOverlay>();
    // Build reaches the engine and the root object through the component, so it can run only after
    // the component has been added.
    overlay.Build(title, ranked, localPlayerId);
    return overlay;
}

void LeaderboardOverlay::Build(const std::string& title, const std::vector<LeaderboardScore>& ranked,
                               const std::string& localPlayerId) {
    Engine& e = engine();
    auto& sheet = Child(e, "Sheet", gameObject());
    RectTransform::Ensure(sheet).Stretch();
    Fill(sheet, nullptr, kSheet, true);  // takes the rays meant for the game

    auto& heading = Child(e, "Title", sheet);
    RectTransform::Ensure(heading).Place({0.5f, 1}, {920, 90}, {0, -110});
    Label(heading, "Leaderboards", 40, kDim, false);
    auto& board = Child(e, "Board", sheet);
    RectTransform::Ensure(board).Place({0.5f, 1}, {920, 100}, {0, -190});
    Label(board, title, 72, kText, true);

    // A list shorter than kShownScores shows all its rows. With ten rows y runs from -300 to -1272
    // and leaves the loop at -1380, the place of the next free row.
    const int shown = std::min<int>(kShownScores, static_cast<int>(ranked.size()));
    float y = -300;
    for (int i = 0; i < shown; ++i, y -= kRowPitch)
        ScoreRow(e, sheet, ranked[static_cast<std::size_t>(i)], y,
                 ranked[static_cast<std::size_t>(i)].playerId == localPlayerId);
    // Searches the whole list, not just the rows shown, to learn whether the player's row is
    // already on the screen.
    auto mine = std::find_if(ranked.begin(), ranked.end(),
                             [&](const LeaderboardScore& s) { return s.playerId == localPlayerId; });
    // Index 10 or later, with ten rows shown, means the player's row was not drawn above. It is
    // then added below a separator: after ten rows the separator sits at -1390 and the row at
    // -1460. A player without a score gets neither.
    if (mine != ranked.end() && mine - ranked.begin() >= shown) {
        auto& gap = Child(e, "More", sheet);
        RectTransform::Ensure(gap).Place({0.5f, 1}, {920, 60}, {0, y - 10});
        Label(gap, "\xE2\x8B\xAE", 48, kDim, true);
        ScoreRow(e, sheet, *mine, y - 80, true);
    }

    auto& done = Child(e, "Done", sheet);
    RectTransform::Ensure(done).Place({0.5f, 0}, {400, 120}, {0, 110});
    Fill(done, Rounded("gs.done", {400, 120}, 60), kMine, true);
    auto& caption = Child(e, "Text", done);
    RectTransform::Ensure(caption).Stretch();
    Label(caption, "Done", 50, Color::White(), true);
    // The listener captures `this`, so its subscription is tied to the overlay and does not
    // outlive it.
    done.AddComponent<Button>().OnClick().AddListener([this] { Close(); }).AddTo(*this);
}

void LeaderboardOverlay::Close() {
    // A second call before the object is gone must not ask for its destruction again.
    if (closed_) return;
    closed_ = true;
    engine().Destroy(gameObject());
}

}  // namespace Zorvik::Platform
