// Walks the scene files: includes, repeats and templates, and where in a file a mistake is.
#include "base/text.h"
#include "platform/resources.h"
#include "platform/scene/loader/elements.h"
#include "platform/scene/loader/expression.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <stdexcept>

namespace scene {
namespace {

// Compared with `Scope::depth`: 64 still loads, 65 throws. This ends a circular include or
// template with a message before the stack runs out.
constexpr int DEEPEST_NESTING = 64;

/// A mistake that already names its file and line.
struct LocatedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One parsed file. `text` is kept beside the document because `Fail` turns an offset into a line
// number by counting the line breaks before it.
struct File {
    std::string name;
    std::string text;
    pugi::xml_document document;

    [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view message) const
    {
        const auto before = std::string_view(text).substr(0, static_cast<std::size_t>(offset));
        throw LocatedError(fmt::format("{}:{}: {}", name, std::ranges::count(before, '\n') + 1, message));
    }
};

struct Template {
    // The node is only a handle into this file's document, so the template shares ownership of the
    // file to keep it alive after loading.
    std::shared_ptr<const File> file;
    pugi::xml_node object;
    std::vector<std::string> parameters; ///< "name" or "name=default"
};

// Outlives a single `Load`: later files can use the templates of earlier ones until `ForgetTheme`.
std::map<std::string, Template> templates;

/// Where the walk stands.
struct Scope {
    std::shared_ptr<const File> file;
    Loaded parent;
    Variables variables;
    // Raised by an include, a template's use and an object's children. A repeat loads its children
    // at its own depth.
    int depth = 0;
};

using AddChildren = std::function<void(const Loaded&)>;

void LoadChildren(pugi::xml_node element, const Scope& scope);

// Gives a mistake the place of the innermost element that was being loaded. `LocatedError` has to
// be caught first: it is a std::exception too, and each outer element would otherwise put its own
// place in front.
template <typename Step>
void Locating(pugi::xml_node element, const Scope& scope, Step step)
{
    try {
        step();
    } catch (const LocatedError&) {
        throw;
    } catch (const std::exception& error) {
        scope.file->Fail(element.offset_debug(), error.what());
    }
}

Attributes ReadAttributes(pugi::xml_node element, const Variables& variables)
{
    Attributes attributes;
    for (const pugi::xml_attribute attribute : element.attributes())
        attributes.Set(attribute.name(), Substitute(attribute.value(), variables));
    // Text between the tags arrives as the attribute "text", so <a>hi</a> reads like <a
    // text="hi"/>. Empty content sets nothing.
    if (const std::string_view content = base::Trim(element.text().get()); !content.empty())
        attributes.Set("text", Substitute(content, variables));
    return attributes;
}

// Takes its scope by value because it replaces the file and raises the depth. Parent and variables
// stay, so an included file sees the variables of the place that includes it.
void LoadDocument(std::string text, std::string_view name, Scope scope)
{
    const auto file = std::make_shared<File>();
    file->name = name;
    file->text = std::move(text);
    if (const auto result = file->document.load_buffer(file->text.data(), file->text.size()); !result)
        file->Fail(result.offset, result.description());
    if (!file->document.child("scene"))
        file->Fail(0, "the outermost element must be <scene>");
    scope.file = file;
    ++scope.depth;
    LoadChildren(file->document.child("scene"), scope);
}

void LoadFile(std::string_view name, const Scope& scope)
{
    const std::string asset = "scene/" + std::string(name);
    auto text = resources::Read(asset);
    // Not yet located: for an include, `Locating` adds the place of that element, while for the
    // outermost file the message leaves as it is.
    if (!text)
        throw std::runtime_error("cannot read " + resources::Path(asset));
    LoadDocument(std::move(*text), name, scope);
}

/// Makes one object with the element's children. `addMore` may add further children before it is finished.
void LoadObject(pugi::xml_node element, Attributes attributes, const Scope& scope, const AddChildren& addMore)
{
    // The order matters: styles are applied before `BeginElement` gets the attributes, and
    // `FinishElement` comes after both groups of children because it connects a widget with parts
    // that must exist by then.
    attributes.ApplyStyles();
    const Loaded loaded = BeginElement(element.name(), attributes, scope.parent);
    LoadChildren(element, {scope.file, loaded, scope.variables, scope.depth + 1});
    addMore(loaded);
    FinishElement(loaded, attributes);
}

// Loads the children once per word of "in", or "count" times when "in" is missing or blank. The
// scope is a copy, so the loop's variables end with it.
void Repeat(pugi::xml_node element, Attributes& attributes, Scope scope)
{
    const std::string variable = attributes.Required("var");
    std::vector<std::string> values = Words(attributes.Text("in").value_or(""));
    const bool counted = values.empty();
    if (counted) {
        const int from = base::Parse<int>(attributes.Text("from").value_or("0"));
        // from=3 and count=2 give "3" and "4"; a count of zero or less gives nothing.
        for (int i = 0, count = base::Parse<int>(attributes.Required("count")); i < count; ++i)
            values.push_back(std::to_string(from + i));
    }
    attributes.CheckAllRead();
    for (std::size_t index = 0; index < values.size(); ++index) {
        // A counted repeat leaves "index" alone, so inside a repeat over words the outer index
        // stays readable.
        if (!counted)
            scope.variables["index"] = std::to_string(index);
        scope.variables[variable] = values[index];
        LoadChildren(element, scope);
    }
}

// Only records the node; the object's own {...} are substituted at each use, with the variables of
// that use. Name and parameters are substituted here, once.
void DefineTemplate(pugi::xml_node element, Attributes& attributes, const Scope& scope)
{
    const std::string name = attributes.Required("name");
    const Template definition{scope.file, element.first_child(), Words(attributes.Text("params").value_or(""))};
    attributes.CheckAllRead();
    if (!definition.object || definition.object.next_sibling())
        throw std::invalid_argument("a template holds exactly one object");
    // `emplace` keeps the first definition. As the map lasts between loads, loading a defining
    // file again throws unless `ForgetTheme` came in between.
    if (!templates.emplace(name, definition).second)
        throw std::invalid_argument("second definition of the template '" + name + "'");
}

void Use(Attributes arguments, const Scope& scope, const AddChildren& addMore)
{
    const std::string name = arguments.Required("template");
    const auto found = templates.find(name);
    // The depth is checked here too, because a template whose object is itself a <use> calls `Use`
    // again without passing through `LoadElement`.
    if (found == templates.end() || scope.depth > DEEPEST_NESTING)
        throw std::invalid_argument("unknown or circular template '" + name + "'");
    const Template& definition = found->second;

    // Starts with the variables of the place of use and puts the parameters over them. The
    // template's own file goes along, so that mistakes among its children are reported there.
    Scope inner{definition.file, scope.parent, scope.variables, scope.depth + 1};
    for (const std::string& parameter : definition.parameters) {
        const std::size_t equals = parameter.find('=');
        const std::string variable = parameter.substr(0, equals);
        // With the parameter "size=40", a use without "size" gets "40" and one with size="60" gets
        // "60". A parameter without "=" has no default and goes through `Required`.
        const bool defaulted = equals != std::string::npos && !arguments.Has(variable);
        inner.variables[variable] = defaulted ? parameter.substr(equals + 1) : arguments.Required(variable);
    }
    Attributes attributes = ReadAttributes(definition.object, inner.variables);
    attributes.SetAll(arguments);
    if (std::string_view(definition.object.name()) != "use")
        return LoadObject(definition.object, std::move(attributes), inner, addMore);

    // Passed down a chain of templates, so that children arrive from the inside out: those of the
    // innermost object, then those written in this template's <use>, then the caller's.
    const AddChildren addBoth = [&](const Loaded& made) {
        LoadChildren(definition.object, {inner.file, made, inner.variables, inner.depth});
        addMore(made);
    };
    Use(std::move(attributes), inner, addBoth);
}

void LoadElement(pugi::xml_node element, const Scope& scope)
{
    if (scope.depth > DEEPEST_NESTING)
        throw std::invalid_argument("nested too deeply");
    const std::string_view kind = element.name();
    Attributes attributes = ReadAttributes(element, scope.variables);
    if (kind == "include") {
        LoadFile(attributes.Required("file"), scope);
    } else if (kind == "color") {
        attributes.Set("value", attributes.Required("value"));
        DefineColor(attributes.Required("name"), *attributes.Colour("value"));
    } else if (kind == "style") {
        const std::string name = attributes.Required("name");
        DefineStyle(name, std::move(attributes));
    } else if (kind == "template") {
        DefineTemplate(element, attributes, scope);
    } else if (kind == "repeat") {
        Repeat(element, attributes, scope);
    } else if (kind == "use") {
        // Children written inside a <use> go into the object it made, but keep the file and
        // variables of the place where they stand, so they do not see the template's parameters.
        const AddChildren addOwn = [&](const Loaded& made) {
            LoadChildren(element, {scope.file, made, scope.variables, scope.depth + 1});
        };
        Use(std::move(attributes), scope, addOwn);
    } else {
        LoadObject(element, std::move(attributes), scope, [](const Loaded&) {});
    }
}

// Runs in document order, so a template must be defined before the element that uses it. Nodes
// that are not elements, such as text, are skipped.
void LoadChildren(pugi::xml_node element, const Scope& scope)
{
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element)
            Locating(child, scope, [&] { LoadElement(child, scope); });
    }
}

// Has no file yet; `LoadDocument` sets one before any element is loaded, which `Locating` relies
// on.
Scope Outermost()
{
    return {.parent = {Object(Root())}};
}

} // namespace

void Load(std::string_view file)
{
    LoadFile(file, Outermost());
}

// `name` only labels the mistakes; nothing is read from it.
void LoadText(std::string_view xml, std::string_view name)
{
    LoadDocument(std::string(xml), name, Outermost());
}

void ForgetTheme()
{
    templates.clear();
    ForgetColorsAndStyles();
}

} // namespace scene
