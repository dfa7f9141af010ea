#pragma once

#include "core/CutNotice.h"
#include "core/rtf/Document.h"

#include <chrono>
#include <cstddef>
#include <limits>
#include <memory>

class QTextCharFormat;
class QTextDocument;

// How the line that says a limit cut the document is drawn.
QTextCharFormat cutNoticeFormat();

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

    // Adds the next part of the document, for about `budget` and at most
    // `maxBlocks` top-level blocks (a table's rows count one each); true once
    // the whole document is in.
    bool step(std::chrono::steady_clock::duration budget,
              std::size_t maxBlocks = std::numeric_limits<std::size_t>::max());
    // Ends the document where the steps stopped, with the notice of `why`.
    void cut(core::DocumentCut why);
    // Builds the body only up to its top-level block `end`, then the notice
    // that the rest is too long to show, and no notes.
    void endBodyAt(std::size_t end);
    bool done() const;
    // The top-level blocks in so far (a table's rows count one each).
    std::size_t blocksIn() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
