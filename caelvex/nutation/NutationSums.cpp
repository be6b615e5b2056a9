/*
 * Sums the nutation series and keeps the latest results per thread. NutationSumsAt looks for an
 * exactly equal JD first and runs SumsOf only on a miss, so longitude and obliquity of one instant
 * cost a single pass.
 */
#include "NutationSums.h"

#include "MultipleAngles.h"
#include "NutationTerms.h"

namespace {

NutationSums SumsOf(double JD)
{
    const NutationArguments a = ComputeNutationArguments(JD);
    constexpr int kMaxMultiplier = 3;
    // The look-ups below are unchecked: each angle holds 2 * 3 + 1 = 7 multiples, and a multiplier
    // of 4 would index past them.
    static_assert(NutationMultipliersWithin(kMaxMultiplier), "a multiplier beyond the multiples at hand");
    const AngleMultiples<kMaxMultiplier> D(a.D), M(a.M), Mprime(a.Mprime), F(a.F), Omega(a.Omega);
    NutationSums sums = {0.0, 0.0};
    for (const NutationTerm& term : kNutationTerms) {
        const SineCosine argument = AngleSum(
            AngleSum(AngleSum(AngleSum(Omega[term.Omega], F[term.F]), Mprime[term.Mprime]), M[term.M]), D[term.D]);
        sums.longitude = sums.longitude + (term.S + term.Sdot * a.T) * argument.sin;
        if (term.C != 0.0) {  // a term without a part in the obliquity adds nothing to it
            sums.obliquity = sums.obliquity + (term.C + term.Cdot * a.T) * argument.cos;
        }
    }
    return sums;
}

// The sums of the last kKept instants of this thread, the oldest replaced first.
const int kKept = 2;
// A small ring: next cycles 0, 1, 0, while count stops at kKept and bounds the search to filled
// slots.
struct KeptSums {
    double JD[kKept];
    NutationSums sums[kKept];
    int count;
    int next;
};

thread_local KeptSums kept = {};

} // namespace

NutationSums NutationSumsAt(double JD)
{
    for (int i = 0; i < kept.count; ++i) {
        // NaN never equals itself, so a NaN instant is summed anew at each call.
        if (kept.JD[i] == JD) {
            return kept.sums[i];
        }
    }
    const NutationSums sums = SumsOf(JD);
    kept.JD[kept.next] = JD;
    kept.sums[kept.next] = sums;
    kept.next = (kept.next + 1) % kKept;
    if (kept.count < kKept) {
        ++kept.count;
    }
    return sums;
}
