// TerminalNotification: the host's CNotification. It prints the library's GBK status texts as
// UTF-8 lines on a stream (standard error in the program) and, on a terminal, draws the progress of
// the innermost running progress run as a bar on the last line, labelled with the status text that
// came before the run, and leaves one finished line per run; it keeps the reports it was sent for
// the summary, each with its class and the table it concerns where the import named it just before,
// and the class the library gives the message box it shows next.
#pragma once

#include "model/structure/CNotification.h"

#include <ostream>
#include <string>
#include <vector>

class TerminalNotification : public CNotification
{
public:
    // out must outlive the notification. terminal: out is a terminal, where the bar is drawn and
    // redrawn in place, status texts are printed above it, and a run that ends leaves its bar at
    // 100% on a line of its own (an outer run is cleared while an inner one runs); elsewhere (a log file, a pipe) only the status texts are written, one line
    // each, and the progress runs write nothing.
    explicit TerminalNotification(std::ostream& out, bool terminal = true) : m_out(out), m_terminal(terminal) {}

    void EndProgress() override;
    void BeginProgress(int steps) override;
    void StepProgress() override;
    void ShowMessage(const char* text) override;
    void ShowReport(ReportClass kind, const char* text) override;
    void ClassifyNextBox(ReportClass kind, const char* reason) override;

    // Ends a bar line that is still open, as it stands (the job stopped before the run ended), so
    // that what comes next starts on a line of its own.
    void Finish();

    // A report as received (UTF-8, without a final line feed), its class, and the bracketed name of
    // the table it speaks of when it names none itself ("该表...") and the import announced that
    // table in the text just before it; empty otherwise. A report of "this table" that repeats one
    // already given to the same table (the colon's two widths alike) is printed but not kept: the
    // summary names each table's warning once.
    struct Report
    {
        ReportClass kind;
        std::string text;
        std::string table;
    };
    const std::vector<Report>& GetReports() const { return m_reports; }

    // The class of a message box as the library gave it just before showing it.
    struct BoxClass
    {
        bool given = false;  // false: the library said nothing of this box
        ReportClass kind = ReportClass::Doubtful;
        std::string reason;  // UTF-8: the report that says why the box appears; may be empty
    };
    // The class given for the box being shown, which is then forgotten.
    BoxClass TakeBoxClass();

    // The bar's width in characters between the brackets.
    static const int kBarWidth = 30;
    // The most terminal columns a bar's label takes, so that the line fits 80 columns.
    static const int kLabelWidth = 24;
    // Clears the line the cursor is on, from its start.
    static const char* const kClearLine;

private:
    struct Run
    {
        int steps;
        int done;
        std::string label;  // UTF-8, fitted to kLabelWidth
    };

    void DrawBar(bool always);
    // The innermost run's bar from the start of its line.
    std::string BarText();
    // Clears a bar drawn on the current line (the cursor stays there).
    void ClearBar();
    // Everything goes out in one write, so that a redraw costs one system call.
    void Write(const std::string& text);
    // Prints the text on a line of its own; the text as UTF-8 without its final line feeds.
    std::string Print(const char* text);

    std::ostream& m_out;
    bool m_terminal;
    std::vector<Run> m_runs;   // nested runs, the innermost last
    bool m_barOpen = false;    // a bar is drawn on the current line
    int m_drawnPercent = -1;   // the percentage of the bar on the line
    std::string m_announcedTable;  // the table of the previous text when it announced one
    std::string m_lastStatus;      // the last status text, the label of a run that starts next
    std::vector<Report> m_reports;
    BoxClass m_boxClass;
};
