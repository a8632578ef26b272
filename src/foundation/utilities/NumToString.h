#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <string>

namespace orehold::Util {

/// "999", "1.5k", "2.0A": a letter for each power of a thousand, k, m, b, t, a, then A to Z, then AA and so on.
std::string NumToStringUtil(double number);
/// "1,234.5k": groups of three digits give way to such a letter until at most `length` + 1 digits are left.
std::string NumToStringUtil(const boost::multiprecision::cpp_int& number, int length);

}  // namespace orehold::Util
