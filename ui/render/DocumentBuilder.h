#pragma once

#include "core/rtf/Document.h"

class QTextDocument;

// Replaces the whole content of `target` with the document, in one edit block.
void buildDocument(const core::rtf::Document& doc, QTextDocument& target);
