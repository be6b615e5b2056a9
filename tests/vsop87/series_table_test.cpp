// The generated series against the published term tables: number of terms, constant
// (frequency-0) terms, terms of amplitude 0, first and last terms, and the cosine counts.
#include "all_series.h"
#include "series_source.h"
#include "MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// Checks the series as lists of terms and never evaluates one: each test gets its terms by name
// through GeneratedSeries, and the cosine counts come from CosineCount. The table kRows drives the
// widest test, and ParsePositions and ExpectTerm turn its entries into checks; the later tests
// look at single inner terms, coefficient ranges, term order and the pairing of X with Y series.
// Positions in tables and messages count from 1 while the terms vector counts from 0, so the code
// converts with i + 1 or term - 1. Coefficients are compared as exact doubles, except P and Q of
// the Earth's paired terms, which get a tolerance.
const double kUnknown = NAN;  // a value the tables do not give

// Amplitude, phase and frequency of one term A cos(B + C t). Each member can be kUnknown on its
// own, so a row may pin down the amplitude alone and leave phase and frequency unchecked.
struct Triple {
    double A, B, C;
};
// Stands for a first or last term that is not to be checked: with all three members NaN,
// ExpectTerm compares nothing. Zeros would not do here, as they would demand a term of amplitude
// 0.
const Triple kNoTerm = {kUnknown, kUnknown, kUnknown};

// Expected shape of one series. The rows are filled by position, so the members must keep this
// order or every initializer below has to change with them.
struct SeriesRow {
    // Key handed to GeneratedSeries, in the form planet, underscore, coordinate, order, as in
    // "Venus_Z3".
    const char* name;
    // Counts the constant term and the terms of amplitude 0 as well. 0 is a valid count: Earth_Z5
    // has no terms at all.
    int terms;
    // A row can name one such term at most, and the test then rejects a constant term at any other
    // position.
    int constantTerm;     // 1-based position of the frequency-0 term, 0 for none
    // Read only when constantTerm is not 0. The sign stands apart from the amplitude because A
    // itself is never negative in these tables.
    int constantSign;     // +1 adds A, -1 subtracts A
    // The position and sign of the constant term are still checked when this is kUnknown, as for
    // Mars_Z0.
    double constantA;     // kUnknown when the table does not give it
    // An empty string is a claim too: it says that no term has amplitude 0, not that the positions
    // are unknown.
    const char* zeroAmplitude;  // positions, e.g. "85,87,89-93", or "" for none
    // Compared with the term at position 1. Where that is the constant term, as in Mars_Z4, the
    // row gives kNoTerm and leaves the check to the constant members.
    Triple first;
    // In a series of one term this is the same term as first; Uranus_Z5 gives both and so repeats
    // its values.
    Triple last;
};

// The member tables of the planets' series.
const SeriesRow kRows[] = {
    // Earth
    {"Earth_X0", 1007, 0, 0, 0, "", {0.99986069925, 1.75347045757, 6283.3196674749}, kNoTerm},
    {"Earth_X1", 600, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Earth_X2", 248, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Earth_X3", 46, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Earth_X4", 20, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Earth_X5", 7, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Earth_Y0", 1007, 0, 0, 0, "", {0.99986069925, 0.18267413078, 6283.3196674749}, kNoTerm},
    {"Earth_Y1", 600, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Earth_Y2", 248, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Earth_Y3", 46, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Earth_Y4", 20, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Earth_Y5", 7, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Earth_Z0", 178, 54, -1, 0.00000001086, "", kNoTerm, kNoTerm},
    {"Earth_Z1", 97, 44, +1, 0.00000000122, "", kNoTerm, kNoTerm},
    {"Earth_Z2", 47, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Earth_Z3", 11, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Earth_Z4", 5, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Earth_Z5", 0, 0, 0, 0, "", kNoTerm, kNoTerm},
    // Mercury
    {"Mercury_X0", 1853, 0, 0, 0, "", {0.37749277893, 4.40259139579, 26088.1469590577},
     {0.00000000002, 5.06371993416, 51472.41691601449}},
    {"Mercury_X1", 1023, 0, 0, 0, "", {0.00328639517, 6.04028758995, 0.2438174835},
     {0.00000000001, 0.61669479944, 77039.64776646046}},
    {"Mercury_X2", 413, 0, 0, 0, "382-384,387,390-396,398-413",
     {0.00020000263, 5.96893489541, 26088.1469590577}, {0, 4.5506725427, 286966.6907398325}},
    {"Mercury_X3", 135, 0, 0, 0, "85,87,89-93,95-135", {0.0000018066, 1.53524873089, 0.2438174835},
     {0, 3.50117859238, 23868.9022199039}},
    {"Mercury_X4", 42, 0, 0, 0, "23-42", {0.00000043303, 2.70854317703, 26088.1469590577},
     {0, 5.15326778299, 57837.3821497841}},
    {"Mercury_X5", 16, 0, 0, 0, "12-16", {0.00000000414, 4.09017660105, 0.2438174835},
     {0, 0.96944549328, 27197.5255111511}},
    {"Mercury_Y0", 1853, 0, 0, 0, "", {0.37749277893, 2.83179506899, 26088.1469590577},
     {0.00000000002, 3.49292360736, 51472.41691601449}},
    {"Mercury_Y1", 1023, 0, 0, 0, "", {0.00328639517, 4.46949126315, 0.2438174835},
     {0.00000000001, 2.18749112623, 77039.64776646046}},
    {"Mercury_Y2", 413, 0, 0, 0, "382-384,387,390-396,398-413",
     {0.00020000263, 4.39813856862, 26088.1469590577}, {0, 6.1214688695, 286966.6907398325}},
    {"Mercury_Y3", 135, 0, 0, 0, "85,87,89-93,95-135", {0.00000180660, 6.24763771127, 0.2438174835},
     kNoTerm},
    {"Mercury_Y4", 42, 0, 0, 0, "23-42", {0.00000043303, 1.13774685024, 26088.1469590577}, kNoTerm},
    {"Mercury_Y5", 16, 0, 0, 0, "12-16", {0.00000000414, 2.51938027426, 0.2438174835}, kNoTerm},
    {"Mercury_Z0", 598, 2, -1, 0.00708734365, "", {0.04607665326, 1.99295081967, 26087.9031415742},
     kNoTerm},
    {"Mercury_Z1", 360, 2, -1, 0.00084745328, "", {0.00172388569, 3.47961470688, 26087.9031415742},
     kNoTerm},
    {"Mercury_Z2", 167, 2, +1, 0.00001109532, "158-164,166",
     {0.00004475377, 4.81703460547, 26087.9031415742}, kNoTerm},
    {"Mercury_Z3", 47, 2, +1, 0.00000092976, "24,26-47",
     {0.00000099250, 0.29443229590, 26087.9031415742}, kNoTerm},
    {"Mercury_Z4", 12, 2, -1, 0.00000000592, "10-12", {0.00000001500, 1.82376153122, 26087.9031415742},
     kNoTerm},
    {"Mercury_Z5", 7, 2, -1, 0.00000000043, "5-7", {0.00000000045, 3.82268203713, 26087.9031415742},
     kNoTerm},
    // Venus
    {"Venus_X0", 685, 0, 0, 0, "", {0.72268045621, 3.17614669179, 10213.5293636945}, kNoTerm},
    {"Venus_X1", 406, 0, 0, 0, "", {0.00051880979, 2.28175279050, 0.2438174835}, kNoTerm},
    {"Venus_X2", 133, 0, 0, 0, "", {0.00039116576, 4.74721085665, 10213.5293636945}, kNoTerm},
    {"Venus_X3", 25, 0, 0, 0, "", {0.00000055518, 5.27636048864, 10213.0417287275}, kNoTerm},
    {"Venus_X4", 12, 0, 0, 0, "", {0.00000083081, 1.47755047593, 10213.5293636945}, kNoTerm},
    {"Venus_X5", 4, 0, 0, 0, "", {0.00000000631, 1.59925460860, 10213.5293636945}, kNoTerm},
    {"Venus_Y0", 685, 0, 0, 0, "", {0.72268045621, 1.60535036499, 10213.5293636945}, kNoTerm},
    {"Venus_Y1", 406, 0, 0, 0, "", {0.00051880979, 0.71095646371, 0.2438174835}, kNoTerm},
    {"Venus_Y2", 133, 0, 0, 0, "", {0.00039116576, 3.17641452985, 10213.5293636945}, kNoTerm},
    {"Venus_Y3", 25, 0, 0, 0, "", {0.00000055518, 0.56397150825, 10213.0417287275}, kNoTerm},
    {"Venus_Y4", 12, 0, 0, 0, "", {0.00000083081, 6.18993945631, 10213.5293636945}, kNoTerm},
    {"Venus_Y5", 4, 0, 0, 0, "", {0.00000000631, 0.02845828180, 10213.5293636945}, kNoTerm},
    {"Venus_Z0", 190, 2, -1, 0.00035588343, "", {0.04282990302, 0.26703856476, 10213.285546211},
     kNoTerm},
    {"Venus_Z1", 117, 3, +1, 0.00000216150, "", {0.00371157532, 1.80370484107, 10213.285546211},
     kNoTerm},
    {"Venus_Z2", 49, 2, +1, 0.00000305549, "", {0.00016179656, 3.38519723238, 10213.285546211},
     kNoTerm},
    {"Venus_Z3", 12, 2, -1, 0.00000021639, "", {0.00000467466, 4.99201374907, 10213.285546211},
     kNoTerm},
    {"Venus_Z4", 3, 2, -1, 0.00000000233, "", {0.00000010192, 0.31526267335, 10213.285546211},
     kNoTerm},
    {"Venus_Z5", 3, 2, +1, 0.00000000042, "", {0.00000000173, 2.05270625526, 10213.285546211},
     kNoTerm},
    // Mars
    {"Mars_X0", 1907, 0, 0, 0, "", {1.51664432758, 6.20347631684, 3340.8562441833},
     {0.00000000067, 5.86396730577, 13366.2839529345}},
    {"Mars_X1", 1023, 0, 0, 0, "", {0.01668487239, 4.16976892466, 0.2438174835}, kNoTerm},
    {"Mars_X2", 511, 0, 0, 0, "", {0.00068999338, 5.55726456394, 0.2438174835}, kNoTerm},
    {"Mars_X3", 192, 0, 0, 0, "", {0.00001905181, 0.55093544444, 0.2438174835}, kNoTerm},
    {"Mars_X4", 81, 0, 0, 0, "", {0.00000174339, 4.50461485471, 3340.8562441833}, kNoTerm},
    {"Mars_X5", 26, 0, 0, 0, "", {0.00000002822, 2.53736821761, 0.2438174835}, kNoTerm},
    {"Mars_Y0", 1907, 0, 0, 0, "", {1.51664432758, 4.63267999004, 3340.8562441833}, kNoTerm},
    {"Mars_Y1", 1023, 0, 0, 0, "", {0.01668487239, 2.59897259786, 0.2438174835}, kNoTerm},
    {"Mars_Y2", 511, 0, 0, 0, "", {0.00068999338, 3.98646823714, 0.2438174835}, kNoTerm},
    {"Mars_Y3", 192, 0, 0, 0, "", {0.00001905181, 5.26332442482, 0.2438174835}, kNoTerm},
    {"Mars_Y4", 81, 0, 0, 0, "", {0.00000174339, 2.93381852792, 3340.8562441833}, kNoTerm},
    {"Mars_Y5", 26, 0, 0, 0, "", {0.00000002822, 0.96657189081, 0.2438174835}, kNoTerm},
    {"Mars_Z0", 355, 2, +1, kUnknown, "", {0.0490120722, 3.76712324286, 3340.6124266998}, kNoTerm},
    {"Mars_Z1", 252, 2, -1, kUnknown, "", {0.00533220761, 5.37045188878, 3340.6124266998}, kNoTerm},
    {"Mars_Z2", 133, 2, -1, kUnknown, "", {0.00025937973, 0.59444055009, 3340.6124266998}, kNoTerm},
    {"Mars_Z3", 56, 2, +1, kUnknown, "", {0.00000897035, 1.98437168368, 3340.6124266998}, kNoTerm},
    {"Mars_Z4", 20, 1, +1, 0.00000030554, "", kNoTerm, kNoTerm},
    {"Mars_Z5", 7, 4, +1, kUnknown, "", {0.00000000597, 4.83347154755, 3340.6124266998}, kNoTerm},
    // Jupiter
    {"Jupiter_X0", 1272, 0, 0, 0, "", {5.19591755961, 0.599546722, 529.9347825781}, kNoTerm},
    {"Jupiter_X1", 638, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Jupiter_X2", 358, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Jupiter_X3", 190, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Jupiter_X4", 73, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Jupiter_X5", 15, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Jupiter_Y0", 1272, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Jupiter_Y1", 638, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Jupiter_Y2", 358, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Jupiter_Y3", 190, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Jupiter_Y4", 73, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Jupiter_Y5", 15, 0, 0, 0, "", kNoTerm, kNoTerm},
    {"Jupiter_Z0", 216, 2, +1, 0.00859031952, "", {0.11823100489, 3.55844646343, 529.6909650946},
     kNoTerm},
    {"Jupiter_Z1", 124, 4, -1, 0.00013239917, "", kNoTerm, kNoTerm},
    {"Jupiter_Z2", 68, 2, -1, 0.00006345355, "", kNoTerm, kNoTerm},
    {"Jupiter_Z3", 39, 8, -1, 0.00000021893, "", kNoTerm, kNoTerm},
    {"Jupiter_Z4", 11, 3, +1, 0.00000026536, "", kNoTerm, kNoTerm},
    {"Jupiter_Z5", 5, 0, 0, 0, "", kNoTerm, kNoTerm},
    // Saturn
    {"Saturn_X0", 2047, 0, 0, 0, "", {9.52312533591, 0.87401491487, 213.5429129215},
     {0.00000000681, 0.38545629971, 414.5749599457}},
    {"Saturn_X1", 1023, 0, 0, 0, "", {0.09285877988, 0.61678993503, 0.2438174835},
     {0.00000000785, 2.62141651385, 3494.2938427407}},
    {"Saturn_X2", 511, 0, 0, 0, "", {0.0086272193, 2.44701762869, 213.5429129215},
     {0.00000000909, 2.87462833456, 746.15463932291}},
    {"Saturn_X3", 250, 0, 0, 0, "", {0.00076886822, 2.95726755259, 206.42936592071},
     {0.00000000801, 4.16672540134, 1457.2821155785}},
    {"Saturn_X4", 110, 0, 0, 0, "", {0.00007957923, 0.10292939767, 220.6564599223},
     {0.00000000859, 5.20905469515, 537.0483295789}},
    {"Saturn_X5", 40, 0, 0, 0, "", {0.00000605503, 4.59646585232, 220.6564599223},
     {0.0000000091, 2.05287501643, 96.2230447013}},
    {"Saturn_Y0", 2047, 0, 0, 0, "", {9.52312533591, 5.58640389526, 213.5429129215},
     {0.00000000681, 1.95625262651, 414.5749599457}},
    {"Saturn_Y1", 1023, 0, 0, 0, "", {0.09285877988, 5.32917891541, 0.2438174835},
     {7.85e-09, 4.19221284065, 3494.2938427407}},
    {"Saturn_Y2", 511, 0, 0, 0, "", {0.0086272193, 0.87622130189, 213.5429129215},
     {9.09e-09, 1.30383200776, 746.15463932291}},
    {"Saturn_Y3", 250, 0, 0, 0, "", {0.00076886822, 1.38647122579, 206.42936592071},
     {8.01e-09, 5.73752172813, 1457.2821155785}},
    {"Saturn_Y4", 110, 0, 0, 0, "", {7.957923e-05, 4.81531837805, 220.6564599223},
     {8.59e-09, 3.63825836835, 537.0483295789}},
    {"Saturn_Y5", 40, 0, 0, 0, "", {6.05503e-06, 3.02566952553, 220.6564599223},
     {9.1e-09, 0.48207868964, 96.2230447013}},
    {"Saturn_Z0", 420, 3, +1, 0.01214249867, "", {0.4135695094, 3.60234142982, 213.299095438},
     {1.404e-08, 4.02343833901, 300.6108669775}},
    {"Saturn_Z1", 234, 2, -1, 0.00707598508, "", {0.0381030832, 5.33520316778, 213.299095438},
     {7.24e-09, 4.57593199965, 228.276948965}},
    {"Saturn_Z2", 91, 4, +1, 0.00019236496, "", {0.00195192259, 0.50946874402, 213.299095438},
     {6.97e-09, 0.53637719953, 628.8515860501}},
    {"Saturn_Z3", 45, 3, +1, 5.692884e-05, "", {6.552316e-05, 1.98918006303, 213.299095438},
     {8.04e-09, 4.10158366806, 224.3447957019}},
    {"Saturn_Z4", 22, 3, -1, 1.69515e-06, "", {7.89033e-06, 1.11928782644, 206.1855484372},
     {1.045e-08, 5.61649418233, 316.3918696566}},
    {"Saturn_Z5", 9, 2, -1, 1.3826e-07, "", {7.7433e-07, 2.81859989913, 206.1855484372},
     {8.67e-09, 5.81659714144, 7.1135470008}},
    // Uranus
    {"Uranus_X0", 1926, 0, 0, 0, "", {19.16944479396, 5.48129363987, 75.0254160508},
     {1.421e-08, 5.15486673046, 1447.6702117856}},
    {"Uranus_X1", 856, 0, 0, 0, "", {0.0222511375, 1.80968682072, 0.2438174835},
     {1.912e-08, 5.9768443041, 486.64575339981}},
    {"Uranus_X2", 341, 0, 0, 0, "", {0.0101661895, 0.77056492682, 75.0254160508},
     {1.517e-08, 2.6866055342, 976.4922076122}},
    {"Uranus_X3", 106, 0, 0, 0, "", {9.37647e-06, 1.0088898407, 149.8070146181},
     {1.402e-08, 4.46431718602, 984.35651413839}},
    {"Uranus_X4", 23, 0, 0, 0, "", {2.203535e-05, 3.7880031677, 75.0254160508},
     {1.813e-08, 0.96578276317, 148.32254190981}},
    {"Uranus_X5", 2, 0, 0, 0, "", {1.6766e-07, 3.8866625814, 75.0254160508},
     {1.843e-08, 6.11677355708, 0.2438174835}},
    {"Uranus_Y0", 1926, 0, 0, 0, "", {19.16944479396, 3.91049731307, 75.0254160508}, kNoTerm},
    {"Uranus_Y1", 856, 0, 0, 0, "", {0.0222511375, 0.23889049392, 0.2438174835}, kNoTerm},
    {"Uranus_Y2", 341, 0, 0, 0, "", {0.0101661895, 5.4829539072, 75.0254160508}, kNoTerm},
    {"Uranus_Y3", 106, 0, 0, 0, "", {9.37647e-6, 5.72127882108, 149.8070146181}, kNoTerm},
    {"Uranus_Y4", 23, 0, 0, 0, "", {2.203535e-5, 2.21720684091, 75.0254160508}, kNoTerm},
    {"Uranus_Y5", 2, 0, 0, 0, "", {1.6766e-7, 2.31586625461, 75.0254160508}, kNoTerm},
    {"Uranus_Z0", 235, 2, -1, 0.01774318778, "", {0.25878127698, 2.61861272578, 74.7815985673},
     kNoTerm},
    {"Uranus_Z1", 159, 4, +1, 0.00039689344, "", {0.03962262983, 4.12418900865, 74.7815985673},
     kNoTerm},
    {"Uranus_Z2", 65, 2, +1, 0.0001603566, "", {0.00177117836, 5.80022816704, 74.7815985673}, kNoTerm},
    {"Uranus_Z3", 18, 2, -1, 3.16609e-6, "", {5.141166e-5, 1.25274291045, 74.7815985673}, kNoTerm},
    {"Uranus_Z4", 6, 2, -1, 7.89e-8, "", {1.09765e-6, 2.85499529315, 74.7815985673}, kNoTerm},
    {"Uranus_Z5", 1, 0, 0, 0, "", {2.165e-8, 4.87604439769, 74.7815985673},
     {2.165e-8, 4.87604439769, 74.7815985673}},
    // Neptune
    {"Neptune_X0", 821, 0, 0, 0, "", {30.0597310058, 5.31188633083, 38.3768531213}, kNoTerm},
    {"Neptune_X1", 342, 0, 0, 0, "", {0.00357822049, 4.60537437341, 0.2438174835}, kNoTerm},
    {"Neptune_X2", 113, 0, 0, 0, "", {0.01620002167, 0.60038473142, 38.3768531213}, kNoTerm},
    {"Neptune_X3", 37, 0, 0, 0, "", {9.85355e-6, 0.69240373955, 38.3768531213}, kNoTerm},
    {"Neptune_X4", 14, 0, 0, 0, "", {3.455306e-5, 3.61464892215, 38.3768531213}, kNoTerm},
    {"Neptune_X5", 1, 0, 0, 0, "", {2.6291e-7, 3.717247302, 38.3768531213}, kNoTerm},
    {"Neptune_Y0", 821, 0, 0, 0, "", {30.0597310058, 3.74109000403, 38.3768531213}, kNoTerm},
    {"Neptune_Y1", 342, 0, 0, 0, "", {0.00357822049, 3.03457804662, 0.2438174835}, kNoTerm},
    {"Neptune_Y2", 113, 0, 0, 0, "", {0.01620002167, 5.31277371181, 38.3768531213}, kNoTerm},
    {"Neptune_Y3", 37, 0, 0, 0, "", {9.85355e-6, 5.40479271994, 38.3768531213}, kNoTerm},
    {"Neptune_Y4", 14, 0, 0, 0, "", {3.455306e-5, 2.04385259535, 38.3768531213}, kNoTerm},
    {"Neptune_Y5", 1, 0, 0, 0, "", {2.6291e-7, 2.1464509752, 38.3768531213}, kNoTerm},
    {"Neptune_Z0", 133, 2, +1, 0.01245978462, "", {0.92866054405, 1.44103930278, 38.1330356378},
     kNoTerm},
    {"Neptune_Z1", 61, 2, -1, 0.00064598028, "", {0.06832633707, 3.80782656293, 38.1330356378},
     kNoTerm},
    {"Neptune_Z2", 20, 3, -1, 2.644401e-5, "", {0.00291361164, 5.57085222635, 38.1330356378},
     kNoTerm},
    {"Neptune_Z3", 8, 2, +1, 1.03933e-6, "", {8.22129e-5, 1.01632472042, 38.1330356378}, kNoTerm},
    {"Neptune_Z4", 1, 0, 0, 0, "", {1.72227e-6, 2.66872693322, 38.1330356378}, kNoTerm},
    {"Neptune_Z5", 1, 0, 0, 0, "", {3.394e-8, 4.70646877989, 38.1330356378}, kNoTerm},
};

// Expands a list of positions and ranges into the set of single positions: "85,87,89-93" gives 85,
// 87, 89, 90, 91, 92, 93, and an empty string gives an empty set. The text must be numbers joined
// by '-' or ',' alone, because the index moves forward only over what strtol reads and over these
// separators.
std::set<int> ParsePositions(const std::string& text)
{
    // A set, so that it can be compared as a whole with the positions found, whatever the order in
    // which either was filled.
    std::set<int> positions;
    size_t i = 0;
    while (i < text.size()) {
        char* end = nullptr;
        // strtol stops at the first character that is not a digit and leaves end there, so the
        // separator is still unread for the tests below.
        const long from = std::strtol(text.c_str() + i, &end, 10);
        // A number without a '-' after it is a range of one.
        long to = from;
        // Turns the pointer back into an index from the start of the text; this works because text
        // is not changed, so c_str() keeps giving the same buffer.
        i = end - text.c_str();
        if (i < text.size() && text[i] == '-') {
            // Starts one character past the '-'. Read from the '-' itself, strtol would take it as
            // a sign and return -93 for "89-93".
            to = std::strtol(text.c_str() + i + 1, &end, 10);
            i = end - text.c_str();
        }
        // Both ends belong to the range.
        for (long p = from; p <= to; ++p) {
            positions.insert(static_cast<int>(p));
        }
        // The last entry has no comma after it, so a missing one simply ends the loop.
        if (i < text.size() && text[i] == ',') {
            ++i;
        }
    }
    return positions;
}

// Compares one term with its expected values, member by member and without tolerance. The checks
// are non-fatal, so a term that is wrong in several members reports each of them, labelled with
// what.
void ExpectTerm(const SourceTerm& term, const Triple& expected, const std::string& what)
{
    // NaN is unequal even to itself, so an unknown member has to be found with isnan; comparing it
    // would fail for every term.
    if (!std::isnan(expected.A)) {
        EXPECT_EQ(term.A, expected.A) << what << " A";
    }
    if (!std::isnan(expected.B)) {
        // A constant term has no phase or frequency to read, so both count as 0 here whatever its
        // members hold. A row that describes such a term must therefore give 0 or kUnknown for B
        // and C.
        EXPECT_EQ(term.constant ? 0.0 : term.B, expected.B) << what << " B";
    }
    if (!std::isnan(expected.C)) {
        EXPECT_EQ(term.constant ? 0.0 : term.C, expected.C) << what << " C";
    }
}

// Takes the order from the last character of the name: "Mercury_X3" gives '3' - '0' = 3. It relies
// on a non-empty name that ends in a single digit, which holds for the orders 0 to 5.
int OrderOf(const std::string& name)
{
    return name.back() - '0';
}

// A series of order k is its sum of terms times t to the power k, so its source must multiply by t
// exactly k times: none for Earth_X0, three for Earth_X3.
TEST(SeriesTable, EveryFunctionIsGeneratedWithItsPowerOfT)
{
    // 8 planets with 3 coordinates and 6 orders each make 144 functions.
    ASSERT_EQ(AllSeries().size(), 144u);
    // Keeps the table complete: the next test walks kRows, not AllSeries(), so a series without a
    // row would otherwise go unchecked in silence.
    ASSERT_EQ(sizeof(kRows) / sizeof(kRows[0]), 144u);
    for (const NamedSeries& s : AllSeries()) {
        const SourceSeries& series = GeneratedSeries(s.name);
        EXPECT_EQ(series.multiplicationsByT, OrderOf(s.name)) << s.name;
    }
}

// Walks kRows and checks each series in turn for length, constant term, zero amplitudes and end
// terms.
TEST(SeriesTable, TermCountsConstantTermsZeroAmplitudesFirstAndLastTerms)
{
    for (const SeriesRow& row : kRows) {
        // Adds the series name to every failure in this pass, since the messages below give only
        // the position or the member.
        SCOPED_TRACE(row.name);
        const SourceSeries& series = GeneratedSeries(row.name);
        // Fatal on purpose of the loops below, which index terms up to row.terms. A wrong count
        // ends the whole test, so the rows after it are not looked at in that run.
        ASSERT_EQ(static_cast<int>(series.terms.size()), row.terms);

        for (int i = 0; i < row.terms; ++i) {
            const SourceTerm& term = series.terms[i];
            // With constantTerm 0 this is false for every i, so no term may then be constant. For
            // Earth_Z0 it is true at i = 53 only, which is position 54. Comparing the flag for
            // each term catches a constant term that is missing as well as one in the wrong place.
            const bool isConstant = (i + 1 == row.constantTerm);
            EXPECT_EQ(term.constant, isConstant) << "term " << i + 1;
            if (isConstant) {
                EXPECT_EQ(term.sign, row.constantSign);
                // Without this guard the comparison with NaN would fail for the rows that leave
                // the amplitude open.
                if (!std::isnan(row.constantA)) {
                    EXPECT_EQ(term.A, row.constantA);
                }
            }
        }

        // Terms of amplitude 0 add nothing to the sum but belong to the published series and count
        // in row.terms: Mercury_X5 has 16 terms, of which 12 to 16 are zero.
        const std::set<int> zeroExpected = ParsePositions(row.zeroAmplitude);
        std::set<int> zeroFound;
        for (int i = 0; i < row.terms; ++i) {
            // Exact comparison is meant: the smallest amplitudes of the tables, such as
            // 0.00000000001, must not pass for zero.
            if (series.terms[i].A == 0.0) {
                zeroFound.insert(i + 1);
            }
        }
        // Equality of the sets catches a zero that should not be there as well as one that is
        // missing, and the failure prints both lists.
        EXPECT_EQ(zeroFound, zeroExpected);

        // front() and back() are undefined on an empty vector, and Earth_Z5 is empty.
        if (row.terms > 0) {
            ExpectTerm(series.terms.front(), row.first, "first term");
            ExpectTerm(series.terms.back(), row.last, "last term");
        }
    }
}

// Rules that hold for every term of every series, which makes this the check on inner terms that
// no table row lists.
TEST(SeriesTable, CoefficientRangesHold)
{
    for (const NamedSeries& s : AllSeries()) {
        for (const SourceTerm& term : GeneratedSeries(s.name).terms) {
            // 0 is allowed, for the terms of amplitude 0. Subtraction of a constant term shows in
            // its sign member, so A stays non-negative there too.
            EXPECT_GE(term.A, 0.0) << s.name;
            // B and C carry no meaning for a constant term, and its frequency of 0 would fail the
            // last check.
            if (!term.constant) {
                EXPECT_GE(term.B, 0.0) << s.name;
                // Phases lie in one turn, with 0 included and 2 pi excluded.
                EXPECT_LT(term.B, 2 * kPi) << s.name;
                // A term of frequency 0 must have been recognised as constant; one that slipped
                // through as a cosine fails here.
                EXPECT_GT(term.C, 0.0) << s.name;
            }
        }
    }
}

// Spot checks inside the series, many of them where neighbours are easily confused. Terms 726 and
// 727 of Uranus_X0 share amplitude and phase and differ only in frequency, 5.872891776 against
// 5.385256809, so merging or swapping them shows only in C.
TEST(SeriesTable, FurtherCheckRows)
{
    struct Row {
        const char* name;
        // Position counted from 1, as in the published tables.
        int term;
        Triple value;
    } const rows[] = {
        {"Earth_X0", 2, {0.02506324281, 4.93819429098, 0.2438174835}},
        {"Earth_Y0", 2, {0.02506324281, 3.36739796418, 0.2438174835}},
        {"Saturn_X0", 2, {0.79501390398, 4.76580713096, 0.2438174835}},
        {"Saturn_X0", 3, {0.26427074351, 0.12339999915, 426.8420083595}},
        {"Saturn_X0", 1983, {0.0000000072, 6.27725825901, 103711.47146249928}},
        {"Saturn_Y0", 2, {0.79501390398, 3.19501080417, 0.2438174835}},
        {"Saturn_Y0", 1983, {0.0000000072, 1.56486927863, 103711.47146249928}},
        {"Saturn_Y1", 684, {1.957e-08, 5.22293191768, 28.5549931348}},
        {"Saturn_Y1", 685, {1.957e-08, 5.22293191768, 28.0673581678}},
        {"Saturn_Z0", 2, {0.01148283576, kUnknown, kUnknown}},
        {"Saturn_Y4", 12, {1.86029e-06, kUnknown, kUnknown}},
        {"Saturn_Y4", 13, {2.20262e-06, kUnknown, kUnknown}},
        {"Uranus_X0", 2, {1.33267708718, 6.16089978558, 0.2438174835}},
        {"Uranus_X0", 3, {0.44396480992, 1.65965632053, 149.8070146181}},
        {"Uranus_X0", 4, {0.14712072726, 3.42449547672, 73.5409433425}},
        {"Uranus_X0", 5, {0.14127113794, 4.39569319388, 76.50988875911}},
        {"Uranus_X0", 15, {0.00433273658, kUnknown, kUnknown}},
        {"Uranus_X0", 16, {0.00458904544, kUnknown, kUnknown}},
        {"Uranus_X0", 17, {0.00496011875, kUnknown, kUnknown}},
        {"Uranus_X0", 726, {1.5552e-07, 1.65433821047, 5.872891776}},
        {"Uranus_X0", 727, {1.5552e-07, 1.65433821047, 5.385256809}},
        {"Uranus_X0", 282, {1.85802e-06, kUnknown, kUnknown}},
        {"Uranus_X0", 283, {1.85802e-06, kUnknown, kUnknown}},
        {"Uranus_X0", 1389, {2.948e-08, 3.53416941444, 78338.73484077338}},
        {"Uranus_X0", 1906, {1.394e-08, 1.22796389725, 252.4121538697}},
        {"Uranus_X3", 2, {9.67548e-06, kUnknown, kUnknown}},
        {"Uranus_X3", 97, {1.644e-08, 4.6653469439, kUnknown}},
        {"Uranus_X3", 98, {1.644e-08, 4.6653469439, kUnknown}},
        {"Uranus_X3", 105, {1.402e-08, 4.46431718602, kUnknown}},
    };
    for (const Row& row : rows) {
        const SourceSeries& series = GeneratedSeries(row.name);
        // Makes sure that the position exists before it is used as an index; a series that is too
        // short ends the test here.
        ASSERT_GE(static_cast<int>(series.terms.size()), row.term) << row.name;
        // Position 1983 is index 1982.
        ExpectTerm(series.terms[row.term - 1], row.value,
                   std::string(row.name) + " term " + std::to_string(row.term));
    }
}

// The published order is not by falling amplitude, and the sum follows it.
TEST(SeriesTable, PublishedOrderIsKept)
{
    // Returns how many terms have a larger amplitude than the term just before them, and stores in
    // *first the position of the first such term, or 0 when there is none. Sorting the terms by
    // falling amplitude would bring the count to 0.
    const auto rises = [](const std::string& name, int* first) {
        const SourceSeries& series = GeneratedSeries(name);
        int count = 0;
        *first = 0;
        // Starts at 1 so that i - 1 is valid; a series with no term or one term gives a count of
        // 0.
        for (size_t i = 1; i < series.terms.size(); ++i) {
            // Strictly larger, so neighbours of equal amplitude do not count as a rise.
            if (series.terms[i].A > series.terms[i - 1].A) {
                ++count;
                // 0 can mark "not found yet" because the earliest possible rise is at position 2.
                if (*first == 0) {
                    *first = static_cast<int>(i) + 1;
                }
            }
        }
        return count;
    };
    int first = 0;
    // The call also writes first, so the check of first has to be a separate statement after it. X
    // and Y give the same numbers because their amplitudes agree term for term.
    EXPECT_EQ(rises("Mercury_X0", &first), 600);
    EXPECT_EQ(first, 20);
    EXPECT_EQ(rises("Mercury_Y0", &first), 600);
    EXPECT_EQ(first, 20);
    // Term 8 is larger than term 7.
    const SourceSeries& jupiter = GeneratedSeries("Jupiter_X0");
    EXPECT_GT(jupiter.terms[7].A, jupiter.terms[6].A);
}

// Each Mercury Y series has the amplitudes and frequencies of the X series of the same order,
// except that in order 2 the terms 267 and 268 stand the other way round.
TEST(SeriesTable, MercuryYPairsWithXTermForTerm)
{
    // Covers all six orders. Only A and C are compared, as the phases differ: the first terms of
    // X0 and Y0 have 4.40259139579 and 2.83179506899, a quarter turn apart.
    for (int order = 0; order <= 5; ++order) {
        const SourceSeries& x = GeneratedSeries("Mercury_X" + std::to_string(order));
        const SourceSeries& y = GeneratedSeries("Mercury_Y" + std::to_string(order));
        // Equal lengths are needed before an index of one series is used in the other.
        ASSERT_EQ(x.terms.size(), y.terms.size());
        for (size_t i = 0; i < y.terms.size(); ++i) {
            // Index of the X term that belongs to Y term i. It is i itself except for the crossed
            // pair of order 2, where indices 266 and 267 are the terms 267 and 268.
            size_t twin = i;
            if (order == 2 && i == 266) {
                twin = 267;
            } else if (order == 2 && i == 267) {
                twin = 266;
            }
            EXPECT_EQ(y.terms[i].A, x.terms[twin].A) << "order " << order << " term " << i + 1;
            EXPECT_EQ(y.terms[i].C, x.terms[twin].C) << "order " << order << " term " << i + 1;
        }
    }
    const SourceSeries& x2 = GeneratedSeries("Mercury_X2");
    // Shows that the exception is real: if both terms had the same frequency, the crossed and the
    // straight pairing could not be told apart by C.
    EXPECT_NE(x2.terms[266].C, x2.terms[267].C);
}

// Pins the amount of work for one position. The totals follow from the table: a series evaluates
// one cosine for each term that is not constant, including those of amplitude 0.
TEST(SeriesTable, CosineCountsOfOnePosition)
{
    // Adds up the orders 0 to 4 of one coordinate. Order 5 is left out, so Mercury's X gives 1853
    // + 1023 + 413 + 135 + 42 = 3466 without the 16 terms of X5.
    const auto cosines = [](const std::string& planet, char coordinate) {
        int count = 0;
        for (int k = 0; k <= 4; ++k) {
            // planet is a std::string, so the sum appends the underscore, the letter and the digit
            // in turn and gives a name such as "Earth_X0".
            count += CosineCount(GeneratedSeries(planet + "_" + coordinate + std::to_string(k)));
        }
        return count;
    };
    // The Earth's X and Y terms share the sine and cosine of their frequency (below); Z has 336
    // cosines besides its two constant terms.
    EXPECT_EQ(cosines("Earth", 'X'), 1921);
    EXPECT_EQ(cosines("Earth", 'Y'), 1921);
    // 178 + 97 + 47 + 11 + 5 = 338 terms, less the constant terms of Z0 and Z1.
    EXPECT_EQ(cosines("Earth", 'Z'), 336);
    EXPECT_EQ(cosines("Mercury", 'X'), 3466);
    EXPECT_EQ(cosines("Mercury", 'Y'), 3466);
    EXPECT_EQ(CosineCount(GeneratedSeries("Mercury_Y0")) + CosineCount(GeneratedSeries("Mercury_Y1")) +
                  CosineCount(GeneratedSeries("Mercury_Y2")),
              3289);
    // 598 terms with one constant among them.
    EXPECT_EQ(CosineCount(GeneratedSeries("Mercury_Z0")), 597);
    EXPECT_EQ(cosines("Uranus", 'Y'), 3252);
    // 483 terms less five constant ones, one in each of the orders 0 to 4.
    EXPECT_EQ(cosines("Uranus", 'Z'), 478);
    EXPECT_EQ(cosines("Neptune", 'X'), 1327);
    EXPECT_EQ(cosines("Neptune", 'Y'), 1327);
    // 223 terms less four: Neptune_Z4 has no constant term.
    EXPECT_EQ(cosines("Neptune", 'Z'), 219);
    // Each is one less than the number of terms in kRows, as every Mars Z series has one constant
    // term. This list runs to order 5, unlike the totals above.
    const int mars[] = {354, 251, 132, 55, 19, 6};
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(CosineCount(GeneratedSeries("Mars_Z" + std::to_string(k))), mars[k]) << k;
    }
}

// Gap between |x| and the next larger double; the absolute value makes it the same for both signs.
// At a power of two this is the wider gap above, not the narrower one below. The subtraction is
// exact, and the result is widened so that the bounds below are worked out in long double.
long double Ulp(double x)
{
    return std::nextafter(std::fabs(x), INFINITY) - std::fabs(x);
}

// The Earth's X and Y series are evaluated together: term for term the same frequencies, each term
// A cos(B + C t) written P cos(C t) - Q sin(C t) with P and Q the doubles nearest A cos B and A sin
// B, and one sine and cosine for each of the 1072 distinct frequencies of all orders.
TEST(SeriesTable, EarthXAndYShareTheSineAndCosineOfEachFrequency)
{
    // Collects frequencies over all orders, with equal doubles counted once; it must therefore
    // live outside the loop over the orders.
    std::set<double> frequencies;
    for (int order = 0; order <= 5; ++order) {
        const SourceSeries& x = GeneratedSeries("Earth_X" + std::to_string(order));
        const SourceSeries& y = GeneratedSeries("Earth_Y" + std::to_string(order));
        // The loop below uses one index for both series.
        ASSERT_EQ(x.terms.size(), y.terms.size()) << order;
        for (size_t i = 0; i < x.terms.size(); ++i) {
            const std::string what = "order " + std::to_string(order) + " term " + std::to_string(i + 1);
            // P, Q and the published decimals mean something only for a paired term; in others
            // they keep their default of 0.
            EXPECT_TRUE(x.terms[i].paired && y.terms[i].paired) << what;
            EXPECT_EQ(x.terms[i].C, y.terms[i].C) << what;
            // Adding the X frequency is enough, since the line before checks that the Y frequency
            // is equal.
            frequencies.insert(x.terms[i].C);
            // Runs the same checks on the X and the Y term: they share C, but each has its own A
            // and B and so its own P and Q.
            for (const SourceTerm* term : {&x.terms[i], &y.terms[i]}) {
                // The published decimals in long double (11 bits beyond a double): P and Q are
                // the nearest doubles, within half a unit in their last place and what B's own
                // rounding to long double (some 4e-19) moves A cos B and A sin B by.
                const long double A = term->publishedA, B = term->publishedB;
                // Scaled by A because an error in B moves A cos B and A sin B by at most A times
                // that error; 1e-18 leaves room above the 4e-19.
                const long double slack = 1e-18L * A;
                // Half a unit in the last place is the furthest the nearest double can be from the
                // exact value. For the first term of Earth_X0, P is about -0.18, where a unit is
                // 2^-55 or 2.8e-17, so the limit is about 1.4e-17 plus a slack of 1e-18.
                EXPECT_LE(std::fabs(term->P - A * std::cos(B)), 0.5L * Ulp(term->P) + slack) << what;
                EXPECT_LE(std::fabs(term->Q - A * std::sin(B)), 0.5L * Ulp(term->Q) + slack) << what;
            }
        }
    }
    // The six X series have 1007 + 600 + 248 + 46 + 20 + 7 = 1928 terms, so many frequencies come
    // back, and sharing goes beyond the pairing of X with Y. Frequencies that differ in the last
    // bit would count as two and raise this number.
    EXPECT_EQ(frequencies.size(), 1072u);
}

}  // namespace
