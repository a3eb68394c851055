/*
 * Turns each finished dish into stars and runs the combo timer. AddStar changes the numbers at
 * once, while the star label and icon follow in a delayed call timed to the landing of the trails.
 * Update counts the combo down and redraws its bar and label every frame.
 */
#include "play/dish/ComboStarUI.h"

#include <cmath>
#include <string>

#include "core/utilities/ServiceLocator.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "play/outcome/PopupManager.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void ComboStarUI::Awake() { ServiceLocator::Register(*this); }

P::Vec3 ComboStarUI::StarTarget() const { return WorldOf(starImage.Get()); }

// Trails fly in world space but their target is an interface object, so its screen rectangle is
// converted through the camera. An object without a RectTransform gives its own position, and a
// null icon or camera gives the origin.
P::Vec3 ComboStarUI::WorldOf(P::GameObject* icon) const {
    P::Camera2D* camera = mainCamera.Get();
    if (!icon || !camera) return {};
    const auto* rect = icon->GetComponent<P::RectTransform>();
    if (!rect) return icon->transform().Position();
    const P::UiRect r = rect->ScreenRect();
    const P::Vec2 centre = camera->ScreenToWorld(r.Center());
    return {centre.x, centre.y, 0};
}

void ComboStarUI::AddStar(P::Vec3 position) {
    if (PopupManager::LevelFailed()) return;  // the stars have been paid
    combo += 1;
    time = static_cast<float>(CountDownTime);
    // The combo was raised just above, so the first dish already counts as combo 2: a is 1.8 and
    // Star goes from 0 to 1. A second dish in time gives 2.2 and takes Star from 1 to 3.
    const float a = 1.0f + 0.4f * static_cast<float>(combo);
    Star = static_cast<int>(std::floor(static_cast<float>(Star) + a));
    auto& tweens = engine().Service<P::TweenManager>();
    const P::Vec3 target = StarTarget();
    // Starts one trail for every whole number below a, counting from 0: 1.8 gives two trails, 2.2
    // gives three and 3.0 also three. Trails are thus display only and can outnumber the stars
    // added.
    for (int i = 1; static_cast<float>(i - 1) < a; ++i) {
        P::Vec3 start = position;
        if (i > 1) {
            start.x += P::Random::Value();
            start.y += P::Random::Value() / 2;
        }
        start.z = 0;
        P::Handle<P::GameObject> trail = engine().Instantiate(trailStarGO);
        if (trail) {
            trail->transform().SetPosition(start);
            const P::Vec3 bend{start.x + 0.5f, start.y - 0.4f, 0};
            P::Handle<P::GameObject> flying = trail;
            P::TransformTweens::Path(trail->transform(), {bend, target}, kTrailSeconds).OnComplete([flying] {
                if (auto* go = flying.Get()) go->engine().Destroy(*go);
            });
            tweens.DelayedCall(0.38, [flying] {
                if (auto* go = flying.Get())
                    if (auto* second = go->transform().GetChild(1)) second->gameObject().SetActive(true);
            }, P::TweenTarget(*trail));
        }
        if (auto* puff = barComboParitcle.Get()) {
            if (auto* bar = imgBarCommbo.Get()) puff->transform().SetPosition(WorldOf(&bar->gameObject()));
            puff->Play();
        }
    }
    P::Handle<ComboStarUI> self(this);
    tweens.DelayedCall(kTrailSeconds, [self] {
        ComboStarUI* ui = self.Get();
        if (!ui) return;
        if (auto* effect = ui->starParticleGO.Get()) {
            effect->transform().SetPosition(ui->StarTarget());
            effect->SetActive(false);
            effect->SetActive(true);
        }
        if (auto* label = ui->txtStar.Get()) label->SetPlainText(std::to_string(ui->Star));
        if (auto* icon = ui->starImage.Get()) {
            // The scale is reset first so that a shake begun while an earlier one still runs does
            // not start from a distorted size.
            icon->transform().SetLocalScale({1, 1, 1});
            P::TransformTweens::ScaleShake(icon->transform(), 0.2, {0.5f, 0.5f, 0}, 10, 90);
        }
    }, P::TweenTarget(*this));
}

void ComboStarUI::Update() {
    if (combo > 1) {
        time -= static_cast<float>(engine().Time().deltaTime);
        if (time <= 0) {
            // The combo drops straight to 1 and not step by step. At 1 the time is held at
            // CountDownTime, which keeps the bar full; CountDownTime also divides below, so it has
            // to stay above zero.
            combo = 1;
            time = static_cast<float>(CountDownTime);
        }
    } else {
        time = static_cast<float>(CountDownTime);
    }
    if (auto* bar = imgBarCommbo.Get()) bar->SetFillAmount(time / static_cast<float>(CountDownTime));
    if (auto* label = txtCombo.Get()) label->SetPlainText("Combo " + std::to_string(combo));
}

}  // namespace Emberlane
