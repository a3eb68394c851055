#pragma once

#include "platform/2d/SpriteRenderer.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"

namespace Emberlane {

// A short effect: its picture swells, rises and fades. It plays whenever
// its object becomes active (so hiding and showing it restarts it) and on
// Play(); with destroyWhenDone its object goes when it ends.
class PuffEffect final : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::SpriteRenderer> picture;
    double duration = 0.8;
    float rise = 0.35f;
    float startAlpha = 0.85f;
    float startScale = 0.6f;
    float endScale = 1.3f;
    bool destroyWhenDone = false;
    bool playOnEnable = true;

    void Play();

    // A one-shot spark template's body: a "fx.spark" picture named `name` on
    // the effects layer that swells from `from` to `to` over `seconds`,
    // rising by `rise`, and then goes with its object.
    static PuffEffect& AddSpark(Zorvik::Platform::GameObject& root, const char* name, float from, float to,
                                float rise, double seconds);

protected:
    void OnEnable() override;
};

}  // namespace Emberlane
