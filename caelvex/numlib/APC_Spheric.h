// Horizontal coordinates, geocentric site vectors and the gnomonic projection of a plate.
// Source: Montenbruck and Pfleger, Astronomy on the Personal Computer, 4th ed. (Springer, 2000),
// ch. 2 (Coordinate Systems: horizontal coordinates, site vectors) and ch. 12 (Astrometry: standard
// coordinates).
// Failure: none; a NaN argument gives NaN results.
#pragma once

#include "APC_VecMat3D.h"

namespace apc {

// Altitude and azimuth (from the south towards the west) of declination Dec and hour angle tau.
void Equ2Hor(double Dec, double tau, double Lat, double& h, double& Az);
void Hor2Equ(double h, double Az, double Lat, double& Dec, double& tau);
// Geocentric position (km) of a site at east longitude lambda, geodetic latitude phi, height 0.
Vec3D Site(double lambda, double phi);
// Standard coordinates X, Y of a plate centred on RA0, Dec0 and back.
void StdEqu(double RA0, double Dec0, double X, double Y, double& RA, double& Dec);
void EquStd(double RA0, double Dec0, double RA, double Dec, double& X, double& Y);

}  // namespace apc
