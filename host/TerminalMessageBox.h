// TerminalMessageBox: the host's message-box handler. It prints each box (caption, text as UTF-8,
// buttons) and answers it: as the command line says when it says so, otherwise on the terminal when
// there is one, otherwise with its default button. Each box is kept with the class of what it tells.
#pragma once

#include "host/CommandLine.h"
#include "model/structure/CNotification.h"
#include "platform/Types.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

class TerminalMessageBox
{
public:
    // out and in must outlive the handler; interactive: in is a terminal and a person answers there.
    TerminalMessageBox(std::ostream& out, std::istream& in, bool interactive, BoxAnswer answer)
        : m_out(out), m_in(in), m_interactive(interactive), m_answer(answer) {}

    // The handler's call (see platform/MessageBox.h): prints the box and returns IDOK, IDYES, ...
    // kind: the class the library gave the box; reason (UTF-8): the report that says why it
    // appears, or empty.
    int Show(const char* text, const char* caption, UINT flags, ReportClass kind, const std::string& reason);
    // A box the library gave no class: a question is a note, any other box doubtful, for it says
    // that something went less than well.
    int Show(const char* text, const char* caption, UINT flags);

    // The texts of the boxes shown (UTF-8), in order.
    const std::vector<std::string>& GetShownTexts() const { return m_shown; }

    // A box shown, as the summary lists it: a question with the button that answered it, or a
    // box that only told something (its icon word: "error", "warning", "information", "message").
    struct ShownBox
    {
        std::string text;    // UTF-8
        std::string icon;
        bool question;       // it had more than one button
        std::string answer;  // the label of the button that answered it
        bool byDefault;      // a question that no one answered: its default button stood
        ReportClass kind;
        std::string reason;  // UTF-8; may be empty
    };
    const std::vector<ShownBox>& GetShownBoxes() const { return m_boxes; }

private:
    int AnswerWithoutAsking(UINT flags) const;
    // byDefault: set when the default button answered (an empty line, or the end of the input).
    int Ask(UINT flags, bool& byDefault);

    std::ostream& m_out;
    std::istream& m_in;
    bool m_interactive;
    BoxAnswer m_answer;
    std::vector<std::string> m_shown;
    std::vector<ShownBox> m_boxes;
};
