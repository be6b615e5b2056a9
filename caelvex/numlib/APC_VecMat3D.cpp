// Three-vectors, 3x3 matrices and rotations.
#include "APC_VecMat3D.h"

#include <cmath>
#include <iomanip>
#include <ostream>

namespace apc {

Vec3D::Vec3D() : m_Vec{0.0, 0.0, 0.0}, m_phi(0.0), m_theta(0.0), m_r(0.0), m_bPolarValid(false) {}

Vec3D::Vec3D(double X, double Y, double Z)
    : m_Vec{X, Y, Z}, m_phi(0.0), m_theta(0.0), m_r(0.0), m_bPolarValid(false) {}

// Keeps the given angles as they are, so a phi outside 0 to 2 pi reads back unchanged, whereas
// CalcPolarAngles would bring it into that range.
Vec3D::Vec3D(const Polar& polar)
    : m_phi(polar.phi), m_theta(polar.theta), m_r(polar.r), m_bPolarValid(true)
{
    const double cosEl = std::cos(polar.theta);
    m_Vec[x] = polar.r * std::cos(polar.phi) * cosEl;
    m_Vec[y] = polar.r * std::sin(polar.phi) * cosEl;
    m_Vec[z] = polar.r * std::sin(polar.theta);
}

// Computes the three polar values together on the first read and returns them from the cache until
// the vector changes. It is not const, so a const vector offers only its Cartesian components.
double Vec3D::operator[](pol_index index)
{
    if (!m_bPolarValid) {
        CalcPolarAngles();
        // CalcPolarAngles does not set the flag itself; without this line each read would compute
        // the angles again.
        m_bPolarValid = true;
    }
    switch (index) {
    case theta: return m_theta;
    case r: return m_r;
    default: return m_phi;
    }
}

void Vec3D::CalcPolarAngles()
{
    const double rhoSqr = m_Vec[x] * m_Vec[x] + m_Vec[y] * m_Vec[y];
    m_r = std::sqrt(rhoSqr + m_Vec[z] * m_Vec[z]);

    // On the z axis the azimuth is undefined and is taken as 0.
    if (m_Vec[x] == 0.0 && m_Vec[y] == 0.0)
        m_phi = 0.0;
    else
        m_phi = std::atan2(m_Vec[y], m_Vec[x]);
    // atan2 gives -pi to pi; azimuths are counted from 0 to 2 pi, so -90 degrees becomes 270.
    if (m_phi < 0.0) m_phi += pi2;

    const double rho = std::sqrt(rhoSqr);
    if (m_Vec[z] == 0.0 && rho == 0.0)
        m_theta = 0.0;
    else
        m_theta = std::atan2(m_Vec[z], rho);
}

void Vec3D::operator+=(const Vec3D& v)
{
    for (int i = 0; i < 3; i++) m_Vec[i] += v.m_Vec[i];
    // Without this, a later read of phi, theta or r would return the values from before the
    // addition.
    m_bPolarValid = false;
}

void Vec3D::operator-=(const Vec3D& v)
{
    for (int i = 0; i < 3; i++) m_Vec[i] -= v.m_Vec[i];
    m_bPolarValid = false;
}

double Dot(const Vec3D& a, const Vec3D& b)
{
    return (a[x] * b[x] + a[y] * b[y]) + a[z] * b[z];
}

double Norm(const Vec3D& v) { return std::sqrt(Dot(v, v)); }

// Right-handed: the x axis crossed with the y axis gives the z axis, and swapping the arguments
// flips the sign.
Vec3D Cross(const Vec3D& a, const Vec3D& b)
{
    return Vec3D(a[y] * b[z] - a[z] * b[y], a[z] * b[x] - a[x] * b[z], a[x] * b[y] - a[y] * b[x]);
}

// Like the operators below, returns a new vector without a polar form, even where the operand had
// one.
Vec3D operator*(double s, const Vec3D& v) { return Vec3D(s * v[x], s * v[y], s * v[z]); }
Vec3D operator*(const Vec3D& v, double s) { return s * v; }
Vec3D operator/(const Vec3D& v, double s) { return Vec3D(v[x] / s, v[y] / s, v[z] / s); }
Vec3D operator-(const Vec3D& v) { return Vec3D(-v[x], -v[y], -v[z]); }
Vec3D operator+(const Vec3D& a, const Vec3D& b) { return Vec3D(a[x] + b[x], a[y] + b[y], a[z] + b[z]); }
Vec3D operator-(const Vec3D& a, const Vec3D& b) { return Vec3D(a[x] - b[x], a[y] - b[y], a[z] - b[z]); }

namespace {

// A stream width lasts for one formatted item only, so it is set before each number and cleared
// before each bracket and comma, which would otherwise be padded.
void WriteTriple(std::ostream& os, std::streamsize w, double a, double b, double c)
{
    os << std::setw(0) << " (" << std::setw(w) << a << std::setw(0) << "," << std::setw(w) << b
       << std::setw(0) << "," << std::setw(w) << c << std::setw(0) << ")" << std::endl;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Vec3D& v)
{
    // Has to be read before anything is written, since the first output resets the width.
    const std::streamsize w = os.width();
    WriteTriple(os, w, v[x], v[y], v[z]);
    return os;
}

// The zero start matters: the rotations and Id3D fill in only the entries that differ from 0.
Mat3D::Mat3D()
{
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) m_Mat[i][j] = 0.0;
}

Mat3D::Mat3D(const Vec3D& e_1, const Vec3D& e_2, const Vec3D& e_3)
{
    for (int i = 0; i < 3; i++) {
        m_Mat[i][0] = e_1[xyz_index(i)];
        m_Mat[i][1] = e_2[xyz_index(i)];
        m_Mat[i][2] = e_3[xyz_index(i)];
    }
}

Vec3D Col(const Mat3D& M, xyz_index j) { return Vec3D(M(0, j), M(1, j), M(2, j)); }
Vec3D Row(const Mat3D& M, xyz_index i) { return Vec3D(M(i, 0), M(i, 1), M(i, 2)); }

Mat3D Id3D()
{
    Mat3D Id;
    for (int i = 0; i < 3; i++) Id(i, i) = 1.0;
    return Id;
}

// The frame turns, not the vector: with 90 degrees the vector (0, 1, 0) becomes (0, 0, -1).
Mat3D R_x(double RotAngle)
{
    const double S = std::sin(RotAngle), C = std::cos(RotAngle);
    Mat3D U;
    U(0, 0) = 1.0;
    U(1, 1) = +C; U(1, 2) = +S;
    U(2, 1) = -S; U(2, 2) = +C;
    return U;
}

Mat3D R_y(double RotAngle)
{
    const double S = std::sin(RotAngle), C = std::cos(RotAngle);
    Mat3D U;
    // The minus sign stands in the upper row here, unlike in R_x and R_z, because the axes follow
    // in the cyclic order z, x. With 90 degrees (0, 0, 1) becomes (-1, 0, 0).
    U(0, 0) = +C; U(0, 2) = -S;
    U(1, 1) = 1.0;
    U(2, 0) = +S; U(2, 2) = +C;
    return U;
}

// With 90 degrees the x axis at azimuth 0 becomes (0, -1, 0), at azimuth 270.
Mat3D R_z(double RotAngle)
{
    const double S = std::sin(RotAngle), C = std::cos(RotAngle);
    Mat3D U;
    U(0, 0) = +C; U(0, 1) = +S;
    U(1, 0) = -S; U(1, 1) = +C;
    U(2, 2) = 1.0;
    return U;
}

// For a rotation this is also the inverse, which Ecl2EquMatrix relies on.
Mat3D Transp(const Mat3D& M)
{
    Mat3D T;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) T(i, j) = M(j, i);
    return T;
}

Mat3D operator*(double s, const Mat3D& M)
{
    Mat3D A;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) A(i, j) = s * M(i, j);
    return A;
}

Mat3D operator*(const Mat3D& M, double s) { return s * M; }

Mat3D operator/(const Mat3D& M, double s)
{
    Mat3D A;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) A(i, j) = M(i, j) / s;
    return A;
}

Mat3D operator-(const Mat3D& M)
{
    Mat3D A;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) A(i, j) = -M(i, j);
    return A;
}

Mat3D operator+(const Mat3D& A, const Mat3D& B)
{
    Mat3D C;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) C(i, j) = A(i, j) + B(i, j);
    return C;
}

Mat3D operator-(const Mat3D& A, const Mat3D& B)
{
    Mat3D C;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) C(i, j) = A(i, j) - B(i, j);
    return C;
}

Vec3D operator*(const Mat3D& M, const Vec3D& v)
{
    // Sums go to a separate array because a Vec3D gives no write access to its components.
    double c[3];
    for (int i = 0; i < 3; i++) {
        double sum = 0.0;
        for (int j = 0; j < 3; j++) sum += M(i, j) * v[xyz_index(j)];
        c[i] = sum;
    }
    return Vec3D(c[0], c[1], c[2]);
}

// Treats v as a row, which equals Transp(M) * v; with a rotation matrix it therefore turns the
// opposite way to M * v.
Vec3D operator*(const Vec3D& v, const Mat3D& M)
{
    double c[3];
    for (int j = 0; j < 3; j++) {
        double sum = 0.0;
        for (int i = 0; i < 3; i++) sum += v[xyz_index(i)] * M(i, j);
        c[j] = sum;
    }
    return Vec3D(c[0], c[1], c[2]);
}

// The product applies B first and then A, so the factors of a chain of rotations read from right
// to left.
Mat3D operator*(const Mat3D& A, const Mat3D& B)
{
    Mat3D C;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            double sum = 0.0;
            for (int k = 0; k < 3; k++) sum += A(i, k) * B(k, j);
            C(i, j) = sum;
        }
    return C;
}

std::ostream& operator<<(std::ostream& os, const Mat3D& M)
{
    // Saved once for the three rows, because writing the first row leaves the stream width at 0.
    const std::streamsize w = os.width();
    for (int i = 0; i < 3; i++) WriteTriple(os, w, M(i, 0), M(i, 1), M(i, 2));
    return os;
}

}  // namespace apc
