#pragma once
// The PDF the page renders reaches the core as one of the engine's downloads: the page downloads
// its blob under the name the core gave the render, and the engine writes it into the core's
// render folder, which costs far less than sending megabytes of base64 through the web channel.
// Any other download is refused.
class QWebEngineDownloadRequest;

namespace cv { class AppCore; }

namespace host {

void receiveDownload(cv::AppCore& core, QWebEngineDownloadRequest* download);

}  // namespace host
