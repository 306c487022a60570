// The destructor declared by qpdf_cxx20.h, defined where JSON is complete, and emitted here for
// the other files of the fuzz build to link to.
#include <qpdf/JSON.hh>

template <>
constexpr std::vector<JSON>::~vector() noexcept {
  clear();  // the elements; the storage goes with the vector's base
}

__attribute__((used)) void destroyQpdfJsonVector(std::vector<JSON>* v) { v->~vector(); }
