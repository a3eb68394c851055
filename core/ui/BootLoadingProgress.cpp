/*
 * Relays boot progress to the bar unchanged and to the label times 100, so 0.25 reaches the text
 * as 25.
 */
#include "core/ui/BootLoadingProgress.h"

#include "core/boot/Boot.h"
#include "platform/base/TextFormat.h"

namespace Zorvik::UIComponents {

void BootLoadingProgress::Start() {
    // The callback captures this, hence AddTo, which ties the subscription to the component.
    if (auto* progress = Demo::Boot::Progress())
        progress->Subscribe([this](const float& v) { Show(v); }).AddTo(*this);
}

void BootLoadingProgress::Show(float value) {
    if (auto* bar = loadingProgress.Get()) bar->SetProgress(value);
    if (auto* text = progressText.Get()) text->SetText(Platform::TextFormat::Format("{0}%", value * 100.f));
}

}  // namespace Zorvik::UIComponents
