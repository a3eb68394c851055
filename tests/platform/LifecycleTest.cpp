#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;

// Records every moment as "name:Moment" into a shared journal.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
};

class Recorder : public Component {
public:
    Recorder(Journal& j, std::string tag) : j_(j), tag_(std::move(tag)) {}
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onStart;

protected:
    void Awake() override {
        j_.Add(tag_ + ":Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { j_.Add(tag_ + ":OnEnable"); }
    void Start() override {
        j_.Add(tag_ + ":Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        j_.Add(tag_ + ":Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { j_.Add(tag_ + ":LateUpdate"); }
    void OnEndOfFrame() override { j_.Add(tag_ + ":EndOfFrame"); }
    void OnDisable() override { j_.Add(tag_ + ":OnDisable"); }
    void OnDestroy() override { j_.Add(tag_ + ":OnDestroy"); }

private:
    Journal& j_;
    std::string tag_;
};

using Lines = std::vector<std::string>;

class LifecycleTest : public EngineTest {
protected:
    Journal j;
    Lines Take() { return std::exchange(j.lines, {}); }
};

TEST_F(LifecycleTest, MomentsRunInOrderOverTheFirstFrames) {
    auto& go = engine().CreateObject("a");
    go.AddComponent<Recorder>(j, "a");
    EXPECT_EQ(Take(), (Lines{"a:Awake", "a:OnEnable"}));
    StepFrame();
    EXPECT_EQ(Take(), (Lines{"a:Start", "a:Update", "a:LateUpdate", "a:EndOfFrame"}));
    StepFrame();
    EXPECT_EQ(Take(), (Lines{"a:Update", "a:LateUpdate", "a:EndOfFrame"}));
    engine().Destroy(go);
    EXPECT_EQ(Take(), Lines{}) << "destroy is deferred";
    StepFrame();
    EXPECT_EQ(Take(), (Lines{"a:OnDisable", "a:OnDestroy"})) << "no update after Destroy was called";
}

}  // namespace
}  // namespace Zorvik::Platform
