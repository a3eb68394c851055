#pragma once

#include <functional>
#include <string>

#include "platform/object/Component.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/IAdsListener.h"

namespace Zorvik::Platform {

class Button;
class Engine;
class Image;
class TextLabel;

// A full-screen advert of the local stand-in: the placement name, a countdown
// and a close button on a canvas above every other, on an object that
// survives scene loads. While it is up the game clock stands still (time
// scale 0), as a phone pauses the game behind an advert; the countdown runs
// on unscaled time. It closes itself when the countdown ends (completed);
// the close button before that skips it.
class AdOverlay final : public Component {
public:
    static constexpr int kSortingOrder = 30000;
    using Closed = std::function<void(AdShowResult result)>;

    static AdOverlay& Open(Engine& engine, const std::string& placement, AdFormat format, double seconds,
                           Closed onClosed);

    const std::string& Placement() const { return placement_; }
    double Remaining() const { return remaining_; }
    Button* CloseButton() const { return closeButton_.Get(); }
    // Closes with this result (once); the object goes at the end of the frame.
    void Finish(AdShowResult result);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build(AdFormat format);
    void ShowRemaining();
    void ResumeClock();

    std::string placement_;
    AdFormat format_ = AdFormat::Rewarded;
    double length_ = 0;
    double remaining_ = 0;
    Closed onClosed_;
    Handle<TextLabel> countdown_;
    Handle<Image> progress_;
    Handle<Button> closeButton_;
    double savedTimeScale_ = 1;
    bool clockPaused_ = false;
    bool finished_ = false;
};

}  // namespace Zorvik::Platform
