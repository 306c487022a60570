/*
 * Binds names to the functions that handle them, in two constant tables: one for operations, whose
 * handlers receive just an OpContext, and one for file choosers, whose handlers also get the
 * chosen paths. Both are handed out as spans over static arrays, so a caller may keep them for the
 * whole run without copying. For example, "navigate" leads to opNavigate, which reads the panel
 * key from its arguments.
 */
#include "frame/file_choosers.h"
#include "frame/operations.h"
#include "frame/panels.h"
#include "panels/annex_panel.h"
#include "panels/criteria_panel.h"
#include "panels/document_ops.h"
#include "panels/experience_panel.h"
#include "panels/photo_panel.h"
#include "panels/profile_panel.h"

namespace cv {

namespace {
// The compiler checks the type of a row's handler but not that the name fits it, so a renamed
// operation must change both here and wherever it is asked for by name.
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
    {"addJob", true, opAddJob},
    {"updateJob", true, opUpdateJob},
    {"updateJobCurrent", true, opUpdateJobCurrent},
    {"deleteJob", true, opDeleteJob},
    {"moveJob", true, opMoveJob},
    {"toggleJobRole", true, opToggleJobRole},
    {"setJobDetail", true, opSetJobDetail},
    {"addCustomActivity", true, opAddCustomActivity},
    {"updateActivity", true, opUpdateActivity},
    {"deleteActivity", true, opDeleteActivity},
    {"toggleCriterion", true, opToggleCriterion},
    {"selectRelevantCriteria", true, opSelectRelevantCriteria},
    {"clearCriteria", true, opClearCriteria},
    {"generateCriteriaContent", true, opGenerateCriteriaContent},
    {"generateCompleteCv", true, opGenerateCompleteCv},
    {"openFileChooser", true, opOpenFileChooser},
    {"applyPhotoCrop", true, opApplyPhotoCrop},
    {"closePhotoCrop", true, opClosePhotoCrop},
    {"photoCropFailed", true, opPhotoCropFailed},
    {"removeProfilePhoto", true, opRemoveProfilePhoto},
    {"updateAttachment", true, opUpdateAttachment},
    {"removeAttachment", true, opRemoveAttachment},
};

// choosePhoto takes just the first path it is given and does nothing for an empty list.
constexpr FileChoiceSpec kFileChoices[] = {
    {"photoFile", choosePhoto},
    {"attachmentFiles", importAttachments},
};
}  // namespace

std::span<const OpSpec> operationTable() { return kOperations; }
std::span<const FileChoiceSpec> fileChoiceTable() { return kFileChoices; }

}  // namespace cv
