// Comparisons of 80-bit values. gtest's EXPECT_NEAR and EXPECT_DOUBLE_EQ go
// through double, which would hide exactly the low bits these tests are about.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace XMatTesting {

inline std::string Ext(long double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.21Lg", v);
    return buf;
}

// |actual - expected| <= tol; tol 0 asks for the identical value.
inline ::testing::AssertionResult NearL(const char* actualExpr, const char* expectedExpr, const char*,
                                        long double actual, long double expected, long double tol)
{
    if (actual == expected || std::fabs(actual - expected) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actualExpr << " = " << Ext(actual) << ", expected " << expectedExpr << " = " << Ext(expected)
           << " within " << Ext(tol) << " (off by " << Ext(actual - expected) << ")";
}

// Test names for table-driven suites, from each case's "name" text.
struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const
    {
        std::string s;
        for (const char* p = info.param.name; *p; ++p)
            s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return s;
    }
};

} // namespace XMatTesting

#define EXPECT_NEAR_L(actual, expected, tol) EXPECT_PRED_FORMAT3(::XMatTesting::NearL, actual, expected, tol)
#define EXPECT_EQ_L(actual, expected) EXPECT_PRED_FORMAT3(::XMatTesting::NearL, actual, expected, 0.0L)
