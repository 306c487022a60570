/*
 * Holds the namespace names that the part writers bind to prefixes on their root elements. Readers
 * compare the whole string and not the prefix, so a single changed character makes the elements
 * unknown to them.
 */
#pragma once
// Namespace URIs of the WordprocessingML parts.
#include <string_view>

namespace cv::docx {

inline constexpr std::string_view kNsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr std::string_view kNsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr std::string_view kNsWp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
inline constexpr std::string_view kNsA = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr std::string_view kNsPic = "http://schemas.openxmlformats.org/drawingml/2006/picture";

}  // namespace cv::docx
