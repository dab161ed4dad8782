// The scene objects of the help page.
#pragma once

#include "platform/scene/object.h"

#include <array>

namespace varlist {

// Eight help topics (0 to 7), the world map (8) and the level-up page (9). Both button arrays
// below take their size from it, and the level-up label is written to the last element.
inline constexpr int PAGE_HELP_CONTENT_BUTTON_COUNT = 10;
/// Rows of the save-slot list, one for each slot.
inline constexpr int MAX_MEMORY = 9;

// The frame and its buttons.
inline scene::Object pageHelp;
inline scene::Object CommandLine;
// The same object as CommandLine; the change and submit handlers are attached through this name.
inline scene::Object CommandLine_InputField;
inline scene::Object CommandLine_caret;
inline scene::Object pageHelp_button_back;
inline scene::Object pageHelp_button_stats;
inline scene::Object pageHelp_button_stats_text;
inline scene::Object pageHelp_button_memory;
inline scene::Object pageHelp_button_memory_text;
inline scene::Object pageHelp_button_settings;
// The large gear, turned by StepGears while the settings are open.
inline scene::Object pageHelp_button_settings_image;
// The small gear, which turns the other way.
inline scene::Object pageHelp_button_settings_image2;
// A click runs the same function as the escape key, theGame::KeyEscape.
inline scene::Object pageHelp_button_quit;
inline scene::Object pageHelp_button_bugtracker;

// Settings.
inline scene::Object pageHelp_settings;
// Shares its handler with pageHelp_button_settings.
inline scene::Object pageHelp_settings_button_return;
inline scene::Object pageHelp_button_language;
inline scene::Object pageHelp_button_language_text;
inline scene::Object pageHelp_button_sound;
inline scene::Object pageHelp_button_sound_image;
inline scene::Object pageHelp_button_navigationbar;
inline scene::Object pageHelp_button_crosshair;
// The index of the button is the argument that ButtonQuickAccess receives.
inline std::array<scene::Object, 3> pageHelp_button_quickaccess;
inline std::array<scene::Object, 2> pageHelp_button_moveautoconnect;
inline scene::Object pageHelp_button_moveautoconnectinfo;
// Written by BuildHelpContentButtons in upper case with a colon.
inline scene::Object pageHelp_sunlight_text;
inline scene::Object pageHelp_sunlight_slider;
inline scene::Object pageHelp_volume_slider;

// Topics.
inline scene::Object pageHelp_NodeHelp;
// SelectHelpContentButton shows either this list or the content and panel of a topic, not both.
inline scene::Object pageHelp_NodeHelp_content_buttons;
inline std::array<scene::Object, PAGE_HELP_CONTENT_BUTTON_COUNT> pageHelp_NodeHelp_content_buttons_button;
// Runs parallel to the buttons: element i labels button i.
inline std::array<scene::Object, PAGE_HELP_CONTENT_BUTTON_COUNT> pageHelp_NodeHelp_content_buttons_button_text;
// Its height follows the text of the open topic and shrinks to 1 when the topic is closed.
inline scene::Object pageHelp_NodeHelp_content;
inline scene::Object pageHelp_NodeHelp_content_text;
// Its height counts toward that of the content, see TopicHeight.
inline scene::Object pageHelp_NodeHelp_content_panel;
inline scene::Object pageHelp_NodeHelp_content_panel_title;
inline scene::Object pageHelp_NodeHelp_content_panel_button_back;
// SelectHelpContentButton shows it with the credits and hides it for other topics.
inline scene::Object pageHelp_ratebutton;
inline scene::Object pageHelp_ratebutton_text;

// Statistics.
inline scene::Object pageHelp_NodeStats;
inline scene::Object pageHelp_NodeStats_TextEmpty;
inline scene::Object pageHelp_NodeStats_content;
inline scene::Object pageHelp_NodeStats_content_d0;
inline scene::Object pageHelp_NodeStats_content_text1;
inline scene::Object pageHelp_NodeStats_content_text2;
inline scene::Object pageHelp_NodeStats_content_text3;
inline scene::Object pageHelp_NodeStats_content_textstats;

// Save slots and the export window.
inline scene::Object pageHelp_NodeMemory;
inline scene::Object pageHelp_memory_button_info;
inline scene::Object pageHelp_memory_button_export;
// Here and in the next three arrays the index is the slot, so they must keep the same length and
// order.
inline std::array<scene::Object, MAX_MEMORY> pageHelp_NodeMemory_slot;
inline std::array<scene::Object, MAX_MEMORY> pageHelp_NodeMemory_slot_cash;
inline std::array<scene::Object, MAX_MEMORY> pageHelp_NodeMemory_slot_text;
inline std::array<scene::Object, MAX_MEMORY> pageHelp_NodeMemory_slot_button_delete;
// Its active flag is the record of whether the window is open; HelpPageShowExportWindow reads and
// flips it.
inline scene::Object pageHelp_NodeMemory_ExportWindow;
inline scene::Object pageHelp_NodeMemory_ExportWindow_button_do;
inline scene::Object pageHelp_NodeMemory_ExportWindow_button_codeinfo;
// Its text is what button_do passes to ImportBackupFromServer.
inline scene::Object pageHelp_NodeMemory_ExportWindow_InputCode;
// Carries the current slot and the price, renewed at each opening.
inline scene::Object pageHelp_NodeMemory_ExportWindow_button_export_Text;
// The selected position doubles as the index into the list of backups.
inline scene::Object pageHelp_NodeMemory_ExportWindow_CodesListDropdown;

/// Finds the objects above and hides the page and its inner views.
void BindHelpPage();

} // namespace varlist
