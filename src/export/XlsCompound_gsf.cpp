// The OLE2 compound file around a workbook stream, made with libgsf. Kept apart from every
// Qt header: glib's and Qt's macros clash.
#include "export/XlsWorkbook.h"

#include <gsf/gsf-infile.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output.h>
#include <gsf/gsf-utils.h>

#include <mutex>

namespace {

// Excel reads a workbook stream of less than 4096 bytes from the compound file's small
// blocks badly; the stream is padded with zeros after its last record to that size.
constexpr size_t MinimumStreamSize = 4096;

}  // namespace

bool WrapWorkbookStream(const std::string& workbook, std::string& file)
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { gsf_init(); });
    file.clear();

    std::string stream = workbook;
    if (stream.size() < MinimumStreamSize)
        stream.resize(MinimumStreamSize, '\0');

    GsfOutput* memory = gsf_output_memory_new();
    if (!memory)
        return false;
    GsfOutfile* ole = gsf_outfile_msole_new(memory);
    if (!ole) {
        g_object_unref(memory);
        return false;
    }
    bool ok = false;
    GsfOutput* child = gsf_outfile_new_child(ole, "Workbook", FALSE);
    if (child) {
        ok = gsf_output_write(child, stream.size(), reinterpret_cast<const guint8*>(stream.data())) != FALSE;
        ok = gsf_output_close(child) != FALSE && ok;
        g_object_unref(child);
    }
    ok = gsf_output_close(GSF_OUTPUT(ole)) != FALSE && ok;
    g_object_unref(ole);
    if (ok) {
        const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory));
        const gsf_off_t size = gsf_output_size(memory);
        if (bytes && size > 0)
            file.assign(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
        else
            ok = false;
    }
    if (!gsf_output_is_closed(memory))
        gsf_output_close(memory);
    g_object_unref(memory);
    return ok;
}
