#pragma once
// What the data file's reader and writer agree on: the key of the annex records and the key of
// the content each one carries.
namespace cv::data_file_format {

inline constexpr const char* kAnnexList = "attachments";
inline constexpr const char* kDataUrl = "dataUrl";
inline constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace cv::data_file_format
