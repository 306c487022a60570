#pragma once
// Where an export's file went: its notice names the file and its folder and offers two actions,
// "Deschide" (the file, with the system's program for it) and "Arată în dosar" (the folder). The
// page's buttons carry a token, never a path: only files the exports saved can be opened.
#include <string>

#include "runtime/operations.h"

namespace cv {

class AppCore;

// Adds the notice `message` for the file saved at `path`: the message, then the sentence naming
// the file and its folder, with the two actions.
void toastSavedFile(AppCore& core, Patch& patch, const std::string& message, const std::string& path);

// The actions' operation: args `file` (the token) and `how` ("file" or "folder").
void opOpenSavedFile(OpContext& c);

}  // namespace cv
