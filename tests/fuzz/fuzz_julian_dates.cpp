// The calendar conversions of the ephemeris core and of CAADate: any Julian day and any date.
// A Julian day outside the documented range gives month 0, day 0, year 0; inside it a real date
// that converts back to the same day number.
#include <climits>

#include "AADate.h"
#include "CalculateDays.h"
#include "Convert_from_Julian.h"
#include "Convert_to_Julian.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const double jd = in.Double();
    const int month = Convert_Month_from_Julian(jd);
    const double day = Convert_Day_from_Julian(jd);
    const int year = Convert_Year_from_Julian(jd);
    const bool inRange = std::isfinite(jd) && jd >= -32044.0 && jd < -32044.0 + 2147483648.0;
    if (!inRange) {
        FUZZ_CHECK(month == 0 && day == 0.0 && year == 0);
    } else {
        FUZZ_CHECK(month >= 1 && month <= 12 && day >= 1.0 && day <= 31.0);
        // The day number as the conversion rounds it: jd + 32044 is formed in double precision.
        FUZZ_CHECK(Convert_to_Julian(year, month, static_cast<int>(day)) ==
                   static_cast<int>(std::floor(jd + 32044.0)) - 32044);
    }

    const int m = in.Int(), d = in.Int(), y = in.Int();
    (void)Convert_to_Julian(y, m, d);
    (void)CalculateDays(in.Double(), in.Double(), in.Double(), in.Double(), in.Double(), in.Double());

    CAADate date(in.Double(), true);
    long Y, M, D, h, mi;
    double s;
    date.Get(Y, M, D, h, mi, s);
    if (std::isfinite(s)) FUZZ_CHECK(M >= 1 && M <= 12 && D >= 1 && D <= 31 && h >= 0 && h < 24);
    (void)date.DayOfWeek();
    (void)date.DayOfYear();
    const double back = CAADate::DateToJD(in.Int(), in.Int(), in.Double(), in.Int() != 0);
    (void)back;
    return 0;
}
