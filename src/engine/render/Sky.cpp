/*
 * Paints the sky as a dome of flat quads around the eye, coloured by a gradient that runs from the
 * horizon upward, and adds twinkling stars. DrawSky opens the sky on the draw list first, then
 * adds the bands from below the feet to the zenith and the stars last. Both share one radius,
 * taken from the view's camera, so the view must have one. Nothing is kept between frames: the
 * stars are drawn from a newly made Random on each call.
 */
#include "engine/render/Sky.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Ramp.h"

namespace engine {
namespace {

constexpr int kSegments = 24;
constexpr int kBands = 8;
constexpr float kHighestStarDegrees = 50;

// Heading turns about y and elevation about x; the elevation goes in negated.
Vec3 Direction(float headingDegrees, float elevationDegrees)
{
    return Euler({-elevationDegrees, headingDegrees, 0}) * kForward;
}

// The gradient is read downward: with gradientDegrees at 40, the horizon samples 1, 20 degrees
// samples 0.5 and 40 samples 0. Divides by gradientDegrees, which must not be 0.
Color ColorAt(const Material& sky, float elevationDegrees)
{
    return Sample(sky.gradient, 1 - elevationDegrees / sky.gradientDegrees, Color::Black());
}

void AddBand(DrawList& list, const Material& sky, float radius, float lowDegrees, float highDegrees)
{
    const Vec3& eye = list.GetView().position;
    const Color low = ColorAt(sky, lowDegrees);
    const Color high = ColorAt(sky, highDegrees);
    for (int segment = 0; segment < kSegments; ++segment) {
        const float left = 360.0f * float(segment) / kSegments;
        // The last segment ends at heading 0, not 360, so that its corners equal the first one's
        // exactly and no crack shows at the seam.
        const float right = 360.0f * float((segment + 1) % kSegments) / kSegments;
        list.AddQuad({eye + Direction(left, lowDegrees) * radius, eye + Direction(right, lowDegrees) * radius,
                      eye + Direction(right, highDegrees) * radius, eye + Direction(left, highDegrees) * radius},
                     {low, low, high, high});
    }
}

void AddStars(DrawList& list, const Material& sky, float radius)
{
    const View& view = list.GetView();
    // These half-axes lie along the screen's diagonals, which stands each star on its tip as a
    // diamond facing the viewer.
    const Vec3 across = view.rotation * Vec3(1, 1, 0) * radius;
    const Vec3 along = view.rotation * Vec3(-1, 1, 0) * radius;
    const float turn = sky.GetVector("_Rotation").x;
    Random random;
    for (int star = 0; star < sky.stars; ++star) {
        // All four random numbers are taken before the star can be skipped. A star out of sight
        // thus uses up as many as a visible one, and turning the camera does not change the stars
        // after it.
        const float heading = random.Range(0.0f, 360.0f) + turn;
        const float elevation = random.Range(2.0f, kHighestStarDegrees);
        const float size = random.Range(0.0008f, 0.002f);
        const float twinkle = 0.75f + 0.25f * float(std::sin(Time::UnscaledNow() * random.Range(1.0f, 3.0f)));
        const Vec3 direction = Direction(heading, elevation);
        // Skips stars more than about 72 degrees from the middle of the view.
        if (glm::dot(direction, view.Forward()) < 0.3f)
            continue;
        // Stars drown in the glow of the horizon.
        const float strength = twinkle * Clamp01(1.5f * elevation / sky.gradientDegrees);
        // Fades from the sky's own colour, so a star of strength 0 vanishes. With gradientDegrees
        // at 30, a star at 10 degrees gets half its twinkle and one at 20 or higher gets all of
        // it.
        list.AddQuad(view.position + direction * radius, across * size, along * size,
                     Lerp(ColorAt(sky, elevation), Color::FromHex(0xfff4d8), strength));
    }
}

} // namespace

void DrawSky(DrawList& list, const Material& sky)
{
    const float radius = list.GetView().camera->mFar * 0.98f;
    list.BeginSky(sky);
    AddBand(list, sky, radius, -90, 0);
    // Corner colours are blended in a straight line across a quad, so the part where the gradient
    // changes is cut finer: 40 degrees give eight bands of 5.
    for (int band = 0; band < kBands; ++band)
        AddBand(list, sky, radius, sky.gradientDegrees * float(band) / kBands,
                sky.gradientDegrees * float(band + 1) / kBands);
    AddBand(list, sky, radius, sky.gradientDegrees, 90);
    AddStars(list, sky, radius);
}

} // namespace engine
