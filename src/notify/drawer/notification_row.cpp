/*
 * Turns one notification element into a scene object cloned from the row template, and keeps the
 * position and height at which it comes to rest. The constructor fills the parts in an order that
 * matters: the icon decides where the title begins, and the description sets the text height on
 * which the arrow and the row's height depend. Later changes of size or place only set new resting
 * values; StepSlide moves the object towards them, and FinishSlide jumps there.
 */
#include "notify/drawer/notification_row.h"

#include "base/numeric.h"
#include "base/text.h"
#include "notify/drawer/notification_objects.h"
#include "notify/drawer/row_actions.h"
#include "notify/motion.h"
#include "notify/quests/quest_table.h"
#include "persistence/log/error_log.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"
#include "ui/format.h"
#include "ui/lang/own_words.h"
#include "ui/sprites.h"

#include <fmt/core.h>

#include <algorithm>

namespace notifyScript {
namespace {

constexpr float TITLE_HEIGHT = 3.0f;
constexpr float TEXT_MARGIN = 0.3f;
constexpr float BUTTON_HEIGHT = 3.5f;
constexpr float TWO_LINES_TOLERANCE = 0.01f;
/// How far above the list a new row starts.
constexpr float ENTRY_GAP = 0.2f;
/// Where title and slider begin in a row without icon.
constexpr float NO_ICON_X = -0.64f;
/// A text without title moves up by this much, to the middle of its row.
constexpr float NO_TITLE_LIFT = 1.0f;
/// A count lies on its bar, clear of the sliver that the bar starts with.
constexpr float COUNT_INSET = 1.1f;
constexpr float LARGE_MARK_SIDE = 5;

constexpr float SLIDE_SHARE = 0.15f;
constexpr float SLIDE_SNAP = 0.1f;
/// Even an untouched counter shows a sliver of its bar.
constexpr float MIN_FILL = 0.02f;

constexpr const char* TEXT_PATH = "Body/Text";

float HeightOfText(scene::Object row)
{
    const scene::Object text = row.Find(TEXT_PATH);
    return text.Size().y * text.Scale().y;
}

/// The template's description is two lines long.
float TwoLinesHeight()
{
    return HeightOfText(varlist::upPanel_notify_rowTemplate);
}

// A counter whose title is empty or a plain number shows its current value instead: title "12"
// with var 40 reads "40". A title in words stays, and a quantity type turns "Pack" with var 3 into
// "Pack [x3]".
std::string TitleOf(const G_element& element)
{
    const TypeTraits& traits = Notify(element.id);
    if (traits.quantity)
        return fmt::format("{} [x{}]", element.titleText, element.var);
    if (traits.slider && (element.titleText.empty() || base::TryParse<int>(element.titleText)))
        return std::to_string(element.var);
    return element.titleText;
}

// A type without a quest is logged and gets the target 0.
int CounterTarget(NotifyType type)
{
    if (const Quest* quest = FindQuest(type))
        return quest->goal.target();
    theGame::ToLog("[error] at notify:006");
    return 0;
}

} // namespace

NotificationRow::NotificationRow(const G_element& element)
    : id_(element.row), object_(varlist::upPanel_notify_rowTemplate.Clone(varlist::upPanel_notify_content)),
      hasButton_(Notify(element.id).buttonActive)
{
    const TypeTraits& traits = Notify(element.id);
    object_.SetName("elem");
    object_.SetColor(traits.backgroundColor.value_or(object_.GetColor()));
    object_.Outline().enabled = !element.viewed;
    ShowIcon(element.id);
    object_.Find("Slider").SetActive(traits.slider);
    const scene::Object titleBox = object_.Find("Mask");
    if (traits.slider) {
        // The shift is relative to the place chosen by ShowIcon, so it has to come after it:
        // without an icon the title ends up at -0.64 + 1.1 = 0.46.
        titleBox.SetAnchoredX(titleBox.AnchoredPosition().x + COUNT_INSET);
        ShowProgress(element);
    } else {
        motion::ShowInMask(titleBox.Find("Title"), TitleOf(element), animatedText::FULL_FIRST_PAUSE);
    }
    ShowDescription(element);
    if (hasButton_)
        ShowActionButton(element);
    object_.Find("Arrow").SetActive(CanExpand());

    // A new row is collapsed. If its text is 2 high and fits the two-line limit, the height is 3 +
    // 2 + 0.3 = 5.3 and the top starts at 5.5, which leaves the lower edge 0.2 above the list.
    // Without text the values are 3 and 3.2.
    restingHeight_ = element.descText.empty() ? TITLE_HEIGHT : HeightWithText(std::min(textHeight_, TwoLinesHeight()));
    restingY_ = restingHeight_ + ENTRY_GAP;
    // Puts the object there at once, so that its first slide begins above the list.
    FinishSlide();
}

void NotificationRow::ShowIcon(NotifyType type) const
{
    const std::string_view name = Notify(type).iconName;
    if (!name.empty()) {
        object_.Find("Icon").SetSprite(varlist::GetSprite(name));
        // The chest is drawn white, to be tinted.
        object_.Find("Icon").SetColor(FindQuest(type) ? scene::ThemeColor("energy") : colors::WHITE);
        return;
    }
    object_.Find("Icon").Hide();
    object_.Find("Mask").SetAnchoredX(NO_ICON_X);
    object_.Find("Slider").SetAnchoredX(NO_ICON_X);
}

void NotificationRow::ShowDescription(const G_element& element)
{
    object_.Find(TEXT_PATH).SetText(element.descText);
    if (element.descText.empty())
        return;
    // Stays 0 in a row without text, so that only a button can make such a row expandable.
    textHeight_ = HeightOfText(object_);
    DeleteMark().SetSizeDelta({LARGE_MARK_SIDE, LARGE_MARK_SIDE});
    if (TitleOf(element).empty() && Notify(element.id).iconName.empty()) {
        const scene::Object body = object_.Find("Body");
        body.SetAnchoredY(body.AnchoredPosition().y + NO_TITLE_LIFT);
    }
}

void NotificationRow::ShowActionButton(const G_element& element) const
{
    const ButtonLook look = ButtonLookOf(element.id);
    const scene::Object label = ActionButton().Find("Text");
    // Our own caption follows a change of language; one that the row brings stays as it is.
    label.Text().words = element.buttonText ? "" : std::string(look.words);
    label.SetText(element.buttonText.value_or(ui::Words(look.words)));
    ActionButton().Find("Image").SetSprite(varlist::GetSprite(look.icon));
}

void NotificationRow::ShowProgress(const G_element& element) const
{
    // Callers outside may pass any row, but only a counter has a target to look up.
    if (!Notify(element.id).slider)
        return;
    const int target = CounterTarget(element.id);
    const scene::Object slider = object_.Find("Slider");
    // With a target of 1000, a count of 250 fills a quarter of the bar, 0 still fills 0.02 and
    // 1200 fills it whole.
    slider.SetValue(base::Clamp(base::Divide(static_cast<float>(element.var), target), MIN_FILL, 1));
    slider.Find("Target").SetText(theGame::MyBigValueFormatter(target));
    motion::ShowInMask(object_.Find("Mask/Title"), TitleOf(element), animatedText::FULL_FIRST_PAUSE);
}

// Changes the look only; the element's viewed flag is not touched here.
void NotificationRow::MarkSeen() const
{
    object_.Outline().enabled = false;
}

bool NotificationRow::CanExpand() const
{
    // The tolerance keeps a text of just two lines from counting as longer through rounding.
    return hasButton_ || textHeight_ > TwoLinesHeight() + TWO_LINES_TOLERANCE;
}

// Reads expanded_, so the state has to be set before the call. An expanded row with a button and a
// text 4 high comes to 3 + 4 + 0.3 + 3.5 = 10.8.
float NotificationRow::HeightWithText(float textHeight) const
{
    return TITLE_HEIGHT + textHeight + TEXT_MARGIN + (expanded_ && hasButton_ ? BUTTON_HEIGHT : 0);
}

void NotificationRow::ToggleExpanded()
{
    expanded_ = !expanded_;
    // Only the resting height changes, so the object grows or shrinks over the following slide
    // steps; restingY_ is left to SlideTo.
    restingHeight_ = HeightWithText(expanded_ ? textHeight_ : std::min(textHeight_, TwoLinesHeight()));
    object_.Find("Arrow").SetText(expanded_ ? "<" : ">");
    ActionButton().SetActive(expanded_ && hasButton_);
}

void NotificationRow::StepSlide() const
{
    object_.SetAnchoredY(motion::Ease(object_.AnchoredPosition().y, restingY_, SLIDE_SHARE, SLIDE_SNAP));
    object_.SetHeight(motion::Ease(object_.SizeDelta().y, restingHeight_, SLIDE_SHARE, SLIDE_SNAP));
}

void NotificationRow::FinishSlide() const
{
    object_.SetAnchoredY(restingY_);
    object_.SetHeight(restingHeight_);
}

} // namespace notifyScript
