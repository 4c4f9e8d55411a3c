/*
 * Finds the outlines of the painted parts of a bitmap. It scans for lower sides of painted pixels
 * that no walk has passed, follows each one around, straightens the line and drops small results.
 * The set of passed sides is shared by all walks and keeps an outline from being traced twice.
 * Points are in pixels with y up until the end, when they are scaled to the range from 0 to 1.
 */
#include "tools/pack/importers/ContourTracer.h"

namespace tools {
namespace {

using engine::Contour;
using engine::Vec2;
using Cell = glm::ivec2;

/// A contour must enclose this many squares of the tolerance.
constexpr float kSmallestArea = 12;

/// The opacity of a bitmap with y up, and clear all around it.
class Coverage {
public:
    explicit Coverage(const engine::Bitmap& bitmap) : mBitmap(bitmap) {}

    float At(Cell cell) const
    {
        const bool within = cell.x >= 0 && cell.y >= 0 && cell.x < mBitmap.width && cell.y < mBitmap.height;
        // Row 0 of the bitmap is its top, hence the flip. Being clear outside lets a shape that
        // touches the border still be closed.
        return within ? float(mBitmap.At(cell.x, mBitmap.height - 1 - cell.y).a) / 255 : 0;
    }
    bool IsPainted(Cell cell) const { return At(cell) >= 0.5f; }

private:
    const engine::Bitmap& mBitmap;
};

/// Walks once around, from the lower side of a painted pixel, and marks the lower sides that it passes.
Contour Follow(const Coverage& coverage, Cell start, std::set<std::pair<int, int>>& passed)
{
    const Cell east(1, 0);
    Contour contour;
    Cell inside = start;
    Cell heading = east;
    do {
        if (heading == east)
            passed.emplace(inside.x, inside.y);
        // Paint is kept on the left and clear on the right, so outer edges run anticlockwise and
        // holes clockwise.
        const Cell right(heading.y, -heading.x);
        // The point lies where opacity passes one half between the two pixel centres: from 0.6 to
        // 0.2 that is a quarter of the way. The inner value is at least 0.5 and the outer one
        // below it, so they are never equal.
        const float crossing = engine::InverseLerp(coverage.At(inside), coverage.At(inside + right), 0.5f);
        contour.push_back(Vec2(inside) + 0.5f + Vec2(right) * crossing);

        // Clear ahead means a left turn on the same pixel, even if the pixel diagonally ahead is
        // painted: pixels that touch only at a corner are not joined.
        if (!coverage.IsPainted(inside + heading)) {
            heading = -right;
        } else if (coverage.IsPainted(inside + heading + right)) {
            inside += heading + right;
            heading = right;
        } else {
            // Both pixel and heading must match, since a thin part is passed on more than one
            // side. A lone pixel is walked with four headings.
            inside += heading;
        }
    } while (inside != start || heading != east);
    return contour;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 along = to - from;
    const float squared = glm::dot(along, along);
    // The ends coincide when a whole closed contour is measured, and the distance is then to that
    // one point.
    const float t = squared > 0 ? engine::Clamp01(glm::dot(point - from, along) / squared) : 0;
    return glm::distance(point, from + along * t);
}

/// Adds the points that the line needs to stay within the tolerance, all but its last.
void Straighten(std::span<const Vec2> line, float tolerance, Contour& result)
{
    const auto straying = [&line](const Vec2& point) { return DistanceToSegment(point, line.front(), line.back()); };
    const auto farthest = std::ranges::max_element(line, {}, straying);
    if (straying(*farthest) <= tolerance) {
        result.push_back(line.front());
        return;
    }
    // Both halves hold the farthest point, but the first leaves out its last, so it is added once.
    // A point beyond the tolerance cannot be an end of the line, so both halves are shorter and
    // the recursion ends.
    Straighten({line.begin(), farthest + 1}, tolerance, result);
    Straighten({farthest, line.end()}, tolerance, result);
}

// The shoelace formula. The sign depends on the direction of the walk, which differs for holes, so
// it is dropped.
float AreaOf(const Contour& contour)
{
    float doubled = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const Vec2& next = contour[(i + 1) % contour.size()];
        doubled += contour[i].x * next.y - next.x * contour[i].y;
    }
    return std::abs(doubled) / 2;
}

} // namespace

std::vector<Contour> TraceContours(const engine::Bitmap& bitmap, float tolerance)
{
    const Coverage coverage(bitmap);
    std::set<std::pair<int, int>> passed;
    std::vector<Contour> contours;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (!coverage.IsPainted({x, y}) || coverage.IsPainted({x, y - 1}) || passed.contains({x, y}))
                continue;
            Contour traced = Follow(coverage, {x, y}, passed);
            // Repeating the first point has the closing side straightened as well. `Straighten`
            // leaves that last point out again.
            traced.push_back(traced.front());
            Contour contour;
            Straighten(traced, tolerance, contour);
            // The area is in square pixels, so this has to come before the scaling. A tolerance of
            // 1.2 asks for 12 * 1.44 = 17.28.
            if (AreaOf(contour) < kSmallestArea * tolerance * tolerance)
                continue;
            for (Vec2& point : contour)
                point /= Vec2(bitmap.width, bitmap.height);
            contours.push_back(std::move(contour));
        }
    }
    return contours;
}

} // namespace tools
