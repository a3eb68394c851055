#pragma once

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/LabelLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiDrawList.h"

namespace Zorvik::Platform::Testing {

// The shown labels under a screen's root, laid out as the renderer draws
// them, and each that does not fit its place: the text must stay on one
// line, inside its rectangle, and, on a wide shape (a button, a banner, a
// row: the nearest shown image that holds the label's centre, at or above
// it or drawn before one of those under the same parent), clear of the shape's left and right edges by half its font size.
// A glyph or two (a mark, a rank, a multiplier) on a round badge or a square
// tile is centred by design and only has to fit; longer text keeps the room
// on any shape. A misfit reads "Path/To/Label "text": why".
class LabelFit {
public:
    static constexpr float kEdgeRoom = 0.5f;  // of the font size
    static constexpr int kBadgeGlyphs = 2;     // what a badge or tile holds without room

    static std::vector<std::string> Misfits(Engine& engine, const GameObject& root) {
        const auto& items = engine.Service<UiDrawList>().Collect();
        std::map<const GameObject*, UiRect> shapes;
        for (const UiDrawItem& item : items)
            if (item.image) shapes.emplace(item.object, item.screenRect);
        FontLibrary fonts;
        LabelLayout layout(fonts);
        std::vector<std::string> out;
        for (const UiDrawItem& item : items) {
            if (!item.text || item.text->Runs().empty() || !Under(*item.object, root)) continue;
            const TextBlock block = layout.Of(item);
            if (block.pieces.empty()) continue;
            const UiRect& rect = item.screenRect;
            float left = rect.x + rect.width, right = rect.x;
            for (const TextPiece& p : block.pieces) {
                left = std::min(left, rect.x + p.x);
                right = std::max(right, rect.x + p.x + p.width);
            }
            const float em = static_cast<float>(LabelLayout::PixelSize(item));
            std::ostringstream why;
            if (block.lines > 1) why << block.lines << " lines; ";
            if (block.width > rect.width + 0.5f) why << block.width << " px wide in " << rect.width << "; ";
            const UiRect* shape = ShapeUnder(*item.object, rect.Center(), shapes);
            if (shape && (shape->width > shape->height || Glyphs(item.text->Text()) > kBadgeGlyphs)) {
                const float room = kEdgeRoom * em;
                if (left - shape->x < room || shape->x + shape->width - right < room)
                    why << "from " << left << " to " << right << " on a shape from " << shape->x << " to "
                        << shape->x + shape->width << " (room " << room << "); ";
            }
            if (!why.str().empty()) out.push_back(PathOf(*item.object) + " \"" + item.text->Text() + "\": " + why.str());
        }
        return out;
    }

    // The misfits of the screen holding `go` (the nearest canvas at or above
    // it), one a line; empty when every label fits.
    static std::string Report(Engine& engine, const GameObject& go) {
        const Canvas* canvas = go.GetComponentInParent<Canvas>();
        std::string text;
        for (const std::string& m : Misfits(engine, canvas ? canvas->gameObject() : go)) text += m + "\n";
        return text;
    }

private:
    // The characters of UTF-8 text.
    static int Glyphs(const std::string& text) {
        return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    }
    static bool Under(const GameObject& go, const GameObject& root) {
        for (const Transform* t = &go.transform(); t; t = t->Parent())
            if (&t->gameObject() == &root) return true;
        return false;
    }
    static const UiRect* ShapeUnder(const GameObject& go, Vec2 point,
                                    const std::map<const GameObject*, UiRect>& shapes) {
        auto holding = [&](const Transform& t) -> const UiRect* {
            auto it = shapes.find(&t.gameObject());
            return it != shapes.end() && it->second.Contains(point) ? &it->second : nullptr;
        };
        for (const Transform* t = &go.transform(); t; t = t->Parent()) {
            if (const UiRect* own = holding(*t)) return own;
            // A backing drawn before it under the same parent (a pill's back).
            if (const Transform* parent = t->Parent())
                for (const Transform* sibling : parent->Children()) {
                    if (sibling == t) break;
                    if (!sibling->gameObject().ActiveInHierarchy()) continue;
                    if (const UiRect* back = holding(*sibling)) return back;
                }
        }
        return nullptr;
    }
    static std::string PathOf(const GameObject& go) {
        std::string path = go.Name();
        for (const Transform* t = go.transform().Parent(); t; t = t->Parent()) path = t->gameObject().Name() + "/" + path;
        return path;
    }
};

}  // namespace Zorvik::Platform::Testing
