#pragma once

#include "platform/ui/PointerEventData.h"

namespace Zorvik::Platform {

// Interfaces a Component implements to hear the pointer; the EventSystem
// finds them on the topmost hit object or its nearest ancestor that has one.
//
// Down goes to the nearest down handler; Up, to the object that took the
// down; Click, when down and up land on the same click handler (and no drag
// of another object started in between). Enter and Exit go to every object
// from the hit up to the root as the pointer comes and goes, Exit also when
// the pointer is released. Dragging starts once the pointer has moved the
// EventSystem's drag threshold from where it went down.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace Zorvik::Platform
