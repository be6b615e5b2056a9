#pragma once
// The orbital-elements file of 1 Ceres as Quarnis saves it, byte for byte (CR LF line ends, two
// blanks after each "="): MPC elements at epoch JD 2460600.5, shared by the native and the
// Windows-side tests of reading, showing and saving the file.
inline constexpr char kCeresElementsText[] =
    "Orbital Elements\r\n"
    "Minor Planet: 1 Ceres\r\n"
    "Eccentricity (e) =  0.0789126\r\n"
    "Semi-major axis (a) (units au) =  2.7660857\r\n"
    "Inclination (i) (units deg.) =  10.5868796\r\n"
    "Long of ascending node (node) (units deg.) =  80.2502383\r\n"
    "Arg of perihelion (peri) (units deg.) =  73.2917957\r\n"
    "Mean anomaly at epoch (M) (units deg.) =  60.0789149\r\n"
    "Mean daily motion (n) (units deg./day) =  0.21424115\r\n"
    "Epoch (tx) (Julian Day) =  2460600.5\r\n"
    "Perihelion date (tp) (Julian Day) =  2460320.0693\r\n"
    "Period =  4.6 years\r\n"
    "Last Observation Date Used =  2024-09-25\r\n";
