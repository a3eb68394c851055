/*
 * Looks up the sibling RectTransform afresh on each call, null without one.
 */
#include "platform/ui/Graphic.h"

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Zorvik::Platform {

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace Zorvik::Platform
