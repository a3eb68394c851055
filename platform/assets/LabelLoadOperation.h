#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/object/Object.h"
#include "platform/assets/AssetOperation.h"

namespace Zorvik::Platform {

// A load of every catalog entry with one label (AssetLoader::LoadAssetsByLabel).
// Data assets come as DataAsset subclasses, sprites as Sprite and templates
// as TemplateAsset; scene entries are left out.
class LabelLoadOperation final : public AssetOperation {
public:
    explicit LabelLoadOperation(std::string label)
        : AssetOperation("label \"" + label + "\""), label_(std::move(label)) {}

    const std::string& Label() const { return label_; }
    // The assets that loaded, in catalog order (also after a failure of
    // others), and their keys alongside.
    const std::vector<std::shared_ptr<Object>>& Result() const { return results_; }
    const std::vector<std::string>& Keys() const { return keys_; }
    // The results of one class.
    template <class T>
    std::vector<std::shared_ptr<T>> ResultsOf() const {
        std::vector<std::shared_ptr<T>> out;
        for (auto& r : results_)
            if (auto t = std::dynamic_pointer_cast<T>(r)) out.push_back(std::move(t));
        return out;
    }

private:
    friend class AssetLoader;
    void DropResult() override {
        results_.clear();
        keys_.clear();
    }

    std::string label_;
    std::vector<std::string> pending_;  // keys to load, in catalog order
    std::size_t next_ = 0;
    std::vector<std::string> errors_;
    std::vector<std::shared_ptr<Object>> results_;
    std::vector<std::string> keys_;
};

}  // namespace Zorvik::Platform
