#pragma once

#include "core/rtf/Document.h"

#include <chrono>
#include <memory>

class QTextDocument;

// Replaces the whole content of `target` with the document, in one edit block.
void buildDocument(const core::rtf::Document& doc, QTextDocument& target);

// The same in steps, for a view that keeps answering while a long document
// goes in: each step appends the next top-level paragraphs and tables in an
// edit block of its own and ends at the first block boundary after its
// budget is spent. The first step empties `target`. `doc` and `target` must
// outlive the build.
class StagedBuild
{
public:
    StagedBuild(const core::rtf::Document& doc, QTextDocument& target);
    ~StagedBuild();
    StagedBuild(const StagedBuild&) = delete;
    StagedBuild& operator=(const StagedBuild&) = delete;

    // True once the whole document is in.
    bool step(std::chrono::steady_clock::duration budget);
    bool done() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
