/*
 * Checks the program's two text tables, the English en.ini and the Polish pl.ini read from Qt
 * resources, against a hand-kept list of keys grouped by the banner comments of the English file.
 * It also checks that every key-like string literal in the program sources exists in the English
 * table. wczytajZasob reads a table and wierszeTabeli splits it into banner, key and value rows.
 * sprawdzUklad compares those rows with oczekiwaneWiersze, which flattens grupyKluczy and drops,
 * for Polish, the keys left to English. For the sources, literalyNapisow walks C++ text and
 * returns its string literals, and nieznaneKlucze keeps those that should be keys but are not.
 */
#include "core/tlumaczenia.h"
#include "support/test_support.h"

#include <QDirIterator>
#include <QFile>
#include <QStringDecoder>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// One banner's keys as the English table lists them. baner must equal the text of the table's '#'
// line once leading '#', '*' and blanks and trailing '*' and blanks are stripped.
struct Grupa {
    const char* baner;
    std::size_t liczba; // as the list counts it, a check on the list itself
    std::vector<const char*> klucze;
};

// The English table's keys by banner, in file order: every key the program may ask for.
const std::vector<Grupa>& grupyKluczy()
{
    // Built on the first call and kept for the process. The order of groups, and of keys inside
    // each group, is the order both tables must follow, since sprawdzUklad compares the whole
    // sequence.
    static const std::vector<Grupa> grupy = {
        {"Main window",
         34,
         {
             "MAINWIN_BTN_TOOLTIP_NEW_PROJECT",
             "MAINWIN_BTN_TOOLTIP_OPEN_PROJECT",
             "MAINWIN_BTN_TOOLTIP_SAVE_PROJECT",
             "MAINWIN_BTN_TOOLTIP_SAVE_PROJECT_AS",
             "MAINWIN_BTN_TOOLTIP_ABOUT_PROJECT",
             "MAINWIN_BTN_TOOLTIP_PROJECT_STATS",
             "MAINWIN_BTN_TOOLTIP_ACTIVITIES",
             "MAINWIN_BTN_TOOLTIP_NEW_ISSUE",
             "MAINWIN_BTN_TOOLTIP_PROGRAM_CONFIG",
             "MAINWIN_BTN_TOOLTIP_ABOUT_PROGRAM",
             "MAINWIN_BTN_TOOLTIP_HELP",
             "MAINWIN_TEXTWGET_TITLE_PROJECT_NAME",
             "MAINWIN_TEXTWGET_TITLE_PROJECT_PROGRESS",
             "MAINWIN_BTN_TOOLTIP_FILTER",
             "MAINWIN_EDIT_TOOLTIP_FILTER_TEXT_FILTER",
             "MAINWIN_BTN_TOOLTIP_FILTER_SHOW_HIDE_FEATURES",
             "MAINWIN_BTN_TOOLTIP_FILTER_SHOW_HIDE_BUGS",
             "MAINWIN_BTN_TOOLTIP_FILTER_SHOW_HIDE_INFRASTRUCTURE_JOBS",
             "MAINWIN_BTN_TOOLTIP_FILTER_SHOW_HIDE_RELEASES",
             "MAINWIN_BTN_TOOLTIP_FILTER_SHOW_HIDE_OTHERS",
             "MAINWIN_BTN_TOOLTIP_FILTER_SHOW_HIDE_MILESTONES",
             "MAINWIN_BTN_TITLE_SHOWHIDE_STORYLIST_ARCHIVE",
             "MAINWIN_BTN_TOOLTIP_SHOWHIDE_STORYLIST_ARCHIVE",
             "MAINWIN_BTN_TITLE_SHOWHIDE_STORYLIST_DONE",
             "MAINWIN_BTN_TOOLTIP_SHOWHIDE_STORYLIST_DONE",
             "MAINWIN_BTN_TITLE_SHOWHIDE_STORYLIST_IN_PROGRESS",
             "MAINWIN_BTN_TOOLTIP_SHOWHIDE_STORYLIST_IN_PROGRESS",
             "MAINWIN_BTN_TITLE_SHOWHIDE_STORYLIST_ACCEPTED",
             "MAINWIN_BTN_TOOLTIP_SHOWHIDE_STORYLIST_ACCEPTED",
             "MAINWIN_BTN_TITLE_SHOWHIDE_STORYLIST_NEW",
             "MAINWIN_BTN_TOOLTIP_SHOWHIDE_STORYLIST_NEW",
             "MAINWIN_BTN_TITLE_SHOWHIDE_STORYLIST_DELETED",
             "MAINWIN_BTN_TOOLTIP_SHOWHIDE_STORYLIST_DELETED",
             "MAINWIN_MESSAGEBOX_UNSAVED_CHANGES_QUESTION",
         }},
        {"card list window",
         13,
         {
             "STORYLISTWIN_TITLE_ARCHIVE",
             "STORYLISTWIN_TITLE_DONE",
             "STORYLISTWIN_TITLE_IN_PROGRESS",
             "STORYLISTWIN_TITLE_ACCEPTED",
             "STORYLISTWIN_TITLE_NEW",
             "STORYLISTWIN_TITLE_DELETED",
             "CARDLISTWIN_MAX_ALLOWED_CARD_NUMBER",
             "CARDLISTWIN_CAPTION_ADD_CARD_BUTTON_TITLE",
             "CARDLISTWIN_POPUP_ADD_CARD",
             "STORYLISTWIN_NAVIGATION_LABEL_SITE_TITLE",
             "STORYLISTWIN_NAVIGATION_LABEL_FROM_TITLE",
             "STORYLISTWIN_NAVIGATION_PREV_BTN_TOOLTIP",
             "STORYLISTWIN_NAVIGATION_NEXT_BTN_TOOLTIP",
         }},
        {"open/save project dialogs",
         6,
         {
             "OPENPROJECTDLG_TITLE",
             "SAVEPROJECTDLG_TITLE",
             "CHOOSEPROJECTDLG_TITLE",
             "EXPORTTOODTDLG_TITLE",
             "CHOOSEFOLDERDLG_TITLE",
             "CHOOSEFILEDLG_TITLE",
         }},
        {"file filters",
         3,
         {
             "FILEFILTER_ZELV_TITLE",
             "FILEFILTER_ALL_FILES_TITLE",
             "FILEFILTER_ODT_TITLE",
         }},
        {"messagebox title",
         3,
         {
             "MESSAGEBOX_TITLE_BUG",
             "MESSAGEBOX_TITLE_SAVE_DOCUMENT_QUESTION",
             "MESSAGEBOX_TITLE_DELETE",
         }},
        {"standard dialogs",
         1,
         {
             "CONFIRM_OVERWRITE_TITLE",
         }},
        {"unknown file name",
         1,
         {
             "UNKNOWN_FILE_NAME",
         }},
        {"default buttons",
         5,
         {
             "BUTTON_OK",
             "BUTTON_CANCEL",
             "BUTTON_YES",
             "BUTTON_NO",
             "BUTTON_CLOSE",
         }},
        {"actions_title",
         5,
         {
             "ACTION_NEW_PROJECT",
             "ACTION_OPEN_PROJECT",
             "ACTION_SAVE_PROJECT",
             "ACTION_NEW_STORY",
             "ACTION_HELP",
         }},
        {"story",
         30,
         {
             "STORY_TYPE_BUG",
             "STORY_TYPE_FEATURE",
             "STORY_TYPE_INFRASTRUCTURE",
             "STORY_TYPE_RELEASE",
             "CARD_TYPE_OTHER",
             "CARD_TYPE_MILESTONE",
             "STORY_TYPE_UNKNOWN",
             "STORY_STATE_NEW",
             "STORY_STATE_TO_EVALUATE",
             "STORY_STATE_NOT_STARTED",
             "STORY_STATE_STARTED",
             "STORY_STATE_TO_VERIFY",
             "STORY_STATE_TO_DELIVER",
             "STORY_STATE_DONE",
             "STORY_STATE_DELETED",
             "STORY_STATE_ARCHIVED",
             "STORY_ESTIMATION_TO_EVALUATE",
             "STORY_ESTIMATION_0",
             "STORY_ESTIMATION_1",
             "STORY_ESTIMATION_2",
             "STORY_ESTIMATION_3",
             "STORY_ESTIMATION_5",
             "STORY_ESTIMATION_8",
             "STORY_NEW_STORY_TITLE",
             "STORY_TITLE_UNKNOWN",
             "STORY_TO_TEXT_CREATION_DATE_TITLE",
             "STORY_TO_TEXT_MODIFY_DATE_TITLE",
             "STORY_TO_TEXT_TYPE_TITLE",
             "STORY_TO_TEXT_STATE_TITLE",
             "STORY_TO_TEXT_ESTIMATION_TITLE",
         }},
        {"activities",
         44,
         {
             "ACTIVITY_JSON_LOAD_ERROR_NO_STORY_ID_IN_ACTIVITY_WITH_ID_%s",
             "ACTIVITY_AS_TEXT_DATE_TITLE",
             "ACTIVITY_ELEMENT_PROJECT",
             "ACTIVITY_STORY_ADDED_TYPE_AS_TEXT",
             "ACTIVITY_STORY_ADDED_SHORT_DESC_WITH_NUMBER_%s_AND_TITLE_%s",
             "ACTIVITY_STORY_ADDED_SHORT_DESC",
             "ACTIVITY_STORY_TYPE_CHANGED_TYPE_AS_TEXT",
             "ACTIVITY_STORY_TYPE_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
             "ACTIVITY_STORY_TITLE_CHANGED_TYPE_AS_TEXT",
             "ACTIVITY_STORY_TITLE_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
             "ACTIVITY_STORY_DESCRIPTION_CHANGED_TYPE_AS_TEXT",
             "ACTIVITY_STORY_DESCRIPTION_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
             "ACTIVITY_STORY_INITIAL_ESTIMATION_CHANGED_TYPE_AS_TEXT",
             "ACTIVITY_STORY_INITIAL_ESTIMATION_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
             "ACTIVITY_STORY_CURRENT_ESTIMATION_CHANGED_TYPE_AS_TEXT",
             "ACTIVITY_STORY_CURRENT_ESTIMATION_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
             "ACTIVITY_STORY_STATE_CHANGED_TYPE_AS_TEXT",
             "ACTIVITY_STORY_STATE_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
             "ACTIVITY_STORY_COMMENT_ADDED_TYPE_AS_TEXT",
             "ACTIVITY_STORY_COMMENT_ADDED_SHORT_DESC_WITH_CONTENT_%s",
             "ACTIVITY_CARD_CHECKLIST_ITEM_ADDED_TYPE_AS_TEXT",
             "ACTIVITY_CARD_CHECKLIST_ITEM_ADDED_SHORT_DESC_WITH_CONTENT_%s",
             "ACTIVITY_CARD_CHECKLIST_ITEM_CHECK_CHANGED_TYPE_AS_TEXT",
             "ACTIVITY_CARD_CHECKLIST_ITEM_CHECK_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
             "ACTIVITY_CARD_CHECKLIST_ITEM_TEXT_EDITED_TYPE_AS_TEXT",
             "ACTIVITY_CARD_CHECKLIST_ITEM_TEXT_EDITED_SHORT_DESC_FROM_%s_TO_%s",
             "ACTIVITY_CARD_CHECKLIST_ITEM_REMOVED_TYPE_AS_TEXT",
             "ACTIVITY_CARD_CHECKLIST_ITEM_REMOVED_SHORT_DESC_WITH_CONTENT_%s",
             "ACTIVITY_CARD_LINK_ADDED_TYPE_AS_TEXT",
             "ACTIVITY_CARD_FILE_ADDED_TYPE_AS_TEXT",
             "ACTIVITY_CARD_LINK_ADDED_SHORT_DESC_WITH_NAME_%s_AND_TARGET_%s",
             "ACTIVITY_CARD_FILE_ADDED_SHORT_DESC_WITH_NAME_%s_AND_TARGET_%s",
             "ACTIVITY_CARD_LINK_DELETED_TYPE_AS_TEXT",
             "ACTIVITY_CARD_FILE_DELETED_TYPE_AS_TEXT",
             "ACTIVITY_CARD_FILE_DELETED_SHORT_DESC_WITH_NAME_%s_AND_TARGET_%s",
             "ACTIVITY_CARD_LINK_DELETED_SHORT_DESC_WITH_NAME_%s_AND_TARGET_%s",
             "ACTIVITY_CARD_FILE_NAME_CHANGED_TYPE_AS_TEXT",
             "ACTIVITY_CARD_LINK_NAME_CHANGED_TYPE_AS_TEXT",
             "ACTIVITY_CARD_FILE_NAME_CHANGED_SHORT_DESC_FROM_NAME_%s_TO_%s",
             "ACTIVITY_CARD_LINK_NAME_CHANGED_SHORT_DESC_FROM_NAME_%s_TO_%s",
             "ACTIVITY_PROJECT_NAME_CHANGED_TYPE_AS_TEXT",
             "ACTIVITY_PROJECT_NAME_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
             "ACTIVITY_PROJECT_DESCRIPTION_CHANGED_TYPE_AS_TEXT",
             "ACTIVITY_PROJECT_DESCRIPTION_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
         }},
        {"checklist state",
         2,
         {
             "CHECKLIST_CHECKED",
             "CHECKLIST_UNCHECKED",
         }},
        {"document",
         20,
         {
             "DOCUMENT_JSON_LOAD_ERROR_BAD_FILE_STRUCTURE",
             "DOCUMENT_JSON_LOAD_ERROR_NO_FILE_SECTION",
             "DOCUMENT_JSON_LOAD_ERROR_NO_MAX_STORY_ID",
             "DOCUMENT_JSON_LOAD_ERROR_NO_MAX_STORY_NUMBER",
             "DOCUMENT_JSON_LOAD_ERROR_NO_PROJECT_NAME",
             "DOCUMENT_JSON_LOAD_ERROR_NO_PROJECT_DESCRIPTION",
             "DOCUMENT_JSON_LOAD_ERROR_NO_PROJECT_UUID",
             "DOCUMENT_JSON_LOAD_ERROR_NO_PROJECT_CREATION_DATE",
             "DOCUMENT_JSON_LOAD_ERROR_NO_ARCHIVE_WINDOW_DATA",
             "DOCUMENT_JSON_LOAD_ERROR_NO_DONE_WINDOW_DATA",
             "DOCUMENT_JSON_LOAD_ERROR_NO_IN_PROGRESS_WINDOW_DATA",
             "DOCUMENT_JSON_LOAD_ERROR_NO_ACCEPTED_WINDOW_DATA",
             "DOCUMENT_JSON_LOAD_ERROR_NO_NEW_WINDOW_DATA",
             "DOCUMENT_JSON_LOAD_ERROR_NO_DELETED_WINDOW_DATA",
             "DOCUMENT_STORY_CREATE_ERROR_MUST_BE_IN_GLOBAL_LIST",
             "DOCUMENT_ERROR_NO_FREE_ID_OR_NUMBER",
             "DOCUMENT_SAVEPROJECTAS_CANT_SAVE_BECAUSE_FILESTORE_FOLDER_EXISTS_CHOOSE_OTHER_FILE_NAME_OR_RENAME_FOLDER_%s",
             "DOCUMENT_JSON_LOAD_WARNING_CREATED_IN_NEWER_VERSION_FILE_VER_%s_PROGRAM_VER_%s",
             "DOCUMENT_FILE_VERSION_UNKNOWN",
             "DOCUMENT_PROJECT_NO_NAME",
         }},
        {"activity list",
         4,
         {
             "ACTIVITYGLIST_JSON_LOAD_ERROR_NO_MAX_ACTIVITY_ID",
             "ACTIVITYGLIST_JSON_LOAD_ERROR_NO_MAX_ACTIVITY_NUMBER",
             "ACTIVITYGLIST_JSON_LOAD_ERROR_UNEXPECTED_ELEMENT_TYPE",
             "ACTIVITYGLIST_JSON_LOAD_ERROR_NO_ACTIVITY_TYPE",
         }},
        {"comment list",
         6,
         {
             "COMMENTGLIST_JSON_LOAD_ERROR_NO_MAX_COMMENT_ID",
             "COMMENTGLIST_JSON_LOAD_ERROR_NO_MAX_COMMENT_NUMBER",
             "COMMENTGLIST_JSON_LOAD_ERROR_UNEXPECTED_ELEMENT_TYPE",
             "COMMENTGLIST_JSON_LOAD_ERROR_NO_STORY_ID",
             "COMMENTGLIST_JSON_LOAD_ERROR_NO_COMMENT_ID_SETTING_TO_%s",
             "COMMENTGLIST_JSON_LOAD_ERROR_NO_COMMENT_ID",
         }},
        {"story list",
         5,
         {
             "STORYGLIST_JSON_LOAD_ERROR_UNEXPECTED_ELEMENT_TYPE",
             "STORYGLIST_JSON_LOAD_ERROR_NO_NAME_OBJECT",
             "STORYGLIST_JSON_LOAD_ERROR_INVALID_NAME_OBJECT_VALUE_%s",
             "STORYGLIST_JSON_LOAD_ERROR_NO_STORY_ID_SET_TO_%s",
             "STORYGLIST_JSON_LOAD_ERROR_NO_STORY_ID",
         }},
        {"checklist",
         5,
         {
             "CHECKLIST_JSON_LOAD_ERROR_UNEXPECTED_ELEMENT_TYPE",
             "CHECKLIST_JSON_LOAD_ERROR_NO_NAME_OBJECT",
             "CHECKLIST_JSON_LOAD_ERROR_INVALID_NAME_OBJECT_VALUE_%s",
             "CHECKLIST_JSON_LOAD_ERROR_NO_TEXT_OBJECT",
             "CHECKLIST_JSON_LOAD_ERROR_NO_CHECK_VALUE_OBJECT_IN_ITEM_%s",
         }},
        {"link list",
         9,
         {
             "LINKGLIST_JSON_LOAD_ERROR_NO_MAX_LINK_ID",
             "LINKGLIST_JSON_LOAD_ERROR_NO_MAX_LINK_NUMBER",
             "LINKGLIST_JSON_LOAD_ERROR_UNEXPECTED_ELEMENT_TYPE",
             "LINKGLIST_JSON_LOAD_ERROR_NO_CARD_ID",
             "LINKGLIST_JSON_LOAD_ERROR_NO_COMMENT_ID_SETTING_TO_%s",
             "LINKGLIST_JSON_LOAD_ERROR_NO_LINK_ID",
             "LINKGLIST_JSON_LOAD_ERROR_NO_LINK_TYPE_SKIPPING",
             "LINKGLIST_JSON_LOAD_ERROR_BAD_LINK_TYPE_SKIPPING",
             "LINKGLIST_JSON_LOAD_ERROR_NO_LINK_TARGET_SKIPPING",
         }},
        {"link file store",
         1,
         {
             "LINKGLIST_FSTORE_ERROR_FILE_OUTSIDE_FILE_STORE",
         }},
        {"comment",
         2,
         {
             "COMMENT_CONTENT_UNKNOW",
             "COMMENT_CREATION_DATE_TITLE",
         }},
        {"config",
         2,
         {
             "CONFIG_JSON_LOAD_ERROR_BAD_FILE_STRUCTURE",
             "CONFIG_JSON_LOAD_ERROR_NO_FILE_JSON_OBJECT",
         }},
        {"ODT support",
         33,
         {
             "ODT_STORY_DESCRIPTION_TITLE",
             "ODT_STORY_PARAMS_TITLE",
             "ODT_STORY_TYPE_TITLE",
             "ODT_STORY_STATE_TITLE",
             "ODT_STORY_ESTIMATION_TITLE",
             "ODT_STORY_CREATE_DATE_TITLE",
             "ODT_STORY_MODIFY_DATE_TITLE",
             "ODT_COMMENTS_TITLE",
             "ODT_ACTIVITIES_TITLE",
             "ODT_ACTIVITIES_DATE_TITLE",
             "ODT_PROJECT_STATE_RAPORT_TITLE",
             "ODT_PROJECT_NAME_TITLE",
             "ODT_PROJECT_DESCRIPTION_TITLE",
             "ODT_REPORT_DATE",
             "ODT_REPORT_PROJECT_CREATION_DATE",
             "ODT_REPORT_PROJECT_DURATION_IN_DAYS",
             "ODT_REPORT_PROJECT_DURATION_IN_WEEKS",
             "ODT_REPORT_PROJECT_DURATION_IN_MONTHS",
             "ODT_REPORT_TOTAL_STORY_COUNT",
             "ODT_REPORT_PROGRESS_BY_STORY_COUNT",
             "ODT_REPORT_PROGRESS_BY_ESTIMATION_POINTS",
             "ODT_REPORT_NUMBER_OF_FIXED_BUGS",
             "ODT_REPORT_NUMBER_OF_ACHIEVED_FEATURES",
             "ODT_REPORT_NUMBER_OF_COMPLETED_INFRASTRUCTURE_WORKS",
             "ODT_REPORT_NUMBER_OF_COMPLETED_RELEASE_WORKS",
             "ODT_REPORT_NUMBER_OF_COMPLETED_OTHER_WORKS",
             "ODT_REPORT_NUMBER_OF_ACHIEVED_MILESTONES",
             "ODT_REPORT_AVERAGE_DAILY_NUMBER_OF_STORIES_ACHIEVED",
             "ODT_REPORT_AVERAGE_DAILY_NUMBER_OF_ESTIMATION_POINTS_ACHIEVED",
             "ODT_REPORT_AVERAGE_WEEKLY_NUMBER_OF_STORIES_ACHIEVED",
             "ODT_REPORT_AVERAGE_WEEKLY_NUMBER_OF_ESTIMATION_POINTS_ACHIEVED",
             "ODT_REPORT_AVERAGE_MONTHLY_NUMBER_OF_STORIES_ACHIEVED",
             "ODT_REPORT_AVERAGE_MONTHLY_NUMBER_OF_ESTIMATION_POINTS_ACHIEVED",
         }},
        {"story template icon line",
         45,
         {
             "STORY_TEMPL_ICON_LINE_EXPAND_ICON_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_FOLD_ICON_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_DESCRIPTION_ICON_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_COMMENT_ICON_TOOLTIP_WITH_COUNT_%s",
             "CARD_TEMPL_ICON_LINE_LINK_OR_FILE_ICON_TOOLTIP_WITH_COUNT_%s",
             "STORY_TEMPL_ICON_LINE_ESTIMATION_0_ICON_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_ESTIMATION_1_ICON_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_ESTIMATION_2_ICON_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_ESTIMATION_3_ICON_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_ESTIMATION_5_ICON_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_ESTIMATION_8_ICON_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_BUTTON_ACCEPT_TITLE",
             "STORY_TEMPL_ICON_LINE_BUTTON_ACCEPT_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_BUTTON_REJECT_TITLE",
             "STORY_TEMPL_ICON_LINE_BUTTON_REJECT_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_0_TITLE",
             "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_0_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_1_TITLE",
             "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_1_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_2_TITLE",
             "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_2_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_3_TITLE",
             "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_3_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_5_TITLE",
             "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_5_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_8_TITLE",
             "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_8_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_BUTTON_START_TITLE",
             "STORY_TEMPL_ICON_LINE_BUTTON_START_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_BUTTON_FINISH_TITLE",
             "STORY_TEMPL_ICON_LINE_BUTTON_FINISH_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_BUTTON_VERIFY_IMPROVE_TITLE",
             "STORY_TEMPL_ICON_LINE_BUTTON_VERIFY_IMPROVE_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_BUTTON_VERIFY_APPROVED_TITLE",
             "STORY_TEMPL_ICON_LINE_BUTTON_VERIFY_APPROVED_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_BUTTON_DELIVERY_IMPROVE_TITLE",
             "STORY_TEMPL_ICON_LINE_BUTTON_DELIVERY_IMPROVE_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_BUTTON_DELIVERY_DELIVERED_TITLE",
             "STORY_TEMPL_ICON_LINE_BUTTON_DELIVERY_DELIVERED_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_BUTTON_ARCHIVE_TITLE",
             "STORY_TEMPL_ICON_LINE_BUTTON_ARCHIVE_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_BUTTON_ARCHIVED_TITLE",
             "STORY_TEMPL_ICON_LINE_BUTTON_ARCHIVED_TOOLTIP",
             "STORY_TEMPL_ICON_LINE_BUTTON_REDO_TITLE",
             "STORY_TEMPL_ICON_LINE_BUTTON_REDO_TOOLTIP",
         }},
        {"folded card template",
         13,
         {
             "FOLDED_CARD_TEMPL_POPUP_EXPAND",
             "FOLDED_CARD_TEMPL_POPUP_EDIT",
             "FOLDED_CARD_TEMPL_POPUP_MOVE_UP",
             "FOLDED_CARD_TEMPL_POPUP_MOVE_DOWN",
             "FOLDED_CARD_TEMPL_POPUP_MOVE_TO_THE_BEGINNING",
             "FOLDED_CARD_TEMPL_POPUP_MOVE_TO_THE_END",
             "FOLDED_CARD_TEMPL_POPUP_ADD_LINK",
             "FOLDED_CARD_TEMPL_POPUP_ADD_FILE",
             "FOLDED_CARD_TEMPL_POPUP_ADD_COMMENT",
             "FOLDED_CARD_TEMPL_POPUP_COPY_TO_CLIPBOARD",
             "FOLDED_CARD_TEMPL_POPUP_COPY_TITLE_TO_CLIPBOARD",
             "FOLDED_CARD_TEMPL_POPUP_COPY_DESCRIPTION_TO_CLIPBOARD",
             "FOLDED_CARD_TEMPL_POPUP_SHOW_ACTIVITY_LOG",
         }},
        {"expanded story template",
         41,
         {
             "EXPANDED_STORY_TEMPL_LABEL_CREATE_DATE_TITLE",
             "EXPANDED_STORY_TEMPL_LABEL_MODIFY_DATE_TITLE",
             "EXPANDED_STORY_TEMPL_LABEL_STATE_TITLE",
             "EXPANDED_STORY_TEMPL_LABEL_ESTIMATION_TITLE",
             "EXPANDED_STORY_TEMPL_LABEL_CHECKLIST_TITLE",
             "EXPANDED_STORY_TEMPL_BTN_ADD_CHECKLIST_ITEM_TITLE",
             "EXPANDED_STORY_TEMPL_LABEL_LINKS_AND_FILES_TITLE",
             "EXPANDED_STORY_TEMPL_BTN_ADD_LINK_TITLE",
             "EXPANDED_STORY_TEMPL_BTN_ADD_FILE_TITLE",
             "EXPANDED_STORY_TEMPL_LABEL_COMMENTS_TITLE",
             "EXPANDED_STORY_TEMPL_BTN_ADD_COMMENT_TITLE",
             "EXPANDED_STORY_TEMPL_BTN_DELETE_TOOLTIP",
             "EXPANDED_STORY_TEMPL_BTN_COPY_TO_CLIPBOARD_TOOLTIP",
             "EXPANDED_STORY_TEMPL_BTN_EXPORT_TO_ODT_TOOLTIP",
             "EXPANDED_STORY_TEMPL_BTN_STORY_ACTIVITIES_TOOLTIP",
             "EXPANDED_STORY_TEMPL_BTN_EDIT_STORY_TOOLTIP",
             "EXPANDED_STORY_TEMPL_BTN_EDIT_STORY_TITLE",
             "EXPANDED_STORY_TEMPL_BTN_FOLD_TOOLTIP",
             "EXPANDED_STORY_TEMPL_LINKS_FUNCTIONALITY_NEED_PROJECT_BE_SAVED_ON_DISK_ERROR_MESSAGE",
             "EXPANDED_STORY_TEMPL_CHECKLIST_POPUP_COPY_TO_CLIPBOARD",
             "EXPANDED_STORY_TEMPL_CHECKLIST_POPUP_EDIT",
             "EXPANDED_STORY_TEMPL_CHECKLIST_POPUP_MOVE_UP",
             "EXPANDED_STORY_TEMPL_CHECKLIST_POPUP_MOVE_DOWN",
             "EXPANDED_STORY_TEMPL_CHECKLIST_POPUP_DELETE",
             "EXPANDED_STORY_TEMPL_POPUP_FOLD",
             "EXPANDED_STORY_TEMPL_POPUP_EDIT",
             "EXPANDED_STORY_TEMPL_POPUP_ADD_LINK",
             "EXPANDED_STORY_TEMPL_POPUP_ADD_FILE",
             "EXPANDED_STORY_TEMPL_POPUP_ADD_COMMENT",
             "EXPANDED_STORY_TEMPL_POPUP_COPY_TO_CLIPBOARD",
             "EXPANDED_STORY_TEMPL_POPUP_COPY_TITLE_TO_CLIPBOARD",
             "EXPANDED_STORY_TEMPL_POPUP_COPY_DESCRIPTION_TO_CLIPBOARD",
             "EXPANDED_STORY_TEMPL_POPUP_SHOW_ACTIVITY_LOG",
             "EXPANDED_CARD_TEMPL_LINK_POPUP_COPY_NAME_TO_CLIPBOARD",
             "EXPANDED_CARD_TEMPL_LINK_POPUP_COPY_PATH_TO_CLIPBOARD",
             "EXPANDED_CARD_TEMPL_LINK_POPUP_EDIT_NAME",
             "EXPANDED_CARD_TEMPL_LINK_POPUP_MOVE_UP",
             "EXPANDED_CARD_TEMPL_LINK_POPUP_MOVE_DOWN",
             "EXPANDED_CARD_TEMPL_LINK_POPUP_DELETE",
             "EXPANDED_CARD_TEMPL_LINK_POPUP_DELETE_LINK_QUESTION",
             "EXPANDED_CARD_TEMPL_LINK_POPUP_DELETE_FILE_QUESTION",
         }},
        {"comment view",
         2,
         {
             "COMMENT_VIEW_BTN_COPY_TITLE",
             "COMMENT_VIEW_BTN_COPY_TOOLTIP",
         }},
        {"Activity log window",
         23,
         {
             "ACTIVITY_LOG_WIN_TITLE",
             "ACTIVITY_LOG_WIN_BTN_FILTER_TOOLTIP",
             "ACTIVITY_LOG_WIN_EDIT_TEXT_FILTER_TOOLTIP",
             "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_PROJECT_CHANGES_TOOLTIP",
             "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_FEATURES_CHANGES_TOOLTIP",
             "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_BUGS_CHANGES_TOOLTIP",
             "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_INFRASTRUCTURE_CHANGES_TOOLTIP",
             "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_RELEASES_CHANGES_TOOLTIP",
             "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_OTHERS_CHANGES_TOOLTIP",
             "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_MILESTONES_CHANGES_TOOLTIP",
             "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_CREATION_TOOLTIP",
             "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_TYPE_CHANGES_TOOLTIP",
             "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_TITLE_CHANGES_TOOLTIP",
             "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_DESCRIPTION_CHANGES_TOOLTIP",
             "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_STATE_CHANGES_TOOLTIP",
             "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_ESTIMATION_CHANGES_TOOLTIP",
             "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_COMMENT_CHANGES_TOOLTIP",
             "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_CHECKLIST_CHANGES_TOOLTIP",
             "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_LINK_CHANGES_TOOLTIP",
             "ACTIVITY_LOG_WIN_NAVIGATION_SITE_TITLE",
             "ACTIVITY_LOG_WIN_NAVIGATION_FROM_TITLE",
             "ACTIVITY_LOG_WIN_NAVIGATION_PREV_BTN_TOOLTIP",
             "ACTIVITY_LOG_WIN_NAVIGATION_NEXT_BTN_TOOLTIP",
         }},
        {"activity view",
         7,
         {
             "ACTIVITY_VIEW_LABEL_ELEMENT_TITLE",
             "ACTIVITY_VIEW_LABEL_SUBELEMENT_TITLE",
             "ACTIVITY_VIEW_LABEL_DATE_TITLE",
             "ACTIVITY_VIEW_LABEL_OLD_VALUE_TITLE",
             "ACTIVITY_VIEW_LABEL_NEW_VALUE_TITLE",
             "ACTIVITY_VIEW_BTN_COPY_TITLE",
             "ACTIVITY_VIEW_BTN_COPY_TOOLTIP",
         }},
        {"Add comment window",
         8,
         {
             "ADD_COMMENT_WIN_TITLE",
             "ADD_COMMENT_WIN_LABEL_COMMENT_CONTENT_TITLE",
             "ADD_COMMENT_WIN_ESTIMATION_ICON_0_TOOLTIP",
             "ADD_COMMENT_WIN_ESTIMATION_ICON_1_TOOLTIP",
             "ADD_COMMENT_WIN_ESTIMATION_ICON_2_TOOLTIP",
             "ADD_COMMENT_WIN_ESTIMATION_ICON_3_TOOLTIP",
             "ADD_COMMENT_WIN_ESTIMATION_ICON_5_TOOLTIP",
             "ADD_COMMENT_WIN_ESTIMATION_ICON_8_TOOLTIP",
         }},
        {"Add link window",
         20,
         {
             "ADD_LINK_WIN_TITLE",
             "ADD_LINK_WIN_LABEL_LINK_TYPE_TITLE",
             "ADD_LINK_WIN_RADIO_LINK_TYPE_WWW_TITLE",
             "ADD_LINK_WIN_RADIO_LINK_TYPE_FILE_TITLE",
             "ADD_LINK_WIN_RADIO_LINK_TYPE_FOLDER_TITLE",
             "ADD_LINK_WIN_RADIO_LINK_FILE_TYPE_ABSOLUTE_TITLE",
             "ADD_LINK_WIN_RADIO_LINK_FILE_TYPE_RELATIVE_TITLE",
             "ADD_LINK_WIN_LABEL_LINK_DISPLAYED_NAME_TITLE",
             "ADD_LINK_WIN_LABEL_LINK_TARGET_TITLE",
             "ADD_LINK_WIN_BUTTON_CHOOSE_TARGET_TITLE",
             "ADD_LINK_WIN_ERROR_EMPTY_TARGET_TITLE",
             "ADD_LINK_WIN_ERROR_TARGET_NOT_EXISTS_TITLE",
             "ADD_LINK_WIN_ERROR_TARGET_IS_NOT_FILE_TITLE",
             "ADD_LINK_WIN_ERROR_TARGET_IS_NOT_DIRECTORY_TITLE",
             "ADD_LINK_WIN_ESTIMATION_ICON_0_TOOLTIP",
             "ADD_LINK_WIN_ESTIMATION_ICON_1_TOOLTIP",
             "ADD_LINK_WIN_ESTIMATION_ICON_2_TOOLTIP",
             "ADD_LINK_WIN_ESTIMATION_ICON_3_TOOLTIP",
             "ADD_LINK_WIN_ESTIMATION_ICON_5_TOOLTIP",
             "ADD_LINK_WIN_ESTIMATION_ICON_8_TOOLTIP",
         }},
        {"Add file window",
         16,
         {
             "ADD_FILE_WIN_TITLE",
             "ADD_FILE_WIN_LABEL_FILE_STORE_DESCRIPTION_TITLE",
             "ADD_FILE_WIN_LABEL_FILE_DISPLAYED_NAME_TITLE",
             "ADD_FILE_WIN_LABEL_FILE_TARGET_TITLE",
             "ADD_FILE_WIN_BUTTON_CHOOSE_TARGET_TITLE",
             "ADD_FILE_WIN_ERROR_EMPTY_TARGET_TITLE",
             "ADD_FILE_WIN_ERROR_TARGET_NOT_EXISTS_TITLE",
             "ADD_FILE_WIN_ERROR_TARGET_IS_NOT_FILE_TITLE",
             "ADD_FILE_WIN_ERROR_FILE_%s_EXIST_IN_STORE",
             "ADD_FILE_WIN_ERROR_DESTINATION_OUTSIDE_FILE_STORE",
             "ADD_FILE_WIN_ESTIMATION_ICON_0_TOOLTIP",
             "ADD_FILE_WIN_ESTIMATION_ICON_1_TOOLTIP",
             "ADD_FILE_WIN_ESTIMATION_ICON_2_TOOLTIP",
             "ADD_FILE_WIN_ESTIMATION_ICON_3_TOOLTIP",
             "ADD_FILE_WIN_ESTIMATION_ICON_5_TOOLTIP",
             "ADD_FILE_WIN_ESTIMATION_ICON_8_TOOLTIP",
         }},
        {"Edit story window",
         7,
         {
             "EDIT_STORY_WIN_TITLE",
             "EDIT_STORY_WIN_LABEL_STORY_TYPE_TITLE",
             "EDIT_STORY_WIN_LABEL_STORY_STATE_TITLE",
             "EDIT_CARD_WIN_LABEL_CARD_START_ESTIMATION_TITLE",
             "EDIT_CARD_WIN_LABEL_CARD_CURRENT_ESTIMATION_TITLE",
             "EDIT_STORY_WIN_LABEL_STORY_NAME_TITLE",
             "EDIT_STORY_WIN_LABEL_STORY_DESCRIPTION_TITLE",
         }},
        {"Type select buttons (in edit/new story window for example)",
         7,
         {
             "TYPE_SELECT_BUTTONS_FEATURE_TOOLTIP",
             "TYPE_SELECT_BUTTONS_BUG_TOOLTIP",
             "TYPE_SELECT_BUTTONS_INFRASTRUCTURE_TOOLTIP",
             "TYPE_SELECT_BUTTONS_RELEASE_TOOLTIP",
             "TYPE_SELECT_BUTTONS_OTHER_TOOLTIP",
             "TYPE_SELECT_BUTTONS_MILESTONE_TOOLTIP",
             "TYPE_SELECT_BUTTONS_ERROR_NO_TYPE_SELECTED",
         }},
        {"Estimation select buttons (in edit/new story window for example)",
         6,
         {
             "ESTIMATION_SELECT_BUTTONS_0_TOOLTIP",
             "ESTIMATION_SELECT_BUTTONS_1_TOOLTIP",
             "ESTIMATION_SELECT_BUTTONS_2_TOOLTIP",
             "ESTIMATION_SELECT_BUTTONS_3_TOOLTIP",
             "ESTIMATION_SELECT_BUTTONS_5_TOOLTIP",
             "ESTIMATION_SELECT_BUTTONS_8_TOOLTIP",
         }},
        {"State select combo (in edit/new story window for example)",
         1,
         {
             "STATE_SELECT_COMBO_ERROR_NO_STATE_SELECTED",
         }},
        {"Config window",
         18,
         {
             "CONFIG_WIN_TITLE",
             "CONFIG_WIN_LABEL_RUN_SETTINGS_TITLE",
             "CONFIG_WIN_RADIO_SHOW_EMPTY_PROJECT_TITLE",
             "CONFIG_WIN_RADIO_SHOW_LAST_OPENED_PROJECT_TITLE",
             "CONFIG_WIN_RADIO_SHOW_CHOSEN_PROJECT_TITLE",
             "CONFIG_WIN_BTN_CHOOSE_PROJECT",
             "CONFIG_WIN_LABEL_LANGUAGE_SETTINGS_TITLE",
             "CONFIG_WIN_LABEL_OTHER_SETTINGS_TITLE",
             "CONFIG_WIN_LABEL_UI_SETTINGS_TITLE",
             "CONFIG_WIN_LABEL_STORY_PAINT_MODE_TITLE",
             "CONFIG_WIN_RADIO_STORY_PAINT_MODE_DEFAULT_COLORS_TITLE",
             "CONFIG_WIN_RADIO_STORY_PAINT_MODE_TYPE_DEPENDENT_TONED_COLORS_TITLE",
             "CONFIG_WIN_RADIO_STORY_PAINT_MODE_TYPE_DEPENDENT_INTENSIVE_COLORS_TITLE",
             "CONFIG_WIN_LABEL_FILTER_SETTINGS_TITLE",
             "CONFIG_WIN_CHECKBOX_FILTER_ONLY_ON_FILTER_BUTTON_CLICK_TITLE",
             "CONFIG_WIN_BTN_DEFAULT_SETTINGS",
             "CONFIG_WIN_WHILE_STORY_DRAGGING_SHOW_WHAT_IS_UNDER_THE_CURSOR_TITLE",
             "CONFIG_WIN_WHILE_STORY_DRAGGING_SHOW_WHAT_IS_UNDER_THE_CURSOR_TOOLTIP",
         }},
        {"DPI SELECT component",
         2,
         {
             "DPI_SELECT_COMPONENT_LABEL_DPI_SETTING_TITLE",
             "DPI_SELECT_COMPONENT_USE_SCREEN_DPI",
         }},
        {"FONT FACE SELECT component",
         2,
         {
             "FONT_FACE_SELECT_COMPONENT_LABEL_TITLE",
             "FONT_FACE_SELECT_COMPONENT_DEFAULT",
         }},
        {"FONT SIZE component",
         1,
         {
             "FONT_SIZE_SELECT_COMPONENT_LABEL_TITLE",
         }},
        {"New story window",
         7,
         {
             "NEW_STORY_WIN_TITLE",
             "NEW_STORY_WIN_LABEL_STORY_TYPE_TITLE",
             "NEW_STORY_WIN_LABEL_STORY_STATE_TITLE",
             "NEW_CARD_WIN_LABEL_CARD_START_ESTIMATION_TITLE",
             "NEW_CARD_WIN_LABEL_CARD_CURRENT_ESTIMATION_TITLE",
             "NEW_STORY_WIN_LABEL_STORY_NAME_TITLE",
             "NEW_STORY_WIN_LABEL_STORY_DESCRIPTION_TITLE",
         }},
        {"About program",
         3,
         {
             "ABOUT_PROGRAM_WIN_TITLE",
             "ABOUT_PROGRAM_WIN_BTN_LICENSING_INFORMATION_TITLE",
             "ABOUT_PROGRAM_WIN_BTN_CHANGELOG_TITLE",
         }},
        {"About project window",
         16,
         {
             "ABOUT_PROJECT_WIN_TITLE",
             "ABOUT_PROJECT_WIN_LABEL_PROJECT_NAME_TITLE",
             "ABOUT_PROJECT_WIN_LABEL_LIMIT_IN_PROGRESS_CARDS_TITLE",
             "ABOUT_PROJECT_WIN_LABEL_PROJECT_DESCRIPTION_TITLE",
             "ABOUT_PROJECT_WIN_TAB_INFO_TITLE",
             "ABOUT_PROJECT_WIN_TAB_SETTINGS_TITLE",
             "ABOUT_PROJECT_WIN_GROUPBOX_LIMIT_WIP_TITLE",
             "ABOUT_PROJECT_WIN_GROUPBOX_DEFAULT_CARD_INSERTION_POS",
             "ABOUT_PROJECT_WIN_LIST_SETTING_AT_THE_BEGINNING",
             "ABOUT_PROJECT_WIN_LIST_SETTING_AT_THE_END",
             "ABOUT_PROJECT_WIN_LIST_NEW_TITLE",
             "ABOUT_PROJECT_WIN_LIST_ACCEPTED_TITLE",
             "ABOUT_PROJECT_WIN_LIST_IN_PROGRESS_TITLE",
             "ABOUT_PROJECT_WIN_LIST_DONE_TITLE",
             "ABOUT_PROJECT_WIN_LIST_ARCHIVE_TITLE",
             "ABOUT_PROJECT_WIN_LIST_DELETED_TITLE",
         }},
        {"Statistics window",
         32,
         {
             "STATISTICS_WIN_TITLE",
             "STATISTICS_WIN_LABEL_PROJECT_NAME_TITLE",
             "STATISTICS_WIN_LABEL_REPORT_DATE_TITLE",
             "STATISTICS_WIN_LABEL_PROJECT_CREATE_DATE_TITLE",
             "STATISTICS_WIN_LABEL_DURATION_IN_DAYS_TITLE",
             "STATISTICS_WIN_LABEL_DURATION_IN_WEEKS_TITLE",
             "STATISTICS_WIN_LABEL_DURATION_IN_MONTHS_TITLE",
             "STATISTICS_WIN_LABEL_TOTAL_STORY_COUNT_TITLE",
             "STATISTICS_WIN_LABEL_PROGRESS_BY_STORY_COUNT_TITLE",
             "STATISTICS_WIN_LABEL_PROGRESS_BY_ESTIMATION_POINTS_TITLE",
             "STATISTICS_WIN_LABEL_NUMBER_OF_FIXED_BUGS_TITLE",
             "STATISTICS_WIN_LABEL_NUMBER_OF_ACHIEVED_FEATURES_TITLE",
             "STATISTICS_WIN_LABEL_NUMBER_OF_COMPLETED_INFRASTRUCTURE_WORKS_TITLE",
             "STATISTICS_WIN_LABEL_NUMBER_OF_COMPLETED_RELEASE_WORKS_TITLE",
             "STATISTICS_WIN_LABEL_NUMBER_OF_COMPLETED_OTHER_WORKS_TITLE",
             "STATISTICS_WIN_LABEL_NUMBER_OF_ACHIEVED_MILESTONES_TITLE",
             "STATISTICS_WIN_LABEL_AVERAGE_DAILY_NUMBER_OF_STORIES_ACHIEVED_TITLE",
             "STATISTICS_WIN_LABEL_AVERAGE_DAILY_NUMBER_OF_ESTIMATION_POINTS_ACHIEVED_TITLE",
             "STATISTICS_WIN_LABEL_AVERAGE_WEEKLY_NUMBER_OF_STORIES_ACHIEVED_TITLE",
             "STATISTICS_WIN_LABEL_AVERAGE_WEEKLY_NUMBER_OF_ESTIMATION_POINTS_ACHIEVED_TITLE",
             "STATISTICS_WIN_LABEL_AVERAGE_MONTHLY_NUMBER_OF_STORIES_ACHIEVED_TITLE",
             "STATISTICS_WIN_LABEL_AVERAGE_MONTHLY_NUMBER_OF_ESTIMATION_POINTS_ACHIEVED_TITLE",
             "STATISTICS_WIN_CHART_STORY_COUNT_BY_TYPE_TITLE",
             "STATISTICS_WIN_CHART_OPEN_STORY_COUNT_BY_TYPE_TITLE",
             "STATISTICS_WIN_CHART_STORY_COUNT_BY_STATE_TITLE",
             "STATISTICS_WIN_CHART_STATE_ARCHIVED",
             "STATISTICS_WIN_CHART_STATE_DONE",
             "STATISTICS_WIN_CHART_STATE_IN_PROGRESS",
             "STATISTICS_WIN_CHART_STATE_ACCEPTED",
             "STATISTICS_WIN_CHART_STATE_NEW",
             "STATISTICS_WIN_CHART_STATE_DELETED",
             "STATISTICS_WIN_BTN_EXPORT_TO_ODT",
         }},
        {"Warnings window",
         5,
         {
             "WARNINGS_WIN_TITLE",
             "WARNINGS_WIN_WARNINIG_TITLE",
             "WARNINGS_WIN_LABEL_INFO_TITLE",
             "WARNINGS_WIN_LABEL_INFO_LOADED_TITLE",
             "WARNINGS_WIN_LABEL_INFO_BACKUP_TITLE",
         }},
        {"Help window",
         1,
         {
             "HELP_WIN_TITLE",
         }},
        {"License window",
         3,
         {
             "LICENSE_WIN_TITLE",
             "LICENSE_WIN_LABEL_LICENSE_TITLE",
             "LICENSE_WIN_TECHNOLOGIES_USED_TITLE",
         }},
        {"Technologies used window",
         2,
         {
             "TECH_WIN_TITLE",
             "TECH_WIN_DESCRIPTION",
         }},
        {"Utilities",
         1,
         {
             "UTILS_CANT_SAVE_FOLDER_IN_ITS_SUBFOLDER",
         }},
    };
    return grupy;
}

// Keys the Polish table leaves to the English fallback.
const std::set<std::string> tylkoPoAngielsku = {
    "ACTIVITY_STORY_CURRENT_ESTIMATION_CHANGED_TYPE_AS_TEXT",
    "ACTIVITY_STORY_CURRENT_ESTIMATION_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
};

// Theme style ids that share a prefix with the keys but are never translated.
const std::set<std::string> identyfikatoryStylow = {
    "BUTTON_CHECK_TRANSPARENT",
    "BUTTON_TRANSPARENT",
    "EDIT_BOX_LICENCJE",
    "EDIT_LINE_ERROR",
    "TOOLBAR_BUTTON",
    "DOCK_WINDOW",
    "DOCK_WINDOW_BODY",
    "DOCK_WINDOW_CAPTION",
    "DOCK_WINDOW_CAPTION_ALERT",
    "DOCK_WINDOW_CAPTION_LABEL",
    "DOCK_WINDOW_CAPTION_PANEL",
};

// Counts non-overlapping occurrences of "%s"; the search resumes two characters after each hit, so
// "FROM_%s_TO_%s" gives 2. Keys carry their placeholders in the name, which lets a value's count
// be checked against its key's count.
int liczbaSymboli(const std::string& tekst)
{
    int n = 0;
    for (std::size_t p = tekst.find("%s"); p != std::string::npos; p = tekst.find("%s", p + 2))
        ++n;
    return n;
}

// Returns the whole file, or an empty array when it cannot be opened; the tests treat an empty
// result as a missing table and stop.
QByteArray wczytajZasob(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    return plik.readAll();
}

// One table entry: the banner in force above it, the trimmed key, the raw value after the first
// '=' and its 1-based line number in the file.
struct Wiersz {
    std::string baner;
    std::string klucz;
    std::string wartosc;
    int linia;
};

// The table's entries in file order with the banner above each; lines are read as
// TabelaTekstow reads them (first "=", key trimmed of blanks, value untouched).
std::vector<Wiersz> wierszeTabeli(const QByteArray& tekst)
{
    std::vector<Wiersz> wynik;
    std::string baner;
    int nr = 0;
    // Splitting on '\n' alone leaves any '\r' at the end of a value, which the encoding checks
    // reject separately; a final newline yields one empty piece, skipped as a line without '='.
    for (const QByteArray& linia : tekst.split('\n')) {
        ++nr;
        const std::string l = linia.toStdString();
        const std::size_t rowna = l.find('=');
        // Lines without '=' are banners or are ignored; only a line whose first character is '#'
        // changes the banner, so blank lines keep the current one.
        if (rowna == std::string::npos) {
            if (!l.empty() && l[0] == '#') {
                // "### Main window ***" gives "Main window", and a line made only of '#', '*' and
                // blanks gives an empty banner.
                const std::size_t a = l.find_first_not_of("#* ");
                const std::size_t b = l.find_last_not_of("* ");
                baner = a == std::string::npos || b < a ? std::string() : l.substr(a, b - a + 1);
            }
            continue;
        }
        // Blanks and tabs are trimmed on both sides of the text before the first '=', so "
        // BUTTON_OK = x" gives the key "BUTTON_OK".
        std::size_t a = 0, b = rowna;
        while (a < b && (l[a] == ' ' || l[a] == '\t'))
            ++a;
        while (b > a && (l[b - 1] == ' ' || l[b - 1] == '\t'))
            --b;
        // A line whose key is empty after trimming, such as "= text", is not an entry, though nr
        // still counts it so later line numbers stay true.
        if (a == b)
            continue;
        // The value keeps everything after the first '=', including leading and trailing blanks
        // and any later '='; the exact-value and padding tests depend on those blanks.
        wynik.push_back({baner, l.substr(a, b - a), l.substr(rowna + 1), nr});
    }
    return wynik;
}

// Flattens the groups into (banner, key) pairs in list order. For the Polish table the two keys in
// tylkoPoAngielsku are left out, so 523 listed keys become 521 expected Polish rows.
std::vector<std::pair<std::string, std::string>> oczekiwaneWiersze(bool polska)
{
    std::vector<std::pair<std::string, std::string>> wynik;
    for (const Grupa& g : grupyKluczy())
        for (const char* k : g.klucze)
            if (!polska || !tylkoPoAngielsku.count(k))
                wynik.emplace_back(g.baner, k);
    return wynik;
}

// Compares a table with the key list: names what is missing, unknown, doubled or out of place.
void sprawdzUklad(const std::vector<Wiersz>& wiersze, bool polska)
{
    // Maps each key to its banner so a misplaced key can be reported with where it belongs; if the
    // list held a key twice, the later banner would win.
    const auto oczekiwane = oczekiwaneWiersze(polska);
    std::map<std::string, std::string> banerKlucza;
    for (const auto& [baner, klucz] : oczekiwane)
        banerKlucza[klucz] = baner;

    std::set<std::string> widziane;
    for (const Wiersz& w : wiersze) {
        // insert reports false for a key already seen; the row is still checked below, so a
        // doubled key can also be reported as misplaced.
        if (!widziane.insert(w.klucz).second)
            ADD_FAILURE() << "line " << w.linia << ": key " << w.klucz << " defined twice";
        // A key outside the list is reported with the banner it sits under, and a listed key under
        // another banner is reported with both banners.
        auto it = banerKlucza.find(w.klucz);
        if (it == banerKlucza.end())
            ADD_FAILURE() << "line " << w.linia << ": unknown key " << w.klucz << " under \"" << w.baner << "\"";
        else if (it->second != w.baner)
            ADD_FAILURE() << "line " << w.linia << ": key " << w.klucz << " under \"" << w.baner
                          << "\" belongs under \"" << it->second << "\"";
    }
    // Every listed key that no row carried is reported together with the banner it belongs under.
    for (const auto& [baner, klucz] : oczekiwane)
        if (!widziane.count(klucz))
            ADD_FAILURE() << "missing key " << klucz << " (banner \"" << baner << "\")";

    std::vector<std::pair<std::string, std::string>> faktyczne;
    for (const Wiersz& w : wiersze)
        faktyczne.emplace_back(w.baner, w.klucz);
    // The whole (banner, key) sequence must equal the list, so even with every key present and
    // none doubled, two keys swapped within one banner fail here and only here.
    EXPECT_TRUE(faktyczne == oczekiwane) << "the keys are not in the listed order";
}

// A string literal of C++ source, with its line and whether it is the first argument
// of a text lookup.
struct Literal {
    // The text between the delimiters exactly as written, escapes not decoded, so \" stays two
    // characters.
    std::string tresc;
    int linia;
    // Set when the last 80 characters of literal-free code before the literal end in a tlumacz or
    // tlumaczFormat call opened with "(".
    bool doTlumaczenia;
};

// The cast stops bytes above 0x7F, such as UTF-8 in the sources, from reaching isalnum as negative
// values, which the C library does not accept.
bool znakIdentyfikatora(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Every string literal of the code outside comments (plain, prefixed and raw strings;
// character literals and digit separators skipped).
std::vector<Literal> literalyNapisow(const std::string& kod)
{
    // Matches a tail ending in tlumacz or tlumaczFormat, optional blanks, "(", optional blanks and
    // an optional u8, u, U or L prefix. The leading group stops a longer identifier that ends in
    // tlumacz from counting, and without multiline mode "$" matches only at the end of the tail.
    static const std::regex wywolanie(R"((^|[^A-Za-z0-9_])(tlumacz|tlumaczFormat)\s*\(\s*(u8|u|U|L)?$)");
    std::vector<Literal> wynik;
    std::string kodBezLiteralow; // what precedes the current position, for looking back
    int linia = 1;
    const std::size_t n = kod.size();
    std::size_t i = 0;
    // Moves i up to do_, never past n, counting the newlines passed; every branch advances through
    // it, so linia always gives the 1-based line of position i.
    auto przejdz = [&](std::size_t do_) {
        for (; i < do_ && i < n; ++i)
            if (kod[i] == '\n')
                ++linia;
    };
    // kodBezLiteralow gets ordinary code with each newline turned into a space, "\"\"" for each
    // string literal, "' '" for each character literal, and one space for each block comment.
    // Looking back through it sees code only, and a literal's own contents never look like a call.
    while (i < n) {
        const char c = kod[i];
        // A line comment is skipped up to but not including its newline, which the ordinary branch
        // then counts and copies as a space; nothing of the comment is kept, so a key written in a
        // comment is never seen.
        if (c == '/' && i + 1 < n && kod[i + 1] == '/') {
            const std::size_t k = kod.find('\n', i);
            przejdz(k == std::string::npos ? n : k);
            continue;
        }
        if (c == '/' && i + 1 < n && kod[i + 1] == '*') {
            const std::size_t k = kod.find("*/", i + 2);
            przejdz(k == std::string::npos ? n : k + 2);
            kodBezLiteralow += ' ';
            continue;
        }
        // A quote is a digit separator when the run of identifier characters and quotes before it
        // starts with a digit: in 1'000 the run is "1". Otherwise, as in '"' or u8'x', it opens a
        // character literal, whose double quote must not start a string.
        if (c == '\'') {
            std::size_t p = kodBezLiteralow.size();
            while (p > 0 && (znakIdentyfikatora(kodBezLiteralow[p - 1]) || kodBezLiteralow[p - 1] == '\''))
                --p;
            if (p < kodBezLiteralow.size() && std::isdigit(static_cast<unsigned char>(kodBezLiteralow[p]))) {
                // a digit separator inside a number
                kodBezLiteralow += c;
                ++i;
                continue;
            }
            // The character literal ends at the next unescaped quote, or at a newline if unclosed;
            // a backslash skips the character after it.
            std::size_t k = i + 1;
            while (k < n && kod[k] != '\'' && kod[k] != '\n')
                k += kod[k] == '\\' ? 2 : 1;
            przejdz(k + 1);
            kodBezLiteralow += "' '";
            continue;
        }
        // The identifier run just before the quote is the literal's prefix. Only R, u8R, uR, UR
        // and LR make the literal raw; u8, u, U and L leave it plain and stay in the looked-back
        // text for the call regex.
        if (c == '"') {
            std::size_t p = kodBezLiteralow.size();
            while (p > 0 && znakIdentyfikatora(kodBezLiteralow[p - 1]))
                --p;
            const std::string przedrostek = kodBezLiteralow.substr(p);
            const bool surowy = przedrostek == "R" || przedrostek == "u8R" || przedrostek == "uR" || przedrostek == "UR"
                                || przedrostek == "LR";
            // Taken before the literal is walked, so a raw string that spans lines reports the
            // line it starts on.
            const int liniaLiteralu = linia;
            std::string tresc;
            if (surowy) {
                // The raw delimiter is the text between the quote and "(", and the literal ends at
                // ")" + delimiter + quote. In R"x(say "A" here)x" the delimiter is "x" and the
                // content is say "A" here, inner quotes included. An unclosed raw literal runs to
                // the end of the text, and one with no "(" has empty content.
                std::size_t nawias = kod.find('(', i + 1);
                if (nawias == std::string::npos)
                    nawias = n;
                const std::string koniec = ")" + kod.substr(i + 1, nawias - i - 1) + "\"";
                const std::size_t k = nawias < n ? kod.find(koniec, nawias) : std::string::npos;
                const std::size_t stop = k == std::string::npos ? n : k;
                tresc = nawias < n ? kod.substr(nawias + 1, stop - nawias - 1) : std::string();
                przejdz(stop + koniec.size());
            } else {
                // A plain literal ends at the next unescaped quote or, if unclosed, at the
                // newline. A backslash skips one character, which can step k one past n, hence the
                // min.
                std::size_t k = i + 1;
                while (k < n && kod[k] != '"' && kod[k] != '\n')
                    k += kod[k] == '\\' ? 2 : 1;
                tresc = kod.substr(i + 1, std::min(k, n) - i - 1);
                przejdz(k + 1);
            }
            // Only the last 80 characters before the literal are searched, enough for a call and
            // its prefix while keeping the regex work per literal bounded.
            const std::string ogon = kodBezLiteralow.substr(kodBezLiteralow.size()
                                                            - std::min<std::size_t>(80, kodBezLiteralow.size()));
            wynik.push_back({tresc, liniaLiteralu, std::regex_search(ogon, wywolanie)});
            // The empty-literal mark means a literal right after another, as in tlumacz("A" "B"),
            // is not taken for a lookup argument.
            kodBezLiteralow += "\"\"";
            continue;
        }
        // Ordinary characters are copied one at a time, and przejdz counts any newline stepped
        // over.
        kodBezLiteralow += c == '\n' ? ' ' : c;
        przejdz(i + 1);
    }
    return wynik;
}

// The literals of a source text that name no key of the table: every first argument of
// tlumacz/tlumaczFormat, and every upper-case literal shaped like a key that starts with
// the prefix of a key group. Pieces of keys (a prefix ending in "_", or the tail after
// an "_") are accepted when some key has them.
std::vector<std::string> nieznaneKlucze(const std::string& kod, const std::set<std::string>& klucze)
{
    // Key shape: an upper-case word, then one or more "_"-joined words of upper-case letters and
    // digits or "%s", with an optional trailing "_". BUTTON_OK, ADD_LINK_WIN_ and
    // DOCUMENT_FILE_VERSION_UNKNOWN_%s fit; "lowercase %s" and single words without "_" do not.
    static const std::regex ksztaltKlucza(R"([A-Z][A-Z0-9]*(_([A-Z0-9]+|%s))+_?)");
    // Each key's group prefix is its text up to and including the first "_", e.g. "BUTTON_" from
    // BUTTON_OK; a key without "_" adds the empty prefix, which no key-shaped literal has.
    std::set<std::string> przedrostki;
    for (const std::string& k : klucze)
        przedrostki.insert(k.substr(0, k.find('_') + 1));

    // A literal is a piece of a key when it ends in "_" and is a proper prefix of a key, as
    // "ADD_LINK_WIN_" is. It also is one when it is a proper suffix that follows an "_" in a key,
    // as "ESTIMATION_ICON_0_TOOLTIP" is of ADD_LINK_WIN_ESTIMATION_ICON_0_TOOLTIP. t is non-empty
    // whenever this runs, because only key-shaped literals reach it.
    auto czescKlucza = [&](const std::string& t) {
        for (const std::string& k : klucze) {
            if (t.back() == '_' && k.size() > t.size() && k.compare(0, t.size(), t) == 0)
                return true;
            if (k.size() > t.size() && k.compare(k.size() - t.size(), t.size(), t) == 0
                && k[k.size() - t.size() - 1] == '_')
                return true;
        }
        return false;
    };

    std::vector<std::string> wynik;
    for (const Literal& l : literalyNapisow(kod)) {
        const std::string& t = l.tresc;
        // Every non-empty first argument of a lookup is checked whatever its shape, so
        // tlumaczFormat("lowercase %s", ...) is reported and tlumacz("") is not.
        bool sprawdz = l.doTlumaczenia && !t.empty();
        // Any other literal counts only when it is key-shaped, has a known group prefix and is not
        // a theme style id. XDG_DATA_HOME has no known prefix and BUTTON_TRANSPARENT is a style
        // id, so neither is reported.
        if (!sprawdz && std::regex_match(t, ksztaltKlucza)) {
            const std::string przedrostek = t.substr(0, t.find('_') + 1);
            sprawdz = przedrostki.count(przedrostek) && !identyfikatoryStylow.count(t);
        }
        // A literal is reported unless it is an exact key; key pieces are excused only outside a
        // lookup call, where a lookup would need the whole key. Each report reads line: "text"
        // with the literal's starting line.
        if (sprawdz && !klucze.count(t) && !(!l.doTlumaczenia && czescKlucza(t)))
            wynik.push_back(std::to_string(l.linia) + ": \"" + t + "\"");
    }
    return wynik;
}

// The keys of a table as a set; an unreadable table parses to no rows and gives an empty set,
// which the source scan asserts against.
std::set<std::string> kluczeTabeli(const QString& sciezka)
{
    std::set<std::string> wynik;
    for (const Wiersz& w : wierszeTabeli(wczytajZasob(sciezka)))
        wynik.insert(w.klucz);
    return wynik;
}

// Paths starting with ":/" are read from the Qt resource system, not from the disk.
const QString en = QStringLiteral(":/res/i18n/en.ini");
const QString pl = QStringLiteral(":/res/i18n/pl.ini");

} // namespace

TEST(TabelaAngielska, HoldsEveryListedKeyUnderItsBanner)
{
    const QByteArray tekst = wczytajZasob(en);
    // Stops here if the resource is missing; otherwise every listed key would be reported missing
    // one by one.
    ASSERT_FALSE(tekst.isEmpty());
    const auto wiersze = wierszeTabeli(tekst);
    sprawdzUklad(wiersze, false);
    EXPECT_EQ(wiersze.size(), 523u); // the listed keys, the overwrite title and the file-store refusals

    // Each group's declared count is checked against its own list, so a key dropped from both the
    // list and the table still fails here, although the layout check would pass.
    for (const Grupa& g : grupyKluczy())
        EXPECT_EQ(g.klucze.size(), g.liczba) << g.baner;
}

TEST(TabelaAngielska, ValuesKeepTheirExactForm)
{
    const QByteArray tekst = wczytajZasob(en);
    // c > 0 rejects NUL and, where char is signed, every byte above 0x7F; any '\r' would end up
    // inside values, since lines are split on '\n' only.
    EXPECT_TRUE(std::all_of(tekst.begin(), tekst.end(), [](char c) { return c > 0 && c != '\r'; }))
        << "plain ASCII, line feeds only";

    int zSymbolami = 0;
    std::map<std::string, std::string> wartosci;
    for (const Wiersz& w : wierszeTabeli(tekst)) {
        // Empty values are rejected, and each value must carry as many "%s" as its key names, two
        // for a key ending in _FROM_%s_TO_%s, so every formatting argument has a place.
        EXPECT_FALSE(w.wartosc.empty()) << w.klucz;
        EXPECT_EQ(liczbaSymboli(w.wartosc), liczbaSymboli(w.klucz)) << w.klucz;
        zSymbolami += liczbaSymboli(w.klucz) > 0;
        wartosci[w.klucz] = w.wartosc;
    }
    // Pins the number of keys that take arguments, so adding or removing a formatted key must
    // update this figure too.
    EXPECT_EQ(zSymbolami, 32);

    // The values are compared byte for byte. This covers the padding around OK, Yes and No, and a
    // trailing blank in two estimation tooltips but not the third. It also covers backslash-quote
    // pairs, which are stored as written rather than as plain quotes.
    const std::pair<const char*, const char*> dokladne[] = {
        {"BUTTON_OK", "    OK    "},
        {"BUTTON_YES", "   Yes   "},
        {"BUTTON_NO", "   No   "},
        {"STORY_TEMPL_ICON_LINE_ESTIMATION_0_ICON_TOOLTIP", "Current estimation: 0 "},
        {"ADD_COMMENT_WIN_ESTIMATION_ICON_0_TOOLTIP", "Estimation: 0 "},
        {"ADD_FILE_WIN_ESTIMATION_ICON_0_TOOLTIP", "Estimation: 0"},
        {"ADD_FILE_WIN_ERROR_FILE_%s_EXIST_IN_STORE", "The file %s exists in store. Override it? "},
        {"ACTIVITY_STORY_ADDED_SHORT_DESC_WITH_NUMBER_%s_AND_TITLE_%s",
         R"(Kanban card with number %s and title \"%s\" added.)"},
        {"ACTIVITY_STORY_COMMENT_ADDED_SHORT_DESC_WITH_CONTENT_%s", R"(Comment \"%s\" added to card.)"},
        {"ACTIVITY_CARD_CHECKLIST_ITEM_REMOVED_SHORT_DESC_WITH_CONTENT_%s",
         R"(Checklist item \"%s\" removed from card.)"},
        {"CONFIRM_OVERWRITE_TITLE", "Confirm overwrite"},
        {"UNKNOWN_FILE_NAME", "Unknown"},
    };
    for (const auto& [klucz, wartosc] : dokladne)
        EXPECT_EQ(wartosci[klucz], wartosc) << klucz;

    ustawJezyk("en");
    // Through the real lookup the backslashes survive formatting as well: "x" replaces "%s", and
    // the rest of the value is unchanged.
    EXPECT_EQ(tlumaczFormat("ACTIVITY_STORY_COMMENT_ADDED_SHORT_DESC_WITH_CONTENT_%s", {QStringLiteral("x")}),
              QStringLiteral(R"(Comment \"x\" added to card.)"));
}

TEST(TabelaPolska, SameKeysButTheTwoLeftToEnglish)
{
    const QByteArray tekst = wczytajZasob(pl);
    ASSERT_FALSE(tekst.isEmpty());
    EXPECT_FALSE(tekst.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
    EXPECT_FALSE(tekst.contains('\r'));
    // The decoder records any invalid sequence anywhere in the text, checked once after the whole
    // file is decoded.
    auto dekoder = QStringDecoder(QStringDecoder::Utf8);
    const QString calosc = dekoder(tekst);
    EXPECT_FALSE(dekoder.hasError()) << "valid UTF-8";
    // Polish letters as such, not UTF-8 read as Latin-1 and encoded again.
    EXPECT_TRUE(calosc.contains(u'ą') && calosc.contains(u'ł') && calosc.contains(u'ż'));
    // Ã, Ä and Å are what the UTF-8 lead bytes of Polish letters such as ó, ą and ł turn into when
    // read as Latin-1, the sign of a doubly encoded file.
    EXPECT_FALSE(calosc.contains(u'Ã') || calosc.contains(u'Ä') || calosc.contains(u'Å'));

    const auto wiersze = wierszeTabeli(tekst);
    sprawdzUklad(wiersze, true);
    // The 523 English keys less the two in tylkoPoAngielsku.
    EXPECT_EQ(wiersze.size(), 521u);

    std::map<std::string, std::string> angielskie;
    for (const Wiersz& w : wierszeTabeli(wczytajZasob(en)))
        angielskie[w.klucz] = w.wartosc;
    // Gives the counts of leading and trailing spaces of a value; an all-blank value gives (npos,
    // 0).
    auto odstepy = [](const std::string& s) {
        const std::size_t a = s.find_first_not_of(' ');
        return std::make_pair(a, a == std::string::npos ? 0 : s.size() - 1 - s.find_last_not_of(' '));
    };
    for (const Wiersz& w : wiersze) {
        EXPECT_FALSE(w.wartosc.empty()) << w.klucz;
        EXPECT_EQ(liczbaSymboli(w.wartosc), liczbaSymboli(w.klucz)) << w.klucz;
        const std::string& ang = angielskie[w.klucz];
        // Where the English value contains the program's name, the Polish value must contain the
        // same name.
        if (ang.find("Zelvaro") != std::string::npos) {
            EXPECT_NE(w.wartosc.find("Zelvaro"), std::string::npos) << w.klucz;
        }
    }
    // Button captions must keep the English padding: three blanks on each side in both "   Yes   "
    // and "   Tak   ".
    for (const char* przycisk : {"BUTTON_OK", "BUTTON_YES", "BUTTON_NO"}) {
        const auto it = std::find_if(wiersze.begin(), wiersze.end(),
                                     [&](const Wiersz& w) { return w.klucz == przycisk; });
        ASSERT_NE(it, wiersze.end()) << przycisk;
        EXPECT_EQ(odstepy(it->wartosc), odstepy(angielskie[przycisk])) << przycisk;
    }
}

TEST(TabelaPolska, KeysItLacksShowInEnglish)
{
    // With Polish active, the two untranslated keys come back as their English text, while
    // translated keys give Polish.
    ustawJezyk("pl");
    EXPECT_EQ(tlumacz("ACTIVITY_STORY_CURRENT_ESTIMATION_CHANGED_TYPE_AS_TEXT"),
              QStringLiteral("Kanban card current estimation changed"));
    EXPECT_EQ(tlumaczFormat("ACTIVITY_STORY_CURRENT_ESTIMATION_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
                            {QStringLiteral("1"), QStringLiteral("2")}),
              QStringLiteral("Kanban card current estimation changed from 1 to 2."));
    EXPECT_EQ(tlumacz("CONFIRM_OVERWRITE_TITLE"), QStringLiteral("Potwierdź nadpisanie"));
    EXPECT_EQ(tlumacz("BUTTON_YES"), QStringLiteral("   Tak   "));
    // Restores English, because the language setting outlives the test.
    ustawJezyk("en");
}

TEST(KluczeWKodzie, ScannerFindsKeyLiteralsInEveryForm)
{
    const std::set<std::string> klucze = {"MAINWIN_BTN_TOOLTIP_FILTER", "ADD_LINK_WIN_ESTIMATION_ICON_0_TOOLTIP",
                                          "ESTIMATION_SELECT_BUTTONS_0_TOOLTIP", "BUTTON_OK",
                                          "DOCUMENT_FILE_VERSION_UNKNOWN"};
    const std::string kod = R"cpp(
        auto a = tlumacz("MAINWIN_BTN_TOOLTIP_FILTER");
        auto b = tlumacz ( "MAINWIN_BTN_TOOLTIP_FILTR" );          // line 3: typo
        auto c = tlumaczFormat("lowercase %s", {x});               // line 4: not a key
        const char* tabela[] = {"BUTTON_OK", "BUTTON_NOPE"};       // line 5: unknown key in a table
        // tlumacz("MAINWIN_IN_A_COMMENT") is not code
        /* "MAINWIN_IN_A_BLOCK_COMMENT" */ char q = '"'; int n = 1'000;
        auto d = std::string("ADD_LINK_WIN_") + "ESTIMATION_ICON_0_TOOLTIP";
        auto e = R"x(say "MAINWIN_INSIDE_RAW" here)x" + u8"DOCUMENT_FILE_VERSION_UNKNOWN";
        setStyle("BUTTON_TRANSPARENT"); setEnv("XDG_DATA_HOME"); tlumacz("");
        auto f = QStringLiteral("DOCUMENT_FILE_VERSION_UNKNOWN_%s");  // line 11
    )cpp";
    // Only these four, in source order: the misspelled lookup key, a lookup argument that is not a
    // key, an unknown key in a table, and a key with an added "%s" tail.
    const std::vector<std::string> oczekiwane = {
        R"(3: "MAINWIN_BTN_TOOLTIP_FILTR")",
        R"(4: "lowercase %s")",
        R"(5: "BUTTON_NOPE")",
        R"(11: "DOCUMENT_FILE_VERSION_UNKNOWN_%s")",
    };
    EXPECT_EQ(nieznaneKlucze(kod, klucze), oczekiwane);
}

TEST(KluczeWKodzie, EveryKeyInTheSourcesIsInTheEnglishTable)
{
    const std::set<std::string> klucze = kluczeTabeli(en);
    ASSERT_FALSE(klucze.empty());
    // The "source" directory as the test support helper resolves it; every .cpp and .h file below
    // it, in any subdirectory, is scanned.
    const QString zrodla = testy::sciezkaZrodel(QStringLiteral("source"));
    QDirIterator it(zrodla, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int pliki = 0;
    while (it.hasNext()) {
        const QString sciezka = it.next();
        QFile plik(sciezka);
        // An unreadable file stops the test instead of being skipped silently.
        ASSERT_TRUE(plik.open(QIODevice::ReadOnly)) << sciezka.toStdString();
        ++pliki;
        // Each unknown literal is reported with its file and line, and the scan goes on to the
        // remaining literals and files.
        for (const std::string& blad : nieznaneKlucze(plik.readAll().toStdString(), klucze))
            ADD_FAILURE() << sciezka.toStdString() << ":" << blad << " is not a key of en.ini";
    }
    // Guards against a wrong source path, which would scan nothing and pass.
    EXPECT_GT(pliki, 0);
}
