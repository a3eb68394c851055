/*
 * Queued copies are drawn back to front, each first cut down by the opaque rectangles of copies
 * added after it. Add records a copy and, where its opaque part is big enough, a cover tied to
 * that copy's index. Flush walks both lists in step, carves each destination into visible pieces
 * and hands them to Draw, which splits each again into an unblended and a blended part.
 */
#include "platform/sdl/CopyQueue.h"

#include <algorithm>

namespace Zorvik::Platform {
namespace {

// Covers smaller than this are not worth the bookkeeping.
constexpr int kMinCoverArea = 1024;
// A copy cut into more pieces than this is drawn as it is.
constexpr std::size_t kMaxPieces = 64;

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// `r` minus `hole` (which overlaps it) as up to four rectangles.
void Subtract(const SDL_Rect& r, const SDL_Rect& hole, std::vector<SDL_Rect>& out) {
    // The side strips span only the shared band, so no pixel lands in two pieces. {0,0,10,10}
    // minus {2,3,4,4} gives {0,0,10,3}, {0,7,10,3}, {0,3,2,4} and {6,3,4,4}: 84 pixels, which is
    // 100 less the hole's 16.
    const int top = std::max(r.y, hole.y), bottom = std::min(r.y + r.h, hole.y + hole.h);
    if (hole.y > r.y) out.push_back({r.x, r.y, r.w, hole.y - r.y});
    if (hole.y + hole.h < r.y + r.h) out.push_back({r.x, hole.y + hole.h, r.w, r.y + r.h - hole.y - hole.h});
    if (hole.x > r.x) out.push_back({r.x, top, hole.x - r.x, bottom - top});
    if (hole.x + hole.w < r.x + r.w) out.push_back({hole.x + hole.w, top, r.x + r.w - hole.x - hole.w, bottom - top});
}

}  // namespace

void CopyQueue::Add(SDL_Texture* texture, SDL_Rect src, SDL_Rect dst, SDL_Rect opaque) {
    if (src.w <= 0 || src.h <= 0) return;
    SDL_Rect cover{};
    const bool covers = opaque.w * opaque.h >= kMinCoverArea && SDL_IntersectRect(&opaque, &src, &cover);
    if (covers) {
        cover.x += dst.x - src.x;
        cover.y += dst.y - src.y;
    }
    copies_.push_back({texture, src, dst, covers ? cover : SDL_Rect{}});
    if (covers) covers_.emplace_back(copies_.size() - 1, cover);
}

void CopyQueue::Flush() {
    // Add appends covers in copy order, so this index only moves forward, and a copy is never cut
    // by its own cover or an earlier one.
    std::size_t firstCover = 0;  // the covers of later copies start here
    for (std::size_t i = 0; i < copies_.size(); ++i) {
        while (firstCover < covers_.size() && covers_[firstCover].first <= i) ++firstCover;
        const Copy& c = copies_[i];
        pieces_.assign(1, c.dst);
        for (std::size_t k = firstCover; k < covers_.size() && !pieces_.empty(); ++k) {
            const SDL_Rect& hole = covers_[k].second;
            if (!Overlap(c.dst, hole)) continue;
            next_.clear();
            for (const SDL_Rect& p : pieces_)
                if (Overlap(p, hole))
                    Subtract(p, hole, next_);
                else
                    next_.push_back(p);
            // Leaving before the swap keeps the last complete set of pieces. It may still hold
            // hidden pixels, but later copies paint over those.
            if (next_.size() > kMaxPieces) break;
            pieces_.swap(next_);
        }
        for (const SDL_Rect& p : pieces_) Draw(c, p);
    }
    copies_.clear();
    covers_.clear();
}

void CopyQueue::Draw(const Copy& c, const SDL_Rect& part) {
    SDL_Rect inside;
    if (!SDL_IntersectRect(&part, &c.opaque, &inside)) {
        DrawPiece(c, part, SDL_BLENDMODE_BLEND);
        return;
    }
    // Blending a fully opaque pixel writes it as it is.
    DrawPiece(c, inside, SDL_BLENDMODE_NONE);
    blended_.clear();
    Subtract(part, inside, blended_);
    for (const SDL_Rect& p : blended_) DrawPiece(c, p, SDL_BLENDMODE_BLEND);
}

void CopyQueue::DrawPiece(const Copy& c, const SDL_Rect& part, SDL_BlendMode mode) {
    const SDL_Rect src{c.src.x + part.x - c.dst.x, c.src.y + part.y - c.dst.y, part.w, part.h};
    if (mode != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(c.texture, mode);
    SDL_RenderCopy(renderer_, c.texture, &src, &part);
    // The blending path sets no mode itself, so the texture has to be back in blend mode for the
    // next piece.
    if (mode != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
}

}  // namespace Zorvik::Platform
