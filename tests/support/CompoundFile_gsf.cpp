/*
 * Writes the given streams into an OLE2 compound file that libgsf keeps in memory, then copies its
 * bytes out. The bytes are copied only when every stream and the outfile were written and closed
 * without error; any failed step leaves `file` empty and the result false. Every libgsf object
 * made here is closed and released on every path.
 */
#include "support/CompoundFile.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output.h>
#include <gsf/gsf-utils.h>

#include <mutex>

namespace testsupport {

bool MakeCompoundFile(const std::vector<std::pair<std::string, std::string>>& streams, std::string& file)
{
    static std::once_flag initialised;
    // gsf_init runs once per process, even when several threads make files.
    std::call_once(initialised, [] { gsf_init(); });
    file.clear();
    GsfOutput* memory = gsf_output_memory_new();
    GsfOutfile* ole = memory ? gsf_outfile_msole_new(memory) : nullptr;
    bool ok = ole != nullptr;
    for (const auto& [name, bytes] : streams) {
        GsfOutput* child = ok ? gsf_outfile_new_child(ole, name.c_str(), FALSE) : nullptr;
        // Once `ok` is false, the streams after it get no child, so nothing more is written, but
        // the loop still ends cleanly.
        ok = child && gsf_output_write(child, bytes.size(), reinterpret_cast<const guint8*>(bytes.data()));
        if (child) {
            // The child is closed and released whether or not its write worked; a failed close
            // also makes the result false.
            ok = gsf_output_close(child) && ok;
            g_object_unref(child);
        }
    }
    if (ole) {
        // The outfile has to be closed before the memory output holds the whole compound file, so
        // the bytes are read only after this.
        ok = gsf_output_close(GSF_OUTPUT(ole)) && ok;
        g_object_unref(ole);
    }
    if (ok) {
        const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory));
        file.assign(reinterpret_cast<const char*>(data), static_cast<size_t>(gsf_output_size(memory)));
    }
    if (memory) {
        // Closing the outfile can already have closed the memory output, so it is closed here only
        // when it is still open.
        if (!gsf_output_is_closed(memory))
            gsf_output_close(memory);
        g_object_unref(memory);
    }
    return ok;
}

}  // namespace testsupport
