#include "host/TerminalNotification.h"

#include "platform/Encoding.h"

#include <cstring>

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

}  // namespace

void TerminalNotification::BeginProgress(int steps)
{
    m_runs.push_back(Run{steps > 0 ? steps : 0, 0});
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
    m_runs.pop_back();
    Finish();
}

void TerminalNotification::ShowMessage(const char* text)
{
    if (!text) return;
    std::string utf8 = GbkToUtf8(text);
    std::string line = m_barOpen ? "\n" : "";
    m_barOpen = false;
    line += utf8;
    if (utf8.empty() || utf8.back() != '\n') line += '\n';
    Write(line);
    while (!utf8.empty() && utf8.back() == '\n') utf8.pop_back();
    // The library's warnings all open with this word; they tell what could not be read.
    if (std::strncmp(text, "警告", std::strlen("警告")) == 0)
        m_warnings.push_back(Warning{utf8, NamesNoTable(utf8) ? m_announcedTable : std::string()});
    m_announcedTable = AnnouncedTable(utf8);
}

std::vector<std::string> TerminalNotification::GetWarnings() const
{
    std::vector<std::string> texts;
    for (const Warning& warning : m_warnings) texts.push_back(warning.text);
    return texts;
}

void TerminalNotification::Finish()
{
    if (!m_barOpen) return;
    Write("\n");
    m_barOpen = false;
}

void TerminalNotification::DrawBar(bool always)
{
    if (!m_terminal) return;
    const Run& run = m_runs.back();
    // In 64 bits: a run may have as many steps as a table has rows.
    long long steps = run.steps, done = run.done;
    int percent = static_cast<int>(steps > 0 ? done * 100 / steps : 100);
    // A person sees the percentage move; redrawing the same one would only cost time.
    if (!always && m_barOpen && percent == m_drawnPercent) return;
    int filled = static_cast<int>(steps > 0 ? done * kBarWidth / steps : kBarWidth);
    std::string bar = "\r[";
    bar.append(filled, '#');
    bar.append(kBarWidth - filled, '.');
    bar += "] " + std::to_string(run.done) + '/' + std::to_string(run.steps) + ' ' + std::to_string(percent) + '%';
    Write(bar);
    m_barOpen = true;
    m_drawnPercent = percent;
}

void TerminalNotification::Write(const std::string& text)
{
    m_out.write(text.data(), static_cast<std::streamsize>(text.size()));
    m_out.flush();
}
