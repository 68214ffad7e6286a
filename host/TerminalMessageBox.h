// TerminalMessageBox: the host's message-box handler. It prints each box (caption, text as UTF-8,
// buttons) and answers it: a question is asked on the terminal when there is one, otherwise it is
// answered as the command line says, or with its default button when it says nothing.
#pragma once

#include "host/CommandLine.h"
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
    };
    const std::vector<ShownBox>& GetShownBoxes() const { return m_boxes; }

private:
    int AnswerWithoutAsking(UINT flags) const;
    int Ask(UINT flags);

    std::ostream& m_out;
    std::istream& m_in;
    bool m_interactive;
    BoxAnswer m_answer;
    std::vector<std::string> m_shown;
    std::vector<ShownBox> m_boxes;
};
