#pragma once

#include <string_view>

namespace core {

// The limits that keep part of a document from being shown as it stands.
enum class DocumentCut
{
    Paragraphs,   // the read stopped at its paragraph limit: the rest is not shown
    TableColumns, // a table has more columns than the view keeps: a row's rest joins its last cell
    Pictures,     // the document's picture budget is spent: the rest show as placeholders
    Height,       // the view holds no more height: the rest is not shown
    TableDepth    // tables nested too deep: the deeper ones' cells read into the deepest kept
};

// The one line the view shows where a limit cuts the document, in Russian
// for a document whose text is Cyrillic and in English otherwise. UTF-8.
std::string_view cutNotice(DocumentCut cut, bool russian);

// Counts the letters of UTF-8 text that are Cyrillic and those that are
// Latin, to tell which language the document's own notices should use.
class ScriptCount
{
public:
    void add(std::string_view utf8);
    // Cyrillic letters outnumber Latin ones.
    bool mostlyCyrillic() const { return m_cyrillic > m_latin; }
    // Enough letters are counted to decide.
    bool enough() const { return m_cyrillic + m_latin >= 4096; }

private:
    long long m_cyrillic = 0;
    long long m_latin = 0;
};

} // namespace core
