#include "frame/operations.h"
#include "frame/panels.h"
#include "export/word_export.h"
#include "panels/criteria_panel.h"
#include "panels/document_ops.h"
#include "panels/experience_panel.h"
#include "panels/profile_panel.h"

namespace cv {

namespace {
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
    {"exportWord", true, opExportWord},
};
}  // namespace

std::span<const OpSpec> operationTable() { return kOperations; }

}  // namespace cv
