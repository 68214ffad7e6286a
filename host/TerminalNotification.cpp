#include "host/TerminalNotification.h"

#include "host/TerminalColumns.h"
#include "host/WarningGroups.h"
#include "platform/Encoding.h"

namespace {

// The import announces each table it reads with "正在读取表[NAME]...".
std::string AnnouncedTable(const std::string& utf8)
{
    static const std::string kReading = u8"正在读取表[";
    if (utf8.compare(0, kReading.size(), kReading) != 0) return "";
    size_t close = utf8.find(']', kReading.size());
    return close == std::string::npos ? "" : utf8.substr(kReading.size() - 1, close - kReading.size() + 2);
}

// A warning that speaks of "this table" without naming it.
bool NamesNoTable(const std::string& utf8)
{
    return utf8.find(u8"该表") != std::string::npos && utf8.find('[') == std::string::npos;
}

// In 64 bits: a run may have as many steps as a table has rows.
int PercentDone(long long done, long long steps) { return static_cast<int>(steps > 0 ? done * 100 / steps : 100); }

}  // namespace

const char* const TerminalNotification::kClearLine = "\r\x1b[K";

void TerminalNotification::BeginProgress(int steps)
{
    // An outer run gives the line to the inner one and is drawn again when that one ends.
    ClearBar();
    m_runs.push_back(Run{steps > 0 ? steps : 0, 0, FitUtf8(m_lastStatus, kLabelWidth)});
    DrawBar(true);
}

void TerminalNotification::StepProgress()
{
    if (m_runs.empty()) return;
    Run& run = m_runs.back();
    if (run.done < run.steps) ++run.done;
    DrawBar(false);
}

void TerminalNotification::EndProgress()
{
    if (m_runs.empty()) return;
    // A run that ends is complete, whether or not its last steps were counted.
    m_runs.back().done = m_runs.back().steps;
    DrawBar(false);
    Finish();
    m_runs.pop_back();
    if (!m_runs.empty()) DrawBar(true);
}

std::string TerminalNotification::Print(const char* text)
{
    std::string utf8 = GbkToUtf8(text);
    // The text takes the bar's line and the bar is drawn again below it, in the same write.
    const bool barOpen = m_barOpen;
    std::string line = barOpen ? kClearLine : "";
    line += utf8;
    if (utf8.empty() || utf8.back() != '\n') line += '\n';
    if (barOpen) line += BarText();
    Write(line);
    while (!utf8.empty() && utf8.back() == '\n') utf8.pop_back();
    return utf8;
}

void TerminalNotification::ShowMessage(const char* text)
{
    if (!text) return;
    m_lastStatus = Print(text);
    m_announcedTable = AnnouncedTable(m_lastStatus);
}

void TerminalNotification::ShowReport(ReportClass kind, const char* text)
{
    if (!text) return;
    Report report{kind, Print(text), std::string()};
    if (NamesNoTable(report.text)) report.table = m_announcedTable;
    m_announcedTable.clear();
    if (!report.table.empty()) {
        // Two reads of one missing table say the same thing of it, once with each width of colon.
        const std::string key = ColonWidthKey(report.text);
        for (const Report& earlier : m_reports)
            if (earlier.kind == kind && earlier.table == report.table && ColonWidthKey(earlier.text) == key) return;
    }
    m_reports.push_back(report);
}

void TerminalNotification::ClassifyNextBox(ReportClass kind, const char* reason)
{
    m_boxClass.given = true;
    m_boxClass.kind = kind;
    m_boxClass.reason = reason ? GbkToUtf8(reason) : std::string();
}

TerminalNotification::BoxClass TerminalNotification::TakeBoxClass()
{
    BoxClass taken = m_boxClass;
    m_boxClass = BoxClass();
    return taken;
}

void TerminalNotification::Finish()
{
    if (!m_barOpen) return;
    Write("\n");
    m_barOpen = false;
}

void TerminalNotification::ClearBar()
{
    if (!m_barOpen) return;
    Write(kClearLine);
    m_barOpen = false;
}

std::string TerminalNotification::BarText()
{
    const Run& run = m_runs.back();
    long long steps = run.steps, done = run.done;
    int filled = static_cast<int>(steps > 0 ? done * kBarWidth / steps : kBarWidth);
    std::string bar = "\r";
    if (!run.label.empty()) bar += run.label + ' ';
    bar += '[';
    bar.append(filled, '#');
    bar.append(kBarWidth - filled, '.');
    bar += "] " + std::to_string(run.done) + '/' + std::to_string(run.steps) + ' ' +
           std::to_string(PercentDone(done, steps)) + '%';
    m_barOpen = true;
    m_drawnPercent = PercentDone(done, steps);
    return bar;
}

void TerminalNotification::DrawBar(bool always)
{
    if (!m_terminal || m_runs.empty()) return;
    const Run& run = m_runs.back();
    // A person sees the percentage move; redrawing the same one would only cost time.
    if (!always && m_barOpen && PercentDone(run.done, run.steps) == m_drawnPercent) return;
    Write(BarText());
}

void TerminalNotification::Write(const std::string& text)
{
    m_out.write(text.data(), static_cast<std::streamsize>(text.size()));
    m_out.flush();
}
