#pragma once

#include <string>
#include <vector>

#include "platform/input/ScriptedPointer.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform::Testing {

// A headless engine with one canvas whose screen matches the reference
// resolution (1080 x 1920, one canvas unit per pixel), and helpers to place
// boxes by their canvas rectangle (x, y from the bottom-left).
class UiTest : public EngineTest {
public:
    static constexpr float kScreenHeight = 1920;
    using EngineTest::engine;
    using EngineTest::world;

    UiTest() {
        canvasObject_ = &engine().CreateObject("Canvas");
        canvas_ = &canvasObject_->AddComponent<Canvas>();
        canvas_->SetScreenSize(1080, kScreenHeight);
    }

    Canvas& canvas() { return *canvas_; }
    Transform& root() { return canvasObject_->transform(); }
    ScriptedPointer& pointer() { return engine().Service<ScriptedPointer>(); }
    EventSystem& events() { return engine().Service<EventSystem>(); }

    // A box at `rect` relative to its parent's bottom-left corner.
    GameObject& Box(const std::string& name, UiRect rect, Transform* parent = nullptr) {
        GameObject& go = engine().CreateObject(name, parent ? parent : &root());
        auto& rt = go.AddComponent<RectTransform>();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta(rect.Size());
        rt.SetAnchoredPosition(rect.Min());
        return go;
    }
    // A box with an Image that takes rays.
    GameObject& ImageBox(const std::string& name, UiRect rect, Transform* parent = nullptr) {
        GameObject& go = Box(name, rect, parent);
        go.AddComponent<Image>();
        return go;
    }

    // The screen point of a canvas point of the test canvas.
    static Vec2 Screen(float x, float y) { return {x, kScreenHeight - y}; }
    static Vec2 CenterOf(GameObject& go) { return go.GetComponent<RectTransform>()->ScreenRect().Center(); }

private:
    GameObject* canvasObject_;
    Canvas* canvas_;
};

// Writes each pointer event it hears as "name:Event".
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    explicit PointerRecorder(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerDown(const PointerEventData&) override { Add("Down"); }
    void OnPointerUp(const PointerEventData&) override { Add("Up"); }
    void OnPointerClick(const PointerEventData&) override { Add("Click"); }
    void OnPointerEnter(const PointerEventData&) override { Add("Enter"); }
    void OnPointerExit(const PointerEventData&) override { Add("Exit"); }
    void OnBeginDrag(const PointerEventData&) override { Add("BeginDrag"); }
    void OnDrag(const PointerEventData&) override { Add("Drag"); }
    void OnEndDrag(const PointerEventData&) override { Add("EndDrag"); }

private:
    void Add(const char* what) { journal_.push_back(Name() + ":" + what); }
    std::vector<std::string>& journal_;
};

}  // namespace Zorvik::Platform::Testing
