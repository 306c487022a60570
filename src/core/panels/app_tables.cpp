/*
 * Binds the names used by the page to the functions that handle them. An operation name, such as
 * the data-op of an annex row, leads to its handler; a chooser name leads to the function that
 * takes the chosen paths; a view entry ties a render function to its panel; and the media
 * functions supply bytes for a path. appTables() gathers these tables with a few single hooks into
 * one constant object. Most of the work is done in the panel files, so a new operation needs its
 * handler there and a row here.
 */
#include "panels/app_tables.h"

#include "panels/annex_panel.h"
#include "panels/criteria_panel.h"
#include "panels/data_file_ops.h"
#include "panels/document_ops.h"
#include "panels/dossier_check.h"
#include "panels/education_panel.h"
#include "panels/europass_ops.h"
#include "panels/experience_panel.h"
#include "panels/history_panel.h"
#include "panels/legal_panel.h"
#include "panels/library_panel.h"
#include "panels/navigation.h"
#include "panels/pdf_export_ops.h"
#include "panels/photo_panel.h"
#include "panels/preview_panel.h"
#include "panels/profile_panel.h"
#include "panels/saved_files.h"
#include "panels/sheet_sources.h"
#include "panels/static_fields.h"
#include "panels/store_notice.h"
#include "panels/text_size.h"
#include "panels/word_export_ops.h"
#include "runtime/file_choosers.h"

namespace cv {

namespace {
// Each name has to match, letter for letter, the one the page sends: the annex rows write
// updateAttachment, moveAttachment and removeAttachment into data-op. Names are kept unique, so
// that a name stands for one handler. The Romanian text names the action as a noun phrase,
// "ștergerea experienței" for deleteJob. Rows for typed fields share the text "scrierea" and are
// the only ones that end in true, so a new typing operation should take both. Rows that change no
// content of the CV, such as openLegal or textSize, leave the text out.
constexpr OpSpec kOperations[] = {
    {"startup", false, opStartup, ""},
    {"navigate", true, opNavigate},
    {"saveState", true, opSaveState},
    {"resetAll", false, opResetAll, "crearea dosarului nou"},
    {"exportJson", true, opExportJson},
    {"exportEuropassXml", true, opExportEuropassXml},
    {"openLegal", false, opOpenLegal},
    {"closeLegal", false, opCloseLegal},
    {"profileFieldInput", true, opProfileFieldInput, "scrierea", true},
    {"disciplineInput", true, opDisciplineInput, "scrierea", true},
    {"teachingProfileChanged", true, opTeachingProfileChanged, "schimbarea profilului didactic"},
    {"targetChanged", true, opTargetChanged, "schimbarea destinației CV-ului"},
    {"autoTitle", true, opAutoTitle, "generarea titlului profesional"},
    {"autoSummary", true, opAutoSummary, "generarea textului „Despre mine”"},
    {"addJob", true, opAddJob, "adăugarea unei experiențe"},
    {"updateJob", true, opUpdateJob, "scrierea", true},
    {"toggleJobFolded", false, opToggleJobFolded},
    {"updateJobCurrent", true, opUpdateJobCurrent, "bifarea „În prezent”"},
    {"deleteJob", true, opDeleteJob, "ștergerea experienței"},
    {"moveJob", true, opMoveJob, "mutarea experienței"},
    {"toggleJobRole", true, opToggleJobRole, "bifarea rolului"},
    {"setJobDetail", true, opSetJobDetail, "schimbarea nivelului de detaliu"},
    {"addCustomActivity", true, opAddCustomActivity, "adăugarea unei activități"},
    {"updateActivity", true, opUpdateActivity, "scrierea", true},
    {"deleteActivity", true, opDeleteActivity, "ștergerea activității"},
    {"toggleCriterion", true, opToggleCriterion, "bifarea criteriului"},
    {"toggleCriterionCapacity", true, opToggleCriterionCapacity, "precizarea criteriului"},
    {"editCriterionText", true, opEditCriterionText, "scrierea", true},
    {"selectRelevantCriteria", true, opSelectRelevantCriteria, "bifarea criteriilor relevante"},
    {"clearCriteria", true, opClearCriteria, "golirea criteriilor"},
    {"generateCriteriaContent", true, opGenerateCriteriaContent, "generarea conținutului din criterii"},
    {"generateCompleteCv", true, opGenerateCompleteCv, "generarea CV-ului complet"},
    {"exportWord", true, opExportWord},
    {"exportPdf", true, opExportPdf},
    {"editFromSheet", true, opEditFromSheet},
    {"checkDossier", true, opCheckDossier},
    {"closeCheck", false, opCloseCheck},
    {"showCheckFinding", false, opShowCheckFinding},
    {"exportAnyway", true, opExportAnyway},
    {"pdfRenderFailed", false, opPdfRenderFailed},
    {"librarySearch", false, opLibrarySearch},
    {"applyLibrarySuggestion", false, opApplyLibrarySuggestion},
    {"clearLibrarySearch", false, opClearLibrarySearch},
    {"toggleLibrarySelection", true, opToggleLibrarySelection, "bifarea din bibliotecă"},
    {"removeLibrarySelection", true, opRemoveLibrarySelection, "eliminarea selecției din bibliotecă"},
    {"selectVisibleLibrary", true, opSelectVisibleLibrary, "bifarea rezultatelor afișate"},
    {"clearLibrarySelection", true, opClearLibrarySelection, "ștergerea selecțiilor din bibliotecă"},
    {"addSelectedLibraryActivities", true, opAddSelectedLibraryActivities, "adăugarea activităților din bibliotecă"},
    {"libraryBuilderChanged", true, opLibraryBuilderChanged, "scrierea", true},
    {"addEducation", true, opAddEducation, "adăugarea unor studii"},
    {"updateEducation", true, opUpdateEducation, "scrierea", true},
    {"deleteEducation", true, opDeleteEducation, "ștergerea studiilor"},
    {"addAchievement", true, opAddAchievement, "adăugarea unei realizări"},
    {"updateAchievement", true, opUpdateAchievement, "scrierea", true},
    {"deleteAchievement", true, opDeleteAchievement, "ștergerea realizării"},
    {"addLanguage", true, opAddLanguage, "adăugarea unei limbi"},
    {"updateLanguage", true, opUpdateLanguage, "scrierea", true},
    {"deleteLanguage", true, opDeleteLanguage, "ștergerea limbii"},
    {"toggleSkill", true, opToggleSkill, "bifarea competenței"},
    {"setSkillSet", true, opSetSkillSet, "alegerea setului de competențe"},
    {"skillOtherInput", true, opSkillOtherInput, "scrierea", true},
    {"openFileChooser", true, opOpenFileChooser},
    {"applyPhotoCrop", true, opApplyPhotoCrop, "adăugarea fotografiei"},
    {"closePhotoCrop", true, opClosePhotoCrop},
    {"photoCropFailed", true, opPhotoCropFailed},
    {"removeProfilePhoto", true, opRemoveProfilePhoto, "eliminarea fotografiei"},
    {"updateAttachment", true, opUpdateAttachment, "scrierea", true},
    {"removeAttachment", true, opRemoveAttachment, "eliminarea anexei"},
    {"moveAttachment", true, opMoveAttachment, "mutarea anexei"},
    {"recoverDamagedDocument", true, opRecoverDamagedDocument, "recuperarea documentului"},
    {"setAsideUnreadableDocument", true, opSetAsideUnreadableDocument},
    {"hideStoreNotice", false, opHideStoreNotice},
    {"confirmImport", false, opConfirmImport},
    {"confirmEuropassImport", false, opConfirmEuropassImport, "importul CV-ului Europass"},
    {"openSavedFile", false, opOpenSavedFile},
    {"undo", false, opUndo},
    {"textSize", false, opTextSize},
    {"redo", false, opRedo},
    {"openHistory", false, opOpenHistory},
    {"closeHistory", false, opCloseHistory},
    {"restoreVersion", false, opRestoreVersion, "restabilirea unei versiuni"},
};

// The names are those of the page's file choosers, and each function receives the chosen paths.
// importAttachments has no action text here because it only starts the import: each file's record
// is added later, in a push that carries its own text, "importul anexei" with the file's name. The
// Europass entry uses the same text as the confirmEuropassImport operation, so both steps of that
// import go by one name.
constexpr FileChoiceSpec kFileChoices[] = {
    {"photoFile", choosePhoto},
    {"attachmentFiles", importAttachments},
    {"jsonFile", importDataFile},
    {"europassFile", importEuropassFile, "importul CV-ului Europass"},
};

// The lists drawn only while their panel is shown; the preview sheet follows every change.
constexpr PanelView kViews[] = {
    {"jobs", "experience", renderJobs, false},
    {"library", "library", renderLibraryPanel, false},
    {"activityEditor", "library", renderSelectedActivities, false},
    {"criteria", "criteria", renderCriteria, false},
    {"preview", "preview", renderPreview, true},
};

// Each function is given the requested path. annexMedia answers nullopt for a path that belongs to
// no annex, so a photo or print path passes through it without effect.
constexpr MediaFn kMedia[] = {photoMedia, annexMedia, printMedia};
}  // namespace

// Gives the rest of the program one way into the tables, which are otherwise private to this file.
// The object is built on the first call and lasts until the program ends, so callers may keep the
// reference.
const AppTables& appTables() {
  // The values are matched to the members of AppTables by position, so a new member there needs
  // its value at the same place here. "startup" repeats the name of the first row of kOperations;
  // renaming one without the other would break the link. The arrays have static storage and
  // outlive each user of the object.
  static const AppTables tables{kOperations, kFileChoices, kViews, kMedia, readStaticFields, reportSave, "startup",
                                followProgramTextsAfterChange};
  return tables;
}

}  // namespace cv
