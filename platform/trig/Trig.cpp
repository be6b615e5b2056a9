// Reduction of the argument by multiples of pi/2 (pi/2 in three parts, as in the freely
// distributable fdlibm library: exact up to |x| = 2^20 pi/2), then a table of sin and cos at
// multiples of 1/128 in double-double with short Taylor series for the remainder, so that the
// result is the correctly rounded one but in rare cases. Larger arguments (where a planet's
// series never go) are left to the C runtime.
#include "Trig.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#if CAELVEX_TRIG_REPLACES_RUNTIME
extern "C" {
double __real_sin(double);
double __real_cos(double);
double __wrap_sin(double x);
double __wrap_cos(double x);
void __wrap_sincos(double x, double* s, double* c);
}
#define RUNTIME_SIN __real_sin
#define RUNTIME_COS __real_cos
#else
#define RUNTIME_SIN std::sin
#define RUNTIME_COS std::cos
#endif

namespace {

double FromBits(std::uint64_t bits)
{
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::uint32_t HighWord(double d)
{
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return std::uint32_t(bits >> 32);
}

// 2/pi, and pi/2 as 33 + 33 + 33 bits with the remainder after each part.
const double kInvPio2 = FromBits(0x3FE45F306DC9C883ull);
const double kPio2_1 = FromBits(0x3FF921FB54400000ull);
const double kPio2_1t = FromBits(0x3DD0B4611A626331ull);
const double kPio2_2 = FromBits(0x3DD0B4611A600000ull);
const double kPio2_2t = FromBits(0x3BA3198A2E037073ull);
const double kPio2_3 = FromBits(0x3BA3198A2E000000ull);
const double kPio2_3t = FromBits(0x397B839A252049C1ull);
const double kToInt = 6755399441055744.0;  // 1.5 * 2^52: adding and subtracting it rounds to an integer

struct TableEntry {
    double sinHi, sinLo, cosHi, cosLo;
};

#include "TrigTable.inc"

// Taylor coefficients: 1/3!, 1/5!, ... and 1/2!, 1/4!, ... as far as the small arguments need.
const double kS3 = -1.0 / 6, kS5 = 1.0 / 120, kS7 = -1.0 / 5040, kS9 = 1.0 / 362880;
const double kC4 = 1.0 / 24, kC6 = -1.0 / 720, kC8 = 1.0 / 40320;

const std::uint32_t kPio4High = 0x3fe921fb;     // |x| up to about pi/4: no reduction
const std::uint32_t kTinySin = 0x3e500000;      // |x| < 2^-26: sin x = x
const std::uint32_t kTinyCos = 0x3e46a09e;      // |x| < 2^-27 sqrt 2: cos x = 1
const std::uint32_t kReduceLimit = 0x413921fb;  // |x| from 2^20 pi/2 on: the C runtime

// a * b exactly as hi + lo (Dekker's product, without a fused multiply-add).
void ExactProduct(double a, double b, double& hi, double& lo)
{
    const double split = 134217729.0;  // 2^27 + 1
    const double ca = split * a, cb = split * b;
    const double ah = ca - (ca - a), al = a - ah;
    const double bh = cb - (cb - b), bl = b - bh;
    hi = a * b;
    lo = ((ah * bh - hi) + ah * bl + al * bh) + al * bl;
}

// a + b exactly as hi + lo.
void ExactSum(double a, double b, double& hi, double& lo)
{
    hi = a + b;
    const double bb = hi - a;
    lo = (a - (hi - bb)) + (b - bb);
}

// sin and cos of Y + T for 0 <= Y <= about pi/4 and T a tail far below Y's last place. Below
// 1/128 a short Taylor series; above, the nearest table angle a = k/128 and the remainder b:
// sin(a + b) = sin a + (cos a b + the small rest), with cos a * b formed exactly, so that the
// error stays some 2^-68 of the result and the rounding to double is almost always the correct one.
double SinOfReduced(double Y, double T)
{
    if (Y < 1.0 / 128) {
        const double z = Y * Y;
        const double r = Y * z * (kS3 + z * (kS5 + z * (kS7 + z * kS9)));
        return Y + (r + T);
    }
    const TableEntry& e = kTable[int(Y * 128 + 0.5)];
    const double b = Y - int(Y * 128 + 0.5) / 128.0;  // exact
    const double b2 = b * b;
    const double sinbMinusB = b * b2 * (kS3 + b2 * (kS5 + b2 * kS7));
    const double cosbMinus1 = b2 * (-0.5 + b2 * (kC4 + b2 * kC6));
    double ph, pl, s, err;
    ExactProduct(e.cosHi, b, ph, pl);
    const double small =
        e.sinLo + pl + e.cosLo * b + e.cosHi * sinbMinusB + e.sinHi * cosbMinus1 + e.cosHi * T;
    ExactSum(e.sinHi, ph, s, err);
    return s + (err + small);
}

double CosOfReduced(double Y, double T)
{
    if (Y < 1.0 / 128) {
        const double z = Y * Y;
        const double r = z * z * (kC4 + z * (kC6 + z * kC8));
        return 1.0 + ((r - Y * T) - 0.5 * z);
    }
    const TableEntry& e = kTable[int(Y * 128 + 0.5)];
    const double b = Y - int(Y * 128 + 0.5) / 128.0;
    const double b2 = b * b;
    const double sinbMinusB = b * b2 * (kS3 + b2 * (kS5 + b2 * kS7));
    const double cosbMinus1 = b2 * (-0.5 + b2 * (kC4 + b2 * kC6));
    double ph, pl, s, err;
    ExactProduct(e.sinHi, b, ph, pl);
    const double small =
        e.cosLo - pl - e.sinLo * b + e.cosHi * cosbMinus1 - e.sinHi * sinbMinusB - e.sinHi * T;
    ExactSum(e.cosHi, -ph, s, err);
    return s + (err + small);
}

// sin and cos of y0 + y1 (|y0| about pi/4 at most): Y = |y0|, the tail's sign turned with it.
double KernelSin(double y0, double y1)
{
    return y0 < 0 ? -SinOfReduced(-y0, -y1) : SinOfReduced(y0, y1);
}

double KernelCos(double y0, double y1)
{
    return y0 < 0 ? CosOfReduced(-y0, -y1) : CosOfReduced(y0, y1);
}

// x = n pi/2 + y0 + y1 with |y0 + y1| <= pi/4 (a little more at worst); returns n. The second and
// third parts of pi/2 come in only when the first leaves too few significant bits.
int Reduce(double x, std::uint32_t highWord, double& y0, double& y1)
{
    const double fn = x * kInvPio2 + kToInt - kToInt;
    const int n = int(fn);
    double r = x - fn * kPio2_1;  // exact: fn has at most 20 bits
    double w = fn * kPio2_1t;
    y0 = r - w;
    const int ex = int(highWord >> 20);
    if (ex - int((HighWord(y0) >> 20) & 0x7ff) > 16) {
        double t = r;
        w = fn * kPio2_2;
        r = t - w;
        w = fn * kPio2_2t - ((t - r) - w);
        y0 = r - w;
        if (ex - int((HighWord(y0) >> 20) & 0x7ff) > 49) {
            t = r;
            w = fn * kPio2_3;
            r = t - w;
            w = fn * kPio2_3t - ((t - r) - w);
            y0 = r - w;
        }
    }
    y1 = (r - y0) - w;
    return n;
}

} // namespace

double TrigSin(double x)
{
    const std::uint32_t ix = HighWord(x) & 0x7fffffff;
    if (ix <= kPio4High)
        return ix < kTinySin ? x : KernelSin(x, 0.0);
    if (ix >= kReduceLimit)
        return RUNTIME_SIN(x);  // also infinities and NaN
    double y0, y1;
    switch (Reduce(x, ix, y0, y1) & 3) {
    case 0: return KernelSin(y0, y1);
    case 1: return KernelCos(y0, y1);
    case 2: return -KernelSin(y0, y1);
    default: return -KernelCos(y0, y1);
    }
}

double TrigCos(double x)
{
    const std::uint32_t ix = HighWord(x) & 0x7fffffff;
    if (ix <= kPio4High)
        return ix < kTinyCos ? 1.0 : KernelCos(x, 0.0);
    if (ix >= kReduceLimit)
        return RUNTIME_COS(x);
    double y0, y1;
    switch (Reduce(x, ix, y0, y1) & 3) {
    case 0: return KernelCos(y0, y1);
    case 1: return -KernelSin(y0, y1);
    case 2: return -KernelCos(y0, y1);
    default: return KernelSin(y0, y1);
    }
}

void TrigSinCos(double x, double* s, double* c)
{
    const std::uint32_t ix = HighWord(x) & 0x7fffffff;
    if (ix <= kPio4High) {
        *s = ix < kTinySin ? x : KernelSin(x, 0.0);
        *c = ix < kTinyCos ? 1.0 : KernelCos(x, 0.0);
        return;
    }
    if (ix >= kReduceLimit) {
        *s = RUNTIME_SIN(x);
        *c = RUNTIME_COS(x);
        return;
    }
    double y0, y1;
    const int n = Reduce(x, ix, y0, y1);
    const double sine = KernelSin(y0, y1), cosine = KernelCos(y0, y1);
    switch (n & 3) {
    case 0: *s = sine; *c = cosine; break;
    case 1: *s = cosine; *c = -sine; break;
    case 2: *s = -sine; *c = -cosine; break;
    default: *s = -cosine; *c = sine; break;
    }
}

#if CAELVEX_TRIG_REPLACES_RUNTIME
// The link turns every call of sin, cos and sincos into these.
double __wrap_sin(double x) { return TrigSin(x); }
double __wrap_cos(double x) { return TrigCos(x); }
void __wrap_sincos(double x, double* s, double* c) { TrigSinCos(x, s, c); }
#endif
