#!/usr/bin/env python3
"""Writes tests/trig/data/sin-cos-cases.txt: arguments below 2^20 pi/2 in size and their sine and
cosine rounded to the nearest double, computed in 60-digit decimal arithmetic (independent of any
C runtime). Each line holds three IEEE 754 bit patterns in hexadecimal: x, sin x, cos x."""
import decimal
import random
import struct
import sys
from decimal import Decimal

decimal.getcontext().prec = 60
PI = Decimal("3.14159265358979323846264338327950288419716939937510582097494459230781640628620899862803482534211706798214808651")


def bits(x):
    return struct.unpack("<Q", struct.pack("<d", x))[0]


def sin_cos(x):
    """Sine and cosine of the exact value of the double x, 60 digits."""
    d = Decimal(x)  # exact
    two_pi = 2 * PI
    k = (d / two_pi).to_integral_value(rounding=decimal.ROUND_HALF_EVEN)
    r = d - k * two_pi
    # Taylor series with the reduced argument (|r| <= pi).
    s = Decimal(0)
    c = Decimal(0)
    term_s = r
    term_c = Decimal(1)
    n = 0
    while True:
        s += term_s
        c += term_c
        term_s = -term_s * r * r / ((2 * n + 2) * (2 * n + 3))
        term_c = -term_c * r * r / ((2 * n + 1) * (2 * n + 2))
        n += 1
        if abs(term_s) < Decimal("1e-70") and abs(term_c) < Decimal("1e-70"):
            break
    return s, c


def nearest(d):
    # float() of a Decimal rounds correctly to the nearest double.
    return float(d)


def main(path):
    rng = random.Random(20260704)
    xs = [0.0, -0.0, 5e-324, 1e-300, 1e-9, 0.5, 0.785398163397448, 0.7853981633974483, 1.0,
          1.5707963267948966, 3.141592653589793, 4.71238898038469, 6.283185307179586, 10.0, 100.0,
          1000.0, 6283.31966747490, 1e5, 1e6, 1647000.0]
    for limit, count in ((0.8, 150), (10.0, 200), (1e3, 200), (1e5, 150), (1.6e6, 150)):
        xs += [rng.uniform(-limit, limit) for _ in range(count)]
    # The doubles nearest to multiples of pi/2, where the reduction loses the most bits.
    for k in list(range(1, 60)) + [rng.randrange(60, 1000000) for _ in range(60)]:
        xs.append(float(k * PI / 2))
    with open(path, "w") as out:
        for x in xs:
            s, c = sin_cos(x)
            sine = x if x == 0 else nearest(s)  # keeps the sign of zero
            out.write("%016x %016x %016x\n" % (bits(x), bits(sine), bits(nearest(c))))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "tests/trig/data/sin-cos-cases.txt")
