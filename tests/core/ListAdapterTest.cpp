/*
 * Tests a list adapter that binds models to a small set of reused rows inside a scroll list. The
 * fixture registers a row template and puts a scroll list and an adapter on one object; tests then
 * change the models or the offset and compare the texts of the active rows. They also limit how
 * many rows may ever be created, and cover delayed empty entries and dragging.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/scroll/BaseListAdapter.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/ui/ScrollList.h"
#include "tests/platform/UiTest.h"

namespace Zorvik::UIComponents::ScrollList {
namespace {

using namespace Platform;

// The model: just a text, so a row that still shows an old model is easy to spot.
struct Word : IScrollViewItemModel {
    std::string text;
    explicit Word(std::string t) : text(std::move(t)) {}
};

// Draws its model as text ("-" for an empty entry) and counts its fills.
class WordRow final : public ViewHolderComponent<Word> {
public:
    // A null model is an entry without data. The index is kept so that Shown can put the rows back
    // in item order.
    void UpdateView(int index, const Word* model) override {
        shownIndex = index;
        text = model ? model->text : "-";
        ++fills;
    }
    int shownIndex = -1;
    std::string text;
    int fills = 0;
};

// Adds nothing, so the tests exercise the base adapter's own behaviour.
class WordList final : public BaseListAdapter<Word> {};

// Words("a", 3) gives a0, a1, a2, so the number in a text is also its first position in the list.
std::vector<Word> Words(const std::string& prefix, int count) {
    std::vector<Word> out;
    for (int i = 0; i < count; ++i) out.emplace_back(prefix + std::to_string(i));
    return out;
}

// A list 500 units tall with rows of 100 and no gaps: six rows touch the
// view at most at a whole-row offset, seven in between.
class ListAdapterTest : public Testing::UiTest {
public:
    // The template is registered once here, while MakeList can run again for every case.
    void SetUp() override {
        engine().Templates().Register("WordRow", [](GameObject& root) {
            RectTransform::Ensure(root);
            root.AddComponent<WordRow>();
        });
        MakeList();
    }
    // Points adapter and list at the new object. The row sizes and template key are set before the
    // next frame, when the adapter first runs.
    void MakeList() {
        auto& go = ImageBox("List", {0, 0, 600, 500});
        auto& scroll = go.AddComponent<Platform::ScrollList>();
        scroll.rowHeight = 100;
        scroll.spacing = 0;
        scroll.padding = 0;
        adapter = &go.AddComponent<WordList>();
        adapter->rowTemplate = "WordRow";
        list = &scroll;
    }
    // What the shown rows draw, in item order.
    std::vector<std::string> Shown() {
        // Rows sit two levels below the list object. Inactive ones are spares waiting for reuse
        // and do not count as shown.
        std::vector<WordRow*> rows;
        for (auto* child : adapter->gameObject().transform().Children())
            for (auto* row : child->Children())
                if (auto* view = row->gameObject().GetComponent<WordRow>(); view && row->gameObject().ActiveSelf())
                    rows.push_back(view);
        // Reuse gives a row a new index without regard to its place among the children, so child
        // order says nothing about item order.
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->shownIndex < b->shownIndex; });
        std::vector<std::string> out;
        for (auto* r : rows) out.push_back(r->text);
        return out;
    }
    // Both ends are included: Range("a", 4995, 4999) gives five texts.
    std::vector<std::string> Range(const std::string& prefix, int from, int to) {
        std::vector<std::string> out;
        for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
        return out;
    }

    // Public, because the case lambdas reach these through a plain ListAdapterTest&.
    WordList* adapter = nullptr;
    Platform::ScrollList* list = nullptr;
};

TEST_F(ListAdapterTest, RecyclesRowsAsTheModelsChangeAndTheListScrolls) {
    struct Case {
        const char* name;
        std::function<void(ListAdapterTest&)> act;
        std::vector<std::string> shown;
        int maxRowsMade;
    };
    // At offset 0 the view spans 0 to 500 and row 5, which starts at 500, still counts: a0 to a5.
    // With 5,000 rows the largest offset is 500,000 - 500 = 499,500, where row 4995 starts, so
    // five rows show.
    const Case cases[] = {
        {"fewer models than rows", [](auto& t) { t.adapter->SetItems(Words("a", 3)); }, Range("a", 0, 2), 3},
        {"many more models than rows", [](auto& t) { t.adapter->SetItems(Words("a", 5000)); }, Range("a", 0, 5), 6},
        {"a changed list keeps nothing of the first",
         [](auto& t) {
             t.adapter->SetItems(Words("a", 5000));
             // Part-way through row 2, so the shorter list that follows must also bring the view
             // back to the top.
             t.list->SetOffset(250);
             t.adapter->SetItems(Words("b", 2));
         },
         Range("b", 0, 1), 7},
        {"scrolled to the end",
         [](auto& t) {
             t.adapter->SetItems(Words("a", 5000));
             // 130 is not a multiple of the row height, so the view stops between rows most of the
             // time, where more rows are needed, and the limit of 7 is put to the test.
             for (float y = 0; y < t.list->MaxOffset(); y += 130) t.list->SetOffset(y);
             t.list->SetOffset(t.list->MaxOffset());
         },
         Range("a", 4995, 4999), 7},
        {"scrolled to the end and back",
         [](auto& t) {
             t.adapter->SetItems(Words("a", 5000));
             t.list->SetOffset(t.list->MaxOffset());
             t.list->SetOffset(0);
         },
         Range("a", 0, 5), 7},
        {"an empty list, then models from the first position",
         [](auto& t) {
             t.adapter->SetItems(Words("a", 40));
             t.list->SetOffset(900);
             t.adapter->SetItems({});
             EXPECT_EQ(t.list->ShownRows(), 0);
             t.adapter->SetItems(Words("c", 2));
         },
         Range("c", 0, 1), 7},
        {"models added before all others",
         [](auto& t) {
             t.adapter->SetItems(Words("a", 2));
             t.adapter->AddItemsAt(0, Words("z", 2));
         },
         {"z0", "z1", "a0", "a1"}, 4},
        {"models removed and appended",
         [](auto& t) {
             t.adapter->SetItems(Words("a", 4));
             // Removes two entries from position 1, a1 and a2; the retrieved n0 then goes to the
             // end.
             t.adapter->RemoveItemsFrom(1, 2);
             t.adapter->OnDataRetrieved(Words("n", 1));
         },
         {"a0", "a3", "n0"}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the new list its first frame before the case acts on it.
        StepFrame();
        c.act(*this);
        StepFrame();
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_LE(list->CreatedRows(), c.maxRowsMade);
        EXPECT_EQ(adapter->Data().Count() > 0, !c.shown.empty());
        // The list must go, because the count of created rows would otherwise carry over. Both
        // pointers are stale until MakeList sets them again.
        engine().Destroy(adapter->gameObject());
        StepFrame();
        MakeList();  // a fresh list for the next case
    }
}

TEST_F(ListAdapterTest, ModelsGivenAtCreationShowOnTheFirstFrame) {
    // Before the adapter's first frame (and its Awake): the models are kept.
    auto& go = ImageBox("Early", {0, 0, 600, 500});
    go.AddComponent<Platform::ScrollList>().rowHeight = 100;
    auto& early = go.AddComponent<WordList>();
    early.rowTemplate = "WordRow";
    early.SetItems(Words("e", 2));
    EXPECT_EQ(early.Data().Count(), 2);
    StepFrame();
    // Shown reads through this pointer, so it has to be moved from the fixture's list to the early
    // one.
    adapter = &early;
    EXPECT_EQ(Shown(), Range("e", 0, 1));
}

// The checks at 0.45 s and 0.55 s lie on either side of the half second. The three new entries
// have no model, so their rows draw "-" after a0.
TEST_F(ListAdapterTest, EmptyEntriesArriveAfterHalfASecond) {
    StepFrame();
    adapter->SetItems(Words("a", 1));
    adapter->RetrieveDataAndUpdate(3);
    StepSeconds(0.45);
    EXPECT_EQ(Shown(), Range("a", 0, 0));
    StepSeconds(0.1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a0", "-", "-", "-"}));
}

// Deactivating the list drops the pending request: a full second, twice the delay, passes without
// entries.
TEST_F(ListAdapterTest, EmptyEntriesNeverArriveWhenTheListGoesFirst) {
    StepFrame();
    adapter->RetrieveDataAndUpdate(3);
    adapter->gameObject().SetActive(false);
    StepSeconds(1);
    EXPECT_EQ(adapter->Data().Count(), 0);
}

// No frame runs between the offset changes and the check, so the rows must be refilled within
// SetOffset itself.
TEST_F(ListAdapterTest, ARowScrolledBackIntoViewIsFilledAgain) {
    StepFrame();
    adapter->SetItems(Words("a", 100));
    list->SetOffset(2000);
    list->SetOffset(0);
    EXPECT_EQ(Shown(), Range("a", 0, 5)) << "a reused row draws its new model, not the one it held";
}

TEST_F(ListAdapterTest, DraggingScrollsAndGlidesToAStop) {
    StepFrame();
    // 100 rows allow offsets up to 9,500, leaving the list plenty of room to glide after a 300
    // unit drag.
    adapter->SetItems(Words("a", 100));
    StepFrame();
    // Pull up by 300 screen pixels (one canvas unit each) over 10 frames.
    pointer().Drag(Screen(300, 100), Screen(300, 400), 10);
    StepFrames(12);
    // Taken two frames after the ten of the drag, so the pointer is already up. Up to 31 units may
    // be missing, the part of the pull used up before it counts as a drag.
    const float released = list->Offset();
    EXPECT_GE(released, 300.f - 31.f) << "the drag moved the list as far as the pointer (after its threshold)";
    StepSeconds(3);
    EXPECT_GT(list->Offset(), released) << "it glides on";
    EXPECT_EQ(list->Velocity(), 0.f) << "and stops";
    EXPECT_LE(list->CreatedRows(), 7);
}

}  // namespace
}  // namespace Zorvik::UIComponents::ScrollList
