/*
 * Supplies the fixed help texts and finds the one that belongs to a radio button. Two constant
 * tables hold the data: one pairs a button with a picture, a flag and one long string, the other
 * pairs a button with an array of separate lines and its length. The line arrays are private to
 * this file and reach callers through the second table. Each lookup scans its table for the
 * control id and returns a pointer into it, so nothing is allocated, copied or changed at run
 * time.
 */
#include "HelpDialogsTexts.h"

#include "ResourceIds.h"

// Builds one NoteTopic initializer, in the member order radioId, lines, lineCount. The count is
// the array's size in bytes divided by that of one element, so 13 pointers of 8 bytes give 104 / 8
// = 13, and adding or removing a line needs no other edit. The second argument must be the array
// itself: with a pointer to its first element the same division gives 1 and the note would be cut
// to one line.
#define NOTE(radio, lines) {radio, lines, sizeof lines / sizeof lines[0]}

// One entry per picture, in the member order radioId, bitmapId, enablesEquatorialView, text. A new
// topic needs kIllustrationTopicCount raised with it: too many entries do not compile, while too
// few leave zeroed entries at the end, with a null text that a lookup of id 0 would return.
// Adjacent literals join into one string, so a comma belongs only after the last of them, and a
// line ends only where \n\r is written: the hour angle text breaks its literals in mid-sentence
// without starting a new line.
const IllustrationTopic kIllustrationTopics[kIllustrationTopicCount] = {
    {IDC_ILLUSTRATIONS_FIRST_TOPIC, IDB_ILLUSTRATION_ECLIPTIC, true,
     "Ecliptic longitude is measured along the ecliptic from the vernal equinox.\n\r"
     "Ecliptic latitude is measured perpendicular to the ecliptic.\n\r"},
    {IDC_ILLUSTRATIONS_RA_DEC, IDB_ILLUSTRATION_RA_DEC, true,
     "Right ascension is measured along the celestial equator from the vernal equinox.\n\r"
     "Declination is measured perpendicular to the celestial equator.\n\r"},
    {IDC_ILLUSTRATIONS_PERIHELION, IDB_ILLUSTRATION_PERIHELION, false,
     "The perihelion is the point in the orbit of a planet that is nearest to the Sun.\n\r"
     "The aphelion is the point of the orbit farthest from the Sun.\n\r"
     "The major axis joins them; the semi-major axis is half of it.\n\r"
     "The eccentricity tells how far the ellipse departs from a circle.\n\r"},
    {IDC_ILLUSTRATIONS_SIDEREAL_DAY, IDB_ILLUSTRATION_SIDEREAL_DAY, false,
     "A solar day refers to the daily apparent motion of the Sun and is 24 hours duration.\n\r"
     "A sidereal day is the time the Earth takes to turn once relative to the stars.\n\r"
     "Because the Earth also moves along its orbit, the sidereal day is shorter:\n\r"
     "about 23 hours and 56 minutes.\n\r"},
    {IDC_ILLUSTRATIONS_SOLAR_ECLIPSE, IDB_ILLUSTRATION_SOLAR_ECLIPSE, false,
     "A solar eclipse occurs when the Earth passes through the shadow cast by the Moon.\n\r"
     "It can happen only at new moon, when the Moon is near a node of its orbit.\n\r"
     "The total eclipse is seen only along the narrow path of the umbra;\n\r"
     "a partial eclipse is seen from the wider region of the penumbra.\n\r"},
    {IDC_ILLUSTRATIONS_ANNULAR_ECLIPSE, IDB_ILLUSTRATION_ANNULAR_ECLIPSE, false,
     "An annular solar eclipse occurs when the Moon is too far away to completely block the Sun's disk.\n\r"
     "From within the antumbra a bright ring of the Sun is seen around the Moon.\n\r"},
    {IDC_ILLUSTRATIONS_ALT_AZ, IDB_ILLUSTRATION_ALT_AZ, false,
     "The horizontal coordinate system is also known as the topocentric coordinate system.\n\r"
     "Its fundamental plane is the observer's horizon.\n\r"
     "Altitude is the angle above the horizon; azimuth is the angle along the horizon,\n\r"
     "measured eastward from north.\n\r"},
    {IDC_ILLUSTRATIONS_ZENITH, IDB_ILLUSTRATION_ZENITH, false,
     "The zenith is an imaginary point located on the celestial sphere and directly above your location.\n\r"
     "A body is highest in the sky when it crosses the meridian, the circle through the zenith\n\r"
     "and the celestial poles.\n\r"},
    {IDC_ILLUSTRATIONS_HOUR_ANGLE, IDB_ILLUSTRATION_HOUR_ANGLE, false,
     "The hour angle is used in the equatorial system to show the direction of a point on the celestial "
     "sphere.\n\r"
     "It is measured westward along the celestial equator from the observer's meridian: negative before "
     "the Sun's transit, positive after it and 0 at solar noon.\n\r"},
    {IDC_ILLUSTRATIONS_MOON_PHASES, IDB_ILLUSTRATION_MOON_PHASES, false,
     "The phase of the Moon refers to the illuminated portion of the Moon as viewed from Earth.\n\r"
     "The phase changes as the Moon orbits the Earth and the angle between Sun, Earth and Moon changes.\n\r"},
    {IDC_ILLUSTRATIONS_LUNAR_ECLIPSE, IDB_ILLUSTRATION_LUNAR_ECLIPSE, false,
     "A lunar eclipse occurs when the Moon passes into the shadow directly behind the Earth.\n\r"
     "Sun, Earth and Moon are then aligned: the Moon is full and close to the ecliptic.\n\r"},
    {IDC_ILLUSTRATIONS_CONJUNCTIONS, IDB_ILLUSTRATION_CONJUNCTIONS, false,
     "Venus and Mercury can be in positions of either inferior or superior conjunction.\n\r"
     "A superior planet is in conjunction when it is behind the Sun as seen from Earth,\n\r"
     "in opposition when it is opposite the Sun in the sky,\n\r"
     "and in quadrature when it is 90 degrees from the Sun.\n\r"},
    {IDC_ILLUSTRATIONS_EQUINOX_SOLSTICE, IDB_ILLUSTRATION_EQUINOX_SOLSTICE, false,
     "An equinox occurs when the plane of Earth's equator passes through the center of the Sun (typically\n\r"
     "around 21 March or 23 September), when the Sun's ecliptic longitude is 0° or 180°.\n\r"
     "A solstice occurs when the Sun is farthest from the celestial equator,\n\r"
     "at ecliptic longitude 90° (June) or 270° (December).\n\r"},
    {IDC_ILLUSTRATIONS_SEASONS, IDB_ILLUSTRATION_SEASONS, false,
     "Seasons are divisions of the year marked by equinoxes and solstices.\n\r"
     "They come from the tilt of the Earth's axis as the Earth goes around its orbit.\n\r"},
};

// Linear search by control id, quick enough for 14 entries and independent of their order or of
// consecutive ids. The first match wins, so an id used twice would hide the later entry. The
// result points into the constant table: it stays valid for the whole run and must not be freed.
const IllustrationTopic* IllustrationTopicOf(int radioId)
{
    // Taken by reference because the element's address is returned; with a copy, the pointer would
    // refer to a loop variable that is gone after the return.
    for (const IllustrationTopic& topic : kIllustrationTopics)
        if (topic.radioId == radioId)
            return &topic;
    // An id outside the table is an ordinary result here, so callers have to test the pointer
    // before reading the topic.
    return nullptr;
}

namespace {

// In this and the following arrays each element is one line, without line end characters, unlike
// the illustration texts. A comma missing between two elements would silently join them into one
// line and lower the count by one. By the definition given here, with a Delta T of 60 s, 12:00:00
// UT is 12:01:00 TD.
const char* const kUniversalTimeNote[] = {
    "",
    "Universal Time (UT) is based on the rotation of the Earth.",
    "Because Earth's rotation is slowing down with unpredictable irregularities",
    "(due to braking action of the tides), UT is not a uniform time.",
    "",
    "Astronomers use 'Dynamical Time' (TD) also called Terrestrial",
    "Time (TT) which is based on atomic clocks. The difference between TD",
    "and UT is called Delta T. Delta T = TD - UT.  The exact value of Delta T",
    "can only be determined by observation as it varies from year to year.",
    "",
    "Since it is impossible to predict Delta T then UT is used for most of the",
    "Sun, Moon and Planet calculations in this program.",
    "",
};

// The ranges agree with the illustration texts: longitude runs through a full turn from the vernal
// equinox, and the solstices and equinoxes fall on its quarters.
const char* const kEclipticNote[] = {
    "",
    "In the ecliptic system of coordinates, the fundamental plane is the ecliptic.",
    "The ecliptic is the plane of the Earth's orbit around the Sun; seen from the",
    "Earth it is the Sun's apparent yearly path among the stars.",
    "",
    "Geocentric ecliptic coordinates are measured from the centre of the Earth.",
    "Ecliptic longitude (lambda) is measured along the ecliptic, eastward from the",
    "vernal equinox, from 0 to 360 degrees.",
    "",
    "Ecliptic latitude (beta) is measured from the ecliptic, positive toward the",
    "north ecliptic pole and negative toward the south, from -90 to +90 degrees.",
    "",
    "The Sun always lies on the ecliptic, so its ecliptic latitude is close to 0.",
    "At the vernal equinox (around 21 March) the Sun's ecliptic longitude is 0;",
    "it reaches 90 degrees at the June solstice, 180 degrees at the September",
    "equinox and 270 degrees at the December solstice.",
    "",
};

// The hour figure and the degree figure describe the same circle: 24 hours at 15 degrees each make
// 360, so 6 hours is 90 degrees.
const char* const kEquatorialNote[] = {
    "",
    "The equatorial coordinate system is most commonly preferred by ",
    "astronomers because its coordinates do not depend on the observer's place.",
    "Its fundamental plane is the celestial equator, the projection of the",
    "Earth's equator onto the sky.",
    "",
    "Right ascension (RA) is measured along the celestial equator, eastward from",
    "the vernal equinox. It is usually given in hours, minutes and seconds of",
    "time, from 0 to 24 hours; one hour equals 15 degrees.",
    "",
    "Declination (Dec) is measured from the celestial equator, positive toward",
    "the north celestial pole and negative toward the south. It is given in",
    "degrees, arcminutes and arcseconds, from -90 to +90 degrees.",
    "",
    "The equinox of the coordinates moves slowly through precession, so",
    "catalogue positions are given for a standard epoch such as J2000.0.",
    "",
};

// Azimuth is counted from north through east, as in the altitude and azimuth illustration; a
// change of convention has to be made in both texts.
const char* const kHorizontalNote[] = {
    "",
    "The horizontal (or topocentric) system uses the observer's horizon",
    "as its fundamental plane.",
    "",
    "Altitude is the angle of a body above the horizon: 0 degrees on the",
    "horizon, 90 degrees at the zenith, negative below the horizon.",
    "",
    "Azimuth is the angle along the horizon, measured eastward from north:",
    "north 0 degrees, east 90, south 180 and west 270 degrees.",
    "",
    "Unlike right ascension and declination, the altitude and azimuth of a body",
    "depend on the observer's latitude and longitude and on the time: they",
    "change continuously as the Earth turns.",
    "",
    "The horizontal coordinates follow from the equatorial coordinates, the",
    "observer's latitude and the local hour angle of the body.",
    "Refraction by the atmosphere raises bodies near the horizon slightly.",
    "",
};

// Longitude is counted positive to the east here, hence the plus: at 30 degrees west, which is -2
// hours, a GMST of 10 h gives an LMST of 8 h.
const char* const kSiderealNote[] = {
    "",
    "The mean sidereal time is the angle measured along the celestial",
    "equator from the mean vernal point to the observer's meridian.",
    "",
    "Local mean sidereal time is therefore the right ascension of the stars",
    "that are on the observer's meridian at that moment.",
    "",
    "For an observer at Greenwich it is called Greenwich mean sidereal time",
    "(GMST, or just GST). Local mean sidereal time (LMST, often just LST)",
    "is GMST plus the observer's longitude east of Greenwich, in hours.",
    "",
    "A sidereal day, one turn of the Earth relative to the stars, lasts about",
    "23 hours 56 minutes 4 seconds of mean solar time, so the sidereal time",
    "gains about 3 minutes 56 seconds on the solar time each day.",
    "",
};

// Here L is positive to the west, the opposite of the sidereal time note, which is why it is
// subtracted. Both give the same result: with GST 10 h and 30 degrees west, L is 2 h and LST is 8
// h; a body with alpha 6 h then has H = 2 h, positive and so west of the meridian.
const char* const kHourAngleNote[] = {
    "",
    "The hour angle is used in the equatorial system to show the direction ",
    "of a point on the celestial sphere relative to the observer's meridian.",
    "",
    "It is measured westward along the celestial equator from the meridian",
    "to the hour circle of the point, in hours, minutes and seconds of time",
    "or in degrees.",
    "",
    "A body east of the meridian has a negative hour angle (it has not yet",
    "transited); a body west of the meridian has a positive hour angle. For",
    "the Sun the hour angle is 0 at solar noon.",
    "",
    "The local hour angle H of a body follows from the sidereal time and the",
    "body's right ascension (alpha):",
    "",
    "      H = LST - alpha = GST - L - alpha",
    "",
    "where LST is the local sidereal time, GST the Greenwich sidereal time",
    "and L the observer's longitude, measured positive west of Greenwich.",
    "",
    "The hour angle and the declination give the altitude and azimuth.",
    "",
};

} // namespace

// Stands after the arrays because NOTE needs their complete types to count the lines. The entries
// keep only pointers, which stay valid because the arrays last as long as the program. The number
// of entries must match kNoteTopicCount, as for the illustrations.
const NoteTopic kNoteTopics[kNoteTopicCount] = {
    NOTE(IDC_NOTES_UNIVERSAL_TIME, kUniversalTimeNote), NOTE(IDC_NOTES_ECLIPTIC, kEclipticNote),
    NOTE(IDC_NOTES_RA_DEC, kEquatorialNote),            NOTE(IDC_NOTES_ALT_AZ, kHorizontalNote),
    NOTE(IDC_NOTES_SIDEREAL_TIME, kSiderealNote),       NOTE(IDC_NOTES_HOUR_ANGLE, kHourAngleNote),
};

// Works as IllustrationTopicOf does, on the notes. The lines of the topic found are to be read by
// index up to lineCount, since no end marker closes the arrays.
const NoteTopic* NoteTopicOf(int radioId)
{
    for (const NoteTopic& topic : kNoteTopics)
        if (topic.radioId == radioId)
            return &topic;
    return nullptr;
}
