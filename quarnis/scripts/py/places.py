
import math

# The ephemeris places written as the service's page gives them, from the angles astroquery reads
# (degrees): right ascension h:mm:ss.s, declination [-]d:mm:ss, each field rounded once, from the
# whole angle, so that seconds that round to 60 carry into the minute and no earlier (the Angle
# formatting of some astropy versions carries 59.9 s and 59" a step too soon, and writes 24 h).
# The form is that of astropy's Angle.to_string(sep=":", precision=...) where it is right: the
# first field without leading zeros, a minus sign only, on a negative angle (-0 included).

# A scaled angle this close below a half step is taken as the half (rounded away from zero): the
# degrees of a written half, such as 59.95 s, are a hair off it in binary.
HALF_STEP_SLACK = 1e-7

def sexagesimal_fields(units, digits):
    """|units| (hours or degrees) as whole units, minutes and seconds, rounded to 10^-digits of a
    second, the rounding carried through the minutes into the units; the seconds as an integer
    count of those steps."""
    steps_per_minute = 60 * 10 ** digits
    steps = math.floor(abs(units) * 60 * steps_per_minute + 0.5 + HALF_STEP_SLACK)
    minutes, steps = divmod(steps, steps_per_minute)
    whole, minutes = divmod(minutes, 60)
    return whole, minutes, steps

def seconds_text(steps, digits):
    if digits == 0:
        return "%02d" % steps
    return "%02d.%0*d" % (steps // 10 ** digits, digits, steps % 10 ** digits)

def right_ascension_text(degrees, digits=1):
    """The right ascension of `degrees` as h:mm:ss.s (0-23 h: 24 h is 0 h), to 10^-digits s of
    time; "N/A" for a value that is no number."""
    if not math.isfinite(degrees):
        return "N/A"
    # West of 0 h counted from 24 h; a place rounded up to 24 h is 0 h.
    hours, minutes, steps = sexagesimal_fields(degrees % 360.0 / 15.0, digits)
    return "%d:%02d:%s" % (hours % 24, minutes, seconds_text(steps, digits))

def declination_text(degrees, digits=0):
    """The declination of `degrees` as [-]d:mm:ss, to 10^-digits seconds of arc; "N/A" for a
    value that is no number."""
    if not math.isfinite(degrees):
        return "N/A"
    whole, minutes, steps = sexagesimal_fields(degrees, digits)
    sign = "-" if math.copysign(1.0, degrees) < 0 else ""
    return "%s%d:%02d:%s" % (sign, whole, minutes, seconds_text(steps, digits))
