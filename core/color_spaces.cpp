/*
 * Converts colors between spaces and brings them down to 8-bit sRGB. XYZ relative to D65 is the
 * hub: one switch leads from each space to it and another leads back, with direct routes for HSL,
 * HWB and OKLab where the detour would cost time or accuracy. Colors outside sRGB keep their OKLCH
 * lightness and hue while a bisection looks for a chroma that fits or can be clipped unnoticed. A
 * hue that means nothing travels as NaN and is read as 0 before any trigonometry. Tables filled on
 * first use replace the transfer function for 8-bit values.
 */
#include "color_spaces.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <numbers>

namespace ColorSpaces {

namespace {

using Matrix = std::array<Coords, 3>;

// The vector is a column, so in nested calls the innermost matrix acts first.
constexpr Coords times(const Matrix &m, const Coords &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// The product applies b first and then a. Being constexpr, it lets the combined matrices below be
// worked out at compile time.
constexpr Matrix times(const Matrix &a, const Matrix &b)
{
    Matrix product {};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            product[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    }
    return product;
}

// The matrices of CSS Color 4's sample code, as it writes them.
constexpr Matrix linSrgbToXyz {{{506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
                                {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
                                {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270}}};
constexpr Matrix xyzToLinSrgb {{{12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
                                {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                                {705.0 / 12673, -2585.0 / 12673, 705.0 / 667}}};
constexpr Matrix linP3ToXyz {{{608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
                              {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
                              {0.0, 32229.0 / 714400, 5220557.0 / 5000800}}};
constexpr Matrix xyzToLinP3 {{{446124.0 / 178915, -333277.0 / 357830, -72051.0 / 178915},
                              {-14852.0 / 17905, 63121.0 / 35810, 423.0 / 17905},
                              {11844.0 / 330415, -50337.0 / 660830, 316169.0 / 330415}}};
constexpr Matrix linA98ToXyz {{{573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
                               {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
                               {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835}}};
// The middle row equals that of xyzToLinSrgb: the two spaces share their white and their red and
// blue primaries, which alone settle the green row.
constexpr Matrix xyzToLinA98 {{{1829569.0 / 896150, -506331.0 / 896150, -308931.0 / 896150},
                               {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                               {16779.0 / 1248040, -147721.0 / 1248040, 1266979.0 / 1248040}}};
constexpr Matrix linRec2020ToXyz {{{63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
                                   {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
                                   {0.0, 19567812.0 / 697040785, 295819943.0 / 278816314}}};
constexpr Matrix xyzToLinRec2020 {{{30757411.0 / 17917100, -6372589.0 / 17917100, -4539589.0 / 17917100},
                                   {-19765991.0 / 29648200, 47925759.0 / 29648200, 467509.0 / 29648200},
                                   {792561.0 / 44930125, -1921689.0 / 44930125, 42328811.0 / 44930125}}};
// ProPhoto RGB is relative to D50.
constexpr Matrix linProphotoToXyzD50 {{{0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
                                       {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
                                       {0.0, 0.0, 0.82510460251046020}}};
constexpr Matrix xyzD50ToLinProphoto {{{1.34578688164715830, -0.25557208737979464, -0.05110186497554526},
                                       {-0.54463070512490190, 1.50824774284514680, 0.02052744743642139},
                                       {0.0, 0.0, 1.21196754563894520}}};
// Bradford chromatic adaptation.
constexpr Matrix d50ToD65 {{{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
                            {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
                            {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};
// The hub is relative to D65, so Lab, LCH, ProPhoto RGB and XYZ D50 must pass through this matrix
// on the way out and through its inverse on the way in.
constexpr Matrix d65ToD50 {{{1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
                            {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
                            {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}}};
constexpr Matrix xyzToLms {{{0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
                            {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
                            {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}};
constexpr Matrix lmsToOklab {{{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
                              {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
                              {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
// The first column is all ones, so a grey (a and b 0) has three equal roots, each its lightness.
constexpr Matrix oklabToLms {{{1.0, 0.3963377773761749, 0.2158037573099136},
                              {1.0, -0.1055613458156586, -0.0638541728258133},
                              {1.0, -0.0894841775298119, -1.2914855480194092}}};
constexpr Matrix lmsToXyz {{{1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
                            {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
                            {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}}};

// Linear sRGB straight to the cone responses and back, for the gamut mapping's inner loop.
constexpr Matrix linSrgbToLms = times(xyzToLms, linSrgbToXyz);
constexpr Matrix lmsToLinSrgb = times(xyzToLinSrgb, lmsToXyz);

// XYZ of the white with chromaticity x 0.3457, y 0.3585, scaled to Y = 1: X is x / y, about 0.964,
// and Z is (1 - x - y) / y, about 0.825.
constexpr Coords d50White {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// Where Lab's cube root gives way to a straight line. Epsilon times kappa is 216 / 27 = 8, the
// lightness at which the two parts meet.
constexpr double labEpsilon = 216.0 / 24389;
constexpr double labKappa = 24389.0 / 27;

// Works on the magnitude and puts the sign back, so values outside 0 to 1 survive a round trip:
// 0.5 gives about 0.214 and -0.5 gives about -0.214.
double srgbToLinear(double c)
{
    const double a = std::abs(c);
    return a <= 0.04045 ? c / 12.92 : std::copysign(std::pow((a + 0.055) / 1.055, 2.4), c);
}

// Inverse of srgbToLinear, with the same mirroring for negative values. Display P3 uses this pair
// too.
double srgbFromLinear(double c)
{
    const double a = std::abs(c);
    return a > 0.0031308 ? std::copysign(1.055 * std::pow(a, 1 / 2.4) - 0.055, c) : 12.92 * c;
}

double a98ToLinear(double c)
{
    return std::copysign(std::pow(std::abs(c), 563.0 / 256), c);
}

double a98FromLinear(double c)
{
    return std::copysign(std::pow(std::abs(c), 256.0 / 563), c);
}

// The two parts meet at 16/512 = 1/32: c / 16 gives 1/512, and so does (1/32)^1.8 = 2^-9. The way
// back therefore switches at 1/512.
double prophotoToLinear(double c)
{
    const double a = std::abs(c);
    return a <= 16.0 / 512 ? c / 16 : std::copysign(std::pow(a, 1.8), c);
}

double prophotoFromLinear(double c)
{
    const double a = std::abs(c);
    return a >= 1.0 / 512 ? std::copysign(std::pow(a, 1 / 1.8), c) : 16 * c;
}

// ITU-R BT.1886's reference transfer with no black lift and unit gain, over the extended range,
// as CSS Color 4 now encodes rec2020: linear = sign(v) |v|^2.4.
double rec2020ToLinear(double c)
{
    return std::copysign(std::pow(std::abs(c), 2.4), c);
}

double rec2020FromLinear(double c)
{
    return std::copysign(std::pow(std::abs(c), 1 / 2.4), c);
}

// The cube root of a positive number, by Halley's method from a first guess out of the bits of
// the double (a few percent off): two steps bring it within 1e-13 of std::cbrt, quicker, for the
// gamut mapping's inner loop. Without a branch, so that a color's three are worked out side by
// side.
double positiveCubeRoot(double x)
{
    // The bits are copied with memcpy because reading a double through an integer pointer would be
    // undefined behavior. x must be positive and finite: a sign bit, zero or infinity would spoil
    // the first guess.
    quint64 bits;
    std::memcpy(&bits, &x, sizeof bits);
    // Dividing the pattern by three divides the exponent by about three; the constant makes up for
    // the exponent bias that the division shrank too.
    bits = bits / 3 + 0x2a9f7893782da1ceULL;
    double y;
    std::memcpy(&y, &bits, sizeof y);
    for (int k = 0; k < 2; ++k) {
        const double y3 = y * y * y;
        // The factor is 1 once y cubed equals x, so the root is a fixed point of the step.
        y *= (y3 + 2 * x) / (2 * y3 + x);
    }
    return y;
}

// Cube root for either sign, since cone responses can turn negative outside the gamut.
double cubeRoot(double a)
{
    const double x = std::abs(a);
    // Written as a negation so that NaN is caught as well: zero, NaN and infinity come back as
    // they are and never reach the bit trick.
    if (!(x > 0) || !std::isfinite(x))
        return a;
    return std::copysign(positiveCubeRoot(x), a);
}

// The same for the three values of a clipped color's cone responses, which are never negative.
Coords cubeRootsOfNonNegative(const Coords &c)
{
    // Black has cone responses of exactly 0, which the iteration cannot take, so zero is answered
    // directly.
    Coords roots;
    for (size_t k = 0; k < 3; ++k)
        roots[k] = c[k] > 0 ? positiveCubeRoot(c[k]) : 0.0;
    return roots;
}

template<typename F>
Coords each(const Coords &c, F f)
{
    return {f(c[0]), f(c[1]), f(c[2])};
}

// A NaN hue would spread through sine and cosine into every component; here it becomes 0 degrees.
double degrees(double hue)
{
    return std::isnan(hue) ? 0.0 : hue;
}

// Turns the last two components into chroma and a hue from 0 to 360 degrees. At a chroma of
// epsilon or less the hue would be rounding noise, so it becomes NaN while the chroma stays. The
// caller picks epsilon for the scale of its space: Lab's axes run to far larger numbers than
// OKLab's.
Coords toPolar(const Coords &lab, double epsilon)
{
    const double chroma = std::hypot(lab[1], lab[2]);
    // atan2 gives -180 to 180 degrees; a color at a = 0 with b negative comes out as -90 and is
    // moved to 270.
    double hue = std::atan2(lab[2], lab[1]) * 180 / std::numbers::pi;
    if (hue < 0)
        hue += 360;
    return {lab[0], chroma, chroma <= epsilon ? std::nan("") : hue};
}

Coords fromPolar(const Coords &lch)
{
    const double h = degrees(lch[2]) * std::numbers::pi / 180;
    return {lch[0], lch[1] * std::cos(h), lch[1] * std::sin(h)};
}

// Divides by the D50 white first, so that white has f = 1 three times and lands on lightness 100
// with a and b 0. The input must already be adapted to D50.
Coords xyzD50ToLab(const Coords &xyz)
{
    const Coords f = each({xyz[0] / d50White[0], xyz[1] / d50White[1], xyz[2] / d50White[2]},
                          [](double v) { return v > labEpsilon ? std::cbrt(v) : (labKappa * v + 16) / 116; });
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

// Undoes xyzD50ToLab. The test for y can use the lightness itself, against 8; x and z have to test
// their cubes. For L = 50, f1 is 66 / 116 and y about 0.184.
Coords labToXyzD50(const Coords &lab)
{
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    const double x = f0 * f0 * f0 > labEpsilon ? f0 * f0 * f0 : (116 * f0 - 16) / labKappa;
    const double y = lab[0] > labKappa * labEpsilon ? f1 * f1 * f1 : lab[0] / labKappa;
    const double z = f2 * f2 * f2 > labEpsilon ? f2 * f2 * f2 : (116 * f2 - 16) / labKappa;
    return {x * d50White[0], y * d50White[1], z * d50White[2]};
}

// std::cbrt keeps the sign, so colors with negative cone responses convert too.
Coords xyzToOklab(const Coords &xyz)
{
    return times(lmsToOklab, each(times(xyzToLms, xyz), [](double v) { return std::cbrt(v); }));
}

Coords oklabToXyz(const Coords &oklab)
{
    return times(lmsToXyz, each(times(oklabToLms, oklab), [](double v) { return v * v * v; }));
}

// HSL and HWB over gamma-encoded sRGB, as CSS Color 4 converts them.
Coords hslToSrgb(const Coords &hsl)
{
    // fmod keeps the sign of its first argument, hence the second turn: -30 becomes 330, and 390
    // becomes 30.
    const double hue = std::fmod(std::fmod(degrees(hsl[0]), 360) + 360, 360);
    const double s = hsl[1] / 100, l = hsl[2] / 100;
    // One trapezoid wave serves all three channels, shifted by n. For hsl(120, 100%, 88%) a is
    // 0.12: red and blue get 0.88 - 0.12 = 0.76, and green gets 0.88 + 0.12 = 1.
    const auto f = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12);
        const double a = s * std::min(l, 1 - l);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

// Takes encoded values, also ones outside 0 to 1. For c0ffc0 the largest is 1 and the smallest
// about 0.753, so lightness is about 0.876, saturation 1, and the hue (0 + 2) * 60 = 120.
Coords srgbToHsl(const Coords &rgb)
{
    const double max = std::max({rgb[0], rgb[1], rgb[2]});
    const double min = std::min({rgb[0], rgb[1], rgb[2]});
    const double l = (min + max) / 2;
    const double d = max - min;
    double hue = std::nan("");
    double s = 0;
    if (d != 0) {
        // At lightness 0 or 1 the divisor would be 0. Out-of-range channels can get there even
        // though they differ.
        s = (l == 0 || l == 1) ? 0 : (max - l) / std::min(l, 1 - l);
        // The exact comparison works because max is a copy of one of the three. When red is
        // largest and green lies below blue, 6 is added so that the hue does not turn negative.
        if (max == rgb[0])
            hue = (rgb[1] - rgb[2]) / d + (rgb[1] < rgb[2] ? 6 : 0);
        else if (max == rgb[1])
            hue = (rgb[2] - rgb[0]) / d + 2;
        else
            hue = (rgb[0] - rgb[1]) / d + 4;
        hue *= 60;
    }
    // A lightness below 0 or above 1 makes the divisor, and so the saturation, negative. Turning
    // the hue by half a circle and dropping the sign describes the same color.
    if (s < 0) {
        hue = std::isnan(hue) ? hue : hue + 180;
        s = -s;
    }
    // The half turn above leaves the hue below 540, so one subtraction is enough.
    if (!std::isnan(hue) && hue >= 360)
        hue -= 360;
    return {std::abs(s) < 1e-12 ? std::nan("") : hue, s * 100, l * 100};
}

// Squeezes the pure hue into the range from w to 1 - b. Where whiteness and blackness fill
// everything, only their ratio counts: 60% and 60% give a grey of 0.5.
Coords hwbToSrgb(const Coords &hwb)
{
    const double w = hwb[1] / 100, b = hwb[2] / 100;
    if (w + b >= 1) {
        const double grey = w / (w + b);
        return {grey, grey, grey};
    }
    const Coords rgb = hslToSrgb({hwb[0], 100, 50});
    return each(rgb, [&](double c) { return c * (1 - w - b) + w; });
}

// The hue is HSL's. When whiteness and blackness add up to 1, within rounding, the color is a grey
// and the hue becomes NaN.
Coords srgbToHwb(const Coords &rgb)
{
    const Coords hsl = srgbToHsl(rgb);
    const double white = std::min({rgb[0], rgb[1], rgb[2]});
    const double black = 1 - std::max({rgb[0], rgb[1], rgb[2]});
    return {white + black >= 1 - 1e-12 ? std::nan("") : hsl[0], white * 100, black * 100};
}

// The bounds themselves count as inside, while a NaN component fails both comparisons and counts
// as outside.
bool inUnitCube(const Coords &c, double tolerance = 0)
{
    return std::all_of(c.begin(), c.end(), [&](double v) { return v >= -tolerance && v <= 1 + tolerance; });
}

Coords linSrgbToOklab(const Coords &linear)
{
    return times(lmsToOklab, each(times(linSrgbToLms, linear), cubeRoot));
}

// A color clipped to the unit cube in OKLab.
Coords clippedToOklab(const Coords &clipped)
{
    return times(lmsToOklab, cubeRootsOfNonNegative(times(linSrgbToLms, clipped)));
}

// Inverse of linSrgbToOklab. Nothing is clipped, so components below 0 or above 1 tell the caller
// that the color lies outside sRGB.
Coords oklabToLinSrgb(const Coords &oklab)
{
    return times(lmsToLinSrgb, each(times(oklabToLms, oklab), [](double v) { return v * v * v; }));
}

// The 8-bit sRGB values in linear light, and the linear values where rounding moves from one
// 8-bit value to the next: encoding and rounding become a table look-up.
struct LinearTables
{
    std::array<double, 256> ofByte;
    std::array<double, 255> steps; // steps[k]: where byte k + 1 begins
};

const LinearTables &linearTables()
{
    // A function-local static is filled once, on the first call, and C++ guards that against
    // several threads.
    static const LinearTables tables = [] {
        LinearTables t {};
        for (int k = 0; k < 256; ++k)
            t.ofByte[size_t(k)] = srgbToLinear(k / 255.0);
        // The borders lie halfway between neighboring encoded values. The transfer function is
        // monotonic, so comparing with them in linear light decides as rounding the encoded value
        // would.
        for (int k = 0; k < 255; ++k)
            t.steps[size_t(k)] = srgbToLinear((k + 0.5) / 255);
        return t;
    }();
    return tables;
}

// The 8-bit value a linear value rounds to: a bucket of the unit interval gives the first
// candidate, the steps above it the rest.
int byteOfLinear(double v)
{
    constexpr int buckets = 4096;
    static const std::array<quint8, buckets + 1> firstByte = [] {
        // Each entry counts the borders at or below the start of its bucket, which is the byte of
        // that starting value.
        std::array<quint8, buckets + 1> first {};
        const std::array<double, 255> &steps = linearTables().steps;
        for (int k = 0; k <= buckets; ++k)
            first[size_t(k)] = quint8(std::upper_bound(steps.begin(), steps.end(), double(k) / buckets) - steps.begin());
        return first;
    }();
    const std::array<double, 255> &steps = linearTables().steps;
    // The negation sends NaN to 0 along with zero and negative values. Both early returns also
    // keep the bucket index below within the table.
    if (!(v > 0))
        return 0;
    if (v >= 1)
        return 255;
    // Borders are at least about 0.0003 apart and a bucket is 1/4096, about 0.00024, wide, so the
    // loop moves on at most once.
    int byte = firstByte[size_t(v * buckets)];
    while (byte < 255 && steps[size_t(byte)] <= v)
        ++byte;
    return byte;
}

// A color whose 8-bit value rounding alone gives is inside: half a step of tolerance.
constexpr double halfStep = 0.5 / 255;

// The OKLCH colors of one lightness and hue, in linear sRGB by their chroma: at a fixed lightness
// and hue the cone responses before cubing are linear in chroma, so each costs a cube and a
// matrix, without trigonometry.
class ChromaLine
{
public:
    // The cosine and sine must belong to one angle, squares adding up to 1, or the chroma passed
    // later is scaled wrongly.
    ChromaLine(double lightness, double cosHue, double sinHue)
        : m_atZero(times(oklabToLms, Coords {lightness, 0, 0}))
        , m_perChroma(times(oklabToLms, Coords {0, cosHue, sinHue}))
    {
    }

    // The cubes keep their sign, so chromas beyond the gamut give components outside 0 to 1 for
    // the caller to test.
    Coords operator()(double chroma) const
    {
        const Coords lms {m_atZero[0] + chroma * m_perChroma[0], m_atZero[1] + chroma * m_perChroma[1],
                          m_atZero[2] + chroma * m_perChroma[2]};
        return times(lmsToLinSrgb, each(lms, [](double v) { return v * v * v; }));
    }

private:
    // Cube roots of the cone responses for the grey of this lightness.
    Coords m_atZero;
    // What one unit of chroma adds to each of those roots.
    Coords m_perChroma;
};

} // namespace

// Each channel is clipped on its own: values below 0 give 0, values above 1 give 255. The result
// is opaque.
QRgb rgbOfLinear(const Coords &linear)
{
    return qRgb(byteOfLinear(linear[0]), byteOfLinear(linear[1]), byteOfLinear(linear[2]));
}

// Exact table values; the alpha is ignored.
Coords linearOf(QRgb color)
{
    const std::array<double, 256> &linear = linearTables().ofByte;
    return {linear[size_t(qRed(color))], linear[size_t(qGreen(color))], linear[size_t(qBlue(color))]};
}

Coords linearOfOklab(const Coords &oklab)
{
    return oklabToLinSrgb(oklab);
}

// Both colors must be in rectangular OKLab; in polar form the hue in degrees would swamp the rest.
double deltaEok(const Coords &a, const Coords &b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Unlike toPolar this gives a unit vector instead of an angle. A chroma of 0 gets the direction
// (1, 0), so no NaN reaches later products.
OklabPolar oklabPolar(const Coords &lab)
{
    const double chroma = std::hypot(lab[1], lab[2]);
    return {lab[0], chroma, chroma > 0 ? lab[1] / chroma : 1, chroma > 0 ? lab[2] / chroma : 0};
}

// Lowers only the chroma; lightness and hue stay. The tolerance lets through colors that rounding
// alone pushes past 0 or 1, so the result may exceed them by as much, which rgbOfLinear absorbs.
Coords linearWithinGamut(double lightness, double chroma, double cosHue, double sinHue)
{
    const ChromaLine linearAt(lightness, cosHue, sinHue);
    constexpr double tolerance = 1e-9;
    Coords linear = linearAt(chroma);
    if (inUnitCube(linear, tolerance))
        return linear;
    // The greatest chroma inside, to a hundred-thousandth; chroma 0 is a grey, inside for any
    // lightness from 0 to 1.
    double inside = 0, outside = chroma;
    // The grey is the answer if no middle fits. From here on linear holds the color of the chroma
    // in inside, so the loop can stop at any point. From a chroma of 0.3 it takes 15 halvings.
    linear = linearAt(0);
    while (outside - inside > 1e-5) {
        const double middle = (inside + outside) / 2;
        const Coords at = linearAt(middle);
        if (inUnitCube(at, tolerance)) {
            inside = middle;
            linear = at;
        } else {
            outside = middle;
        }
    }
    return linear;
}

bool isPolar(Space space)
{
    return hueIndex(space) >= 0;
}

// Position of the hue among the three components, or -1 for a space without one; isPolar relies on
// that sign.
int hueIndex(Space space)
{
    switch (space) {
    case Space::Lch:
    case Space::Oklch:
        return 2;
    case Space::Hsl:
    case Space::Hwb:
        return 0;
    default:
        return -1;
    }
}

// RGB values are first made linear, then multiplied; spaces relative to D50 are adapted last. A
// NaN hue counts as 0. HSL and HWB call back in as encoded sRGB.
Coords toXyzD65(Space space, const Coords &c)
{
    switch (space) {
    case Space::Srgb:
        return times(linSrgbToXyz, each(c, srgbToLinear));
    case Space::SrgbLinear:
        return times(linSrgbToXyz, c);
    case Space::DisplayP3:
        return times(linP3ToXyz, each(c, srgbToLinear));
    case Space::A98Rgb:
        return times(linA98ToXyz, each(c, a98ToLinear));
    case Space::ProphotoRgb:
        return times(d50ToD65, times(linProphotoToXyzD50, each(c, prophotoToLinear)));
    case Space::Rec2020:
        return times(linRec2020ToXyz, each(c, rec2020ToLinear));
    case Space::XyzD65:
        return c;
    case Space::XyzD50:
        return times(d50ToD65, c);
    case Space::Lab:
        return times(d50ToD65, labToXyzD50(c));
    case Space::Lch:
        return times(d50ToD65, labToXyzD50(fromPolar(c)));
    case Space::Oklab:
        return oklabToXyz(c);
    case Space::Oklch:
        return oklabToXyz(fromPolar(c));
    case Space::Hsl:
        return toXyzD65(Space::Srgb, hslToSrgb(c));
    case Space::Hwb:
        return toXyzD65(Space::Srgb, hwbToSrgb(c));
    }
    return c;
}

// Runs the steps of toXyzD65 backwards: adaptation, matrix, then encoding. Nothing is clipped, and
// polar results carry NaN for the hue of a grey.
Coords fromXyzD65(Space space, const Coords &xyz)
{
    switch (space) {
    case Space::Srgb:
        return each(times(xyzToLinSrgb, xyz), srgbFromLinear);
    case Space::SrgbLinear:
        return times(xyzToLinSrgb, xyz);
    case Space::DisplayP3:
        return each(times(xyzToLinP3, xyz), srgbFromLinear);
    case Space::A98Rgb:
        return each(times(xyzToLinA98, xyz), a98FromLinear);
    case Space::ProphotoRgb:
        return each(times(xyzD50ToLinProphoto, times(d65ToD50, xyz)), prophotoFromLinear);
    case Space::Rec2020:
        return each(times(xyzToLinRec2020, xyz), rec2020FromLinear);
    case Space::XyzD65:
        return xyz;
    case Space::XyzD50:
        return times(d65ToD50, xyz);
    case Space::Lab:
        return xyzD50ToLab(times(d65ToD50, xyz));
    case Space::Lch:
        return toPolar(xyzD50ToLab(times(d65ToD50, xyz)), 0.0015);
    case Space::Oklab:
        return xyzToOklab(xyz);
    case Space::Oklch:
        return toPolar(xyzToOklab(xyz), 0.000004);
    case Space::Hsl:
        return srgbToHsl(fromXyzD65(Space::Srgb, xyz));
    case Space::Hwb:
        return srgbToHwb(fromXyzD65(Space::Srgb, xyz));
    }
    return xyz;
}

// The same space returns the coordinates untouched, a NaN hue included. The direct routes between
// sRGB and HSL or HWB spare the rounding of the XYZ matrices, which could leave a grey with a
// trace of saturation and a random hue. Every other pair goes through XYZ, HSL to HWB too.
Coords convert(Space from, Space to, const Coords &coords)
{
    if (from == to)
        return coords;
    if (from == Space::Srgb && to == Space::Hsl)
        return srgbToHsl(coords);
    if (from == Space::Srgb && to == Space::Hwb)
        return srgbToHwb(coords);
    if (to == Space::Srgb && from == Space::Hsl)
        return hslToSrgb(coords);
    if (to == Space::Srgb && from == Space::Hwb)
        return hwbToSrgb(coords);
    return fromXyzD65(to, toXyzD65(from, coords));
}

Coords srgbOf(QRgb color)
{
    return {qRed(color) / 255.0, qGreen(color) / 255.0, qBlue(color) / 255.0};
}

// The three forms built on encoded sRGB start from the bytes divided by 255; the others start from
// the linear table. Alpha plays no part.
Coords fromRgb(QRgb color, Space space)
{
    if (space == Space::Srgb || space == Space::Hsl || space == Space::Hwb)
        return convert(Space::Srgb, space, srgbOf(color));
    const std::array<double, 256> &linear = linearTables().ofByte;
    const Coords lin {linear[size_t(qRed(color))], linear[size_t(qGreen(color))], linear[size_t(qBlue(color))]};
    if (space == Space::Oklab || space == Space::Oklch) {
        const Coords oklab = linSrgbToOklab(lin);
        return space == Space::Oklab ? oklab : toPolar(oklab, 0.000004);
    }
    return fromXyzD65(space, times(linSrgbToXyz, lin));
}

// Takes encoded values, clips them and rounds half up: 0.76 * 255 = 193.8 becomes 194.
QRgb rgbOfSrgb(const Coords &srgb)
{
    const auto byte = [](double v) { return int(std::floor(std::clamp(v, 0.0, 1.0) * 255 + 0.5)); };
    return qRgb(byte(srgb[0]), byte(srgb[1]), byte(srgb[2]));
}

// Tries the cheap ways first: plain rounding for encoded sRGB forms, then linear sRGB if the color
// fits. Only the rest is mapped in OKLCH, by lowering the chroma until clipping changes the color
// by less than the eye notices.
Mapped toRgb(Space space, const Coords &coords)
{
    if (space == Space::Srgb || space == Space::Hsl || space == Space::Hwb) {
        const Coords srgb = convert(space, Space::Srgb, coords);
        if (inUnitCube(srgb))
            return {rgbOfSrgb(srgb), false};
    }
    // OKLab and OKLCH reach linear sRGB without the detour through XYZ.
    const bool ok = space == Space::Oklab || space == Space::Oklch;
    // Holds OKLab only for the two OK spaces; for others it is just the raw coordinates, so later
    // uses must stay behind a check of the space.
    const Coords oklabOrigin = space == Space::Oklch ? fromPolar(coords) : coords;
    const Coords linear = ok ? oklabToLinSrgb(oklabOrigin) : times(xyzToLinSrgb, toXyzD65(space, coords));
    // Inside the gamut the mapping is the conversion (its lightness checks give the same white
    // and black there).
    if (inUnitCube(linear))
        return {rgbOfLinear(linear), false};
    // Outside by more than half an 8-bit step, told in linear light.
    static const double below = srgbToLinear(-halfStep), above = srgbToLinear(1 + halfStep);
    // A color past the edge by less than this is still mapped, but not reported as outside.
    const bool outside = std::any_of(linear.begin(), linear.end(), [](double v) { return v < below || v > above; });
    const Coords origin = space == Space::Oklch ? Coords {coords[0], coords[1], degrees(coords[2])}
                        : space == Space::Oklab ? toPolar(coords, 0.000004)
                                                : toPolar(xyzToOklab(toXyzD65(space, coords)), 0.000004);
    // At these lightnesses the result is white or black whatever the chroma, so there is nothing
    // to search for.
    if (origin[0] >= 1)
        return {qRgb(255, 255, 255), outside};
    if (origin[0] <= 0)
        return {qRgb(0, 0, 0), outside};

    // Clipping in linear light gives what clipping the encoded values gives, since the transfer
    // function keeps 0 and 1 and is monotonic; so the loop needs no transfer function at all.
    constexpr double jnd = 0.02;
    // Serves twice: as the chroma interval at which the search ends, and as how close below the
    // limit a clipped color must come to be accepted at once.
    constexpr double epsilon = 0.0001;
    // An OKLCH color's own hue needs no second turn through the trigonometry.
    const double hue = degrees(origin[2]) * std::numbers::pi / 180;
    // Dividing a and b by the chroma gives back cosine and sine, which needs a chroma above 0.
    const bool sameHue = space == Space::Oklch && origin[1] > 0;
    const double cosHue = sameHue ? oklabOrigin[1] / origin[1] : std::cos(hue);
    const double sinHue = sameHue ? oklabOrigin[2] / origin[1] : std::sin(hue);
    const auto oklabAt = [&](double chroma) { return Coords {origin[0], chroma * cosHue, chroma * sinHue}; };
    const auto clip = [](const Coords &lin) { return each(lin, [](double v) { return std::clamp(v, 0.0, 1.0); }); };
    const ChromaLine linearAt(origin[0], cosHue, sinHue);

    double min = 0, max = origin[1];
    // True while min is a chroma known to lie inside the gamut. Once min has moved to a merely
    // clippable chroma, higher ones are no longer tested for being inside.
    bool minInGamut = true;
    Coords current = oklabAt(max);
    Coords clipped = clip(linearAt(max));
    // deltaEOK, the Euclidean distance in OKLab, compared in squares: every comparison stays as
    // it is and the square roots are spared.
    const auto squared = [](const Coords &a, const Coords &b) {
        return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]);
    };
    constexpr double jndSquared = jnd * jnd;
    constexpr double nearJndSquared = (jnd - epsilon) * (jnd - epsilon);
    // If clipping the color at its full chroma already stays below the limit, no chroma has to be
    // given up.
    double e = squared(clippedToOklab(clipped), current);
    if (e < jndSquared)
        return {rgbOfLinear(clipped), outside};
    // Each pass halves the interval: a chroma of 0.4 needs at most 12 passes to get down to
    // 0.0001.
    while (max - min > epsilon) {
        const double chroma = (min + max) / 2;
        current = oklabAt(chroma);
        const Coords lin = linearAt(chroma);
        if (minInGamut && inUnitCube(lin)) {
            min = chroma;
            continue;
        }
        clipped = clip(lin);
        e = squared(clippedToOklab(clipped), current);
        // Clipping goes unnoticed here. A distance between 0.0199 and 0.02 is as much chroma as
        // can be kept and ends the search; a smaller one means there is room for more, so min
        // rises.
        if (e < jndSquared) {
            if (e > nearJndSquared)
                return {rgbOfLinear(clipped), outside};
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return {rgbOfLinear(clipped), outside};
}

} // namespace ColorSpaces
