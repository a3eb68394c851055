/*
 * Builds the ranking screen and its list row in code and registers both as templates, which Open
 * and the list refer to by name. BuildRow makes the common parts of a list row and of the player's
 * own entry, and its callers hand those parts to the component that fills them. The screen builder
 * sets up the own entry hidden, with the list at its taller size; showing the entry later resizes
 * the list through RankingListRows.
 */
#include "lobby/ranking/RankingScreen.h"

#include "lobby/ranking/LeaderboardList.h"
#include "lobby/ranking/MyRankItem.h"
#include "lobby/ranking/MyRankUI.h"
#include "lobby/ranking/RankItem.h"
#include "lobby/ranking/RankingListRows.h"
#include "lobby/ranking/RankingLook.h"
#include "lobby/ranking/RankingUI.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiBuild.h"

namespace Emberlane {

using namespace Zorvik::Platform;
using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;
using UiBuild::Rounded;
using L = RankingLook;

namespace {

// With eight rows the list ends at 290 + 1118 = 1408 units from the panel's top, 152 above its
// bottom edge. With seven it ends at 1270, above the own entry and its caption.
constexpr Vec2 kPanel{980, 1560};
// Whole rows at rest, down to the own entry's caption, or near the panel's
// bottom while there is no own entry (RankingListRows): the list is as tall
// as its rows, and with its padding as wide as the rows' spacing no sliver
// of the next row shows at either end.
constexpr float kListPadding = L::kRowSpacing;
// Leaves 40 units more than a row's width, so the well shows beside the rows.
constexpr float kListWidth = 900;
constexpr float kListTop = -290;  // from the panel's top edge
constexpr float kRowWidth = 860;
// One row and its gap: the most a row can reach past the list's edge.
constexpr float kCoverHeight = L::kRowHeight + L::kRowSpacing;

// Plain pointers into a row just built; the callers turn the ones they keep into handles.
struct RowParts {
    TextLabel* rank;
    TextLabel* name;
    TextLabel* score;
    Image* badge;
};

// A rank badge, a name and a score in a rounded row of `width`.
RowParts BuildRow(Engine& e, GameObject& row, float width, Color color) {
    Fill(row, Rounded("rank.row", {width, L::kRowHeight}, 30), color);
    auto& badge = Child(e, "Badge", row);
    RectTransform::Ensure(badge).Place({0, 0.5f}, {96, 96}, {74, 0});
    // Rank 0 gives the default colour until RankItem sets the real one; the own entry overrides it
    // in BuildScreen.
    auto& badgeImage = Fill(badge, Rounded("rank.badge", {96, 96}, 48), L::BadgeColor(0));
    auto& rank = Child(e, "Rank", badge);
    RectTransform::Ensure(rank).Stretch();
    auto& rankText = Label(rank, "", 44, Color::White(), true);
    auto& name = Child(e, "Name", row);
    // The 516 is what the name must leave free: 196 before it, 190 for the score, 120 to the
    // score's right, and a gap of 10. A row 860 wide gives the name 344 units.
    RectTransform::Ensure(name).Place({0, 0.5f}, {width - 516, L::kRowHeight}, {196, 0});
    auto& nameText = Label(name, "", 42, L::kInk, true);
    nameText.SetAlignment({HorizontalAlign::Left, VerticalAlign::Middle});
    // Long names are shortened here, since the score starts just 10 units further on.
    nameText.SetOverflow(TextOverflow::Ellipsis);
    auto& score = Child(e, "Score", row);
    RectTransform::Ensure(score).Place({1, 0.5f}, {190, L::kRowHeight}, {-120, 0});
    auto& scoreText = Label(score, "", 46, L::kScore, true);
    scoreText.SetAlignment({HorizontalAlign::Right, VerticalAlign::Middle});
    auto& trophy = Child(e, "Trophy", row);
    RectTransform::Ensure(trophy).Place({1, 0.5f}, {56, 56}, {-50, 0});
    Fill(trophy, Sprite::Glyph("rank.trophy", "\xF0\x9F\x8F\x86", {56, 56}), Color::White());
    return {&rankText, &nameText, &scoreText, &badgeImage};
}

// The row's labels start empty; RankItem::UpdateView fills them through the handles set here.
void BuildRankItem(Engine& e, GameObject& root) {
    RectTransform::Ensure(root);
    auto parts = BuildRow(e, root, kRowWidth, L::kRow);
    auto& item = root.AddComponent<RankItem>();
    item.rankTxt = Handle<TextLabel>(parts.rank);
    item.nameTxt = Handle<TextLabel>(parts.name);
    item.scoreTxt = Handle<TextLabel>(parts.score);
    item.badge = Handle<Image>(parts.badge);
}

// Panel-coloured strips over the list's top and bottom edges: rows are
// not clipped, so these hide the parts that scroll out of the view.
// `top` is the strip's top edge, from the panel's top.
RectTransform& Cover(Engine& e, GameObject& panel, const char* name, float top) {
    auto& cover = Child(e, name, panel);
    auto& rect = RectTransform::Ensure(cover);
    rect.Place({0.5f, 1}, {kListWidth + 20, kCoverHeight}, {0, top});
    Fill(cover, nullptr, L::kPanel);
    return rect;
}

void BuildScreen(Engine& e, GameObject& root) {
    root.AddComponent<Canvas>().SetSortingOrder(RankingScreen::kSortingOrder);
    auto& dim = Child(e, "Dim", root);
    RectTransform::Ensure(dim).Stretch();
    Fill(dim, nullptr, Color(0.1f, 0.05f, 0.15f, 0.6f), true);

    auto& panel = Child(e, "Panel", root);
    RectTransform::Ensure(panel).Place({0.5f, 0.5f}, kPanel, {0, -20});
    Fill(panel, Rounded("rank.panel", kPanel, 64), L::kPanel, true);

    auto& list = Child(e, "LeaderboardList", panel);
    auto& listRect = RectTransform::Ensure(list);
    // The height of 0 stands only until Fit runs below, which also gives the well its rounded
    // sprite.
    listRect.Place({0.5f, 1}, {kListWidth, 0}, {0, kListTop});  // its height: RankingListRows
    auto& well = Fill(list, nullptr, L::kWell, true);  // takes the drags
    auto& scroll = list.AddComponent<ScrollList>();
    // Must equal the height BuildRow gives its rows, which is why both take the same constant.
    scroll.rowHeight = L::kRowHeight;
    scroll.spacing = L::kRowSpacing;
    scroll.padding = kListPadding;
    list.AddComponent<LeaderboardList>().rowTemplate = RankingScreen::kRowTemplate;
    // The strip's top edge is at -290 + 138 = -152, so its bottom edge meets the list's top. The
    // header's text lies within this strip and is added after it.
    Cover(e, panel, "TopCover", kListTop + kCoverHeight);
    // Starts at the list's top for now; Fit moves it to the list's bottom edge, at -1408 for eight
    // rows.
    auto& bottomCover = Cover(e, panel, "BottomCover", kListTop);

    auto& ribbon = Child(e, "Ribbon", panel);
    RectTransform::Ensure(ribbon).Place({0.5f, 1}, {640, 150}, {0, 60});
    Fill(ribbon, Rounded("rank.ribbon", {640, 150}, 40), L::kRibbon);
    auto& title = Child(e, "Title", ribbon);
    RectTransform::Ensure(title).Stretch();
    Label(title, "Ranking", 78, Color::White(), true);

    auto& header = Child(e, "Header", panel);
    RectTransform::Ensure(header).Place({0.5f, 1}, {kListWidth, 60}, {0, -170});
    Label(header, "All-time top players", 40, Color(L::kInk.r, L::kInk.g, L::kInk.b, 0.7f), false);

    auto& mine = Child(e, "MyRank", panel);
    RectTransform::Ensure(mine).Place({0.5f, 0}, {kRowWidth + 20, L::kRowHeight}, {0, 56});
    auto parts = BuildRow(e, mine, kRowWidth + 20, L::kMine);
    mine.AddComponent<MyRankUI>();
    auto& myRank = mine.AddComponent<MyRankItem>();
    myRank.rankTxt = Handle<TextLabel>(parts.rank);
    myRank.nameTxt = Handle<TextLabel>(parts.name);
    myRank.scoreTxt = Handle<TextLabel>(parts.score);
    // MyRankItem does not touch the badge colour, so the own entry keeps this one at every rank,
    // the top three included.
    parts.badge->SetColor(L::kRibbon);
    // A child of the entry, so the caption hides and shows with it.
    auto& caption = Child(e, "Caption", mine);
    RectTransform::Ensure(caption).Place({0.5f, 1}, {kRowWidth, 50}, {0, 58});
    Label(caption, "Your rank", 34, L::kInk, true);
    auto& rows = mine.AddComponent<RankingListRows>();
    // These handles must be set before Fit is called below: without a list it returns at once, and
    // the height would stay 0.
    rows.list = Handle<RectTransform>(listRect);
    rows.well = Handle<Image>(well);
    rows.bottomCover = Handle<RectTransform>(bottomCover);
    mine.SetActive(false);
    // Sizes the list for eight rows whether or not hiding the entry has already done so through
    // OnDisable.
    rows.Fit(rows.rowsWithout);

    auto& ui = root.AddComponent<RankingUI>();
    // ShowMyScore reaches the hidden entry through this handle and does nothing while it is unset.
    ui.myRankItem = Handle<MyRankItem>(myRank);

    auto& close = Child(e, "CloseButton", panel);
    RectTransform::Ensure(close).Place({1, 1}, {120, 120}, {-30, -30});
    Fill(close, Rounded("rank.close", {120, 120}, 60), Color::Hex(0xE5484D), true);
    auto& x = Child(e, "X", close);
    RectTransform::Ensure(x).Stretch();
    Label(x, "\xC3\x97", 80, Color::White(), true);
    // The listener keeps a handle and checks it, so a click after the screen is gone destroys
    // nothing.
    Handle<GameObject> screen(root);
    close.AddComponent<Button>()
        .OnClick()
        .AddListener([&e, screen] {
            if (auto* go = screen.Get()) e.Destroy(*go);
        })
        .AddTo(ui);
}

}  // namespace

void RankingScreen::Register(Engine& engine) {
    // Both builders capture the engine by reference and run at instantiation, so the engine must
    // outlive these registrations.
    engine.Templates().Register(kRowTemplate, [&engine](GameObject& root) { BuildRankItem(engine, root); });
    engine.Templates().Register(kTemplate, [&engine](GameObject& root) { BuildScreen(engine, root); });
}

RankingUI* RankingScreen::Open(Engine& engine) {
    auto made = engine.Instantiate(kTemplate);
    // Null when nothing was instantiated or the object has no RankingUI, so callers need to check
    // the result.
    return made ? made->GetComponent<RankingUI>() : nullptr;
}

}  // namespace Emberlane
