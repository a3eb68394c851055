/*
 * Builds world sprite objects under a parent for templates made in code. Child and Puff both start
 * from Empty, and Puff uses Child for its picture. Positions are local to the parent, which owns
 * the new objects.
 */
#include "play/look/SpriteBuild.h"

#include "platform/Engine.h"
#include "platform/object/Object.h"
#include "play/look/CatalogSprites.h"

namespace Emberlane::SpriteBuild {

namespace P = Zorvik::Platform;

P::GameObject& Empty(P::GameObject& parent, const std::string& name, P::Vec3 at) {
    P::GameObject& go = parent.engine().CreateObject(name, &parent.transform());
    go.transform().SetLocalPosition(at);
    return go;
}

P::SpriteRenderer& Child(P::GameObject& parent, const std::string& name, const std::string& key, int layer, int order,
                         P::Vec3 at, P::Vec2 size) {
    P::GameObject& go = Empty(parent, name, at);
    auto& r = go.AddComponent<P::SpriteRenderer>(CatalogSprites::Of(parent.engine(), key));
    r.SetSortingLayer(layer);
    r.SetSortingOrder(order);
    // A size with a zero or negative side is not applied, so the renderer keeps its own.
    if (size.x > 0 && size.y > 0) r.SetSize(size);
    return r;
}

PuffEffect& Puff(P::GameObject& parent, const std::string& name, const std::string& key, P::Vec3 at, int layer) {
    P::GameObject& holder = Empty(parent, name, at);
    auto& picture = Child(holder, "Picture", key, layer, 0, {});
    // The picture starts fully transparent and the effect doesn't play on enable, so nothing shows
    // until the puff is played.
    picture.SetAlpha(0);
    auto& puff = holder.AddComponent<PuffEffect>();
    puff.picture = P::Handle<P::SpriteRenderer>(picture);
    puff.playOnEnable = false;
    return puff;
}

}  // namespace Emberlane::SpriteBuild
