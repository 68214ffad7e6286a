#include "host/WarningGroups.h"

#include <unordered_map>

namespace {

const std::string kOpenQuote = u8"“";
const std::string kCloseQuote = u8"”";
const char kSlot = '\x01';  // stands for a name in a pattern key; never in a text

// A text split into its fixed parts and its names: key holds the fixed parts with kSlot for
// each name.
struct Split
{
    std::string key;
    std::vector<std::string> names;
};

bool IsWordChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool IsName(const std::string& word)
{
    bool digit = false, small = false;
    for (char c : word) {
        digit = digit || (c >= '0' && c <= '9');
        small = small || (c >= 'a' && c <= 'z');
    }
    return digit || (!small && word.size() >= 2);
}

// The end of the ASCII word at i: letters, digits, "_" and "-", and a "." between two of them.
size_t WordEnd(const std::string& text, size_t i)
{
    while (i < text.size() &&
           (IsWordChar(text[i]) || (text[i] == '.' && i + 1 < text.size() && IsWordChar(text[i + 1]) && i > 0 &&
                                    IsWordChar(text[i - 1]))))
        ++i;
    return i;
}

Split SplitText(const std::string& original)
{
    const std::string text = ColonWidthKey(original);
    Split split;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '[') {
            size_t close = text.find(']', i);
            size_t end = close == std::string::npos ? text.size() : close + 1;
            split.key.append(text, i, end - i);
            i = end;
        } else if (text.compare(i, kOpenQuote.size(), kOpenQuote) == 0) {
            size_t begin = i + kOpenQuote.size();
            size_t close = text.find(kCloseQuote, begin);
            if (close == std::string::npos) {
                split.key.append(text, i, std::string::npos);
                break;
            }
            split.key += kOpenQuote + kSlot + kCloseQuote;
            split.names.push_back(text.substr(begin, close - begin));
            i = close + kCloseQuote.size();
        } else if (IsWordChar(text[i]) && (i == 0 || !IsWordChar(text[i - 1]))) {
            size_t end = WordEnd(text, i);
            std::string word = text.substr(i, end - i);
            if (IsName(word)) {
                split.key += kSlot;
                split.names.push_back(word);
            } else {
                split.key += word;
            }
            i = end;
        } else {
            split.key += text[i++];
        }
    }
    return split;
}

struct Collected
{
    std::vector<std::string> firstNames;  // the names of the first member
    std::vector<bool> differs;            // per name: some member has another one there
    std::vector<std::vector<std::string>> members;  // the names of the first members kept
    std::string key;
    size_t count = 0;
};

// The first member's text with each differing name shown as "…".
std::string PatternOf(const Collected& group)
{
    std::string pattern;
    size_t name = 0;
    for (char c : group.key) {
        if (c != kSlot) {
            pattern += c;
            continue;
        }
        pattern += group.differs[name] ? std::string(u8"…") : group.firstNames[name];
        ++name;
    }
    return pattern;
}

std::string DifferingNames(const Collected& group, const std::vector<std::string>& names)
{
    std::string joined;
    for (size_t k = 0; k < names.size(); ++k) {
        if (!group.differs[k]) continue;
        if (!joined.empty()) joined += ' ';
        joined += names[k];
    }
    return joined;
}

}  // namespace

std::string ColonWidthKey(const std::string& text)
{
    static const std::string kWideColon = u8"：";
    std::string key;
    key.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A byte of 0x80 and above ends a multi-byte character: the colon after it is the wide
        // text's own.
        if (text[i] == ':' && i > 0 && static_cast<unsigned char>(text[i - 1]) >= 0x80)
            key += kWideColon;
        else
            key += text[i];
    }
    return key;
}

std::vector<WarningGroup> GroupWarnings(const std::vector<std::string>& texts, size_t namesKept)
{
    std::vector<Collected> collected;
    std::unordered_map<std::string, size_t> indexOfKey;
    // The names of every member are needed to tell which ones differ; only the first few are kept.
    for (const std::string& text : texts) {
        Split split = SplitText(text);
        auto found = indexOfKey.emplace(split.key, collected.size());
        if (found.second) {
            Collected group;
            group.key = split.key;
            group.firstNames = split.names;
            group.differs.assign(split.names.size(), false);
            collected.push_back(group);
        }
        Collected& group = collected[found.first->second];
        ++group.count;
        for (size_t k = 0; k < split.names.size(); ++k)
            if (split.names[k] != group.firstNames[k]) group.differs[k] = true;
        if (group.members.size() < namesKept) group.members.push_back(split.names);
    }
    std::vector<WarningGroup> groups;
    for (const Collected& group : collected) {
        WarningGroup out;
        out.pattern = PatternOf(group);
        out.count = group.count;
        for (const std::vector<std::string>& names : group.members) {
            if (out.names.size() == namesKept) break;
            std::string joined = DifferingNames(group, names);
            if (!joined.empty()) out.names.push_back(joined);
        }
        groups.push_back(out);
    }
    return groups;
}
