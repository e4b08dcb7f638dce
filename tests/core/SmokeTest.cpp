/*
 * Checks that 3 + 4j built from rectangular parts gets modulus exactly 5.
 */
#include "XMat.h"
#include <gtest/gtest.h>
TEST(Smoke, Builds) { EXPECT_EQ(XMat::ComplexMake(3, 4, 0, 0).Modulus, 5.0L); }
