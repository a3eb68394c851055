#pragma once

#include "core/ui/scroll/ViewHolderComponent.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"

namespace Zorvik::UIComponents::ScrollList {

// One row of a list adapter: its object and the row component on its root.
template <class T>
class BaseItemViewsHolder {
public:
    explicit BaseItemViewsHolder(Platform::GameObject& root) : root_(root) {}

    // Finds the row component on the root; false when there is none.
    bool CollectViews() {
        auto* root = root_.Get();
        item = root ? root->GetComponent<ViewHolderComponent<T>>() : nullptr;
        return static_cast<bool>(item);
    }
    void UpdateView(int index, const T* model) {
        if (auto* view = item.Get()) view->UpdateView(index, model);
    }
    Platform::GameObject* Root() const { return root_.Get(); }

    Platform::Handle<ViewHolderComponent<T>> item;

private:
    Platform::Handle<Platform::GameObject> root_;
};

}  // namespace Zorvik::UIComponents::ScrollList
