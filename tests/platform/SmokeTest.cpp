/*
 * Formats 1.0 with a comma separator and expects " 1,00".
 */
#include "NumberText.h"
#include <gtest/gtest.h>
TEST(Smoke, Formats) { EXPECT_EQ(Platform::FormatFixed(5, 2, 1.0L, ','), " 1,00"); }
