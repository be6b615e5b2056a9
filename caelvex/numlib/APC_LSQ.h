// Linear least squares by Givens rotations: equations are added one at a time into an upper
// triangular system, so memory stays n^2 + n doubles however many equations come.
// Source: the least-squares solver of Montenbruck and Pfleger, Astronomy on the Personal Computer,
// 4th ed. (Springer, 2000), ch. 12 (Astrometry).
// Failure: Solve returns false for a singular system.
#pragma once

namespace apc {

// Text for the caller's message when Solve finds the system singular.
extern const char* const SolverLSQSingularMessage;

class SolverLSQ {
public:
    explicit SolverLSQ(int nEst);
    ~SolverLSQ();
    SolverLSQ(const SolverLSQ&) = delete;
    SolverLSQ& operator=(const SolverLSQ&) = delete;

    // Clears every equation: ready for a new problem.
    void Init();
    // Adds A[0] x_0 + ... + A[n-1] x_(n-1) = a. A is not changed.
    void Accumulate(const double* A, double a);
    // Writes the least-squares solution into x[0..n-1] and returns true; returns false and leaves
    // x untouched when a diagonal element is zero (fewer independent equations than unknowns).
    // The accumulated system stays as it was, so more equations may follow.
    bool Solve(double* x) const;

private:
    int n;
    double* d;
    double** R;
};

}  // namespace apc
