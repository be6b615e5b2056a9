// Horizontal coordinates, geocentric site vectors and the gnomonic projection of a plate.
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
