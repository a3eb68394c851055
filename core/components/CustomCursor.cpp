#include "core/components/CustomCursor.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/input/CursorState.h"
#include "platform/input/Input.h"
#include "platform/object/Transform.h"
#include "platform/ui/UiFrame.h"

namespace Emberlane {

using namespace Zorvik::Platform;

void CustomCursor::Awake() { engine().DontDestroyOnLoad(gameObject()); }

void CustomCursor::Start() {
    if (hideCursor) engine().Service<CursorState>().SetSystemCursorVisible(false);
    if (!cursorUI) Log::Warning("CustomCursor on '" + Name() + "' has no cursorUI to move");
}

void CustomCursor::Update() {
    RectTransform* rt = cursorUI.Get();
    const Input& input = engine().Service<Input>();
    if (!rt || !input.HasPointerPosition()) return;
    // The pointer in the element's own space is how far its pivot must move;
    // its own scale turns that into the parent's units.
    const Vec2 offset = rt->ScreenToLocalPoint(input.PointerPosition());
    rt->SetAnchoredPosition(rt->AnchoredPosition() + ScaleEach(rt->transform().LocalScale().xy(), offset));
}

}  // namespace Emberlane
