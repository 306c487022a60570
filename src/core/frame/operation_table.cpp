/*
 * Maps operation names to handlers for AppCore::run, which scans the rows in order and stops at
 * the first match.
 */
#include "frame/document_ops.h"
#include "frame/operations.h"
#include "frame/panels.h"
#include "frame/profile_panel.h"

namespace cv {

namespace {
// Where the flag is false, the handler finds the document without the form's current values copied
// in.
constexpr OpSpec kOperations[] = {
    {"startup", false, opStartup},
    {"navigate", true, opNavigate},
    {"saveState", true, opSaveState},
    {"resetAll", false, opResetAll},
    {"profileFieldInput", true, opProfileFieldInput},
    {"disciplineInput", false, opDisciplineInput},
    {"teachingProfileChanged", true, opTeachingProfileChanged},
    {"targetChanged", true, opTargetChanged},
    {"autoTitle", true, opAutoTitle},
    {"autoSummary", true, opAutoSummary},
};
}  // namespace

std::span<const OpSpec> operationTable() { return kOperations; }

}  // namespace cv
