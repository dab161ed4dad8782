/*
 * Labels the topic buttons and switches the help view between the button list and the text of one
 * topic. SelectHelpContentButton does both ways of the switch: it sets what is visible, fills in
 * the topic and then fits the scrolled area to the new text.
 */
#include "help/page/help_topics.h"

#include "base/utf8.h"
#include "help/page/help_page_objects.h"
#include "help/page/statistics.h"
#include "persistence/log/report_switch.h"
#include "platform/scene/widgets.h"
#include "ui/lang/tables.h"
#include "ui/sound.h"

#include <string>

using namespace varlist;

namespace {

constexpr int TEXT_SUNLIGHT = 14;

/// The gaps above and below a topic's text, together.
constexpr float TOPIC_MARGINS = 40;

void FillTopic(int idx)
{
    const bool credits = idx == buttonScript::HELP_TOPIC_CREDITS;
    pageHelp_NodeHelp_content_panel_title.SetText(G_LANG_HELP_title[idx]);
    // The credits have a text of their own outside the table of descriptions.
    pageHelp_NodeHelp_content_text.SetText(credits ? std::string(G_LANG_HELP_desc_AUTHOR) : G_LANG_HELP_desc[idx]);
    if (credits)
        networkScript::UpdateRateButton();
}

float TopicHeight()
{
    return pageHelp_NodeHelp_content_panel.Size().y + pageHelp_NodeHelp_content_text.Size().y + TOPIC_MARGINS;
}

} // namespace

void theGame::BuildHelpContentButtons()
{
    const auto& labels = pageHelp_NodeHelp_content_buttons_button_text;
    // at() throws if a language brings more titles than there are buttons.
    for (int topic = 0; topic < G_LANG_HELP_title.Size(); ++topic)
        labels.at(topic).SetText(G_LANG_HELP_title[topic]);
    // After the loop, so that the last button keeps this label whatever the titles filled.
    labels.back().SetText(G_LANG[G_LANG_LEVEL_UP]);
    pageHelp_sunlight_text.SetText(utf8::Upper(G_LANG[TEXT_SUNLIGHT]) + ":");
}

void buttonScript::SelectHelpContentButton(int idx)
{
    const bool open = idx != HELP_TOPIC_NONE;
    pageHelp_NodeHelp_content_buttons.SetActive(!open);
    pageHelp_NodeHelp_content.SetActive(open);
    pageHelp_NodeHelp_content_panel.SetActive(open);
    pageHelp_ratebutton.SetActive(idx == HELP_TOPIC_CREDITS);
    if (open)
        FillTopic(idx);

    // Must follow FillTopic, since the height is measured from the text just set.
    pageHelp_NodeHelp_content.SetHeight(open ? TopicHeight() : 1);
    // A new topic starts at the top; the scroll is stopped too, or leftover motion would carry the
    // text away.
    pageHelp_NodeHelp_content.SetAnchoredY(0);
    pageHelp_NodeHelp.ScrollView().StopMovement();
    theGame::Sound(open ? soundSelect1 : soundSelect2);
}

void buttonScript::ShowHelpTopic(int idx)
{
    ShowTopicsOrStatistics(false);
    SelectHelpContentButton(idx);
}
