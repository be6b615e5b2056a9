// Small numerical tools and the Angle output.
#include "APC_Math.h"

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <ostream>

namespace apc {

// Frac rounds down, so negative values wrap upwards: Modulo(-30, 360) is 360 * 0.91667 = 330.
double Modulo(double x, double y) { return y * Frac(x / y); }

double Ddd(int D, int M, double S)
{
    // The sign is taken once for the whole value and the parts are added as magnitudes: 0, -30, 0
    // gives -0.5, and -1, 30, 0 gives -1.5.
    const double sign = (D < 0 || M < 0 || S < 0.0) ? -1.0 : 1.0;
    return sign * ((std::fabs(double(D)) + std::fabs(double(M)) / 60.0) + std::fabs(S) / 3600.0);
}

void DMS(double Dd, int& D, int& M, double& S)
{
    // No integer degrees for values beyond int (or not a number): all goes to S.
    if (!(std::fabs(Dd) < 2e9)) {
        D = M = 0;
        S = Dd;
        return;
    }
    double x = std::fabs(Dd);
    // For -0.5125: D = 0, the rest is 30.75 minutes, so M = 30 and S = 45. D is zero, so M takes
    // the sign and becomes -30, which Ddd turns back into the same value.
    D = int(x);
    x = (x - D) * 60.0;
    M = int(x);
    S = (x - M) * 60.0;
    if (Dd < 0.0) {
        if (D != 0)
            D *= -1;
        else if (M != 0)
            M *= -1;
        else
            S *= -1.0;
    }
}

void Quad(double y_minus, double y_0, double y_plus, double& xe, double& ye, double& root1,
          double& root2, int& n_root)
{
    n_root = 0;
    // Values 3, -1, 3 give a = 4, b = 0, c = -1: the extremum is (0, -1), the roots are -0.5 and
    // 0.5, and n_root is 2.
    const double a = 0.5 * (y_plus + y_minus) - y_0;
    const double b = 0.5 * (y_plus - y_minus);
    const double c = y_0;

    xe = -b / (2.0 * a);
    ye = (a * xe + b) * xe + c;

    const double dis = b * b - 4.0 * a * c;
    if (dis >= 0) {
        const double dx = 0.5 * std::sqrt(dis) / std::fabs(a);
        root1 = xe - dx;
        root2 = xe + dx;
        if (std::fabs(root1) <= 1.0) ++n_root;
        if (std::fabs(root2) <= 1.0) ++n_root;
        // With a single root in the interval, root1 is then the one to read, even if it was the
        // upper root.
        if (root1 < -1.0) root1 = root2;
    }
}

void Pegasus(PegasusFunct f, double LowerBound, double UpperBound, double Accuracy, double& Root,
             bool& Success)
{
    const int MaxIterat = 30;

    double x1 = LowerBound, f1 = f(x1);
    double x2 = UpperBound, f2 = f(x2);
    Success = false;
    Root = x1;

    // A strict change of sign is required. Without it, also when a bound is itself a root, Root
    // stays at LowerBound and Success is false.
    if (f1 * f2 < 0.0) {
        int Iterat = 0;
        do {
            const double x3 = x2 - f2 / ((f2 - f1) / (x2 - x1));
            const double f3 = f(x3);
            if (f3 * f2 <= 0.0) {
                x1 = x2;
                f1 = f2;
            } else {
                // The root still lies between x1 and x3, so x1 stays, but its value is scaled
                // down: f1 = -4, f2 = 2, f3 = 1 gives -2.67. This draws the next chord towards x1,
                // an end that plain regula falsi could keep for many steps.
                f1 = f1 * f2 / (f2 + f3);
            }
            x2 = x3;
            f2 = f3;
            Root = (std::fabs(f1) < std::fabs(f2)) ? x1 : x2;
            Success = (std::fabs(x2 - x1) <= Accuracy);
            Iterat++;
        } while (!Success && Iterat < MaxIterat);
    }
}

namespace {

// Sign part and degrees of a sexagesimal angle; the digits of D use the stream's own fill.
void WriteSignAndDegrees(std::ostream& os, double value, bool showPos, int D, std::streamsize width)
{
    // D comes from the magnitude, so the sign must come from value: -0.5 still shows its minus in
    // front of 0 degrees.
    if (value < 0.0)
        os << std::setw(1) << "-";
    else if (showPos)
        os << std::setw(1) << "+";
    else
        width += 1;  // no sign: the degrees take its place
    os << std::setw(width) << D;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Angle& alpha)
{
    const std::ios_base::fmtflags flags = os.flags();
    // Read before any number is written, because formatted output resets the width to 0.
    const std::streamsize w = os.width();
    const std::streamsize p = os.precision();
    const bool showPos = (flags & std::ios::showpos) != 0;
    const double value = alpha.m_angle;

    os << std::noshowpos << std::right;

    int D = 0, M = 0;
    double S = 0.0;
    switch (alpha.m_Format) {
    case Decimal:
        os << std::fixed << value;
        break;
    case DegMin: {
        // Rounds to whole minutes first, so 12.9999 prints as 13 00 and not 12 60. The small
        // addition keeps the truncation in DMS from falling to the minute below.
        const double v = std::floor(60.0 * std::fabs(value) + 0.5) / 60.0 + 0.00001;
        DMS(v, D, M, S);
        WriteSignAndDegrees(os, value, showPos, D, w - 4);
        os << " " << std::setfill('0') << std::setw(2) << M << std::setfill(' ');
        break;
    }
    case DegMinFrac: {
        const double u = 60.0 * std::pow(10.0, double(p));
        // u counts the last printed units in a degree, 600 for one decimal; the added tenth of a
        // unit disappears again in the printed rounding.
        const double v = std::floor(u * std::fabs(value) + 0.5) / u + 0.1 / u;
        DMS(v, D, M, S);
        WriteSignAndDegrees(os, value, showPos, D, w - 5 - p);
        os << " " << std::fixed << std::setprecision(p) << std::setfill('0') << std::setw(p + 3)
           << (M + S / 60.0) << std::setfill(' ');
        break;
    }
    case DegMinSec: {
        const double v = std::floor(3600.0 * std::fabs(value) + 0.5) / 3600.0 + 0.00001;
        DMS(v, D, M, S);
        WriteSignAndDegrees(os, value, showPos, D, w - 7);
        os << " " << std::setfill('0') << std::setw(2) << M << " " << std::setw(2) << int(S)
           << std::setfill(' ');
        break;
    }
    case DegMinSecFrac: {
        const double u = 3600.0 * std::pow(10.0, double(p));
        const double v = std::floor(u * std::fabs(value) + 0.5) / u + 0.1 / u;
        DMS(v, D, M, S);
        // Sign 1, blanks 2, minutes 2 and seconds p + 3 (two digits, point, decimals) take 8 + p
        // columns; the degrees get the rest.
        WriteSignAndDegrees(os, value, showPos, D, w - 8 - p);
        os << " " << std::setfill('0') << std::setw(2) << M << " " << std::fixed
           << std::setprecision(p) << std::setw(p + 3) << S << std::setfill(' ');
        break;
    }
    default:
        break;
    }

    // setf only adds flags: it brings showpos back but clears nothing that was switched on above.
    os.setf(flags);
    return os;
}

}  // namespace apc
