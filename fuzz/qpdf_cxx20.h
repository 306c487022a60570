#pragma once
// qpdf 11.3's JSON.hh defines a class holding std::vector<JSON> inside JSON itself, with a
// defaulted virtual destructor. Under C++20 libstdc++'s vector destructor is constexpr, and clang
// instantiates it there, while JSON is still incomplete: the header does not compile (qpdf 11.4
// moved the class out). The fuzz build, the only one made with clang, includes this first in the
// files that include qpdf: it declares that destructor as an explicit specialization, which is not
// instantiated; qpdf_cxx20.cpp defines it once JSON is complete.
#include <vector>

class JSON;

template <>
constexpr std::vector<JSON>::~vector() noexcept;
