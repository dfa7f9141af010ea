/*
 * Replaces whatever the given path held with one fixed content.
 */
#include "core/MarkerFile.h"

#include "core/TextFile.h"

namespace core {

void writeMarkerFile(const std::string& path)
{
    replaceFileContent(path, MarkerFileContent);
}

} // namespace core
