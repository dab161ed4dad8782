/*
 * Follows the game's words from their raw text files to the labels on screen. Tests of the parsers
 * come first; a suite that runs once per language then compares each translation with English and
 * tries it in the real boxes of the scene. Others start the game on a test device to see how
 * locale, stored choice and damaged files decide the language. The last ones cover the failure
 * ticker, which picks its line by a language code of its own. Entries are addressed by index and
 * own words by key, so the tests guard counts and order as well as content.
 */
#include "app/app.h"
#include "base/text.h"
#include "base/utf8.h"
#include "driver/screen.h"
#include "game/edit/edit_page_objects.h"
#include "grid/report/report_page.h"
#include "minigames/mine/mine_objects.h"
#include "notify/maintenance/maintenance_objects.h"
#include "pages/top_panel/main_info_objects.h"
#include "persistence/failure.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "platform/clocks.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/scene/node.h"
#include "platform/scene/widgets.h"
#include "shell_test.h"
#include "ui/effects/failure_ticker.h"
#include "ui/lang/language_text.h"
#include "ui/lang/loader.h"
#include "ui/lang/own_words.h"
#include "ui/lang/tables.h"
#include "ui/lang/typography.h"
#include "ui/objects/screen_objects.h"

#include <fmt/core.h>
#include <regex>
#include <set>

#include <algorithm>
#include <filesystem>

using namespace theGame;
using namespace varlist;
using Entries = std::vector<std::string>;

namespace {

// Ends in a slash, so an object path is added to it, while SORT below stops in the middle of a
// name and takes the button's digit first.
const std::string SETTINGS = "/Canvas/pageHelp/Panel/Settings/Node/";
const std::string SORT = "/Canvas/pageAdvanced/Panel/Background/button_sort";

std::string PartText(int lang, int part)
{
    return resources::Read(fmt::format("lang/{}_{}.txt", lang, part)).value();
}

std::string EnglishPart(int part)
{
    return PartText(LANGUAGE_DEFAULT, part);
}

/// In no particular order, since a translation may rearrange them.
std::multiset<std::string> PlaceholdersAndTags(const std::string& entry)
{
    // Yields whole matches: a bold tag pair around {003} gives three entries. The multiset keeps
    // repeats, so a translation that drops one of two equal tags is still noticed.
    static const std::regex mark(R"(\{\d+\}|\[\d+\]|<[^>]*>)");
    return {std::sregex_token_iterator(entry.begin(), entry.end(), mark), std::sregex_token_iterator()};
}

bool Logged(std::string_view text)
{
    // The log may not exist yet, which counts as not logged.
    return files::Exists(LOG_PATH_FILE) && base::Contains(files::ReadAll(LOG_PATH_FILE), text);
}

} // namespace

TEST(LanguageText, OnlyWhatIsQuotedCounts)
{
    // One line makes one entry, and a line without quotes still holds its place with an empty one,
    // so later indexes do not shift. Several quoted pieces on a line are joined. A double slash
    // ends the line even inside quotes but is itself kept there, which turns a//b into a//, while
    // a single slash means nothing. A closing line break adds no entry, and an empty text has
    // none.
    const std::pair<const char*, Entries> cases[] = {
        {"\"one\"\n\"two\"\n", {"one", "two"}}, {"0 \"one\" note\r\nno quotes\r\n\"last\"", {"one", "", "last"}},
        {"\"jo\" and \"ined\"", {"joined"}},    {"\"a//b\" \"c\"\n// \"hidden\"\n/\"d\"", {"a//", "", "d"}},
        {"\"up\\ndown\"", {"up\ndown"}},        {"", {}},
    };
    for (const auto& [text, entries] : cases)
        EXPECT_EQ(ui::ParseLanguageText(text), entries) << text;
}

TEST(LanguageText, PlaceholdersBecomeTheGamesFigures)
{
    // {001} is filled at both places. {041} lies past the last known number and stays as it is, as
    // does the lone brace at the end.
    EXPECT_EQ(ui::FillConstantPlaceholders("{001} {007} {008} {020} {029} {032} {038} {040} {001} {041} {"),
              "1500 0.5 9.00M 20.57M 10 21.00M 8.00G 1800 1500 {041} {");
}

TEST(Typography, QuotesAndNounsInASentenceFollowTheLanguage)
{
    struct Case {
        int lang;
        const char* quoted;
        const char* noun;
        const char* inSentence;
    };
    // German, at 3, keeps the capital of a noun inside a sentence, so TAG becomes Tag; the others
    // go wholly to lower case. The closing quote differs as well between the languages at 0 and 3,
    // though both open with the same low one.
    const Case cases[] = {
        {0, "„Strommast”", "DZIEŃ", "dzień"}, {1, "«Strommast»", "ДЕНЬ", "день"},   {2, "\"Strommast\"", "Day", "day"},
        {3, "„Strommast“", "TAG", "Tag"},     {4, "\"Strommast\"", "Jour", "jour"},
    };
    // LANGUAGE is global and is what Quoted and NounInSentence go by, so it is put back for the
    // tests that follow in the same process.
    const int before = LANGUAGE;
    for (const auto& [lang, quoted, noun, inSentence] : cases) {
        LANGUAGE = lang;
        EXPECT_EQ(ui::Quoted("Strommast"), quoted) << LANGS.at(lang);
        EXPECT_EQ(ui::NounInSentence(noun), inSentence) << LANGS.at(lang);
    }
    LANGUAGE = before;
}

// The parameter is an index into LANGS. The range below leaves out LANGS_MAX itself, and each run
// is named after its language, so that a failure shows which translation is meant.
class EveryLanguage : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLanguage, testing::Range(0, LANGS_MAX),
                         [](const auto& info) { return std::string(LANGS.at(info.param)); });

TEST_P(EveryLanguage, HasTheEntriesPlaceholdersAndTagsOfEnglish)
{
    // The entry count of each part. A lost or added line would shift all entries after it, so a
    // wrong count stops the test before entries are compared with the wrong neighbours.
    constexpr std::array<std::size_t, LANGUAGE_PARTS> SIZES{142, 7, 16, 29, 32, 31, 17, 9, 83};
    std::ptrdiff_t placeholders = 0;
    for (int part = 0; part < LANGUAGE_PARTS; ++part) {
        const Entries english = ui::ParseLanguageText(EnglishPart(part));
        const Entries entries = ui::ParseLanguageText(PartText(GetParam(), part));
        ASSERT_EQ(entries.size(), SIZES[part]) << "part " << part;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            SCOPED_TRACE(fmt::format("part {}, entry {}", part, index));
            const std::string& entry = entries[index];
            placeholders += std::ranges::count(entry, '{');
            EXPECT_FALSE(entry.empty());
            EXPECT_EQ(PlaceholdersAndTags(entry), PlaceholdersAndTags(english.at(index)));
            // A blank at the end is part of the entry and easily lost in translating, so it must
            // be there exactly where English has it.
            EXPECT_EQ(entry.ends_with(' '), english.at(index).ends_with(' '));
            // A brace that survives the filling is either a stray one or belongs to a number that
            // the game does not know.
            EXPECT_FALSE(base::Contains(ui::FillConstantPlaceholders(entry), "{"));
        }
    }
    // Counted over all parts together, repeats included.
    EXPECT_EQ(placeholders, G_LANG_REPLACES);
}

TEST(OwnWords, KeysTextsAndCommentary)
{
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Comment lines and blank lines give nothing, and what follows the double slash after a text
    // is dropped. Figures are filled in during parsing, so {003} is already 9 here. A key without
    // a quoted text is kept with an empty one.
    EXPECT_EQ(ui::ParseOwnWords("// a note\n\nfirst \"One\" // where\r\n  second\t\"Two {003}\"\nbare\n"),
              (Pairs{{"first", "One"}, {"second", "Two 9"}, {"bare", ""}}));
}

TEST_P(EveryLanguage, HasTheOwnWordsOfEnglish)
{
    const auto english = ui::ParseOwnWords(resources::Read(fmt::format("lang/{}_own.txt", LANGUAGE_DEFAULT)).value());
    const auto entries = ui::ParseOwnWords(resources::Read(fmt::format("lang/{}_own.txt", GetParam())).value());
    ASSERT_EQ(entries.size(), english.size());
    std::set<std::string> keys;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto& [key, entry] = entries[index];
        SCOPED_TRACE(key);
        // Keys must stand in the same order as in English, which lets the entries be compared
        // index by index.
        EXPECT_EQ(key, english[index].first);
        EXPECT_TRUE(keys.insert(key).second) << "twice";
        EXPECT_FALSE(entry.empty());
        EXPECT_EQ(PlaceholdersAndTags(entry), PlaceholdersAndTags(english[index].second));
        EXPECT_EQ(entry.ends_with(' '), english[index].second.ends_with(' '));
        // Parsing has already filled the figures, so no brace may be left.
        EXPECT_FALSE(base::Contains(entry, "{"));
    }
}

TEST(OwnWords, EveryKeyThatTheCodeNamesIsInTheTable)
{
    const auto english = ui::ParseOwnWords(resources::Read(fmt::format("lang/{}_own.txt", LANGUAGE_DEFAULT)).value());
    std::set<std::string> keys;
    for (const auto& [key, entry] : english)
        keys.insert(key);
    // Finds only keys written as a literal in the call; one that is put together at run time goes
    // unseen.
    static const std::regex use(R"re(Words\("([^"]*)"\))re");
    std::size_t named = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(SOURCE_FOLDER)) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".h")
            continue;
        // The match iterators point into this string, so it needs a name and must outlive the
        // loop.
        const std::string source = files::ReadAll(file.path().string());
        for (auto match = std::sregex_iterator(source.begin(), source.end(), use); match != std::sregex_iterator();
             ++match, ++named) {
            EXPECT_TRUE(keys.contains((*match)[1])) << (*match)[1] << " in " << file.path().filename();
        }
    }
    EXPECT_GT(named, 0u) << "the search found no use of the table in the code";
}

TEST_P(EveryLanguage, IsTakenFromTheLocaleAndLoadsWithACleanLog)
{
    const int lang = GetParam();
    test::Device device;
    // XX is no real country, so the language part alone has to decide.
    device.options.locale = base::AsciiLower(LANGS[lang]) + "_XX.UTF-8";
    device.Run([lang](test::Player& player) {
        player.Wait(6);
        EXPECT_EQ(LANGUAGE, lang);
        // Comparing with the file itself shows that the right words were loaded, and not only that
        // the right index was set.
        EXPECT_EQ(G_LANG_TUTORIAL[0], ui::ParseLanguageText(PartText(lang, 2)).front());
        EXPECT_FALSE(Logged("[error]"));
    });
}

TEST_P(EveryLanguage, EntriesThatShareABoxAllFitIt)
{
    test::Play([lang = GetParam()](test::Player& player) {
        player.Wait(6);
        // The tables are read in the language in use, so the switch has to come before the entries
        // are put into their boxes.
        SET_LANGUAGE(lang);
        // Each row names a box and the range of entries, both ends included, that may appear in
        // it. A box that starts to show other entries needs its range widened here, or an overlong
        // translation goes unnoticed.
        const struct {
            scene::Object box;
            const ui::LanguageTable& table;
            int first;
            int last;
        } uses[] = {
            {upPanel_up_lvlup_Text, G_LANG, G_LANG_TEXTROLL_UPPANEL, G_LANG_TEXTROLL_UPPANEL},
            {leftRollTextMask, G_LANG, G_LANG_TEXTROLL_ADD_CCS, G_LANG_TEXTROLL_BUILD},
            {upPanel_up_lvlup_lvlup_button_text, G_LANG, 84, 84},
            {pageMine_statistic_TextGems, G_LANG, 103, 103},
            {pageReport_Text, G_LANG_TIPS, 0, G_LANG_TIPS.Size() - 1},
            {pageBuild_panel_name, CellTypeName, 0, CellTypeName.Size() - 1},
            {pageBuild_panel_info, CellTypeDesc, 0, CellTypeDesc.Size() - 1},
            {upPanel_maintenance_moduleinfo_Text, G_LANG_NOTIFY, 66, 80},
            // Scene captions that take their words from an entry
            {scene::Find(SETTINGS + "quickaccess/Question"), G_LANG, 127, 127},
            {scene::Find(SETTINGS + "button_quickaccess1/Text"), G_LANG, G_LANG_YES, G_LANG_NO},
            {scene::Find(SORT + "1/Caption"), G_LANG, 26, 26},
            {scene::Find(SORT + "2/Caption"), G_LANG, 23, 23},
            {scene::Find("/Canvas/pageAdvanced/Panel/Background/Node/Node/sektor0/Total"), G_LANG, 115, 115},
            {scene::Find("/Canvas/upPanel/partMaintenance/Panel/Title"), G_LANG_HELP_title, 5, 5},
            {scene::Find("/Canvas/pageWorldMap/Panel/Title"), G_LANG_HELP_title, 8, 8},
            {scene::Find("/Canvas/pageMine/Panel/Title"), CellTypeName, 30, 30},
            {scene::Find("/Canvas/pageReport/Panel/field1/idle/Text"), G_LANG, 44, 44},
        };
        for (const auto& [box, table, first, last] : uses) {
            for (int entry = first; entry <= last; ++entry) {
                // Writes straight into the real box, so its own size and font decide whether the
                // entry can be read.
                box.SetText(table[entry]);
                EXPECT_EQ(test::LegibilityFaults(box), Entries{});
            }
        }
    });
}

/// Every text of the scene that takes the game's own words, hidden ones too.
void CollectOwnWords(scene::Object object, std::vector<scene::Object>& texts)
{
    // Text() is asked only on nodes that have a text, which is why this check comes first.
    if (object.GetNode().text && !object.Text().words.empty())
        texts.push_back(object);
    for (const scene::Object child : object.Children())
        CollectOwnWords(child, texts);
}

TEST_P(EveryLanguage, OwnWordsOfTheSceneExistAndFitTheirBoxes)
{
    test::Play([lang = GetParam()](test::Player& player) {
        player.Wait(6);
        SET_LANGUAGE(lang);
        std::vector<scene::Object> texts;
        CollectOwnWords(scene::Find("/Canvas"), texts);
        // Guards against a walk that finds nothing, with which the loop below would pass unseen.
        EXPECT_GT(texts.size(), 30u);
        for (const scene::Object text : texts) {
            SCOPED_TRACE(text.Path());
            // The field words holds the key, and the label must show what the table gives for it
            // in the language just set.
            EXPECT_EQ(text.GetText(), ui::Words(text.Text().words));
            EXPECT_EQ(test::LegibilityFaults(text), Entries{});
        }
    });
}

TEST(SceneCaptions, FollowTheLanguageFromTheFirstFrameAndOnEveryChange)
{
    test::Device device;
    device.options.locale = "de_DE.UTF-8";
    device.Run([](test::Player& player) {
        player.Wait(6);
        EXPECT_EQ(scene::Find(SETTINGS + "button_quickaccess1/Text").GetText(), "Ja");
        EXPECT_EQ(scene::Find(SETTINGS + "button_moveautoconnect1/Text").GetText(), "Nein");
        EXPECT_EQ(scene::Find(SORT + "2/Caption").GetText(), "Leistung");
        EXPECT_EQ(scene::Find("/Canvas/pageReport/Panel/resultText2").GetText(), ui::Words("report_demand_not_met"));
        EXPECT_EQ(ui::Words("report_demand_not_met"), "Bedarf nicht gedeckt");

        // The overview's row of totals is made when it first opens, after the captions were written.
        player.Do("board full");
        player.Tap("upPanel/partDown");
        player.Wait(1.5);
        player.Tap("upPanel/partUp/fieldProd/button_overview");
        player.Wait(1.5);
        const scene::Object total = scene::Find("/Canvas/pageAdvanced/Panel/Background/Node/Node/sektor_last/Total");
        EXPECT_EQ(total.GetText(), "Alle");

        // Nothing is reopened after the switch, so captions already on the scene must be rewritten
        // by it, including the total that was made late.
        SET_LANGUAGE(4);
        EXPECT_EQ(scene::Find(SETTINGS + "button_quickaccess2/Text").GetText(), "Non");
        EXPECT_EQ(scene::Find(SORT + "2/Caption").GetText(), "Puissance");
        EXPECT_EQ(scene::Find("/Canvas/pageReport/Panel/resultText2").GetText(), "Demande non couverte");
        // An unknown key throws instead of showing an empty label.
        EXPECT_THROW(ui::Words("no_such_words"), std::out_of_range);
        EXPECT_EQ(total.GetText(), "Tous");
    });
}

TEST(LanguageLoader, AnUnknownLocaleMeansEnglishAndOnlyTheFirstStartAsks)
{
    test::Device device;
    // Both rounds use the same device. The first start finds no Swedish and settles on English;
    // the second has a German locale but must keep the language settled before.
    for (const char* locale : {"sv_SE.UTF-8", "de_DE.UTF-8"}) {
        device.options.locale = locale;
        device.Run([](test::Player& player) {
            player.Wait(6);
            EXPECT_EQ(LANGUAGE, LANGUAGE_DEFAULT);
        });
    }
}

TEST(LanguageLoader, DamagedPartsAreLoggedAndKeepWhatWasRead)
{
    test::Play([](test::Player&) {
        // Loads English words into language 3 with part 5 left empty. The damage must be logged,
        // yet the tables checked below are filled all the same. The entry from part 0 is expected
        // in capitals, though its file may hold it otherwise.
        LoadLanguageFrom(3, [](int part) { return part == 5 ? "" : EnglishPart(part); });
        EXPECT_TRUE(Logged("(0xD1") && Logged("(0xD0:05)") && Logged("(0xD0:A0:"));
        EXPECT_EQ(G_LANG.At(3, G_LANG_TEXTROLL_MOVE), utf8::Upper(ui::ParseLanguageText(EnglishPart(0))[2]));
        EXPECT_FALSE(G_LANG_NOTIFY.At(3, 82).empty());

        // Part 3 has 29 entries, so one more is too many. The last proper one, at index 28, is
        // kept, while the cell type names of this language stay empty.
        LoadLanguageFrom(4, [](int part) { return EnglishPart(part) + (part == 3 ? "\"one too many\"\n" : ""); });
        EXPECT_TRUE(Logged("(0xD0:B0:"));
        EXPECT_EQ(G_LANG_TIPS.At(4, 28), G_LANG_TIPS[28]);
        EXPECT_TRUE(CellTypeName.At(4, 0).empty());

        // Clears the tables of languages not in use: language 3 is emptied, while the current one
        // can still be read.
        EraseLeftLanguages();
        EXPECT_TRUE(G_LANG.At(3, 0).empty());
        EXPECT_FALSE(G_LANG[0].empty());
    });
}

TEST(LanguageLoader, TheChoiceSurvivesARestartAndABadOneMeansEnglish)
{
    test::Device device;
    device.Run([](test::Player& player) {
        player.Wait(6);
        SET_LANGUAGE(5);
        EXPECT_FALSE(G_LANG[G_LANG_YES].empty());
        EXPECT_FALSE(Logged("0xD0"));
    });
    // No time passes here, so the stored choice must already be in force when the player gets
    // control.
    device.Run([](test::Player&) { EXPECT_EQ(LANGUAGE, 5); });
    // Writes the stored value between two starts. 99 is no language, so the next start has to fall
    // back to English instead of using it as an index.
    device.Prepare([] { PrefsCache::SetInt("lang", 99); });
    device.Run([](test::Player&) { EXPECT_EQ(G_LANG[G_LANG_YES], "Yes"); });
}

TEST(FailureTicker, SpeaksTheDevicesLanguageOrEnglish)
{
    const auto line = [](std::string_view language) {
        // A language without a line becomes an empty string, which fails the checks below instead
        // of throwing.
        return scriptBackgroundTextAdditional::LineFor(language).value_or("");
    };
    EXPECT_TRUE(line("sv").starts_with("Turn on"));
    EXPECT_TRUE(line("pl").ends_with("ponownie.\r"));
    EXPECT_TRUE(line("zh").starts_with("请"));
    EXPECT_TRUE(line("zh-tw").starts_with("請"));
    EXPECT_TRUE(line("th").starts_with("เปิด"));
}

TEST(FailureTicker, OnlyCarriageReturnAndLineFeedEndALine)
{
    using scriptBackgroundTextAdditional::LineOf;
    // The carriage return stays with its line and only the line feed is dropped, so the first line
    // of a and b is a with its return. A line feed alone, or a return alone, separates nothing.
    // The last line counts even without an ending, and an ending at the very end opens no further
    // line.
    const struct {
        std::string_view text;
        std::size_t index;
        std::optional<std::string> line;
    } cases[] = {
        {"a\r\nb\r\n", 0, "a\r"},  {"a\r\nb\r\n", 1, "b\r"},        {"a\r\nb\r\n", 2, std::nullopt},
        {"a\r\nlast", 1, "last"},  {"one\ntwo\n", 0, "one\ntwo\n"}, {"one\ntwo\n", 1, std::nullopt},
        {"c\rr\r\n", 0, "c\rr\r"}, {"", 0, std::nullopt},
    };
    for (const auto& [text, index, line] : cases)
        EXPECT_EQ(LineOf(text, index), line) << testing::PrintToString(std::string(text)) << " line " << index;
}

TEST(FailureTicker, TakesAtMostOneStepInALongFrame)
{
    test::Play([](test::Player& player) {
        player.Wait(6);
        varlist::Failure("");
        scriptBackgroundTextAdditional::Enable();
        const scene::Object label = varlist::background_TextAdditional;
        const float start = label.Position().x;
        // One frame of 0.2 seconds, run by hand, must move the label by a single step of 2.5.
        // Three ordinary frames add one step each, which makes 4 * 2.5 = 10 from the start.
        clocks::Advance(0.2);
        app::RunFrame(0.2);
        EXPECT_FLOAT_EQ(label.Position().x, start - 2.5f);
        player.Frames(3);
        EXPECT_FLOAT_EQ(label.Position().x, start - 4 * 2.5f);
    });
}
