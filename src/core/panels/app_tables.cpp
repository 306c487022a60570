#include "panels/app_tables.h"

#include "panels/annex_panel.h"
#include "panels/criteria_panel.h"
#include "panels/data_file_ops.h"
#include "panels/document_ops.h"
#include "panels/education_panel.h"
#include "panels/experience_panel.h"
#include "panels/legal_panel.h"
#include "panels/library_panel.h"
#include "panels/navigation.h"
#include "panels/pdf_export_ops.h"
#include "panels/photo_panel.h"
#include "panels/preview_panel.h"
#include "panels/profile_panel.h"
#include "panels/saved_files.h"
#include "panels/static_fields.h"
#include "panels/store_notice.h"
#include "panels/word_export_ops.h"
#include "runtime/file_choosers.h"

namespace cv {

namespace {
constexpr OpSpec kOperations[] = {
    {"startup", false, opStartup},
    {"navigate", true, opNavigate},
    {"saveState", true, opSaveState},
    {"resetAll", false, opResetAll},
    {"exportJson", true, opExportJson},
    {"openLegal", false, opOpenLegal},
    {"closeLegal", false, opCloseLegal},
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
    {"exportPdf", true, opExportPdf},
    {"pdfRenderFailed", false, opPdfRenderFailed},
    {"librarySearch", false, opLibrarySearch},
    {"applyLibrarySuggestion", false, opApplyLibrarySuggestion},
    {"clearLibrarySearch", false, opClearLibrarySearch},
    {"toggleLibrarySelection", true, opToggleLibrarySelection},
    {"removeLibrarySelection", true, opRemoveLibrarySelection},
    {"selectVisibleLibrary", true, opSelectVisibleLibrary},
    {"clearLibrarySelection", true, opClearLibrarySelection},
    {"addSelectedLibraryActivities", true, opAddSelectedLibraryActivities},
    {"libraryBuilderChanged", true, opLibraryBuilderChanged},
    {"addEducation", true, opAddEducation},
    {"updateEducation", true, opUpdateEducation},
    {"deleteEducation", true, opDeleteEducation},
    {"addAchievement", true, opAddAchievement},
    {"updateAchievement", true, opUpdateAchievement},
    {"deleteAchievement", true, opDeleteAchievement},
    {"addLanguage", true, opAddLanguage},
    {"updateLanguage", true, opUpdateLanguage},
    {"deleteLanguage", true, opDeleteLanguage},
    {"toggleSkill", true, opToggleSkill},
    {"setSkillSet", true, opSetSkillSet},
    {"skillOtherInput", true, opSkillOtherInput},
    {"openFileChooser", true, opOpenFileChooser},
    {"applyPhotoCrop", true, opApplyPhotoCrop},
    {"closePhotoCrop", true, opClosePhotoCrop},
    {"photoCropFailed", true, opPhotoCropFailed},
    {"removeProfilePhoto", true, opRemoveProfilePhoto},
    {"updateAttachment", true, opUpdateAttachment},
    {"removeAttachment", true, opRemoveAttachment},
    {"recoverDamagedDocument", true, opRecoverDamagedDocument},
    {"setAsideUnreadableDocument", true, opSetAsideUnreadableDocument},
    {"hideStoreNotice", false, opHideStoreNotice},
    {"confirmImport", false, opConfirmImport},
    {"openSavedFile", false, opOpenSavedFile},
};

constexpr FileChoiceSpec kFileChoices[] = {
    {"photoFile", choosePhoto},
    {"attachmentFiles", importAttachments},
    {"jsonFile", importDataFile},
};

// The lists drawn only while their panel is shown; the preview sheet follows every change.
constexpr PanelView kViews[] = {
    {"jobs", "experience", renderJobs, false},
    {"library", "library", renderLibraryPanel, false},
    {"activityEditor", "library", renderSelectedActivities, false},
    {"criteria", "criteria", renderCriteria, false},
    {"preview", "preview", renderPreview, true},
};

constexpr MediaFn kMedia[] = {photoMedia, annexMedia, printMedia};
}  // namespace

const AppTables& appTables() {
  static const AppTables tables{kOperations, kFileChoices, kViews, kMedia, readStaticFields, reportSave};
  return tables;
}

}  // namespace cv
