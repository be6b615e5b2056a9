#pragma once
// The orbital-elements file of 433 Eros, a near-Earth asteroid, as Quarnis saves it from the
// stand-in's answer (tools/mpc_standin.py): elements at epoch JD 2460600.5, the mean anomaly at the
// epoch from the perihelion date and the mean motion. Shared by the Windows-side tests of the
// orrery beside the element list.
inline constexpr char kErosElementsText[] =
    "Orbital Elements\r\n"
    "Minor Planet: 433 Eros\r\n"
    "Eccentricity (e) =  0.2228359\r\n"
    "Semi-major axis (a) (units au) =  1.4581871\r\n"
    "Inclination (i) (units deg.) =  10.8285\r\n"
    "Long of ascending node (node) (units deg.) =  304.2823\r\n"
    "Arg of perihelion (peri) (units deg.) =  178.9297\r\n"
    "Mean anomaly at epoch (M) (units deg.) =  290.5323\r\n"
    "Mean daily motion (n) (units deg./day) =  0.5597723\r\n"
    "Epoch (tx) (Julian Day) =  2460600.5\r\n"
    "Perihelion date (tp) (Julian Day) =  2460724.6\r\n"
    "Period =  1.76 years\r\n"
    "Last Observation Date Used =  2024-10-01\r\n";
