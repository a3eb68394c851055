/*
 * Runs a puff by resetting its picture to the start pose and then tweening position, scale and
 * alpha together over one duration, with the end of the fade deciding whether the object is
 * destroyed.
 */
#include "play/effects/PuffEffect.h"

#include "platform/2d/SortingLayers.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "play/look/SpriteBuild.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void PuffEffect::OnEnable() {
    if (playOnEnable) Play();
}

void PuffEffect::Play() {
    P::SpriteRenderer* r = picture.Get();
    if (!r || !IsActiveAndEnabled()) return;
    auto& tweens = engine().Service<P::TweenManager>();
    P::Transform& t = r->transform();
    // A replay can start while an earlier run is still going; its tweens would write the same
    // position, scale and alpha as the new ones.
    tweens.Kill(r->gameObject());
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({startScale, startScale, 1});
    r->SetAlpha(startAlpha);
    P::TransformTweens::LocalMove(t, {0, rise, 0}, duration).SetEase(P::Ease::OutQuad);
    P::TransformTweens::Scale(t, endScale, duration).SetEase(P::Ease::OutQuad);
    // The completion goes through a handle, because the effect may be destroyed before the fade
    // ends.
    P::Handle<PuffEffect> self(this);
    tweens.To(*r, [](P::SpriteRenderer& s) { return s.Color().a; },
              [](P::SpriteRenderer& s, float a) { s.SetAlpha(a); }, 0.f, duration)
        .OnComplete([self] {
            if (auto* e = self.Get(); e && e->destroyWhenDone) e->engine().Destroy(e->gameObject());
        });
}

PuffEffect& PuffEffect::AddSpark(Zorvik::Platform::GameObject& root, const char* name, float from, float to,
                                 float rise, double seconds) {
    auto& picture = SpriteBuild::Child(root, name, "fx.spark", Zorvik::Platform::SortingLayers::kEffects, 0, {});
    // The component sits on root while the picture is a child, so destroyWhenDone removes both
    // together.
    auto& puff = root.AddComponent<PuffEffect>();
    puff.picture = Zorvik::Platform::Handle<Zorvik::Platform::SpriteRenderer>(picture);
    puff.destroyWhenDone = true;
    puff.startScale = from;
    puff.endScale = to;
    puff.rise = rise;
    puff.duration = seconds;
    return puff;
}

}  // namespace Emberlane
