// Three-vectors with a lazily computed polar form, 3x3 matrices and the elementary frame rotations.
// Source: Montenbruck and Pfleger, Astronomy on the Personal Computer, 4th ed. (Springer, 2000),
// ch. 2 (Coordinate Systems).
// Failure: none; the polar form of a zero vector has angles 0.
#pragma once

#include <iosfwd>

#include "APC_Const.h"

namespace apc {

enum xyz_index : int { x = 0, y = 1, z = 2 };
enum pol_index : int { phi = 0, theta = 1, r = 2 };

// Azimuth, elevation (radians) and radius.
struct Polar {
    Polar() : phi(0.0), theta(0.0), r(0.0) {}
    Polar(double Az, double Elev, double R) : phi(Az), theta(Elev), r(R) {}
    double phi;
    double theta;
    double r;
};

class Vec3D {
public:
    Vec3D();
    Vec3D(double X, double Y, double Z);
    Vec3D(const Polar& polar);

    double operator[](xyz_index index) const { return m_Vec[index]; }
    // Fills the polar cache when it is stale; 1 gives theta, 2 the radius, anything else phi.
    double operator[](pol_index index);

    void CalcPolarAngles();

    void operator+=(const Vec3D& v);
    void operator-=(const Vec3D& v);

private:
    double m_Vec[3];
    double m_phi;
    double m_theta;
    double m_r;
    bool m_bPolarValid;
};

double Dot(const Vec3D& a, const Vec3D& b);
double Norm(const Vec3D& v);
Vec3D Cross(const Vec3D& a, const Vec3D& b);
Vec3D operator*(double s, const Vec3D& v);
Vec3D operator*(const Vec3D& v, double s);
Vec3D operator/(const Vec3D& v, double s);
Vec3D operator-(const Vec3D& v);
Vec3D operator+(const Vec3D& a, const Vec3D& b);
Vec3D operator-(const Vec3D& a, const Vec3D& b);
// " (x,y,z)" with each number in the stream's entry width, then a line end.
std::ostream& operator<<(std::ostream& os, const Vec3D& v);

class Mat3D {
public:
    Mat3D();
    // The three vectors become the columns.
    Mat3D(const Vec3D& e_1, const Vec3D& e_2, const Vec3D& e_3);

    double operator()(int i, int j) const { return m_Mat[i][j]; }
    double& operator()(int i, int j) { return m_Mat[i][j]; }

private:
    double m_Mat[3][3];
};

Vec3D Col(const Mat3D& M, xyz_index j);
Vec3D Row(const Mat3D& M, xyz_index i);
Mat3D Id3D();
// Frame rotations: R_z(a) turns the frame by a about z, so azimuths decrease by a.
Mat3D R_x(double RotAngle);
Mat3D R_y(double RotAngle);
Mat3D R_z(double RotAngle);
Mat3D Transp(const Mat3D& M);
Mat3D operator*(double s, const Mat3D& M);
Mat3D operator*(const Mat3D& M, double s);
Mat3D operator/(const Mat3D& M, double s);
Mat3D operator-(const Mat3D& M);
Mat3D operator+(const Mat3D& A, const Mat3D& B);
Mat3D operator-(const Mat3D& A, const Mat3D& B);
Vec3D operator*(const Mat3D& M, const Vec3D& v);
Vec3D operator*(const Vec3D& v, const Mat3D& M);
Mat3D operator*(const Mat3D& A, const Mat3D& B);
// Three rows, each written like a vector.
std::ostream& operator<<(std::ostream& os, const Mat3D& M);

}  // namespace apc
