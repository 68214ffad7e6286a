/*
 * Shows the library's message boxes as text on a stream and returns the button id that a real box
 * would give. Show prints the box, gets the answer from the command-line choice, the person or the
 * default button, and records the box with that answer for the later summary. Texts come in as GBK
 * and are printed and kept as UTF-8.
 */
#include "host/TerminalMessageBox.h"

#include "platform/Encoding.h"
#include "platform/MessageBox.h"

#include <cctype>

namespace {

struct Button
{
    int id;
    const char* label;
    // Must be lower case, because Ask compares it with a reply already made lower case.
    const char* key;  // what the person types for it
};

// The buttons of a box type, in their order on the box.
std::vector<Button> ButtonsOf(UINT flags)
{
    // No list is empty, so Show may take the first button unchecked, and more than one button is
    // what makes a box a question.
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK", "o"}, {IDCANCEL, "Cancel", "c"}};
    case MB_YESNOCANCEL: return {{IDYES, "Yes", "y"}, {IDNO, "No", "n"}, {IDCANCEL, "Cancel", "c"}};
    case MB_YESNO: return {{IDYES, "Yes", "y"}, {IDNO, "No", "n"}};
    default: return {{IDOK, "OK", "o"}};
    }
}

const char* IconWord(UINT flags)
{
    switch (flags & MB_ICONMASK) {
    case MB_ICONHAND: return "error";
    case MB_ICONQUESTION: return "question";
    case MB_ICONEXCLAMATION: return "warning";
    case MB_ICONASTERISK: return "information";
    default: return "message";
    }
}

std::string Lower(std::string text)
{
    // The cast to unsigned char is needed because tolower is undefined for the negative values
    // that bytes above 0x7F can have as char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Trim(const std::string& text)
{
    // The carriage return is included because getline leaves it on lines that end in CR LF.
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

const char* LabelOf(const std::vector<Button>& buttons, int id)
{
    for (const Button& button : buttons)
        if (button.id == id) return button.label;
    return "?";
}

}  // namespace

int TerminalMessageBox::Show(const char* text, const char* caption, UINT flags)
{
    // For a box without a given class: a question counts as a note, but a plain message counts as
    // doubtful and so changes the exit status under --strict.
    const bool question = ButtonsOf(flags).size() > 1;
    return Show(text, caption, flags, question ? ReportClass::Note : ReportClass::Doubtful, std::string());
}

int TerminalMessageBox::Show(const char* text, const char* caption, UINT flags, ReportClass kind,
                             const std::string& reason)
{
    std::string utf8 = GbkToUtf8(text ? text : "");
    m_shown.push_back(utf8);
    m_out << "\n[" << IconWord(flags);
    if (caption && *caption) m_out << ": " << GbkToUtf8(caption);
    m_out << "] " << utf8 << '\n';

    std::vector<Button> buttons = ButtonsOf(flags);
    const bool question = buttons.size() > 1;
    // An answer given on the command line is the person's: it stands whether or not a terminal is
    // there, so that a run under a terminal (docker run -t, ssh -t) never waits despite it.
    const bool asked = question && m_answer == BoxAnswer::Default && m_interactive;
    // Ask overwrites this through its reference, so the box can be recorded only after the answer
    // is in. The flag later decides whether a failed import explains how to go on.
    bool byDefault = question && m_answer == BoxAnswer::Default && !m_interactive;
    int answer = !question ? buttons[0].id : asked ? Ask(flags, byDefault) : AnswerWithoutAsking(flags);
    if (question) m_out << "-> " << LabelOf(buttons, answer) << '\n';
    m_out.flush();
    m_boxes.push_back(ShownBox{utf8, IconWord(flags), question, LabelOf(buttons, answer), byDefault, kind, reason});
    return answer;
}

int TerminalMessageBox::AnswerWithoutAsking(UINT flags) const
{
    UINT type = flags & MB_TYPEMASK;
    bool hasYes = type == MB_YESNO || type == MB_YESNOCANCEL;
    // A box without a Yes button takes the nearest equivalent: yes becomes OK and no becomes
    // Cancel on an OK/Cancel box.
    if (m_answer == BoxAnswer::Yes) return hasYes ? IDYES : IDOK;
    if (m_answer == BoxAnswer::No) return hasYes ? IDNO : IDCANCEL;
    return DefaultMessageBoxAnswer(flags);
}

int TerminalMessageBox::Ask(UINT flags, bool& byDefault)
{
    std::vector<Button> buttons = ButtonsOf(flags);
    int fallback = DefaultMessageBoxAnswer(flags);
    // Repeats the prompt until a reply matches a button; an empty line or the end of input takes
    // the default and leaves byDefault true.
    for (;;) {
        m_out << '(';
        for (size_t i = 0; i < buttons.size(); ++i)
            m_out << (i ? "/" : "") << buttons[i].key << '=' << buttons[i].label;
        m_out << ", Enter: " << LabelOf(buttons, fallback) << ") ";
        m_out.flush();
        std::string line;
        // The end of input leaves no one to ask: the default button stands.
        byDefault = true;
        if (!std::getline(m_in, line)) return fallback;
        // A reply of " YES" becomes "yes" and matches the label Yes, just as "y" matches its key.
        std::string reply = Lower(Trim(line));
        if (reply.empty()) return fallback;
        byDefault = false;
        for (const Button& button : buttons)
            if (reply == button.key || reply == Lower(button.label)) return button.id;
    }
}
