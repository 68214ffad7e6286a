// TerminalNotification: the host's CNotification. It draws the progress of the innermost running
// progress run as a bar on one line of a stream (standard error in the program) and prints the
// library's GBK status texts there as UTF-8; it keeps the warnings it was sent for the summary.
#pragma once

#include "model/structure/CNotification.h"

#include <ostream>
#include <string>
#include <vector>

class TerminalNotification : public CNotification
{
public:
    // out must outlive the notification.
    explicit TerminalNotification(std::ostream& out) : m_out(out) {}

    void EndProgress() override;
    void BeginProgress(int steps) override;
    void StepProgress() override;
    void ShowMessage(const char* text) override;

    // Ends a bar line that is still open, so that what comes next starts on a line of its own.
    void Finish();

    // The warning texts received (UTF-8, without a final line feed), in order.
    const std::vector<std::string>& GetWarnings() const { return m_warnings; }

    // The bar's width in characters between the brackets.
    static const int kBarWidth = 30;

private:
    struct Run
    {
        int steps;
        int done;
    };

    void DrawBar();

    std::ostream& m_out;
    std::vector<Run> m_runs;   // nested runs, the innermost last
    bool m_barOpen = false;    // a bar is drawn on the current line
    std::vector<std::string> m_warnings;
};
