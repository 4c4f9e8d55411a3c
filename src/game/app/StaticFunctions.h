#pragma once

#include "game/Prelude.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
} // namespace engine

namespace game {

/// Small operations that many screens share.
class StaticFunctions {
public:
    static constexpr std::string_view EMAIL_PATTERN =
        R"(^[_A-Za-z0-9-\+]+(\.[_A-Za-z0-9-]+)*@[A-Za-z0-9-]+(\.[A-Za-z0-9]+)*(\.[A-Za-z]{2,})$)";
    static constexpr std::string_view PHONE_PATTERN = R"(^[2-9]\d{2}[2-9]\d{2}\d{4}$)";

    /// Wraps an index, negative ones too, into [0, aMax). With a limit of 0 it stays as it is.
    static int NegativeModulus(int aNum, int aMax);
    /// Not clamped.
    static float Remap(float aValue, float aOldMin, float aOldMax, float aNewMin, float aNewMax);
    static double RemapDouble(double aValue, double aOldMin, double aOldMax, double aNewMin, double aNewMax);
    static float MilesToMeters(float miles);
    static std::int64_t BytesToMegs(std::int64_t bytes);
    /// The bearing of the start as seen from the target, clockwise from up.
    static float GetRadians(Vec2 start, Vec2 target);

    static bool IsValidEmail(std::string_view text);
    static bool IsValidPhone(std::string_view text);

    /// The time until a deadline on the server's clock: "<begin> 2 days 5 hours", or only the first unit.
    static std::string TimeRemainingString(std::string_view beginString, DateTime endDateTime,
                                           bool shortestString = false);
    /// As "<begin>2d 5h 10m 3s", with at most `stringsToGet` units; -1 is all of them.
    static std::string TimeRemainingStringShort(std::string_view beginString, DateTime endDateTime,
                                                int stringsToGet = -1);

    /// Deactivates the children first, so that layouts and searches forget them at once.
    static void SafeDestroyAllChildren(SceneObject* parent);
    static void SetParentAndChildrenLayer(SceneObject* object, Layer layer);
    /// Moves every particle system under the object in the sorting order, inactive ones too.
    static void AddParticleOrderInLayer(SceneObject* object, int amount);
    static bool HasParameter(std::string_view name, const Animator* animator);

    static void SetRectFull(RectTransform* rect);
    static void SetObjectRectFull(SceneObject* object);
    static void SetRectFullWidthTopAnchor(RectTransform* rect);
    static void SetImageTransparency(Image* image, float alpha);
    /// Where a centre-anchored element goes to lie over a point that the main camera sees.
    static Vec2 Position3DToPositionAnchored(const Vec3& position, Vec2 canvasSize);
    static float GetScreenDPI();

    /// Logs the loaded shaders whenever there is a name, or a name loaded twice, that it has not reported yet.
    static void OutputShaderDifferences();
};

class RandomExtensions {
public:
    /// In [min, max).
    static double Next(Random& random, double min, double max);
};

} // namespace game
