#pragma once
// Names each case of a parameterised test after its table row's `name`, so a failure
// says which row it was: INSTANTIATE_TEST_SUITE_P(..., ::testing::ValuesIn(kCases), CaseName()).

#include <gtest/gtest.h>

#include <string>

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& test) const {
    return std::string(test.param.name);
  }
};
