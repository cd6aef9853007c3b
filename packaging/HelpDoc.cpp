#include "packaging/HelpDoc.h"

#include <cctype>

#include "packaging/StdRegex.h"

namespace helpdoc {

namespace {

std::vector<Paragraph> Paragraphs(std::string_view text) {
    std::vector<Paragraph> paragraphs(1);
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string line(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty())
            paragraphs.back().push_back(line);
        else if (!paragraphs.back().empty())
            paragraphs.emplace_back();
    }
    if (paragraphs.back().empty()) paragraphs.pop_back();
    return paragraphs;
}

std::size_t Indent(const std::string& line) { return line.find_first_not_of(' '); }

std::string Trimmed(const std::string& line) { return line.substr(std::min(Indent(line), line.size())); }

// "  -r, --recursive       search ..." or "      --format FORMAT   tsv ...".
OptionDoc OptionHead(const std::string& line, std::size_t& column) {
    const std::size_t start = Indent(line);
    const std::size_t gap = line.find("  ", start);
    column = line.find_first_not_of(' ', gap);
    OptionDoc option;
    std::string spec = line.substr(start, gap - start);
    if (const std::size_t space = spec.rfind(' '); space != std::string::npos && spec[space - 1] != ',') {
        option.value = spec.substr(space + 1);
        spec.resize(space);
    }
    for (std::size_t from = 0; from < spec.size();) {
        const std::size_t comma = std::min(spec.find(", ", from), spec.size());
        option.names.push_back(spec.substr(from, comma - from));
        from = comma + 2;
    }
    if (column != std::string::npos) option.lines.push_back(line.substr(column));
    return option;
}

// Lines at the description column start a new item; deeper ones go on.
std::vector<OptionDoc> Options(const Paragraph& table) {
    std::vector<OptionDoc> options;
    std::size_t column = 0;
    for (std::size_t i = 1; i < table.size(); ++i) {
        const std::string& line = table[i];
        if (Indent(line) < column || options.empty())
            options.push_back(OptionHead(line, column));
        else if (Indent(line) == column || options.back().lines.empty())
            options.back().lines.push_back(Trimmed(line));
        else
            options.back().lines.back() += " " + Trimmed(line);
    }
    return options;
}

// "-" and "\" mean something to roff; so does a "." or "'" opening a line.
std::string Roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

std::string RoffLines(const std::vector<std::string>& lines, std::string_view between) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += between;
        out += Roff(lines[i]) + "\n";
    }
    return out;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool TakesFormat(const OptionDoc& option) { return option.value == "FORMAT"; }

// What an option does in a few words: its description up to the first ";"
// (--format describes its first format there, not itself).
std::string Summary(const OptionDoc& option) {
    if (TakesFormat(option)) return "output format";
    const std::string first = option.lines.empty() ? "" : option.lines.front();
    return first.substr(0, first.find(';'));
}

std::string ShellQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string Joined(const std::vector<std::string>& words, std::string_view separator) {
    std::string out;
    for (const auto& word : words) out += (out.empty() ? "" : std::string(separator)) + word;
    return out;
}

}  // namespace

Help Parse(std::string_view text) {
    static const std::regex kLabelled(R"(([A-Z][a-z]*(?: [a-z]+)?): (.*))");  // "Exit status: 0 when ..."
    Help help;
    bool inExamples = false;
    for (const Paragraph& paragraph : Paragraphs(text)) {
        const std::string& first = paragraph.front();
        std::smatch label;
        if (inExamples) {
            Paragraph example;
            for (const auto& line : paragraph) example.push_back(Trimmed(line));
            help.examples.push_back(example);
        } else if (first.rfind("Usage: ", 0) == 0 && paragraph.size() == 1) {
            help.usage = first.substr(7);
        } else if (first == "Options:") {
            help.options = Options(paragraph);
        } else if (first == "Examples:") {
            inExamples = true;
            Paragraph example;
            for (std::size_t i = 1; i < paragraph.size(); ++i) example.push_back(Trimmed(paragraph[i]));
            if (!example.empty()) help.examples.push_back(example);
        } else if (std::regex_match(first, label, kLabelled)) {
            Section section{label[1], {label[2]}};
            section.lines.insert(section.lines.end(), paragraph.begin() + 1, paragraph.end());
            help.sections.push_back(section);
        } else {
            help.description.push_back(paragraph);
        }
    }
    return help;
}

std::string ManSynopsis(const Help& help) {
    std::string out;
    std::size_t from = 0;
    const std::string& usage = help.usage;
    while (from < usage.size()) {
        const std::size_t end = std::min(usage.find(' ', from), usage.size());
        const std::string word = usage.substr(from, end - from);
        if (from == 0) {
            out += ".B " + Roff(word) + "\n";
        } else {
            // Upper-case words are placeholders; brackets mark what may be left out.
            const std::size_t open = word.find_first_not_of('[');
            const std::size_t close = word.find_last_not_of(']') + 1;
            out += word.substr(0, open) + "\\fI" + Roff(word.substr(open, close - open)) + "\\fR" + word.substr(close);
            out += end < usage.size() ? " " : "\n";
        }
        from = end + 1;
    }
    return out;
}

std::string ManDescription(const Help& help) {
    std::string out;
    for (const auto& paragraph : help.description) out += (out.empty() ? "" : ".PP\n") + RoffLines(paragraph, "");
    return out;
}

std::string ManOptions(const Help& help) {
    std::string out;
    for (const auto& option : help.options) {
        out += ".TP\n";
        for (std::size_t i = 0; i < option.names.size(); ++i)
            out += (i > 0 ? ", " : "") + std::string("\\fB") + Roff(option.names[i]) + "\\fR";
        if (!option.value.empty()) out += " \\fI" + option.value + "\\fR";
        out += "\n" + RoffLines(option.lines, ".br\n");
    }
    return out;
}

std::string ManSections(const Help& help) {
    std::string out;
    for (const auto& section : help.sections) out += ".SH " + Upper(section.title) + "\n" + RoffLines(section.lines, "");
    return out;
}

std::string ManExamples(const Help& help) {
    std::string out;
    for (const auto& example : help.examples) {
        out += ".PP\n";
        bool inCommands = false;
        for (const auto& line : example) {
            const bool comment = line.rfind("# ", 0) == 0;
            if (!comment && !inCommands) out += ".RS 4\n.nf\n";
            if (comment && inCommands) out += ".fi\n.RE\n";
            inCommands = !comment;
            out += Roff(comment ? line.substr(2) : line) + "\n";
        }
        if (inCommands) out += ".fi\n.RE\n";
    }
    return out;
}

std::string OptionWords(const Help& help) {
    std::vector<std::string> words;
    for (const auto& option : help.options) words.insert(words.end(), option.names.begin(), option.names.end());
    return Joined(words, " ");
}

std::string BashValueCases(const Help& help, const std::vector<std::string>& formats) {
    std::string out;
    for (const auto& option : help.options) {
        if (option.value.empty()) continue;
        const std::string values = TakesFormat(option) ? Joined(formats, " ") : "";
        out += "        " + Joined(option.names, "|") + ")\n";
        out += "            COMPREPLY=($(compgen -W " + ShellQuoted(values) + " -- \"$cur\"))\n";
        out += "            return ;;\n";
    }
    return out;
}

std::string ZshArguments(const Help& help, const std::vector<std::string>& formats) {
    std::string out;
    for (const auto& option : help.options) {
        std::string summary = Summary(option);
        for (char& c : summary)
            if (c == '[' || c == ']' || c == ':' || c == '\'') c = ' ';
        // '(-r --recursive)'{-r,--recursive}'[what]' offers either name once.
        std::string spec = option.names.size() > 1
                               ? "'(" + Joined(option.names, " ") + ")'{" + Joined(option.names, ",") + "}'"
                               : "'" + option.names.front();
        if (!option.value.empty()) spec += "=";
        spec += "[" + summary + "]";
        if (!option.value.empty())
            spec += ":" + option.value + ":" + (TakesFormat(option) ? "(" + Joined(formats, " ") + ")" : " ");
        out += "  " + spec + "' \\\n";
    }
    return out;
}

std::string FishCompletions(const Help& help, const std::string& program, const std::vector<std::string>& formats) {
    std::string out;
    for (const auto& option : help.options) {
        out += "complete -c " + program;
        for (const auto& name : option.names)
            out += name.rfind("--", 0) == 0 ? " -l " + name.substr(2) : " -s " + name.substr(1);
        if (!option.value.empty()) out += " -x";
        if (TakesFormat(option)) out += " -a " + ShellQuoted(Joined(formats, " "));
        out += " -d " + ShellQuoted(Summary(option)) + "\n";
    }
    return out;
}

}  // namespace helpdoc
