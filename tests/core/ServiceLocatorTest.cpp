/*
 * Checks a table that maps a type to the object or service registered for it. Most cases are rows
 * of one table: each row's function changes a fresh engine and returns the pointers that the two
 * lookups should then give. Components are found only while their object is alive, whereas plain
 * services are shared pointers that the table itself keeps alive. The static calls name no engine,
 * so the engine made last in a test is the one they work on.
 */
#include <functional>
#include <memory>

#include "core/utilities/ServiceLocator.h"
#include "platform/SceneManager.h"
#include "platform/object/GameObject.h"
#include "tests/support/EngineTest.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;

// A base and a derived type, so a case can tell whether a lookup goes by the registered type or by
// the object's real one.
class Panel : public Component {};
class WinPanel final : public Panel {};

struct Settings {
    int volume = 0;
};

// What the two lookups give after a case has run.
struct Found {
    Panel* asPanel = nullptr;
    WinPanel* asWinPanel = nullptr;
};

// The function returns its expectation instead of checking it, because the pointers exist only
// once the case has made its objects.
struct LocatorCase {
    const char* name;
    std::function<Found(Testing::HeadlessEngine&)> run;  // gives what the lookups should find
};

WinPanel& MakeWinPanel(Engine& e, const char* name = "win") { return e.CreateObject(name).AddComponent<WinPanel>(); }

TEST(ServiceLocatorTest, LooksUpByTheRegisteredTypeAndOnlyLiveObjects) {
    const LocatorCase cases[] = {
        {"nothing registered", [](Testing::HeadlessEngine&) { return Found{}; }},
        {"registered under its own type",
         [](Testing::HeadlessEngine& h) {
             auto& win = MakeWinPanel(h.engine());
             // The key is deduced from the argument's static type, here WinPanel, so a lookup by
             // Panel finds nothing.
             ServiceLocator::Register(win);
             return Found{nullptr, &win};
         }},
        {"registered under its base type is not found under its own",
         [](Testing::HeadlessEngine& h) {
             auto& win = MakeWinPanel(h.engine());
             // Naming Panel explicitly makes it the key. The lookup does not search derived types,
             // so the same object is missing under WinPanel.
             ServiceLocator::Register<Panel>(win);
             return Found{&win, nullptr};
         }},
        {"a second registration replaces the first",
         [](Testing::HeadlessEngine& h) {
             ServiceLocator::Register(MakeWinPanel(h.engine(), "first"));
             auto& second = MakeWinPanel(h.engine(), "second");
             ServiceLocator::Register(second);
             return Found{nullptr, &second};
         }},
        {"destroyed after registering",
         [](Testing::HeadlessEngine& h) {
             auto& win = MakeWinPanel(h.engine());
             ServiceLocator::Register(win);
             h.engine().Destroy(win.gameObject());
             // The destroy is carried out during the frame, so the lookups must come after this
             // step.
             h.StepFrame();
             return Found{};
         }},
        {"destroyed with its scene",
         [](Testing::HeadlessEngine& h) {
             // Registers from inside the scene's builder, as a scene's own objects would.
             h.engine().Scenes().Register("GamePlayScene", 1, [](Engine& e) {
                 ServiceLocator::Register(MakeWinPanel(e));
             });
             h.engine().Scenes().Register("LobbyScene", 2, [](Engine&) {});
             h.engine().Scenes().LoadScene("GamePlayScene");
             h.StepFrame();
             // Proves the panel was registered, so the null expected at the end can only come from
             // the scene change.
             EXPECT_NE(ServiceLocator::Get<WinPanel>(), nullptr);
             h.engine().Scenes().LoadScene("LobbyScene");
             h.StepFrame();
             return Found{};
         }},
        {"the next scene's object replaces a destroyed one",
         [](Testing::HeadlessEngine& h) {
             auto& old = MakeWinPanel(h.engine(), "old");
             ServiceLocator::Register(old);
             h.engine().Destroy(old.gameObject());
             h.StepFrame();
             auto& fresh = MakeWinPanel(h.engine(), "new");
             ServiceLocator::Register(fresh);
             return Found{nullptr, &fresh};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // It must outlive the lookups below, since the expected pointers refer to objects it owns.
        Testing::HeadlessEngine fresh;  // each case starts with an empty table
        const Found expected = c.run(fresh);
        EXPECT_EQ(ServiceLocator::Get<Panel>(), expected.asPanel);
        EXPECT_EQ(ServiceLocator::Get<WinPanel>(), expected.asWinPanel);
    }
}

TEST(ServiceLocatorTest, SharesPlainServicesUntilReplaced) {
    Testing::HeadlessEngine h;
    EXPECT_EQ(ServiceLocator::Get<Settings>(), nullptr);

    auto first = std::make_shared<Settings>(Settings{3});
    ServiceLocator::Register(first);
    first.reset();  // the table keeps it
    ASSERT_NE(ServiceLocator::Get<Settings>(), nullptr);
    EXPECT_EQ(ServiceLocator::Get<Settings>()->volume, 3);

    ServiceLocator::Register(std::make_shared<Settings>(Settings{7}));
    EXPECT_EQ(ServiceLocator::Get<Settings>()->volume, 7);

    // An empty pointer clears the entry. It has to be a typed shared_ptr, because the key is taken
    // from its element type.
    ServiceLocator::Register(std::shared_ptr<Settings>());
    EXPECT_EQ(ServiceLocator::Get<Settings>(), nullptr);
}

TEST(ServiceLocatorTest, EachEngineHasItsOwnTable) {
    {
        // Destroyed at the closing brace, before the second engine is made. If the table were one
        // static shared by all engines, the value 1 would still be found afterwards.
        Testing::HeadlessEngine first;
        ServiceLocator::Register(std::make_shared<Settings>(Settings{1}));
    }
    Testing::HeadlessEngine second;
    EXPECT_EQ(ServiceLocator::Get<Settings>(), nullptr);
}

}  // namespace
}  // namespace Emberlane
