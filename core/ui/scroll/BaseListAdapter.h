#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/scroll/BaseItemViewsHolder.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"
#include "platform/ui/ScrollList.h"

namespace Zorvik::UIComponents::ScrollList {

// Binds an ordered list of models to the ScrollList on its object: the list
// makes rows from `rowTemplate` (a template whose root carries a
// ViewHolderComponent<T>) under its content and the adapter fills each one
// with the model at its index. The models exist from the adapter's creation,
// so they may be given before its first frame.
template <class T>
class BaseListAdapter : public Platform::Component {
public:
    // The models in order; an entry without a model is an empty placeholder.
    class ListData {
    public:
        int Count() const { return static_cast<int>(items_.size()); }
        // Null for an empty entry or an index out of range.
        const T* At(int index) const {
            if (index < 0 || index >= Count() || !items_[static_cast<std::size_t>(index)]) return nullptr;
            return &*items_[static_cast<std::size_t>(index)];
        }

    private:
        friend class BaseListAdapter;
        std::vector<std::optional<T>> items_;
    };

    std::string rowTemplate;

    const ListData& Data() const { return data_; }

    void SetItems(std::vector<T> items) {
        data_.items_.assign(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
        Changed();
    }
    void AddItemsAt(int index, std::vector<T> items) {
        const auto at = static_cast<std::size_t>(std::clamp(index, 0, data_.Count()));
        data_.items_.insert(data_.items_.begin() + static_cast<std::ptrdiff_t>(at),
                            std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
        Changed();
    }
    void RemoveItemsFrom(int index, int count) {
        const int from = std::clamp(index, 0, data_.Count());
        const int to = std::clamp(from + std::max(0, count), from, data_.Count());
        data_.items_.erase(data_.items_.begin() + from, data_.items_.begin() + to);
        Changed();
    }
    void OnDataRetrieved(std::vector<T> newItems) { AddItemsAt(data_.Count(), std::move(newItems)); }
    // After 0.5 s, appends `count` empty entries; a placeholder for a data source.
    void RetrieveDataAndUpdate(int count) { StartRoutine(AppendEmptyLater(count)); }

    Platform::ScrollList* List() const { return list_.Get(); }

protected:
    void Awake() override {
        auto* list = GetComponent<Platform::ScrollList>();
        if (!list) list = &gameObject().template AddComponent<Platform::ScrollList>();
        list_ = Platform::Handle<Platform::ScrollList>(list);
        list->SetSource({[this](int slot, Platform::GameObject& content) { return CreateRow(slot, content); },
                         [this](int slot, int index) { FillRow(slot, index); }});
        Changed();
    }
    void OnDestroy() override {
        // The list may outlive this component: it must not call back.
        if (auto* list = list_.Get()) list->ClearSource();
    }

private:
    Platform::GameObject* CreateRow(int slot, Platform::GameObject& content) {
        auto made = engine().Instantiate(rowTemplate, &content.transform());
        if (!made) return nullptr;
        auto holder = std::make_unique<BaseItemViewsHolder<T>>(*made);
        if (!holder->CollectViews())
            Platform::Log::Error("List row template \"" + rowTemplate + "\" has no row component on its root");
        if (static_cast<std::size_t>(slot) >= holders_.size()) holders_.resize(static_cast<std::size_t>(slot) + 1);
        holders_[static_cast<std::size_t>(slot)] = std::move(holder);
        return made.Get();
    }
    void FillRow(int slot, int index) {
        if (slot < 0 || static_cast<std::size_t>(slot) >= holders_.size() || !holders_[static_cast<std::size_t>(slot)])
            return;
        holders_[static_cast<std::size_t>(slot)]->UpdateView(index, data_.At(index));
    }
    void Changed() {
        if (auto* list = list_.Get()) list->SetItemCount(data_.Count());
    }
    Platform::Routine AppendEmptyLater(int count) {
        co_await Platform::Wait::Seconds(0.5);
        for (int i = 0; i < count; ++i) data_.items_.emplace_back(std::nullopt);
        Changed();
    }

    ListData data_;
    Platform::Handle<Platform::ScrollList> list_;
    std::vector<std::unique_ptr<BaseItemViewsHolder<T>>> holders_;
};

}  // namespace Zorvik::UIComponents::ScrollList
