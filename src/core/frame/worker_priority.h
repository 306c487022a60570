#pragma once
// Export work runs below the interface thread's priority, so that on a machine whose cores are
// all busy exporting the window still answers at once.
namespace cv {

// Lowers the scheduling priority of the calling thread (Linux: its nice value, +10).
void yieldToInterface();

}  // namespace cv
