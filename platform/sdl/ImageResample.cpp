/*
 * Pictures are resampled in floating point with colour multiplied by alpha, then packed back to
 * straight ARGB. Resize filters along each axis separately with weights prepared by Taps, while
 * Turn maps each destination pixel back into the source and blends four neighbours. FitCentered
 * builds on Resize to place a scaled picture on a padded canvas. Packing turns fully transparent
 * results into plain zero, so Resize and FitCentered finish with BleedEdges to give such pixels a
 * neighbouring colour again.
 */
#include "platform/sdl/ImageResample.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Zorvik::Platform {
namespace {

using Premul = std::array<float, 4>;  // r, g, b, a; colour multiplied by alpha

// Near a border several taps may carry the same index, because positions outside the picture are
// clamped onto its edge sample.
struct Tap {
    int index;
    float weight;
};

// For each destination sample along one axis, the source samples it averages.
std::vector<std::vector<Tap>> Taps(int from, int to) {
    std::vector<std::vector<Tap>> out(static_cast<std::size_t>(to));
    const float step = static_cast<float>(from) / static_cast<float>(to);
    // When growing, step is below 1. The floor of 1 keeps the tent wide enough to reach a source
    // sample from any centre, so total cannot end up zero.
    const float radius = std::max(1.f, step);
    for (int d = 0; d < to; ++d) {
        // Pixel centres lie at half positions, hence the two 0.5 shifts. Going from 4 samples to
        // 2, step and radius are 2 and d = 0 has its centre at 0.5. Samples -1, 0, 1 and 2 weigh
        // 0.25, 0.75, 0.75 and 0.25, which become 0.125, 0.375, 0.375 and 0.125 after division by
        // 2; sample -1 reads index 0.
        const float centre = (static_cast<float>(d) + 0.5f) * step - 0.5f;
        const int lo = static_cast<int>(std::floor(centre - radius)), hi = static_cast<int>(std::ceil(centre + radius));
        float total = 0;
        auto& taps = out[static_cast<std::size_t>(d)];
        for (int s = lo; s <= hi; ++s) {
            const float w = 1.f - std::abs(static_cast<float>(s) - centre) / radius;
            if (w <= 0) continue;
            taps.push_back({std::clamp(s, 0, from - 1), w});
            total += w;
        }
        // Weights that sum to 1 keep an evenly coloured area at its own value.
        for (auto& t : taps) t.weight /= total;
    }
    return out;
}

// Colour stays on a 0..255 scale while alpha becomes 0..1. FromPremul expects the same mix.
Premul ToPremul(std::uint32_t v) {
    const float a = static_cast<float>(v >> 24) / 255.f;
    return {static_cast<float>((v >> 16) & 0xFF) * a, static_cast<float>((v >> 8) & 0xFF) * a,
            static_cast<float>(v & 0xFF) * a, a};
}

std::uint32_t FromPremul(const Premul& p) {
    const float a = std::clamp(p[3], 0.f, 1.f);
    // Returning early also avoids dividing by zero; the colour of such a pixel is lost.
    if (a <= 0) return 0;
    auto channel = [a](float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v / a), 0L, 255L)); };
    return PackArgb(static_cast<std::uint8_t>(std::lround(a * 255.f)), channel(p[0]), channel(p[1]), channel(p[2]));
}

}  // namespace

PixelImage Resize(const PixelImage& source, int width, int height) {
    if (source.Empty() || width <= 0 || height <= 0) return {};
    if (width == source.width && height == source.height) return source;
    // The first pass yields the target width at the source height, so the second can index rows by
    // source line. Splitting the axes costs the sum of the two tap counts per pixel rather than
    // their product.
    const auto xs = Taps(source.width, width), ys = Taps(source.height, height);
    // Rows first into a premultiplied buffer, then columns.
    std::vector<Premul> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(source.height));
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < width; ++x) {
            Premul acc{};
            for (const Tap& t : xs[static_cast<std::size_t>(x)]) {
                const Premul p = ToPremul(source.At(t.index, y));
                for (int c = 0; c < 4; ++c) acc[static_cast<std::size_t>(c)] += p[static_cast<std::size_t>(c)] * t.weight;
            }
            rows[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = acc;
        }
    PixelImage out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Premul acc{};
            for (const Tap& t : ys[static_cast<std::size_t>(y)]) {
                const Premul& p = rows[static_cast<std::size_t>(t.index) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
                for (int c = 0; c < 4; ++c) acc[static_cast<std::size_t>(c)] += p[static_cast<std::size_t>(c)] * t.weight;
            }
            out.Set(x, y, FromPremul(acc));
        }
    BleedEdges(out);
    return out;
}

PixelImage Turn(const PixelImage& source, float degrees) {
    if (source.Empty()) return {};
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    const float sw = static_cast<float>(source.width), sh = static_cast<float>(source.height);
    // This is the bounding box of the turned rectangle plus two pixels, leaving room for the soft
    // edge. A 100 x 100 picture at 45 degrees needs 141.42, rounded up to 142, and gets 144.
    const int w = static_cast<int>(std::ceil(std::abs(sw * c) + std::abs(sh * s))) + 2;
    const int h = static_cast<int>(std::ceil(std::abs(sw * s) + std::abs(sh * c))) + 2;
    PixelImage out(w, h);
    const float ox = static_cast<float>(w) * 0.5f, oy = static_cast<float>(h) * 0.5f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Back through the turn to the source, then between its four nearest pixel centres.
            const float dx = static_cast<float>(x) + 0.5f - ox, dy = static_cast<float>(y) + 0.5f - oy;
            // This is the inverse rotation. At 90 degrees (c = 0, s = 1) the offset dx = 1, dy = 0
            // reads the source one pixel above its centre, so the top ends up on the right:
            // clockwise with y down.
            const float u = dx * c + dy * s + sw * 0.5f - 0.5f, v = -dx * s + dy * c + sh * 0.5f - 0.5f;
            const float fu = std::floor(u), fv = std::floor(v);
            const int x0 = static_cast<int>(fu), y0 = static_cast<int>(fv);
            // Position -1 is let through because its neighbour at 0 is inside the picture, which
            // gives the edge a gradual fade. The reads below therefore rely on At accepting
            // coordinates one step outside.
            if (x0 < -1 || y0 < -1 || x0 >= source.width || y0 >= source.height) continue;
            const float tu = u - fu, tv = v - fv;
            Premul acc{};
            const std::array<std::pair<std::uint32_t, float>, 4> taps{{{source.At(x0, y0), (1 - tu) * (1 - tv)},
                                                                       {source.At(x0 + 1, y0), tu * (1 - tv)},
                                                                       {source.At(x0, y0 + 1), (1 - tu) * tv},
                                                                       {source.At(x0 + 1, y0 + 1), tu * tv}}};
            for (const auto& [pixel, weight] : taps) {
                const Premul p = ToPremul(pixel);
                for (std::size_t k = 0; k < 4; ++k) acc[k] += p[k] * weight;
            }
            out.Set(x, y, FromPremul(acc));
        }
    return out;
}

PixelImage FitCentered(const PixelImage& source, int width, int height, int pad) {
    PixelImage out(width + 2 * pad, height + 2 * pad);
    if (source.Empty() || width <= 0 || height <= 0) return out;
    // The smaller ratio decides, so neither side overflows. A 200 x 100 source in a 50 x 50 box
    // gets 0.25 and becomes 50 x 25, placed 12 rows below the padding.
    const float scale = std::min(static_cast<float>(width) / static_cast<float>(source.width),
                                 static_cast<float>(height) / static_cast<float>(source.height));
    // The lower bound keeps very thin pictures alive: 1000 x 2 in 50 x 50 would round to a height
    // of 0 and is drawn 1 pixel high.
    const int w = std::clamp(static_cast<int>(std::lround(static_cast<float>(source.width) * scale)), 1, width);
    const int h = std::clamp(static_cast<int>(std::lround(static_cast<float>(source.height) * scale)), 1, height);
    const PixelImage scaled = Resize(source, w, h);
    const int ox = pad + (width - w) / 2, oy = pad + (height - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.Set(ox + x, oy + y, scaled.At(x, y));
    BleedEdges(out);
    return out;
}

void BleedEdges(PixelImage& image) {
    const PixelImage before = image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Only pixels with zero alpha are rewritten, and only visible neighbours contribute,
            // so colour spreads exactly one pixel outward.
            if (before.At(x, y) >> 24) continue;
            float r = 0, g = 0, b = 0, total = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const std::uint32_t n = before.At(x + dx, y + dy);
                    const float a = static_cast<float>(n >> 24);
                    if (a <= 0) continue;
                    // Weighting by alpha lets solid neighbours dominate: one with alpha 255 counts
                    // five times as much as one with alpha 51.
                    r += static_cast<float>((n >> 16) & 0xFF) * a;
                    g += static_cast<float>((n >> 8) & 0xFF) * a;
                    b += static_cast<float>(n & 0xFF) * a;
                    total += a;
                }
            if (total > 0)
                image.Set(x, y, PackArgb(0, static_cast<std::uint8_t>(r / total), static_cast<std::uint8_t>(g / total),
                                         static_cast<std::uint8_t>(b / total)));
        }
}

}  // namespace Zorvik::Platform
